// A measured value of a system, over its value's screen: its tag, its unit and the measuring
// inputs it is assigned to.
#pragma once

#include <memory>

#include "ramka/ramka_sekcji.h"

namespace Ui {
class Tfr_sekcja_34;
}

class Tfr_sekcja_34 : public ramka_sekcji {
  Q_OBJECT
 public:
  Tfr_sekcja_34(TfrChild* wlasciciel, sett* ustawienia);
  ~Tfr_sekcja_34() override;

 private:
  std::unique_ptr<Ui::Tfr_sekcja_34> ui;
};
