// The screen of one value: how the device shows it on its own screens (format, bar-graph range,
// automatic browsing, the screen elements and the one shown first), whether the archives record
// it, and the selectors of the application and of its values. The value's own settings, its
// thresholds and its totalisers lie over the upper part (Shape2 to Shape4 mark their places).
#pragma once

#include <memory>

#include "ramka/ramka_sekcji.h"

namespace Ui {
class Tfr_sekcja_33;
}

class Tfr_sekcja_33 : public ramka_sekcji {
  Q_OBJECT
 public:
  Tfr_sekcja_33(TfrChild* wlasciciel, sett* ustawienia);
  ~Tfr_sekcja_33() override;

 private:
  std::unique_ptr<Ui::Tfr_sekcja_33> ui;
};
