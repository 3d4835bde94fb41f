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
#include "test_glownego_okna.h"
#include "uChild.h"
#include "uMain.h"

namespace {
using rodzaj = uslugi_skryptowe::rodzaj;
}  // namespace

// Shell tests driven through the main window `glowne` and the scripted services `skrypt` of the
// base fixture. Each test counts windows and questions from zero, so it relies on starting with no
// settings window open and nothing asked. Dialogs are never shown: files, answers and dialog
// results are queued on `skrypt` before the command that needs them.
class Powloka : public test_glownego_okna {
  Q_OBJECT

  QAction* akcja(const char* nazwa) const {
    // Looks the action up by object name. Callers dereference the result at once, so every name
    // passed here must exist in the main window.
    return glowne->findChild<QAction*>(QLatin1String(nazwa));
  }
  QMenu* menu(const char* nazwa) const { return glowne->findChild<QMenu*>(QLatin1String(nazwa)); }
  QToolBar* pasek(const char* nazwa) const {
    return glowne->findChild<QToolBar*>(QLatin1String(nazwa));
  }
  // The MDI sub-windows in the area, closed-but-undeleted ones included until deferred deletions
  // run; zamknij_okno flushes them for this reason.
  QList<QMdiSubWindow*> okna() const { return glowne->obszar()->subWindowList(); }

  // MPK_11 makes a metric K740 set in its wizard, device type 6. The new window becomes active, so
  // it is returned through aktywne().
  TfrChild* nowy_k740() {
    akcja("MPK_11")->trigger();
    return glowne->aktywne();
  }
  // Queues the scripted open dialog's answer (the path with filter index 1) before triggering
  // MPK_01. When nothing opens, the result is whatever window was already active, so callers
  // compare it with the windows they hold.
  TfrChild* otworz(const QString& sciezka) {
    skrypt->pliki.push_back(wybrany_plik{sciezka, 1});
    akcja("MPK_01")->trigger();
    return glowne->aktywne();
  }
  // Closing the parent QMdiSubWindow runs the same close path as the user's close button,
  // unsaved-changes question included. Posted deletions are flushed so a closed window has left
  // subWindowList before the next count.
  void zamknij_okno(TfrChild* okno) {
    okno->parentWidget()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

 private slots:
  // The window alone: these tests need neither the device's messages nor its screens.
  void initTestCase() {}

  // With no settings window, Save and Save as are disabled, the Go-to and Window menus are
  // disabled, MRS is hidden, neither tool bar shows and the title is the bare "740".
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

  // A new K740 starts in its wizard: the wizard bar shows, Go-to stays off and the back button is
  // disabled at the first step.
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
    // MPK_10 adds an imperial K740 (type 7) beside the first window, which stays open, hence two
    // windows.
    akcja("MPK_10")->trigger();
    QCOMPARE(glowne->aktywne()->ustawienia->typ_urzadzenia(), 7);
    QCOMPARE(okna().size(), 2);
  }

  void finishingTheWizardShowsTheEditorToolBar() {
    nowy_k740();
    // TB0_2 abandons the wizard, which swaps the wizard bar for the editor bar and enables Go-to
    // at the first group, checked in both the tool bar and the menu.
    akcja("TB0_2")->trigger();
    QVERIFY(pasek("TBR_zestaw_0")->isHidden());
    QVERIFY(!pasek("TBR_zestaw_1")->isHidden());
    QVERIFY(menu("MPD")->menuAction()->isEnabled());
    QVERIFY(akcja("TB1_4")->isChecked());  // group 1 is the first group button
    QVERIFY(akcja("MPD_4")->isChecked());
    QVERIFY(!akcja("TB1_0")->isEnabled());  // nothing to undo
  }

