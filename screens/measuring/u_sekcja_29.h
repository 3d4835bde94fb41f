// The panel of a flow the system computes by the user's own formula: the formula, typed in place
// or changed in the formula editor. Section 29 for the system's first flow, 31 for its second.
#pragma once

#include "measuring/panel_przeplywu.h"

class Tfr_sekcja_29 : public panel_przeplywu {
  Q_OBJECT
 public:
  Tfr_sekcja_29(TfrChild* wlasciciel, sett* ustawienia);
};

class Tfr_sekcja_31 : public panel_przeplywu {
  Q_OBJECT
 public:
  Tfr_sekcja_31(TfrChild* wlasciciel, sett* ustawienia);
};
