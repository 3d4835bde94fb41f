// The distance of a steam system from saturation, over its value's screen: what the value is, its
// unit, and why it exists (it serves thresholds only).
#pragma once

#include <memory>

#include "ramka/ramka_sekcji.h"

namespace Ui {
class Tfr_sekcja_36;
}

class Tfr_sekcja_36 : public ramka_sekcji {
  Q_OBJECT
 public:
  Tfr_sekcja_36(TfrChild* wlasciciel, sett* ustawienia);
  ~Tfr_sekcja_36() override;

 private:
  // The unit list takes typing: the model gets the item the typed text names, or none.
  void jednostka_wpisana();

  std::unique_ptr<Ui::Tfr_sekcja_36> ui;
};
