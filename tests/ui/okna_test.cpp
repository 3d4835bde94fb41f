// What every window of the program shares: captions exactly as the program sets them, the
// program's own icon, and the hint of the control under the mouse on the main window's status
// bar, whichever window the control is in.
#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QtTest>
#include <functional>
#include <memory>

#include "Oprog.h"
#include "Paliwo_R740_new.h"
#include "Paliwo_R740_plik.h"
#include "glowne_testowe.h"
#include "platform/wyglad.h"
#include "results/u_sekcja_55.h"
#include "results/u_sekcja_56.h"
#include "sett_skryptowy.h"
#include "test_glownego_okna.h"

namespace {

using rodzaj = uslugi_skryptowe::rodzaj;

// The windows of the program, each as the user meets it. The settings window is a new K740 set.
const QString GLOWNE = QStringLiteral("main window");
const QString O_PROGRAMIE = QStringLiteral("About");
const QString PALIWO_NOWE = QStringLiteral("fuel for a new set");
const QString PALIWO_PLIKU = QStringLiteral("fuel for a file");
const QString USTAWIENIA = QStringLiteral("settings window");

// Moves the mouse over the middle of the control as the window system reports it, so that the
// controls get their enter and leave events.
void najedz(QWidget* kontrolka, QPoint gdzie = {-1, -1}) {
  QVERIFY(kontrolka);
  if (gdzie == QPoint(-1, -1)) gdzie = kontrolka->rect().center();
  QWidget* okno = kontrolka->window();
  // Laid out as shown, not as last built.
  QVERIFY(QTest::qWaitForWindowExposed(okno));
  QTest::mouseMove(okno->windowHandle(), kontrolka->mapTo(okno, gdzie));
}

}  // namespace

class Okna : public test_glownego_okna {
  Q_OBJECT
  std::vector<std::unique_ptr<QWidget>> dialogi;

  QString pasek() const { return glowne->statusBar()->currentMessage(); }

  // The window `ktore`, shown; the settings window as its frame in the main window's area.
  QWidget* okno(const QString& ktore) {
    if (ktore == GLOWNE) return glowne.get();
    if (ktore == USTAWIENIA) {
      glowne->findChild<QAction*>(QStringLiteral("MPK_11"))->trigger();
      return glowne->obszar()->activeSubWindow();
    }
    if (ktore == O_PROGRAMIE)
      dialogi.push_back(std::make_unique<TFoprog>(glowne.get()));
    else if (ktore == PALIWO_NOWE)
      dialogi.push_back(std::make_unique<TFRMpaliwoR740new>(glowne.get()));
    else
      dialogi.push_back(std::make_unique<TFRMpaliwoR740plik>(glowne.get()));
    dialogi.back()->show();
    return dialogi.back().get();
  }

  // A new K740 set past its wizard, showing screen group `grupa`.
  QWidget* ekran(int grupa) {
    if (grupa == 10) return ekran_nowego_k740<Tfr_sekcja_55>(*glowne, grupa);
    return ekran_nowego_k740<Tfr_sekcja_56>(*glowne, grupa);
  }

 private slots:
  void initTestCase() {
    ustaw_wyglad_aplikacji();
    test_glownego_okna::initTestCase();
  }
  void cleanup() {
    dialogi.clear();
    test_glownego_okna::cleanup();
  }

