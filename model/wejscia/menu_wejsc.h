// The inputs menu: the assignment list and the twelve inputs, each shown while a value is
// assigned to it; and what the rest of the model asks of the inputs.
#pragma once

#include <cstdint>

#include "drzewo/par.h"

class Par_Wej;

class Par_MWej : public Par_Gr {
 public:
  static constexpr std::uint8_t LISTA = 0;  // the assignment list; input n is item n + 1

  Par_MWej();
  bool widoczna(std::uint8_t i) override;
};

// Input n of the current set; nullptr when it has none.
Par_Wej* daj_wejscie(std::uint8_t n);
// False when input n carries no value (its unit is then left blank).
bool wejscie_przypisane(std::uint8_t n);
// Tells input n that the values assigned to it changed.
void po_przypisaniu_wejscia(std::uint8_t n);
// Refreshes what every input derives from the rest of the set.
void odswiez_wejscia();
// The input that carries value v takes `zakres` (in the value's unit) as its current range.
void ustaw_zakres_wejscia(std::uint8_t wartosc, float zakres);
// True when an input uses the characteristic `id`; a record in use is not removed.
bool charakterystyka_w_uzyciu(std::uint8_t id);
