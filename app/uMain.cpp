#include "uMain.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QWindow>
#include <exception>

#include "Oprog.h"
#include "Ujezykwersje.h"
#include "binding/memo_formuly.h"
#include "ekrany.h"
#include "ikony_paska.h"
#include "model/kody_sett.h"
#include "platform/doslownie.h"
#include "platform/kolko_myszy.h"
#include "platform/komunikaty_urzadzenia.h"
#include "platform/podpowiedzi.h"
#include "platform/polecenie_chronione.h"
#include "platform/wyglad.h"
#include "teksty/teksty_programu.h"
#include "uChild.h"

namespace {

// The go-to commands of screen groups 1 to 11.
constexpr int PIERWSZA_GRUPA = KOM_GRUPA + 1, OSTATNIA_GRUPA = KOM_GRUPA + 11;

// Settings-file extension by UI language.
const char* const rozszerzenia[] = {"ust", "set", "par", "ein", "set", "set"};
// The order of the languages in the file dialogs' filter lists: English first, Polish last.
const int kolejnosc_filtrow[] = {1, 2, 3, 4, 5, 0};

QAction* akcja(QObject* rodzic, const char* nazwa) {
  auto* a = new QAction(rodzic);
  a->setObjectName(QLatin1String(nazwa));
  return a;
}

// What a command throws is shown over the main window, and the program goes on.
template <class F>
void polacz(QAction* a, TfrMain* okno, F polecenie) {
  QObject::connect(a, &QAction::triggered, okno,
                   [okno, polecenie] { wykonaj_chronione(okno, polecenie); });
}

// A navigation command may fail with the active window's screens half made: they are made again
// from the model.
template <class F>
void polacz_nawigacje(QAction* a, TfrMain* okno, F polecenie) {
  QObject::connect(a, &QAction::triggered, okno, [okno, polecenie] {
    wykonaj_chronione(okno, polecenie, [okno] {
      if (TfrChild* aktywne = okno->aktywne()) aktywne->pokaz_ramki();
    });
  });
}

}  // namespace

TfrMain::TfrMain(QWidget* parent) : QMainWindow(parent), obszar_(new QMdiArea(this)) {
  setObjectName(QStringLiteral("frMain"));
  setCentralWidget(obszar_);
  ogranicz_do_ekranu();
  resize(1024, 768);
  statusBar()->setObjectName(QStringLiteral("StatusBar1"));
  new podpowiedzi_pod_mysza(this);
  zbuduj_menu();
  zbuduj_paski();
  connect(obszar_, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* okno) {
    if (auto* dziecko = okno ? qobject_cast<TfrChild*>(okno->widget()) : nullptr)
      dziecko->FormActivate();
  });
  // A field that goes while it has the focus leaves the focus nowhere; Qt would then give it, at
  // the next Tab or activation of this window, to the first field of the first settings window,
  // which would become the active one.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* teraz) {
    if (!teraz) QMetaObject::invokeMethod(this, &TfrMain::fokus_do_biezacego, Qt::QueuedConnection);
  });
  start();
}

TfrMain::~TfrMain() {
  const auto okna = obszar_->subWindowList();
  for (QMdiSubWindow* okno : okna) delete okno;
}

