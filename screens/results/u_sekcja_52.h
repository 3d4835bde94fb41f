// The two archives: the main archive records process values at its intervals, the hourly archive
// records totalisers and the minimum, maximum and average of process values. The recorded items
// are tile lists.
#pragma once

#include <memory>

#include "ramka/ramka_sekcji.h"

namespace Ui {
class Tfr_sekcja_52;
}

class Tfr_sekcja_52 : public ramka_sekcji {
  Q_OBJECT
 public:
  Tfr_sekcja_52(TfrChild* wlasciciel, sett* ustawienia);
  ~Tfr_sekcja_52() override;

  // The rows of the three tile lists; the layout has no grid of its own.
  void hh_MouseDown(siatka* nadawca, QMouseEvent* zdarzenie) override;

 private:
  std::unique_ptr<Ui::Tfr_sekcja_52> ui;
};
