// The About and language dialog: the stored language, the language buttons, the Help-menu variant.
#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>
#include <memory>

#include "Oprog.h"
#include "Ujezykwersje.h"
#include "model/sett.h"
#include "platform/konfiguracja.h"
#include "platform/uslugi_skryptowe.h"
#include "teksty/teksty.h"
#include "teksty/teksty_programu.h"

namespace {

// Object names of the six language buttons, indexed by language number: Polish 0, English 1,
// French 2, German 3, Spanish 4, Portuguese 5. wcisniete and zapisanyJezyk index this array by the
// language number, so its order must follow that numbering.
const char* const PRZYCISKI[LICZBA_JEZYKOW_PROGRAMU] = {"TBjzk_PL", "TBjzk_EN", "TBjzk_FR",
                                                        "TBjzk_DE", "TBjzk_ES", "TBjzk_PT"};

// The description the dialog shows, read as plain text from its text edit named "Memo4".
QString opis(const TFoprog& d) {
  return d.findChild<QTextEdit*>("Memo4")->toPlainText();
}

// The expected description: a version line and a blank line, then the program's about-text for
// that language. CR LF pairs are turned into LF so the result compares equal to the text edit's
// plain text, whose lines end in LF alone.
QString opis_w_jezyku(int jezyk) {
  return QStringLiteral("740 v2.01\n\n") +
         QString(teksty_programu(jezyk)[UI_O_PROGRAMIE])
             .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The names of the checked language buttons, in array order. A list holding exactly one name shows
// that exactly one language is chosen.
QStringList wcisniete(const TFoprog& d) {
  QStringList w;
  for (const char* nazwa : PRZYCISKI)
    if (d.findChild<QAbstractButton*>(nazwa)->isChecked()) w << nazwa;
  return w;
}

}  // namespace

// init gives each test its own scratch folder and configuration path, so no test sees a file left
// by another.
class Oprog : public QObject {
  Q_OBJECT
  std::unique_ptr<QTemporaryDir> folder;
  // Points to the scripted UI services installed in init. They record each message requested
  // (zadane) and count the messages by kind (ile).
  uslugi_skryptowe* skrypt = nullptr;

