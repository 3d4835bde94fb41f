// The display's own settings: its background, and how long and how brightly it stays lit.
#pragma once

#include <cstdint>

#include "drzewo/par.h"
#include "parametry/opcja.h"

// A backlight level in steps of 5 %: the full brightness offers 50-100 %, the dimmed one 0-45 %.
class Par_BL : public Par_Opcja {
 public:
  enum : std::uint8_t { PRZYCIEMNIONE = 0, JASNOSC = 1 };
  Par_BL(const char* nazwa, std::uint8_t rodzaj);

  void domyslna() override;
  std::uint8_t tryb() override;

  const std::uint8_t rodzaj;
};

// "LCD display".
class Par_LCD : public Par_Gr {
 public:
  enum : std::uint8_t { TLO = 0, PODSWIETLENIE, JASNOSC, PRZYCIEMNIENIE, LICZBA };
  Par_LCD();
};
