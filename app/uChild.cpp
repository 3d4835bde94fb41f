/*
 * Keeps three process-wide registries: screen factories by section, one plant screen factory, and
 * dialog factories by section. The zarejestruj_ functions fill them, and a TfrChild reads them
 * when it builds its screens or dialogs. A TfrChild owns one settings set. pokaz_ramki clears the
 * screens, creates them from the model's section list, sizes the container to them and refreshes
 * the main window's tool bars from the model's button states. The constructor and destructor
 * report to the main window, which counts open windows to enable its menus.
 */
#include "uChild.h"

#include <QCloseEvent>
#include <QDialog>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollBar>
#include <map>

#include "Ujezykwersje.h"
#include "model/kody_sett.h"
#include "obraz_paliwa.h"
#include "platform/cale_linie.h"
#include "platform/tytul.h"
#include "platform/uslugi_ui.h"
#include "ramka/ramka_sekcji.h"
#include "uMain.h"

namespace {

constexpr int SEKCJA_UKLADOW = 22;

// Function-local statics are built on first use, so a registration made while other files are
// still being initialized finds the map ready.
std::map<int, fabryka_ramki>& rejestr_ramek() {
  static std::map<int, fabryka_ramki> r;
  return r;
}
fabryka_ramki& ramka_kotlowni() {
  static fabryka_ramki f;
  return f;
}
std::map<int, fabryka_okna>& rejestr_okien() {
  static std::map<int, fabryka_okna> r;
  return r;
}

}  // namespace

void zarejestruj_ramke(int sekcja, fabryka_ramki fabryka) {
  // A second registration for the same section replaces the first.
  rejestr_ramek()[sekcja] = std::move(fabryka);
}
void zarejestruj_ramke_kotlowni(fabryka_ramki fabryka) {
  ramka_kotlowni() = std::move(fabryka);
}
std::vector<int> zarejestrowane_ramki() {
  std::vector<int> s;
  for (const auto& [sekcja, f] : rejestr_ramek()) s.push_back(sekcja);
  return s;
}

std::vector<int> zarejestrowane_okna() {
  std::vector<int> s;
  for (const auto& [sekcja, f] : rejestr_okien()) s.push_back(sekcja);
  return s;
}

QDialog* utworz_okno_sekcji(int sekcja, TfrChild* wlasciciel, sett* ustawienia) {
  const auto it = rejestr_okien().find(sekcja);
  return it != rejestr_okien().end() ? it->second(wlasciciel, ustawienia) : nullptr;
}

void zarejestruj_okno_sekcji(int sekcja, fabryka_okna fabryka) {
  if (fabryka)
    rejestr_okien()[sekcja] = std::move(fabryka);
  else
    rejestr_okien().erase(sekcja);
}

TfrChild::TfrChild(TfrMain* wlasciciel, int paliwo_, const QString& urzadzenie_,
                   std::unique_ptr<sett> ustawienia_)
    : ustawienia(std::move(ustawienia_)),
      urzadzenie(urzadzenie_),
      paliwo(paliwo_),
      glowne_(wlasciciel) {
  setWidget(new QWidget);
  setWidgetResizable(false);
  // The row is taken once, so a later change of nr_jezyka does not retranslate this window.
  komunikaty = teksty_programu(nr_jezyka);
  pytanie_zapisz = komunikaty[UI_ZAPISAC_ZMIANY];
  // This is the same condition that picks the plant screen in utworz_ramki: an R740 set with a
  // non-zero fuel.
  if (urzadzenie == QLatin1String("R740") && paliwo != 0)
    obraz_paliwa = ::obraz_paliwa(paliwo, nr_jezyka);
  glowne_->okno_otwarte();
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
          [this] { pokaz_cale_linie(*this); });
}

void TfrChild::pokaz_ramki() {
  usun_ramki();
  utworz_ramki(ustawienia->lista_sekcji());
  FormActivate();
}

