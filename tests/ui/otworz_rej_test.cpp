// The register chooser on small registers built in memory.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <array>

#include "Otworz_rej_ust.h"
#include "Ujezykwersje.h"
#include "glowne_testowe.h"
#include "model/sett.h"
#include "rekord_rejestru.h"
#include "teksty/teksty_programu.h"

namespace {

// Payloads told apart by their filler; the first one decides the device.
const QByteArray TRESC_1 = QByteArray("K740 v2.00") + QByteArray(20, '\x11');
// The payloads are 10 + 20 = 30, 10 + 30 = 40 and 10 + 2 = 12 bytes long. These are the lengths
// the dialog must report.
const QByteArray TRESC_2 = QByteArray("K740 v2.00") + QByteArray(30, '\x22');
const QByteArray TRESC_3 = QByteArray("K740 v2.00") + QByteArray(2, '\x33');

// Records at 0, 39 and 90; the second has two more header bytes, so its payload starts at
// 39 + 2 + 9.
QByteArray trzy_rekordy(const QByteArray& pierwsza_tresc = TRESC_1) {
  // Each record is a header plus its payload. The first is 9 + 30 = 39 bytes. The second is 11 +
  // 40 = 51 bytes, so the third starts at 39 + 51 = 90, and its payload starts at 99. The file is
  // 111 bytes in all.
  return rekord(pierwsza_tresc, {9, 3, 1, 7, 5}) +
         rekord(TRESC_2, {14, 5, 3, 9, 7}, QByteArray("\xAA\xBB", 2)) +
         rekord(TRESC_3, {23, 12, 31, 23, 59});
}

// Each list entry comes from a record's date fields. For example, {9, 3, 1, 7, 5} reads as
// "2009-03-01   07:05": the year is 2000 plus the first field, and three spaces separate the date
// from the time.
const QStringList OPISY = {"2009-03-01   07:05", "2014-05-03   09:07", "2023-12-31   23:59"};

// The combo box's entries, in order.
QStringList lista(const TFopen_rej& d) {
  const auto* c = d.findChild<QComboBox*>("ComboBox1");
  QStringList l;
  for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
  return l;
}

}  // namespace

// The three fields receive the dialog's results through the pointers passed to it. init resets
// them to -1, -1 and "untouched", so a test can tell when nothing was written.
class OtworzRej : public QObject {
  Q_OBJECT
  qint64 offset = -1;
  qint64 dlugosc = -1;
  QString opis;

 private slots:
  void init() {
    offset = -1;
    dlugosc = -1;
    opis = QStringLiteral("untouched");
  }
  // teksty changes the program language, and later tests expect the default language.
  void cleanup() { nr_jezyka = JEZYK_DOMYSLNY; }

  // OK without touching the list opens the first record: its results are there before any choice.
  void pierwszyOdRazu() {
    const QByteArray plik = trzy_rekordy();
    TFopen_rej d(nullptr, plik, &offset, &dlugosc, &opis);
    QVERIFY(!d.pusty());
    QCOMPARE(lista(d), OPISY);
    QCOMPARE(d.findChild<QComboBox*>("ComboBox1")->currentIndex(), 0);
    QCOMPARE(d.wybor, 0);
    // 9 is the first payload's offset: the first record's header is 9 bytes.
    QCOMPARE(offset, 9);
    QCOMPARE(dlugosc, 30);
    QCOMPARE(opis, OPISY[0]);
    QCOMPARE(plik.mid(offset, dlugosc), TRESC_1);
    QVERIFY(d.findChild<QPushButton*>("Botworz")->isEnabled());
  }

  void wybor_data() {
    QTest::addColumn<int>("indeks");
    QTest::addColumn<qint64>("offset_tresci");
    QTest::addColumn<qint64>("dlugosc_tresci");
    QTest::addColumn<QByteArray>("tresc");
    // The second record starts at 39 and has an 11-byte header, so its payload starts at 50 and is
    // 40 bytes long. The third payload starts at 90 + 9 = 99 and is 12 bytes long.
    QTest::newRow("second, longer header") << 1 << qint64(50) << qint64(40) << TRESC_2;
    QTest::newRow("third") << 2 << qint64(99) << qint64(12) << TRESC_3;
  }
  void wybor() {
    QFETCH(int, indeks);
    QFETCH(qint64, offset_tresci);
    QFETCH(qint64, dlugosc_tresci);
    QFETCH(QByteArray, tresc);
    const QByteArray plik = trzy_rekordy();
    TFopen_rej d(nullptr, plik, &offset, &dlugosc, &opis);
    auto* lista = d.findChild<QComboBox*>("ComboBox1");
    lista->setCurrentIndex(indeks);
    QCOMPARE(d.wybor, indeks);
    QCOMPARE(offset, offset_tresci);
    QCOMPARE(dlugosc, dlugosc_tresci);
    QCOMPARE(opis, OPISY[indeks]);
    QCOMPARE(plik.mid(offset, dlugosc), tresc);
    // And back to the first.
    lista->setCurrentIndex(0);
    QCOMPARE(offset, 9);
    QCOMPARE(dlugosc, 30);
    QCOMPARE(opis, OPISY[0]);
  }