void TfrMain::zbuduj_menu() {
  QMenuBar* mmu = menuBar();
  mmu->setObjectName(QStringLiteral("MMU"));

  QMenu* mpk = mmu->addMenu(QString());
  mpk->setObjectName(QStringLiteral("MPK"));
  QMenu* nowe = mpk->addMenu(QString());
  nowe->setObjectName(QStringLiteral("MPK_00"));
  for (const char* n : {"MPK_11", "MPK_10"}) {
    QAction* a = akcja(nowe, n);
    nowe->addAction(a);
    polacz(a, this, [this, a] { NoweUstaw_Click(a); });
  }
  for (const char* n : {"MPK_13", "MPK_12"}) {
    QAction* a = akcja(nowe, n);
    nowe->addAction(a);
    polacz(a, this, [this, a] { OtworzTypoweClick(a); });
  }
  QAction* n0 = mpk->addSeparator();
  n0->setObjectName(QStringLiteral("MPK_N0"));
  n0->setVisible(false);
  QAction* otworz = akcja(mpk, "MPK_01");
  mpk->addAction(otworz);
  polacz(otworz, this, [this] { OtworzPlikClick(); });
  QAction* rejestr = akcja(mpk, "MPK_012");
  mpk->addAction(rejestr);
  polacz(rejestr, this, [this] { OtworzRejestrUstClick(); });
  mpk->addSeparator()->setObjectName(QStringLiteral("MPK_N1"));
  zapisz_ = akcja(mpk, "MPK_02");
  mpk->addAction(zapisz_);
  polacz(zapisz_, this, [this] { MPK_02Click(); });
  zapisz_jako_ = akcja(mpk, "MPK_03");
  mpk->addAction(zapisz_jako_);
  polacz(zapisz_jako_, this, [this] { MPK_03Click(); });

  // The network menu belongs to devices on a line; this program never shows it.
  QMenu* mrs = mmu->addMenu(QString());
  mrs->setObjectName(QStringLiteral("MRS"));
  mrs->addAction(akcja(mrs, "MRS_00"));
  wyslij_ = akcja(mrs, "MRS_01");
  mrs->addAction(wyslij_);
  mrs->addSeparator()->setObjectName(QStringLiteral("MRS_N1"));
  mrs->addAction(akcja(mrs, "MRS_02"));
  mrs->menuAction()->setVisible(false);

  mpd_ = mmu->addMenu(QString());
  mpd_->setObjectName(QStringLiteral("MPD"));
  auto* grupa_mpd = new QActionGroup(mpd_);
  for (int n = PIERWSZA_GRUPA; n <= OSTATNIA_GRUPA; ++n) {
    QAction* a = akcja(mpd_, QStringLiteral("MPD_%1").arg(n).toLatin1().constData());
    pozycje_mpd_[std::size_t(n)] = a;
    a->setCheckable(true);
    grupa_mpd->addAction(a);
    mpd_->addAction(a);
    polacz_nawigacje(a, this, [this, n] { MPD_TB_Click(n); });
  }

  moo_ = mmu->addMenu(QString());
  moo_->setObjectName(QStringLiteral("MOO"));
  connect(moo_, &QMenu::aboutToShow, this, &TfrMain::pokaz_liste_okien);

  QMenu* mpc = mmu->addMenu(QString());
  mpc->setObjectName(QStringLiteral("MPC"));
  QAction* o_programie = akcja(mpc, "MPC_00");
  mpc->addAction(o_programie);
  polacz(o_programie, this, [this] { MPC_00Click(); });
}