TfrChild::~TfrChild() {
  // Screens hold the set through its raw pointer, so they are removed before the set is released.
  usun_ramki();
  ustawienia.reset();
  glowne_->okno_zamkniete();
}

bool TfrChild::zmieniony() const {
  return niezapisany || ustawienia->zmieniony();
}

void TfrChild::utworz_ramki(bajty sekcje) {
  for (std::uint8_t s : sekcje) {
    const bool kotlownia =
        s == SEKCJA_UKLADOW && urzadzenie == QLatin1String("R740") && paliwo != 0;
    const fabryka_ramki* f = nullptr;
    if (kotlownia) {
      if (ramka_kotlowni()) f = &ramka_kotlowni();
    } else if (auto it = rejestr_ramek().find(s); it != rejestr_ramek().end()) {
      f = &it->second;
    }
    // A section with no factory, or whose factory returns nullptr, adds nothing to ramki.
    if (!f) continue;
    if (QWidget* r = (*f)(this, kontener(), ustawienia.get())) {
      r->show();
      ramki.push_back(r);
    }
  }
  // Sizing comes after all screens are shown, so childrenRect covers the whole group, and a
  // pending fit then uses that size.
  uloz_kontener();
  if (dopasuj_) {
    dopasuj_ = false;
    dopasuj_podokno();
  }
  pokaz_cale_linie(*this);
}

void TfrChild::uloz_kontener() {
  const QRect zajete = kontener()->childrenRect();
  // right() and bottom() are inclusive, so screens spanning 0..799 by 0..599 give 800 by 600. With
  // no screens the empty rect gives a 1 by 1 widget.
  kontener()->resize(std::max(1, zajete.right() + 1), std::max(1, zajete.bottom() + 1));
}

void TfrChild::dopasuj_podokno() {
  auto* podokno = qobject_cast<QMdiSubWindow*>(parentWidget());
  if (!podokno) return;
  dopasowanie_zalegle_ = podokno->isMaximized() || podokno->isMinimized();
  if (dopasowanie_zalegle_) return;
  QMargins wokol = podokno->contentsMargins();
  if (podokno->layout()) wokol += podokno->layout()->contentsMargins();
  const int brzeg = 2 * frameWidth();
  const QSize ekran = kontener()->size() + QSize(brzeg, brzeg).grownBy(wokol);
  QMdiArea* obszar = podokno->mdiArea();
  QSize cel = ekran;
  QPoint miejsce = podokno->pos();
  if (obszar) {
    const QSize pole = obszar->viewport()->size();
    // A scroll bar needed one way takes room the other way, which may then need one too.
    bool pion = false, poziom = false;
    // Two passes settle how each bar depends on the other. If the content is too wide but fits in
    // height, the first pass sets poziom. The second pass tests the height again with the
    // horizontal bar added, and if that overflows it widens the width test by the vertical bar.
    for (int i = 0; i < 2; ++i) {
      pion = ekran.height() + (poziom ? horizontalScrollBar()->sizeHint().height() : 0) >
             pole.height();
      poziom = ekran.width() + (pion ? verticalScrollBar()->sizeHint().width() : 0) > pole.width();
    }
    if (pion) cel.rwidth() += verticalScrollBar()->sizeHint().width();
    if (poziom) cel.rheight() += horizontalScrollBar()->sizeHint().height();
    cel = cel.boundedTo(pole);
    // Moved back only as far as the whole window needs to stay in the workspace.
    miejsce.setX(std::clamp(miejsce.x(), 0, pole.width() - cel.width()));
    miejsce.setY(std::clamp(miejsce.y(), 0, pole.height() - cel.height()));
  }
  podokno->setGeometry(QRect(miejsce, cel));
}

