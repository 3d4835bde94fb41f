// A system with no medium settings of its own: only what every system has.
#pragma once

#include <memory>

#include "measuring/ramka_ukladu.h"

namespace Ui {
class Tfr_sekcja_27;
}

class Tfr_sekcja_27 : public ramka_ukladu {
  Q_OBJECT
 public:
  Tfr_sekcja_27(TfrChild* wlasciciel, sett* ustawienia);
  ~Tfr_sekcja_27() override;

 private:
  std::unique_ptr<Ui::Tfr_sekcja_27> ui;
};