  // Each language gives its own default filter and extension. For Polish, code 0, the default
  // filter is the sixth, so filtry[5] must end in "(*.ust)".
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
    // The fixture's window is destroyed first so that otworz_glowne can build one in the row's
    // language.
    glowne.reset();
    otworz_glowne(jezyk);
    const opcje_pliku o = glowne->opcje_otwierania();
    QCOMPARE(o.filtry.size(), 6);
    QCOMPARE(o.indeks_filtra, indeks);
    // indeks_filtra counts from 1, like the index queued with each chosen file, so the filter list
    // is read at indeks - 1.
    QVERIFY(o.filtry[indeks - 1].endsWith(QStringLiteral("(*.") + rozszerzenie + u')'));
    QCOMPARE(glowne->opcje_zapisu().filtry.size(), 1);
    QCOMPARE(glowne->opcje_zapisu().domyslne_rozszerzenie, rozszerzenie);
    QVERIFY(glowne->opcje_zapisu().pytaj_o_nadpisanie);
    // Register files keep the extension "dat" whatever the language.
    QCOMPARE(glowne->opcje_rejestru().domyslne_rozszerzenie, QStringLiteral("dat"));
  }

  // An empty file is reported as information, with a text of its own.
  void emptyOrUnreadableFileOpensNothing() {
    pisz(plik("pusty.set"), {});
    otworz(plik("pusty.set"));
    QCOMPARE(okna().size(), 0);
    QCOMPARE(skrypt->ile(rodzaj::informacja), 1);
    QVERIFY(skrypt->zadane.back().tekst.startsWith(QStringLiteral("The selected file is empty")));

    // A missing file is reported as an error, and again no window opens.
    otworz(plik("brak.set"));
    QCOMPARE(okna().size(), 0);
    QCOMPARE(skrypt->ile(rodzaj::blad), 1);  // the platform's error, not "empty"
  }

  void saveWritesSettingsAndReportAndReopens() {
    TfrChild* okno = nowy_k740();
    // zmien edits the set so that it counts as changed and Save has something to write.
    zmien(okno, "100");
    skrypt->pliki.push_back(wybrany_plik{plik("x.set"), 1});
    // A window without a path goes through Save as, which takes the queued x.set and renames the
    // window after it.
    QVERIFY(glowne->MPK_02Click());  // no path yet: Save as
    QCOMPARE(okno->windowTitle(), QStringLiteral("x.set"));
    QVERIFY(!okno->zmieniony());
    const QByteArray zapisany = czytaj(plik("x.set"));
    // The same set size is expected after every successful save in these tests, whatever the edit.
    QCOMPARE(zapisany.size(), 11674);
    // The report is written beside the set under the same base name with ".txt".
    QVERIFY(czytaj(plik("x.txt")).startsWith("Settings and administrative data\r\n"));
    zmien(okno, "99");
    QVERIFY(glowne->MPK_02Click());  // in place, no dialog
    // The second Save writes in place, so the file dialog has still been asked only once.
    QCOMPARE(skrypt->ile(rodzaj::plik_zapisz), 1);

    TfrChild* drugie = otworz(plik("x.set"));
    QVERIFY(drugie && drugie != okno);
    QCOMPARE(drugie->windowTitle(), QStringLiteral("x.set"));
    QCOMPARE(drugie->ustawienia->typ_urzadzenia(), 6);
    // The opened window keeps its path made absolute.
    QCOMPARE(drugie->sciezka, QFileInfo(plik("x.set")).absoluteFilePath());
  }

  void failedSaveKeepsTheOldFileAndTheWindowChanged() {
    TfrChild* okno = nowy_k740();
    // A directory under the target name makes the set's write fail. The window must then stay
    // changed and without a path, and the directory's contents stay as they were.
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
    // The report's name is taken by a directory here, yet Save still succeeds: the set is
    // rewritten at full size and the window counts as saved.
    QDir(folder.path()).mkdir(QStringLiteral("y.txt"));  // only the report fails
    QVERIFY(glowne->MPK_02Click());
    QCOMPARE(czytaj(plik("y.set")).size(), 11674);
    QVERIFY(!okno->zmieniony());
  }

  // An unchanged window closes without asking, and closing the last one turns Save off and hides
  // the wizard bar again.
  void closingAChangedWindowAsks() {
    TfrChild* okno = nowy_k740();
    zamknij_okno(okno);  // unchanged: no question
    QCOMPARE(okna().size(), 0);
    QCOMPARE(skrypt->ile(rodzaj::pytanie_tak_nie_anuluj), 0);
    QVERIFY(!akcja("MPK_02")->isEnabled());
    QVERIFY(pasek("TBR_zestaw_0")->isHidden());

    okno = nowy_k740();
    zmien(okno, "100");
    // Cancel keeps the changed window open and changed.
    skrypt->tak_nie_anuluj.push_back(odpowiedz::anuluj);
    zamknij_okno(okno);
    QCOMPARE(okna().size(), 1);
    QVERIFY(okno->zmieniony());

    // Yes, then Save as cancelled: still open.
    skrypt->tak_nie_anuluj.push_back(odpowiedz::tak);
    zamknij_okno(okno);
    QCOMPARE(okna().size(), 1);

    // No discards the changes and closes. The first close asked nothing, so three questions were
    // asked, all with the same text.
    skrypt->tak_nie_anuluj.push_back(odpowiedz::nie);
    zamknij_okno(okno);
    QCOMPARE(okna().size(), 0);
    QCOMPARE(skrypt->teksty(rodzaj::pytanie_tak_nie_anuluj),
             QStringList(3, QStringLiteral("Save changes to file?")));
  }

  // Closing the program asks once per changed window. Here No for the first and Cancel for the
  // second refuse the close, and both windows stay.
  void closingTheProgramAsksForEveryChangedWindow() {
    zmien(nowy_k740(), "100");
    zmien(nowy_k740(), "100");
    skrypt->tak_nie_anuluj = {odpowiedz::nie, odpowiedz::anuluj};
    QVERIFY(!glowne->close());
    QCOMPARE(skrypt->ile(rodzaj::pytanie_tak_nie_anuluj), 2);
    QCOMPARE(okna().size(), 2);

    // The second round answers No twice and the program closes. Four questions in all, worded
    // differently from a single window's close.
    skrypt->tak_nie_anuluj = {odpowiedz::nie, odpowiedz::nie};
    QVERIFY(glowne->close());
    QCOMPARE(skrypt->teksty(rodzaj::pytanie_tak_nie_anuluj),
             QStringList(4, QStringLiteral("Settings file wasn't saved.\nSave it to file?")));
  }

  void registerRecordIsAlwaysSavedAsANewFile() {
    QByteArray rejestr;
    const QByteArray zestaw = bajty_zestawu(6);
    // The record's length goes in two bytes, low byte first.
    const int dl = 2 + 7 + zestaw.size();
    rejestr.append(char(dl & 0xFF)).append(char(dl >> 8)).append(char(7)).append(char(0));
    rejestr.append(QByteArray::fromRawData("\x09\x03\x01\x07\x05", 5)).append(zestaw);
    pisz(plik("rej.dat"), rejestr);

    skrypt->pliki.push_back(wybrany_plik{plik("rej.dat"), 1});
    // The dialog the register command opens is accepted; the set is read from the record after its
    // header.
    skrypt->dialog_konczy(QDialog::Accepted);
    akcja("MPK_012")->trigger();
    TfrChild* okno = glowne->aktywne();
    QVERIFY(okno);
    // The window title is built from the file name and the record's date and time, not from a
    // path, so the window has no file of its own to save over.
    QCOMPARE(okno->windowTitle(), QStringLiteral("K740 - rej.dat - 2009-03-01   07:05"));
    QCOMPARE(okno->ustawienia->typ_urzadzenia(), 6);

    // Save on a register window always goes to Save as. No file is queued, so it is cancelled and
    // the .dat file keeps its bytes.
    QVERIFY(!glowne->MPK_02Click());  // Save goes to Save as, here cancelled
    QCOMPARE(skrypt->ile(rodzaj::plik_zapisz), 1);
    QCOMPARE(czytaj(plik("rej.dat")), rejestr);

    pisz(plik("pusty.dat"), {});
    skrypt->pliki.push_back(wybrany_plik{plik("pusty.dat"), 1});
    akcja("MPK_012")->trigger();
    // An empty register file is refused with its own message.
    QVERIFY(skrypt->zadane.back().tekst.contains(QStringLiteral("settings logs file")));
  }

  // The report goes beside its settings file with the extension ".txt" and never replaces it:
  // a settings file named so gets its report under its whole name plus ".txt".
  void theReportNeverReplacesItsSettingsFile_data() {
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QString>("raport");
    const std::pair<const char*, const char*> nazwy[] = {{"x.set", "x.txt"},
                                                         {"x.y.set", "x.y.txt"},
                                                         {"same.txt", "same.txt.txt"},
                                                         {"other.TXT", "other.TXT.txt"},
                                                         {"bare", "bare.txt"}};
    // Each row is named after the settings file it saves.
    for (const auto& [nazwa, raport] : nazwy)
      QTest::newRow(nazwa) << QString::fromLatin1(nazwa) << QString::fromLatin1(raport);
  }
  void theReportNeverReplacesItsSettingsFile() {
    QFETCH(QString, nazwa);
    QFETCH(QString, raport);
    TfrChild* okno = nowy_k740();
    zmien(okno, "100");
    skrypt->pliki.push_back(wybrany_plik{folder.filePath(nazwa), 1});
    // MPK_03 is Save as, which takes the queued name whatever its extension.
    QVERIFY(glowne->MPK_03Click());
    QVERIFY(!okno->zmieniony());
    const QByteArray zestaw = czytaj(folder.filePath(nazwa));
    QCOMPARE(zestaw.size(), 11674);
    // The set begins with its own header text, so the report cannot have been written over it.
    QVERIFY(zestaw.startsWith("K740 v2.00"));
    QVERIFY(czytaj(folder.filePath(raport)).startsWith("Settings and administrative data\r\n"));
  }

  // Save writes in place, except over what may be a register file: a path ending exactly ".dat"
  // or ".DAT" goes through Save as.
  void saveGoesToSaveAsForRegisterExtensions_data() {
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<bool>("jako");
    QTest::newRow(".dat") << "d1.dat" << true;
    QTest::newRow(".DAT") << "d2.DAT" << true;
    QTest::newRow(".Dat") << "d3.Dat" << false;
    QTest::newRow(".set") << "d4.set" << false;
  }
  void saveGoesToSaveAsForRegisterExtensions() {
    QFETCH(QString, nazwa);
    QFETCH(bool, jako);
    const QByteArray stary = bajty_zestawu(6);
    pisz(folder.filePath(nazwa), stary);
    TfrChild* okno = otworz(folder.filePath(nazwa));
    QVERIFY(okno);
    zmien(okno, "100");
    // The comparison is exact in case: "d3.Dat" and "d4.set" are saved in place.
    QCOMPARE(glowne->MPK_02Click(), !jako);  // Save as is cancelled here
    QCOMPARE(skrypt->ile(rodzaj::plik_zapisz), jako ? 1 : 0);
    // The old bytes survive only where Save turned into a cancelled Save as.
    QCOMPARE(czytaj(folder.filePath(nazwa)) == stary, jako);
    QCOMPARE(okno->zmieniony(), jako);
  }

  // The Window menu lists every settings window under its caption, checks the active one and
  // activates the one chosen.
  void windowMenuListsAndActivatesTheWindows() {
    // Three windows: a metric wizard, an imperial one from MPK_10 and a set loaded from a file
    // whose name holds an "&".
    TfrChild* pierwsze = nowy_k740();
    akcja("MPK_10")->trigger();
    pisz(plik("R&D.set"), bajty_zestawu(6));
    TfrChild* trzecie = otworz(plik("R&D.set"));
    QVERIFY(trzecie && trzecie != pierwsze);
    QMenu* moo = menu("MOO");
    QVERIFY(moo->menuAction()->isEnabled());
    // aboutToShow rebuilds the menu's window list, so it is emitted before reading. The list is
    // taken as everything after a leading separator; without one, the result is empty and the
    // comparisons fail.
    const auto pozycje = [moo] {
      emit moo->aboutToShow();
      QList<QAction*> p = moo->actions();
      return p.isEmpty() || !p.front()->isSeparator() ? QList<QAction*>() : p.mid(1);
    };
    // A checked entry is marked with " *" so that one comparison covers both the captions and
    // which window is active.
    const auto teksty = [](const QList<QAction*>& p) {
      QStringList t;
      for (QAction* a : p) t << a->text() + (a->isChecked() ? QStringLiteral(" *") : QString());
      return t;
    };
    // The caption is shown as it is: an "&" in it is no accelerator.
    QCOMPARE(teksty(pozycje()), (QStringList{QStringLiteral("&1 K740 metric units"),
                                             QStringLiteral("&2 K740 imperial units"),
                                             QStringLiteral("&3 R&&D.set *")}));
    // Choosing the first entry activates its window and moves the check to it.
    pozycje().at(0)->trigger();
    QCOMPARE(glowne->aktywne(), pierwsze);
    QCOMPARE(teksty(pozycje()), (QStringList{QStringLiteral("&1 K740 metric units *"),
                                             QStringLiteral("&2 K740 imperial units"),
                                             QStringLiteral("&3 R&&D.set")}));
    zamknij_okno(trzecie);
    // Closing a window drops its entry the next time the menu is shown.
    QCOMPARE(pozycje().size(), 2);
  }

  // The tool bars follow the active settings window: the wizard's for a set still in its wizard,
  // the editor's with the set's own screen group for one past it, neither once the last one
  // closes. Moving between windows changes no set and adds no screen to go back to.
  void toolBarsFollowTheActiveWindow() {
    TfrChild* kreator = nowy_k740();
    pisz(plik("e.set"), bajty_zestawu(6));
    TfrChild* edytor = otworz(plik("e.set"));  // a loaded set starts in the editor, at group 1
    // Moves the first loaded window to group 13, so that the two windows on the same file differ
    // in their groups.
    glowne->MPD_TB_Click(13);
    TfrChild* drugi = otworz(plik("e.set"));
    QVERIFY(kreator && edytor && drugi && edytor != drugi);
    // Cleared so that the check below proves switching windows asks nothing.
    skrypt->zadane.clear();
    const auto widoczne = [this] {
      return QString::fromLatin1(!pasek("TBR_zestaw_0")->isHidden() ? "wizard" : "") +
             QString::fromLatin1(!pasek("TBR_zestaw_1")->isHidden() ? "editor" : "");
    };
    // Returns the checked group from 4 to 14, -1 when the tool bar and the Go-to menu disagree, or
    // 0 when none is checked.
    const auto grupa = [this] {
      for (int n = 4; n <= 14; ++n) {
        const QByteArray tb = "TB1_" + QByteArray::number(n), mpd = "MPD_" + QByteArray::number(n);
        if (akcja(tb.constData())->isChecked() != akcja(mpd.constData())->isChecked()) return -1;
        if (akcja(tb.constData())->isChecked()) return n;
      }
      return 0;
    };
    // Activating through the MDI area is how the shell learns of a switch, so the bars are read
    // only after aktywne() has moved.
    const auto aktywuj = [this](TfrChild* okno) {
      glowne->obszar()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(okno->parentWidget()));
      QCOMPARE(glowne->aktywne(), okno);
    };
    aktywuj(kreator);
    QCOMPARE(widoczne(), QStringLiteral("wizard"));
    QVERIFY(!menu("MPD")->menuAction()->isEnabled());
    aktywuj(edytor);
    QCOMPARE(widoczne(), QStringLiteral("editor"));
    QVERIFY(menu("MPD")->menuAction()->isEnabled());
    QCOMPARE(grupa(), 13);
    aktywuj(drugi);
    // The second window shows its own group 4, not the group of the window active before it.
    QCOMPARE(grupa(), 4);
    QVERIFY(!akcja("TB1_2")->isEnabled());  // nowhere to go back to
    aktywuj(edytor);
    QCOMPARE(grupa(), 13);
    QVERIFY(!kreator->zmieniony() && !edytor->zmieniony() && !drugi->zmieniony());
    QVERIFY(skrypt->zadane.empty());

    zamknij_okno(edytor);
    zamknij_okno(drugi);
    // With both editor windows closed, the wizard window becomes active again and brings the
    // wizard bar back.
    QCOMPARE(glowne->aktywne(), kreator);
    QCOMPARE(widoczne(), QStringLiteral("wizard"));
    zamknij_okno(kreator);
    // Closing the last window hides both bars.
    QCOMPARE(widoczne(), QString());
  }

  // Each tool-bar button tells, as its tip and on the status bar, what it does.
  void toolBarButtonsHintTheirCommands_data() {
    QTest::addColumn<QString>("przycisk");
    QTest::addColumn<QString>("podpowiedz");
    const std::pair<const char*, const char*> podpowiedzi[] = {
        {"TB0_0", "Return to the previous screen."},
        {"TB0_1", "Move on to the next screen."},
        {"TB0_2",
         "Abandon the wizard. Further changes may be then entered using the normal settings "
         "editor."},
        {"TB1_0", "Undo the most recent change."},
        {"TB1_1", "Redo the change recently undone."},
        {"TB1_2", "Return to the previous screen."},
        {"TB1_3", "Move back to the screen from which you have just returned."},
        {"TB1_4", "Applications and process values"},
        {"TB1_5", "Main applications"},
        {"TB1_6", "Process values"},
        {"TB1_7", "Inputs"},
        {"TB1_8", "Relay outputs"},
        {"TB1_9", "Archives"},
        {"TB1_10", "Screen settings"},
        {"TB1_11", "4-20mA output and other settings"},
        {"TB1_12", "Text messaging"},
        {"TB1_13", "Media and characteristic manager"},
        {"TB1_14", "Administrative data"},
    };
    for (const auto& [przycisk, podpowiedz] : podpowiedzi)
      QTest::newRow(przycisk) << QString::fromLatin1(przycisk) << QString::fromLatin1(podpowiedz);
  }
  void toolBarButtonsHintTheirCommands() {
    QFETCH(QString, przycisk);
    QFETCH(QString, podpowiedz);
    // The lookup uses the fetched name; a missing action fails the row here instead of crashing.
    QAction* a = glowne->findChild<QAction*>(przycisk);
    QVERIFY(a);
    QCOMPARE(a->toolTip(), podpowiedz);
    QCOMPARE(a->statusTip(), podpowiedz);
  }

  void r740NeedsItsFuel() {
    // A new R740 set with "Custom" is made from defaults.
    skrypt->dialog_konczy(QDialog::Accepted);
    akcja("MPK_12")->trigger();
    TfrChild* okno = glowne->aktywne();
    QVERIFY(okno);
    // An R740 made from defaults is device type 9 with imperial units, and it starts without a
    // fuel picture.
    QCOMPARE(okno->ustawienia->typ_urzadzenia(), 9);
    QCOMPARE(okno->windowTitle(), QStringLiteral("R740 imperial units"));
    QVERIFY(okno->obraz_paliwa.isNull());

    // Opening an R740 file and cancelling the fuel question opens nothing.
    pisz(plik("r.set"), bajty_zestawu(8));
    const int przed = int(okna().size());
    // A rejected fuel dialog stops the open, so the window count stays as it was before.
    skrypt->dialog_konczy(QDialog::Rejected);
    otworz(plik("r.set"));
    QCOMPARE(int(okna().size()), przed);
    skrypt->dialog_konczy(QDialog::Accepted);
    // Accepting the fuel dialog lets the same file open as an R740.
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

// QTEST_MAIN builds the application and runs every private slot in order. The .moc include is
// needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(Powloka)
#include "powloka_test.moc"
