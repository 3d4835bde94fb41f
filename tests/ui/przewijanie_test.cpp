// The settings window on a laptop's 1366 x 768 screen, maximized or not: whatever group it shows,
// its scrolling area stays inside the window, reaches every control, scrolls only where the
// screens outgrow the room, and a newly chosen group opens at its top-left corner. Run under
// QT_SCALE_FACTOR=2 the same screen has half the logical pixels, and most screens outgrow it.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>
#include <algorithm>

#include "test_glownego_okna.h"
#include "uklady_testowe.h"

namespace {

constexpr int OSTATNIA_GRUPA = 14;  // go-to commands run from PIERWSZA_GRUPA
// How the window's edge comes to lie across a line.
constexpr int PRZEWINIECIE = 0, WZROST = 1, NOWE_EKRANY = 2;
// The screens that ask for their window to take the group's extent.
constexpr int SEKCJE_ROZSZERZAJACE[] = {24, 25, 26, 27, 33, 41, 50};

void petla() {
  QTest::qWait(20);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QRect w_podoknie(const QWidget* k, const QWidget* podokno) {
  return QRect(k->mapTo(podokno, QPoint(0, 0)), k->size());
}

bool rozszerza(const TfrChild* w) {
  for (const QWidget* r : w->ramki)
    if (!r->isHidden() &&
        std::ranges::count(SEKCJE_ROZSZERZAJACE, r->objectName().mid(10, 2).toInt()))
      return true;
  return false;
}

// One scroll direction: it scrolls exactly as far as the screens outgrow the room, with its bar
// shown only then.
void sprawdz_kierunek(const QScrollBar* pasek, int ekran, int miejsce, const QString& opis) {
  QVERIFY2(pasek->maximum() == std::max(0, ekran - miejsce),
           qPrintable(opis + QStringLiteral(": screen %1, room %2, scrolls %3")
                                 .arg(ekran)
                                 .arg(miejsce)
                                 .arg(pasek->maximum())));
  QVERIFY2(pasek->isVisible() == (pasek->maximum() > 0), qPrintable(opis));
}

void sprawdz_grupe(TfrChild* w, bool zmaksymalizowane, const QString& opis, bool nowa = true) {
  auto* podokno = qobject_cast<QMdiSubWindow*>(w->parentWidget());
  QVERIFY(podokno);
  QCOMPARE(podokno->isMaximized(), zmaksymalizowane);
  const QWidget* pole = podokno->mdiArea()->viewport();
  QVERIFY2(pole->rect().contains(podokno->geometry()), qPrintable(opis));
  QVERIFY2(w_podoknie(w, podokno) == podokno->contentsRect(), qPrintable(opis));
  const QPoint poczatek(w->horizontalScrollBar()->value(), w->verticalScrollBar()->value());
  QVERIFY2(
      !nowa || poczatek.isNull(),
      qPrintable(opis + QStringLiteral(" opens at %1, %2").arg(poczatek.x()).arg(poczatek.y())));

  // Every control lies on its screen, and every screen on the widget the area scrolls.
  const QWidget* kontener = w->kontener();
  QRect zasieg(0, 0, 1, 1);
  for (const QWidget* r : w->ramki) {
    if (r->isHidden()) continue;
    zasieg |= r->geometry();
    QVERIFY2(kontener->rect().contains(r->geometry()), qPrintable(opis + u' ' + r->objectName()));
    for (const QWidget* k : r->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      QVERIFY2(!k->isVisibleTo(r) || r->rect().contains(k->geometry()),
               qPrintable(opis + u' ' + r->objectName() + u' ' + k->objectName()));
  }
  const QSize miejsce = w->viewport()->size();
  sprawdz_kierunek(w->horizontalScrollBar(), zasieg.right() + 1, miejsce.width(),
                   opis + QStringLiteral(" across"));
  sprawdz_kierunek(w->verticalScrollBar(), zasieg.bottom() + 1, miejsce.height(),
                   opis + QStringLiteral(" down"));
  // A window sized to its screens scrolls only where the workspace is too small for them.
  if (!zmaksymalizowane && rozszerza(w)) {
    QVERIFY2(w->horizontalScrollBar()->maximum() == 0 || podokno->width() == pole->width(),
             qPrintable(opis));
    QVERIFY2(w->verticalScrollBar()->maximum() == 0 || podokno->height() == pole->height(),
             qPrintable(opis));
  }
}

// A restored window: inside the workspace, and just as large as its screens, or as the whole
// workspace in a direction where they do not fit.
void sprawdz_zasieg(TfrChild* w) {
  auto* podokno = qobject_cast<QMdiSubWindow*>(w->parentWidget());
  QVERIFY(podokno);
  const QWidget* pole = podokno->mdiArea()->viewport();
  const QString opis = w->windowTitle() + QStringLiteral(" %1 x %2 in %3 x %4")
                                              .arg(podokno->width())
                                              .arg(podokno->height())
                                              .arg(pole->width())
                                              .arg(pole->height());
  QVERIFY2(!podokno->isMaximized() && !podokno->isMinimized(), qPrintable(opis));
  QVERIFY2(pole->rect().contains(podokno->geometry()), qPrintable(opis));
  const QSize ekran = w->kontener()->size();
  QVERIFY2(ekran.width() > 300 && ekran.height() > 200, qPrintable(opis));
  const bool waskie = w->horizontalScrollBar()->maximum() > 0;
  const bool niskie = w->verticalScrollBar()->maximum() > 0;
  QVERIFY2(waskie ? podokno->width() == pole->width() : w->viewport()->width() == ekran.width(),
           qPrintable(opis));
  QVERIFY2(niskie ? podokno->height() == pole->height() : w->viewport()->height() == ekran.height(),
           qPrintable(opis));
}

}  // namespace

class Przewijanie : public test_glownego_okna {
  Q_OBJECT

 private slots:
  void init() {
    test_glownego_okna::init();
    na_ekranie_laptopa(*glowne);
  }

  // However few logical pixels the screen has, the main window can be made as small as the
  // screen, so no part of it, the settings windows' scroll bars included, has to lie past its edge.
  void mainWindowFitsItsScreen() {
    const QSize najmniejsze = glowne->minimumSize(), ekran = glowne->screen()->availableSize();
    QVERIFY2(najmniejsze.boundedTo(ekran) == najmniejsze,
             qPrintable(QStringLiteral("%1 x %2 on %3 x %4")
                            .arg(najmniejsze.width())
                            .arg(najmniejsze.height())
                            .arg(ekran.width())
                            .arg(ekran.height())));
  }

  // The window system's frame, the caption above all, lies on the screen too: a maximized main
  // window as tall as the screen would put its status bar and the settings windows' lower scroll
  // bars below the screen's edge.
  void mainWindowWithItsFrameFitsItsScreen() {
    const QMargins ramka = glowne->windowHandle()->frameMargins();
    QVERIFY(!ramka.isNull());
    const QSize z_ramka = glowne->minimumSize().grownBy(ramka);
    const QSize ekran = glowne->screen()->availableSize();
    QVERIFY2(z_ramka.boundedTo(ekran) == z_ramka, qPrintable(QStringLiteral("%1 x %2 on %3 x %4")
                                                                 .arg(z_ramka.width())
                                                                 .arg(z_ramka.height())
                                                                 .arg(ekran.width())
                                                                 .arg(ekran.height())));
  }

  void everyGroupScrollsInsideItsWindow_data() {
    QTest::addColumn<QString>("polecenie");
    QTest::addColumn<QString>("paliwo");  // the fuel dialog's choice, empty for none
    QTest::addColumn<bool>("zmaksymalizowane");
    for (bool z : {true, false}) {
      const char* stan = z ? "maximized" : "normal";
      QTest::addRow("K740 metric %s", stan) << "MPK_11" << QString() << z;
      QTest::addRow("K740 imperial %s", stan) << "MPK_10" << QString() << z;
      QTest::addRow("R740 metric %s", stan) << "MPK_13"
                                            << "RBTpaliwo_inne" << z;
      QTest::addRow("R740 imperial %s", stan) << "MPK_12"
                                              << "RBTpaliwo_inne" << z;
      QTest::addRow("typical gas set %s", stan) << "MPK_13"
                                                << "RBTpaliwo_gaz" << z;
    }
  }
  void everyGroupScrollsInsideItsWindow() {
    QFETCH(QString, polecenie);
    QFETCH(QString, paliwo);
    QFETCH(bool, zmaksymalizowane);
    if (!paliwo.isEmpty())
      skrypt->dialogi.push_back([paliwo](QDialog& d) {
        auto* b = d.findChild<QRadioButton*>(paliwo);
        if (!b) return int(QDialog::Rejected);
        b->click();
        return int(QDialog::Accepted);
      });
    glowne->findChild<QAction*>(polecenie)->trigger();
    TfrChild* w = glowne->aktywne();
    QVERIFY(w);
    if (!zmaksymalizowane) w->parentWidget()->showNormal();
    petla();
    sprawdz_grupe(w, zmaksymalizowane, QStringLiteral("first group"));
    if (!glowne->findChild<QAction*>(QStringLiteral("MPD_4"))->isEnabled()) {
      glowne->menu_klik(KONIEC_KREATORA);
      QVERIFY(kreator(*w->ustawienia, 0, {1, 0, 2, 1}));
      w->pokaz_ramki();
    }
    int grupy = 0;
    for (int grupa = PIERWSZA_GRUPA; grupa <= OSTATNIA_GRUPA; ++grupa) {
      // The previous group left at its far corner, in a window the user made small.
      if (!zmaksymalizowane) w->parentWidget()->resize(QSize(300, 200));
      w->horizontalScrollBar()->setValue(w->horizontalScrollBar()->maximum());
      w->verticalScrollBar()->setValue(w->verticalScrollBar()->maximum());
      QAction* pozycja = glowne->findChild<QAction*>(QStringLiteral("MPD_%1").arg(grupa));
      if (!pozycja->isEnabled()) continue;
      const std::vector<QWidget*> przed = w->ramki;
      pozycja->trigger();
      petla();
      ++grupy;
      // The model may keep the screens it shows (the group chosen already, or one it declines).
      sprawdz_grupe(w, zmaksymalizowane, QStringLiteral("group %1").arg(grupa), w->ramki != przed);
      if (QTest::currentTestFailed()) return;
    }
    QVERIFY(grupy >= 9);
  }

  // Every settings window opens maximized; restored, each takes its screens' extent, or the whole
  // workspace in the direction where they do not fit, and not the few pixels it had before it was
  // maximized. With two windows open the restore of one restores both.
  void restoredWindowTakesItsScreensExtent_data() {
    QTest::addColumn<int>("grupa");  // the group the first window shows, 0 for its wizard
    QTest::addColumn<int>("okien");
    QTest::addRow("wizard") << 0 << 1;
    QTest::addRow("inputs, larger than the workspace") << 4 << 1;
    QTest::addRow("results") << 5 << 1;
    QTest::addRow("two windows") << 4 << 2;
  }
  void restoredWindowTakesItsScreensExtent() {
    QFETCH(int, grupa);
    QFETCH(int, okien);
    std::vector<TfrChild*> okna;
    for (int i = 0; i < okien; ++i) {
      if (grupa == 0 && i == 0)
        glowne->findChild<QAction*>(QStringLiteral("MPK_11"))->trigger();
      else
        nowy_k740(*glowne, {1, 0, 2, 1}, i == 0 ? grupa : 1);
      okna.push_back(glowne->aktywne());
    }
    petla();
    QVERIFY(glowne->obszar()->activeSubWindow()->isMaximized());
    glowne->obszar()->activeSubWindow()->showNormal();
    petla();
    for (TfrChild* w : okna) {
      sprawdz_zasieg(w);
      if (QTest::currentTestFailed()) return;
    }
  }

  // Restored again, a window gets back the size the user gave it, unless a screen shown while it
  // was maximized asked for the window to take the screens' extent.
  void restoredAgainKeepsTheUsersSize_data() {
    QTest::addColumn<int>("grupa");  // chosen while maximized
    QTest::addColumn<bool>("dopasowane");
    QTest::addRow("same group") << 1 << false;
    QTest::addRow("outputs, which keep the size") << 8 << false;
    QTest::addRow("results, which ask for their extent") << 5 << true;
    QTest::addRow("inputs, which ask for their extent") << 4 << true;
  }
  void restoredAgainKeepsTheUsersSize() {
    QFETCH(int, grupa);
    QFETCH(bool, dopasowane);
    nowy_k740(*glowne, {1, 0, 2, 1}, 1);
    TfrChild* w = glowne->aktywne();
    auto* podokno = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    podokno->showNormal();
    petla();
    const QRect uzytkownika(40, 30, 500, 300);
    podokno->setGeometry(uzytkownika);
    podokno->showMaximized();
    glowne->menu_klik(PIERWSZA_GRUPA - 1 + grupa);
    petla();
    QCOMPARE(rozszerza(w), dopasowane);
    podokno->showNormal();
    petla();
    if (dopasowane)
      sprawdz_zasieg(w);
    else
      QCOMPARE(podokno->geometry(), uzytkownika);
  }

  // The plant overview of a typical gas set is taller than its window, whose lower edge then cuts
  // the two-line hint at the overview's foot. Wherever the edge falls, through the hint's first
  // line or through its second, no line shows cut: only the lines whole above the edge show.
  // Scrolled down to it, the hint shows all its lines again. The edge gets there by scrolling, by
  // the window growing down to it from a line higher, or with the screens made anew, at the top of
  // a window tall enough to reach it.
  void hintAtTheFootShowsWholeLines_data() {
    QTest::addColumn<int>("linia");  // the line the window's edge goes through
    QTest::addColumn<int>("droga");  // how the edge gets there
    QTest::newRow("through the first line") << 0 << PRZEWINIECIE;
    QTest::newRow("through the second line") << 1 << PRZEWINIECIE;
    QTest::newRow("through the second line, the window grown") << 1 << WZROST;
    QTest::newRow("through the second line, the screens made anew") << 1 << NOWE_EKRANY;
  }
  void hintAtTheFootShowsWholeLines() {
    QFETCH(int, linia);
    QFETCH(int, droga);
    skrypt->dialogi.push_back([](QDialog& d) {
      auto* b = d.findChild<QRadioButton*>(QStringLiteral("RBTpaliwo_gaz"));
      if (!b) return int(QDialog::Rejected);
      b->click();
      return int(QDialog::Accepted);
    });
    glowne->findChild<QAction*>(QStringLiteral("MPK_13"))->trigger();
    TfrChild* w = glowne->aktywne();
    QVERIFY(w);
    w->parentWidget()->showNormal();
    w->parentWidget()->resize(QSize(700, 300));
    petla();
    const auto* memo = w->findChild<QPlainTextEdit*>(QStringLiteral("aa_16000001a"));
    QVERIFY(memo && memo->isVisible());
    QCOMPARE(memo->document()->blockCount(), 2);
    QScrollBar* pasek = w->verticalScrollBar();

    // Rows of the window's view (in device pixels, from the hint's top edge down to the view's
    // lower edge) that hold any of the hint's text, and whether the last of them is the view's.
    const auto tusz = [&] {
      const QImage obraz = w->viewport()->grab().toImage();
      const qreal skala = obraz.devicePixelRatio();
      const QRect tekst(memo->viewport()->mapTo(w->viewport(), QPoint()),
                        QSize(memo->viewport()->width(), obraz.height()));
      QList<int> wiersze;
      for (int y = std::max(0, int(tekst.top() * skala)); y < obraz.height(); ++y)
        for (int x = int(tekst.left() * skala);
             x < std::min(obraz.width(), int(tekst.right() * skala)); ++x)
          if (qGray(obraz.pixel(x, y)) < 128) {
            wiersze << y;
            break;
          }
      return std::pair(wiersze, !wiersze.isEmpty() && wiersze.back() == obraz.height() - 1);
    };
    pasek->setValue(pasek->maximum());
    petla();
    const auto [wszystkie, sciete_w_calosci] = tusz();
    QVERIFY(!wszystkie.isEmpty() && !sciete_w_calosci);
    const int gora = memo->mapTo(w->viewport(), QPoint()).y();
    QVERIFY(gora >= 0 && gora + memo->height() <= w->viewport()->height());
    QCOMPARE(memo->verticalScrollBar()->maximum(), 0);

    const QFontMetrics miara(memo->font());
    const int krawedz = memo->mapTo(w->kontener(), QPoint()).y() + memo->viewport()->y() +
                        int(memo->document()->documentMargin()) + miara.lineSpacing() * linia +
                        miara.lineSpacing() / 2;
    const int przesuniecie = krawedz - w->viewport()->height();
    QVERIFY(przesuniecie >= 0 && przesuniecie <= pasek->maximum());
    const QSize rozmiar = w->parentWidget()->size();
    if (droga == WZROST) {
      w->parentWidget()->resize(rozmiar - QSize(0, miara.lineSpacing()));
      petla();
    }
    if (droga != NOWE_EKRANY) {
      pasek->setValue(przesuniecie);
      petla();
    }
    if (droga == WZROST) {
      w->parentWidget()->resize(rozmiar);
      petla();
      QCOMPARE(pasek->value(), przesuniecie);
    }
    if (droga == NOWE_EKRANY) {
      w->parentWidget()->resize(rozmiar + QSize(0, przesuniecie));
      petla();
      QCOMPARE(w->viewport()->height(), krawedz);
      w->pokaz_ramki();
      petla();
      QCOMPARE(pasek->value(), 0);
      memo = w->findChild<QPlainTextEdit*>(QStringLiteral("aa_16000001a"));
      QVERIFY(memo && memo->isVisible());
    }
    const auto [widoczne, sciete] = tusz();
    QVERIFY2(!sciete, "a line of the hint is cut by the window's edge");
    // The first line shows once the edge lies below it, and nothing of it before.
    QCOMPARE(!widoczne.isEmpty(), linia > 0);
  }

  // A window sized to its screens gets exactly their extent wherever the workspace has room for
  // it: no slack beside them, and no row or column of them under a scroll bar. The inputs group is
  // both wider and taller than a laptop's workspace; here the workspace is made larger or smaller
  // than it by the row's margins.
  void windowTakesItsScreensExtent_data() {
    QTest::addColumn<QSize>("zapas");  // the workspace less the screens' extent
    QTest::addRow("room both ways") << QSize(200, 200);
    QTest::addRow("too narrow") << QSize(-200, 200);
    QTest::addRow("too short") << QSize(200, -200);
    QTest::addRow("too small") << QSize(-200, -200);
  }
  void windowTakesItsScreensExtent() {
    QFETCH(QSize, zapas);
    constexpr int GRUPA_WEJSC = 4;
    nowy_k740(*glowne, {1, 0, 2, 1}, GRUPA_WEJSC);
    TfrChild* w = glowne->aktywne();
    QVERIFY(w && rozszerza(w));
    auto* podokno = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    podokno->showNormal();
    petla();
    const QSize ekran = w->kontener()->size();
    const QWidget* pole = podokno->mdiArea()->viewport();
    glowne->resize(glowne->size() - pole->size() + ekran + zapas);
    petla();
    QCOMPARE(pole->size(), ekran + zapas);
    w->pokaz_ramki();
    petla();
    QCOMPARE(w->kontener()->size(), ekran);

    const bool waskie = zapas.width() < 0, niskie = zapas.height() < 0;
    QCOMPARE(w->horizontalScrollBar()->isVisible(), waskie);
    QCOMPARE(w->verticalScrollBar()->isVisible(), niskie);
    if (waskie)
      QCOMPARE(podokno->width(), pole->width());
    else
      QCOMPARE(w->viewport()->width(), ekran.width());
    if (niskie)
      QCOMPARE(podokno->height(), pole->height());
    else
      QCOMPARE(w->viewport()->height(), ekran.height());
  }
};

QTEST_MAIN(Przewijanie)
#include "przewijanie_test.moc"
