// The platform layer: the device messages through the UI services, where "740.cfg" lives, and
// widgets Qt lacks.
#include <QAbstractButton>
#include <QFileDialog>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTreeView>
#include <QtTest>

#include "platform/grupa_radiowa.h"
#include "platform/jezyk_platformy.h"
#include "platform/komunikaty_urzadzenia.h"
#include "platform/konfiguracja.h"
#include "platform/obrys.h"
#include "platform/uslugi_qt.h"
#include "platform/uslugi_skryptowe.h"
#include "platform/wyglad.h"

using rodzaj = uslugi_skryptowe::rodzaj;
Q_DECLARE_METATYPE(rodzaj)

namespace {

bool tlumaczenia_zestawu() {
  return QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                       QStringLiteral("/qtbase_fr.qm"));
}

// A file of `rozmiar` bytes in `folder`, changed at `zmiana` when given, beside the subfolder
// "archiwum"; its path, empty when it could not be written.
QString plik_w_folderze(const QTemporaryDir& folder, const QString& nazwa, int rozmiar,
                        const QDateTime& zmiana = {}) {
  QDir(folder.path()).mkdir(QStringLiteral("archiwum"));
  QFile plik(folder.filePath(nazwa));
  if (!plik.open(QIODevice::WriteOnly) || plik.write(QByteArray(rozmiar, 'x')) != rozmiar ||
      (zmiana.isValid() && !plik.setFileTime(zmiana, QFileDevice::FileModificationTime)))
    return {};
  return plik.fileName();
}

// The program's file dialog opened on `folder`, its list in detail.
void otworz_na(QFileDialog& okno, const QString& folder, const QString& filtr) {
  opcje_pliku opcje;
  opcje.folder = folder;
  opcje.filtry = {filtr};
  przygotuj_okno_pliku(okno, opcje, QFileDialog::AcceptOpen);
  okno.setViewMode(QFileDialog::Detail);
}

}  // namespace

class Platforma : public QObject {
  Q_OBJECT
 private slots:
  // The program's own font and style: whether the file dialog's columns fit depends on them.
  // The file dialogs keep what they last showed in the toolkit's settings: the tests' own.
  void initTestCase() {
    ustaw_wyglad_aplikacji();
    QStandardPaths::setTestModeEnabled(true);
  }

  void komunikatUrzadzenia_data() {
    QTest::addColumn<int>("rodzaj_komunikatu");
    QTest::addColumn<QList<bool>>("odpowiedzi");
    QTest::addColumn<rodzaj>("pytanie");
    QTest::addColumn<bool>("wynik");
    QTest::newRow("OK box") << 1 << QList<bool>{} << rodzaj::informacja << true;
    QTest::newRow("Yes/No, Yes") << 3 << QList<bool>{true} << rodzaj::pytanie_tak_nie << true;
    QTest::newRow("Yes/No, No") << 3 << QList<bool>{false} << rodzaj::pytanie_tak_nie << false;
    QTest::newRow("Yes/No, closed") << 3 << QList<bool>{} << rodzaj::pytanie_tak_nie << false;
    QTest::newRow("unused kind") << 2 << QList<bool>{} << rodzaj::informacja << true;
  }
  void komunikatUrzadzenia() {
    QFETCH(int, rodzaj_komunikatu);
    QFETCH(QList<bool>, odpowiedzi);
    QFETCH(rodzaj, pytanie);
    QFETCH(bool, wynik);
    auto& skrypt = uslugi_skryptowe::zainstaluj();
    skrypt.tak_nie.assign(odpowiedzi.begin(), odpowiedzi.end());
    const std::string tekst = "ZAKRES\nCiśnienie 0–16 bar, 20 °C";
    QCOMPARE(obsluga_komunikatow_urzadzenia()(tekst, rodzaj_komunikatu), wynik);
    QCOMPARE(skrypt.zadane.size(), size_t(1));
    QCOMPARE(skrypt.zadane[0].co, pytanie);
    QCOMPARE(skrypt.zadane[0].tytul, QString());
    QCOMPARE(skrypt.zadane[0].tekst, QStringLiteral("ZAKRES\nCiśnienie 0–16 bar, 20 °C"));
  }

