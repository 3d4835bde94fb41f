// The single parameters of the main menu: barometric pressure, daylight saving, unit system,
// and the storage of the value-to-input and totaliser assignments.
#pragma once

#include <array>

#include "parametry/opcja.h"
#include "parametry/przypisanie.h"

class Par_CisnNorm : public Par_Liczba {
 public:
  Par_CisnNorm();
  void domyslna() override;
};

// "DST": adjust the clock for daylight saving time or not.
class Par_CzasLetni : public Par_Opcja {
 public:
  Par_CzasLetni();
};

class Par_UnitSet : public Par_Opcja {
 public:
  Par_UnitSet();
  void domyslna() override;
};

// Assignment of totalisers; its line is hidden.
class Par_PrzSum : public Par_Poj {
 public:
  Par_PrzSum();
  void domyslna() override { przydzial.fill(255); }
  int przenies(Kursor& k, std::uint8_t flagi) override;
  void przenies_rekord(Kursor& k, bool zapis) override;
  std::uint8_t stan() override { return 0; }

  std::array<std::uint8_t, 12> przydzial;
};
