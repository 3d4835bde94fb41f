// The users and rights screen. Over a real new K740 set: the screen of group 11, the protected
// commands stored by their check boxes, the buttons opening the model's dialogs and a user added
// through the add dialog showing in the users list with its menu. Over a scripted set, what a real
// one cannot easily show: many users, disabled rights, names with symbols, which presses reach
// the model.
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "Ujezykwersje.h"
#include "binding/Obsluga_kontrolek.h"
#include "glowne_testowe.h"
#include "model/sett.h"
#include "platform/konfiguracja.h"
#include "platform/obsluga_myszy.h"
#include "platform/uslugi_skryptowe.h"
#include "results/u_sekcja_56.h"
#include "sett_skryptowy.h"
#include "teksty/teksty_programu.h"
#include "test_glownego_okna.h"
#include "uChild.h"
#include "uMain.h"

namespace {
using rodzaj = uslugi_skryptowe::rodzaj;

// The users list's own address: its count element gives the number of user rows, and prawo builds
// each cell from it by putting the row in bits 16 to 23 and the right in bits 8 to 15.
constexpr std::uint32_t WIERSZE = 0x38000007;

QString komenda(int k) {
  return QStringLiteral("cc_38000") + QString::number(k) + QStringLiteral("03c");
}

// Right `k` (from 1) of the user in row `r`; k = 0 is the user's name.
std::uint32_t prawo(int r, int k) {
  // Example: row 2, right 5 gives 0x38000007 | 0x20000 | 0x500 = 0x38020507; row 2 with k = 0
  // gives 0x38020007, the name that a press on the link reports.
  return 0x38000007u | std::uint32_t(r) << 16 | std::uint32_t(k) << 8;
}

// `n` users named "U1", "U2", ...; right k of every user is enabled, and checked when odd.
void uzytkownicy(sett_skryptowy& u, int n) {
  // The count is stored in one byte, so n must stay within 0 to 255; the tests use at most 25.
  u.elementy[WIERSZE] = {.lista_elementow = {std::uint8_t(n)}};
  for (int r = 1; r <= n; ++r) {
    u.elementy[prawo(r, 0)] = {"U" + std::to_string(r)};
    for (int k = 1; k <= 9; ++k)
      u.elementy[prawo(r, k)] = {
          "P" + std::to_string(k),
          std::uint8_t(FLAGA_WIDOCZNY | FLAGA_AKTYWNY | (k % 2 ? FLAGA_ZAZNACZONY : 0))};
  }
}

}  // namespace

// Each test opens either a real new K740 set through the main window or a scripted screen over
// `model`, then checks the widgets it finds by object name.
class Sekcja56 : public test_glownego_okna {
  Q_OBJECT
  std::unique_ptr<TfrChild> okno;  // over a scripted set
  // Made fresh by init for each test; cleanup deletes it only when no scripted window was made
  // from it.
  sett_skryptowy* model = nullptr;

