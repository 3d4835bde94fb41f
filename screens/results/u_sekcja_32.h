// The values of the current system beside its settings: its main values and the additional values
// the user added, one symbol a row, and the button that adds one. A click on a value opens its
// screen; the other button on an additional value offers its removal.
#pragma once

#include <memory>

#include "ramka/ramka_sekcji.h"

namespace Ui {
class Tfr_sekcja_32;
}

class Tfr_sekcja_32 : public ramka_sekcji {
  Q_OBJECT
 public:
  Tfr_sekcja_32(TfrChild* wlasciciel, sett* ustawienia);
  ~Tfr_sekcja_32() override;

  void odswiez() override;

 private:
  std::unique_ptr<Ui::Tfr_sekcja_32> ui;
};
