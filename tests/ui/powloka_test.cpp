// The shell: menus and tool bars, settings windows, file commands and the questions before
// anything unsaved is closed. Every dialog is answered by the scripted services.
#include <QAction>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolBar>
#include <QtTest>

#include "glowne_testowe.h"
#include "model/sett.h"
#include "platform/konfiguracja.h"
#include "platform/uslugi_skryptowe.h"
#include "uChild.h"
#include "uMain.h"

namespace {
using rodzaj = uslugi_skryptowe::rodzaj;

// An element that any set accepts a change on: the barometric pressure.
constexpr std::uint32_t CISNIENIE = 0x36000030;

QByteArray czytaj(const QString& sciezka) {
  QFile f(sciezka);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray bajty_zestawu(int typ) {
  const bajty b = nowe_ustawienia(typ)->zapisz();
  return QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
}

void zmien(TfrChild* okno, const char* wartosc) {
  okno->ustawienia->wpisz(CISNIENIE, wartosc, 0, 0);
  QVERIFY(okno->zmieniony());
}

}  // namespace

class Powloka : public QObject {
  Q_OBJECT
  QTemporaryDir folder;
  uslugi_skryptowe* skrypt = nullptr;
  std::unique_ptr<TfrMain> glowne;

  QString plik(const char* nazwa) const { return folder.filePath(QLatin1String(nazwa)); }
  QAction* akcja(const char* nazwa) const {
    return glowne->findChild<QAction*>(QLatin1String(nazwa));
  }
  QMenu* menu(const char* nazwa) const { return glowne->findChild<QMenu*>(QLatin1String(nazwa)); }
  QToolBar* pasek(const char* nazwa) const {
    return glowne->findChild<QToolBar*>(QLatin1String(nazwa));
  }
  QList<QMdiSubWindow*> okna() const { return glowne->obszar()->subWindowList(); }

