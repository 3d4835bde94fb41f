// Rows built at run time inside a scroll box: one per entry of the model's element list of the
// box, each a link label with the entry's name and a list of check boxes side by side, under a
// header list that names the columns. The controls carry their row in their names, so a refresh
// finds and binds again the rows that stay; the screen binds each row's list its own way.
#pragma once

#include <QPoint>
#include <QString>
#include <functional>

class QListWidget;
class QScrollArea;
class QWidget;
class ramka_sekcji;

// How the rows of one screen are named and laid out. The controls of row r (from 1) are named
// przedrostek + r as two upper-case hexadecimal digits + koncowka.
struct uklad_wierszy {
  QString przedrostek_listy, koncowka_listy;
  QString przedrostek_linku, koncowka_linku;
  int pozycje;            // check boxes per row
  QPoint pierwsza_lista;  // of row 1, in the widget that holds the rows
  int szerokosc_listy;
  int lewa_linku;
  int szerokosc_linku;
  int szerokosc_wierszy;  // of the widget that holds the rows
};

constexpr int WYSOKOSC_WIERSZA = 24;

QString nazwa_listy_wiersza(const uklad_wierszy& u, int wiersz);
QString nazwa_linku_wiersza(const uklad_wierszy& u, int wiersz);

// The look of a row's list and of the header over the rows: `pozycje` narrow columns side by
// side, no frame, no scroll bars, no selection, on the button face.
void ustaw_liste_wierszy(QListWidget* lista, int pozycje, int szerokosc);

// An item shows its check box in the state the model gives: a press never changes it, it is only
// sent to the model. A disabled item is drawn as every disabled check box is.
void ustaw_pozycje_wiersza(QListWidget* lista, int nr, bool czynna, bool zaznaczona);

// The first steps of a press on item `nr` of a row's list: the focus goes to `fokus` and the list
// keeps no selection. True when the press is to reach the model: the item exists and is enabled.
bool przyjmij_klik(QListWidget* lista, int nr, QWidget* fokus);

// Binds the rows of `pojemnik` (whose widget holds them) to the model: the box's hint and
// visibility, then one row per entry of its element list, each list bound by `wiaz_clb` and each
// press on an item of it handed to `klik` (the item from 0; -1 outside every item). The rows past
// the count go, also from inside a press of their own: out of sight and out of the name lookup
// now, destroyed once control is back in the event loop. The row count, 0 when the box is hidden.
int buduj_wiersze(ramka_sekcji* ramka, QScrollArea* pojemnik, const uklad_wierszy& u,
                  const std::function<void(QListWidget*)>& wiaz_clb,
                  const std::function<void(QListWidget*, int)>& klik);
