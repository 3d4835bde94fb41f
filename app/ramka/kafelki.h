// Tile lists: a scroll box (kind letter h) whose contents are rows of clickable tiles, each tile an
// element of its own. How many rows there are and how many tiles each row holds comes from the
// model's element list of the box, one byte per row; the rows are built at run time as one-row
// grids named after the box and their row number, so that a refresh finds and reuses them.
#pragma once

#include <QScrollArea>
#include <QString>
#include <vector>

#include "platform/siatka.h"

class QMouseEvent;
class ramka_sekcji;

// The scroll box of a tile list.
using lista_kafelkow = QScrollArea;

// One row of a tile list. The hand cursor follows the tile under the mouse, so each tile shows
// whether it answers a click.
class wiersz_kafelkow : public siatka {
  Q_OBJECT
 public:
  explicit wiersz_kafelkow(QWidget* rodzic = nullptr);

  void ustaw_reke(int kolumna, bool reka);
  bool reka(int kolumna) const;

 protected:
  void mouseMoveEvent(QMouseEvent* zdarzenie) override;

 private:
  std::vector<bool> reka_;
};

// How the tile lists of one screen are laid out.
struct uklad_kafelkow {
  int sekcja;
  // The list whose tiles are wider (totalisers); none when empty.
  QString szeroka_lista = {};
  int szerokosc;                 // of a tile
  int szerokosc_szerokiej;       // of a tile in the wide list
  int szerokosc_pierwszego = 0;  // of a tile in the first row, when it differs
};
// The layout of the tile lists of screen `sekcja`; nothing for a screen that has none.
const uklad_kafelkow* uklad_kafelkow_sekcji(int sekcja);

// The name of row r (from 0) of the tile list named `lista`: "bb_SS00" + r + 1 + "PPb".
QString nazwa_wiersza(const QString& lista, int wiersz);

// Binds the tile list `lista` of `ramka`: its hint, its visibility and its caption label, then one
// row per byte of the model's list, each filled. Rows are made once and follow the list later; the
// rows the list no longer has go, and may do so from inside a click of their own.
void buduj_kafelki(ramka_sekcji* ramka, lista_kafelkow* lista);
// Fills every tile of one row from the model.
void wypelnij_kafelki(ramka_sekcji* ramka, wiersz_kafelkow* wiersz);
// A mouse press on a row: the tile under it goes to the model, and the row or the screen is
// refreshed as the model asks. The caller holds the screen's handler guard.
void kliknij_kafelek(ramka_sekcji* ramka, siatka* wiersz, QMouseEvent* zdarzenie);
