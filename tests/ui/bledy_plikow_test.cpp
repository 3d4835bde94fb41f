// What a user meets through the File commands when a file is not what it should be: a folder that
// takes no writes, a settings file cut short or grown. Each ends in one clear message; the open
// windows and the files already on the disk stay as they were.
#include <QDir>
#include <QtTest>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include "glowne_testowe.h"
#include "montowanie_testowe.h"
#include "platform/komunikaty_urzadzenia.h"

namespace {

using rodzaj = uslugi_skryptowe::rodzaj;

constexpr int ROZMIAR_ZESTAWU = 11674;  // a set without media

// The superuser writes into any folder whatever its permissions: for it a read-only folder is a
// read-only mount.
bool moze_montowac = false;
bool nadzorca() {
  return geteuid() == 0;
}

}  // namespace

class BledyPlikow : public QObject {
  Q_OBJECT
  QTemporaryDir folder;
  uslugi_skryptowe* skrypt = nullptr;
  std::unique_ptr<TfrMain> glowne;
  QString zamkniety;  // the folder the test makes read-only, while it exists

  QString plik(const QString& nazwa) const { return folder.filePath(nazwa); }
  int okna() const { return int(glowne->obszar()->subWindowList().size()); }

  TfrChild* nowy_zmieniony_k740() {
    glowne->findChild<QAction*>(QStringLiteral("MPK_11"))->trigger();
    TfrChild* okno = glowne->aktywne();
    zmien(okno, "100");
    return okno;
  }

