// Binding screen controls to model elements by control name, the symbols of device texts, and the
// dispatch of the model's action codes. The controls sit on a small screen inside a real settings
// window; most tests put a scripted settings set behind it, so that every answer (texts, flags,
// lists, units, symbols, commands) is chosen by the test, and a few run over a real new K740 set.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QtTest>
#include <functional>

#include <sys/stat.h>

#include "binding/Obsluga_kontrolek.h"
#include "glowne_testowe.h"
#include "model/sett.h"
#include "platform/grupa_radiowa.h"
#include "platform/komunikaty_urzadzenia.h"
#include "platform/konfiguracja.h"
#include "platform/obsluga_myszy.h"
#include "platform/uslugi_skryptowe.h"
#include "rejestr/najwieksze_pliki.h"
#include "sett_skryptowy.h"
#include "straznik.h"
#include "uChild.h"
#include "uMain.h"

namespace {

using rodzaj = uslugi_skryptowe::rodzaj;

// Visible and active but not editable; the editFlags rows show that an edit with these flags is
// disabled yet keeps the palette's Base colour, and its labels stay enabled.
constexpr std::uint8_t WIDOCZNY_AKTYWNY = FLAGA_WIDOCZNY | FLAGA_AKTYWNY;
// All three flags together; of the editFlags rows, only this one leaves the edit enabled.
constexpr std::uint8_t DO_EDYCJI = FLAGA_WIDOCZNY | FLAGA_AKTYWNY | FLAGA_EDYTOWALNY;

// Elements of a new K740 set.
constexpr std::uint32_t CISNIENIE = 0x36000030;   // barometric pressure, a number
constexpr std::uint32_t CZAS_LETNI = 0x36000032;  // daylight saving time, an option
constexpr std::uint32_t PRZEWODNIK = 0x36000001;  // the guide text of the screen group

// Widgets that binding replaces are only scheduled with deleteLater, so any test that counts
// labels or checks a QPointer for null calls this first to carry out those deletions.
void usun_odlozone() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Both the button and the held buttons are set to przycisk, so a LeftButton press reports the left
// button as down, while the default NoButton suits a plain move; both positions are (1, 1) inside
// the target.
QMouseEvent zdarzenie_myszy(QEvent::Type typ, Qt::MouseButton przycisk = Qt::NoButton) {
  return QMouseEvent(typ, QPointF(1, 1), QPointF(1, 1), przycisk, przycisk, Qt::NoModifier);
}

}  // namespace

// QtTest runs initTestCase once, then init and cleanup around every slot, so each test starts with
// fresh scripted services, a fresh main window and a settings window over a new scripted set.
class Wiazanie : public QObject {
  Q_OBJECT
  QTemporaryDir folder;
  // The scripted services installed in init; zadane records every request made through them
  // (messages, menus, dialogs, file choices) in order, and tests count them with ile or read them
  // by index.
  uslugi_skryptowe* skrypt = nullptr;
  // Parent of each settings window; cleanup destroys it only after the child window and the
  // deferred deletes are gone.
  std::unique_ptr<TfrMain> glowne;
  // The settings window that binders find as the owner of the controls on ramka; replacing it also
  // destroys the set it was given.
  std::unique_ptr<TfrChild> okno;
  // Non-owning: the scripted set is moved into okno in init, so this stays usable only while that
  // window lives; tests that open a window over a real set use okno->ustawienia instead.
  sett_skryptowy* model = nullptr;
  // The screen every dodaj puts controls on by default; inputsScreenSharesCaptions renames it to
  // fr_sekcja_42 to change which caption labels the binders look for.
  QWidget* ramka = nullptr;

  // A settings window over `ustawienia` with one empty screen on it.
  void otworz_okno(std::unique_ptr<sett> ustawienia) {
    // The old window, and with it the set it owns, is destroyed before the new one is made.
    okno.reset();
    okno =
        std::make_unique<TfrChild>(glowne.get(), 0, QStringLiteral("K740"), std::move(ustawienia));
    // Parented into the window's container so a control on the screen, or nested deeper, climbs to
    // okno as its owner (see ownerAndCompanionsThroughContainers).
    ramka = new QWidget(okno->kontener());
    ramka->setObjectName(QStringLiteral("fr_sekcja_54"));
    // A 700 by 500 screen leaves room for the 400-pixel group box and the symbol labels that the
    // tests place.
    ramka->setGeometry(0, 0, 700, 500);
    okno->resize(800, 600);
    // The window is shown so the controls get real geometry and font metrics, which the
    // symbol-position checks rely on.
    okno->show();
  }

  // Creates a control on ramka, or on another parent, with the object name the binders parse; its
  // Qt parent owns it, so no test deletes it.
  template <typename T>
  T* dodaj(const char* nazwa, QWidget* rodzic = nullptr) {
    auto* k = new T(rodzic ? rodzic : ramka);
    k->setObjectName(QLatin1String(nazwa));
    return k;
  }

  // operator[] creates a default element for an address not yet set; tests fill an element before
  // binding and change it afterwards to make the model say something new.
  sett_skryptowy::element& el(std::uint32_t adres) { return model->elementy[adres]; }

 private slots:
  void initTestCase() {
    // The configuration file is written and set before any window exists, so every window reads
    // it.
    pisz(folder.filePath(QStringLiteral("740.cfg")), "[Program]\njezyk=1\n");
    ustaw_plik_konfiguracji(folder.filePath(QStringLiteral("740.cfg")));
    zainstaluj_komunikaty_urzadzenia();
  }

  void init() {
    skrypt = &uslugi_skryptowe::zainstaluj();
    // Makes an accepted result the default ending for dialogs; sectionDialog switches this to
    // Rejected for its first step.
    skrypt->dialog_konczy(QDialog::Accepted);
    glowne = std::make_unique<TfrMain>();
    auto m = std::make_unique<sett_skryptowy>();
    model = m.get();
    otworz_okno(std::move(m));
    // Requests made while the window opens are dropped, so every count in a test covers only that
    // test.
    skrypt->zadane.clear();
  }

  void cleanup() {
    // The child window goes first, then the deferred deletes are flushed, so nothing scheduled by
    // deleteLater outlives its window before the main window is destroyed.
    okno.reset();
    usun_odlozone();
    glowne.reset();
  }

  // --- control names ---

  void nameGrammar_data() {
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<bool>("poprawna");
    QTest::addColumn<QString>("rodzaj_rola");
    QTest::addColumn<uint>("adres");
    QTest::addColumn<int>("nr_opcji");
    // A valid row gives the two leading letters (kind, then role), the eight-digit hex address and
    // the member number, or 0 when there is none.
    auto dobra = [](const char* wiersz, const char* nazwa, const char* rr, uint adres, int nr) {
      QTest::newRow(wiersz) << QString::fromLatin1(nazwa) << true << QString::fromLatin1(rr)
                            << adres << nr;
    };
    // An invalid row leaves the other columns empty, since nameGrammar returns after the has_value
    // check.
    auto zla = [](const char* wiersz, const char* nazwa) {
      QTest::newRow(wiersz) << QString::fromLatin1(nazwa) << false << QString() << 0u << 0;
    };
    // Two lower-case letters, an underscore, eight hex digits and a closing letter equal to the
    // first one: "ee_14000103e" gives kind e, role e and address 0x14000103.
    dobra("edit", "ee_14000103e", "ee", 0x14000103, 0);
    dobra("caption label", "el_14000103e", "el", 0x14000103, 0);
    dobra("unit label", "eu_18000006e", "eu", 0x18000006, 0);
    // A closing "d" may be followed by exactly two digits from 01 up; the "00", one-digit and
    // three-digit rows below are refused.
    dobra("group member 1", "dd_22000007d01", "dd", 0x22000007, 1);
    dobra("group member 12", "dd_22000007d12", "dd", 0x22000007, 12);
    // Hex digits may be lower case, but the kind letters may not (see the upper-case row).
    dobra("lower-case digits", "ff_3600abcdf", "ff", 0x3600ABCD, 0);
    dobra("grid", "hh_FFFFFFFFh", "hh", 0xFFFFFFFF, 0);
    zla("empty", "");
    // A heading label's name has no closing letter, so the grammar refuses it, although
    // adres_z_nazwy still reads an address from such a name.
    zla("heading label", "lb_2A000100");
    zla("design name of a sub-screen", "ee_ss00ww05e");
    zla("kind letters differ", "ee_14000103d");
    zla("no such kind", "zz_14000103z");
    zla("no such role", "ex_14000103e");
    zla("no underscore", "ee-14000103e");
    zla("member 00", "dd_22000007d00");
    zla("one-digit member", "dd_22000007d1");
    zla("three-digit member", "dd_22000007d123");
    zla("member number not digits", "dd_22000007dx1");
    zla("upper-case kind", "EE_14000103E");
    zla("seven digits", "ee_1400010e");
    zla("Qt's own name", "qt_spinbox_lineedit");
  }
  void nameGrammar() {
    QFETCH(QString, nazwa);
    QFETCH(bool, poprawna);
    QFETCH(QString, rodzaj_rola);
    QFETCH(uint, adres);
    QFETCH(int, nr_opcji);
    const auto n = rozbierz_nazwe(nazwa);
    QCOMPARE(n.has_value(), poprawna);
    if (!n) return;
    // The kind and role characters are joined back into the two-letter form that the row compares
    // against.
    QCOMPARE(QString(QLatin1Char(n->rodzaj)) + QLatin1Char(n->rola), rodzaj_rola);
    QCOMPARE(n->adres, adres);
    QCOMPARE(n->nr_opcji, nr_opcji);
  }

