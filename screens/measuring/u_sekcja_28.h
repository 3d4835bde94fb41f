// The panel of a flow measured through a differential-pressure device of a standard type or by
// the square-root approximation: the device's type, its design point and conversion factor, and
// its bore and pipe with their thermal expansion. Section 28 for the system's first flow, 30 for
// its second.
#pragma once

#include "measuring/panel_przeplywu.h"

class Tfr_sekcja_28 : public panel_przeplywu {
  Q_OBJECT
 public:
  Tfr_sekcja_28(TfrChild* wlasciciel, sett* ustawienia);
};

class Tfr_sekcja_30 : public panel_przeplywu {
  Q_OBJECT
 public:
  Tfr_sekcja_30(TfrChild* wlasciciel, sett* ustawienia);
};
