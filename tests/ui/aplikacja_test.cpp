// The program's application object as the last guard: a handler that nothing else guards fails,
// and the failure is shown while the windows and the message loop go on and the screen it lay on
// shows the model again.
#include <QLineEdit>
#include <QMdiArea>
#include <QTimer>
#include <QtTest>
#include <new>
#include <stdexcept>

#include "aplikacja.h"
#include "results/u_sekcja_54.h"
#include "test_glownego_okna.h"
#include "uklady_testowe.h"

namespace {
using rodzaj = uslugi_skryptowe::rodzaj;
constexpr int GRUPA_WYJSC = 8;
}  // namespace

class Aplikacja : public test_glownego_okna {
  Q_OBJECT

 private slots:
  // Both ways keep the failure out of the widgets' own event code, which Qt builds without the
  // means to unwind through it cleanly; a press or a key would cross that code.
  void unguardedHandlerFailsAlone_data() {
    QTest::addColumn<bool>("z_timera");
    QTest::addColumn<bool>("pamiec");
    QTest::addColumn<QString>("komunikat");
    QTest::newRow("call queued to a screen, out of memory")
        << false << true << QStringLiteral("Not enough memory.");
    QTest::newRow("timer of a screen, another failure")
        << true << false << QStringLiteral("Disk gone.");
  }
  void unguardedHandlerFailsAlone() {
    QFETCH(bool, z_timera);
    QFETCH(bool, pamiec);
    QFETCH(QString, komunikat);
    QVERIFY(qobject_cast<aplikacja*>(QCoreApplication::instance()));
    nowy_k740(*glowne, {}, GRUPA_WYJSC);
    TfrChild* okno = glowne->aktywne();
    zmien(okno, "99");
    auto* e = widoczna_ramka<Tfr_sekcja_54>(okno);
    QVERIFY(e);
    auto* ip = e->findChild<QLineEdit*>(QStringLiteral("ee_36000020e"));
    const QString wartosc = ip->text();
    skrypt->zadane.clear();

    int wywolania = 0;
    // Stops after it has changed the screen behind the model's back.
    const auto obsluga = [&] {
      ++wywolania;
      ip->setText(QStringLiteral("half done"));
      if (pamiec) throw std::bad_alloc();
      throw std::runtime_error("Disk gone.");
    };
    if (z_timera) {
      auto* timer = new QTimer(e);
      timer->setSingleShot(true);
      QObject::connect(timer, &QTimer::timeout, timer, obsluga);
      timer->start(0);
    } else {
      QMetaObject::invokeMethod(e, obsluga, Qt::QueuedConnection);
    }
    QTRY_COMPARE(wywolania, 1);
    QCOMPARE(skrypt->teksty(rodzaj::blad), QStringList{komunikat});
    QCOMPARE(glowne->obszar()->subWindowList().size(), 1);
    QVERIFY(okno->zmieniony());
    e = widoczna_ramka<Tfr_sekcja_54>(okno);
    QVERIFY(e);
    QCOMPARE(e->findChild<QLineEdit*>(QStringLiteral("ee_36000020e"))->text(), wartosc);
  }
};

// The program's own application object in place of the one QTEST_MAIN would make.
QTEST_MAIN_WRAPPER(Aplikacja, QTEST_QAPP_SETUP(aplikacja) QTEST_DISABLE_KEYPAD_NAVIGATION)
#include "aplikacja_test.moc"
