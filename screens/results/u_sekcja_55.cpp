#include "results/u_sekcja_55.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

#include "binding/Obsluga_kontrolek.h"
#include "platform/siatka.h"
#include "ui_u_sekcja_55.h"

namespace {

constexpr int WYSOKOSC_WIERSZA = 30;
constexpr int NAJWYZSZY_WIERSZ = 0xFF;  // the row is the komorka byte of an entry's address
enum : std::uint8_t { NAZWA = 1, DRUGA_KOLUMNA = 2, TRZECIA_KOLUMNA = 3 };

// The address of column `pole` (from 1) of the entry in row `wiersz` of the list at `adres`.
std::uint32_t adres_pola(std::uint32_t adres, int wiersz, std::uint8_t pole) {
  return (adres & 0xFF0000FFu) | std::uint32_t(wiersz) << 16 | std::uint32_t(pole) << 8;
}

// Only the media list shows a third column, the size; the characteristics have no symbol.
bool lista_mediow(const siatka* g) {
  return g->objectName().mid(7, 4) == QLatin1String("0003");
}

// Row 0 holds the captions, as the text setter writes them; it is shown as the grid's own header
// so that it stays in place while the entries scroll under it.
void przygotuj_liste(siatka* g, std::initializer_list<int> szerokosci) {
  int k = 0;
  for (int s : szerokosci) g->setColumnWidth(k++, s);
  g->setRowHidden(0, true);
  QHeaderView* n = g->horizontalHeader();
  n->setSectionResizeMode(QHeaderView::Fixed);
  n->setSectionsClickable(false);
  n->setHighlightSections(false);
  n->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  n->setFixedHeight(WYSOKOSC_WIERSZA);
  n->show();
  const auto przepisz = [g] {
    for (int c = 0; c < g->columnCount(); ++c) {
      if (!g->horizontalHeaderItem(c)) g->setHorizontalHeaderItem(c, new QTableWidgetItem);
      g->horizontalHeaderItem(c)->setText(g->tekst(c, 0));
    }
  };
  QObject::connect(g->model(), &QAbstractItemModel::dataChanged, g,
                   [przepisz](const QModelIndex& od) {
                     if (od.row() == 0) przepisz();
                   });
  tlo_przycisku(g);
}

}  // namespace

Tfr_sekcja_55::Tfr_sekcja_55(TfrChild* w, sett* u)
    : ramka_sekcji(w, u), ui(std::make_unique<Ui::Tfr_sekcja_55>()) {
  ui->setupUi(this);
  przygotuj_liste(ui->hh_37000003h, {252, 60, 60});
  przygotuj_liste(ui->hh_37000005h, {255, 60});
  tlo_przycisku(ui->aa_37000001a);
  tlo_przycisku(ui->aa_37000007a);
  zaloz({.left = 0, .top = 0});
}

Tfr_sekcja_55::~Tfr_sekcja_55() = default;

void Tfr_sekcja_55::wiaz(QWidget* kontrolka) {
  if (kontrolka == ui->aa_37000007a)
    wiaz_wolna_pamiec();
  else
    ramka_sekcji::wiaz(kontrolka);
}

void Tfr_sekcja_55::wiaz_pojemnik(QWidget* pojemnik) {
  auto* g = qobject_cast<siatka*>(pojemnik);
  if (!g) return ramka_sekcji::wiaz_pojemnik(pojemnik);
  // Filled right after its own description: the filler reads the list that came with it.
  wiaz_widocznosc(g);
  g->unsetCursor();
  komorki zapisane;
  if (!g->isHidden()) wypelnij_siatke(g, &zapisane);
  // The rest below the header is cleared after the filling, not before it: a cell given the
  // text it shows already is not drawn again, so a refresh that changes little paints little.
  for (int r = 1; r < g->rowCount(); ++r)
    for (int k = 0; k < g->columnCount(); ++k) {
      if (!zapisane.contains({k, r})) g->ustaw_tekst(k, r, QString());
      g->ustaw_kolor(k, r, kolor_wolnej_komorki());
    }
}

