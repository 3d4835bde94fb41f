// With several settings windows open, the one the user works in stays the active one whatever
// its screens do, and the tool bars show its set as every accepted change leaves it.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "glowne_testowe.h"
#include "measuring/u_sekcja_42.h"
#include "platform/siatka.h"
#include "platform/wyglad.h"
#include "ramka/ramka_sekcji.h"
#include "sett_skryptowy.h"
#include "test_glownego_okna.h"
#include "uklady_testowe.h"

namespace {

// Sections that have no screen of the program's own: the test's screens take their place.
constexpr int SEKCJA = 21, INNA_SEKCJA = 23;
constexpr std::uint32_t EDYCJA = 0x15000001, LISTA = 0x15000002, WYBOR = 0x15000003,
                        PRZYCISK = 0x15000004, SIATKA = 0x16000105;
constexpr std::uint32_t WEJSCIE_10 = 0x2A000A00, POLE_WEJSCIA_10 = 0x2A000A08;
constexpr int OKNO_SEKCJI = 60, SEKCJA_WEJSC = 42;
// A new typical R740 gas set shows its plant screen with the fuel's name in this edit.
const QString NAZWA_PALIWA = QStringLiteral("ee_16000108e");

// A screen with a control of every kind whose change goes through its own code on the way to
// the tool bars.
class ramka_pol : public ramka_sekcji {
  Q_OBJECT
 public:
  ramka_pol(TfrChild* w, sett* u, int sekcja) : ramka_sekcji(w, u) {
    setObjectName(QStringLiteral("fr_sekcja_%1").arg(sekcja));
    resize(400, 300);
    edit = dodaj<QLineEdit>(EDYCJA, 'e');
    lista = dodaj<QComboBox>(LISTA, 'd');
    wybor = dodaj<QCheckBox>(WYBOR, 'c');
    przycisk = dodaj<QPushButton>(PRZYCISK, 'g');
    g = dodaj<siatka>(SIATKA, 'h');
    g->ustaw_domyslna_szerokosc(40);
    g->ustaw_domyslna_wysokosc(40);
    g->ustaw_kolumny(8);
    g->ustaw_wiersze(2);
    uzyj_siatki(g, wariant_siatki::uklady);
    int y = 0;
    for (QWidget* k : std::initializer_list<QWidget*>{edit, lista, wybor, przycisk, g}) {
      k->move(0, y);
      y += k == g ? 90 : 30;
    }
    g->resize(8 * 40 + 4, 2 * 40 + 4);
    zaloz({});
  }
  QLineEdit* edit;
  QComboBox* lista;
  QCheckBox* wybor;
  QPushButton* przycisk;
  siatka* g;

 private:
  template <typename T>
  T* dodaj(std::uint32_t adres, char rodzaj) {
    auto* k = new T(this);
    const QString r(QLatin1Char{rodzaj});
    k->setObjectName(r + r + QStringLiteral("_%1").arg(adres, 8, 16, QLatin1Char('0')).toUpper() +
                     r);
    return k;
  }
};

// The editor tool bar from undo to the last group button: '-' disabled, 'v' down, '+' enabled.
QString pasek(const TfrMain& glowne) {
  QString p;
  for (int n = 0; n <= 14; ++n) {
    const QAction* a = glowne.findChild<QAction*>(QStringLiteral("TB1_%1").arg(n));
    p += !a ? u'?' : !a->isEnabled() ? u'-' : a->isChecked() ? u'v' : u'+';
  }
  return p;
}

// The same as the set's button states have it.
QString stan_zestawu(TfrChild* okno) {
  std::uint8_t tryb = 0;
  const bajty s = okno->ustawienia->stan_przyciskow(tryb);
  QString p;
  for (std::size_t i = 0; i < s.size(); ++i)
    p += s[i] == 1 ? u'-' : s[i] == 2 && i >= 4 ? u'v' : u'+';
  return p;
}

// The first shown edit of the window's screens named `nazwa`.
QLineEdit* pole(const TfrChild* okno, const QString& nazwa) {
  for (QWidget* r : okno->ramki)
    if (auto* e = r->findChild<QLineEdit*>(nazwa); e && e->isVisible()) return e;
  return nullptr;
}

}  // namespace

class AktywneOkno : public test_glownego_okna {
  Q_OBJECT