  void urzadzenie_data() {
    QTest::addColumn<QByteArray>("plik");
    QTest::addColumn<QString>("nazwa");
    QTest::newRow("K740 set first") << trzy_rekordy() << "K740";
    QTest::newRow("R740 set first") << trzy_rekordy("R740 v2.00 and the rest") << "R740";
    // A payload that does not begin like the K740 ones is named R740, even eight NUL bytes.
    QTest::newRow("any other first byte") << trzy_rekordy(QByteArray(8, '\0')) << "R740";
    // Decided by the first record alone.
    QTest::newRow("R740 then K740")
        << rekord("R740 v2.00", {9, 3, 1, 7, 5}) + rekord("K740 v2.00", {9, 3, 1, 7, 6}) << "R740";
  }
  void urzadzenie() {
    QFETCH(QByteArray, plik);
    QFETCH(QString, nazwa);
    TFopen_rej d(nullptr, plik, &offset, &dlugosc, &opis);
    QCOMPARE(d.findChild<QLabel*>("Ldev_name")->text(), nazwa);
    QCOMPARE(d.urzadzenie(), nazwa);
  }

  // The list ends at the first record that does not fit; with none left there is nothing to open.
  void niepelne_data() {
    QTest::addColumn<QByteArray>("plik");
    QTest::addColumn<int>("ile");
    const QByteArray pelny = trzy_rekordy();
    // Dropping the last byte of the 111-byte file leaves the third record one byte short, so only
    // two entries remain.
    QTest::newRow("last record cut short") << pelny.left(pelny.size() - 1) << 2;
    QTest::newRow("empty file") << QByteArray() << 0;
    QTest::newRow("shorter than a header") << QByteArray("\x20\x00\x07", 3) << 0;
    // A record of length 0 ends the list before any entry.
    QTest::newRow("length 0") << QByteArray(40, '\0') << 0;
    // The first record needs 39 bytes, and only 20 remain.
    QTest::newRow("first record past the end") << pelny.left(20) << 0;
    QTest::newRow("header longer than the record")
        << QByteArray("\x0a\x00\x20\x00\x09\x03\x01\x07\x05\x00", 10) << 0;
  }
  void niepelne() {
    QFETCH(QByteArray, plik);
    QFETCH(int, ile);
    TFopen_rej d(nullptr, plik, &offset, &dlugosc, &opis);
    QCOMPARE(lista(d), OPISY.mid(0, ile));
    QCOMPARE(d.pusty(), ile == 0);
    QCOMPARE(d.findChild<QPushButton*>("Botworz")->isEnabled(), ile > 0);
    // For non-empty lists the results are checked by other tests; only the empty case must leave
    // the outputs untouched.
    if (ile > 0) return;
    QCOMPARE(offset, -1);
    QCOMPARE(dlugosc, -1);
    QCOMPARE(opis, QStringLiteral("untouched"));
    QCOMPARE(d.findChild<QLabel*>("Ldev_name")->text(), QString());
    // Cancel still closes it.
    d.open();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    d.findChild<QPushButton*>("Banuluj")->click();
    QCOMPARE(d.result(), int(QDialog::Rejected));
  }

  // A caller that wants only some of the results.
  void bezMiejscNaWyniki() {
    // Null pointers for the offset and the description: only the length is written, here 12 for
    // the third record.
    TFopen_rej d(nullptr, trzy_rekordy(), nullptr, &dlugosc, nullptr);
    d.findChild<QComboBox*>("ComboBox1")->setCurrentIndex(2);
    QCOMPARE(dlugosc, 12);
  }

