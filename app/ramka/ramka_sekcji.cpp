#include "ramka/ramka_sekcji.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <string>

#include "Ujezykwersje.h"
#include "binding/Obsluga_kontrolek.h"
#include "binding/indeks_etykiet.h"
#include "binding/memo_formuly.h"
#include "platform/obsluga_myszy.h"
#include "platform/siatka.h"
#include "ramka/kafelki.h"

namespace {

constexpr qsizetype POZYCJA_SEKCJI = 10;  // characters 11-12 of "fr_sekcja_NN"
constexpr int ENTER = 13;

bool inny_przycisk(const QMouseEvent* z) {
  return z && z->button() != Qt::LeftButton;
}

// The named controls under `rodzic` in the layout's order, each name read once. A screen shown
// inside this one binds its own controls, and a grid or scroll box binds what it holds: the walk
// does not go into either.
void zbierz_kontrolki(const QWidget* rodzic, QList<QWidget*>& kontrolki) {
  for (QObject* o : rodzic->children()) {
    auto* k = qobject_cast<QWidget*>(o);
    if (!k) continue;
    const auto n = rozbierz_nazwe(k->objectName());
    if (n) kontrolki << k;
    if (qobject_cast<const ramka_sekcji*>(k) || (n && n->rodzaj == K_POJEMNIK)) continue;
    zbierz_kontrolki(k, kontrolki);
  }
}

}  // namespace

// Counts the screen's running handlers; the outermost to return destroys a screen that its
// window gave up meanwhile.
ramka_sekcji::ramka_sekcji(TfrChild* wlasciciel_, sett* ustawienia_)
    : QFrame(wlasciciel_ ? wlasciciel_->kontener() : nullptr),
      obsluga_sekcji(this, ustawienia_),
      wlasciciel(wlasciciel_) {
  uniewaznij_indeks_etykiet();
}

ramka_sekcji::ramka_sekcji(TfrChild* wlasciciel_, sett* ustawienia_, QWidget* rodzic)
    : QFrame(rodzic), obsluga_sekcji(this, ustawienia_), wlasciciel(wlasciciel_) {
  uniewaznij_indeks_etykiet();
}

ramka_sekcji::~ramka_sekcji() = default;

int ramka_sekcji::sekcja() const {
  bool liczba = false;
  const int s = objectName().mid(POZYCJA_SEKCJI, 2).toInt(&liczba, 10);
  return liczba ? s : -1;
}

void ramka_sekcji::ustaw_naglowek(QLabel* naglowek, const QWidget* ksztalt) {
  if (!naglowek || !ksztalt || !ustawienia) return;
  const auto adres = adres_z_nazwy(naglowek->objectName());
  if (!adres) return;
  std::uint8_t flagi = 0;
  const QString tekst = QString::fromStdString(ustawienia->opis_elementu(*adres, flagi));
  naglowek->setText(u' ' + tekst + u' ');
  naglowek->adjustSize();
  naglowek->move(ksztalt->x() + (ksztalt->width() - naglowek->width()) / 2, naglowek->y());
}

void ramka_sekcji::zaloz(const polozenie_ramki& polozenie) {
  QPoint miejsce(polozenie.left, polozenie.top);
  if (!polozenie.przy_ramce.isEmpty() && wlasciciel) {
    // Only a screen of this window; without it the offsets count from the corner.
    const auto& ramki = wlasciciel->ramki;
    auto it = std::find_if(ramki.begin(), ramki.end(), [&](const QWidget* r) {
      return r && r != this && r->objectName() == polozenie.przy_ramce;
    });
    if (it != ramki.end()) miejsce += (*it)->pos();
  }
  move(miejsce);
  if (polozenie.rozszerza_wlasciciela && wlasciciel) wlasciciel->dopasuj_do_ekranu();
  przetlumacz(this);
  for (QWidget* k : findChildren<QWidget*>()) podlacz(k);
  const zakres_indeksu_etykiet indeks;
  odswiez();
}

void ramka_sekcji::uzyj_siatki(siatka* g, wariant_siatki wariant) {
  if (g) siatki_[g] = wariant;
}

void ramka_sekcji::podlacz_inna(QWidget* k, char rodzaj) {
  if (rodzaj == K_LINK && qobject_cast<QLabel*>(k))
    ustaw_obsluge_myszy(
        k, {[this](QWidget* w, QMouseEvent* z) { przyjmij([&] { bb_MouseDown(w, z); }); },
            [this](QWidget* w, QMouseEvent*) { bb_MouseMove(w); },
            [this](QWidget* w) { bb_MouseLeave(w); }});
  else if (auto* m = qobject_cast<memo_formuly*>(k); m && rodzaj == K_EDIT)
    connect(m, &memo_formuly::zatwierdzenie, this, [this, m] { przyjmij([&] { ee_Exit(m); }); });
  else if (auto* g = qobject_cast<siatka*>(k); g && rodzaj == K_POJEMNIK)
    connect(g, &siatka::nacisniecie, this,
            [this](siatka* s, QMouseEvent* z) { przyjmij([&] { hh_MouseDown(s, z); }); });
}

