// A refresh of screens whose data have not changed leaves them as they are: on every screen group
// of a typical set, the loop turn after it paints next to nothing.
#include <QAction>
#include <QDialog>
#include <QRadioButton>
#include <QtTest>

#include "ekrany.h"
#include "glowne_testowe.h"
#include "platform/uslugi_skryptowe.h"
#include "ramka/ramka_sekcji.h"
#include "test_glownego_okna.h"
#include "uChild.h"
#include "uMain.h"

namespace {

constexpr int PIERWSZA_GRUPA = 4;  // the tool-bar command of screen group 1
constexpr int GRUPY[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
// A widget or two may have a reason of its own to paint (a blinking caret), never a screenful.
constexpr int NAJWIECEJ_MALOWANYCH = 2;

// The widgets painted while it is installed on the application, by name.
class malowane : public QObject {
 public:
  malowane() { qApp->installEventFilter(this); }
  ~malowane() override { qApp->removeEventFilter(this); }
  QStringList nazwy;

 protected:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
    if (zdarzenie->type() == QEvent::Paint)
      nazwy << QString::fromLatin1(obiekt->metaObject()->className()) + u' ' + obiekt->objectName();
    return false;
  }
};

void obrot_petli() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

}  // namespace

class Odswiezanie : public test_glownego_okna {
  Q_OBJECT

 private slots:
  void initTestCase() { zarejestruj_ekrany(); }

  void anUnchangedRefreshPaintsNextToNothing_data() {
    QTest::addColumn<QString>("pozycja");
    QTest::addColumn<QString>("paliwo");
    QTest::addColumn<int>("grupa");
    for (int g : GRUPY) {
      QTest::addRow("coal, metric, group %d", g) << "MPK_13"
                                                 << "RBTpaliwo_wegiel" << g;
      QTest::addRow("gas, imperial, group %d", g) << "MPK_12"
                                                  << "RBTpaliwo_gaz_qs" << g;
    }
  }
  void anUnchangedRefreshPaintsNextToNothing() {
    QFETCH(QString, pozycja);
    QFETCH(QString, paliwo);
    QFETCH(int, grupa);
    skrypt->dialogi.push_back([paliwo](QDialog& d) {
      auto* b = d.findChild<QRadioButton*>(paliwo);
      if (!b) return int(QDialog::Rejected);
      b->click();
      return int(QDialog::Accepted);
    });
    glowne->findChild<QAction*>(pozycja)->trigger();
    TfrChild* okno = glowne->aktywne();
    QVERIFY(okno);
    glowne->menu_klik(PIERWSZA_GRUPA - 1 + grupa);
    QVERIFY(!okno->ramki.empty());
    obrot_petli();
    // Shown and refreshed once as the user sees them, so that every widget has been laid out and
    // painted and the window's own sizing has settled.
    QVERIFY(QTest::qWaitForWindowExposed(glowne.get()));
    const auto odswiez = [okno] {
      for (QWidget* r : okno->ramki)
        if (auto* e = qobject_cast<ramka_sekcji*>(r)) e->odswiez();
      obrot_petli();
    };
    odswiez();
    QTest::qWait(1);
    const malowane m;
    odswiez();
    QVERIFY2(m.nazwy.size() <= NAJWIECEJ_MALOWANYCH, qPrintable(m.nazwy.join(u'\n')));
  }
};

QTEST_MAIN(Odswiezanie)
#include "odswiezanie_test.moc"
