// Changing a device user's name and password; the note under the edits is the model's, telling
// that empty password fields keep the password.
#pragma once

#include <memory>

#include "ramka/okno_sekcji.h"

namespace Ui {
class Tfr_sekcja_61;
}

class Tfr_sekcja_61 : public okno_sekcji {
  Q_OBJECT
 public:
  Tfr_sekcja_61(TfrChild* wlasciciel, sett* ustawienia);
  ~Tfr_sekcja_61() override;

 private:
  std::unique_ptr<Ui::Tfr_sekcja_61> ui;
};