void Tfr_sekcja_55::wiaz_wolna_pamiec() {
  QLineEdit* pole = ui->aa_37000007a;
  const auto a = adres_z_nazwy(pole->objectName());
  std::uint8_t flagi = 0;
  if (!a || !ustawienia || !ustawienia->opis_elementu(*a, flagi).empty())
    return wiaz_opis(nullptr, pole, nullptr);
  // Bound as a text block it would be emptied and given the value again, and repainted, on every
  // refresh: only its hint and visibility come from the binding.
  wiaz_widocznosc(pole);
  const QString wartosc = tekst_pola(*a);
  if (pole->text() != wartosc) pole->setText(wartosc);
}

QString Tfr_sekcja_55::tekst_pola(std::uint32_t adres) {
  std::uint8_t flagi = 0;
  const std::string tekst = ustawienia->opis_elementu(adres, flagi);
  return QString::fromStdString(tekst.empty() ? ustawienia->wartosc() : tekst);
}

void Tfr_sekcja_55::wypelnij_siatke(siatka* g, komorki* zapisane) {
  const auto pisz = [g, zapisane](int k, int r, const QString& tekst) {
    g->ustaw_tekst(k, r, tekst);
    if (zapisane) zapisane->insert({k, r});
  };
  const auto adres = adres_z_nazwy(g->objectName());
  if (!adres || !ustawienia) return;
  std::uint8_t flagi = 0;
  ustawienia->opis_elementu(*adres, flagi);
  const bajty lista = ustawienia->lista_elementow();
  if (lista.empty()) return;
  const int liczba = lista[0];
  // One empty row after the last entry.
  g->ustaw_wiersze(liczba + 2);
  const bool media = lista_mediow(g);
  for (int r = 1; r <= liczba; ++r) {
    const QString nazwa =
        QString::fromStdString(ustawienia->opis_elementu(adres_pola(*adres, r, NAZWA), flagi));
    if (!(flagi & FLAGA_WIDOCZNY)) {
      pisz(0, r, QString());
      g->ustaw_kolor(0, r, kolor_wolnej_komorki());
      continue;
    }
    const bool czynny = flagi & FLAGA_AKTYWNY;
    if (czynny)
      g->setCursor(Qt::PointingHandCursor);
    else
      g->unsetCursor();
    if (nazwa.isEmpty()) continue;
    pisz(0, r,
         html_komorki(nazwa, czynny ? QStringLiteral("clBlue") : QStringLiteral("clBlack"), false));
    pisz(1, r, tekst_pola(adres_pola(*adres, r, DRUGA_KOLUMNA)));
    if (media) pisz(2, r, tekst_pola(adres_pola(*adres, r, TRZECIA_KOLUMNA)));
  }
}

void Tfr_sekcja_55::hh_MouseDown(siatka* nadawca, QMouseEvent* zdarzenie) {
  const obsluga o(this);
  if (!nadawca || !zdarzenie || odlozona() || !ustawienia) return;
  const auto m = nadawca->komorka_z_punktu(nadawca->mapToGlobal(zdarzenie->position().toPoint()));
  if (!m || m->kolumna != 0 || m->wiersz < 1 || m->wiersz > NAJWYZSZY_WIERSZ ||
      nadawca->tekst(0, m->wiersz).isEmpty())
    return;
  const auto adres = adres_z_nazwy(nadawca->objectName());
  if (!adres) return;
  // A menu or a file dialog runs inside the dispatch; the window may give this screen up then.
  const QPointer<siatka> g(nadawca);
  const int wynik = elm_zdarzenie(
      wlasciciel,
      ustawienia->klik(adres_pola(*adres, m->wiersz, NAZWA), zdarzenie->button() != Qt::LeftButton),
      {.siatka = nadawca});
  if (odlozona()) return;
  if (wynik == cd_odswiez_pelne && g) wypelnij_siatke(g);
  po_zdarzeniu(wynik);
}

void zarejestruj_sekcje_55() {
  zarejestruj_ramke(55, fabryka_ramki_sekcji<Tfr_sekcja_55>());
}
