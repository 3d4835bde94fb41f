// The settings of a system of saturated steam given by its dryness, or of water: the nominal
// water pressure, the dryness and the reference conditions.
#pragma once

#include <memory>

#include "measuring/ramka_ukladu.h"

namespace Ui {
class Tfr_sekcja_25;
}

class Tfr_sekcja_25 : public ramka_ukladu {
  Q_OBJECT
 public:
  Tfr_sekcja_25(TfrChild* wlasciciel, sett* ustawienia);
  ~Tfr_sekcja_25() override;

 private:
  std::unique_ptr<Ui::Tfr_sekcja_25> ui;
};
