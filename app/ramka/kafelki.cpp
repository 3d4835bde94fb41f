/*
 * Builds and refreshes the tile lists of a section screen, and turns a press on a tile into a
 * model event. buduj_kafelki reads one byte per row from the model's element list and creates or
 * reuses a one-row grid for each byte under the scroll box's content widget. It drops rows the
 * list no longer has and fills each remaining row through wypelnij_kafelki. Rows are found again
 * only by the object name that nazwa_wiersza derives. kliknij_kafelek relies on the free-cell
 * colour that filling leaves on hidden tiles.
 */
#include "ramka/kafelki.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QSet>
#include <algorithm>
#include <iterator>

#include "binding/Obsluga_kontrolek.h"
#include "ramka/ramka_sekcji.h"
#include "ramka/siatki_sekcji.h"

namespace {

constexpr int WYSOKOSC_WIERSZA = 40;  // of the one row of cells
constexpr int ODSTEP_WIERSZY = 43;    // rows overlap by their one-pixel border
constexpr int WYSOKOSC_SIATKI = 44;
constexpr int RAMKA = 4;                 // both borders of a row grid
// The cap keeps the row number plus one within the two hex digits that nazwa_wiersza writes, at
// most FF.
constexpr int NAJWIECEJ_WIERSZY = 0xFF;  // the row number is the instance byte of its tiles

const uklad_kafelkow UKLADY[] = {
    {.sekcja = 49,
     .szeroka_lista = QStringLiteral("hh_3100000Ah"),
     .szerokosc = 60,
     .szerokosc_szerokiej = 71},
    {.sekcja = 52,
     .szeroka_lista = QStringLiteral("hh_34000009h"),
     .szerokosc = 60,
     .szerokosc_szerokiej = 71},
    {.sekcja = 53, .szerokosc = 64, .szerokosc_szerokiej = 64, .szerokosc_pierwszego = 54},
    {.sekcja = 54, .szerokosc = 60, .szerokosc_szerokiej = 60},
};

const uklad_kafelkow DOMYSLNY{.sekcja = 0, .szerokosc = 60, .szerokosc_szerokiej = 60};

// A first-row width, when set, wins over the wide-list width; e.g. section 53 gives 54 in row 0
// and 64 after, while in section 49 only the list named as wide gets 71.
int szerokosc_kafelka(const uklad_kafelkow& u, const QString& lista, int wiersz) {
  if (wiersz == 0 && u.szerokosc_pierwszego > 0) return u.szerokosc_pierwszego;
  return !u.szeroka_lista.isEmpty() && lista == u.szeroka_lista ? u.szerokosc_szerokiej
                                                                : u.szerokosc;
}

// Out of sight and out of the name lookup at once; destroyed once control is back in the event
// loop, since the click being handled may be one of its own.
void usun_wiersz(wiersz_kafelkow* w) {
  w->hide();
  w->setObjectName(QString());
  w->deleteLater();
}

}  // namespace

wiersz_kafelkow::wiersz_kafelkow(QWidget* rodzic) : siatka(rodzic) {
  ustaw_domyslna_wysokosc(WYSOKOSC_WIERSZA);
  // Mouse tracking delivers moves with no button held, which mouseMoveEvent needs to swap the
  // cursor as the mouse passes over tiles.
  ustaw_wiersze(1);
  viewport()->setMouseTracking(true);
}

void wiersz_kafelkow::ustaw_reke(int kolumna, bool reka) {
  if (kolumna < 0) return;
  if (std::size_t(kolumna) >= reka_.size()) reka_.resize(std::size_t(kolumna) + 1, false);
  reka_[std::size_t(kolumna)] = reka;
}

bool wiersz_kafelkow::reka(int kolumna) const {
  // Bounded by columnCount too, so flags left from a row that once had more tiles show no hand
  // past its last tile; columnAt gives -1 off the tiles, which reads as no hand.
  return kolumna >= 0 && kolumna < columnCount() && std::size_t(kolumna) < reka_.size() &&
         reka_[std::size_t(kolumna)];
}

