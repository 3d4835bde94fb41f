// Unit parameters: the unit of a value or a totaliser, chosen among the units of one quantity,
// and the unit of an additional value, which may also be a user text.
#pragma once

#include <string>

#include "drzewo/par.h"
#include "jednostki/jednostki.h"

class Par_JednL : public Par_Poj {
 public:
  explicit Par_JednL(const char* nazwa, std::uint8_t indeks = 0);

  int przenies(Kursor& k, std::uint8_t flagi) override;
  void przenies_rekord(Kursor& k, bool zapis) override;
  bool raport(std::string& linia) override;
  void edycja() override;
  std::uint8_t zatwierdz() override;
  // A value without unit has no unit line; a unit that is the only one of its quantity is shown
  // but cannot be chosen.
  std::uint8_t stan() override { return stan_wyboru(); }

  virtual jednostka daj_jednostke();
  virtual std::string tekst_jednostki();
  // Gives `cel` the unit of this unit times a second: a rate's quantity (kg/s gives kg).
  virtual void jednostka_calki(Par_JednL& cel);
  virtual bool czy_strumien();
  // 1 several units to choose from, 255 one fixed unit, 0 no unit.
  virtual std::uint8_t stan_wyboru();
  virtual bool w_zakresie(std::uint8_t pierwszy, std::uint8_t ostatni);

  // Takes the unit of r's quantity whose scale is closest to r's; a unit already of that
  // quantity stays.
  void dobierz(const jednostka& r);

  std::uint8_t indeks;  // table entry, JEDNOSTKA_UZYTKOWNIKA or BRAK_JEDNOSTKI

 protected:
  // The entry the index names among those offered, or nullptr.
  const wpis_jednostki* wpis() const;
};

class Par_JednD : public Par_JednL {
 public:
  static constexpr std::size_t NAJDLUZSZY = 6;

  using Par_JednL::Par_JednL;

  int przenies(Kursor& k, std::uint8_t flagi) override;
  void przenies_rekord(Kursor& k, bool zapis) override;
  void edycja() override;
  std::uint8_t zatwierdz() override;
  jednostka daj_jednostke() override;
  std::string tekst_jednostki() override;
  void jednostka_calki(Par_JednL& cel) override;
  bool czy_strumien() override;
  bool w_zakresie(std::uint8_t pierwszy, std::uint8_t ostatni) override;

  bool ma_tekst() const { return indeks >= JEDNOSTKA_UZYTKOWNIKA; }

  char tekst_uzytkownika[NAJDLUZSZY + 1] = {};

 private:
  void przenies_tekst(Kursor& k, bool zapis);
  // The entry the user text names: true when the text is empty or some entry bears it.
  bool nazwana(std::uint8_t& wpis) const;
};

// The unit of an input: the unit of the value it carries (the highest one), shared by every
// value on the input. It has no image of its own.
class Par_JednW : public Par_Poj {
 public:
  Par_JednW(const char* nazwa, std::uint8_t wejscie);

  bool raport(std::string& linia) override;
  void edycja() override;
  std::uint8_t zatwierdz() override;
  std::uint8_t stan() override;

  std::uint8_t wejscie;
};

// The unit parameter of the value input n carries (its highest value); nullptr when none.
Par_JednL* wartosc_wejscia(std::uint8_t n);

// Sets the unit for the quantity type of an additional value: 0 temperature, 1 pressure (their
// preferred level units), 2 a user text, still empty; any other type no unit.
void jednostka_rodzaju(Par_JednL& p, std::uint8_t typ);