  void otworz_glowne(int jezyk = 1) { glowne = ::otworz_glowne(folder.path(), skrypt, jezyk); }
  TfrChild* nowy_k740() {
    akcja("MPK_11")->trigger();
    return glowne->aktywne();
  }
  TfrChild* otworz(const QString& sciezka) {
    skrypt->pliki.push_back(wybrany_plik{sciezka, 1});
    akcja("MPK_01")->trigger();
    return glowne->aktywne();
  }
  void zamknij_okno(TfrChild* okno) {
    okno->parentWidget()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

 private slots:
  void init() { otworz_glowne(); }
  void cleanup() { zamknij_glowne(glowne); }

  void withoutWindowsFileMenusAreOffAndToolBarsHidden() {
    QVERIFY(!akcja("MPK_02")->isEnabled());
    QVERIFY(!akcja("MPK_03")->isEnabled());
    QVERIFY(!menu("MPD")->menuAction()->isEnabled());
    QVERIFY(!menu("MOO")->menuAction()->isEnabled());
    QVERIFY(!menu("MRS")->menuAction()->isVisible());
    QVERIFY(pasek("TBR_zestaw_0")->isHidden());
    QVERIFY(pasek("TBR_zestaw_1")->isHidden());
    QCOMPARE(glowne->windowTitle(), QStringLiteral("740"));
    glowne->menu_klik(1);  // no window: nothing happens
    QVERIFY(skrypt->zadane.empty());
  }

  void newK740OpensWizardWindow() {
    TfrChild* okno = nowy_k740();
    QVERIFY(okno);
    QCOMPARE(okno->windowTitle(), QStringLiteral("K740 metric units"));
    QCOMPARE(okno->ustawienia->typ_urzadzenia(), 6);
    QCOMPARE(okno->paliwo, 0);
    QVERIFY(okno->obraz_paliwa.isNull());
    QVERIFY(akcja("MPK_02")->isEnabled());
    QVERIFY(!pasek("TBR_zestaw_0")->isHidden());
    QVERIFY(pasek("TBR_zestaw_1")->isHidden());
    QVERIFY(!menu("MPD")->menuAction()->isEnabled());  // the wizard has no go-to
    QVERIFY(!akcja("TB0_0")->isEnabled());             // back at the first step
    akcja("MPK_10")->trigger();
    QCOMPARE(glowne->aktywne()->ustawienia->typ_urzadzenia(), 7);
    QCOMPARE(okna().size(), 2);
  }

  void finishingTheWizardShowsTheEditorToolBar() {
    nowy_k740();
    akcja("TB0_2")->trigger();
    QVERIFY(pasek("TBR_zestaw_0")->isHidden());
    QVERIFY(!pasek("TBR_zestaw_1")->isHidden());
    QVERIFY(menu("MPD")->menuAction()->isEnabled());
    QVERIFY(akcja("TB1_4")->isChecked());  // group 1 is the first group button
    QVERIFY(akcja("MPD_4")->isChecked());
    QVERIFY(!akcja("TB1_0")->isEnabled());  // nothing to undo
  }

  void filtersFollowTheLanguage_data() {
    QTest::addColumn<int>("jezyk");
    QTest::addColumn<int>("indeks");
    QTest::addColumn<QString>("rozszerzenie");
    QTest::newRow("Polish") << 0 << 6 << "ust";
    QTest::newRow("English") << 1 << 1 << "set";
    QTest::newRow("German") << 3 << 3 << "ein";
  }
  void filtersFollowTheLanguage() {
    QFETCH(int, jezyk);
    QFETCH(int, indeks);
    QFETCH(QString, rozszerzenie);
    glowne.reset();
    otworz_glowne(jezyk);
    const opcje_pliku o = glowne->opcje_otwierania();
    QCOMPARE(o.filtry.size(), 6);
    QCOMPARE(o.indeks_filtra, indeks);
    QVERIFY(o.filtry[indeks - 1].endsWith(QStringLiteral("(*.") + rozszerzenie + u')'));
    QCOMPARE(glowne->opcje_zapisu().filtry.size(), 1);
    QCOMPARE(glowne->opcje_zapisu().domyslne_rozszerzenie, rozszerzenie);
    QVERIFY(glowne->opcje_zapisu().pytaj_o_nadpisanie);
    QCOMPARE(glowne->opcje_rejestru().domyslne_rozszerzenie, QStringLiteral("dat"));
  }

  void emptyOrUnreadableFileOpensNothing() {
    pisz(plik("pusty.set"), {});
    otworz(plik("pusty.set"));
    QCOMPARE(okna().size(), 0);
    QCOMPARE(skrypt->ile(rodzaj::informacja), 1);
    QVERIFY(skrypt->zadane.back().tekst.startsWith(QStringLiteral("The selected file is empty")));

    otworz(plik("brak.set"));
    QCOMPARE(okna().size(), 0);
    QCOMPARE(skrypt->ile(rodzaj::blad), 1);  // the platform's error, not "empty"
  }

  void saveWritesSettingsAndReportAndReopens() {
    TfrChild* okno = nowy_k740();
    zmien(okno, "100");
    skrypt->pliki.push_back(wybrany_plik{plik("x.set"), 1});
    QVERIFY(glowne->MPK_02Click());  // no path yet: Save as
    QCOMPARE(okno->windowTitle(), QStringLiteral("x.set"));
    QVERIFY(!okno->zmieniony());
    const QByteArray zapisany = czytaj(plik("x.set"));
    QCOMPARE(zapisany.size(), 11674);
    QVERIFY(czytaj(plik("x.txt")).startsWith("Settings and administrative data\r\n"));
    zmien(okno, "99");
    QVERIFY(glowne->MPK_02Click());  // in place, no dialog
    QCOMPARE(skrypt->ile(rodzaj::plik_zapisz), 1);

    TfrChild* drugie = otworz(plik("x.set"));
    QVERIFY(drugie && drugie != okno);
    QCOMPARE(drugie->windowTitle(), QStringLiteral("x.set"));
    QCOMPARE(drugie->ustawienia->typ_urzadzenia(), 6);
    QCOMPARE(drugie->sciezka, QFileInfo(plik("x.set")).absoluteFilePath());
  }

  void failedSaveKeepsTheOldFileAndTheWindowChanged() {
    TfrChild* okno = nowy_k740();
    QDir(folder.path()).mkdir(QStringLiteral("zajete.set"));  // cannot become a file
    pisz(plik("zajete.set/stary"), "old");
    zmien(okno, "100");
    skrypt->pliki.push_back(wybrany_plik{plik("zajete.set"), 1});
    QVERIFY(!glowne->MPK_03Click());
    QCOMPARE(skrypt->ile(rodzaj::blad), 1);
    QVERIFY(okno->zmieniony());
    QVERIFY(okno->sciezka.isEmpty());
    QCOMPARE(czytaj(plik("zajete.set/stary")), QByteArray("old"));

    pisz(plik("y.set"), "previous bytes");
    okno->sciezka = plik("y.set");
    QDir(folder.path()).mkdir(QStringLiteral("y.txt"));  // only the report fails
    QVERIFY(glowne->MPK_02Click());
    QCOMPARE(czytaj(plik("y.set")).size(), 11674);
    QVERIFY(!okno->zmieniony());
  }

  void closingAChangedWindowAsks() {
    TfrChild* okno = nowy_k740();
    zamknij_okno(okno);  // unchanged: no question
    QCOMPARE(okna().size(), 0);
    QCOMPARE(skrypt->ile(rodzaj::pytanie_tak_nie_anuluj), 0);
    QVERIFY(!akcja("MPK_02")->isEnabled());
    QVERIFY(pasek("TBR_zestaw_0")->isHidden());

    okno = nowy_k740();
    zmien(okno, "100");
    skrypt->tak_nie_anuluj.push_back(odpowiedz::anuluj);
    zamknij_okno(okno);
    QCOMPARE(okna().size(), 1);
    QVERIFY(okno->zmieniony());

    // Yes, then Save as cancelled: still open.
    skrypt->tak_nie_anuluj.push_back(odpowiedz::tak);
    zamknij_okno(okno);
    QCOMPARE(okna().size(), 1);

    skrypt->tak_nie_anuluj.push_back(odpowiedz::nie);
    zamknij_okno(okno);
    QCOMPARE(okna().size(), 0);
    QCOMPARE(skrypt->ile(rodzaj::pytanie_tak_nie_anuluj), 3);
  }

  void closingTheProgramAsksForEveryChangedWindow() {
    zmien(nowy_k740(), "100");
    zmien(nowy_k740(), "100");
    skrypt->tak_nie_anuluj = {odpowiedz::nie, odpowiedz::anuluj};
    QVERIFY(!glowne->close());
    QCOMPARE(skrypt->ile(rodzaj::pytanie_tak_nie_anuluj), 2);
    QCOMPARE(okna().size(), 2);

    skrypt->tak_nie_anuluj = {odpowiedz::nie, odpowiedz::nie};
    QVERIFY(glowne->close());
    QCOMPARE(skrypt->ile(rodzaj::pytanie_tak_nie_anuluj), 4);
  }

  void registerRecordIsAlwaysSavedAsANewFile() {
    QByteArray rejestr;
    const QByteArray zestaw = bajty_zestawu(6);
    const int dl = 2 + 7 + zestaw.size();
    rejestr.append(char(dl & 0xFF)).append(char(dl >> 8)).append(char(7)).append(char(0));
    rejestr.append(QByteArray::fromRawData("\x09\x03\x01\x07\x05", 5)).append(zestaw);
    pisz(plik("rej.dat"), rejestr);

    skrypt->pliki.push_back(wybrany_plik{plik("rej.dat"), 1});
    skrypt->dialog_konczy(QDialog::Accepted);
    akcja("MPK_012")->trigger();
    TfrChild* okno = glowne->aktywne();
    QVERIFY(okno);
    QCOMPARE(okno->windowTitle(), QStringLiteral("K740 - rej.dat - 2009-03-01   07:05"));
    QCOMPARE(okno->ustawienia->typ_urzadzenia(), 6);

    QVERIFY(!glowne->MPK_02Click());  // Save goes to Save as, here cancelled
    QCOMPARE(skrypt->ile(rodzaj::plik_zapisz), 1);
    QCOMPARE(czytaj(plik("rej.dat")), rejestr);

    pisz(plik("pusty.dat"), {});
    skrypt->pliki.push_back(wybrany_plik{plik("pusty.dat"), 1});
    akcja("MPK_012")->trigger();
    QVERIFY(skrypt->zadane.back().tekst.contains(QStringLiteral("settings logs file")));
  }

  void r740NeedsItsFuel() {
    // A new R740 set with "Custom" is made from defaults.
    skrypt->dialog_konczy(QDialog::Accepted);
    akcja("MPK_12")->trigger();
    TfrChild* okno = glowne->aktywne();
    QVERIFY(okno);
    QCOMPARE(okno->ustawienia->typ_urzadzenia(), 9);
    QCOMPARE(okno->windowTitle(), QStringLiteral("R740 imperial units"));
    QVERIFY(okno->obraz_paliwa.isNull());

    // Opening an R740 file and cancelling the fuel question opens nothing.
    pisz(plik("r.set"), bajty_zestawu(8));
    const int przed = int(okna().size());
    skrypt->dialog_konczy(QDialog::Rejected);
    otworz(plik("r.set"));
    QCOMPARE(int(okna().size()), przed);
    skrypt->dialog_konczy(QDialog::Accepted);
    QCOMPARE(otworz(plik("r.set"))->urzadzenie, QStringLiteral("R740"));
  }

  void editorBarStatesSkipTheDividers() {
    TfrChild* okno = nowy_k740();
    QVERIFY(okno);
    glowne->ustaw_paski({1, 1, 1, 1, 0}, 1);  // the editor bar with one group button
    QVERIFY(!pasek("TBR_zestaw_1")->isHidden());
    QVERIFY(!akcja("TB1_0")->isEnabled());
    QVERIFY(akcja("TB1_4")->isEnabled());
    QVERIFY(!akcja("TB1_2")->isEnabled());  // state 2 drives TB1_2 past the divider
  }
};

QTEST_MAIN(Powloka)
#include "powloka_test.moc"