  // The configuration file inside the current scratch folder; valid only after init has created
  // the folder.
  QString plik() const { return folder->filePath(QStringLiteral("740.cfg")); }
  // Writes the bytes as given, replacing any earlier content. The file is closed when f goes out
  // of scope.
  void zapisz_plik(const QByteArray& tresc) {
    QFile f(plik());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(tresc);
  }
  // Yields an empty array when the file cannot be opened, so a later contains check fails instead
  // of reading nothing silently.
  QByteArray tresc_pliku() const {
    QFile f(plik());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

 private slots:
  // Runs before every test. A new folder means the test starts with no configuration file. Setting
  // the text language to 1 (English) means a test's result does not depend on the language a
  // previous test chose.
  void init() {
    folder = std::make_unique<QTemporaryDir>();
    ustaw_plik_konfiguracji(plik());
    skrypt = &uslugi_skryptowe::zainstaluj();
    ustaw_jezyk_tekstow(1);
  }

  // With no file, the dialog settles on English and at once writes a "[Program]" section with
  // jezyk=1. It requests no message of any kind.
  void bezPlikuAngielskiIPlikZJedynka() {
    TFoprog d;
    QCOMPARE(nr_jezyka, 1);
    QCOMPARE(wcisniete(d), QStringList{"TBjzk_EN"});
    QVERIFY(tresc_pliku().contains("[Program]"));
    QVERIFY(tresc_pliku().contains("jezyk=1"));
    QCOMPARE(d.windowTitle(), QStringLiteral("740"));
    QCOMPARE(opis(d), opis_w_jezyku(1));
    QCOMPARE(d.findChild<QLabel*>("LBOdev_ver")->text(),
             QStringLiteral("For devices with firmware version:"));
    // The firmware version label must agree with the "v2.01" in the description's first line.
    QCOMPARE(d.findChild<QLabel*>("LBVdev_ver")->text(), QStringLiteral("2.01"));
    QCOMPARE(skrypt->zadane.size(), size_t(0));
  }

  // Only the values 0 to 5 are taken from the file. Anything else falls back to 1: for example, 6
  // is one past the last of the six languages. A wrong section, a missing key or unreadable bytes
  // fall back to 1 as well.
  void zapisanyJezyk_data() {
    QTest::addColumn<QByteArray>("tresc");
    QTest::addColumn<int>("jezyk");
    QTest::newRow("Polish") << QByteArray("[Program]\njezyk=0\n") << 0;
    QTest::newRow("Portuguese") << QByteArray("[Program]\njezyk=5\n") << 5;
    // Lines ending in CR LF still give the value, here 4.
    QTest::newRow("CR LF lines") << QByteArray("[Program]\r\njezyk=4\r\n") << 4;
    QTest::newRow("past the last") << QByteArray("[Program]\njezyk=6\n") << 1;
    QTest::newRow("negative") << QByteArray("[Program]\njezyk=-1\n") << 1;
    QTest::newRow("not a number") << QByteArray("[Program]\njezyk=de\n") << 1;
    QTest::newRow("empty value") << QByteArray("[Program]\njezyk=\n") << 1;
    QTest::newRow("other section") << QByteArray("[Inne]\njezyk=3\n") << 1;
    QTest::newRow("no key") << QByteArray("[Program]\n") << 1;
    // The explicit length 9 is needed because the bytes begin with a NUL. Without it the array
    // would stop at that NUL and be empty.
    QTest::newRow("binary") << QByteArray("\x00\xff\x13[\n=\x80\x81", 9) << 1;
  }
  // The stored number, the text language, the checked button and the description must all agree on
  // one language. PRZYCISKI[jezyk] stays in range because every expected value lies in 0..5.
  void zapisanyJezyk() {
    QFETCH(QByteArray, tresc);
    QFETCH(int, jezyk);
    zapisz_plik(tresc);
    TFoprog d;
    QCOMPARE(nr_jezyka, jezyk);
    QCOMPARE(jezyk_tekstow(), jezyk);
    QCOMPARE(wcisniete(d), QStringList{PRZYCISKI[jezyk]});
    QCOMPARE(opis(d), opis_w_jezyku(jezyk));
    // What was read is written back at once, a bad value replaced.
    QVERIFY(tresc_pliku().contains("jezyk=" + QByteArray::number(jezyk)));
    // Even a bad or unreadable file is silently replaced, never reported as an error.
    QCOMPARE(skrypt->ile(uslugi_skryptowe::rodzaj::blad), 0);
  }

  // Choosing a language does not close the dialog. It rewrites the file, switches the labels and
  // the dialog's message table, and still leaves OK able to accept.
  void deutschZapisujeOdRazu() {
    TFoprog d;
    d.show();
    // The click is sent to a shown, exposed window, as a user's click would be.
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QTest::mouseClick(d.findChild<QAbstractButton*>("TBjzk_DE"), Qt::LeftButton);
    QVERIFY(d.isVisible());
    QVERIFY(tresc_pliku().contains("jezyk=3"));
    QCOMPARE(nr_jezyka, 3);
    QCOMPARE(jezyk_tekstow(), 3);
    QCOMPARE(wcisniete(d), QStringList{"TBjzk_DE"});
    QCOMPARE(opis(d), opis_w_jezyku(3));
    QCOMPARE(d.findChild<QLabel*>("LBOdev_ver")->text(), teksty_programu(3)[UI_WERSJA_URZADZEN]);
    // The dialog's message table becomes language 3's table as a whole, not only the visible
    // labels.
    QVERIFY(d.komunikaty == teksty_programu(3));
    QTest::mouseClick(d.findChild<QAbstractButton*>("Button1"), Qt::LeftButton);
    QCOMPARE(d.result(), int(QDialog::Accepted));
  }

  // ukryj_jezyki removes the language bar and closes the gap it leaves. For example, with a bar 40
  // high, OK at y 300 and a dialog 340 high, OK ends at 260 and the dialog at 300.
  void zMenuPomocBezPrzyciskowJezyka() {
    zapisz_plik("[Program]\njezyk=3\n");
    TFoprog d;
    auto* pasek = d.findChild<QWidget*>("TBjezyki");
    auto* panel = d.findChild<QWidget*>("P1");
    auto* ok = d.findChild<QWidget*>("Button1");
    // Measured before hiding, because every expectation below is relative to these sizes.
    const int wysokosc = d.height(), pasek_wys = pasek->height(), ok_y = ok->y();
    d.ukryj_jezyki();
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    for (const char* nazwa : PRZYCISKI) QVERIFY(!d.findChild<QWidget*>(nazwa)->isVisible());
    QVERIFY(!pasek->isVisible());
    QCOMPARE(panel->y(), 0);
    QCOMPARE(ok->y(), ok_y - pasek_wys);
    QCOMPARE(d.height(), wysokosc - pasek_wys);
    // After shrinking, OK must still lie wholly inside the dialog.
    QVERIFY(ok->geometry().bottom() < d.height());
    // The stored language is read and applied again.
    QCOMPARE(nr_jezyka, 3);
    QCOMPARE(opis(d), opis_w_jezyku(3));
  }

  // The toolkit's own buttons (and with them its message boxes and file dialogs) speak the
  // language chosen; each choice replaces the one before, English included.
  void przyciskiPlatformyWJezyku_data() {
    // Each row clicks its buttons in order, then checks the Yes and Cancel texts of a newly made
    // button box.
    QTest::addColumn<QStringList>("wybory");
    QTest::addColumn<QStringList>("napisy");  // Yes, Cancel
    QTest::newRow("German") << QStringList{"TBjzk_DE"} << QStringList{"&Ja", "Abbrechen"};
    QTest::newRow("Polish") << QStringList{"TBjzk_PL"} << QStringList{"&Tak", "Anuluj"};
    QTest::newRow("French") << QStringList{"TBjzk_FR"} << QStringList{"&Oui", "Annuler"};
    QTest::newRow("Spanish") << QStringList{"TBjzk_ES"} << QStringList{"&Sí", "Cancelar"};
    QTest::newRow("Portuguese") << QStringList{"TBjzk_PT"} << QStringList{"&Sim", "Cancelar"};
    // Choosing English after German must remove the German toolkit translation, not merely add
    // nothing.
    QTest::newRow("German, then English")
        << QStringList{"TBjzk_DE", "TBjzk_EN"} << QStringList{"&Yes", "Cancel"};
  }
  void przyciskiPlatformyWJezyku() {
    QFETCH(QStringList, wybory);
    QFETCH(QStringList, napisy);
    // Only the German toolkit file is checked, as a sign that the toolkit's translations are
    // installed.
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                       QStringLiteral("/qtbase_de.qm")))
      QSKIP("the toolkit's translations are not installed");
    TFoprog d;
    for (const QString& przycisk : wybory) d.findChild<QAbstractButton*>(przycisk)->click();
    // Made after the clicks, so its texts come from whatever translators are installed at that
    // point.
    const QDialogButtonBox przyciski(QDialogButtonBox::Yes | QDialogButtonBox::Cancel);
    QCOMPARE((QStringList{przyciski.button(QDialogButtonBox::Yes)->text(),
                          przyciski.button(QDialogButtonBox::Cancel)->text()}),
             napisy);
    // Back to English so that later tests see untranslated toolkit texts; init does not undo the
    // toolkit's language.
    d.findChild<QAbstractButton*>("TBjzk_EN")->click();
  }