  void namesAroundTheGrammar() {
    // Handlers read the address of any name that carries it, the labels drawn for symbols too.
    QCOMPARE(adres_z_nazwy(u"el_14000103e_5"), std::optional<std::uint32_t>(0x14000103));
    // A name outside the grammar still yields an address when eight hex digits follow the
    // underscore.
    QCOMPARE(adres_z_nazwy(u"lb_2A000C00"), std::optional<std::uint32_t>(0x2A000C00));
    QVERIFY(!adres_z_nazwy(u"ee_ss00ww05e"));
    QVERIFY(!adres_z_nazwy(u"ee_1400"));
    // The member number is read from the two digits after the closing letter: "d07" gives 7, and
    // no suffix gives 0.
    QCOMPARE(nr_opcji_z_nazwy(u"dd_22000007d07"), 7);
    QCOMPARE(nr_opcji_z_nazwy(u"ee_14000103e"), 0);
    // A companion's name is the control's name with its role letter replaced: e becomes l for the
    // caption and u for the unit.
    QCOMPARE(nazwa_towarzysza(u"ee_14000103e", R_ETYKIETA), QStringLiteral("el_14000103e"));
    QCOMPARE(nazwa_towarzysza(u"ee_14000103e", R_JEDNOSTKA), QStringLiteral("eu_14000103e"));
    // Members get a zero-padded two-digit number appended to the group's name.
    QCOMPARE(nazwa_czlonka(u"dd_22000007d", 3), QStringLiteral("dd_22000007d03"));
    QCOMPARE(nazwa_czlonka(u"dd_22000007d", 12), QStringLiteral("dd_22000007d12"));
    // The second flow's panel takes its section's names: hex digits in upper case, as designed.
    QCOMPARE(nazwa_w_sekcji(u"ee_1D000105e", 0x1F), QStringLiteral("ee_1F000105e"));
  }

  // A control that does not follow the grammar, or lies outside any settings window, is reported
  // and left alone; the model is not asked.
  void badControlReported_data() {
    QTest::addColumn<int>("binder");
    QTest::addColumn<QString>("nazwa");
    // The order must match the wywolania list in badControlReported, because the row stores the
    // index b and that index picks the call.
    const char* const bindery[] = {"wiaz_opis",  "wiaz_link",     "wiaz_check",     "wiaz_combo",
                                   "wiaz_radio", "wiaz_gb",       "wiaz_gc",        "wiaz_edit",
                                   "wiaz_obraz", "wiaz_przycisk", "wiaz_widocznosc"};
    for (int b = 0; b < int(std::size(bindery)); ++b) {
      // Each of the eleven binders gets one name with non-hex digits and one empty name.
      QTest::addRow("%s, no hex digits", bindery[b]) << b << QStringLiteral("ee_ZZ000030e");
      QTest::addRow("%s, no name", bindery[b]) << b << QString();
    }
    // Index 7 is wiaz_edit in both lists.
    QTest::addRow("wiaz_edit, design name") << 7 << QStringLiteral("Edit1");
  }
  void badControlReported() {
    QFETCH(int, binder);
    QFETCH(QString, nazwa);
    // The controls start unnamed; the row's name is given only to the control whose binder is
    // called.
    QLabel* etykieta = dodaj<QLabel>("");
    QLineEdit* edit = dodaj<QLineEdit>("");
    QCheckBox* check = dodaj<QCheckBox>("");
    QComboBox* combo = dodaj<QComboBox>("");
    grupa_radiowa* radio = dodaj<grupa_radiowa>("");
    QGroupBox* grupa = dodaj<QGroupBox>("");
    QPushButton* przycisk = dodaj<QPushButton>("");
    // Each entry pairs the control that is named and checked with the call to its binder.
    const std::vector<std::pair<QWidget*, std::function<void()>>> wywolania = {
        {etykieta, [&] { wiaz_opis(nullptr, nullptr, etykieta); }},
        {etykieta, [&] { wiaz_link(etykieta); }},
        {check, [&] { wiaz_check(check); }},
        {combo, [&] { wiaz_combo(combo); }},
        {radio, [&] { wiaz_radio(radio); }},
        {grupa, [&] { wiaz_gb(grupa); }},
        {grupa, [&] { wiaz_gc(grupa); }},
        {edit, [&] { wiaz_edit(edit); }},
        {etykieta, [&] { wiaz_obraz(etykieta); }},
        {przycisk, [&] { wiaz_przycisk(przycisk); }},
        {grupa, [&] { wiaz_widocznosc(grupa); }},
    };
    const auto& [kontrolka, wiaz] = wywolania[std::size_t(binder)];
    kontrolka->setObjectName(nazwa);
    // A known tooltip shows afterwards whether the binder touched the control before giving up.
    kontrolka->setToolTip(QStringLiteral("bez zmian"));
    wiaz();
    // One error message, quoting the name, and the model's counters of caption and hint requests
    // both still zero, show the binder stopped before asking the set anything.
    QCOMPARE(skrypt->ile(rodzaj::blad), 1);
    QVERIFY(skrypt->zadane[0].tekst.contains(QLatin1Char('"') + nazwa + QLatin1Char('"')));
    QCOMPARE(model->opisy + model->podpowiedzi, 0);
    QCOMPARE(kontrolka->toolTip(), QStringLiteral("bez zmian"));
  }

  // The name is valid, but the edit has no settings window above it, which gives one error; the
  // null-control calls after it add no messages.
  void controlOutsideAnyWindowReported() {
    QLineEdit luzny;
    luzny.setObjectName(QStringLiteral("ee_36000030e"));
    wiaz_edit(&luzny);
    QCOMPARE(skrypt->ile(rodzaj::blad), 1);
    wiaz_edit(nullptr);  // nothing to bind, nothing to say
    wiaz_opis(nullptr, nullptr, nullptr);
    QCOMPARE(skrypt->zadane.size(), size_t(1));
  }

  // --- the binders over a real set ---

  void realSetBound() {
    // A window over a real new set replaces the scripted one.
    otworz_okno(nowe_ustawienia(6));
    QLineEdit* edit = dodaj<QLineEdit>("ee_36000030e");
    QLabel* opis_edit = dodaj<QLabel>("el_36000030e");
    QComboBox* combo = dodaj<QComboBox>("dd_36000032d");
    QLabel* opis_combo = dodaj<QLabel>("dl_36000032d");
    QLabel* przewodnik = dodaj<QLabel>("aa_36000001a");
    QWidget* zakladki = dodaj<QWidget>("hh_36000002h");
    // Spies show that binding sets the values without emitting the change signals that the
    // screen's handlers listen to.
    QSignalSpy zmiana_combo(combo, &QComboBox::currentIndexChanged);
    QSignalSpy zmiana_edit(edit, &QLineEdit::textChanged);

    wiaz_edit(edit);
    wiaz_combo(combo);
    wiaz_opis(nullptr, nullptr, przewodnik);
    wiaz_widocznosc(zakladki);

    // What a second, untouched set says about the same elements.
    auto wzor = nowe_ustawienia(6);
    // Out parameters that opis_elementu and lista_wyboru fill in; the test reads them only to make
    // those calls.
    std::uint8_t flagi = 0, wybrany = 0;
    const auto tekst = [](const std::string& s) { return QString::fromStdString(s); };
    QCOMPARE(edit->toolTip(), tekst(wzor->podpowiedz(CISNIENIE)));
    QCOMPARE(opis_edit->text(), tekst(wzor->opis_elementu(CISNIENIE, flagi)));
    // wartosc takes no address here and is read after the queries on CISNIENIE, to compare with
    // the edit's text.
    QCOMPARE(edit->text(), tekst(wzor->wartosc()));
    QVERIFY(!edit->text().isEmpty());
    QVERIFY(edit->isEnabled());
    QCOMPARE(opis_combo->text(), tekst(wzor->opis_elementu(CZAS_LETNI, flagi)));
    // Read after the CZAS_LETNI caption, so the list and selected index are compared with the
    // combo's items and current index.
    const auto opcje = wzor->lista_wyboru(wybrany);
    QCOMPARE(combo->count(), int(opcje.size()));
    QCOMPARE(combo->itemText(1), tekst(opcje[1]));
    QCOMPARE(combo->currentIndex(), int(wybrany));
    QCOMPARE(przewodnik->text(), tekst(wzor->opis_elementu(PRZEWODNIK, flagi)));
    QVERIFY(!przewodnik->text().isEmpty());
    QVERIFY(zakladki->isHidden());  // a new set starts in the wizard, which has no pages
    QVERIFY(!przewodnik->isHidden());

    // Binding is no event: nothing reached the model or the screen's handlers.
    QVERIFY(!okno->ustawienia->zmieniony());
    QCOMPARE(zmiana_combo.count(), 0);
    QCOMPARE(zmiana_edit.count(), 0);
  }

  void realSetEventsRebindTheirControl() {
    otworz_okno(nowe_ustawienia(6));
    QLineEdit* edit = dodaj<QLineEdit>("ee_36000030e");
    QComboBox* combo = dodaj<QComboBox>("dd_36000032d");
    wiaz_edit(edit);
    wiaz_combo(combo);

    // The action code that the set returns for choosing option 1 is dispatched together with the
    // control that raised it, and the dispatcher binds that control again.
    const int po_wyborze = okno->ustawienia->wybierz(CZAS_LETNI, 1);
    elm_zdarzenie(okno.get(), po_wyborze, {.combo = combo});
    QCOMPARE(combo->currentIndex(), 1);

    // Typing "99.5" gives a code that, when dispatched, leaves the edit showing the accepted text.
    const int po_wpisaniu = okno->ustawienia->wpisz(CISNIENIE, "99.5", 0, 0);
    elm_zdarzenie(okno.get(), po_wpisaniu, {.edit = edit});
    QCOMPARE(edit->text(), QStringLiteral("99.5"));

    // A refused value: the model says why, and the edit shows the value kept.
    edit->setText(QStringLiteral("1000"));
    // "1000" is refused: the dispatch returns cd_odswiez, one information message comes from the
    // model, and rebinding puts back the kept "99.5".
    const int po_odmowie = okno->ustawienia->wpisz(CISNIENIE, "1000", 0, 0);
    QCOMPARE(elm_zdarzenie(okno.get(), po_odmowie, {.edit = edit}), int(cd_odswiez));
    QCOMPARE(edit->text(), QStringLiteral("99.5"));
    QCOMPARE(skrypt->ile(rodzaj::informacja), 1);
  }

  // --- the binders one by one ---

