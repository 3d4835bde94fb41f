// Saving a set safely: a write that fails at any step, on a full disk or otherwise, leaves the old
// settings file and its report as they were, says so, and keeps the window changed.
#include <QDir>
#include <QtTest>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include "glowne_testowe.h"
#include "montowanie_testowe.h"
#include "platform/zapis_pliku.h"
#include "test_glownego_okna.h"

namespace {

using rodzaj = uslugi_skryptowe::rodzaj;

constexpr int ROZMIAR_ZESTAWU = 11674;  // a set without media

bool moze_montowac = false;

// Writes a file until the file system refuses more.
void zapelnij(const QString& sciezka) {
  QFile f(sciezka);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
  const QByteArray blok(1024, 'x');
  for (int i = 0; i < 1024; ++i)
    if (f.write(blok) != blok.size()) return;
  QFAIL("the file system did not fill up");
}

}  // namespace

class Zapis : public test_glownego_okna {
  Q_OBJECT

  // A changed K740 set saved as x.set (with its report x.txt) in `katalog`, then changed again.
  TfrChild* zapisany_i_zmieniony(const QString& katalog) {
    glowne->findChild<QAction*>(QStringLiteral("MPK_11"))->trigger();
    TfrChild* okno = glowne->aktywne();
    zmien(okno, "100");
    skrypt->pliki.push_back(wybrany_plik{QDir(katalog).filePath(QStringLiteral("x.set")), 1});
    if (!glowne->MPK_03Click()) return nullptr;
    zmien(okno, "99");
    skrypt->zadane.clear();
    return okno;
  }

 public:
  // Before the application object starts any thread.
  static void initMain() { moze_montowac = wlasna_przestrzen_montowania(); }

 private slots:
  // The window alone: these tests need neither the device's messages nor its screens.
  void initTestCase() {}
  void cleanup() {
    ustaw_awarie_zapisu({});
    test_glownego_okna::cleanup();
    for (const QString& n : QDir(folder.path()).entryList(QDir::Files))
      if (n != QLatin1String("740.cfg")) QFile::remove(plik(n));
  }

