// Setting the administrator's password, typed twice.
#pragma once

#include <memory>

#include "ramka/okno_sekcji.h"

namespace Ui {
class Tfr_sekcja_62;
}

class Tfr_sekcja_62 : public okno_sekcji {
  Q_OBJECT
 public:
  Tfr_sekcja_62(TfrChild* wlasciciel, sett* ustawienia);
  ~Tfr_sekcja_62() override;

 private:
  // Owns the generated form; the forward declaration is enough because the destructor is defaulted
  // in the source file, where the form's type is complete.
  std::unique_ptr<Ui::Tfr_sekcja_62> ui;
};