  void gdzieLezyPlik_data() {
    QTest::addColumn<QString>("program");  // relative to a scratch folder
    QTest::addColumn<bool>("obok");
    QTest::newRow("writable program folder") << QStringLiteral("program") << true;
    QTest::newRow("file already beside") << QStringLiteral("z_plikiem") << true;
    QTest::newRow("program folder is no folder") << QStringLiteral("plik") << false;
    QTest::newRow("program folder missing") << QStringLiteral("brak") << false;
  }
  void gdzieLezyPlik() {
    QFETCH(QString, program);
    QFETCH(bool, obok);
    QTemporaryDir tmp;
    QDir(tmp.path()).mkpath(QStringLiteral("program"));
    QDir(tmp.path()).mkpath(QStringLiteral("z_plikiem"));
    QFile(tmp.filePath(QStringLiteral("z_plikiem/740.cfg"))).open(QIODevice::WriteOnly);
    QFile(tmp.filePath(QStringLiteral("plik"))).open(QIODevice::WriteOnly);
    const auto folder_programu = tmp.filePath(program);
    const auto folder_uzytkownika = tmp.filePath(QStringLiteral("uzytkownik"));
    QCOMPARE(wybierz_plik_konfiguracji(folder_programu, folder_uzytkownika),
             QDir(obok ? folder_programu : folder_uzytkownika).filePath(QStringLiteral("740.cfg")));
  }

  // On a first start the user's configuration folder may not exist yet.
  void zapisTworzyFolderUzytkownika() {
    QTemporaryDir tmp;
    ustaw_plik_konfiguracji(tmp.filePath(QStringLiteral("nowy/740/740.cfg")));
    QVERIFY(!czytaj_liczbe_konfiguracji(QStringLiteral("Program"), QStringLiteral("jezyk")));
    QVERIFY(zapisz_liczbe_konfiguracji(QStringLiteral("Program"), QStringLiteral("jezyk"), 4));
    QCOMPARE(czytaj_liczbe_konfiguracji(QStringLiteral("Program"), QStringLiteral("jezyk")), 4);
  }
  // A file dialog lists the dates and sizes of files and the kind of a folder in the program's
  // language, not in the one the process was started in.
  void oknoPlikuWJezykuProgramu() {
    if (!tlumaczenia_zestawu()) QSKIP("the toolkit's translations are not installed");
    QTemporaryDir tmp;
    const QString plik = plik_w_folderze(tmp, QStringLiteral("kocioł.par"), 3000);
    QVERIFY(!plik.isEmpty());
    ustaw_jezyk_platformy(QStringLiteral("fr"));
    QFileDialog okno;
    otworz_na(okno, tmp.path(), QStringLiteral("Fichier de paramètres (*.par)"));
    const auto* widok = okno.findChild<QTreeView*>(QStringLiteral("treeView"));
    QVERIFY(widok);
    const QAbstractItemModel* m = widok->model();
    QTRY_COMPARE(m->rowCount(widok->rootIndex()), 2);
    const auto komorka = [&](const QString& nazwa, int kolumna) {
      for (int w = 0; w < m->rowCount(widok->rootIndex()); ++w)
        if (m->index(w, 0, widok->rootIndex()).data().toString() == nazwa)
          return m->index(w, kolumna, widok->rootIndex()).data().toString();
      return QStringLiteral("(no row %1)").arg(nazwa);
    };
    const QLocale francuski(QLocale::French, QLocale::France);
    const QDateTime zmiana = QFileInfo(plik).lastModified();
    QTRY_COMPARE(komorka(QStringLiteral("kocioł.par"), 3),
                 francuski.toString(zmiana, QLocale::ShortFormat));
    QCOMPARE(komorka(QStringLiteral("kocioł.par"), 1), francuski.formattedDataSize(3000));
    QTRY_COMPARE(komorka(QStringLiteral("archiwum"), 2), QStringLiteral("Dossier"));
    ustaw_jezyk_platformy(QStringLiteral("en"));
  }

