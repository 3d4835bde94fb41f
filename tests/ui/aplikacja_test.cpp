// The program's application object as the last guard: a handler that nothing else guards fails,
// and the failure is shown while the windows and the message loop go on and the screen it lay on
// shows the model again.
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <new>
#include <stdexcept>

#include "aplikacja.h"
#include "results/u_sekcja_32.h"
#include "results/u_sekcja_54.h"
#include "test_glownego_okna.h"
#include "uklady_testowe.h"

namespace {
using rodzaj = uslugi_skryptowe::rodzaj;
constexpr int GRUPA_WYJSC = 8;
}  // namespace

class Aplikacja : public test_glownego_okna {
  Q_OBJECT

  // The dialog of an additional value, open over system A's page, gets the failing call while it
  // waits for the user; it stays open and shows the model again.
  void w_dialogu_okna(bool pamiec, const QString& komunikat) {
    nowy_k740(*glowne, {4, 0, 0}, GRUPA_UKLADU);
    TfrChild* okno = glowne->aktywne();
    zmien(okno, "99");
    skrypt->zadane.clear();
    int wywolania = 0;
    QString wartosc, po;
    skrypt->dialogi.push_back([&](QDialog& d) {
      auto* pole = d.findChild<QLineEdit*>(QStringLiteral("ee_3A000003e"));
      if (!pole) return int(QDialog::Rejected);
      wartosc = pole->text();
      QMetaObject::invokeMethod(
          &d,
          [&wywolania, pole, pamiec] {
            ++wywolania;
            pole->setText(QStringLiteral("half done"));
            if (pamiec) throw std::bad_alloc();
            throw std::runtime_error("Disk gone.");
          },
          Qt::QueuedConnection);
      // What the dialog's own loop would do next.
      QCoreApplication::processEvents();
      po = pole->text();
      return int(QDialog::Rejected);
    });
    auto* e = widoczna_ramka<Tfr_sekcja_32>(okno);
    QVERIFY(e);
    QTest::mouseClick(e->findChild<QPushButton*>(QStringLiteral("gg_20000005g")), Qt::LeftButton);
    QCOMPARE(skrypt->ile(rodzaj::dialog), 1);
    QCOMPARE(wywolania, 1);
    QCOMPARE(skrypt->teksty(rodzaj::blad), QStringList{komunikat});
    QCOMPARE(po, wartosc);
    QCOMPARE(glowne->obszar()->subWindowList().size(), 1);
    QVERIFY(okno->zmieniony());
  }

 private slots:
  // Both ways keep the failure out of the widgets' own event code, which Qt builds without the
  // means to unwind through it cleanly; a press or a key would cross that code. A dialog is a
  // window of its own: the call lands on the window itself, not on a widget inside it.
  void unguardedHandlerFailsAlone_data() {
    QTest::addColumn<bool>("z_timera");
    QTest::addColumn<bool>("pamiec");
    QTest::addColumn<QString>("komunikat");
    QTest::addColumn<bool>("w_dialogu");
    QTest::newRow("call queued to a screen, out of memory")
        << false << true << QStringLiteral("Not enough memory.") << false;
    QTest::newRow("timer of a screen, another failure")
        << true << false << QStringLiteral("Disk gone.") << false;
    QTest::newRow("call queued to a dialog, out of memory")
        << false << true << QStringLiteral("Not enough memory.") << true;
  }
  void unguardedHandlerFailsAlone() {
    QFETCH(bool, z_timera);
    QFETCH(bool, pamiec);
    QFETCH(QString, komunikat);
    QFETCH(bool, w_dialogu);
    QVERIFY(qobject_cast<aplikacja*>(QCoreApplication::instance()));
    if (w_dialogu) return w_dialogu_okna(pamiec, komunikat);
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
