// The main systems A, B and C side by side: each one's name, the device screen the model draws for
// it and the button that chooses what kind of system it is. The first screen of a new set's
// wizard.
#pragma once

#include <memory>

#include "ramka/ramka_sekcji.h"

namespace Ui {
class Tfr_sekcja_20;
}

class Tfr_sekcja_20 : public ramka_sekcji {
  Q_OBJECT
 public:
  Tfr_sekcja_20(TfrChild* wlasciciel, sett* ustawienia);
  ~Tfr_sekcja_20() override;

 private:
  std::unique_ptr<Ui::Tfr_sekcja_20> ui;
};
