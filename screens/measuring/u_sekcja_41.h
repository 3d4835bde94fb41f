// Which input each result is measured on: one row per result, its name as a link and a check box
// under each input number, of which the model checks at most one. The inputs screen stands
// beside it.
#pragma once

#include <memory>

#include "ramka/ramka_sekcji.h"

class QListWidget;

namespace Ui {
class Tfr_sekcja_41;
}

class Tfr_sekcja_41 : public ramka_sekcji {
  Q_OBJECT
 public:
  Tfr_sekcja_41(TfrChild* wlasciciel, sett* ustawienia);
  ~Tfr_sekcja_41() override;

  void odswiez() override;

  // A press on item `nr` (from 0; -1 outside every item) of a result's row.
  void dd_clb_Click(QListWidget* lista, int nr);

 protected:
  // The results' rows, a link to the result and a list of the inputs it may take each.
  void wiaz_pojemnik(QWidget* pojemnik) override;

 private:
  void wiaz_clb(QListWidget* lista);
  // The numbers of the inputs a row offers, over the rows.
  void ustaw_naglowek(int liczba);

  std::unique_ptr<Ui::Tfr_sekcja_41> ui;
};
