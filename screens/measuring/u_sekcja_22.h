// The main applications A, B and C with the device screen of each, their values and auxiliary
// values as grids of cells, and the auxiliary applications X, Y and Z with theirs. A value's cell
// goes to the model, which decides what a click on it opens.
#pragma once

#include <memory>

#include "ramka/ramka_sekcji.h"

namespace Ui {
class Tfr_sekcja_22;
}

class Tfr_sekcja_22 : public ramka_sekcji {
  Q_OBJECT
 public:
  Tfr_sekcja_22(TfrChild* wlasciciel, sett* ustawienia);
  ~Tfr_sekcja_22() override;

 private:
  std::unique_ptr<Ui::Tfr_sekcja_22> ui;
};