  // Window 1 a new K740 metric set past its wizard, window 2 the typical R740 metric gas set,
  // the active one.
  std::pair<TfrChild*, TfrChild*> dwa_zestawy() {
    glowne->findChild<QAction*>(QStringLiteral("MPK_11"))->trigger();
    glowne->menu_klik(KONIEC_KREATORA);
    TfrChild* pierwsze = glowne->aktywne();
    skrypt->dialogi.push_back([](QDialog& d) {
      d.findChild<QRadioButton*>(QStringLiteral("RBTpaliwo_gaz"))->click();
      return int(QDialog::Accepted);
    });
    glowne->findChild<QAction*>(QStringLiteral("MPK_13"))->trigger();
    return {pierwsze, glowne->aktywne()};
  }

  // A settings window over a set of the test's own, showing the test's screen; the active one.
  TfrChild* okno_skryptowe(sett_skryptowy*& model, int sekcja = SEKCJA) {
    auto m = std::make_unique<sett_skryptowy>();
    model = m.get();
    model->sekcje = {std::uint8_t(sekcja)};
    model->stany = {1, 1, 1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const std::uint8_t pisane = FLAGA_WIDOCZNY | FLAGA_AKTYWNY | FLAGA_EDYTOWALNY;
    model->elementy[EDYCJA] = {.flagi = pisane};
    model->elementy[LISTA] = {.lista_wyboru = {"a", "b"}, .wybrany = 0};
    model->elementy[WYBOR] = {};
    model->elementy[PRZYCISK] = {.tekst = "Add"};
    model->elementy[SIATKA] = {.lista_elementow = {1}};
    model->elementy[(SIATKA & 0xFF00FFFFu) | 0x10000] = {.tekst = "x"};
    // Digital input 10 counts frequency; its sub-screen has a field to fill.
    model->elementy[WEJSCIE_10] = {.tekst = "C"};
    model->elementy[POLE_WEJSCIA_10] = {.flagi = pisane};
    return okno_w_obszarze(*glowne, std::move(m));
  }

  void aktywuj_glowne() {
    glowne->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(glowne.get()));
    // The settings window the focus went to follows.
    QCoreApplication::processEvents();
  }

  // Help > About shown and closed as a user does it, then the main window activated again as a
  // window manager does once a dialog has gone.
  void o_programie() {
    bool pokazany = false;
    skrypt->dialogi.push_back([&pokazany](QDialog& d) {
      d.show();
      d.activateWindow();
      pokazany = QTest::qWaitForWindowActive(&d);
      d.hide();
      return int(QDialog::Accepted);
    });
    glowne->findChild<QAction*>(QStringLiteral("MPC_00"))->trigger();
    QVERIFY(pokazany);
    aktywuj_glowne();
  }

  // The window the user works in is the active one, holds the focus, has the tool bars, and
  // File > Save writes its set.
  void pracuje_w(TfrChild* okno) {
    QCOMPARE(glowne->aktywne(), okno);
    QVERIFY(okno->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == okno);
    QCOMPARE(pasek(*glowne), stan_zestawu(okno));
    const QString plik = QDir(folder.path()).filePath(QStringLiteral("zapis.set"));
    skrypt->pliki.push_back(wybrany_plik{plik});
    glowne->findChild<QAction*>(QStringLiteral("MPK_02"))->trigger();
    const bajty zestaw = okno->ustawienia->zapisz();
    QCOMPARE(czytaj(plik),
             QByteArray(reinterpret_cast<const char*>(zestaw.data()), qsizetype(zestaw.size())));
  }

 private slots:
  void initTestCase() {
    ustaw_wyglad_aplikacji();
    test_glownego_okna::initTestCase();
    for (int s : {SEKCJA, INNA_SEKCJA})
      zarejestruj_ramke(
          s, [s](TfrChild* w, QWidget*, sett* u) -> QWidget* { return new ramka_pol(w, u, s); });
  }
  void init() {
    test_glownego_okna::init();
    aktywuj_glowne();
  }