  // Dates, numbers and the toolkit's words in its own windows follow the language chosen, the
  // kind of a folder in the file dialogs included.
  void regionWJezyku_data() {
    // Columns: the button to click, the default locale language expected, and the toolkit's
    // translation of a folder's kind.
    QTest::addColumn<QString>("przycisk");
    QTest::addColumn<QLocale::Language>("jezyk");
    QTest::addColumn<QString>("folder");
    QTest::newRow("Polish") << "TBjzk_PL" << QLocale::Polish << "Katalog";
    QTest::newRow("English") << "TBjzk_EN" << QLocale::English << "Folder";
    QTest::newRow("French") << "TBjzk_FR" << QLocale::French << "Dossier";
    QTest::newRow("German") << "TBjzk_DE" << QLocale::German << "Verzeichnis";
    QTest::newRow("Spanish") << "TBjzk_ES" << QLocale::Spanish << "Carpeta";
    QTest::newRow("Portuguese") << "TBjzk_PT" << QLocale::Portuguese << "Pasta";
  }
  void regionWJezyku() {
    QFETCH(QString, przycisk);
    QFETCH(QLocale::Language, jezyk);
    QFETCH(QString, folder);
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                       QStringLiteral("/qtbase_de.qm")))
      QSKIP("the toolkit's translations are not installed");
    TFoprog d;
    d.findChild<QAbstractButton*>(przycisk)->click();
    QCOMPARE(QLocale().language(), jezyk);
    // The context and disambiguation select the toolkit's own string for a folder's kind in file
    // dialogs, translated by the installed translators.
    QCOMPARE(
        QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"),
        folder);
    // Restores English for later tests, as init resets only the text language.
    d.findChild<QAbstractButton*>("TBjzk_EN")->click();
  }

  // A folder the file cannot be made in: every write reports, the language still changes.
  void plikNieDoZapisania() {
    // An empty file now sits where the configuration file should be.
    zapisz_plik("");
    // The new configuration path lies beneath that file. Its folder is therefore an ordinary file,
    // and no write can succeed.
    ustaw_plik_konfiguracji(plik() + QStringLiteral("/740.cfg"));
    TFoprog d;
    // Constructing the dialog writes the stored language back at once, and that write reports the
    // first error.
    QCOMPARE(skrypt->ile(uslugi_skryptowe::rodzaj::blad), 1);
    QVERIFY(skrypt->zadane.front().tekst.contains(QStringLiteral("740.cfg")));
    d.findChild<QAbstractButton*>("TBjzk_DE")->click();
    // Each later write reports again: the click adds exactly one more error.
    QCOMPARE(skrypt->ile(uslugi_skryptowe::rodzaj::blad), 2);
    QCOMPARE(nr_jezyka, 3);
    QCOMPARE(jezyk_tekstow(), 3);
    QCOMPARE(opis(d), opis_w_jezyku(3));
  }
};

// Generates main, which creates the application and runs every private slot in order. The moc
// include is needed because Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(Oprog)
#include "oprog_test.moc"
