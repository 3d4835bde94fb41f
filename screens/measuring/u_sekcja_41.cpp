#include "measuring/u_sekcja_41.h"

#include <QListWidget>
#include <QScrollArea>
#include <QSignalBlocker>
#include <algorithm>

#include "binding/Obsluga_kontrolek.h"
#include "ramka/wiersze_list.h"
#include "ui_u_sekcja_41.h"

namespace {

constexpr int LICZBA_WEJSC = 12;  // one check box per input

// The controls of result row r carry the addresses 0x29 r 02 03 (the choice of the input) and
// 0x29 r 01 03 (the result's name) in their names.
const uklad_wierszy WIERSZE_WYNIKOW = {
    .przedrostek_listy = QStringLiteral("dd_29"),
    .koncowka_listy = QStringLiteral("0203d"),
    .przedrostek_linku = QStringLiteral("bb_29"),
    .koncowka_linku = QStringLiteral("0103b"),
    .pozycje = LICZBA_WEJSC,
    .pierwsza_lista = QPoint(57, 23),
    .szerokosc_listy = 204,
    .lewa_linku = 8,
    .szerokosc_linku = 48,
    .szerokosc_wierszy = 264,
};

}  // namespace

Tfr_sekcja_41::Tfr_sekcja_41(TfrChild* w, sett* u)
    : ramka_sekcji(w, u), ui(std::make_unique<Ui::Tfr_sekcja_41>()) {
  ui->setupUi(this);
  ustaw_liste_wierszy(ui->dl_29010203d, 0, WIERSZE_WYNIKOW.szerokosc_listy);
  ui->dl_29010203d->setGridSize(QSize(WIERSZE_WYNIKOW.szerokosc_listy / LICZBA_WEJSC, 20));
  ustaw_naglowek(LICZBA_WEJSC);
  ui->hh_29000003h->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  tlo_przycisku(ui->aa_29000001a);
  zaloz({.left = 0, .top = 0, .rozszerza_wlasciciela = true});
}

Tfr_sekcja_41::~Tfr_sekcja_41() = default;

void Tfr_sekcja_41::odswiez() {
  ramka_sekcji::odswiez();
  // Hidden in the layout. Not hidden while the rows are bound: hidden and shown again, the
  // header and its caption would be repainted with the screen behind them on every refresh.
  ui->dl_29010203d->show();
  ui->LABwej->show();
}

void Tfr_sekcja_41::wiaz_pojemnik(QWidget* pojemnik) {
  auto* wiersze = qobject_cast<QScrollArea*>(pojemnik);
  if (!wiersze) return ramka_sekcji::wiaz_pojemnik(pojemnik);
  buduj_wiersze(
      this, wiersze, WIERSZE_WYNIKOW, [this](QListWidget* l) { wiaz_clb(l); },
      [this](QListWidget* l, int nr) { dd_clb_Click(l, nr); });
}

void Tfr_sekcja_41::ustaw_naglowek(int liczba) {
  QListWidget* h = ui->dl_29010203d;
  // The same numbers again would only repaint the header.
  bool te_same = h->count() == liczba;
  for (int k = 0; te_same && k < liczba; ++k)
    te_same = h->item(k)->text() == QString::number(k + 1);
  if (te_same) return;
  const QSignalBlocker cisza(h);
  h->clear();
  // Captions only: the header has no check boxes and is never pressed.
  for (int k = 1; k <= liczba; ++k) {
    auto* p = new QListWidgetItem(QString::number(k), h);
    p->setFlags(Qt::ItemIsEnabled);
    p->setTextAlignment(Qt::AlignCenter);
  }
}

void Tfr_sekcja_41::wiaz_clb(QListWidget* lista) {
  const auto adres = adres_z_nazwy(lista->objectName());
  if (!adres || !ustawienia) return;
  const QString podpowiedz = QString::fromStdString(ustawienia->podpowiedz(*adres));
  lista->setToolTip(podpowiedz);
  std::uint8_t flagi = 0;
  ustawienia->opis_elementu(*adres, flagi);
  lista->setVisible(flagi & FLAGA_WIDOCZNY);
  if (!(flagi & FLAGA_WIDOCZNY)) return;
  lista->setEnabled(flagi & FLAGA_AKTYWNY);
  std::uint8_t wybrany = 0;
  const std::vector<std::string> wybory = ustawienia->lista_wyboru(wybrany);
  const int n = std::min<int>(int(wybory.size()), LICZBA_WEJSC);
  const QSignalBlocker cisza(lista);
  while (lista->count() > n) delete lista->takeItem(lista->count() - 1);
  while (lista->count() < n) lista->addItem(QString());
  // An input that cannot take the result is listed with "~" before its name.
  for (int k = 0; k < n; ++k)
    ustaw_pozycje_wiersza(lista, k, !wybory[std::size_t(k)].starts_with('~'), k == wybrany);
  // The first row tells how many inputs there are.
  if (lista->objectName() == nazwa_listy_wiersza(WIERSZE_WYNIKOW, 1)) ustaw_naglowek(n);
}

void Tfr_sekcja_41::dd_clb_Click(QListWidget* lista, int nr) {
  const obsluga o(this);
  if (odlozona() || !ustawienia || !przyjmij_klik(lista, nr, ui->hh_29000003h)) return;
  const auto adres = adres_z_nazwy(lista->objectName());
  if (!adres) return;
  // Nothing ticks the box here: the row shows what the model makes of the choice.
  po_zdarzeniu(ustawienia->wybierz(*adres, std::uint8_t(nr)));
}

void zarejestruj_sekcje_41() {
  zarejestruj_ramke(41, fabryka_ramki_sekcji<Tfr_sekcja_41>());
}
