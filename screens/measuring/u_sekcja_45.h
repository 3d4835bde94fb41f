// The panel of a flow measured by a KOBA or TARVEN flowmeter: the flowmeter's type, size and
// maximum flow and its five codes. Section 45 for the system's first flow, 46 for its second;
// the model lists them in place of the flow-element panels of sections 28 and 30.
#pragma once

#include "measuring/panel_przeplywu.h"

class Tfr_sekcja_45 : public panel_przeplywu {
  Q_OBJECT
 public:
  Tfr_sekcja_45(TfrChild* wlasciciel, sett* ustawienia);
};

class Tfr_sekcja_46 : public panel_przeplywu {
  Q_OBJECT
 public:
  Tfr_sekcja_46(TfrChild* wlasciciel, sett* ustawienia);
};