  // Every step of the settings file's write and of its report's, failed one at a time.
  void aFailedStepKeepsTheOldFiles_data() {
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<int>("krok");
    QTest::addColumn<int>("ktory");  // the failing one among that step's calls, from 1
    struct plik {
      const char* opis;
      QString nazwa;
    };
    const plik pliki[] = {{"settings", QStringLiteral("x.set")},
                          {"report", QStringLiteral("x.txt")}};
    for (const plik& p : pliki) {
      const auto wiersz = [&](const char* krok) -> QTestData& {
        return QTest::addRow("%s, %s", p.opis, krok) << p.nazwa;
      };
      wiersz("open") << int(krok_zapisu::otwarcie) << 1;
      wiersz("first write") << int(krok_zapisu::zapis) << 1;
      wiersz("flush") << int(krok_zapisu::oproznienie) << 1;
      wiersz("size") << int(krok_zapisu::rozmiar) << 1;
      wiersz("commit") << int(krok_zapisu::zatwierdzenie) << 1;
    }
    QTest::addRow("settings, last write") << QStringLiteral("x.set") << int(krok_zapisu::zapis)
                                          << int((ROZMIAR_ZESTAWU + BLOK_ZAPISU - 1) / BLOK_ZAPISU);
  }
  void aFailedStepKeepsTheOldFiles() {
    QFETCH(QString, nazwa);
    QFETCH(int, krok);
    QFETCH(int, ktory);
    TfrChild* okno = zapisany_i_zmieniony(folder.path());
    QVERIFY(okno);
    const QByteArray stary_zestaw = czytaj(plik(QStringLiteral("x.set")));
    const QByteArray stary_raport = czytaj(plik(QStringLiteral("x.txt")));
    QCOMPARE(stary_zestaw.size(), ROZMIAR_ZESTAWU);
    const QStringList pliki = QDir(folder.path()).entryList(QDir::Files);

    int wywolania = 0;
    ustaw_awarie_zapisu([&](krok_zapisu k, const QString& sciezka) {
      return QFileInfo(sciezka).fileName() == nazwa && int(k) == krok && ++wywolania == ktory;
    });
    const bool zestaw = nazwa == QLatin1String("x.set");
    // A failed settings file fails the save; a failed report leaves the saved settings file.
    QCOMPARE(glowne->MPK_02Click(), !zestaw);
    QCOMPARE(wywolania, ktory);
    QCOMPARE(skrypt->ile(rodzaj::blad), 1);
    QVERIFY(skrypt->zadane.back().tekst.startsWith(QDir::toNativeSeparators(plik(nazwa))));
    QCOMPARE(czytaj(plik(QStringLiteral("x.txt"))), stary_raport);
    if (zestaw) {
      QCOMPARE(czytaj(plik(QStringLiteral("x.set"))), stary_zestaw);
      QVERIFY(okno->zmieniony());
    } else {
      const QByteArray nowy = czytaj(plik(QStringLiteral("x.set")));
      QCOMPARE(nowy.size(), ROZMIAR_ZESTAWU);
      QVERIFY(nowy != stary_zestaw);
      QVERIFY(!okno->zmieniony());
    }
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), pliki);  // no temporary file left
  }

  // Each file, once in its place, has its folder put on the device too: a power cut right after
  // the save then keeps the new file. A folder the file system cannot sync leaves the save done,
  // without a word: the new file is already what every reader gets.
  void theFolderIsSyncedOnceEachFileIsInPlace() {
    TfrChild* okno = zapisany_i_zmieniony(folder.path());
    QVERIFY(okno);
    QStringList kroki;
    ustaw_awarie_zapisu([&](krok_zapisu k, const QString& sciezka) {
      if (k == krok_zapisu::zatwierdzenie || k == krok_zapisu::synchronizacja_folderu)
        kroki << QStringLiteral("%1 %2").arg(QFileInfo(sciezka).fileName()).arg(int(k));
      return k == krok_zapisu::synchronizacja_folderu;
    });
    const QString zatwierdzenie = QString::number(int(krok_zapisu::zatwierdzenie));
    const QString synchronizacja = QString::number(int(krok_zapisu::synchronizacja_folderu));

    QVERIFY(glowne->MPK_02Click());
    QCOMPARE(kroki, (QStringList{"x.set " + zatwierdzenie, "x.set " + synchronizacja,
                                 "x.txt " + zatwierdzenie, "x.txt " + synchronizacja}));
    QVERIFY(skrypt->zadane.empty());
    QVERIFY(!okno->zmieniony());
    const bajty b = okno->ustawienia->zapisz();
    QCOMPARE(czytaj(plik(QStringLiteral("x.set"))),
             QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size())));
  }

  // A temporary file that came out one byte longer than the set is never committed.
  void aLongerFileFailsTheSizeCheck() {
    TfrChild* okno = zapisany_i_zmieniony(folder.path());
    QVERIFY(okno);
    const QByteArray stary_zestaw = czytaj(plik(QStringLiteral("x.set")));
    const QByteArray stary_raport = czytaj(plik(QStringLiteral("x.txt")));
    const QStringList pliki = QDir(folder.path()).entryList(QDir::Files);
    ustaw_zmiane_zapisu([](QFileDevice& tymczasowy) { tymczasowy.write("x", 1); });
    const auto bez_zmiany = qScopeGuard([] { ustaw_zmiane_zapisu({}); });

    QVERIFY(!glowne->MPK_02Click());
    QCOMPARE(skrypt->ile(rodzaj::blad), 1);
    QVERIFY(skrypt->zadane.back().tekst.endsWith(
        QStringLiteral("The written file has %1 bytes instead of %2.")
            .arg(ROZMIAR_ZESTAWU + 1)
            .arg(ROZMIAR_ZESTAWU)));
    QCOMPARE(czytaj(plik(QStringLiteral("x.set"))), stary_zestaw);
    QCOMPARE(czytaj(plik(QStringLiteral("x.txt"))), stary_raport);
    QVERIFY(okno->zmieniony());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), pliki);
  }

  void aFullDiskKeepsTheOldFiles() {
    const QString maly = plik(QStringLiteral("maly"));
    QVERIFY(QDir().mkpath(maly));
    if (!moze_montowac ||
        mount("tmpfs", QFile::encodeName(maly).constData(), "tmpfs", 0, "size=64k") != 0)
      QSKIP("this process may not mount a small file system");
    const auto odmontuj =
        qScopeGuard([&] { umount2(QFile::encodeName(maly).constData(), MNT_DETACH); });
    TfrChild* okno = zapisany_i_zmieniony(maly);
    QVERIFY(okno);
    const QDir katalog(maly);
    const QByteArray stary_zestaw = czytaj(katalog.filePath(QStringLiteral("x.set")));
    const QByteArray stary_raport = czytaj(katalog.filePath(QStringLiteral("x.txt")));
    QCOMPARE(stary_zestaw.size(), ROZMIAR_ZESTAWU);
    zapelnij(katalog.filePath(QStringLiteral("pelny")));

    QVERIFY(!glowne->MPK_02Click());
    QCOMPARE(skrypt->ile(rodzaj::blad), 1);
    QVERIFY(okno->zmieniony());
    QCOMPARE(czytaj(katalog.filePath(QStringLiteral("x.set"))), stary_zestaw);
    QCOMPARE(czytaj(katalog.filePath(QStringLiteral("x.txt"))), stary_raport);
    QCOMPARE(
        katalog.entryList(QDir::Files),
        (QStringList{QStringLiteral("pelny"), QStringLiteral("x.set"), QStringLiteral("x.txt")}));

    // With room again the same save goes through.
    QVERIFY(QFile::remove(katalog.filePath(QStringLiteral("pelny"))));
    QVERIFY(glowne->MPK_02Click());
    QVERIFY(!okno->zmieniony());
    QVERIFY(czytaj(katalog.filePath(QStringLiteral("x.set"))) != stary_zestaw);
  }
};

QTEST_MAIN(Zapis)
#include "zapis_test.moc"
