// The choice of one switched-on totaliser, as a relay output counts it.
#pragma once

#include <cstdint>

#include "drzewo/par.h"

class Par_WybSum : public Par_Poj {
 public:
  Par_WybSum();

  void domyslna() override;
  int przenies(Kursor& k, std::uint8_t flagi) override;
  void przenies_rekord(Kursor& k, bool zapis) override;
  bool raport(std::string& linia) override;
  void edycja() override;
  std::uint8_t zatwierdz() override;

  // The chosen value is in use and its chosen totaliser is switched on.
  bool wazny() const;

  std::uint8_t wartosc = 255;  // 255 none
  std::uint8_t rodzaj = 0;     // totaliser 0-3
};
