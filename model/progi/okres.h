// "Nominal month beginning": the day and hour the totalisers are settled and the periodic ones
// cleared.
#pragma once

#include "drzewo/par.h"

class Par_RSum : public Par_Gr {
 public:
  enum : std::uint8_t { DZIEN = 0, GODZINA };
  Par_RSum();
};
