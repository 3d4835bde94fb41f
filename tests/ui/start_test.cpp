// Start-up: the language dialog comes before the main window, and only OK lets the program on.
#include <QAbstractButton>
#include <QDialog>
#include <QtTest>

#include "Ujezykwersje.h"
#include "platform/konfiguracja.h"
#include "platform/uslugi_skryptowe.h"
#include "teksty/teksty_programu.h"
#include "uMain.h"

namespace {

// Counts the main windows ever shown.
class Pokazane : public QObject {
 public:
  int ile = 0;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show && qobject_cast<TfrMain*>(o) != nullptr) ++ile;
    return false;
  }
};

std::function<int(QDialog&)> nacisnij_i_zakoncz(const char* przycisk, int wynik) {
  return [przycisk, wynik](QDialog& d) {
    d.findChild<QAbstractButton*>(przycisk)->click();
    return wynik;
  };
}

}  // namespace

class Start : public QObject {
  Q_OBJECT
  QTemporaryDir folder;
  uslugi_skryptowe* skrypt = nullptr;
  Pokazane pokazane;

  QByteArray tresc_pliku() const {
    QFile f(folder.filePath(QStringLiteral("740.cfg")));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

 private slots:
  void init() {
    QFile::remove(folder.filePath(QStringLiteral("740.cfg")));
    ustaw_plik_konfiguracji(folder.filePath(QStringLiteral("740.cfg")));
    skrypt = &uslugi_skryptowe::zainstaluj();
    pokazane.ile = 0;
    qApp->installEventFilter(&pokazane);
  }
  void cleanup() { qApp->removeEventFilter(&pokazane); }

  // Deutsch is stored the moment it is pressed, even though the dialog is then cancelled.
  void anulowanieKonczyBezOknaGlownego() {
    skrypt->dialogi.push_back(nacisnij_i_zakoncz("TBjzk_DE", QDialog::Rejected));
    QCOMPARE(uruchom_program(), 0);
    QCOMPARE(pokazane.ile, 0);
    QCOMPARE(skrypt->ile(uslugi_skryptowe::rodzaj::dialog), 1);
    QCOMPARE(skrypt->zadane.front().klasa, QStringLiteral("TFoprog"));
    QVERIFY(tresc_pliku().contains("jezyk=3"));
    for (auto* okno : QApplication::topLevelWidgets()) QVERIFY(!okno->isVisible());
  }

  void okPokazujeOknoWWybranymJezyku() {
    skrypt->dialogi.push_back(nacisnij_i_zakoncz("TBjzk_PL", QDialog::Accepted));
    QString tytul;
    teksty_jezyka komunikaty;
    // Runs once the event loop does: looks at the shown window, then ends the program.
    QTimer::singleShot(0, qApp, [&] {
      for (auto* w : QApplication::topLevelWidgets())
        if (auto* okno = qobject_cast<TfrMain*>(w); okno && okno->isVisible()) {
          tytul = okno->windowTitle();
          komunikaty = okno->komunikaty;
        }
      QApplication::quit();
    });
    QCOMPARE(uruchom_program(), 0);
    QCOMPARE(pokazane.ile, 1);
    QCOMPARE(tytul, QStringLiteral("740"));
    // No display name for the window system to append to the caption.
    QCOMPARE(QApplication::applicationDisplayName(), QCoreApplication::applicationName());
    QCOMPARE(nr_jezyka, 0);
    QVERIFY(komunikaty == teksty_programu(0));
    QCOMPARE(komunikaty[UI_PLIK_USTAWIEN], QStringLiteral("Plik ustawień"));
  }
};

QTEST_MAIN(Start)
#include "start_test.moc"
