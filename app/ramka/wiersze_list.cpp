#include "ramka/wiersze_list.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollArea>
#include <algorithm>

#include "binding/Obsluga_kontrolek.h"
#include "binding/indeks_etykiet.h"
#include "platform/obsluga_myszy.h"
#include "ramka/ramka_sekcji.h"

namespace {

constexpr int NAJWIECEJ_WIERSZY = 0xFF;  // the row is a byte of the address
constexpr int OBNIZENIE_LINKU = 5;
constexpr int WYSOKOSC_LINKU = 16;
constexpr qsizetype POZYCJA_WIERSZA = 5;  // the row's two digits follow "xx_SS"

// The press on a row's list reaches the screen even on a disabled item, which the list itself
// would swallow.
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

// The row of a control named after `przedrostek`, 0 for any other control.
int wiersz_kontrolki(const QString& nazwa, const QString& przedrostek) {
  if (!nazwa.startsWith(przedrostek)) return 0;
  bool liczba = false;
  const int r = nazwa.mid(POZYCJA_WIERSZA, 2).toInt(&liczba, 16);
  return liczba ? r : 0;
}

void usun_wiersze(QWidget* wiersze, const uklad_wierszy& u, int zostaje) {
  // The pieces drawn for the symbols in a name are named after its label.
  for (QObject* o : wiersze->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) continue;
    const int r = std::max(wiersz_kontrolki(w->objectName(), u.przedrostek_listy),
                           wiersz_kontrolki(w->objectName(), u.przedrostek_linku));
    if (r == 0 || r <= zostaje) continue;
    w->hide();
    w->setObjectName(QString());
    w->deleteLater();
  }
}

}  // namespace

QString nazwa_listy_wiersza(const uklad_wierszy& u, int wiersz) {
  return u.przedrostek_listy + bajt_hex(wiersz) + u.koncowka_listy;
}

QString nazwa_linku_wiersza(const uklad_wierszy& u, int wiersz) {
  return u.przedrostek_linku + bajt_hex(wiersz) + u.koncowka_linku;
}

void ustaw_liste_wierszy(QListWidget* l, int pozycje, int szerokosc) {
  l->setFlow(QListView::LeftToRight);
  l->setWrapping(false);
  l->setGridSize(QSize(szerokosc / std::max(1, pozycje), WYSOKOSC_WIERSZA));
  l->setFrameShape(QFrame::NoFrame);
  l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  l->setSelectionMode(QAbstractItemView::NoSelection);
  tlo_przycisku(l);
  while (l->count() < pozycje) l->addItem(QString());
}

void ustaw_pozycje_wiersza(QListWidget* lista, int nr, bool czynna, bool zaznaczona) {
  QListWidgetItem* p = lista->item(nr);
  if (!p) return;
  // Not checkable by the user: the list would toggle the box after the press had been sent.
  const Qt::ItemFlags stan = czynna ? Qt::ItemIsEnabled : Qt::NoItemFlags;
  // The same flags set again would still tell the list that the item changed: drawn again.
  if (p->flags() != stan) p->setFlags(stan);
  p->setCheckState(zaznaczona ? Qt::Checked : Qt::Unchecked);
}

bool przyjmij_klik(QListWidget* lista, int nr, QWidget* fokus) {
  QListWidgetItem* p = lista ? lista->item(nr) : nullptr;
  if (!p) return false;
  if (fokus) fokus->setFocus();
  lista->setCurrentRow(-1);
  return p->flags() & Qt::ItemIsEnabled;
}

int buduj_wiersze(ramka_sekcji* ramka, QScrollArea* pojemnik, const uklad_wierszy& u,
                  const std::function<void(QListWidget*)>& wiaz_clb,
                  const std::function<void(QListWidget*, int)>& klik) {
  QWidget* wiersze = pojemnik->widget();
  sett* ustawienia = ramka->ustawienia;
  wiaz_widocznosc(pojemnik);
  int liczba = 0;
  const auto adres = adres_z_nazwy(pojemnik->objectName());
  const bool pokazane = !pojemnik->isHidden() && ustawienia && adres && wiersze;
  if (pokazane) {
    std::uint8_t flagi = 0;
    ustawienia->opis_elementu(*adres, flagi);
    const bajty lista = ustawienia->lista_elementow();
    liczba = lista.empty() ? 0 : std::min<int>(lista[0], NAJWIECEJ_WIERSZY);
  }
  // The rows that stay are bound again; only those past the new count go, and only the missing
  // ones are made: building every row anew costs more than a refresh may take.
  if (wiersze) usun_wiersze(wiersze, u, liczba);
  if (!pokazane) return 0;
  const int dol = u.pierwsza_lista.y() + liczba * WYSOKOSC_WIERSZA;
  wiersze->resize(u.szerokosc_wierszy, std::max(dol, pojemnik->viewport()->height()));
  for (int r = 1; r <= liczba; ++r) {
    const int top = u.pierwsza_lista.y() + (r - 1) * WYSOKOSC_WIERSZA;
    const QString nl = nazwa_listy_wiersza(u, r);
    auto* l = wiersze->findChild<QListWidget*>(nl, Qt::FindDirectChildrenOnly);
    if (!l) {
      l = new QListWidget(wiersze);
      l->setObjectName(nl);
      ustaw_liste_wierszy(l, u.pozycje, u.szerokosc_listy);
      new klik_listy(
          l, [ramka, klik](QListWidget* w, int nr) { ramka->przyjmij([&] { klik(w, nr); }); });
    }
    l->setGeometry(u.pierwsza_lista.x(), top, u.szerokosc_listy, WYSOKOSC_WIERSZA);
    l->show();
    wiaz_clb(l);
    const QString nb = nazwa_linku_wiersza(u, r);
    auto* b = wiersze->findChild<QLabel*>(nb, Qt::FindDirectChildrenOnly);
    if (!b) {
      b = new QLabel(wiersze);
      b->setObjectName(nb);
      uniewaznij_indeks_etykiet();
      // Before the binding draws the name: the pieces it makes for symbols copy these.
      ustaw_obsluge_myszy(b, {[ramka](QWidget* n, QMouseEvent* z) {
                                ramka->przyjmij([&] { ramka->bb_MouseDown(n, z); });
                              },
                              [ramka](QWidget* n, QMouseEvent*) { ramka->wyroznij_link(n, true); },
                              [ramka](QWidget* n) { ramka->wyroznij_link(n, false); }});
    }
    b->setGeometry(u.lewa_linku, top + OBNIZENIE_LINKU, u.szerokosc_linku, WYSOKOSC_LINKU);
    wiaz_link(b, true);
  }
  return liczba;
}
