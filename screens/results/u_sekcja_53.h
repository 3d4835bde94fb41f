// The main screen of the current application on the device display: four table pages, each with
// its preview and a two-option setting of its table; the items that can be placed on the tables,
// as a tile list; the application's part in automatic browsing and its thresholds screen; the
// additional screens; and the display's own settings. An item is placed by picking its tile and
// then clicking a row of a page's preview.
#pragma once

#include <memory>

#include "ramka/ramka_sekcji.h"

namespace Ui {
class Tfr_sekcja_53;
}

class Tfr_sekcja_53 : public ramka_sekcji {
  Q_OBJECT
 public:
  Tfr_sekcja_53(TfrChild* wlasciciel, sett* ustawienia);
  ~Tfr_sekcja_53() override;

  void odswiez() override;
  // The application row; the rows of the tile list arrive here too and go on to ASG_MouseDown.
  void hh_MouseDown(siatka* nadawca, QMouseEvent* zdarzenie) override;
  // The rows of the tile list: the tile clicked becomes the item to be placed.
  void ASG_MouseDown(siatka* nadawca, QMouseEvent* zdarzenie);

 private:
  std::unique_ptr<Ui::Tfr_sekcja_53> ui;
};
