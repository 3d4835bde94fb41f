// The settings of a gas system: the kind of gas, its nominal pressure and temperature and the
// reference conditions with the gas density at them.
#pragma once

#include <memory>

#include "measuring/ramka_ukladu.h"

namespace Ui {
class Tfr_sekcja_26;
}

class Tfr_sekcja_26 : public ramka_ukladu {
  Q_OBJECT
 public:
  Tfr_sekcja_26(TfrChild* wlasciciel, sett* ustawienia);
  ~Tfr_sekcja_26() override;

 private:
  std::unique_ptr<Ui::Tfr_sekcja_26> ui;
};