  // In every language each column of a file dialog's list is as wide as its heading and as its
  // widest entry: a date written out in full, a size, a kind, a name.
  void kolumnyOknaPlikuMieszczaTresc_data() {
    QTest::addColumn<QString>("jezyk");
    for (const char* j : {"pl", "en", "fr", "de", "es", "pt"}) QTest::newRow(j) << QString(j);
  }
  void kolumnyOknaPlikuMieszczaTresc() {
    QFETCH(QString, jezyk);
    if (!tlumaczenia_zestawu()) QSKIP("the toolkit's translations are not installed");
    QTemporaryDir tmp;
    // A late hour of a day and month of two digits: the date's longest form.
    QVERIFY(!plik_w_folderze(tmp, QStringLiteral("Kotłownia główna, para nasycona.par"), 11672,
                             QDateTime(QDate(2026, 12, 13), QTime(23, 50)))
                 .isEmpty());
    ustaw_jezyk_platformy(jezyk);
    // Without the widths another dialog left.
    QSettings(QSettings::UserScope, QStringLiteral("QtProject"))
        .remove(QStringLiteral("FileDialog"));
    QFileDialog okno;
    otworz_na(okno, tmp.path(), QStringLiteral("*.par"));
    okno.resize(700, 400);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    auto* widok = okno.findChild<QTreeView*>(QStringLiteral("treeView"));
    QVERIFY(widok);
    const QAbstractItemModel* m = widok->model();
    QTRY_COMPARE(m->rowCount(widok->rootIndex()), 2);
    QTRY_VERIFY(!m->index(1, 3, widok->rootIndex()).data().toString().isEmpty());
    const QHeaderView* naglowek = widok->header();
    const auto* lista = static_cast<const QAbstractItemView*>(widok);
    const auto sciete = [&] {
      QStringList s;
      for (int k = 0; k < naglowek->count(); ++k) {
        const int potrzeba = std::max(naglowek->sectionSizeHint(k), lista->sizeHintForColumn(k));
        if (naglowek->sectionSize(k) < potrzeba)
          s << QStringLiteral("%1: %2 < %3")
                   .arg(m->headerData(k, Qt::Horizontal).toString())
                   .arg(naglowek->sectionSize(k))
                   .arg(potrzeba);
      }
      return s.join(QStringLiteral("; "));
    };
    QTRY_COMPARE(sciete(), QString());
    ustaw_jezyk_platformy(QStringLiteral("en"));
  }

  // An outline shows its border of the given thickness in grey, and what it surrounds unpainted.
  void obrysMaBrzegGrubosci_data() {
    QTest::addColumn<int>("grubosc");
    QTest::newRow("thin") << 1;
    QTest::newRow("thick") << 5;
  }
  // New answers reuse the buttons that both lists have, so the focus and a press stay where they
  // are; when the button holding the focus goes, the focus stays in the group on its last button
  // instead of going along the window's chain to a control far away.
  void grupaRadiowaZachowujePrzyciskiIFokus() {
    QWidget okno;
    new QLineEdit(&okno);
    auto* g = new grupa_radiowa(&okno);
    g->setGeometry(0, 30, 200, 100);
    g->ustaw_pozycje({"a", "b", "c"});
    okno.show();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    QPointer<QAbstractButton> drugi = g->przycisk(1);
    drugi->setFocus();
    g->ustaw_indeks(1);
    g->ustaw_pozycje({"x", "y", "z"});
    QCOMPARE(g->przycisk(1), drugi.data());
    QCOMPARE(drugi->text(), QStringLiteral("y"));
    QCOMPARE(g->indeks(), -1);
    QVERIFY(drugi->hasFocus());
    g->przycisk(2)->setFocus();
    g->ustaw_pozycje({"x", "y"});
    QCOMPARE(g->pozycje().size(), 2);
    QVERIFY(!g->przycisk(2));
    QVERIFY(g->przycisk(1)->hasFocus());
    // Down to one button, that one takes it.
    g->ustaw_pozycje({"x"});
    QVERIFY(!g->przycisk(1));
    QVERIFY(g->przycisk(0)->hasFocus());
  }

