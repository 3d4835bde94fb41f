// Which input each value is measured by, and the per-input tables derived from it: what kind of
// quantity an input carries, its highest value and the systems its values belong to.
#pragma once

#include <array>
#include <cstdint>

#include "drzewo/par.h"
#include "wartosci/wartosci.h"

constexpr std::uint8_t BRAK_WEJSCIA = 255;
constexpr std::size_t NAJWIECEJ_WEJSC = 12;

// Why a value may not go to an input; only PRZYPISZ_MOZNA allows it.
enum powod_przypisania : std::uint8_t {
  PRZYPISZ_MOZNA = 0,
  PRZYPISZ_REZYSTANCYJNE = 1,     // a resistance input measures temperatures only
  PRZYPISZ_JEDNA_NA_WEJSCIU = 4,  // an input with a flow or differential pressure carries no other
  PRZYPISZ_INNY_RODZAJ = 5,       // the input carries another kind of quantity
  PRZYPISZ_TEN_SAM_UKLAD = 6,     // the input already carries a value of the same system
  PRZYPISZ_BRAK_WEJSCIA = 255,    // no such input or value
};

class Par_Przyp : public Par_Poj {
 public:
  Par_Przyp();
  void domyslna() override;
  int przenies(Kursor& k, std::uint8_t flagi) override;
  void przenies_rekord(Kursor& k, bool zapis) override;
  void edycja() override;
  std::uint8_t zatwierdz() override;

  std::uint8_t powod(std::uint8_t v, std::uint8_t wejscie) const;
  void przypisz(std::uint8_t v, std::uint8_t wejscie);
  // Takes value v off its input; returns that input (BRAK_WEJSCIA when it had none).
  std::uint8_t odlacz(std::uint8_t v);
  // Rebuilds the per-input tables from the assignments, after a load or a restore.
  void odbuduj();

  // The input of value v, BRAK_WEJSCIA when none.
  std::uint8_t wejscie(std::uint8_t v) const;
  // The highest value on input n, BRAK_WARTOSCI when the input is free.
  std::uint8_t najwyzsza(std::uint8_t n) const;
  // Measurement kind of the values on input n; 0 when it is free.
  std::uint8_t rodzaj_na_wejsciu(std::uint8_t n) const;

  std::array<std::uint8_t, LICZBA_WARTOSCI> wejscie_wartosci;

  // Derived, per input.
  std::array<std::uint8_t, NAJWIECEJ_WEJSC> rodzaj_wejscia{}, najwyzsza_wartosc{}, uklady_wejscia{};

 private:
  // The value the element being edited stands for; BRAK_WARTOSCI when none.
  static std::uint8_t edytowana();
  void wyczysc_pochodne();
  // Drops assignments to inputs the set does not have.
  void popraw_wejscia();
};

// The report of the assignments, system by system.
class Par_PrzypL : public Par_Poj {
 public:
  Par_PrzypL();
  bool raport(std::string& linia) override;
  std::uint8_t stan() override;
};
