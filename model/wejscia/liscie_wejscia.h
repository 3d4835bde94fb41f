// The single parameters an input is made of beyond plain options and numbers: its mode, its
// pulse weight, the start of its current range and its characteristic.
#pragma once

#include <cstdint>
#include <string>

#include "media/media.h"
#include "parametry/opcja.h"

class Par_Wej1;

// Input modes (the options of Par_TrWej).
enum : std::uint8_t {
  TRYB_4_20MA = 0,
  TRYB_0_20MA = 1,
  TRYB_PT100 = 2,
  TRYB_NI100 = 3,
  TRYB_CZESTOTLIWOSC = 4,
  TRYB_IMPULSY = 5,
  TRYB_STAN = 6,
  LICZBA_TRYBOW = 7
};

// Input kinds by number: inputs 0-5 take current, 6-8 resistance thermometers, 9-11 are digital.
enum : std::uint8_t { WEJSCIE_PRADOWE = 0, WEJSCIE_REZYSTANCYJNE = 1, WEJSCIE_CYFROWE = 2 };
std::uint8_t typ_wejscia(std::uint8_t n);
// The mode an input of n's kind starts in, and the one it falls back to.
std::uint8_t tryb_domyslny(std::uint8_t n);
// The device text that refuses mode `tryb` for value v; 0 when v can be measured so.
int odmowa_trybu(std::uint8_t tryb, std::uint8_t v);

class Par_TrWej : public Par_Opcja {
 public:
  explicit Par_TrWej(Par_Wej1& wejscie);

  void domyslna() override;
  std::uint8_t tryb() override;
  std::uint8_t zatwierdz() override;
  void po_zmianie(std::uint8_t stara) override;

 private:
  Par_Wej1& wejscie_;
};

// The pulse weight: a quantity per pulse in the unit of the assigned value's rate times a
// second. Its unit index lives in the unit-code field (255: the value's user text).
class Par_Imp : public Par_Liczba2 {
 public:
  Par_Imp(const char* nazwa, std::uint8_t wejscie);

  void domyslna() override;
  int przenies(Kursor& k, std::uint8_t flagi) override;
  void przenies_rekord(Kursor& k, bool zapis) override;
  void edycja() override;
  std::uint8_t zatwierdz() override;
  void dopisz_jednostke(std::string& bufor, std::uint8_t kod) override;

  // Takes the unit from the value on the input.
  void przelicz_jednostke();

  const std::uint8_t wejscie;

 private:
  void przenies_jednostke(Kursor& k, bool zapis);
};

// The value at the start of a current range, labelled by the range: "0 mA" or "4 mA".
class Par_ZakrL : public Par_Liczba {
 public:
  Par_ZakrL(const Par_Opcja& tryb, std::uint8_t kod_jednostki);

  bool raport(std::string& linia) override;
  void edycja() override;
  const char* etykieta() const;

 private:
  const Par_Opcja& tryb_;
};

// The characteristic of an input: linear, square-root transmitter, or one of the memory. The
// image holds the characteristic's number (0, 1 or the record id), the option follows from it.
class Par_Chka : public Par_Opcja, public odbiorca_importu {
 public:
  static constexpr std::uint8_t LINIOWA = 0, PIERWIASTKOWA = 1;

  explicit Par_Chka(std::uint8_t wejscie);

  void domyslna() override { numer = LINIOWA; }
  int przenies(Kursor& k, std::uint8_t flagi) override;
  void przenies_rekord(Kursor& k, bool zapis) override;
  bool raport(std::string& linia) override;
  void edycja() override;
  std::uint8_t zatwierdz() override;
  std::uint8_t tryb() override;
  void po_zmianie(std::uint8_t stara) override;
  void przyjmij_import(std::uint8_t id) override;

  // A square root on an input that no longer carries a differential pressure, or a
  // characteristic the memory no longer holds, becomes linear.
  void sprawdz();
  bool z_pamieci() const { return numer > PIERWIASTKOWA; }

  std::uint8_t numer = LINIOWA;
  const std::uint8_t wejscie;

 private:
  // The option list follows the memory: its length and the option of the number.
  void odswiez_opcje();
};