void wiersz_kafelkow::mouseMoveEvent(QMouseEvent* zdarzenie) {
  if (reka(columnAt(zdarzenie->position().toPoint().x())))
    viewport()->setCursor(Qt::PointingHandCursor);
  else
    viewport()->unsetCursor();
  siatka::mouseMoveEvent(zdarzenie);
}

const uklad_kafelkow* uklad_kafelkow_sekcji(int sekcja) {
  const auto it = std::find_if(std::begin(UKLADY), std::end(UKLADY),
                               [sekcja](const uklad_kafelkow& u) { return u.sekcja == sekcja; });
  return it == std::end(UKLADY) ? nullptr : &*it;
}

// Keeps characters 3-6 and 9-10 of the list name and puts the row number plus one between them as
// two upper-case hex digits; e.g. list "hh_12340056h", row 9 gives "bb_12340A56b". A name shorter
// than 12 characters gives an empty name.
QString nazwa_wiersza(const QString& lista, int wiersz) {
  if (lista.size() < 12) return QString();
  return QStringLiteral("bb_") + lista.mid(3, 4) +
         QStringLiteral("%1").arg(wiersz + 1, 2, 16, QLatin1Char('0')).toUpper() + lista.mid(9, 2) +
         QLatin1Char('b');
}

void buduj_kafelki(ramka_sekcji* ramka, lista_kafelkow* lista) {
  if (!ramka || !lista || !ramka->ustawienia) return;
  sett* u = ramka->ustawienia;
  const QString nazwa = lista->objectName();
  const auto adres = adres_z_nazwy(nazwa);
  if (!adres) return;
  QString nazwa_etykiety = nazwa;
  // The caption label differs from the list's name only in its second letter, which becomes l.
  nazwa_etykiety[1] = QLatin1Char('l');
  QLabel* etykieta = ramka->findChild<QLabel*>(nazwa_etykiety);

  lista->setToolTip(QString::fromStdString(u->podpowiedz(*adres)));
  std::uint8_t flagi = 0;
  const QString tekst = QString::fromStdString(u->opis_elementu(*adres, flagi));
  const bool widoczna = flagi & FLAGA_WIDOCZNY;
  lista->setVisible(widoczna);
  if (etykieta) etykieta->setVisible(widoczna);
  // A hidden list keeps its rows as they were, out of sight.
  if (!widoczna) return;
  if (etykieta) {
    etykieta->setTextFormat(Qt::PlainText);
    etykieta->setText(tekst);
  }
  const bajty v = u->lista_elementow();
  const int liczba = std::min<int>(int(v.size()), NAJWIECEJ_WIERSZY);

  QWidget* tresc = lista->widget();
  // A scroll box without a content widget gets one, shown explicitly since a widget set on a
  // visible scroll area stays hidden otherwise.
  if (!tresc) {
    lista->setWidget(new QWidget);
    tresc = lista->widget();
    tresc->show();
  }
  // A row with an empty name is already on its way out through usun_wiersz and is skipped, and the
  // cleared name keeps the lookup below from reusing it. With no rows wanted, every named row
  // goes.
  QSet<QString> nazwy;
  for (int r = 0; r < liczba; ++r) nazwy.insert(nazwa_wiersza(nazwa, r));
  for (wiersz_kafelkow* w : tresc->findChildren<wiersz_kafelkow*>(Qt::FindDirectChildrenOnly))
    if (!w->objectName().isEmpty() && !nazwy.contains(w->objectName())) usun_wiersz(w);

  const uklad_kafelkow& uklad = [&]() -> const uklad_kafelkow& {
    const uklad_kafelkow* k = uklad_kafelkow_sekcji(ramka->sekcja());
    return k ? *k : DOMYSLNY;
  }();
  QSize rozmiar(0, 0);
  for (int r = 0; r < liczba; ++r) {
    const QString n = nazwa_wiersza(nazwa, r);
    auto* w = tresc->findChild<wiersz_kafelkow*>(n, Qt::FindDirectChildrenOnly);
    if (!w) {
      w = new wiersz_kafelkow(tresc);
      w->setObjectName(n);
      // A new row's presses reach the screen's hh_MouseDown inside przyjmij, the screen's handler
      // guard.
      QObject::connect(w, &siatka::nacisniecie, ramka, [ramka](siatka* s, QMouseEvent* z) {
        ramka->przyjmij([&] { ramka->hh_MouseDown(s, z); });
      });
    }
    // An existing row follows the model too: a tile it lists is never out of reach, and one it no
    // longer lists is never left to be clicked.
    const int szerokosc = szerokosc_kafelka(uklad, nazwa, r);
    w->ustaw_domyslna_szerokosc(szerokosc);
    w->ustaw_kolumny(v[std::size_t(r)]);
    for (int k = 0; k < w->columnCount(); ++k) w->setColumnWidth(k, szerokosc);
    // e.g. row 2 with 5 tiles of 60 sits at y 86, 304 wide and 44 high, so rozmiar grows to at
    // least 304 by 130 and the content widget covers every row for scrolling.
    w->setGeometry(0, r * ODSTEP_WIERSZY, w->columnCount() * szerokosc + RAMKA, WYSOKOSC_SIATKI);
    w->show();
    wypelnij_kafelki(ramka, w);
    rozmiar = rozmiar.expandedTo(QSize(w->geometry().right() + 1, w->geometry().bottom() + 1));
  }
  tresc->resize(rozmiar);
}

