// A value a system computes, over its value's screen: its tag and its unit.
#pragma once

#include <memory>

#include "ramka/ramka_sekcji.h"

namespace Ui {
class Tfr_sekcja_35;
}

class Tfr_sekcja_35 : public ramka_sekcji {
  Q_OBJECT
 public:
  Tfr_sekcja_35(TfrChild* wlasciciel, sett* ustawienia);
  ~Tfr_sekcja_35() override;

 private:
  std::unique_ptr<Ui::Tfr_sekcja_35> ui;
};
