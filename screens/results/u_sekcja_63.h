// Setting the password of the device's web server, typed twice.
#pragma once

#include <memory>

#include "ramka/okno_sekcji.h"

namespace Ui {
class Tfr_sekcja_63;
}

class Tfr_sekcja_63 : public okno_sekcji {
  Q_OBJECT
 public:
  Tfr_sekcja_63(TfrChild* wlasciciel, sett* ustawienia);
  ~Tfr_sekcja_63() override;

 protected:
  int ostatni_zagniezdzony() const override;

 private:
  std::unique_ptr<Ui::Tfr_sekcja_63> ui;
};
