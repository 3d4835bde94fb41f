// What a user meets through the File commands when a file is not what it should be: a folder that
// takes no writes, a settings file cut short or grown, a path that is no file at all or a file
// far too large. Each ends in one clear message; the open windows and the files already on the
// disk stay as they were.
#include <QComboBox>
#include <QDir>
#include <QtTest>
#include <chrono>
#include <new>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "bench/pelna_pamiec_mediow.h"
#include "glowne_testowe.h"
#include "montowanie_testowe.h"
#include "platform/komunikaty_urzadzenia.h"
#include "rejestr/najwieksze_pliki.h"
#include "rekord_rejestru.h"
#include "straznik.h"
#include "test_glownego_okna.h"

namespace {

using rodzaj = uslugi_skryptowe::rodzaj;

constexpr int ROZMIAR_ZESTAWU = 11674;  // a set without media

// The superuser writes into any folder whatever its permissions: for it a read-only folder is a
// read-only mount.
bool moze_montowac = false;
bool nadzorca() {
  return geteuid() == 0;
}

// Long enough for a sanitizer build on a busy machine; a command that waits on the file never
// ends at all.
constexpr std::chrono::seconds NAJDLUZEJ{20};

// The two commands that read a file the user names, and the largest file each can open.
struct polecenie_otwarcia {
  const char* akcja;
  qint64 najwiekszy;
};
const polecenie_otwarcia OTWORZ_USTAWIENIA{"MPK_01", NAJWIEKSZY_PLIK_USTAWIEN};
const polecenie_otwarcia OTWORZ_REJESTR{"MPK_012", NAJWIEKSZY_REJESTR};

// What a path names instead of a settings or register file: no file, then files too large.
enum class nie_plik_ustawien { potok, urzadzenie, folder, bajt_za_duzy, gigabajty, bez_konca };

// A file of `rozmiar` bytes that takes no room on the disk; empty when the file system cannot.
QString rzadki_plik(const QString& sciezka, qint64 rozmiar) {
  QFile f(sciezka);
  return f.open(QIODevice::WriteOnly) && f.resize(rozmiar) ? sciezka : QString();
}

// One register record of the largest size: the settings set at its end, the header padded with
// zeros up to it; written with a seek over the padding so that it takes little of the disk.
void dopisz_najwiekszy_rekord(QFile& f, const QByteArray& zestaw) {
  const qint64 l = NAJDLUZSZY_REKORD_REJESTRU, h = l - 2 - zestaw.size();
  const qint64 poczatek = f.pos();
  const char naglowek[] = {
      char(l & 0xff), char(l >> 8), char(h & 0xff), char(h >> 8), 24, 2, 29, 12, 30};
  QVERIFY(f.write(naglowek, sizeof naglowek) == sizeof naglowek);
  QVERIFY(f.seek(poczatek + 2 + h));
  QVERIFY(f.write(zestaw) == zestaw.size());
}

}  // namespace

