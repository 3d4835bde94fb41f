// A new additional value of an application: how it is obtained (a temperature, pressure or other
// measurement, or computed by a formula), its symbol and name, its unit or how the formula treats
// units, its formula (typed, or in the formula editor opened over this dialog), the measurement
// input it is taken from, and the button that adds it. The model decides what shows; closing the
// dialog without adding leaves the set as it was.
#pragma once

#include <memory>

#include "ramka/okno_sekcji.h"

namespace Ui {
class Tfr_sekcja_58;
}

class Tfr_sekcja_58 : public okno_sekcji {
  Q_OBJECT
 public:
  Tfr_sekcja_58(TfrChild* wlasciciel, sett* ustawienia);
  ~Tfr_sekcja_58() override;

 private:
  std::unique_ptr<Ui::Tfr_sekcja_58> ui;
};
