// The four relay outputs, a column each: work mode, active state, and for a pulse output its
// totaliser and pulse weight. Every element is a choice; what one choice does to the others is
// the model's answer.
#pragma once

#include <memory>

#include "ramka/ramka_sekcji.h"

namespace Ui {
class Tfr_sekcja_50;
}

class Tfr_sekcja_50 : public ramka_sekcji {
  Q_OBJECT
 public:
  Tfr_sekcja_50(TfrChild* wlasciciel, sett* ustawienia);
  ~Tfr_sekcja_50() override;

 private:
  std::unique_ptr<Ui::Tfr_sekcja_50> ui;
};