void TfrChild::changeEvent(QEvent* zdarzenie) {
  QScrollArea::changeEvent(zdarzenie);
  if (zdarzenie->type() != QEvent::ParentChange) return;
  // This runs on every parent change; UniqueConnection keeps a repeat on the same sub-window from
  // calling po_zmianie_stanu twice.
  if (auto* podokno = qobject_cast<QMdiSubWindow*>(parentWidget()))
    connect(podokno, &QMdiSubWindow::windowStateChanged, this, &TfrChild::po_zmianie_stanu,
            Qt::UniqueConnection);
}

void TfrChild::po_zmianie_stanu(Qt::WindowStates stary, Qt::WindowStates nowy) {
  constexpr Qt::WindowStates MAKS_LUB_MIN = Qt::WindowMaximized | Qt::WindowMinimized;
  // Only a pending fit runs, and only when the window leaves maximized or minimized for the normal
  // state.
  if (dopasowanie_zalegle_ && (stary & MAKS_LUB_MIN) && !(nowy & MAKS_LUB_MIN)) dopasuj_podokno();
}

void TfrChild::na_poczatek() {
  horizontalScrollBar()->setValue(0);
  verticalScrollBar()->setValue(0);
}

void TfrChild::usun_ramki(QWidget* oprocz) {
  // Cleared first: a screen going away may still look at the list.
  std::vector<QWidget*> stare;
  stare.swap(ramki);
  for (QWidget* r : stare)
    if (r != oprocz) usun_ramke(r);
  // With no screen kept a new group follows.
  if (!oprocz) na_poczatek();
}

void TfrChild::ustaw_paski(bajty stany, std::uint8_t tryb) {
  glowne_->ustaw_paski(stany, tryb);
}

void TfrChild::odswiez_paski() {
  std::uint8_t tryb = 0;
  const bajty stany = ustawienia->stan_przyciskow(tryb);
  ustaw_paski(stany, tryb);
}

void TfrChild::FormActivate() {
  odswiez_paski();
}

void TfrChild::pokaz_popup(int kod) {
  QPointer<QDialog> okno;
  int wynik = QDialog::Rejected;
  try {
    // The QPointer becomes null if the dialog is destroyed while open, so below such a dialog
    // counts as absent.
    if (czy_popup(kod)) okno = utworz_okno_sekcji(kod, this, ustawienia.get());
    if (okno) wynik = uslugi().wykonaj_dialog(*okno);
  } catch (...) {
    // A dialog that could not be made or shown is closed in the model too, as after a Cancel:
    // the event's failure is shown by its caller, and the screens ask the model again.
    delete okno;
    ustawienia->komenda(KOM_ZAMKNIJ_OKNO);
    kod_popup = 0;
    throw;
  }
  // Reached when the code is not a popup, no dialog is registered for it, or the dialog was
  // destroyed while open.
  if (!okno) {
    uslugi().informacja(this, tytul_aplikacji(),
                        QStringLiteral("numer: %1\nnie ma takiego POPupu").arg(kod));
    // The model has opened its own dialog all the same; left open, it would take every later
    // question about the screens.
    if (czy_popup(kod)) {
      ustawienia->komenda(KOM_ZAMKNIJ_OKNO);
      kod_popup = 0;
    }
    return;
  }
  delete okno;
  // An accepted dialog leaves kod_popup as the dialog set it.
  if (wynik == QDialog::Rejected) {
    ustawienia->komenda(KOM_ZAMKNIJ_OKNO);
    kod_popup = 0;
  }
}

bool TfrChild::viewportEvent(QEvent* zdarzenie) {
  const bool wynik = QScrollArea::viewportEvent(zdarzenie);
  // Base handling runs first, so the viewport already has its new size when the lines are fitted.
  if (zdarzenie->type() == QEvent::Resize) pokaz_cale_linie(*this);
  return wynik;
}

void TfrChild::closeEvent(QCloseEvent* zdarzenie) {
  // Ignoring the event keeps the window open when the user cancels or the save does not succeed.
  if (zmieniony() && !glowne_->pozwol_zamknac(this, pytanie_zapisz))
    zdarzenie->ignore();
  else
    zdarzenie->accept();
}