class BledyPlikow : public test_glownego_okna {
  Q_OBJECT
  QString zamkniety;  // the folder the test makes read-only, while it exists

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
  void cleanup() {
    test_glownego_okna::cleanup();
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

  // A path that names no file the command can open is refused without waiting on it or reading
  // it: one message naming it, and the set already open keeps its change.
  void notASettingsFileIsRefusedUnread_data() {
    QTest::addColumn<QString>("akcja");
    QTest::addColumn<qint64>("najwiekszy");
    QTest::addColumn<int>("co");
    for (const auto& polecenie :
         {std::pair{"settings", OTWORZ_USTAWIENIA}, std::pair{"register", OTWORZ_REJESTR}}) {
      const char* opis = polecenie.first;
      const polecenie_otwarcia& p = polecenie.second;
      const auto wiersz = [&](const char* przypadek, nie_plik_ustawien co) {
        QTest::addRow("%s, %s", opis, przypadek)
            << QString::fromLatin1(p.akcja) << p.najwiekszy << int(co);
      };
      wiersz("FIFO", nie_plik_ustawien::potok);
      wiersz("character device", nie_plik_ustawien::urzadzenie);
      wiersz("folder", nie_plik_ustawien::folder);
      wiersz("one byte over the largest", nie_plik_ustawien::bajt_za_duzy);
      wiersz("4 GiB and a byte", nie_plik_ustawien::gigabajty);
      // A regular file whose size says 0 and whose content has no end: one that grows while it
      // is read.
      wiersz("endless regular file", nie_plik_ustawien::bez_konca);
    }
  }
  void notASettingsFileIsRefusedUnread() {
    QFETCH(QString, akcja);
    QFETCH(qint64, najwiekszy);
    QFETCH(int, co);
    QString sciezka;
    switch (nie_plik_ustawien(co)) {
      case nie_plik_ustawien::potok:
        sciezka = plik(QStringLiteral("potok.dat"));
        QFile::remove(sciezka);  // from the row before
        QCOMPARE(mkfifo(QFile::encodeName(sciezka).constData(), 0600), 0);
        break;
      case nie_plik_ustawien::urzadzenie:
        sciezka = QStringLiteral("/dev/zero");
        break;
      case nie_plik_ustawien::folder:
        sciezka = plik(QStringLiteral("folder.dat"));
        QVERIFY(QDir().mkpath(sciezka));
        break;
      case nie_plik_ustawien::bajt_za_duzy:
        sciezka = rzadki_plik(plik(QStringLiteral("duzy.dat")), najwiekszy + 1);
        break;
      case nie_plik_ustawien::gigabajty:
        sciezka = rzadki_plik(plik(QStringLiteral("ogromny.dat")), (qint64(4) << 30) + 1);
        break;
      case nie_plik_ustawien::bez_konca:
        sciezka = QStringLiteral("/proc/self/pagemap");
        if (!QFile(sciezka).open(QIODevice::ReadOnly)) sciezka.clear();
        break;
    }
    if (sciezka.isEmpty()) QSKIP("no such file can be made here");
    TfrChild* okno = nowy_zmieniony_k740();
    skrypt->zadane.clear();

    skrypt->pliki.push_back(wybrany_plik{sciezka, 1});
    {
      const straznik s(("opening " + sciezka).toStdString(), NAJDLUZEJ);
      glowne->findChild<QAction*>(akcja)->trigger();
    }
    QCOMPARE(okna(), 1);
    QCOMPARE(glowne->aktywne(), okno);
    QVERIFY(okno->zmieniony());
    QCOMPARE(int(skrypt->zadane.size()), 2);  // the file dialog, then one message
    const auto& komunikat = skrypt->zadane.back();
    QCOMPARE(komunikat.co, rodzaj::blad);
    QVERIFY2(komunikat.tekst.contains(QDir::toNativeSeparators(sciezka)),
             qPrintable(komunikat.tekst));
    const bool za_duzy = co >= int(nie_plik_ustawien::bajt_za_duzy);
    QVERIFY2(
        komunikat.tekst.endsWith(
            za_duzy ? QStringLiteral("The file is too large (more than %1 bytes).").arg(najwiekszy)
                    : QStringLiteral("This is not a file.")),
        qPrintable(komunikat.tekst));
  }

  // The largest files a device makes still open: a set with a full media memory, and a register
  // as large as one is let be, its last record too.
  void theLargestFilesOpen_data() {
    QTest::addColumn<QString>("akcja");
    QTest::newRow("settings, full media memory") << QString::fromLatin1(OTWORZ_USTAWIENIA.akcja);
    QTest::newRow("register, the most records of the largest size")
        << QString::fromLatin1(OTWORZ_REJESTR.akcja);
  }
  void theLargestFilesOpen() {
    QFETCH(QString, akcja);
    const bajty b = pelna_pamiec::plik(6);
    zainstaluj_komunikaty_urzadzenia();  // filling the memory put its own in for a while
    const QByteArray zestaw(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
    QVERIFY(zestaw.size() <= NAJWIEKSZY_PLIK_USTAWIEN);
    QString sciezka;
    if (akcja == QLatin1String(OTWORZ_USTAWIENIA.akcja)) {
      sciezka = plik(QStringLiteral("pelny.set"));
      pisz(sciezka, zestaw);
    } else {
      // A set with a full memory is longer than a record can be; one without media fits.
      const QByteArray maly = bajty_zestawu(6);
      sciezka = plik(QStringLiteral("pelny.dat"));
      QFile f(sciezka);
      QVERIFY(f.open(QIODevice::WriteOnly));
      for (qint64 i = 0; i < NAJWIECEJ_REKORDOW_REJESTRU; ++i) dopisz_najwiekszy_rekord(f, maly);
      QCOMPARE(f.size(), NAJWIEKSZY_REJESTR);
      skrypt->dialogi.push_back([](QDialog& d) {
        auto* lista = d.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
        if (lista->count() != NAJWIECEJ_REKORDOW_REJESTRU) return int(QDialog::Rejected);
        lista->setCurrentIndex(lista->count() - 1);
        return int(QDialog::Accepted);
      });
    }
    skrypt->pliki.push_back(wybrany_plik{sciezka, 1});
    glowne->findChild<QAction*>(akcja)->trigger();
    QCOMPARE(okna(), 1);
    QCOMPARE(skrypt->ile(rodzaj::blad), 0);
  }

  // A register as large as one is let be, made wholly of records too short to hold a settings
  // set (nine bytes each: a header and no payload), offers nothing to choose: one message names
  // the file, without the chooser, and the set already open keeps its change.
  void aRegisterOfRecordsTooShortForASetIsRefused() {
    const QByteArray krotki = rekord({}, {24, 2, 29, 12, 30});
    QByteArray tresc(NAJWIEKSZY_REJESTR, '\0');
    for (qsizetype p = 0; p + krotki.size() <= tresc.size(); p += krotki.size())
      std::copy(krotki.begin(), krotki.end(), tresc.begin() + p);
    const QString sciezka = plik(QStringLiteral("drobne.dat"));
    pisz(sciezka, tresc);
    tresc.clear();
    TfrChild* okno = nowy_zmieniony_k740();
    skrypt->zadane.clear();

    skrypt->pliki.push_back(wybrany_plik{sciezka, 1});
    {
      const straznik s("opening a register of tiny records", NAJDLUZEJ);
      glowne->findChild<QAction*>(QStringLiteral("MPK_012"))->trigger();
    }
    QCOMPARE(okna(), 1);
    QCOMPARE(glowne->aktywne(), okno);
    QVERIFY(okno->zmieniony());
    QCOMPARE(skrypt->ile(rodzaj::dialog), 0);
    QCOMPARE(int(skrypt->zadane.size()), 2);  // the file dialog, then one message
    const auto& komunikat = skrypt->zadane.back();
    QCOMPARE(komunikat.co, rodzaj::blad);
    QCOMPARE(komunikat.tekst, QDir::toNativeSeparators(sciezka) +
                                  QStringLiteral("\nThe file holds no settings set."));
  }

  // Among records of whole sets, records too short for one, even by a byte, are no choice: the
  // chooser lists the sets alone, the first of them decides the device, and each opens.
  void onlyRecordsThatHoldASetAreListed() {
    const QByteArray zestaw = bajty_zestawu(6);
    QCOMPARE(zestaw.size(), qsizetype(NAJKROTSZY_ZESTAW));  // a set without media is the shortest
    QByteArray drobne;
    for (int i = 0; i < 1000; ++i) drobne += rekord({}, {9, 3, 1, 7, 5});
    const QByteArray tresc = drobne + rekord(zestaw, {14, 5, 3, 9, 7}) +
                             rekord(zestaw.left(zestaw.size() - 1), {15, 6, 4, 10, 8}) + drobne +
                             rekord(zestaw, {23, 12, 31, 23, 59}) + rekord("K", {1, 1, 1, 0, 0});
    const QString sciezka = plik(QStringLiteral("mieszany.dat"));
    pisz(sciezka, tresc);

    QStringList lista;
    skrypt->dialogi.push_back([&lista](QDialog& d) {
      auto* c = d.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
      for (int i = 0; i < c->count(); ++i) lista << c->itemText(i);
      c->setCurrentIndex(c->count() - 1);
      return int(QDialog::Accepted);
    });
    skrypt->pliki.push_back(wybrany_plik{sciezka, 1});
    glowne->findChild<QAction*>(QStringLiteral("MPK_012"))->trigger();
    QCOMPARE(lista, (QStringList{"2014-05-03   09:07", "2023-12-31   23:59"}));
    QCOMPARE(okna(), 1);
    QCOMPARE(glowne->aktywne()->windowTitle(),
             QStringLiteral("K740 - mieszany.dat - 2023-12-31   23:59"));
    QCOMPARE(skrypt->ile(rodzaj::blad), 0);
    QCOMPARE(skrypt->ile(rodzaj::informacja), 0);
  }

  // Memory that runs out while a file is being opened is told, and the program goes on with its
  // other windows as they were.
  void runningOutOfMemoryWhileOpeningIsTold_data() {
    QTest::addColumn<QString>("akcja");
    QTest::newRow("settings file, in the fuel dialog")
        << QString::fromLatin1(OTWORZ_USTAWIENIA.akcja);
    QTest::newRow("register, in the record chooser") << QString::fromLatin1(OTWORZ_REJESTR.akcja);
  }
  void runningOutOfMemoryWhileOpeningIsTold() {
    QFETCH(QString, akcja);
    const QByteArray r740 = bajty_zestawu(8);
    QByteArray tresc = r740;
    if (akcja == QLatin1String(OTWORZ_REJESTR.akcja)) {
      const int l = 2 + 7 + int(r740.size());
      tresc = QByteArray("\0\0\7\0\x18\x02\x1d\x0c\x1e", 9) + r740;
      tresc[0] = char(l & 0xff);
      tresc[1] = char(l >> 8);
    }
    const QString sciezka = plik(QStringLiteral("r740.dat"));
    pisz(sciezka, tresc);
    TfrChild* okno = nowy_zmieniony_k740();
    skrypt->zadane.clear();

    skrypt->pliki.push_back(wybrany_plik{sciezka, 1});
    skrypt->dialogi.push_back([](QDialog&) -> int { throw std::bad_alloc(); });
    glowne->findChild<QAction*>(akcja)->trigger();
    QCOMPARE(okna(), 1);
    QCOMPARE(glowne->aktywne(), okno);
    QVERIFY(okno->zmieniony());
    QCOMPARE(skrypt->ile(rodzaj::dialog), 1);
    QCOMPARE(skrypt->ile(rodzaj::blad), 1);
    QCOMPARE(int(skrypt->zadane.size()), 3);  // the file dialog, the dialog, one message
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
