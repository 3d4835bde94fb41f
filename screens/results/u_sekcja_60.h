// Adding a device user: the name, the password and the password again; the model checks the
// entries and stores the user when its button accepts them.
#pragma once

#include <memory>

#include "ramka/okno_sekcji.h"

namespace Ui {
class Tfr_sekcja_60;
}

class Tfr_sekcja_60 : public okno_sekcji {
  Q_OBJECT
 public:
  Tfr_sekcja_60(TfrChild* wlasciciel, sett* ustawienia);
  ~Tfr_sekcja_60() override;

 private:
  std::unique_ptr<Ui::Tfr_sekcja_60> ui;
};