  void editFlags_data() {
    QTest::addColumn<int>("flagi");
    QTest::addColumn<bool>("widoczna");
    QTest::addColumn<bool>("wlaczona");
    QTest::addColumn<bool>("biala");
    QTest::addColumn<bool>("etykiety_wlaczone");
    // Rows in order: enabled and white; disabled but white; disabled with Button colour and
    // disabled labels; the same without the editable flag. The edit is visible in every row.
    QTest::newRow("active and editable") << int(DO_EDYCJI) << true << true << true << true;
    QTest::newRow("active, not editable") << int(WIDOCZNY_AKTYWNY) << true << false << true << true;
    QTest::newRow("inactive, editable")
        << int(FLAGA_WIDOCZNY | FLAGA_EDYTOWALNY) << true << false << false << false;
    QTest::newRow("inactive") << int(FLAGA_WIDOCZNY) << true << false << false << false;
  }
  void editFlags() {
    QFETCH(int, flagi);
    QFETCH(bool, widoczna);
    QFETCH(bool, wlaczona);
    QFETCH(bool, biala);
    QFETCH(bool, etykiety_wlaczone);
    // The caption bytes are UTF-8, as the comparison with "Ciśnienie" at the end shows.
    el(0x36000030) = {.tekst = "Ci\xC5\x9Bnienie",
                      .flagi = std::uint8_t(flagi),
                      .wartosc = "101",
                      .jednostka = "kPa"};
    QLineEdit* edit = dodaj<QLineEdit>("ee_36000030e");
    QLabel* opis = dodaj<QLabel>("el_36000030e");
    QLabel* jednostka = dodaj<QLabel>("eu_36000030e");
    wiaz_edit(edit);
    QCOMPARE(!edit->isHidden(), widoczna);
    QCOMPARE(edit->isEnabled(), wlaczona);
    // The application palette for a line edit is the reference: Base for a white edit, Button for
    // a greyed one.
    const QPalette ogolna = QApplication::palette(edit);
    QCOMPARE(edit->palette().color(QPalette::Base),
             ogolna.color(biala ? QPalette::Base : QPalette::Button));
    // The caption and unit labels follow the active flag alone, not the editable flag.
    for (QLabel* l : {opis, jednostka}) {
      QVERIFY(!l->isHidden());
      QCOMPARE(l->isEnabled(), etykiety_wlaczone);
    }
    QCOMPARE(edit->text(), QStringLiteral("101"));
    QCOMPARE(opis->text(), QStringLiteral("Ciśnienie"));
    QCOMPARE(jednostka->text(), QStringLiteral("kPa"));
  }

  void hiddenElementChangesOnlyVisibility() {
    // Flags 0 hide the element; the same element is copied to four addresses so one state covers
    // an edit, a combo, a check box and a button.
    el(0x36000030) = {
        .tekst = "nowy", .flagi = 0, .lista_wyboru = {"x"}, .wybrany = 0, .wartosc = "nowa"};
    el(0x36000031) = el(0x36000030);
    el(0x36000032) = el(0x36000030);
    el(0x36000033) = el(0x36000030);
    QLineEdit* edit = dodaj<QLineEdit>("ee_36000030e");
    QLabel* opis = dodaj<QLabel>("el_36000030e");
    QComboBox* combo = dodaj<QComboBox>("dd_36000031d");
    QLabel* opis_combo = dodaj<QLabel>("dl_36000031d");
    QCheckBox* check = dodaj<QCheckBox>("cc_36000032c");
    QPushButton* przycisk = dodaj<QPushButton>("gg_36000033g");
    // Old texts, items and check state are set first to prove that a hidden element leaves them as
    // they were.
    edit->setText(QStringLiteral("stara"));
    opis->setText(QStringLiteral("stary"));
    combo->addItem(QStringLiteral("stara"));
    check->setChecked(true);
    wiaz_edit(edit);
    wiaz_combo(combo);
    wiaz_check(check);
    wiaz_przycisk(przycisk);
    for (QWidget* k :
         std::initializer_list<QWidget*>{edit, opis, combo, opis_combo, check, przycisk})
      QVERIFY2(k->isHidden(), qPrintable(k->objectName()));
    QCOMPARE(edit->text(), QStringLiteral("stara"));
    QCOMPARE(opis->text(), QStringLiteral("stary"));
    QCOMPARE(combo->itemText(0), QStringLiteral("stara"));
    QVERIFY(check->isChecked());
    // Captions of check boxes and buttons follow the model even while hidden.
    QCOMPARE(check->text(), QStringLiteral("nowy"));
    QCOMPARE(przycisk->text(), QStringLiteral("nowy"));
  }

  void editShowsPowersAndDrawsSymbols() {
    // Device codes in the caption, value and unit: the tests below show how each one is displayed.
    el(0x28000005) = {.tekst =
                          "p\x1E"
                          "0",
                      .flagi = DO_EDYCJI,
                      .wartosc = "2\x17",
                      .jednostka = "m\x18/h"};
    QLineEdit* edit = dodaj<QLineEdit>("ee_28000005e");
    QLabel* opis = dodaj<QLabel>("el_28000005e");
    QLabel* jednostka = dodaj<QLabel>("eu_28000005e");
    wiaz_edit(edit);
    // The edit shows the value in the typed form, and zamien_potegi turns that form back into the
    // device code.
    QCOMPARE(edit->text(), QStringLiteral("2^2"));
    QCOMPARE(opis->text(), QStringLiteral("p"));
    // The symbol is drawn by an extra label named after the caption label plus "_2", the 1-based
    // position of the code in the text.
    QVERIFY(ramka->findChild<QLabel*>(QStringLiteral("el_28000005e_2")));
    QCOMPARE(jednostka->text(), QStringLiteral("m"));
    // The unit label keeps "m", and the superscript digit goes to its own extra label.
    QCOMPARE(ramka->findChild<QLabel*>(QStringLiteral("eu_28000005e_2"))->text(),
             QStringLiteral("3"));
    // Typed back, the same text reaches the model with the device code.
    std::string wpisany = edit->text().toStdString();
    zamien_potegi(wpisany);
    QCOMPARE(wpisany, std::string("2\x17"));
  }