  // A new K740 set past its wizard, showing screen group 11.
  Tfr_sekcja_56* ekran_nowego_k740() { return ::ekran_nowego_k740<Tfr_sekcja_56>(*glowne, 11); }
  // The scripted screen of section 56 in a window of 800 by 560.
  Tfr_sekcja_56* ekran_skryptowy() {
    return ::ekran_skryptowy<Tfr_sekcja_56>(*glowne, okno, model, 56, QSize(800, 560));
  }
  // The live screen of the active window: every refresh may have rebuilt it.
  Tfr_sekcja_56* ekran() const {
    // Looked up again on every call, so that no pointer kept from before a press or refresh is
    // used; null when there is no active window.
    TfrChild* w = glowne->aktywne();
    return w ? w->findChild<Tfr_sekcja_56*>() : nullptr;
  }
  // Object name of a row control: wiersz("cc", 3) gives "cc_38" + "03" + "0007" + "c" =
  // "cc_38030007c", the name of address prawo(3, 0); the row takes two upper-case hex digits, so
  // row 12 gives "0C".
  static QString wiersz(const char* rodzaj, int r) {
    return QLatin1String(rodzaj) + QStringLiteral("_38") +
           QStringLiteral("%1").arg(r, 2, 16, QLatin1Char('0')).toUpper() + QStringLiteral("0007") +
           QLatin1Char(rodzaj[0]);
  }
  // Null when row r does not exist, which the tests use to show that a row was never made or was
  // removed.
  static QListWidget* prawa(QWidget* e, int r) {
    return e->findChild<QListWidget*>(wiersz("cc", r));
  }
  static QLabel* link(QWidget* e, int r) { return e->findChild<QLabel*>(wiersz("bb", r)); }
  // Presses the centre of item k, counted from 0, so item k stands for right k + 1.
  static void nacisnij_pozycje(QListWidget* l, int k) {
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(k)).center());
  }

 private slots:
  // Each test starts with a new scripted model that offers only section 56.
  void init() {
    test_glownego_okna::init();
    model = new sett_skryptowy;
    model->sekcje = {56};
  }
  // The model is deleted here only when it was not handed to a window; otherwise resetting the
  // window ends it, and the pointer is cleared so that it is not used after that.
  void cleanup() {
    if (!okno) delete model;  // not handed over
    okno.reset();
    model = nullptr;
    test_glownego_okna::cleanup();
  }

  void group11OfNewSetShowsUsersScreenWithoutUsers() {
    Tfr_sekcja_56* e = ekran_nowego_k740();
    QVERIFY(e);
    QCOMPARE(e->objectName(), QStringLiteral("fr_sekcja_56"));
    QCOMPARE(e->geometry(), QRect(0, 0, 768, 507));
    QCOMPARE(e->findChild<QLabel*>(QStringLiteral("Label1"))->text().trimmed(),
             QStringLiteral("PROTECTED COMMANDS"));
    for (int k = 1; k <= 9; ++k) {
      auto* c = e->findChild<QCheckBox*>(komenda(k));
      QVERIFY(c && c->isVisible());
      // Check boxes are 23 pixels apart from (25, 25); the ninth one has its top at 25 + 8 * 23 =
      // 209.
      QCOMPARE(c->geometry().topLeft(), QPoint(25, 25 + (k - 1) * 23));
      QVERIFY(!c->text().isEmpty());
    }
    QVERIFY(e->findChild<QScrollArea*>(QStringLiteral("hh_38000007h"))->isVisible());
    // The header list of rights is hidden and no row 1 exists while the set has no users.
    QVERIFY(!e->findChild<QListWidget*>(QStringLiteral("cl_38010107c"))->isVisible());
    QVERIFY(!prawa(e, 1));
  }

  void protectedCommandCheckBoxChangesModel_data() {
    QTest::addColumn<int>("nr");
    QTest::newRow("first") << 1;
    QTest::newRow("main settings") << 5;
    QTest::newRow("last") << 9;
  }
  void protectedCommandCheckBoxChangesModel() {
    QFETCH(int, nr);
    QVERIFY(ekran_nowego_k740());
    sett* u = glowne->aktywne()->ustawienia.get();
    // Address of check box nr: 0x38000003 with nr in bits 8 to 15, so nr = 5 gives 0x38000503.
    const std::uint32_t adres = 0x38000003u | std::uint32_t(nr) << 8;
    std::uint8_t flagi = 0;
    // The flags are read before the press so the test holds whatever state a new set starts with,
    // and expects it toggled.
    u->opis_elementu(adres, flagi);
    const bool przedtem = flagi & FLAGA_ZAZNACZONY;
    const QString nazwa = komenda(nr);
    QVERIFY(ekran()->findChild<QCheckBox*>(nazwa));
    QTest::mouseClick(ekran()->findChild<QCheckBox*>(nazwa), Qt::LeftButton);
    u->opis_elementu(adres, flagi);
    QCOMPARE(bool(flagi & FLAGA_ZAZNACZONY), !przedtem);
    QCOMPARE(ekran()->findChild<QCheckBox*>(nazwa)->isChecked(), !przedtem);
  }

  void buttonsOpenModelsDialogs_data() {
    QTest::addColumn<QString>("przycisk");
    QTest::addColumn<int>("kod");
    QTest::newRow("add user") << "gg_38000008g" << 60;
    QTest::newRow("administrator password") << "gg_38000006g" << 62;
  }
  void buttonsOpenModelsDialogs() {
    QFETCH(QString, przycisk);
    QFETCH(int, kod);
    QVERIFY(ekran_nowego_k740());
    // The scripted dialog closes at once as rejected, so nothing is added or changed.
    skrypt->dialogi.push_back([](QDialog&) { return int(QDialog::Rejected); });
    QTest::mouseClick(ekran()->findChild<QPushButton*>(przycisk), Qt::LeftButton);
    QCOMPARE(skrypt->ile(rodzaj::dialog), 1);
    QCOMPARE(skrypt->zadane.back().klasa, QStringLiteral("Tfr_sekcja_%1").arg(kod));
    // After a rejected dialog no popup code is left set on the active window.
    QCOMPARE(glowne->aktywne()->kod_popup, 0);
    // Closed without a change: the model's dialog has gone too, so the button opens it again.
    skrypt->dialogi.push_back([](QDialog&) { return int(QDialog::Rejected); });
    QTest::mouseClick(ekran()->findChild<QPushButton*>(przycisk), Qt::LeftButton);
    QCOMPARE(skrypt->ile(rodzaj::dialog), 2);
    QCOMPARE(skrypt->zadane.back().klasa, QStringLiteral("Tfr_sekcja_%1").arg(kod));
  }

  void addedUserIsListedAndItsNameOpensItsMenu() {
    QVERIFY(ekran_nowego_k740());
    // Types the name and the password twice, pressing Return after each; when an edit is missing
    // the dialog is rejected, so no user is added and the checks below fail.
    skrypt->dialogi.push_back([](QDialog& d) {
      for (const auto& [edit, tekst] :
           {std::pair{"ee_3C000003e", "anna"}, std::pair{"ee_3C000004e", "2468"},
            std::pair{"ee_3C000005e", "2468"}}) {
        auto* e = d.findChild<QLineEdit*>(QLatin1String(edit));
        if (!e) return int(QDialog::Rejected);
        QTest::keyClicks(e, QLatin1String(tekst));
        QTest::keyClick(e, Qt::Key_Return);
      }
      // The result is the one the dialog's own button left on it.
      QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("gg_3C000007g")), Qt::LeftButton);
      return d.result();
    });
    QTest::mouseClick(ekran()->findChild<QPushButton*>(QStringLiteral("gg_38000008g")),
                      Qt::LeftButton);
    Tfr_sekcja_56* e = ekran();
    QVERIFY(link(e, 1));
    // The name typed as "anna" is expected back with a capital first letter.
    QCOMPARE(link(e, 1)->text(), QStringLiteral("Anna"));
    QVERIFY(link(e, 1)->isVisible());
    QVERIFY(e->findChild<QListWidget*>(QStringLiteral("cl_38010107c"))->isVisible());
    QCOMPARE(prawa(e, 1)->count(), 9);
    // Exactly one user row exists after one addition.
    QVERIFY(!link(e, 2));

    // A right press on the name offers the user's menu; its second item edits the user.
    skrypt->wybory.push_back(1);
    // Choosing menu item 1, the second one, opens the user's edit dialog, which this handler
    // rejects.
    skrypt->dialogi.push_back([](QDialog&) { return int(QDialog::Rejected); });
    QTest::mouseClick(link(e, 1), Qt::RightButton);
    QCOMPARE(skrypt->ile(rodzaj::menu_wyboru), 1);
    // The menu request is the next to last one recorded, and the edit dialog is the last.
    QCOMPARE(skrypt->zadane[skrypt->zadane.size() - 2].pozycje.size(), 2);
    QCOMPARE(skrypt->zadane.back().klasa, QStringLiteral("Tfr_sekcja_61"));
  }

  void usersListShowsEveryUserRow_data() {
    QTest::addColumn<int>("liczba");
    QTest::addColumn<bool>("przewija");
    QTest::newRow("none") << 0 << false;
    QTest::newRow("three") << 3 << false;
    QTest::newRow("fifteen") << 15 << true;
    QTest::newRow("most") << 25 << true;
  }
  void usersListShowsEveryUserRow() {
    QFETCH(int, liczba);
    QFETCH(bool, przewija);
    uzytkownicy(*model, liczba);
    Tfr_sekcja_56* e = ekran_skryptowy();
    QVERIFY(e);
    auto* naglowek = e->findChild<QListWidget*>(QStringLiteral("cl_38010107c"));
    // The header list shows only while at least one user exists; isVisibleTo ignores whether the
    // window itself is shown.
    QCOMPARE(naglowek->isVisibleTo(e), liczba > 0);
    for (int r = 1; r <= liczba; ++r) {
      QListWidget* l = prawa(e, r);
      QVERIFY(l);
      // Rows are 24 pixels high from y = 26: row 3 is at y = 2 * 24 + 26 = 74, and its link sits 5
      // pixels lower at x = 17.
      QCOMPARE(l->geometry(), QRect(159, (r - 1) * 24 + 26, 260, 24));
      QCOMPARE(link(e, r)->pos(), QPoint(17, (r - 1) * 24 + 31));
      QCOMPARE(link(e, r)->text(), QStringLiteral("U%1").arg(r));
      for (int k = 0; k < 9; ++k) {
        QCOMPARE(l->item(k)->checkState(), k % 2 == 0 ? Qt::Checked : Qt::Unchecked);
        // Items carry no text; the captions of the rights are in the header list alone.
        QVERIFY(l->item(k)->text().isEmpty());
      }
    }
    QVERIFY(!prawa(e, liczba + 1));
    // The header takes its captions from the first row, so item 4 holds the caption of right 5.
    if (liczba > 0) QCOMPARE(naglowek->item(4)->text(), QStringLiteral("P5"));
    auto* h = e->findChild<QScrollArea*>(QStringLiteral("hh_38000007h"));
    // With 15 or more users the area needs a scroll bar, and with 3 or fewer it does not.
    QCOMPARE(h->verticalScrollBar()->maximum() > 0, przewija);
  }

  // Every refresh binds the rows to the model anew; the header keeps the captions of the last
  // first row.
  void refreshRebuildsRowsFromModel() {
    uzytkownicy(*model, 3);
    Tfr_sekcja_56* e = ekran_skryptowy();
    uzytkownicy(*model, 1);
    model->elementy[prawo(1, 2)].flagi = FLAGA_WIDOCZNY;  // a right that cannot be granted
    e->odswiez();
    // Rows removed by the refresh are deleted only after the deferred deletions are delivered, and
    // the lookups below need them gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(prawa(e, 1));
    QVERIFY(!prawa(e, 2));
    QVERIFY(!link(e, 3));
    // Right 2 of row 1 is item 1; without FLAGA_AKTYWNY it must not take presses.
    QVERIFY(!(prawa(e, 1)->item(1)->flags() & Qt::ItemIsEnabled));
    uzytkownicy(*model, 0);
    e->odswiez();
    auto* naglowek = e->findChild<QListWidget*>(QStringLiteral("cl_38010107c"));
    QVERIFY(naglowek->isHidden());
    // The header keeps the captions it had from the last first row, here "P1", while it is hidden.
    QCOMPARE(naglowek->item(0)->text(), QStringLiteral("P1"));
  }

  // The rows a refresh keeps are the same controls bound again; only the difference in count is
  // made or removed.
  void refreshKeepsRowsAndChangesOnlyTheDifference_data() {
    QTest::addColumn<int>("przedtem");
    QTest::addColumn<int>("potem");
    QTest::newRow("same count") << 3 << 3;
    QTest::newRow("more users") << 2 << 4;
    QTest::newRow("fewer users") << 4 << 1;
  }
  void refreshKeepsRowsAndChangesOnlyTheDifference() {
    QFETCH(int, przedtem);
    QFETCH(int, potem);
    uzytkownicy(*model, przedtem);
    Tfr_sekcja_56* e = ekran_skryptowy();
    // QPointer becomes null once its widget is deleted, which shows which of the old rows the
    // refresh removed.
    std::vector<QPointer<QListWidget>> listy;
    std::vector<QPointer<QLabel>> linki;
    for (int r = 1; r <= przedtem; ++r) {
      listy.emplace_back(prawa(e, r));
      linki.emplace_back(link(e, r));
    }
    uzytkownicy(*model, potem);
    model->elementy[prawo(1, 0)].tekst = "Nowy";
    model->elementy[prawo(1, 1)].flagi = FLAGA_WIDOCZNY;  // refused now, and not to be granted
    e->odswiez();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (int r = 1; r <= przedtem; ++r) {
      // Rows up to the new count must survive and rows above it must be deleted.
      QCOMPARE(listy[r - 1].isNull(), r > potem);
      QCOMPARE(linki[r - 1].isNull(), r > potem);
      if (r <= potem) {
        QCOMPARE(prawa(e, r), listy[r - 1].data());
        QCOMPARE(link(e, r), linki[r - 1].data());
      }
    }
    for (int r = 1; r <= potem; ++r) QVERIFY(prawa(e, r) && link(e, r)->isVisible());
    // One rights list per user, plus the header list.
    QCOMPARE(e->findChildren<QListWidget*>().size(), potem + 1);  // and the header
    QCOMPARE(link(e, 1)->text(), QStringLiteral("Nowy"));
    QListWidgetItem* p = prawa(e, 1)->item(0);
    // Right 1 of row 1 now has only FLAGA_WIDOCZNY, so it is shown unchecked and cannot be
    // pressed.
    QCOMPARE(p->checkState(), Qt::Unchecked);
    QVERIFY(!(p->flags() & Qt::ItemIsEnabled));
  }

  void pressOnRightSendsItsOwnAddress_data() {
    QTest::addColumn<int>("wiersz");
    QTest::addColumn<int>("pozycja");
    QTest::addColumn<bool>("czynna");
    QTest::newRow("row 3 item 5") << 3 << 5 << true;
    QTest::newRow("row 1 item 9") << 1 << 9 << true;
    QTest::newRow("disabled") << 2 << 4 << false;
  }
  // A press on an enabled right reports only that right's address, for example row 3 item 5 gives
  // 0x38030507; it leaves no current row and is not recorded as a press on a name.
  void pressOnRightSendsItsOwnAddress() {
    QFETCH(int, wiersz);
    QFETCH(int, pozycja);
    QFETCH(bool, czynna);
    uzytkownicy(*model, 3);
    if (!czynna) model->elementy[prawo(wiersz, pozycja)].flagi = FLAGA_WIDOCZNY;
    Tfr_sekcja_56* e = ekran_skryptowy();
    QListWidget* l = prawa(e, wiersz);
    // Rights count from 1, list items from 0.
    nacisnij_pozycje(l, pozycja - 1);
    if (czynna)
      QCOMPARE(model->nacisniete(), std::vector<std::uint32_t>{prawo(wiersz, pozycja)});
    else
      QVERIFY(model->nacisniete().empty());
    QCOMPARE(l->currentRow(), -1);
    QVERIFY(model->kliki().empty());
  }

  // The box shows what the model keeps: a press that the model leaves unanswered changes nothing.
  void pressOnRightLeavesItsBoxToModel() {
    uzytkownicy(*model, 2);
    Tfr_sekcja_56* e = ekran_skryptowy();
    // Right 1 of row 2 is checked at the start, and the scripted model answers no press.
    nacisnij_pozycje(prawa(e, 2), 0);
    QCOMPARE(model->nacisniete(), std::vector<std::uint32_t>{prawo(2, 1)});
    // It stays checked, because the screen draws the box from the model and not from the press.
    QCOMPARE(prawa(e, 2)->item(0)->checkState(), Qt::Checked);
  }

  // A right the user cannot be granted is drawn unlike one that can, checked or not, as every
  // disabled check box of the program is.
  void disabledRightLooksDisabled_data() {
    QTest::addColumn<int>("pozycja");
    QTest::newRow("unchecked") << 4;
    QTest::newRow("checked") << 5;
  }
  void disabledRightLooksDisabled() {
    QFETCH(int, pozycja);
    uzytkownicy(*model, 2);
    // Only the active bit is cleared, so the checked state of right 5 stays as it was.
    model->elementy[prawo(2, pozycja)].flagi &= std::uint8_t(~FLAGA_AKTYWNY);
    Tfr_sekcja_56* e = ekran_skryptowy();
    const auto wyglad = [&](int r) {
      QListWidget* l = prawa(e, r);
      // The pixels of the item's own rectangle, compared between a user whose right is disabled
      // and one whose right is enabled.
      return l->viewport()->grab(l->visualItemRect(l->item(pozycja - 1))).toImage();
    };
    QVERIFY(!(prawa(e, 2)->item(pozycja - 1)->flags() & Qt::ItemIsEnabled));
    QVERIFY(prawa(e, 1)->item(pozycja - 1)->flags() & Qt::ItemIsEnabled);
    QCOMPARE(prawa(e, 2)->item(pozycja - 1)->checkState(),
             prawa(e, 1)->item(pozycja - 1)->checkState());
    // Same check state, different flags: the two images must differ.
    QVERIFY(wyglad(2) != wyglad(1));
  }

  void pressOnNameSendsRowAndButton_data() {
    QTest::addColumn<int>("przycisk");
    QTest::addColumn<bool>("inny");
    QTest::newRow("left") << int(Qt::LeftButton) << false;
    QTest::newRow("right") << int(Qt::RightButton) << true;
  }
  void pressOnNameSendsRowAndButton() {
    QFETCH(int, przycisk);
    QFETCH(bool, inny);
    uzytkownicy(*model, 2);
    // Result 8 makes the scripted model answer a press on a name with its menu, holding these two
    // items.
    model->wynik_zdarzen = 8;
    model->menu = {"remove", "edit"};
    Tfr_sekcja_56* e = ekran_skryptowy();
    QTest::mouseClick(link(e, 2), Qt::MouseButton(przycisk));
    // The press reports the name's address, 0x38020007 for row 2, and true only for the right
    // button.
    QCOMPARE(model->kliki(), (std::vector<std::pair<std::uint32_t, bool>>{{prawo(2, 0), inny}}));
    // The model answers with the menu whichever button was pressed.
    QCOMPARE(skrypt->ile(rodzaj::menu_wyboru), 1);
  }

  void hoverOverNameWithSymbolBoldensEveryPiece() {
    uzytkownicy(*model, 1);
    // The character between "Ab" and "c" splits the name into more than one label, each with an
    // object name starting with the link's.
    model->elementy[prawo(1, 0)].tekst =
        "Ab\x19"
        "c";
    Tfr_sekcja_56* e = ekran_skryptowy();
    QLabel* l = link(e, 1);
    QList<QLabel*> kawalki;
    for (QLabel* k : e->findChildren<QLabel*>())
      if (k->objectName().startsWith(l->objectName())) kawalki.push_back(k);
    QVERIFY(kawalki.size() > 1);
    // Any piece other than the link itself, to show that hovering over one piece boldens them all.
    QLabel* symbol = kawalki.back() == l ? kawalki.front() : kawalki.back();
    // Entering any piece boldens all of them; leaving it makes every piece plain again.
    obsluga_myszy_widzetu(symbol).ruch(symbol, nullptr);
    for (QLabel* k : kawalki) QVERIFY2(k->font().bold(), qPrintable(k->objectName()));
    obsluga_myszy_widzetu(symbol).opuszczenie(symbol);
    for (QLabel* k : kawalki) QVERIFY(!k->font().bold());
  }

  // The menu or dialog a press on a name opens takes the mouse away from the name without the
  // name hearing of it: the name is plain again once they close.
  void nameIsPlainAgainAfterItsMenuOrDialog_data() {
    QTest::addColumn<int>("wynik");
    QTest::newRow("context menu") << 8;
    QTest::newRow("edit dialog") << 61;
  }
  void nameIsPlainAgainAfterItsMenuOrDialog() {
    QFETCH(int, wynik);
    uzytkownicy(*model, 1);
    model->elementy[prawo(1, 0)].tekst =
        "Ab\x19"
        "c";
    // 8 opens the menu, 61 opens the edit dialog, as the data rows say.
    model->wynik_zdarzen = wynik;
    model->menu = {"remove", "edit"};
    Tfr_sekcja_56* e = ekran_skryptowy();
    QLabel* l = link(e, 1);
    // Hovering first makes the name bold, so the test can show that it turns plain without a leave
    // event.
    obsluga_myszy_widzetu(l).ruch(l, nullptr);
    QVERIFY(l->font().bold());
    QTest::mouseClick(l, Qt::RightButton);
    // Exactly one menu or one dialog was opened, matching the result the model was given.
    QCOMPARE(skrypt->ile(wynik == 8 ? rodzaj::menu_wyboru : rodzaj::dialog), 1);
    for (QLabel* k : e->findChildren<QLabel*>())
      if (k->objectName().startsWith(l->objectName()))
        QVERIFY2(!k->font().bold(), qPrintable(k->objectName()));
  }
};

QTEST_MAIN(Sekcja56)
#include "sekcja_56_test.moc"
