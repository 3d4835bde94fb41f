// An additional value taken from the measuring inputs, over its value's screen: its symbol, tag
// and mode, its unit (from a list or typed, as the model offers) and the inputs it is assigned to.
#pragma once

#include <memory>

#include "ramka/ramka_sekcji.h"

namespace Ui {
class Tfr_sekcja_37;
}

class Tfr_sekcja_37 : public ramka_sekcji {
  Q_OBJECT
 public:
  Tfr_sekcja_37(TfrChild* wlasciciel, sett* ustawienia);
  ~Tfr_sekcja_37() override;

 private:
  std::unique_ptr<Ui::Tfr_sekcja_37> ui;
};