void TfrMain::zbuduj_paski() {
  pasek_kreatora_ = new QToolBar(this);
  pasek_kreatora_->setObjectName(QStringLiteral("TBR_zestaw_0"));
  pasek_kreatora_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  pasek_kreatora_->setMovable(false);
  QFont gruba = QApplication::font();
  gruba.setBold(true);
  gruba.setPointSize(10);
  pasek_kreatora_->setFont(gruba);
  for (int n = 0; n <= 2; ++n) {
    QAction* a = akcja(pasek_kreatora_, QStringLiteral("TB0_%1").arg(n).toLatin1().constData());
    pasek_kreatora_->addAction(a);
    polacz_nawigacje(a, this, [this, n] { menu_klik(n); });
  }
  addToolBar(pasek_kreatora_);
  pasek_kreatora_->hide();

  pasek_edytora_ = new QToolBar(this);
  pasek_edytora_->setObjectName(QStringLiteral("TBR_zestaw_1"));
  pasek_edytora_->setIconSize(QSize(32, 32));
  pasek_edytora_->setMovable(false);
  for (int n = 0; n <= 3; ++n) {
    if (n == 2) pasek_edytora_->addSeparator()->setObjectName(QStringLiteral("TB1_N0"));
    QAction* a = akcja(pasek_edytora_, QStringLiteral("TB1_%1").arg(n).toLatin1().constData());
    a->setIcon(n < 2 ? ikona_cofania(n == 1) : ikona_nawigacji(style(), n == 3));
    pasek_edytora_->addAction(a);
    polacz_nawigacje(a, this, [this, n] { menu_klik(n); });
  }
  pasek_edytora_->addSeparator()->setObjectName(QStringLiteral("TB1_N1"));
  auto* grupa = new QActionGroup(pasek_edytora_);
  for (int n = PIERWSZA_GRUPA; n <= OSTATNIA_GRUPA; ++n) {
    QAction* a = akcja(pasek_edytora_, QStringLiteral("TB1_%1").arg(n).toLatin1().constData());
    przyciski_grup_[std::size_t(n)] = a;
    a->setCheckable(true);
    a->setIcon(ikona_grupy(n));
    grupa->addAction(a);
    pasek_edytora_->addAction(a);
    polacz_nawigacje(a, this, [this, n] { MPD_TB_Click(n); });
  }
  addToolBar(pasek_edytora_);
  pasek_edytora_->hide();
}

void TfrMain::start() {
  {
    TFoprog jezyk(this);
    przerwany_ = uslugi().wykonaj_dialog(jezyk) != QDialog::Accepted;
  }
  komunikaty = teksty_programu(nr_jezyka);
  przetlumacz(this);
  przygotuj_dialogi();
  pytanie_niezapisane = komunikaty[UI_NIEZAPISANE_ZAPISAC];
  wlacz_menu(false);
  // The application title (tytul_aplikacji) is the caption of the program's messages only: as
  // the application's display name it would be appended to every window's caption.
  setWindowTitle(nr_produktu);
}

void TfrMain::przygotuj_dialogi() {
  const QString folder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + u'/');
  QStringList ustawienia, rejestry;
  for (int j : kolejnosc_filtrow) {
    const auto t = teksty_programu(j);
    ustawienia
        << QStringLiteral("%1 (*.%2)").arg(t[UI_PLIK_USTAWIEN], QLatin1String(rozszerzenia[j]));
    rejestry << QStringLiteral("%1 (*.dat)").arg(t[UI_PLIK_REJESTRU]);
  }
  const int indeks = nr_jezyka == 0 ? 6 : nr_jezyka;
  const QString rozszerzenie = QLatin1String(rozszerzenia[nr_jezyka]);

  dialog_ustawien_ = {ustawienia, indeks, rozszerzenie, folder, {}, false};
  dialog_rejestru_ = {rejestry, indeks, QStringLiteral("dat"), folder, {}, false};
  dialog_zapisu_ = {{QStringLiteral("%1 (*.%2)").arg(komunikaty[UI_PLIK_USTAWIEN], rozszerzenie)},
                    1,
                    rozszerzenie,
                    folder,
                    {},
                    true};
}

TfrChild* TfrMain::aktywne() const {
  QMdiSubWindow* okno = obszar_->activeSubWindow();
  if (!okno && !obszar_->subWindowList().isEmpty()) okno = obszar_->currentSubWindow();
  return okno ? qobject_cast<TfrChild*>(okno->widget()) : nullptr;
}

void TfrMain::wlacz_menu(bool wlacz) {
  for (QAction* a : {zapisz_, zapisz_jako_, wyslij_}) a->setEnabled(wlacz);
  mpd_->menuAction()->setEnabled(wlacz);
  moo_->menuAction()->setEnabled(wlacz);
}

void TfrMain::okno_otwarte() {
  if (++liczba_okien_ == 1) wlacz_menu(true);
}