  // Working in window 2: a click into a field, then the screens change under it by the tool bar,
  // then a dialog comes and goes, or the user presses Tab.
  void staysActiveWhenItsScreensChange_data() {
    QTest::addColumn<QStringList>("polecenia");  // the last one changes the screens
    QTest::addColumn<bool>("dialog");
    for (bool dialog : {true, false}) {
      const char* potem = dialog ? "then About" : "then Tab";
      QTest::addRow("group button, %s", potem) << QStringList{"TB1_5"} << dialog;
      QTest::addRow("undo, %s", potem) << QStringList{"TB1_0"} << dialog;
      QTest::addRow("redo, %s", potem) << QStringList{"TB1_0", "TB1_1"} << dialog;
    }
  }
  void staysActiveWhenItsScreensChange() {
    QFETCH(QStringList, polecenia);
    QFETCH(bool, dialog);
    const auto [pierwsze, drugie] = dwa_zestawy();
    QLineEdit* e = pole(drugie, NAZWA_PALIWA);
    QVERIFY(e);
    // Something to undo: a name typed into the field, committed by leaving its group.
    QTest::mouseClick(e, Qt::LeftButton);
    QTest::keyClicks(e, QStringLiteral("2"));
    glowne->findChild<QAction*>(QStringLiteral("TB1_5"))->trigger();
    glowne->findChild<QAction*>(QStringLiteral("TB1_4"))->trigger();
    for (const QString& polecenie : polecenia) {
      QPointer<QLineEdit> kliknieta = pole(drugie, NAZWA_PALIWA);
      QVERIFY(kliknieta);
      QTest::mouseClick(kliknieta, Qt::LeftButton);
      QVERIFY(kliknieta->hasFocus());
      glowne->findChild<QAction*>(polecenie)->trigger();
      QVERIFY(!kliknieta);  // went with its screen
    }
    // Whatever the event loop has left to do once the command is done.
    QCoreApplication::processEvents();
    if (dialog) {
      o_programie();
    } else {
      QWidget* cel = QApplication::focusWidget() ? QApplication::focusWidget() : glowne.get();
      QTest::keyClick(cel, Qt::Key_Tab);
    }
    QVERIFY(pierwsze != drugie);
    pracuje_w(drugie);
  }