  void teksty_data() {
    QTest::addColumn<int>("jezyk");
    QTest::addColumn<QStringList>("teksty");
    QTest::newRow("Polish") << 0
                            << QStringList{"Ustawienia z pliku rejestru ustawień...",
                                           "Wybierz zestaw ustawień z listy:", "Otwórz ustawienia",
                                           "Anuluj"};
    QTest::newRow("English") << 1
                             << QStringList{"Settings in setting log file...",
                                            "Select a setting from the list:", "Open settings",
                                            "Cancel"};
  }
  void teksty() {
    QFETCH(int, jezyk);
    QFETCH(QStringList, teksty);
    // Set before construction, because the dialog takes its texts when it is made.
    nr_jezyka = jezyk;
    TFopen_rej d(nullptr, trzy_rekordy(), &offset, &dlugosc, &opis);
    const QStringList na_oknie = {d.windowTitle(), d.findChild<QLabel*>("Lopis1")->text(),
                                  d.findChild<QPushButton*>("Botworz")->text(),
                                  d.findChild<QPushButton*>("Banuluj")->text()};
    QCOMPARE(na_oknie, teksty);
    QVERIFY(d.komunikaty == teksty_programu(jezyk));
  }

  // A record whose date or time does not exist stops the register command before the chooser
  // shows: the error names the file and what is not a date or time, and no settings window opens,
  // not even for a good first record.
  void niemozliwaData_data() {
    QTest::addColumn<data_rekordu>("data");
    QTest::addColumn<QString>("blad");
    QTest::newRow("month 13, hour 25") << data_rekordu{99, 13, 45, 25, 61} << "99-13-45";
    QTest::newRow("minute 60") << data_rekordu{9, 3, 1, 7, 60} << "7:60";
  }
  void niemozliwaData() {
    QFETCH(data_rekordu, data);
    QFETCH(QString, blad);
    // The bytes of a newly made settings set, copied into a byte array to serve as the payload of
    // both records.
    const bajty b = nowe_ustawienia(6)->zapisz();
    const QByteArray zestaw(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));

    QTemporaryDir folder;
    uslugi_skryptowe* skrypt = nullptr;
    // otworz_glowne fills in skrypt, which the lines below use to queue answers and read back the
    // messages requested.
    auto glowne = otworz_glowne(folder.path(), skrypt);
    const QString sciezka = folder.filePath(QStringLiteral("rej.dat"));
    pisz(sciezka, rekord(zestaw, {9, 3, 1, 7, 5}) + rekord(zestaw, data));
    // The answer the next file dialog gets: the register file just written.
    skrypt->pliki.push_back(wybrany_plik{sciezka, 1});
    // Queued to accept the next dialog. A dialog count of 0 then shows that the chooser was never
    // shown.
    skrypt->dialog_konczy(QDialog::Accepted);
    // Runs the register command from the main window's action.
    glowne->findChild<QAction*>(QStringLiteral("MPK_012"))->trigger();

    QCOMPARE(skrypt->ile(uslugi_skryptowe::rodzaj::dialog), 0);
    QCOMPARE(skrypt->ile(uslugi_skryptowe::rodzaj::blad), 1);
    QCOMPARE(skrypt->ile(uslugi_skryptowe::rodzaj::informacja), 0);
    QVERIFY2(skrypt->zadane.back().tekst.contains(QLatin1Char('"') + blad + QLatin1Char('"')),
             qPrintable(skrypt->zadane.back().tekst));
    QVERIFY2(skrypt->zadane.back().tekst.startsWith(QDir::toNativeSeparators(sciezka) + u'\n'),
             qPrintable(skrypt->zadane.back().tekst));
    // No settings window was opened, not even for the good first record.
    QVERIFY(glowne->obszar()->subWindowList().isEmpty());
    zamknij_glowne(glowne);
  }

  void przyciski_data() {
    QTest::addColumn<QString>("przycisk");
    QTest::addColumn<int>("wynik");
    QTest::newRow("open") << "Botworz" << int(QDialog::Accepted);
    QTest::newRow("cancel") << "Banuluj" << int(QDialog::Rejected);
  }
  void przyciski() {
    QFETCH(QString, przycisk);
    QFETCH(int, wynik);
    TFopen_rej d(nullptr, trzy_rekordy(), &offset, &dlugosc, &opis);
    d.open();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    d.findChild<QPushButton*>(przycisk)->click();
    QCOMPARE(d.result(), wynik);
    QVERIFY(!d.isVisible());
    // Cancel does not undo the results the dialog already wrote at construction.
    QCOMPARE(offset, 9);
  }
};

// Generates main, which runs every private slot; the moc include serves the Q_OBJECT declared in
// this file.
QTEST_MAIN(OtworzRej)
#include "otworz_rej_test.moc"
