// The settings of a steam system: the nominal water pressure, how the approach to saturation
// is detected, signalled and logged, and the reference conditions.
#pragma once

#include <memory>

#include "measuring/ramka_ukladu.h"

namespace Ui {
class Tfr_sekcja_24;
}

class Tfr_sekcja_24 : public ramka_ukladu {
  Q_OBJECT
 public:
  Tfr_sekcja_24(TfrChild* wlasciciel, sett* ustawienia);
  ~Tfr_sekcja_24() override;

 private:
  std::unique_ptr<Ui::Tfr_sekcja_24> ui;
};