void TfrMain::okno_zamkniete() {
  if (--liczba_okien_ > 0) return;
  wlacz_menu(false);
  pasek_kreatora_->hide();
  pasek_edytora_->hide();
}

void TfrMain::ustaw_paski(const bajty& s, std::uint8_t tryb) {
  // A bar shown again after hiding lays the main window out anew and repaints all under it.
  pasek_kreatora_->setVisible(tryb == 0);
  pasek_edytora_->setVisible(tryb == 1);
  if (tryb == 0) {
    mpd_->menuAction()->setEnabled(false);
    const auto akcje = pasek_kreatora_->actions();
    for (std::size_t i = 0; i < s.size() && i < std::size_t(akcje.size()); ++i) {
      akcje[qsizetype(i)]->setEnabled(s[i] != 1);
      akcje[qsizetype(i)]->setCheckable(s[i] == 2);
      akcje[qsizetype(i)]->setChecked(s[i] == 2);
    }
  } else if (tryb == 1) {
    mpd_->menuAction()->setEnabled(true);
    const auto akcje = pasek_edytora_->actions();
    qsizetype poz = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
      while (poz < akcje.size() && akcje[poz]->isSeparator()) ++poz;
      if (poz >= akcje.size()) break;
      QAction* przycisk = akcje[poz];
      przycisk->setEnabled(s[i] != 1);
      if (i >= PIERWSZA_GRUPA && i <= OSTATNIA_GRUPA) pozycje_mpd_[i]->setEnabled(s[i] != 1);
      if (przycisk->isCheckable()) przycisk->setChecked(s[i] == 2);
      if (s[i] == 2 && i >= PIERWSZA_GRUPA && i <= OSTATNIA_GRUPA) MPD_TB_Click(int(i));
      ++poz;
    }
  }
}

void TfrMain::MPD_TB_Click(int n) {
  if (n < PIERWSZA_GRUPA || n > OSTATNIA_GRUPA) return;
  QAction* przycisk = przyciski_grup_[std::size_t(n)];
  QAction* pozycja = pozycje_mpd_[std::size_t(n)];
  if (przycisk->isChecked() && pozycja->isChecked()) return;
  przycisk->setChecked(true);
  pozycja->setChecked(true);
  menu_klik(n);
}

void TfrMain::menu_klik(int kod) {
  QPointer<TfrChild> okno = aktywne();
  if (!okno) return;
  // Whatever the user typed into the focused edit or formula counts before the screen changes.
  // Committing may rebuild the screens, so the fields are collected first and each is checked
  // before use.
  std::vector<QPointer<QWidget>> pola;
  for (QWidget* ramka : okno->ramki)
    for (QWidget* pole : ramka->findChildren<QWidget*>())
      if (pole->hasFocus() && (qobject_cast<QLineEdit*>(pole) || qobject_cast<memo_formuly*>(pole)))
        pola.emplace_back(pole);
  for (const QPointer<QWidget>& pole : pola) {
    if (!pole || !pole->hasFocus()) continue;
    if (auto* e = qobject_cast<QLineEdit*>(pole.data()))
      emit e->editingFinished();
    else if (auto* m = qobject_cast<memo_formuly*>(pole.data()); m->zmieniony())
      emit m->zatwierdzenie(m);
  }
  if (!okno) return;
  const int co_robic = okno->ustawienia->komenda(std::uint8_t(kod));
  if (co_robic == cd_odswiez) return;
  if (co_robic == cd_przebuduj) {
    okno->usun_ramki();
    okno->utworz_ramki(okno->ustawienia->lista_sekcji());
    okno->odswiez_paski();
    return;
  }
  uslugi().informacja(this, tytul_aplikacji(),
                      QStringLiteral("frMain, menu_klik()\nco_robic = %1").arg(co_robic));
}

