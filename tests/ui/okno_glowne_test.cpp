// The main window starts, shows and closes cleanly.
#include <QDialog>
#include <QMdiArea>
#include <QtTest>

#include "platform/konfiguracja.h"
#include "platform/uslugi_skryptowe.h"
#include "uMain.h"

class OknoGlowne : public QObject {
  Q_OBJECT
  QTemporaryDir folder;

 private slots:
  // The language dialog the window opens first is answered OK by the scripted services.
  void init() {
    ustaw_plik_konfiguracji(folder.filePath(QStringLiteral("740.cfg")));
    uslugi_skryptowe::zainstaluj().dialog_konczy(QDialog::Accepted);
  }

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
