// An additional value: placed by the user in one application and defined there as a
// measurement or a computed value, with its own unit, tag and symbol.
#pragma once

#include "parametry/opcja.h"
#include "wartosci/kanal.h"

class Par_Form;
class Par_JednD;
class Par_KanD;
class Par_Symb;

// Types of an additional value (its "Type" option) and the "Ignore units" options.
enum : std::uint8_t {
  TYP_TEMPERATURA = 0,
  TYP_CISNIENIE = 1,
  TYP_INNY_POMIAR = 2,
  TYP_OBLICZANA = 3
};
enum : std::uint8_t { IGNORUJ_TAK = 0, IGNORUJ_NIE = 1 };

// The type and "Ignore units" options: their changes go through the value's rules.
class Par_OpD : public Par_Opcja {
 public:
  enum : std::uint8_t { RODZAJ_TYP = 0, RODZAJ_IGNORUJ = 1 };

  Par_OpD(Par_KanD& wlasciciel, std::uint8_t rodzaj);
  void po_zmianie(std::uint8_t stara) override;

  Par_KanD& wlasciciel;
  const std::uint8_t rodzaj_opcji;
};

class Par_KanD : public Par_Kan {
 public:
  enum : std::uint8_t {
    TYP = 0,
    IGNORUJ_JEDNOSTKI,
    FORMULA,
    JEDNOSTKA,
    OPIS,
    SYMBOL,
    FILTR,
    LICZBA_POZYCJI
  };
  // Bytes in the image before the group's own block: the application and the order position.
  static constexpr std::size_t ROZMIAR_MIEJSCA = 2;

  // Additional value `numer` 0-7.
  explicit Par_KanD(std::uint8_t numer);

  void domyslna() override;
  int przenies(Kursor& k, std::uint8_t flagi) override;
  void powiaz(Kursor& k, std::uint8_t flagi) override;
  std::uint8_t obsluz() override;
  std::uint8_t stan() override;
  bool widoczna(std::uint8_t i) override;

  std::uint8_t klasa() override;
  std::uint8_t cechy() override;
  std::uint8_t rodzaj_pomiaru() override;
  std::uint8_t uklad() override { return uklad_; }
  Par_JednL* jednostka() override;
  Par_Opis* opis() override;
  void rysuj_symbol(int x, int y, std::uint8_t flagi) override;
  std::string symbol() override;
  bool ma_symbol(const std::string& tekst) override;
  void pisz_symbol(std::string& bufor) override;
  const kod_formuly& wzor() override;

  // The change rule of the type (rodzaj 0) or "Ignore units" (1) option; false refuses it.
  bool zmiana_opcji(std::uint8_t rodzaj, std::uint8_t nowa);

  bool umieszczona() const { return uklad_ < LICZBA_UKLADOW; }
  std::uint8_t typ() const;
  bool ignoruje_jednostki() const;
  Par_JednD* jednostka_d();
  Par_Symb* symbol_d();
  Par_Form* formula();

  const std::uint8_t numer;
  std::uint8_t uklad_ = 255;  // the application it is placed in, 255 none
  std::uint8_t kolejnosc;     // display order position 0-7

 private:
  void przenies_miejsce(Kursor& k, bool zapis);
  // After a change of type: the value leaves its input and goes back when the input still
  // accepts it.
  void przypisz_ponownie();
};