  // A folder that takes writes until zablokuj() makes it read-only.
  bool przygotuj_folder() {
    zamkniety = plik(QStringLiteral("zamkniety"));
    if (!QDir().mkpath(zamkniety)) return false;
    if (!nadzorca()) return true;
    return moze_montowac &&
           mount("tmpfs", QFile::encodeName(zamkniety).constData(), "tmpfs", 0, "size=256k") == 0;
  }
  bool zablokuj() {
    bool zablokowany = false;
    if (nadzorca()) {
      zablokowany = mount(nullptr, QFile::encodeName(zamkniety).constData(), nullptr,
                          MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    } else {
      const QDir d(zamkniety);
      for (const QString& n : d.entryList(QDir::Files))
        QFile::setPermissions(d.filePath(n), QFile::ReadOwner);
      zablokowany = QFile::setPermissions(zamkniety, QFile::ReadOwner | QFile::ExeOwner);
    }
    // Whatever the means, the folder must refuse a new file now.
    QFile proba(QDir(zamkniety).filePath(QStringLiteral("proba")));
    return zablokowany && !proba.open(QIODevice::WriteOnly);
  }
  void odblokuj() {
    if (zamkniety.isEmpty()) return;
    if (nadzorca()) {
      umount2(QFile::encodeName(zamkniety).constData(), MNT_DETACH);
    } else {
      QFile::setPermissions(zamkniety, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
      const QDir d(zamkniety);
      for (const QString& n : d.entryList(QDir::Files))
        QFile::setPermissions(d.filePath(n), QFile::ReadOwner | QFile::WriteOwner);
    }
    QDir(zamkniety).removeRecursively();
    zamkniety.clear();
  }

 public:
  // Before the application object starts any thread.
  static void initMain() {
    if (nadzorca()) moze_montowac = wlasna_przestrzen_montowania();
  }

 private slots:
  void initTestCase() { zainstaluj_komunikaty_urzadzenia(); }
  void init() { glowne = otworz_glowne(folder.path(), skrypt); }
  void cleanup() {
    zamknij_glowne(glowne);
    odblokuj();
  }

  void saveAsIntoAReadOnlyFolderKeepsTheSet() {
    if (!przygotuj_folder() || !zablokuj()) QSKIP("no read-only folder can be made here");
    TfrChild* okno = nowy_zmieniony_k740();
    const bajty przed = okno->ustawienia->zapisz();
    zmien(okno, "99");
    skrypt->zadane.clear();

    skrypt->pliki.push_back(wybrany_plik{QDir(zamkniety).filePath(QStringLiteral("x.set")), 1});
    QVERIFY(!glowne->MPK_03Click());
    QCOMPARE(skrypt->ile(rodzaj::blad), 1);
    QCOMPARE(int(skrypt->zadane.size()), 2);  // the file dialog, then the error
    QVERIFY(skrypt->zadane.back().tekst.contains(QStringLiteral("x.set")));
    QVERIFY(okno->zmieniony());
    QVERIFY(okno->sciezka.isEmpty());
    QVERIFY(QDir(zamkniety).entryList(QDir::Files).isEmpty());

    // Nothing was lost: the same set saved elsewhere holds the last change.
    skrypt->pliki.push_back(wybrany_plik{plik(QStringLiteral("y.set")), 1});
    QVERIFY(glowne->MPK_03Click());
    QVERIFY(!okno->zmieniony());
    const QByteArray y = czytaj(plik(QStringLiteral("y.set")));
    QCOMPARE(y.size(), ROZMIAR_ZESTAWU);
    QVERIFY(y != QByteArray(reinterpret_cast<const char*>(przed.data()), qsizetype(przed.size())));
  }

  void saveInPlaceAfterTheFolderTurnedReadOnlyKeepsTheOldFile() {
    if (!przygotuj_folder()) QSKIP("no read-only folder can be made here");
    TfrChild* okno = nowy_zmieniony_k740();
    const QString x = QDir(zamkniety).filePath(QStringLiteral("x.set"));
    skrypt->pliki.push_back(wybrany_plik{x, 1});
    QVERIFY(glowne->MPK_03Click());
    const QByteArray stary = czytaj(x);
    const QByteArray stary_raport = czytaj(QDir(zamkniety).filePath(QStringLiteral("x.txt")));
    QCOMPARE(stary.size(), ROZMIAR_ZESTAWU);
    if (!zablokuj()) QSKIP("no read-only folder can be made here");
    zmien(okno, "99");
    skrypt->zadane.clear();

    QVERIFY(!glowne->MPK_02Click());
    QCOMPARE(skrypt->ile(rodzaj::blad), 1);
    QCOMPARE(int(skrypt->zadane.size()), 1);
    QVERIFY(okno->zmieniony());
    QCOMPARE(okno->sciezka, QFileInfo(x).absoluteFilePath());
    QCOMPARE(czytaj(x), stary);
    QCOMPARE(czytaj(QDir(zamkniety).filePath(QStringLiteral("x.txt"))), stary_raport);
  }

  void openingAFolderOpensNothing() {
    TfrChild* okno = nowy_zmieniony_k740();
    const QString sciezka = plik(QStringLiteral("folder.set"));
    QVERIFY(QDir().mkpath(sciezka));
    skrypt->zadane.clear();
    skrypt->pliki.push_back(wybrany_plik{sciezka, 1});
    glowne->findChild<QAction*>(QStringLiteral("MPK_01"))->trigger();
    QCOMPARE(okna(), 1);
    QCOMPARE(glowne->aktywne(), okno);
    QVERIFY(okno->zmieniony());
    QCOMPARE(int(skrypt->zadane.size()), 2);  // the file dialog, then one message
    QVERIFY(!skrypt->zadane.back().tekst.trimmed().isEmpty());
  }

  // Files cut short anywhere, or grown by a byte: one message, no window, and the set already
  // open keeps its change.
  void damagedFileOpensNothing_data() {
    QTest::addColumn<int>("dlugosc");
    QTest::addColumn<bool>("pusty");  // the program's own "empty file" message
    QTest::newRow("0 bytes") << 0 << true;
    QTest::newRow("1 byte") << 1 << false;
    QTest::newRow("the version name without its zero") << 10 << false;
    QTest::newRow("the name and its check byte") << 12 << false;
    QTest::newRow("through the users block") << 200 << false;
    QTest::newRow("half") << ROZMIAR_ZESTAWU / 2 << false;
    QTest::newRow("one byte short") << ROZMIAR_ZESTAWU - 1 << false;
    QTest::newRow("one byte more") << ROZMIAR_ZESTAWU + 1 << false;
  }
  void damagedFileOpensNothing() {
    QFETCH(int, dlugosc);
    QFETCH(bool, pusty);
    TfrChild* okno = nowy_zmieniony_k740();
    QByteArray tresc = bajty_zestawu(6);
    QCOMPARE(tresc.size(), ROZMIAR_ZESTAWU);
    tresc = dlugosc <= tresc.size() ? tresc.left(dlugosc) : tresc + QByteArray(1, '\0');
    const QString sciezka = plik(QStringLiteral("uszkodzony.set"));
    pisz(sciezka, tresc);
    skrypt->zadane.clear();

    skrypt->pliki.push_back(wybrany_plik{sciezka, 1});
    glowne->findChild<QAction*>(QStringLiteral("MPK_01"))->trigger();
    QCOMPARE(okna(), 1);
    QCOMPARE(glowne->aktywne(), okno);
    QVERIFY(okno->zmieniony());
    QCOMPARE(int(skrypt->zadane.size()), 2);  // the file dialog, then one message
    const auto& komunikat = skrypt->zadane.back();
    QCOMPARE(komunikat.co, rodzaj::informacja);
    QVERIFY(!komunikat.tekst.trimmed().isEmpty());
    QCOMPARE(komunikat.tekst.startsWith(QStringLiteral("The selected file is empty")), pusty);
    if (!pusty)
      QVERIFY2(komunikat.tekst.contains(QStringLiteral("format")), qPrintable(komunikat.tekst));
    QCOMPARE(czytaj(sciezka), tresc);  // the file itself is left alone
  }
};

QTEST_MAIN(BledyPlikow)
#include "bledy_plikow_test.moc"
