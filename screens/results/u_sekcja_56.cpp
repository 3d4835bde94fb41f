#include "results/u_sekcja_56.h"

#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSignalBlocker>
#include <algorithm>
#include <functional>
#include <optional>

#include "binding/Obsluga_kontrolek.h"
#include "platform/obsluga_myszy.h"
#include "ui_u_sekcja_56.h"

namespace {

constexpr int LICZBA_PRAW = 9;           // one item per protected command
constexpr int NAJWIECEJ_WIERSZY = 0xFF;  // the row is the komorka byte of a user's address
constexpr int WYSOKOSC_POZYCJI = 24;
constexpr int SZEROKOSC_LISTY = 260;
constexpr QPoint PIERWSZA_LISTA(159, 26);
constexpr int LEWA_LINKU = 17;
constexpr int OBNIZENIE_LINKU = 5;
constexpr int SZEROKOSC_LINKU = 140;
constexpr int WYSOKOSC_LINKU = 16;
constexpr int SZEROKOSC_WIERSZY = 429;    // the rows and no room wasted under the vertical bar
constexpr qsizetype POZYCJA_WIERSZA = 5;  // two hexadecimal digits of the row: "cc_38RR..."

QString hex2(int n) {
  return QStringLiteral("%1").arg(n, 2, 16, QLatin1Char('0')).toUpper();
}

// The controls of user row r carry the user's address, 0x38 r 00 07, in their names.
QString nazwa_listy(int wiersz) {
  return QStringLiteral("cc_38") + hex2(wiersz) + QStringLiteral("0007c");
}
QString nazwa_linku(int wiersz) {
  return QStringLiteral("bb_38") + hex2(wiersz) + QStringLiteral("0007b");
}

// Item `nr` (from 1) of a rights list is an element of its own: the list's address with the
// instance byte set to the item number.
std::optional<std::uint32_t> adres_pozycji(const QString& lista, int nr) {
  if (lista.size() < 12) return std::nullopt;
  return adres_z_nazwy(lista.left(7) + hex2(nr) + lista.mid(9, 3));
}

// The nine commands side by side, one narrow column each, as in the header over them.
void ustaw_liste(QListWidget* l) {
  l->setFlow(QListView::LeftToRight);
  l->setWrapping(false);
  l->setGridSize(QSize(SZEROKOSC_LISTY / LICZBA_PRAW, WYSOKOSC_POZYCJI));
  l->setFrameShape(QFrame::NoFrame);
  l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  l->setSelectionMode(QAbstractItemView::NoSelection);
  tlo_przycisku(l);
  while (l->count() < LICZBA_PRAW) l->addItem(QString());
}

// The press on a rights list reaches the screen even on a disabled item, which the list itself
// would swallow: the screen then takes the focus back from the list.
class klik_listy : public QObject {
 public:
  klik_listy(QListWidget* l, std::function<void(QListWidget*, int)> f)
      : QObject(l), lista_(l), f_(std::move(f)) {
    l->viewport()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonRelease) {
      const auto* m = static_cast<QMouseEvent*>(e);
      if (m->button() == Qt::LeftButton) f_(lista_, lista_->indexAt(m->position().toPoint()).row());
    }
    return false;
  }

 private:
  QListWidget* lista_;
  std::function<void(QListWidget*, int)> f_;
};

}  // namespace

