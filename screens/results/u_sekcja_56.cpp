#include "results/u_sekcja_56.h"

#include <QListWidget>
#include <QScrollArea>
#include <QSignalBlocker>
#include <optional>

#include "binding/Obsluga_kontrolek.h"
#include "ramka/wiersze_list.h"
#include "ui_u_sekcja_56.h"

namespace {

constexpr int LICZBA_PRAW = 9;  // one item per protected command

// The controls of user row r carry the user's address, 0x38 r 00 07, in their names.
const uklad_wierszy WIERSZE_UZYTKOWNIKOW = {
    .przedrostek_listy = QStringLiteral("cc_38"),
    .koncowka_listy = QStringLiteral("0007c"),
    .przedrostek_linku = QStringLiteral("bb_38"),
    .koncowka_linku = QStringLiteral("0007b"),
    .pozycje = LICZBA_PRAW,
    .pierwsza_lista = QPoint(159, 26),
    .szerokosc_listy = 260,
    .lewa_linku = 17,
    .szerokosc_linku = 140,
    .szerokosc_wierszy = 429,  // the rows and no room wasted under the vertical bar
};

// Item `nr` (from 1) of a rights list is an element of its own: the list's address with the
// instance byte set to the item number.
std::optional<std::uint32_t> adres_pozycji(const QString& lista, int nr) {
  if (lista.size() < 12) return std::nullopt;
  return adres_z_nazwy(lista.left(7) + bajt_hex(nr) + lista.mid(9, 3));
}

}  // namespace

Tfr_sekcja_56::Tfr_sekcja_56(TfrChild* w, sett* u)
    : ramka_sekcji(w, u), ui(std::make_unique<Ui::Tfr_sekcja_56>()) {
  ui->setupUi(this);
  ustaw_liste_wierszy(ui->cl_38010107c, LICZBA_PRAW, WIERSZE_UZYTKOWNIKOW.szerokosc_listy);
  // Captions only: the header is never checked or pressed.
  for (int k = 0; k < LICZBA_PRAW; ++k) {
    QListWidgetItem* p = ui->cl_38010107c->item(k);
    p->setFlags(Qt::ItemIsEnabled);
    p->setTextAlignment(Qt::AlignCenter);
  }
  ui->hh_38000007h->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  tlo_przycisku(ui->aa_38000001a);
  zaloz({.left = 0, .top = 0});
}

Tfr_sekcja_56::~Tfr_sekcja_56() = default;

void Tfr_sekcja_56::wiaz_pojemnik(QWidget* pojemnik) {
  auto* wiersze = qobject_cast<QScrollArea*>(pojemnik);
  if (!wiersze) return ramka_sekcji::wiaz_pojemnik(pojemnik);
  ui->cl_38010107c->hide();
  const int liczba = ::buduj_wiersze(
      this, wiersze, WIERSZE_UZYTKOWNIKOW, [this](QListWidget* l) { wiaz_clb(l); },
      [this](QListWidget* l, int nr) { cc_clb_Click(l, nr); });
  ui->cl_38010107c->setVisible(liczba != 0);
}

void Tfr_sekcja_56::wiaz_clb(QListWidget* lista) {
  const QSignalBlocker cisza(lista);
  const QString nazwa = lista->objectName();
  const bool pierwszy = nazwa.startsWith(QLatin1String("cc_3801"));
  for (int k = 1; k <= LICZBA_PRAW && k <= lista->count(); ++k) {
    const auto adres = adres_pozycji(nazwa, k);
    if (!adres || !ustawienia) return;
    std::uint8_t flagi = 0;
    const QString tekst = QString::fromStdString(ustawienia->opis_elementu(*adres, flagi));
    ustaw_pozycje_wiersza(lista, k - 1, flagi & FLAGA_AKTYWNY, flagi & FLAGA_ZAZNACZONY);
    if (pierwszy) {
      QListWidgetItem* h = ui->cl_38010107c->item(k - 1);
      h->setText(tekst);
      h->setToolTip(tekst);
    }
  }
}

void Tfr_sekcja_56::cc_clb_Click(QListWidget* lista, int nr) {
  const obsluga o(this);
  if (odlozona() || !ustawienia || !przyjmij_klik(lista, nr, ui->hh_38000007h)) return;
  const auto adres = adres_pozycji(lista->objectName(), nr + 1);
  if (!adres) return;
  po_zdarzeniu(ustawienia->nacisnij(*adres));
}

void zarejestruj_sekcje_56() {
  zarejestruj_ramke(56, fabryka_ramki_sekcji<Tfr_sekcja_56>());
}
