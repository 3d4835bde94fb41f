// Reports sent as text messages through the device's modem: the SIM card's PIN, the numbers the
// report goes to, its options and schedule, and two tile lists choosing the process values and
// the totalisers it carries.
#pragma once

#include <memory>

#include "ramka/ramka_sekcji.h"

namespace Ui {
class Tfr_sekcja_49;
}

class Tfr_sekcja_49 : public ramka_sekcji {
  Q_OBJECT
 public:
  Tfr_sekcja_49(TfrChild* wlasciciel, sett* ustawienia);
  ~Tfr_sekcja_49() override;

  // The rows of both tile lists; the layout has no grid of its own.
  void hh_MouseDown(siatka* nadawca, QMouseEvent* zdarzenie) override;

 private:
  std::unique_ptr<Ui::Tfr_sekcja_49> ui;
};