QList<QWidget*> ramka_sekcji::kontrolki_ramki() const {
  QList<QWidget*> kontrolki;
  zbierz_kontrolki(this, kontrolki);
  return kontrolki;
}

void ramka_sekcji::odswiez() {
  const QList<QWidget*> kontrolki = kontrolki_ramki();
  // A grid cleared before its filling is emptied of what the filling leaves out only afterwards:
  // a cell filled as it was stays untouched and unpainted.
  for (auto& [g, wariant] : siatki_)
    if (czyszczona(wariant)) {
      auto* s = const_cast<siatka*>(g);
      s->zacznij_wypelnianie(kolor_wolnej_komorki());
      s->unsetCursor();
    }
  for (QWidget* k : kontrolki) wiaz(k);
  for (auto& [g, wariant] : siatki_)
    if (czyszczona(wariant)) const_cast<siatka*>(g)->zakoncz_wypelnianie();
}

void ramka_sekcji::wiaz_pojemnik(QWidget* pojemnik) {
  // A tile list binds itself, its caption and its rows.
  auto* lista = qobject_cast<lista_kafelkow*>(pojemnik);
  if (lista && uklad_kafelkow_sekcji(sekcja())) return buduj_kafelki(this, lista);
  // Filled right after its own description: the filler reads the list that came with it.
  wiaz_widocznosc(pojemnik);
  if (pojemnik->isHidden()) return;
  auto* g = qobject_cast<siatka*>(pojemnik);
  if (auto it = siatki_.find(g); g && it != siatki_.end()) wypelnij_siatke(this, g, it->second);
}

void ramka_sekcji::wpusc(const std::function<void()>& obsluz) {
  const obsluga o(this);
  if (czynna()) obsluz();
}

void ramka_sekcji::po_bledzie() {
  // The event may have stopped anywhere between the model's change and the last screen it asked
  // for: every screen of the window is made again, the way the screen would finish a rebuild.
  if (czynna() && wlasciciel) dokoncz(cd_przebuduj);
}

void ramka_sekcji::rozdziel(int kod, const kontrolki_zdarzenia& k) {
  const int wynik = elm_zdarzenie(wlasciciel, kod, k);
  if (!odlozona_) po_zwiazaniu(k);
  dokoncz(wynik);
}

void ramka_sekcji::ee_KeyPress(QLineEdit* nadawca, int znak) {
  if (znak == ENTER) ee_Exit(nadawca);
}

void ramka_sekcji::ee_Exit(memo_formuly* nadawca) {
  const obsluga o(this);
  std::uint32_t adres = 0;
  if (!czynna() || bez_adresu(nadawca, adres)) return;
  const int wynik = elm_zdarzenie(
      wlasciciel, ustawienia->wpisz(adres, nadawca->tekst_modelu(), 0, 0), {.dodatkowa = nadawca});
  if (wynik == cd_odswiez_pelne && !odlozona_) wiaz_memo(nadawca);
  if (nadawca->hasFocus()) {
    po_zdarzeniu(wynik);
    return;
  }
  // The focus left the memo for a control that a press is still on its way to, maybe on a screen
  // that the answer rebuilds away: the screens change once the press has arrived.
  QTimer::singleShot(0, this, [this, wynik] { przyjmij([&] { po_zdarzeniu(wynik); }); });
}

void ramka_sekcji::bb_MouseMove(QWidget* nadawca) {
  QFont f = nadawca->font();
  if (f.bold()) return;
  f.setBold(true);
  nadawca->setFont(f);
}

void ramka_sekcji::bb_MouseLeave(QWidget* nadawca) {
  QFont f = nadawca->font();
  if (!f.bold()) return;
  f.setBold(false);
  nadawca->setFont(f);
}

void ramka_sekcji::bb_MouseDown(QWidget* nadawca, QMouseEvent* zdarzenie) {
  const obsluga o(this);
  std::uint32_t adres = 0;
  if (!czynna() || bez_adresu(nadawca, adres)) return;
  // A press on a symbol drawn beside the link counts as one on the link.
  auto* link = qobject_cast<QLabel*>(nadawca);
  const QString nazwa = nadawca->objectName();
  if (auto* wlasny = findChild<QLabel*>(nazwa.left(12))) link = wlasny;
  const QPointer<QLabel> wlasciwy(link);
  rozdziel(ustawienia->klik(adres, inny_przycisk(zdarzenie)), {.link = link});
  // The menu or dialog the press opened took the mouse's leave away from the link: it and the
  // symbols drawn beside it are plain again, until the mouse next moves over them.
  if (wlasciwy) wyroznij_link(wlasciwy, false);
}