Tfr_sekcja_56::Tfr_sekcja_56(TfrChild* w, sett* u)
    : ramka_sekcji(w, u), ui(std::make_unique<Ui::Tfr_sekcja_56>()) {
  ui->setupUi(this);
  ustaw_liste(ui->cl_38010107c);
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

void Tfr_sekcja_56::odswiez() {
  wiaz_opis(ui->aa_38000001a, nullptr, nullptr);
  for (QCheckBox* c :
       {ui->cc_38000103c, ui->cc_38000203c, ui->cc_38000303c, ui->cc_38000403c, ui->cc_38000503c,
        ui->cc_38000603c, ui->cc_38000703c, ui->cc_38000803c, ui->cc_38000903c})
    wiaz_check(c);
  wiaz_combo(ui->dd_38000004d);
  wiaz_combo(ui->dd_38000005d);
  wiaz_przycisk(ui->gg_38000006g);
  wiaz_przycisk(ui->gg_38000008g);
  buduj_wiersze(ui->hh_38000007h);
}

QListWidget* Tfr_sekcja_56::nowa_lista(const QString& nazwa, QWidget* rodzic) {
  auto* l = new QListWidget(rodzic);
  l->setObjectName(nazwa);
  ustaw_liste(l);
  new klik_listy(l, [this](QListWidget* lista, int nr) { cc_clb_Click(lista, nr); });
  return l;
}

void Tfr_sekcja_56::buduj_wiersze(QScrollArea* pojemnik) {
  QWidget* wiersze = ui->wiersze;
  ui->cl_38010107c->hide();
  wiaz_widocznosc(pojemnik);
  int liczba = 0;
  const auto adres = adres_z_nazwy(pojemnik->objectName());
  if (!pojemnik->isHidden() && ustawienia && adres) {
    std::uint8_t flagi = 0;
    ustawienia->opis_elementu(*adres, flagi);
    const bajty lista = ustawienia->lista_elementow();
    liczba = lista.empty() ? 0 : std::min<int>(lista[0], NAJWIECEJ_WIERSZY);
  }
  // The rows that stay are bound again; only those past the new count go, and only the missing
  // ones are made: building every row anew costs more than a refresh may take.
  usun_wiersze(liczba);
  if (pojemnik->isHidden() || !ustawienia || !adres) return;
  ui->cl_38010107c->setVisible(liczba != 0);
  const int dol = PIERWSZA_LISTA.y() + liczba * WYSOKOSC_POZYCJI;
  wiersze->resize(SZEROKOSC_WIERSZY, std::max(dol, pojemnik->viewport()->height()));
  for (int r = 1; r <= liczba; ++r) {
    const int top = PIERWSZA_LISTA.y() + (r - 1) * WYSOKOSC_POZYCJI;
    const QString nl = nazwa_listy(r);
    auto* l = wiersze->findChild<QListWidget*>(nl, Qt::FindDirectChildrenOnly);
    if (!l) l = nowa_lista(nl, wiersze);
    l->setGeometry(PIERWSZA_LISTA.x(), top, SZEROKOSC_LISTY, WYSOKOSC_POZYCJI);
    l->show();
    wiaz_clb(l);
    const QString nb = nazwa_linku(r);
    auto* b = wiersze->findChild<QLabel*>(nb, Qt::FindDirectChildrenOnly);
    if (!b) {
      b = new QLabel(wiersze);
      b->setObjectName(nb);
      // Before the binding draws the name: the pieces it makes for symbols copy these.
      ustaw_obsluge_myszy(b, {[this](QWidget* n, QMouseEvent* z) { bb_MouseDown(n, z); },
                              [this](QWidget* n, QMouseEvent*) { podswietl(n, true); },
                              [this](QWidget* n) { podswietl(n, false); }});
    }
    b->setGeometry(LEWA_LINKU, top + OBNIZENIE_LINKU, SZEROKOSC_LINKU, WYSOKOSC_LINKU);
    wiaz_link(b);
  }
}

void Tfr_sekcja_56::usun_wiersze(int zostaje) {
  // A row's controls, and the pieces drawn for the symbols in its name, carry the row in their
  // names. They may go from inside a handler of their own: out of sight and out of the name
  // lookup now, destroyed once control is back in the event loop.
  for (QObject* o : ui->wiersze->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w == ui->cl_38010107c || w->objectName().isEmpty()) continue;
    bool liczba = false;
    const int r = w->objectName().mid(POZYCJA_WIERSZA, 2).toInt(&liczba, 16);
    if (liczba && r >= 1 && r <= zostaje) continue;
    w->hide();
    w->setObjectName(QString());
    w->deleteLater();
  }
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
    QListWidgetItem* p = lista->item(k - 1);
    const Qt::ItemFlags stan =
        flagi & F_AKTYWNY ? Qt::ItemIsUserCheckable | Qt::ItemIsEnabled : Qt::ItemIsUserCheckable;
    // The same flags set again would still tell the list that the item changed: drawn again.
    if (p->flags() != stan) p->setFlags(stan);
    p->setCheckState(flagi & F_ZAZNACZONY ? Qt::Checked : Qt::Unchecked);
    if (pierwszy) {
      QListWidgetItem* h = ui->cl_38010107c->item(k - 1);
      h->setText(tekst);
      h->setToolTip(tekst);
    }
  }
}

void Tfr_sekcja_56::cc_clb_Click(QListWidget* lista, int nr) {
  const obsluga o(this);
  if (!lista || odlozona() || !ustawienia) return;
  QListWidgetItem* p = lista->item(nr);
  if (!p) return;
  ui->hh_38000007h->setFocus();
  lista->setCurrentRow(-1);
  if (!(p->flags() & Qt::ItemIsEnabled)) return;
  const auto adres = adres_pozycji(lista->objectName(), nr + 1);
  if (!adres) return;
  po_zdarzeniu(ustawienia->nacisnij(*adres));
}

void Tfr_sekcja_56::podswietl(QWidget* link, bool pogrubiony) {
  if (!link) return;
  // The pieces drawn for the symbols in a name are named after its label.
  const QString nazwa = link->objectName().left(12);
  if (nazwa.isEmpty()) return;
  for (QObject* o : ui->wiersze->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || !w->objectName().contains(nazwa)) continue;
    if (pogrubiony)
      bb_MouseMove(w);
    else
      bb_MouseLeave(w);
  }
}

void zarejestruj_sekcje_56() {
  zarejestruj_ramke(56, fabryka_ramki_sekcji<Tfr_sekcja_56>());
}
