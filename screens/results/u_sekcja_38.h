// An additional value computed by a formula, over its value's screen: its symbol, tag and mode,
// how the formula's unit is taken, its unit (from a list or typed), a further option the model
// names, and the formula with the button that opens the formula editor.
#pragma once

#include <memory>

#include "ramka/ramka_sekcji.h"

namespace Ui {
class Tfr_sekcja_38;
}

class Tfr_sekcja_38 : public ramka_sekcji {
  Q_OBJECT
 public:
  Tfr_sekcja_38(TfrChild* wlasciciel, sett* ustawienia);
  ~Tfr_sekcja_38() override;

  // A click on the formula acts as the change-formula button, focus included: the formula is
  // written in the editor only.
  void ee_2600000AeClick();

 private:
  std::unique_ptr<Ui::Tfr_sekcja_38> ui;
};