void ramka_sekcji::wyroznij_link(QWidget* kawalek, bool pogrubiony) {
  if (!kawalek || !kawalek->parentWidget()) return;
  const QString nazwa = kawalek->objectName().left(12);
  if (nazwa.isEmpty()) return;
  for (QObject* o : kawalek->parentWidget()->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || !w->objectName().startsWith(nazwa)) continue;
    if (pogrubiony)
      bb_MouseMove(w);
    else
      bb_MouseLeave(w);
  }
}

void ramka_sekcji::hh_MouseDown(siatka* nadawca, QMouseEvent* zdarzenie) {
  const obsluga o(this);
  if (!czynna() || !nadawca || !zdarzenie) return;
  const auto it = siatki_.find(nadawca);
  const wariant_siatki wariant = it != siatki_.end() ? it->second : wariant_siatki::uklady;
  const auto m = nadawca->komorka_z_punktu(nadawca->mapToGlobal(zdarzenie->position().toPoint()));
  if (!m) return;  // the border, outside every cell
  if (czyszczona(wariant) && nadawca->kolor(m->kolumna, m->wiersz) == kolor_wolnej_komorki())
    return;
  const auto adres = id_komorki(nadawca->objectName(), nr_komorki(m->kolumna, m->wiersz, wariant));
  if (!adres) return;
  const int wynik = elm_zdarzenie(wlasciciel, ustawienia->klik(*adres, inny_przycisk(zdarzenie)),
                                  {.siatka = nadawca});
  if (wynik == cd_odswiez_pelne && czyszczona(wariant) && !odlozona_)
    wypelnij_siatke(this, nadawca, wariant);
  po_zdarzeniu(wynik);
}

void ramka_sekcji::po_zdarzeniu(int kod) {
  const obsluga o(this);
  // A screen its window has given up shows and changes nothing more.
  if (odlozona_ || !wlasciciel) return;
  switch (kod) {
    case cd_odswiez_pelne:
      break;
    case cd_odswiez_ramke:
    case cd_zamknij_odswiez:
      odswiez();
      break;
    case cd_przebuduj:
    case cd_zamknij_przebuduj:
      przebuduj();
      break;
    default:
      // The screens stay as they are, but the change the model has just taken may have made undo
      // possible.
      wlasciciel->odswiez_paski();
      return;
  }
  ustaw_kolejnosc_ramek(wlasciciel);
  wlasciciel->odswiez_paski();
}

void ramka_sekcji::przebuduj() {
  auto& ramki = wlasciciel->ramki;
  for (std::size_t i = 0; i < ramki.size();) {
    if (ramki[i] == this) {
      ++i;
      continue;
    }
    QWidget* inna = ramki[i];
    ramki.erase(ramki.begin() + std::ptrdiff_t(i));
    usun_ramke(inna);
  }
  if (ramki.empty()) ramki.push_back(this);
  bajty sekcje = ustawienia->lista_sekcji();
  const int moja = sekcja();
  if (auto it = std::find(sekcje.begin(), sekcje.end(), moja); moja >= 0 && it != sekcje.end()) {
    sekcje.erase(it);
    odswiez();
  } else {
    hide();
    wlasciciel->na_poczatek();
  }
  if (!sekcje.empty()) wlasciciel->utworz_ramki(sekcje);
}

void usun_ramke(QWidget* ramka) {
  auto* r = qobject_cast<ramka_sekcji*>(ramka);
  if (!r || !r->w_obsludze()) {
    delete ramka;
    return;
  }
  r->odlozona_ = true;
  r->hide();
}

void ustaw_kolejnosc_ramek(TfrChild* okno) {
  if (!okno) return;
  QStringList nazwy;
  for (const QWidget* r : okno->ramki) nazwy << r->objectName();
  nazwy.sort(Qt::CaseInsensitive);
  nazwy.removeDuplicates();
  for (const QString& n : nazwy)
    for (QWidget* r : okno->ramki)
      if (r->objectName() == n) r->raise();
}

void tlo_przycisku(QWidget* kontrolka) {
  if (!kontrolka) return;
  if (auto* lista = qobject_cast<QAbstractItemView*>(kontrolka)) {
    lista->viewport()->setBackgroundRole(QPalette::Button);
    return;
  }
  QPalette p = kontrolka->palette();
  p.setColor(QPalette::Base, p.color(QPalette::Button));
  kontrolka->setPalette(p);
}