void TfrMain::MPC_00Click() {
  TFoprog o_programie(this);
  o_programie.ukryj_jezyki();
  uslugi().wykonaj_dialog(o_programie);
}

void TfrMain::pokaz_liste_okien() {
  moo_->clear();
  moo_->addSeparator()->setObjectName(QStringLiteral("MOO_N1"));
  const auto okna = obszar_->subWindowList();
  for (int i = 0; i < okna.size(); ++i) {
    QMdiSubWindow* okno = okna[i];
    QAction* a =
        moo_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(doslownie(okno->windowTitle())));
    a->setCheckable(true);
    a->setChecked(okno == obszar_->activeSubWindow());
    connect(a, &QAction::triggered, obszar_, [this, okno] { obszar_->setActiveSubWindow(okno); });
  }
}

bool TfrMain::pozwol_zamknac(TfrChild* okno, const QString& pytanie) {
  switch (uslugi().pytanie_tak_nie_anuluj(this, tytul_aplikacji(), pytanie)) {
    case odpowiedz::anuluj:
      return false;
    case odpowiedz::tak:
      // A save that is cancelled or fails keeps the window.
      return zapisz_okno(okno);
    case odpowiedz::nie:
      return true;
  }
  return false;
}

bool TfrMain::event(QEvent* zdarzenie) {
  const bool wynik = QMainWindow::event(zdarzenie);
  // Qt gives the focus back only after this event, and to a field of the first settings window
  // when the one that had it is gone or hidden: a screen of the current window rebuilt while a
  // dialog was open.
  if (zdarzenie->type() == QEvent::WindowActivate) fokus_do_biezacego();
  // The window system's frame is known only once the window is on screen, and a window manager
  // moves the window when it puts the frame round it.
  if (zdarzenie->type() == QEvent::Show || zdarzenie->type() == QEvent::Move) ogranicz_do_ekranu();
  return wynik;
}

void TfrMain::ogranicz_do_ekranu() {
  // Never larger, with its frame, than the screen: a laptop under a scale factor has fewer
  // logical pixels, and a window past the screen's edge would hide its status bar and the scroll
  // bars of its settings windows.
  const QMargins ramka = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  setMinimumSize(QSize(843, 597).boundedTo(screen()->availableSize().shrunkBy(ramka)));
}

void TfrMain::fokus_do_biezacego() {
  QMdiSubWindow* okno = obszar_->currentSubWindow();
  if (!okno || !okno->widget() || !isActiveWindow()) return;
  const QWidget* f = focusWidget();
  if (f && f->isVisible() && okno->isAncestorOf(f)) return;
  okno->widget()->setFocus(Qt::OtherFocusReason);
}

void TfrMain::closeEvent(QCloseEvent* zdarzenie) {
  const auto okna = obszar_->subWindowList();
  for (QMdiSubWindow* okno : okna) {
    auto* dziecko = qobject_cast<TfrChild*>(okno->widget());
    if (!dziecko || !dziecko->zmieniony()) continue;
    obszar_->setActiveSubWindow(okno);
    if (!pozwol_zamknac(dziecko, pytanie_niezapisane)) {
      zdarzenie->ignore();
      return;
    }
  }
  zdarzenie->accept();
}

int uruchom_program() {
  ustaw_wyglad_aplikacji();
  zainstaluj_kolko_przewijajace();
  zainstaluj_komunikaty_urzadzenia();
  zarejestruj_ekrany();
  try {
    TfrMain okno;
    // Qt drops a quit asked for before its event loop runs, so the loop is never entered.
    if (okno.przerwany()) return 0;
    okno.showMaximized();
    return QApplication::exec();
  } catch (const std::exception& wyjatek) {
    uslugi().blad(nullptr, tytul_aplikacji(), QString::fromLocal8Bit(wyjatek.what()));
  } catch (...) {
    uslugi().blad(nullptr, tytul_aplikacji(), QString());
  }
  return 0;
}
