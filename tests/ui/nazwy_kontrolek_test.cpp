// Every section screen and dialog the program registers, created over a real set whose systems
// are configured: each control whose name begins with a kind letter and a role follows the naming
// grammar (or extends such a name by a number), and no two controls of one screen share a name, so
// that a binder finds the control it means and only that one.
#include <QDialog>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include "binding/nazwa_kontrolki.h"
#include "glowne_testowe.h"
#include "model/sett.h"
#include "platform/uslugi_skryptowe.h"
#include "test_glownego_okna.h"
#include "uChild.h"
#include "uMain.h"
#include "uklady_testowe.h"

namespace {

constexpr int R740_METRYCZNY = 8, PALIWO_GAZ = 2;
constexpr int SEKCJA_APLIKACJI = 22;

// The names of `ekran` and of everything in it that a binder could look for: a kind letter, a
// role letter and "_".
QStringList nazwy_wiazane(const QWidget* ekran) {
  static const QRegularExpression wzor(QStringLiteral("^[a-h][a-hlu]_"));
  QStringList nazwy;
  for (const QObject* o : ekran->findChildren<QObject*>())
    if (wzor.match(o->objectName()).hasMatch()) nazwy << o->objectName();
  return nazwy;
}

// A bound name, or one that extends a bound name by "_" and a number (the labels a screen draws
// beside a label for the parts of its symbols).
bool wedlug_gramatyki(const QString& n) {
  if (rozbierz_nazwe(n)) return true;
  const qsizetype podkreslnik = n.lastIndexOf(u'_');
  bool liczba = false;
  n.mid(podkreslnik + 1).toInt(&liczba);
  return podkreslnik > 2 && liczba && rozbierz_nazwe(QStringView(n).left(podkreslnik));
}

void sprawdz_nazwy(const QWidget* ekran) {
  QVERIFY(ekran);
  QSet<QString> widziane;
  for (const QString& n : nazwy_wiazane(ekran)) {
    QVERIFY2(wedlug_gramatyki(n), qPrintable(ekran->objectName() + ": " + n));
    QVERIFY2(!widziane.contains(n), qPrintable(ekran->objectName() + ": twice " + n));
    widziane.insert(n);
  }
}

}  // namespace

class NazwyKontrolek : public test_glownego_okna {
  Q_OBJECT
  std::unique_ptr<TfrChild> okno;

  // An R740 set tied to a fuel, past its wizard, with system A on steam and its condensate, each
  // measured by a flowmeter of its own, and system B's flow computed by a formula.
  TfrChild* otworz_okno() {
    okno = std::make_unique<TfrChild>(glowne.get(), PALIWO_GAZ, QStringLiteral("R740"),
                                      nowe_ustawienia(R740_METRYCZNY));
    sett& u = *okno->ustawienia;
    u.komenda(KONIEC_KREATORA);
    kreator(u, 0, {6, 0, 2, 2, 0});
    kreator(u, 1, {1, 0, 3, 0});
    okno->resize(1300, 700);
    okno->show();
    return okno.get();
  }

 private slots:
  void cleanup() {
    if (okno) {
      okno->ustawienia->zapisz();
      okno.reset();
    }
    test_glownego_okna::cleanup();
  }

  void everyScreenNamesItsControlsByTheGrammarAndOnce() {
    const std::vector<int> sekcje = zarejestrowane_ramki();
    QVERIFY(sekcje.size() > 10);
    TfrChild* w = otworz_okno();
    // The plant variant stands in for section 22 in this set.
    for (int s : sekcje) {
      w->usun_ramki();
      w->utworz_ramki({std::uint8_t(s)});
      QCOMPARE(w->ramki.size(), std::size_t(1));
      sprawdz_nazwy(w->ramki.front());
    }
    w->usun_ramki();
    QVERIFY(std::find(sekcje.begin(), sekcje.end(), SEKCJA_APLIKACJI) != sekcje.end());
  }

  void everyDialogNamesItsControlsByTheGrammarAndOnce() {
    const std::vector<int> sekcje = zarejestrowane_okna();
    QVERIFY(!sekcje.empty());
    TfrChild* w = otworz_okno();
    for (int s : sekcje) {
      QPointer<QDialog> d = utworz_okno_sekcji(s, w, w->ustawienia.get());
      sprawdz_nazwy(d);
      delete d;
    }
  }
};

QTEST_MAIN(NazwyKontrolek)
#include "nazwy_kontrolek_test.moc"