  // A section dialog opened from a screen closes with a rebuild that takes the screen of the
  // button that opened it; only then does the main window become active again.
  void staysActiveWhenASectionDialogRebuildsItsScreens() {
    glowne->findChild<QAction*>(QStringLiteral("MPK_11"))->trigger();
    glowne->menu_klik(KONIEC_KREATORA);
    TfrChild* pierwsze = glowne->aktywne();
    sett_skryptowy* model = nullptr;
    TfrChild* drugie = okno_skryptowe(model);
    // The user has gone on in window 1 since: its screens are newer than those of window 2.
    QMdiArea* obszar = glowne->obszar();
    obszar->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(pierwsze->parentWidget()));
    glowne->findChild<QAction*>(QStringLiteral("TB1_5"))->trigger();
    obszar->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(drugie->parentWidget()));
    QCOMPARE(glowne->aktywne(), drugie);
    model->wynik_zdarzen = OKNO_SEKCJI;
    // Until the window manager gives the keyboard back to the main window, another window has it.
    QWidget inne;
    skrypt->dialogi.push_back([&](QDialog& d) {
      d.show();
      d.activateWindow();
      if (!QTest::qWaitForWindowActive(&d)) return int(QDialog::Rejected);
      model->sekcje = {INNA_SEKCJA};
      drugie->kod_popup = cd_zamknij_przebuduj;
      d.hide();
      inne.show();
      inne.activateWindow();
      return QTest::qWaitForWindowActive(&inne) ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    auto* ekran = qobject_cast<ramka_pol*>(drugie->ramki.at(0));
    QVERIFY(ekran);
    const int dialogi = skrypt->ile(uslugi_skryptowe::rodzaj::dialog);
    QTest::mouseClick(ekran->przycisk, Qt::LeftButton);
    QCOMPARE(skrypt->ile(uslugi_skryptowe::rodzaj::dialog), dialogi + 1);
    QVERIFY(ekran->isHidden());
    QCOMPARE(drugie->ramki.back()->objectName(), QStringLiteral("fr_sekcja_23"));
    inne.hide();
    aktywuj_glowne();
    QVERIFY(pierwsze != drugie);
    QCOMPARE(glowne->aktywne(), drugie);
    QVERIFY(drugie->isAncestorOf(QApplication::focusWidget()) ||
            QApplication::focusWidget() == drugie);
  }

  // The set has just taken a change that can be undone; the screens stay as they are. The tool
  // bars, which showed nothing to undo, show it once the change is accepted, whichever way it
  // came.
  void toolBarsFollowEveryAcceptedChange_data() {
    QTest::addColumn<QString>("droga");
    for (const char* d : {"Enter in an edit", "leaving an edit", "a list choice", "a check box",
                          "a grid cell", "a section dialog closing", "a section dialog cancelled",
                          "Enter in a digital input's sub-screen"})
      QTest::newRow(d) << QString::fromLatin1(d);
  }
  void toolBarsFollowEveryAcceptedChange() {
    QFETCH(QString, droga);
    const bool wejscie = droga == QLatin1String("Enter in a digital input's sub-screen");
    sett_skryptowy* model = nullptr;
    TfrChild* okno = okno_skryptowe(model, wejscie ? SEKCJA_WEJSC : SEKCJA);
    const QPointer<QWidget> pierwszy = okno->ramki.at(0);
    auto* ekran = qobject_cast<ramka_pol*>(pierwszy);
    QVERIFY(ekran || wejscie);
    QVERIFY(!glowne->findChild<QAction*>(QStringLiteral("TB1_0"))->isEnabled());
    model->stany[0] = 0;
    const auto zdarzenia = model->zdarzenia.size();
    if (wejscie) {
      auto* wejscia = qobject_cast<Tfr_sekcja_42*>(pierwszy);
      QVERIFY(wejscia && wejscia->podramki[0]);
      auto* e = wejscia->podramki[0]->findChild<QLineEdit*>(QStringLiteral("ee_2A000A08e"));
      QVERIFY(e && e->isEnabled());
      QTest::mouseClick(e, Qt::LeftButton);
      QTest::keyClicks(e, QStringLiteral("5"));
      QTest::keyClick(e, Qt::Key_Return);
    } else if (droga == QLatin1String("Enter in an edit")) {
      QTest::mouseClick(ekran->edit, Qt::LeftButton);
      QTest::keyClicks(ekran->edit, QStringLiteral("5"));
      QTest::keyClick(ekran->edit, Qt::Key_Return);
    } else if (droga == QLatin1String("leaving an edit")) {
      QTest::mouseClick(ekran->edit, Qt::LeftButton);
      QTest::keyClicks(ekran->edit, QStringLiteral("5"));
      ekran->lista->setFocus();
    } else if (droga == QLatin1String("a list choice")) {
      ekran->lista->setCurrentIndex(1);
    } else if (droga == QLatin1String("a check box")) {
      QTest::mouseClick(ekran->wybor, Qt::LeftButton);
    } else if (droga == QLatin1String("a grid cell")) {
      QTest::mouseClick(ekran->g->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    } else {
      const bool zamkniety = droga == QLatin1String("a section dialog closing");
      model->wynik_zdarzen = OKNO_SEKCJI;
      skrypt->dialogi.push_back([okno, zamkniety](QDialog&) {
        if (!zamkniety) return int(QDialog::Rejected);
        okno->kod_popup = cd_zamknij;
        return int(QDialog::Accepted);
      });
      QTest::mouseClick(ekran->przycisk, Qt::LeftButton);
      QCOMPARE(skrypt->ile(uslugi_skryptowe::rodzaj::dialog), 1);
    }
    QCOMPARE(model->zdarzenia.size(), zdarzenia + 1);
    QCOMPARE(okno->ramki.at(0), pierwszy.data());
    // The inputs screen carries out what its sub-screens' events leave a moment later.
    QTRY_COMPARE(pasek(*glowne), stan_zestawu(okno));
  }

  // The same over the program's own screens, in the field of a typical R740 set where it was
  // seen.
  void toolBarsFollowAnEditOfARealSet() {
    QLineEdit* e = pole(dwa_zestawy().second, NAZWA_PALIWA);
    QVERIFY(e);
    TfrChild* okno = glowne->aktywne();
    QVERIFY(!glowne->findChild<QAction*>(QStringLiteral("TB1_0"))->isEnabled());
    QTest::mouseClick(e, Qt::LeftButton);
    QTest::keyClicks(e, QStringLiteral("2"));
    QTest::keyClick(e, Qt::Key_Return);
    QCOMPARE(pasek(*glowne), stan_zestawu(okno));
    QVERIFY(glowne->findChild<QAction*>(QStringLiteral("TB1_0"))->isEnabled());
  }
};

QTEST_MAIN(AktywneOkno)
#include "aktywne_okno_test.moc"