  void obrysMaBrzegGrubosci() {
    QFETCH(int, grubosc);
    QWidget tlo;
    tlo.setAutoFillBackground(true);
    QPalette p = tlo.palette();
    p.setColor(QPalette::Window, Qt::white);
    tlo.setPalette(p);
    tlo.resize(40, 30);
    auto* o = new obrys(&tlo);
    o->ustaw_grubosc(grubosc);
    o->setGeometry(5, 5, 30, 20);
    const QImage obraz = tlo.grab().toImage();
    const QRgb szary = qRgb(0x80, 0x80, 0x80), bialy = qRgb(0xff, 0xff, 0xff);
    const int g = grubosc;
    // Each edge at its outer and inner pixel, the inside next to each edge, and outside.
    for (const QPoint& brzeg :
         {QPoint(15, 5), QPoint(15, 5 + g - 1), QPoint(15, 24), QPoint(15, 24 - g + 1),
          QPoint(5, 15), QPoint(5 + g - 1, 15), QPoint(34, 15), QPoint(34 - g + 1, 15)})
      QCOMPARE(obraz.pixel(brzeg), szary);
    for (const QPoint& wnetrze : {QPoint(15, 5 + g), QPoint(15, 24 - g), QPoint(5 + g, 15),
                                  QPoint(34 - g, 15), QPoint(4, 15), QPoint(35, 15)})
      QCOMPARE(obraz.pixel(wnetrze), bialy);
    QCOMPARE(o->contentsRect(), QRect(g, g, 30 - 2 * g, 20 - 2 * g));
  }

  // A radio group chooses one item or none: an index out of range, -1 among them, leaves none
  // chosen, even where a button was chosen. Each change says so once; no change says nothing.
  void grupaRadiowaWybor_data() {
    QTest::addColumn<int>("przed");  // -1: none chosen
    QTest::addColumn<int>("indeks");
    QTest::addColumn<int>("po");
    QTest::addColumn<int>("kliki");
    QTest::newRow("none, where one was chosen") << 1 << -1 << -1 << 1;
    QTest::newRow("past the end") << 1 << 3 << -1 << 1;
    QTest::newRow("below -1") << 1 << -2 << -1 << 1;
    QTest::newRow("none, where none was chosen") << -1 << -1 << -1 << 0;
    QTest::newRow("another item") << 1 << 2 << 2 << 1;
    QTest::newRow("the chosen item again") << 1 << 1 << 1 << 0;
    QTest::newRow("the first item") << -1 << 0 << 0 << 1;
  }
  void grupaRadiowaWybor() {
    QFETCH(int, przed);
    QFETCH(int, indeks);
    QFETCH(int, po);
    QFETCH(int, kliki);
    grupa_radiowa g;
    g.ustaw_pozycje({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    g.ustaw_indeks(przed);
    QCOMPARE(g.indeks(), przed);
    QSignalSpy klik(&g, &grupa_radiowa::klik);
    g.ustaw_indeks(indeks);
    QCOMPARE(g.indeks(), po);
    for (int i = 0; i < 3; ++i) QCOMPARE(g.przycisk(i)->isChecked(), i == po);
    QCOMPARE(klik.count(), kliki);
  }
};

QTEST_MAIN(Platforma)
#include "platforma_test.moc"
