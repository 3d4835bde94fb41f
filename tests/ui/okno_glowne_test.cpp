// The main window starts, shows and closes cleanly.
#include <QMdiArea>
#include <QtTest>

#include "uMain.h"

class OknoGlowne : public QObject {
  Q_OBJECT
 private slots:
  void startsShowsAndCloses() {
    TfrMain okno;
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    QVERIFY(okno.obszar() != nullptr);
    QCOMPARE(okno.obszar()->subWindowList().size(), 0);
    QVERIFY(okno.close());
  }
};

QTEST_MAIN(OknoGlowne)
#include "okno_glowne_test.moc"
