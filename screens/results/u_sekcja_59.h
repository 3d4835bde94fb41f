// The formula editor: the formula of a computed value in a memo, the value, operator and number
// tiles that insert at the caret, the error that refused the formula last with its span selected,
// and OK. It opens over a screen or over the dialog that adds a value, and is bound each time it
// is shown. A closing answer reaches what lies below as a refresh, so that a dialog below stays
// open.
#pragma once

#include <memory>
#include <optional>

#include "ramka/okno_sekcji.h"

namespace Ui {
class Tfr_sekcja_59;
}

class Tfr_sekcja_59 : public okno_sekcji {
  Q_OBJECT
 public:
  Tfr_sekcja_59(TfrChild* wlasciciel, sett* ustawienia);
  ~Tfr_sekcja_59() override;

  // The grids are emptied before they are filled: a tile the model no longer lists shows nothing.
  void odswiez() override;

  // A press on a tile, sent as a click on the tile's element; vacant tiles take none.
  void hh_MouseDown(siatka* nadawca, QMouseEvent* zdarzenie);

  // The element of the tile in column `kolumna`, row `wiersz` of grid `g`: tiles are numbered
  // row by row from 1, and the number is the element's instance.
  static std::optional<std::uint32_t> adres_kafla(const siatka& g, int kolumna, int wiersz);

 protected:
  int kod_zamkniecia(int kod) const override;
  void wiaz_memo_sekcji(memo_formuly* memo) override;
  void wypelnij_siatke_okna(siatka* g) override;

 private:
  std::unique_ptr<Ui::Tfr_sekcja_59> ui;
};
