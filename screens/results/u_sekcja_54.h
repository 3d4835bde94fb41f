// The device settings that belong to no result: the two 4-20 mA outputs, each driven by a process
// value picked from a tile list, the RS-485 and Ethernet ports, the start of the month the
// totaliser log counts from, and the device's own settings.
#pragma once

#include <memory>

#include "ramka/ramka_sekcji.h"

namespace Ui {
class Tfr_sekcja_54;
}

class Tfr_sekcja_54 : public ramka_sekcji {
  Q_OBJECT
 public:
  Tfr_sekcja_54(TfrChild* wlasciciel, sett* ustawienia);
  ~Tfr_sekcja_54() override;

  void odswiez() override;
  // The rows of both tile lists; the layout has no grid of its own.
  void hh_MouseDown(siatka* nadawca, QMouseEvent* zdarzenie) override;

 private:
  // A device without the second output shows neither its frame nor the strip of its scale.
  void ukryj_drugie_wyjscie();

  std::unique_ptr<Ui::Tfr_sekcja_54> ui;
};