void wypelnij_kafelki(ramka_sekcji* ramka, wiersz_kafelkow* wiersz) {
  if (!ramka || !wiersz || !ramka->ustawienia) return;
  sett* u = ramka->ustawienia;
  for (int k = 0; k < wiersz->columnCount(); ++k) {
    // Tile addresses count from 1 while columns count from 0; a name that yields no address stops
    // the filling there, leaving later tiles as they were.
    const auto adres = id_komorki(wiersz->objectName(), k + 1);
    if (!adres) return;
    std::uint8_t flagi = 0;
    const QString tekst = QString::fromStdString(u->opis_elementu(*adres, flagi));
    const bool pokazany = flagi & FLAGA_WIDOCZNY;
    const bool czynny = flagi & FLAGA_AKTYWNY;
    wiersz->ustaw_reke(k, pokazany && czynny);
    // A hidden tile is blanked and painted the free-cell colour, which kliknij_kafelek checks to
    // ignore presses on it.
    if (!pokazany) {
      wiersz->ustaw_tekst(k, 0, QString());
      wiersz->ustaw_kolor(k, 0, kolor_wolnej_komorki());
      continue;
    }
    wiersz->ustaw_kolor(k, 0, flagi & FLAGA_WYROZNIONY ? kolor_wyroznienia() : kolor_komorki());
    // An empty text shows nothing, whatever the tile showed before.
    wiersz->ustaw_tekst(
        k, 0,
        tekst.isEmpty()
            ? QString()
            : html_komorki(tekst, czynny ? QStringLiteral("clBlue") : QStringLiteral("clBlack"),
                           true));
  }
}

void kliknij_kafelek(ramka_sekcji* ramka, siatka* wiersz, QMouseEvent* zdarzenie) {
  if (!ramka || !wiersz || !zdarzenie || ramka->odlozona() || !ramka->ustawienia) return;
  const auto m = wiersz->komorka_z_punktu(wiersz->mapToGlobal(zdarzenie->position().toPoint()));
  if (!m || wiersz->kolor(m->kolumna, m->wiersz) == kolor_wolnej_komorki()) return;
  const auto adres = id_komorki(wiersz->objectName(), m->kolumna + 1);
  if (!adres) return;
  // The model's event may rebuild the screen and delete this row, so the refill below goes through
  // a guarded pointer; any button but the left one reaches klik as true.
  const QPointer<siatka> g = wiersz;
  const int wynik = elm_zdarzenie(
      ramka->wlasciciel, ramka->ustawienia->klik(*adres, zdarzenie->button() != Qt::LeftButton),
      {.siatka = wiersz});
  // Only a full refresh is handled here, by refilling this one row; every code then goes on to
  // po_zdarzeniu.
  if (wynik == cd_odswiez_pelne && g && !ramka->odlozona())
    if (auto* w = qobject_cast<wiersz_kafelkow*>(g.data())) wypelnij_kafelki(ramka, w);
  ramka->po_zdarzeniu(wynik);
}