  void captionsAreTheProgramsOwn_data() {
    QTest::addColumn<QString>("ktore");
    QTest::addColumn<QString>("tytul");
    QTest::newRow("main window") << GLOWNE << "740";
    QTest::newRow("About") << O_PROGRAMIE << "740";
    QTest::newRow("fuel for a new set") << PALIWO_NOWE << "Select fuel type:";
    QTest::newRow("fuel for a file") << PALIWO_PLIKU << "Select fuel type:";
    QTest::newRow("settings window") << USTAWIENIA << "K740 metric units";
  }
  // The window system shows a caption with the application's display name appended whenever one
  // is set (on X11 "Select fuel type: — 740 v2.01", which cut the narrow dialogs' prompt); with
  // none set, the display name is the bare application name and nothing is appended.
  void captionsAreTheProgramsOwn() {
    QFETCH(QString, ktore);
    QFETCH(QString, tytul);
    QWidget* w = okno(ktore);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), tytul);
    QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
  }

  // The product number and version caption the program's own questions.
  void applicationTitleCaptionsTheQuestions() {
    QWidget* w = okno(USTAWIENIA);
    glowne->aktywne()->niezapisany = true;
    skrypt->tak_nie_anuluj.push_back(odpowiedz::anuluj);
    w->close();
    QCOMPARE(skrypt->ile(rodzaj::pytanie_tak_nie_anuluj), 1);
    QCOMPARE(skrypt->zadane.back().tytul, QStringLiteral("740 v2.01"));
    glowne->aktywne()->niezapisany = false;
  }

  void iconIsTheProgramsOwn() {
    const QIcon ikona = QApplication::windowIcon();
    QVERIFY(!ikona.isNull());
    // Drawn for the corner of a window, not only scaled down from a large picture.
    QVERIFY(ikona.availableSizes().contains(QSize(16, 16)));
    for (const QString& ktore : {GLOWNE, O_PROGRAMIE, PALIWO_NOWE, PALIWO_PLIKU, USTAWIENIA})
      QVERIFY2(okno(ktore)->windowIcon().cacheKey() == ikona.cacheKey(), qPrintable(ktore));
  }

  // A dialog whose layout never changes size offers no minimize or maximize button, and does
  // not leave its buttons to the window system's defaults either.
  void fixedDialogsOfferNeitherMinimizeNorMaximize_data() {
    QTest::addColumn<QString>("ktore");
    QTest::addColumn<int>("sekcja");
    QTest::newRow("About") << O_PROGRAMIE << 0;
    QTest::newRow("fuel for a new set") << PALIWO_NOWE << 0;
    QTest::newRow("fuel for a file") << PALIWO_PLIKU << 0;
    for (int s = 57; s <= 63; ++s) QTest::addRow("section dialog %d", s) << QString() << s;
  }
  void fixedDialogsOfferNeitherMinimizeNorMaximize() {
    QFETCH(QString, ktore);
    QFETCH(int, sekcja);
    Qt::WindowFlags flagi;
    QSize najmniejszy, najwiekszy;
    auto zmierz = [&](const QWidget* d) {
      flagi = d->windowFlags();
      najmniejszy = d->minimumSize();
      najwiekszy = d->maximumSize();
    };
    if (sekcja == 0) {
      zmierz(okno(ktore));
    } else {
      auto* dziecko =
          new TfrChild(glowne.get(), 0, QStringLiteral("K740"), std::make_unique<sett_skryptowy>());
      glowne->obszar()->addSubWindow(dziecko)->showMaximized();
      skrypt->dialogi.push_back([&](QDialog& d) {
        zmierz(&d);
        return int(QDialog::Rejected);
      });
      dziecko->pokaz_popup(sekcja);
      QCOMPARE(skrypt->ile(rodzaj::dialog), 1);
    }
    QCOMPARE(flagi & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flagi.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flagi.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flagi.testAnyFlags(Qt::WindowMinMaxButtonsHint));
    QCOMPARE(najmniejszy, najwiekszy);
  }

  void statusBarShowsHintUnderMouse_data() {
    QTest::addColumn<int>("grupa");
    QTest::addColumn<QString>("kontrolka");
    QTest::newRow("memo of the media screen") << 10 << "aa_37000001a";
    QTest::newRow("check box") << 11 << "cc_38000103c";
    QTest::newRow("combo box") << 11 << "dd_38000004d";
    QTest::newRow("button") << 11 << "gg_38000008g";
    QTest::newRow("users' scroll box") << 11 << "hh_38000007h";
  }
  void statusBarShowsHintUnderMouse() {
    QFETCH(int, grupa);
    QFETCH(QString, kontrolka);
    QWidget* e = ekran(grupa);
    QVERIFY(e);
    auto* k = e->findChild<QWidget*>(kontrolka);
    QVERIFY(k);
    const auto nazwa = rozbierz_nazwe(kontrolka);
    QVERIFY(nazwa);
    const QString podpowiedz =
        QString::fromStdString(glowne->aktywne()->ustawienia->podpowiedz(nazwa->adres));
    QVERIFY(!podpowiedz.isEmpty());
    najedz(k);
    QCOMPARE(pasek(), podpowiedz);
    // Onto the screen's heading, which has no hint, nor has anything around it.
    najedz(e->findChild<QWidget*>(QStringLiteral("Label1")));
    QCOMPARE(pasek(), QString());
  }

  // A section dialog is a window of its own over the settings window: its hints still reach the
  // main window's status bar.
  void dialogHintReachesStatusBar() {
    constexpr std::uint32_t NAZWA = 0x3C000003, HASLO = 0x3C000004;
    auto* model = new sett_skryptowy;
    model->elementy[NAZWA] = {.tekst = "Name",
                              .flagi = FLAGA_WIDOCZNY | FLAGA_AKTYWNY | FLAGA_EDYTOWALNY,
                              .podpowiedz = "Up to nine letters."};
    model->elementy[HASLO] = {.tekst = "Password",
                              .flagi = FLAGA_WIDOCZNY | FLAGA_AKTYWNY | FLAGA_EDYTOWALNY};
    auto* dziecko =
        new TfrChild(glowne.get(), 0, QStringLiteral("K740"), std::unique_ptr<sett>(model));
    glowne->obszar()->addSubWindow(dziecko)->showMaximized();
    QStringList widziane;
    skrypt->dialogi.push_back([&](QDialog& d) {
      // As if the dialog's controls lay in a box with a hint of its own.
      d.setToolTip(QStringLiteral("New user"));
      d.show();
      [&] {
        najedz(d.findChild<QLineEdit*>(QStringLiteral("ee_3C000003e")));
        widziane << pasek();
        // A control without a hint shows the hint of the box around it.
        najedz(d.findChild<QLineEdit*>(QStringLiteral("ee_3C000004e")));
        widziane << pasek();
        // Out of a control onto the box itself: only the control is left, nothing is entered.
        najedz(&d, QPoint(2, 2));
        widziane << pasek();
      }();
      // Closed as a modal run would close it, before it is destroyed.
      d.hide();
      return int(QDialog::Rejected);
    });
    dziecko->pokaz_popup(60);
    QCOMPARE(skrypt->ile(rodzaj::dialog), 1);
    QCOMPARE(widziane, (QStringList{QStringLiteral("Up to nine letters."),
                                    QStringLiteral("New user"), QStringLiteral("New user")}));
  }

  // A dialog deleted while still shown, its edit focused: the focus leaving that edit reaches no
  // half-destroyed dialog and the model hears of no typing (the sanitizer build sees the rest).
  void dialogDeletedWhileShownWithFocusedEdit() {
    constexpr std::uint32_t NAZWA = 0x3C000003;
    auto* model = new sett_skryptowy;
    model->elementy[NAZWA] = {.tekst = "Name",
                              .flagi = FLAGA_WIDOCZNY | FLAGA_AKTYWNY | FLAGA_EDYTOWALNY};
    auto* dziecko =
        new TfrChild(glowne.get(), 0, QStringLiteral("K740"), std::unique_ptr<sett>(model));
    glowne->obszar()->addSubWindow(dziecko)->showMaximized();
    bool ogniskowane = false;
    skrypt->dialogi.push_back([&](QDialog& d) {
      d.show();
      auto* e = d.findChild<QLineEdit*>(QStringLiteral("ee_3C000003e"));
      d.activateWindow();
      if (!QTest::qWaitForWindowActive(&d)) return int(QDialog::Rejected);
      e->setFocus();
      e->setText(QStringLiteral("Kowalski"));
      ogniskowane = e->hasFocus();
      return int(QDialog::Rejected);
    });
    const auto wpisane = model->zdarzenia.size();
    dziecko->pokaz_popup(60);
    QVERIFY(ogniskowane);
    QCOMPARE(model->zdarzenia.size(), wpisane);
  }
};

QTEST_MAIN(Okna)
#include "okna_test.moc"