  void comboItemsAndSelection_data() {
    QTest::addColumn<int>("wybrany");
    QTest::addColumn<int>("indeks");
    QTest::newRow("second") << 1 << 1;
    // 255 and an index past the three items both leave no item selected.
    QTest::newRow("none (255)") << 255 << -1;
    QTest::newRow("past the list") << 3 << -1;
  }
  void comboItemsAndSelection() {
    QFETCH(int, wybrany);
    QFETCH(int, indeks);
    el(0x24000008) = {.tekst = "Jednostka",
                      .lista_wyboru = {"m\x18/h", "kg/h", "t/h"},
                      .wybrany = std::uint8_t(wybrany)};
    QComboBox* combo = dodaj<QComboBox>("dd_24000008d");
    QLabel* opis = dodaj<QLabel>("dl_24000008d");
    // Four stale items and index 0 prove that binding replaces the items and sets the index
    // without emitting currentIndexChanged.
    combo->addItems(
        {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
    combo->setCurrentIndex(0);
    QSignalSpy zmiany(combo, &QComboBox::currentIndexChanged);
    wiaz_combo(combo);
    QCOMPARE(combo->count(), 3);
    // The first item shows the typed form of its device code.
    QCOMPARE(combo->itemText(0), QStringLiteral("m^3/h"));
    QCOMPARE(combo->currentIndex(), indeks);
    QCOMPARE(opis->text(), QStringLiteral("Jednostka"));
    QCOMPARE(zmiany.count(), 0);
  }

  void comboFlags() {
    el(0x24000008) = {
        .tekst = "Jednostka", .flagi = FLAGA_WIDOCZNY, .lista_wyboru = {"kg"}, .wybrany = 0};
    QComboBox* combo = dodaj<QComboBox>("dd_24000008d");
    QLabel* opis = dodaj<QLabel>("dl_24000008d");
    wiaz_combo(combo);
    QVERIFY(!combo->isEnabled());
    QVERIFY(!opis->isEnabled());
    const QPalette ogolna = QApplication::palette(combo);
    // Inactive: the combo keeps the palette's Button colour.
    QCOMPARE(combo->palette().color(QPalette::Button), ogolna.color(QPalette::Button));
    el(0x24000008).flagi = WIDOCZNY_AKTYWNY;
    wiaz_combo(combo);
    QVERIFY(combo->isEnabled());
    QVERIFY(opis->isEnabled());
    // Active: both the Button and Base roles take the Base colour, so the combo looks like a white
    // field.
    QCOMPARE(combo->palette().color(QPalette::Button), ogolna.color(QPalette::Base));
    QCOMPARE(combo->palette().color(QPalette::Base), ogolna.color(QPalette::Base));
  }

  void checkBox_data() {
    QTest::addColumn<int>("flagi");
    QTest::addColumn<bool>("wlaczony");
    QTest::addColumn<bool>("zaznaczony");
    // Rows: active and checked; active and unchecked; inactive yet checked, where the check state
    // is still set.
    QTest::newRow("checked") << int(WIDOCZNY_AKTYWNY | FLAGA_ZAZNACZONY) << true << true;
    QTest::newRow("not checked") << int(WIDOCZNY_AKTYWNY) << true << false;
    QTest::newRow("inactive, checked") << int(FLAGA_WIDOCZNY | FLAGA_ZAZNACZONY) << false << true;
  }
  void checkBox() {
    QFETCH(int, flagi);
    QFETCH(bool, wlaczony);
    QFETCH(bool, zaznaczony);
    el(0x27000005) = {.tekst =
                          "Odci\xC4\x99"
                          "cie & co",
                      .flagi = std::uint8_t(flagi)};
    QCheckBox* check = dodaj<QCheckBox>("cc_27000005c");
    // The box starts opposite to the expected state, so binding has to change it; the toggled spy
    // shows it does so silently.
    check->setChecked(!zaznaczony);
    QSignalSpy klik(check, &QCheckBox::toggled);
    wiaz_check(check);
    QCOMPARE(check->text(), QStringLiteral("Odcięcie && co"));  // the "&" is shown, not a key
    QCOMPARE(check->isEnabled(), wlaczony);
    QCOMPARE(check->isChecked(), zaznaczony);
    QCOMPARE(klik.count(), 0);
  }

  void radioGroup() {
    el(0x35000005) = {.tekst = "Rodzaj",
                      .flagi = WIDOCZNY_AKTYWNY,
                      .lista_wyboru = {"A", "B", "C"},
                      .wybrany = 2};
    // The group starts disabled to show that binding leaves its enabled state alone.
    grupa_radiowa* grupa = dodaj<grupa_radiowa>("dd_35000005d");
    grupa->setEnabled(false);
    QSignalSpy klik(grupa, &grupa_radiowa::klik);
    wiaz_radio(grupa);
    QCOMPARE(grupa->title(), QStringLiteral("Rodzaj"));
    QCOMPARE(grupa->pozycje(), (QStringList{"A", "B", "C"}));
    QCOMPARE(grupa->indeks(), 2);
    QVERIFY(!grupa->isEnabled());  // the model's enabled flag is not the group's
    // No selection (255) gives index -1 without a click signal.
    el(0x35000005).wybrany = 255;
    wiaz_radio(grupa);
    QCOMPARE(grupa->indeks(), -1);
    QCOMPARE(klik.count(), 0);
    grupa->setEnabled(true);
    // After binding, a real click still emits klik, so signals are held back only while binding.
    grupa->przycisk(1)->click();
    QCOMPARE(klik.count(), 1);
  }

  void choiceGroupMembers_data() {
    QTest::addColumn<bool>("radiowe");
    QTest::newRow("radio buttons") << true;
    QTest::newRow("check boxes") << false;
  }
  void choiceGroupMembers() {
    QFETCH(bool, radiowe);
    // Three options for four members: member i, by its two-digit name, takes option i-1; the "~2"
    // option shows as "2" and leaves its member disabled.
    el(0x22000007) = {.tekst = "Tryb",
                      .flagi = WIDOCZNY_AKTYWNY,
                      .podpowiedz = "Wybierz tryb",
                      .lista_wyboru = {"jeden", "~2", "trzy"},
                      .wybrany = 2};
    QGroupBox* grupa = dodaj<QGroupBox>("dd_22000007d");
    std::vector<QAbstractButton*> czlonkowie;
    for (int i = 1; i <= 4; ++i) {
      QAbstractButton* b =
          radiowe ? static_cast<QAbstractButton*>(new QRadioButton(grupa)) : new QCheckBox(grupa);
      b->setObjectName(nazwa_czlonka(grupa->objectName(), i));
      b->setText(QStringLiteral("stary"));
      czlonkowie.push_back(b);
    }
    // Checking the fourth member only among check boxes: auto-exclusive radio buttons would
    // uncheck the first one.
    czlonkowie[0]->setChecked(true);
    czlonkowie[3]->setChecked(!radiowe);
    std::vector<std::unique_ptr<QSignalSpy>> przelaczenia;
    for (QAbstractButton* b : czlonkowie)
      przelaczenia.push_back(std::make_unique<QSignalSpy>(b, &QAbstractButton::toggled));
    // True only while no member has emitted toggled.
    auto bez_zdarzen = [&] {
      for (const auto& s : przelaczenia)
        if (s->count() != 0) return false;
      return true;
    };

    if (radiowe)
      wiaz_gb(grupa);
    else
      wiaz_gc(grupa);

    QCOMPARE(grupa->title(), QStringLiteral("Tryb"));
    QCOMPARE(czlonkowie[0]->text(), QStringLiteral("jeden"));
    QVERIFY(czlonkowie[0]->isEnabled());
    QVERIFY(!czlonkowie[0]->isChecked());
    QCOMPARE(czlonkowie[1]->text(), QStringLiteral("2"));
    QVERIFY(!czlonkowie[1]->isEnabled());
    QVERIFY(!czlonkowie[1]->isChecked());
    QCOMPARE(czlonkowie[2]->text(), QStringLiteral("trzy"));
    QVERIFY(czlonkowie[2]->isChecked());
    for (int i = 0; i < 3; ++i)
      QCOMPARE(czlonkowie[std::size_t(i)]->toolTip(), QStringLiteral("Wybierz tryb"));
    // Past the options nothing is touched.
    QCOMPARE(czlonkowie[3]->text(), QStringLiteral("stary"));
    QCOMPARE(czlonkowie[3]->isChecked(), !radiowe);
    QVERIFY(bez_zdarzen());

    // No option chosen: none checked, also among exclusive radio buttons.
    el(0x22000007).wybrany = 255;
    el(0x22000007).flagi = FLAGA_WIDOCZNY;
    radiowe ? wiaz_gb(grupa) : wiaz_gc(grupa);
    for (int i = 0; i < 3; ++i) {
      QVERIFY(!czlonkowie[std::size_t(i)]->isChecked());
      QVERIFY(!czlonkowie[std::size_t(i)]->isEnabled());
    }
    QVERIFY(!grupa->isEnabled());
    QVERIFY(bez_zdarzen());
    // Auto-exclusivity is still on, although all exclusive buttons were cleared.
    if (radiowe) QVERIFY(czlonkowie[0]->autoExclusive());
  }

  // The box itself carries the hint, as its members do; a caption cut for want of room leads it.
  void choiceGroupHint_data() {
    QTest::addColumn<bool>("radiowe");
    QTest::addColumn<int>("szerokosc");
    QTest::addColumn<QString>("podpowiedz");
    QTest::addColumn<QString>("tytul");
    QTest::addColumn<QString>("dymek");
    const QString dlugi = QStringLiteral("Tryb pracy wyjscia");
    const QString rada = QStringLiteral("Wybierz tryb");
    // With room (400 pixels) the title is the caption and the tooltip the hint; at 20 pixels the
    // title is empty and the tooltip is the caption, with a newline and the hint when there is
    // one.
    QTest::newRow("check boxes, caption fits") << false << 400 << rada << dlugi << rada;
    QTest::newRow("radio buttons, caption fits") << true << 400 << rada << dlugi << rada;
    QTest::newRow("check boxes, caption cut")
        << false << 20 << rada << QString() << dlugi + u'\n' + rada;
    QTest::newRow("caption cut, no hint") << false << 20 << QString() << QString() << dlugi;
    QTest::newRow("caption fits, no hint") << false << 400 << QString() << dlugi << QString();
  }
  void choiceGroupHint() {
    QFETCH(bool, radiowe);
    QFETCH(int, szerokosc);
    QFETCH(QString, podpowiedz);
    QFETCH(QString, tytul);
    QFETCH(QString, dymek);
    el(0x22000007) = {.tekst = "Tryb pracy wyjscia",
                      .flagi = WIDOCZNY_AKTYWNY,
                      .podpowiedz = podpowiedz.toStdString(),
                      .lista_wyboru = {"jeden", "dwa"},
                      .wybrany = 0};
    QGroupBox* grupa = dodaj<QGroupBox>("dd_22000007d");
    // The box's width is the room the caption has to fit.
    grupa->resize(szerokosc, 80);
    for (int i = 1; i <= 2; ++i) {
      QAbstractButton* b =
          radiowe ? static_cast<QAbstractButton*>(new QRadioButton(grupa)) : new QCheckBox(grupa);
      b->setObjectName(nazwa_czlonka(grupa->objectName(), i));
    }
    radiowe ? wiaz_gb(grupa) : wiaz_gc(grupa);
    QCOMPARE(grupa->title(), tytul);
    QCOMPARE(grupa->toolTip(), dymek);
  }

  void buttonPictureAndContainer() {
    // Only the visible flag: the button shows its caption but is disabled.
    el(0x14000007) = {.tekst = "Dalej", .flagi = FLAGA_WIDOCZNY};
    el(0x14000008) = {.tekst = "", .flagi = FLAGA_WIDOCZNY};
    el(0x14000009) = {.tekst = "", .flagi = FLAGA_WIDOCZNY, .podpowiedz = "Lista"};
    QPushButton* przycisk = dodaj<QPushButton>("gg_14000007g");
    QLabel* obraz = dodaj<QLabel>("ff_14000008f");
    QWidget* siatka = dodaj<QWidget>("hh_14000009h");
    // The picture is drawn from lcd, 160 cells per row over 80 rows, row by row: cell 159 + 160 *
    // 79 = 12799 is pixel (159, 79). The cells set to 1 and 7 come out black, the zero cells
    // white.
    model->lcd[0] = 1;
    model->lcd[159 + 160 * 79] = 7;
    wiaz_przycisk(przycisk);
    wiaz_obraz(obraz);
    wiaz_widocznosc(siatka);
    QCOMPARE(przycisk->text(), QStringLiteral("Dalej"));
    QVERIFY(!przycisk->isEnabled());
    // Scaled contents let the 160 by 80 picture fill the label whatever its size.
    QVERIFY(obraz->hasScaledContents());
    const QImage ekran = obraz->pixmap().toImage();
    QCOMPARE(ekran.size(), QSize(160, 80));
    QCOMPARE(ekran.pixel(0, 0), qRgb(0, 0, 0));
    QCOMPARE(ekran.pixel(1, 0), qRgb(255, 255, 255));
    QCOMPARE(ekran.pixel(159, 79), qRgb(0, 0, 0));
    QCOMPARE(ekran.pixel(158, 79), qRgb(255, 255, 255));
    // The container gets its element's hint as tooltip and shows while the element is visible.
    QCOMPARE(siatka->toolTip(), QStringLiteral("Lista"));
    QVERIFY(!siatka->isHidden());

    // Hidden, the picture keeps what it showed.
    el(0x14000008).flagi = 0;
    el(0x14000009).flagi = 0;
    // Every cell is set non-zero; the check on pixel (1, 0) then shows the hidden picture was not
    // redrawn.
    model->lcd.assign(160 * 80, 1);
    wiaz_obraz(obraz);
    wiaz_widocznosc(siatka);
    QVERIFY(obraz->isHidden());
    QVERIFY(siatka->isHidden());
    QCOMPARE(obraz->pixmap().toImage().pixel(1, 0), qRgb(255, 255, 255));
  }

  void hint_data() {
    QTest::addColumn<QString>("podpowiedz");
    QTest::newRow("none") << QString();
    QTest::newRow("a text") << QStringLiteral("Ciśnienie atmosferyczne");
  }
  void hint() {
    QFETCH(QString, podpowiedz);
    // An empty hint must clear the old tooltip, not leave it.
    el(0x36000030) = {.tekst = "x", .flagi = DO_EDYCJI, .podpowiedz = podpowiedz.toStdString()};
    QLineEdit* edit = dodaj<QLineEdit>("ee_36000030e");
    edit->setToolTip(QStringLiteral("stara"));
    wiaz_edit(edit);
    QCOMPARE(edit->toolTip(), podpowiedz);
  }

  void textBlock() {
    // Three controls share one name; wiaz_opis fills the ones it is given.
    el(0x20000001) = {.tekst = "Pierwsza\nDruga", .podpowiedz = "Opis"};
    QPlainTextEdit* memo = dodaj<QPlainTextEdit>("aa_20000001a");
    QLineEdit* edit = dodaj<QLineEdit>("aa_20000001a");
    QLabel* etykieta = dodaj<QLabel>("aa_20000001a");
    wiaz_opis(memo, edit, etykieta);
    QCOMPARE(memo->toPlainText(), QStringLiteral("Pierwsza\nDruga"));
    // The newline splits the memo into two blocks.
    QCOMPARE(memo->document()->blockCount(), 2);
    QCOMPARE(etykieta->text(), QStringLiteral("Pierwsza\nDruga"));
    // The edit shows the hint as its tooltip.
    QCOMPARE(edit->toolTip(), QStringLiteral("Opis"));
    QCOMPARE(memo->toolTip(), QStringLiteral("Opis"));
    // Flags 0 hide all three controls.
    el(0x20000001).flagi = 0;
    wiaz_opis(memo, edit, etykieta);
    QVERIFY(memo->isHidden() && edit->isHidden() && etykieta->isHidden());
  }

  void linkFollowsItsElement() {
    el(0x29000004) = {.tekst = "Wz\xC3\xB3r", .flagi = WIDOCZNY_AKTYWNY};
    QLabel* link = dodaj<QLabel>("bb_29000004b");
    int ruchy = 0, wyjscia = 0, klikniecia = 0;
    // The handlers are given as click, move, then leave.
    ustaw_obsluge_myszy(link,
                        {[&](QWidget*, QMouseEvent*) { ++klikniecia; },
                         [&](QWidget*, QMouseEvent*) { ++ruchy; }, [&](QWidget*) { ++wyjscia; }});
    // One move, one leave and one left press, in that order, to see which handlers each state lets
    // through.
    auto najedz = [&] {
      auto ruch = zdarzenie_myszy(QEvent::MouseMove);
      QCoreApplication::sendEvent(link, &ruch);
      QEvent wyjscie(QEvent::Leave);
      QCoreApplication::sendEvent(link, &wyjscie);
      auto klik = zdarzenie_myszy(QEvent::MouseButtonPress, Qt::LeftButton);
      QCoreApplication::sendEvent(link, &klik);
    };
    const QColor tekst_okna = QApplication::palette(link).color(QPalette::WindowText);

    wiaz_link(link);
    QCOMPARE(link->text(), QStringLiteral("Wzór"));
    // Active: pointing-hand cursor, blue text, and move and leave both reach their handlers.
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
    najedz();
    QCOMPARE(ruchy, 1);
    QCOMPARE(wyjscia, 1);
    QCOMPARE(klikniecia, 1);

    el(0x29000004).flagi = FLAGA_WIDOCZNY;
    QFont pogrubiona = link->font();
    pogrubiona.setBold(true);
    link->setFont(pogrubiona);  // as its hover handler leaves it under the mouse
    wiaz_link(link);
    // Inactive: the cursor is unset rather than replaced, the text takes the window-text colour
    // again, and the bold left by hovering is removed.
    QVERIFY(!link->testAttribute(Qt::WA_SetCursor));
    QCOMPARE(link->palette().color(QPalette::WindowText), tekst_okna);
    QVERIFY(!link->font().bold());
    najedz();
    QCOMPARE(ruchy, 1);
    QCOMPARE(wyjscia, 1);
    QCOMPARE(klikniecia, 2);  // a click still goes to the model, which knows it is inactive

    // Active again, it highlights again.
    el(0x29000004).flagi = WIDOCZNY_AKTYWNY;
    // Rebinding as active restores the highlighting, so move and leave count again.
    wiaz_link(link);
    najedz();
    QCOMPARE(ruchy, 2);
    QCOMPARE(wyjscia, 2);
  }

  // --- symbols ---

  void symbolsOnLabel_data() {
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("wlasny");
    QTest::addColumn<QStringList>("dodatkowe");
    QTest::addColumn<QList<int>>("przesuniecia");
    QTest::addColumn<QStringList>("pozycje");
    const auto t = [](const char16_t* s) { return QString::fromUtf16(s); };
    // Columns: text, the label's own text, the extra labels' texts, their y offsets from the
    // label, and the position suffixes in their names.
    QTest::newRow("plain") << t(u"abc") << t(u"abc") << QStringList{} << QList<int>{}
                           << QStringList{};
    // After a symbol, each later character gets its own label: for "m", code, "/", "h" the extras
    // "3", "/" and "h" sit at positions 2, 3 and 4, the first raised 3 pixels.
    QTest::newRow("cube") << t(u"m\x18/h") << t(u"m") << QStringList{"3", "/", "h"}
                          << QList<int>{-3, 0, 0} << QStringList{"2", "3", "4"};
    QTest::newRow("square") << t(u"m\x17") << t(u"m") << QStringList{"2"} << QList<int>{-3}
                            << QStringList{"2"};
    // A subscript code lowers the next character 3 pixels and names its label after the code's
    // position 2.
    QTest::newRow("subscript") << t(u"p\x1E"
                                    u"0")
                               << t(u"p") << QStringList{"0"} << QList<int>{3} << QStringList{"2"};
    // Only the character right after the superscript code is raised; "y" at position 4 sits level.
    QTest::newRow("superscript, then plain") << t(u"x\x1Fny") << t(u"x") << QStringList{"n", "y"}
                                             << QList<int>{-3, 0} << QStringList{"2", "4"};
    // Five codes in a row give five symbol labels and an empty own text.
    QTest::newRow("Greek and radical")
        << t(u"\x19\x1A\x1B\x1C\x1D") << QString()
        << QStringList{t(u"ρ"), t(u"Δ"), t(u"Σ"), t(u"Ω"), t(u"√")} << QList<int>{0, 0, 0, 0, 0}
        << QStringList{"1", "2", "3", "4", "5"};
    // A subscript code with nothing after it draws nothing extra.
    QTest::newRow("subscript code last")
        << t(u"a\x1E") << t(u"a") << QStringList{} << QList<int>{} << QStringList{};
  }
  void symbolsOnLabel() {
    QFETCH(QString, tekst);
    QFETCH(QString, wlasny);
    QFETCH(QStringList, dodatkowe);
    QFETCH(QList<int>, przesuniecia);
    QFETCH(QStringList, pozycje);
    QLabel* l = dodaj<QLabel>("el_28000005e");
    // The label is at y = 20, so a raised extra sits at 17 and a lowered one at 23.
    l->setGeometry(10, 20, 200, 16);
    l->show();
    // Called with 0 and an empty text first, which (see symbolsRedrawnAndRemoved) leaves no extras
    // and an empty own text.
    pisz_symbole(0, QString(), l);
    pisz_symbole(1, tekst, l);
    QCOMPARE(l->text(), wlasny);
    QList<QLabel*> znalezione;
    for (int i = 0; i < dodatkowe.size(); ++i) {
      auto* d = ramka->findChild<QLabel*>(QStringLiteral("el_28000005e_") + pozycje[i]);
      QVERIFY2(d, qPrintable(pozycje[i]));
      QCOMPARE(d->text(), dodatkowe[i]);
      QCOMPARE(d->y(), l->y() + przesuniecia[i]);
      QVERIFY(!d->isHidden());
      // Extras carry the label's address in their names, so mouse handlers resolve them to the
      // same element.
      QCOMPARE(adres_z_nazwy(d->objectName()), std::optional<std::uint32_t>(0x28000005));
      znalezione << d;
    }
    // Chained to the right of the label's own text, each just after the one before.
    if (!znalezione.isEmpty())
      QVERIFY(qAbs(znalezione[0]->x() - (l->x() + l->fontMetrics().horizontalAdvance(wlasny))) <=
              1);
    for (int i = 1; i < znalezione.size(); ++i)
      QCOMPARE(znalezione[i]->x(), znalezione[i - 1]->x() + znalezione[i - 1]->width());
    // Exactly the expected extras exist: none left over from an earlier drawing.
    const auto wszystkie = ramka->findChildren<QLabel*>(QRegularExpression("^el_28000005e_"));
    QCOMPARE(wszystkie.size(), dodatkowe.size());
  }

  void symbolsRedrawnAndRemoved() {
    QLabel* l = dodaj<QLabel>("el_28000005e");
    l->setGeometry(10, 20, 200, 16);
    l->show();
    auto dodatkowe = [&] {
      // Replaced extras are only scheduled for deletion, so they are flushed before counting.
      usun_odlozone();
      return ramka->findChildren<QLabel*>(QRegularExpression("^el_28000005e_")).size();
    };
    pisz_symbole(0, QString(), l);
    pisz_symbole(1, QStringLiteral(u"m\x18/h"), l);
    QCOMPARE(dodatkowe(), 3);
    pisz_symbole(0, QString(), l);
    // Redrawing replaces the three extras with one, and the own text becomes "kg".
    pisz_symbole(1, QStringLiteral(u"kg\x17"), l);
    QCOMPARE(dodatkowe(), 1);
    QCOMPARE(l->text(), QStringLiteral("kg"));
    pisz_symbole(0, QString(), l);
    QCOMPARE(dodatkowe(), 0);
    QCOMPARE(l->text(), QString());
  }

  void extraLabelsFollowTheirLabel() {
    QLabel* l = dodaj<QLabel>("el_28000005e");
    l->setGeometry(10, 20, 200, 16);
    l->show();
    // Palette and cursor are set before drawing, and the extra copies both.
    QPalette czerwona = l->palette();
    czerwona.setColor(QPalette::WindowText, Qt::red);
    l->setPalette(czerwona);
    l->setCursor(Qt::PointingHandCursor);
    pisz_symbole(1, QStringLiteral(u"m\x18"), l);
    QLabel* d = ramka->findChild<QLabel*>(QStringLiteral("el_28000005e_2"));
    QVERIFY(d);
    QCOMPARE(d->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(d->cursor().shape(), Qt::PointingHandCursor);
    const int x = d->x();
    // Moving the label by (30, 40) moves the extra by the same: from y 17 to 57, and x by 30.
    l->move(40, 60);
    QCOMPARE(d->pos(), QPoint(x + 30, 57));
    // Enabled and hidden states of the label pass to the extra as they change.
    l->setEnabled(false);
    QVERIFY(!d->isEnabled());
    l->hide();
    QVERIFY(d->isHidden());
    l->show();
    QVERIFY(!d->isHidden());
  }

  // Bound again by a refresh, a link keeps the labels drawn for its symbols while they show the
  // same symbols, and ends as a first drawing of its new text would leave it.
  void refreshKeepsOnlyTheSameSymbols_data() {
    QTest::addColumn<QByteArray>("przed");
    QTest::addColumn<QByteArray>("po");
    QTest::addColumn<bool>("zachowane");
    // One letter changed to another keeps the extras; a two-letter own text, a different or
    // removed symbol, or symbols appearing do not.
    QTest::newRow("the same") << QByteArray("m\x18/h") << QByteArray("m\x18/h") << true;
    QTest::newRow("own text changes") << QByteArray("i\x18") << QByteArray("W\x18") << true;
    QTest::newRow("own text longer") << QByteArray("i\x18") << QByteArray("WW\x18") << false;
    QTest::newRow("another symbol") << QByteArray("m\x18") << QByteArray("m\x17") << false;
    QTest::newRow("one symbol fewer") << QByteArray("m\x18/h") << QByteArray("m\x18/") << false;
    QTest::newRow("symbols go") << QByteArray("m\x18/h") << QByteArray("m") << false;
    QTest::newRow("symbols come") << QByteArray("m") << QByteArray("m\x18/h") << false;
  }
  void refreshKeepsOnlyTheSameSymbols() {
    QFETCH(QByteArray, przed);
    QFETCH(QByteArray, po);
    QFETCH(bool, zachowane);
    QLabel* link = dodaj<QLabel>("bb_29000004b");
    QLabel* wzor = dodaj<QLabel>("bb_29000005b");
    for (QLabel* l : {link, wzor}) {
      l->setGeometry(10, 20, 200, 16);
      l->show();
    }
    // Flushes deferred deletes, then wraps each match in a QPointer so that labels deleted later
    // read as null.
    const auto kawalki = [this](const char* nazwa) {
      usun_odlozone();
      QList<QPointer<QLabel>> k;
      for (QLabel* l : ramka->findChildren<QLabel*>(QRegularExpression(nazwa))) k << l;
      return k;
    };
    el(0x29000004) = {.tekst = przed.toStdString(), .flagi = WIDOCZNY_AKTYWNY};
    // Called with true, as a refresh binds.
    wiaz_link(link, true);
    const auto pierwsze = kawalki("^bb_29000004b_");
    el(0x29000004).tekst = po.toStdString();
    wiaz_link(link, true);
    // The reference label is drawn once from the new text: what a first drawing leaves.
    pisz_symbole(1, QString::fromLatin1(po), wzor);
    const auto nowe = kawalki("^bb_29000004b_"), wzorcowe = kawalki("^bb_29000005b_");
    // Every first-drawn extra survives exactly when the row says the symbols are kept.
    for (const QPointer<QLabel>& k : pierwsze) QCOMPARE(!k.isNull(), zachowane);
    QCOMPARE(link->text(), wzor->text());
    QCOMPARE(nowe.size(), wzorcowe.size());
    for (int i = 0; i < nowe.size(); ++i) {
      // mid(12) drops the twelve-character label name, leaving the "_N" position suffix to
      // compare.
      QCOMPARE(nowe[i]->objectName().mid(12), wzorcowe[i]->objectName().mid(12));
      QCOMPARE(nowe[i]->text(), wzorcowe[i]->text());
      QCOMPARE(nowe[i]->geometry(), wzorcowe[i]->geometry());
      QCOMPARE(nowe[i]->isHidden(), wzorcowe[i]->isHidden());
    }
  }

  // The labels a refresh keeps for a link's symbols highlight only while the link is active.
  void keptSymbolsFollowTheLinksHover() {
    el(0x29000004) = {.tekst = "m\x18", .flagi = WIDOCZNY_AKTYWNY};
    QLabel* link = dodaj<QLabel>("bb_29000004b");
    int ruchy = 0;
    // Only a move handler; click and leave stay empty.
    ustaw_obsluge_myszy(link, {{}, [&](QWidget*, QMouseEvent*) { ++ruchy; }, {}});
    wiaz_link(link, true);
    QLabel* symbol = ramka->findChild<QLabel*>(QStringLiteral("bb_29000004b_2"));
    QVERIFY(symbol);
    const auto najedz = [&] {
      auto ruch = zdarzenie_myszy(QEvent::MouseMove);
      QCoreApplication::sendEvent(symbol, &ruch);
    };
    // Inactive first, then active: the same extra label is kept both times, and a move over it
    // reaches the link's handler only when active.
    for (const std::uint8_t flagi : {FLAGA_WIDOCZNY, WIDOCZNY_AKTYWNY}) {
      el(0x29000004).flagi = flagi;
      wiaz_link(link, true);
      QCOMPARE(ramka->findChild<QLabel*>(QStringLiteral("bb_29000004b_2")), symbol);
      const int przed = ruchy;
      najedz();
      QCOMPARE(ruchy - przed, flagi == FLAGA_WIDOCZNY ? 0 : 1);
    }
  }

  void zamienPotegi_data() {
    QTest::addColumn<QString>("wpisany");
    QTest::addColumn<QByteArray>("urzadzenia");
    // "^2" and "^3" map to single device codes and back through pokaz_potegi.
    QTest::newRow("cubic metres per hour") << QStringLiteral("m^3/h") << QByteArray("m\x18/h");
    QTest::newRow("square and cube") << QStringLiteral("^2^3") << QByteArray("\x17\x18");
    // Only the caret directly before the digit is taken; the first caret stays.
    QTest::newRow("caret before a power") << QStringLiteral("^^2") << QByteArray("^\x17");
    // Only the first digit after the caret is turned into a power.
    QTest::newRow("digit after a power") << QStringLiteral("^32")
                                         << QByteArray(
                                                "\x18"
                                                "2");
    // Other powers and a trailing caret stay as typed.
    QTest::newRow("other powers stay") << QStringLiteral("x^4 2^") << QByteArray("x^4 2^");
    QTest::newRow("empty") << QString() << QByteArray();
  }
  void zamienPotegi() {
    QFETCH(QString, wpisany);
    QFETCH(QByteArray, urzadzenia);
    std::string tekst = wpisany.toStdString();
    zamien_potegi(tekst);
    QCOMPARE(QByteArray::fromStdString(tekst), urzadzenia);
    QCOMPARE(pokaz_potegi(QString::fromLatin1(urzadzenia)), wpisany);
  }

  // --- where companions and owners are found ---

  void inputsScreenSharesCaptions_data() {
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("etykieta");
    // On the fr_sekcja_42 screen, inputs 1 to 6 share input 1's caption label and inputs 7 to 9
    // share input 7's: "dd_2A000903d" writes to "dl_2A000703d".
    QTest::newRow("input 1") << "dd_2A000103d"
                             << "dl_2A000103d";
    QTest::newRow("input 6") << "dd_2A000603d"
                             << "dl_2A000103d";
    QTest::newRow("input 7") << "dd_2A000703d"
                             << "dl_2A000703d";
    QTest::newRow("input 9") << "dd_2A000903d"
                             << "dl_2A000703d";
  }
  void inputsScreenSharesCaptions() {
    QFETCH(QString, combo);
    QFETCH(QString, etykieta);
    // The shared-caption rows run with the screen named for section 42.
    ramka->setObjectName(QStringLiteral("fr_sekcja_42"));
    auto* c = new QComboBox(ramka);
    c->setObjectName(combo);
    auto* wspolna = dodaj<QLabel>("");
    wspolna->setObjectName(etykieta);
    // The caption comes from the combo's own element, but it lands on the shared label.
    el(*adres_z_nazwy(combo)) = {.tekst = "Tryb"};
    wiaz_combo(c);
    QCOMPARE(wspolna->text(), QStringLiteral("Tryb"));
  }

  void ownerAndCompanionsThroughContainers() {
    // A sub-screen on the screen, a group box on the sub-screen; the caption label on the screen.
    auto* podramka = dodaj<QWidget>("fr_sekcja_42we0A");
    auto* pudelko = new QGroupBox(podramka);
    QLineEdit* edit = dodaj<QLineEdit>("ee_2A000A05e", pudelko);
    // The caption label sits on the screen, not beside the edit, and binding still finds it.
    QLabel* opis = dodaj<QLabel>("el_2A000A05e");
    el(0x2A000A05) = {.tekst = "Jednostka", .flagi = DO_EDYCJI, .wartosc = "m"};
    // The owner is found by climbing through both containers to the window.
    QCOMPARE(wlasciciel_kontrolki(edit), okno.get());
    wiaz_edit(edit);
    QCOMPARE(edit->text(), QStringLiteral("m"));
    QCOMPARE(opis->text(), QStringLiteral("Jednostka"));
  }

  // --- dispatch of the action codes ---

  void dispatchRebinds_data() {
    QTest::addColumn<int>("kod");
    QTest::addColumn<bool>("z_siatka");
    QTest::addColumn<bool>("z_dodatkowa");
    QTest::addColumn<int>("wynik");
    QTest::addColumn<bool>("edit_odswiezony");
    QTest::addColumn<bool>("obraz_odswiezony");
    QTest::addColumn<bool>("wybory_odswiezone");
    // Code 0 rebinds the edit and the choice controls, leaving the picture, button and link; code
    // 1 rebinds all of them; with a grid, code 1 returns 1 and skips the choices; an extra control
    // makes 0 and 1 return 1; codes 2 and 3 come back unchanged with nothing rebound.
    QTest::newRow("0") << 0 << false << false << 0 << true << false << true;
    QTest::newRow("0, extra control") << 0 << false << true << 1 << true << false << true;
    QTest::newRow("0, grid") << 0 << true << false << 0 << true << false << true;
    QTest::newRow("1") << 1 << false << false << 0 << true << true << true;
    QTest::newRow("1, extra control") << 1 << false << true << 1 << true << true << true;
    QTest::newRow("1, grid") << 1 << true << false << 1 << true << true << false;
    QTest::newRow("2") << 2 << false << false << 2 << false << false << false;
    QTest::newRow("3") << 3 << false << false << 3 << false << false << false;
  }
  void dispatchRebinds() {
    QFETCH(int, kod);
    QFETCH(bool, z_siatka);
    QFETCH(bool, z_dodatkowa);
    QFETCH(int, wynik);
    QFETCH(bool, edit_odswiezony);
    QFETCH(bool, obraz_odswiezony);
    QFETCH(bool, wybory_odswiezone);
    // Every element is bound first as "stary" and then changed to "nowy", so only a control that
    // is bound again shows the new text.
    for (std::uint32_t a = 0x33000003; a <= 0x33000009; ++a)
      el(a) = {.tekst = "stary",
               .flagi = DO_EDYCJI,
               .lista_wyboru = {"stary"},
               .wybrany = 0,
               .wartosc = "stara"};
    kontrolki_zdarzenia k;
    k.edit = dodaj<QLineEdit>("ee_33000003e");
    k.obraz = dodaj<QLabel>("ff_33000004f");
    k.przycisk = dodaj<QPushButton>("gg_33000005g");
    k.link = dodaj<QLabel>("bb_33000006b");
    k.check = dodaj<QCheckBox>("cc_33000007c");
    k.combo = dodaj<QComboBox>("dd_33000008d");
    k.radio = dodaj<grupa_radiowa>("dd_33000009d");
    QWidget* siatka = dodaj<QWidget>("hh_3300000Ah");
    QWidget* dodatkowa = dodaj<QWidget>("ee_3300000Be");
    wiaz_edit(k.edit);
    wiaz_obraz(k.obraz);
    wiaz_przycisk(k.przycisk);
    wiaz_link(k.link);
    wiaz_check(k.check);
    wiaz_combo(k.combo);
    wiaz_radio(k.radio);
    for (std::uint32_t a = 0x33000003; a <= 0x33000009; ++a)
      el(a) = {.tekst = "nowy",
               .flagi = DO_EDYCJI,
               .lista_wyboru = {"nowy"},
               .wybrany = 0,
               .wartosc = "nowa"};
    // A redrawn picture shows black at (0, 0); an old one shows white.
    model->lcd[0] = 1;
    // The grid and extra control are passed only in the rows that name them.
    k.siatka = z_siatka ? siatka : nullptr;
    k.dodatkowa = z_dodatkowa ? dodatkowa : nullptr;

    QCOMPARE(elm_zdarzenie(okno.get(), kod, k), wynik);
    QCOMPARE(k.edit->text() == QStringLiteral("nowa"), edit_odswiezony);
    QCOMPARE(k.obraz->pixmap().toImage().pixel(0, 0) == qRgb(0, 0, 0), obraz_odswiezony);
    QCOMPARE(k.przycisk->text() == QStringLiteral("nowy"), obraz_odswiezony);
    QCOMPARE(k.link->text() == QStringLiteral("nowy"), obraz_odswiezony);
    QCOMPARE(k.check->text() == QStringLiteral("nowy"), wybory_odswiezone);
    QCOMPARE(k.combo->itemText(0) == QStringLiteral("nowy"), wybory_odswiezone);
    QCOMPARE(k.radio->title() == QStringLiteral("nowy"), wybory_odswiezone);
    // No row makes the dispatcher ask for anything or report anything.
    QVERIFY(skrypt->zadane.empty());
  }

  void dispatchClosesDialogCode_data() {
    QTest::addColumn<int>("kod");
    // Closing codes 4, 6 and 7 come back as they are, and the window's kod_popup is reset to 0.
    QTest::newRow("close") << 4;
    QTest::newRow("close and refresh") << 6;
    QTest::newRow("close and rebuild") << 7;
  }
  void dispatchClosesDialogCode() {
    QFETCH(int, kod);
    okno->kod_popup = kod;
    QCOMPARE(elm_zdarzenie(okno.get(), kod), kod);
    QCOMPARE(okno->kod_popup, 0);
    QVERIFY(skrypt->zadane.empty());
  }

  void unknownCodeReported_data() {
    QTest::addColumn<int>("kod");
    // Codes with no action, including 255 and -1, return 0.
    for (int kod : {5, 10, 56, 64, 255, -1}) QTest::addRow("%d", kod) << kod;
  }
  void unknownCodeReported() {
    QFETCH(int, kod);
    QCOMPARE(elm_zdarzenie(okno.get(), kod), 0);
    QCOMPARE(skrypt->zadane.size(), size_t(1));
    QCOMPARE(skrypt->zadane[0].co, rodzaj::informacja);
    // The message has three lines: the second names the function and the third gives the code.
    const QStringList linie = skrypt->zadane[0].tekst.split(QLatin1Char('\n'));
    QCOMPARE(linie.size(), 3);
    QCOMPARE(linie[1], QStringLiteral("elm_zdarzenie()"));
    QCOMPARE(linie[2], QStringLiteral("co_dalej = %1").arg(kod));
    QVERIFY(model->komendy.empty());
  }

  void contextMenu_data() {
    QTest::addColumn<QStringList>("pozycje");
    QTest::addColumn<int>("wybor");  // -1 for none
    QTest::addColumn<int>("komenda");
    QTest::addColumn<int>("wynik");
    const QStringList trzy{"Kopiuj", "Wklej", "Usu\xC5\x84"};
    // Index 2 sends command 130 and index 0 sends 128; 130's result is set to 3, while 128's
    // default result 0 leads to the edit being bound again.
    QTest::newRow("third chosen") << trzy << 2 << 130 << 3;
    QTest::newRow("first chosen, model re-binds") << trzy << 0 << 128 << 0;
    QTest::newRow("closed unchosen") << trzy << -1 << -1 << 0;
    QTest::newRow("empty list") << QStringList{} << -1 << -1 << 0;
  }
  void contextMenu() {
    QFETCH(QStringList, pozycje);
    QFETCH(int, wybor);
    QFETCH(int, komenda);
    QFETCH(int, wynik);
    for (const QString& p : pozycje) model->menu.push_back(p.toStdString());
    // Only command 130 has a scripted result.
    model->wyniki_komend[130] = 3;
    el(0x3800000C) = {.tekst = "", .flagi = DO_EDYCJI, .wartosc = "po menu"};
    QLineEdit* edit = dodaj<QLineEdit>("ee_3800000Ce");
    // Without a queued choice the menu closes unchosen: no command, result 0.
    if (wybor >= 0) skrypt->wybory.push_back(wybor);
    QCOMPARE(elm_zdarzenie(okno.get(), cd_menu, {.edit = edit}), wynik);
    // The menu is shown once even with no items.
    QCOMPARE(skrypt->ile(rodzaj::menu_wyboru), 1);
    QCOMPARE(skrypt->zadane[0].pozycje, pozycje);
    QCOMPARE(model->komendy, komenda < 0 ? std::vector<int>{} : std::vector<int>{komenda});
    // Nothing chosen, nothing sent; a code 0 after the command re-binds the edit.
    QCOMPARE(edit->text() == QStringLiteral("po menu"), komenda == 128);
  }

  void fileImport() {
    el(0x37000005) = {.tekst = "", .flagi = DO_EDYCJI, .wartosc = "po imporcie"};
    QLineEdit* edit = dodaj<QLineEdit>("ee_37000005e");
    const QString medium = folder.filePath(QStringLiteral("medium.txt"));
    const QString pusty = folder.filePath(QStringLiteral("pusty.txt"));
    pisz(medium, "#medium\nwoda\n");
    pisz(pusty, "");

    // Cancelled: nothing imported.
    QCOMPARE(elm_zdarzenie(okno.get(), cd_plik, {.edit = edit}), 0);
    QCOMPARE(skrypt->ile(rodzaj::plik_otworz), 1);
    QCOMPARE(skrypt->zadane[0].opcje.filtry, QStringList{QStringLiteral("(*.txt)")});
    QCOMPARE(skrypt->zadane[0].opcje.domyslne_rozszerzenie, QStringLiteral("txt"));
    QVERIFY(model->importy.empty());
    QVERIFY(edit->text().isEmpty());

    // The whole file goes to the model, whose answer is dispatched in turn.
    skrypt->pliki.push_back(wybrany_plik{medium, 1});
    model->wynik_importu = cd_odswiez_ramke;
    QCOMPARE(elm_zdarzenie(okno.get(), cd_plik, {.edit = edit}), 2);
    QCOMPARE(model->importy.size(), size_t(1));
    QCOMPARE(model->importy[0],
             bajty({'#', 'm', 'e', 'd', 'i', 'u', 'm', '\n', 'w', 'o', 'd', 'a', '\n'}));

    // An empty file is still imported, as an empty byte list, and cd_odswiez then binds the edit
    // again.
    skrypt->pliki.push_back(wybrany_plik{pusty, 1});
    model->wynik_importu = cd_odswiez;
    QCOMPARE(elm_zdarzenie(okno.get(), cd_plik, {.edit = edit}), 0);
    QCOMPARE(model->importy.size(), size_t(2));
    QVERIFY(model->importy[1].empty());
    QCOMPARE(edit->text(), QStringLiteral("po imporcie"));

    // A file that cannot be read is reported and not imported.
    skrypt->pliki.push_back(wybrany_plik{folder.filePath(QStringLiteral("brak.txt")), 1});
    QCOMPARE(elm_zdarzenie(okno.get(), cd_plik, {.edit = edit}), 0);
    QCOMPARE(skrypt->ile(rodzaj::blad), 1);
    QCOMPARE(model->importy.size(), size_t(2));
  }

  // What no medium's definition can be is refused unread, each with one message naming it.
  void importRefusesWhatIsNoDefinition_data() {
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QString>("powod");
    // The too-large message states NAJWIEKSZY_PLIK_IMPORTU itself.
    const QString za_duzy = QStringLiteral("The file is too large (more than %1 bytes).");
    QTest::newRow("FIFO") << QStringLiteral("potok.txt") << QStringLiteral("This is not a file.");
    QTest::newRow("one byte over the largest")
        << QStringLiteral("duzy.txt") << za_duzy.arg(NAJWIEKSZY_PLIK_IMPORTU);
  }
  void importRefusesWhatIsNoDefinition() {
    QFETCH(QString, nazwa);
    QFETCH(QString, powod);
    const QString sciezka = folder.filePath(nazwa);
    // A FIFO has a name on disk but is not a regular file.
    if (nazwa.startsWith(QLatin1String("potok")))
      QCOMPARE(mkfifo(QFile::encodeName(sciezka).constData(), 0600), 0);
    else {
      // Sparse: the size is there, the disk is not taken.
      QFile f(sciezka);
      // A size one byte past the limit, without writing the bytes.
      QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(NAJWIEKSZY_PLIK_IMPORTU + 1));
    }
    QLineEdit* edit = dodaj<QLineEdit>("ee_37000005e");
    skrypt->pliki.push_back(wybrany_plik{sciezka, 1});
    {
      // The dispatch runs within the scope of a straznik given the import's name and 20 seconds.
      const straznik s("importing " + nazwa.toStdString(), std::chrono::seconds(20));
      QCOMPARE(elm_zdarzenie(okno.get(), cd_plik, {.edit = edit}), 0);
    }
    QVERIFY(model->importy.empty());
    QCOMPARE(skrypt->ile(rodzaj::blad), 1);
    const QString tekst = skrypt->zadane.back().tekst;
    // The message begins with the path in native separators and ends with the reason.
    QVERIFY2(tekst.startsWith(QDir::toNativeSeparators(sciezka)) && tekst.endsWith(powod),
             qPrintable(tekst));
  }

  void sectionDialog() {
    QPointer<QDialog> pokazane;
    // Number 57 gets a factory that makes a QDialog child of the window; the QPointer shows when
    // that dialog is deleted.
    zarejestruj_okno_sekcji(57, [&](TfrChild* w, sett*) {
      auto* d = new QDialog(w);
      pokazane = d;
      return d;
    });
    el(0x18000003) = {.tekst = "", .flagi = DO_EDYCJI, .wartosc = "po oknie"};
    QLineEdit* edit = dodaj<QLineEdit>("ee_18000003e");

    // Cancelled: the model's dialog is closed and the controls are bound again.
    skrypt->dialog_konczy(QDialog::Rejected);
    QCOMPARE(elm_zdarzenie(okno.get(), 57, {.edit = edit}), 0);
    QCOMPARE(skrypt->ile(rodzaj::dialog), 1);
    QCOMPARE(skrypt->zadane[0].klasa, QStringLiteral("QDialog"));
    QCOMPARE(model->komendy, std::vector<int>{255});
    QCOMPARE(edit->text(), QStringLiteral("po oknie"));
    QVERIFY(!pokazane);  // gone once closed

    // Closed with a code: the code is passed on and cleared.
    skrypt->dialogi.push_back([&](QDialog&) {
      okno->kod_popup = cd_zamknij_przebuduj;
      return int(QDialog::Accepted);
    });
    QCOMPARE(elm_zdarzenie(okno.get(), 57, {.edit = edit}), 7);
    QCOMPARE(okno->kod_popup, 0);
    QCOMPARE(model->komendy, std::vector<int>{255});
    // An empty factory unregisters 57, so other tests find no dialog for it.
    zarejestruj_okno_sekcji(57, {});
  }

  void sectionWithoutDialog() {
    // Its dialog is not there: said so, and the model's dialog closed as after a Cancel.
    QCOMPARE(elm_zdarzenie(okno.get(), 58), 0);
    QCOMPARE(skrypt->ile(rodzaj::informacja), 1);
    QCOMPARE(skrypt->zadane[0].tekst, QStringLiteral("numer: 58\nnie ma takiego POPupu"));
    QCOMPARE(model->komendy, std::vector<int>{255});
    // Not a dialog's number at all: said so, nothing else.
    okno->pokaz_popup(12);
    QCOMPARE(skrypt->zadane[1].tekst, QStringLiteral("numer: 12\nnie ma takiego POPupu"));
    QCOMPARE(model->komendy, std::vector<int>{255});
  }

  // --- binding and events together ---

  void bindingRaisesNoEvents() {
    // Each element's state differs from the control's default, so binding has to change every
    // control.
    el(0x36000003) = {.tekst = "c", .flagi = WIDOCZNY_AKTYWNY | FLAGA_ZAZNACZONY};
    el(0x36000004) = {.tekst = "d", .lista_wyboru = {"a", "b"}, .wybrany = 1};
    el(0x36000005) = {.tekst = "e", .flagi = DO_EDYCJI, .wartosc = "5"};
    el(0x36000006) = {.tekst = "r", .lista_wyboru = {"a", "b"}, .wybrany = 1};
    el(0x36000007) = {.tekst = "g", .lista_wyboru = {"a", "b"}, .wybrany = 0};
    QCheckBox* check = dodaj<QCheckBox>("cc_36000003c");
    QComboBox* combo = dodaj<QComboBox>("dd_36000004d");
    QLineEdit* edit = dodaj<QLineEdit>("ee_36000005e");
    grupa_radiowa* radio = dodaj<grupa_radiowa>("dd_36000006d");
    QGroupBox* gc = dodaj<QGroupBox>("dd_36000007d");
    // Member 01 of the check-box group takes option 0, the one selected.
    QCheckBox* czlonek = dodaj<QCheckBox>("dd_36000007d01", gc);
    QSignalSpy s1(check, &QCheckBox::stateChanged), s2(combo, &QComboBox::currentIndexChanged),
        s3(edit, &QLineEdit::textChanged), s4(radio, &grupa_radiowa::klik),
        s5(czlonek, &QCheckBox::stateChanged);
    wiaz_check(check);
    wiaz_combo(combo);
    wiaz_edit(edit);
    wiaz_radio(radio);
    wiaz_gc(gc);
    QVERIFY(check->isChecked() && combo->currentIndex() == 1 && edit->text() == "5" &&
            radio->indeks() == 1 && czlonek->isChecked());
    for (QSignalSpy* s : {&s1, &s2, &s3, &s4, &s5}) QCOMPARE(s->count(), 0);
    // No change signal fired and nothing reached the model's event list.
    QCOMPARE(model->zdarzenia.size(), std::size_t(0));
  }

  // A handler may re-bind the very control whose event it handles: the labels and buttons that
  // binding replaces go only once the event is over.
  void rebindInsideOwnHandler() {
    el(0x29000004) = {.tekst = "m\x18/h", .flagi = WIDOCZNY_AKTYWNY};
    QLabel* link = dodaj<QLabel>("bb_29000004b");
    link->setGeometry(10, 10, 100, 16);
    int klikniecia = 0;
    // The click handler checks that the sender resolves to the link's address and then runs a full
    // refresh on the same link while still inside the event.
    ustaw_obsluge_myszy(link, {[&](QWidget* nadawca, QMouseEvent*) {
                                 ++klikniecia;
                                 QCOMPARE(adres_z_nazwy(nadawca->objectName()),
                                          std::optional<std::uint32_t>(0x29000004));
                                 elm_zdarzenie(okno.get(), cd_odswiez_pelne, {.link = link});
                               },
                               {},
                               {}});
    wiaz_link(link);
    // The extra label at position 3 is the click target; the refresh draws the symbols anew, so
    // this label is replaced.
    QPointer<QLabel> symbol = ramka->findChild<QLabel*>(QStringLiteral("bb_29000004b_3"));
    QVERIFY(symbol);
    auto klik = zdarzenie_myszy(QEvent::MouseButtonPress, Qt::LeftButton);
    QCoreApplication::sendEvent(symbol, &klik);
    QCOMPARE(klikniecia, 1);
    usun_odlozone();
    // The old label survives the event and disappears only with the deferred deletes, while a new
    // label of the same name takes its place.
    QVERIFY(!symbol);
    QVERIFY(ramka->findChild<QLabel*>(QStringLiteral("bb_29000004b_3")));

    // Choosing the last answer takes it off the list, so its button is one that binding replaces.
    el(0x36000006) = {.tekst = "r", .lista_wyboru = {"a", "b", "c"}, .wybrany = 0};
    grupa_radiowa* radio = dodaj<grupa_radiowa>("dd_36000006d");
    wiaz_radio(radio);
    connect(radio, &grupa_radiowa::klik, this, [&] {
      // Clicking the third answer (index 2) sets wybrany to 1 and shortens the list to two, so
      // rebinding selects index 1 and drops the third button.
      el(0x36000006).wybrany = std::uint8_t(radio->indeks() - 1);
      el(0x36000006).lista_wyboru = {"a", "b"};
      elm_zdarzenie(okno.get(), cd_odswiez, {.radio = radio});
    });
    QPointer<QAbstractButton> trzeci = radio->przycisk(2);
    trzeci->click();
    QCOMPARE(radio->indeks(), 1);
    usun_odlozone();
    QVERIFY(!trzeci);
    QCOMPARE(radio->przycisk(1)->isChecked(), true);
  }
};

// QTEST_MAIN creates the application and runs every private slot of Wiazanie.
QTEST_MAIN(Wiazanie)
#include "wiazanie_test.moc"
