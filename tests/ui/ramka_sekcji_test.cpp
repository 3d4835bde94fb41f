// The section-screen base: placement, binding every named control, the handlers' way to the
// model, the after-event step with its rebuild around the calling screen, the stacking of the
// screens, and the grid fillers. A small screen of the test's own stands in for the section
// screens, inside a real settings window of a real main window.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

#include "binding/Obsluga_kontrolek.h"
#include "glowne_testowe.h"
#include "model/sett.h"
#include "platform/konfiguracja.h"
#include "platform/siatka.h"
#include "platform/uslugi_skryptowe.h"
#include "ramka/ramka_sekcji.h"
#include "sett_skryptowy.h"
#include "uChild.h"
#include "uMain.h"

namespace {

// Elements of a new K740 set (section 54).
constexpr std::uint32_t CISNIENIE = 0x36000030;   // barometric pressure, a number with a unit
constexpr std::uint32_t PRZEWODNIK = 0x36000001;  // the guide text of the screen group

constexpr std::uint32_t SIATKA = 0x16000105;  // a grid of the systems screen

// The test's section screen: a value edit with its caption and unit labels, the guide text, the
// page tabs, a button, a combo box, the device picture and a grid.
class ramka_testowa : public ramka_sekcji {
  Q_OBJECT
 public:
  ramka_testowa(TfrChild* w, sett* u, int sekcja, polozenie_ramki p = {}) : ramka_sekcji(w, u) {
    setObjectName(QStringLiteral("fr_sekcja_%1").arg(sekcja));
    resize(400, 300);
    edit = dodaj<QLineEdit>("ee_36000030e");
    opis = dodaj<QLabel>("el_36000030e");
    jednostka = dodaj<QLabel>("eu_36000030e");
    przewodnik = dodaj<QLabel>("aa_36000001a");
    zakladki = dodaj<QWidget>("hh_36000002h");
    przycisk = dodaj<QPushButton>("gg_36000040g");
    combo = dodaj<QComboBox>("dd_36000032d");
    obraz = dodaj<QLabel>("ff_36000003f");
    obraz->setGeometry(0, 100, 320, 160);
    g = dodaj<siatka>("hh_16000105h");
    g->ustaw_domyslna_szerokosc(40);
    g->ustaw_domyslna_wysokosc(40);
    g->ustaw_kolumny(8);
    g->ustaw_wiersze(2);
    g->setGeometry(0, 0, 8 * 40 + 4, 2 * 40 + 4);
    uzyj_siatki(g, wariant_siatki::uklady);
    zaloz(p);
  }
  QLineEdit* edit;
  QLabel *opis, *jednostka, *przewodnik, *obraz;
  QWidget* zakladki;
  QPushButton* przycisk;
  QComboBox* combo;
  siatka* g;

 private:
  template <typename T>
  T* dodaj(const char* nazwa) {
    auto* k = new T(this);
    k->setObjectName(QLatin1String(nazwa));
    return k;
  }
};

void usun_odlozone() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString tekst(const std::string& s) {
  return QString::fromStdString(s);
}

}  // namespace

class Ramka : public QObject {
  Q_OBJECT
  QTemporaryDir folder;
  uslugi_skryptowe* skrypt = nullptr;
  std::unique_ptr<TfrMain> glowne;
  std::unique_ptr<TfrChild> okno;
  sett_skryptowy* model = nullptr;

  void otworz(std::unique_ptr<sett> u) {
    okno = std::make_unique<TfrChild>(glowne.get(), 0, QStringLiteral("K740"), std::move(u));
    okno->resize(900, 700);
    okno->show();
  }
  void otworz_skryptowe() {
    auto m = std::make_unique<sett_skryptowy>();
    model = m.get();
    otworz(std::move(m));
  }
  ramka_testowa* ramka(std::size_t i) const {
    return qobject_cast<ramka_testowa*>(okno->ramki.at(i));
  }
  QStringList nazwy_ramek() const {
    QStringList n;
    for (QWidget* r : okno->ramki) n << r->objectName();
    return n;
  }
  // The screens from bottom to top.
  QStringList kolejnosc() const {
    QStringList n;
    for (QObject* o : okno->kontener()->children())
      if (auto* r = qobject_cast<ramka_sekcji*>(o); r && !r->odlozona()) n << r->objectName();
    return n;
  }

 private slots:
  void initTestCase() {
    pisz(folder.filePath(QStringLiteral("740.cfg")), "[Program]\njezyk=1\n");
    ustaw_plik_konfiguracji(folder.filePath(QStringLiteral("740.cfg")));
    for (int s : {53, 54, 55})
      zarejestruj_ramke(s, [s](TfrChild* w, QWidget*, sett* u) -> QWidget* {
        return new ramka_testowa(w, u, s);
      });
  }
  void init() {
    skrypt = &uslugi_skryptowe::zainstaluj();
    skrypt->dialog_konczy(QDialog::Accepted);
    glowne = std::make_unique<TfrMain>();
    skrypt->zadane.clear();
  }
  void cleanup() {
    okno.reset();
    usun_odlozone();
    glowne.reset();
    model = nullptr;
  }

  void placedAndBoundOverARealSet() {
    otworz(nowe_ustawienia(6));
    auto* r = new ramka_testowa(okno.get(), okno->ustawienia.get(), 54, {.left = 12, .top = 34});
    okno->ramki.push_back(r);
    QCOMPARE(r->parentWidget(), okno->kontener());
    QCOMPARE(r->pos(), QPoint(12, 34));
    QCOMPARE(r->sekcja(), 54);
    auto wzor = nowe_ustawienia(6);
    std::uint8_t flagi = 0;
    std::string jedn;
    QCOMPARE(r->przewodnik->text(), tekst(wzor->opis_elementu(PRZEWODNIK, flagi)));
    QCOMPARE(r->opis->text(), tekst(wzor->opis_elementu(CISNIENIE, flagi)));
    QCOMPARE(r->edit->text(), tekst(wzor->wartosc_jednostka(jedn)));
    QCOMPARE(r->jednostka->text(), tekst(jedn));
    QVERIFY(!r->edit->text().isEmpty() && !r->jednostka->text().isEmpty());
    QVERIFY(r->zakladki->isHidden());         // the wizard has no pages
    QVERIFY(!okno->ustawienia->zmieniony());  // binding is no event

    // A screen placed at another one takes its place plus the offsets.
    auto* r2 = new ramka_testowa(okno.get(), okno->ustawienia.get(), 55,
                                 {.left = 290, .top = 5, .przy_ramce = "fr_sekcja_54"});
    okno->ramki.push_back(r2);
    QCOMPARE(r2->pos(), QPoint(12 + 290, 34 + 5));
  }

  void editCommitSendsTheTextAndRebinds() {
    otworz(nowe_ustawienia(6));
    auto* r = new ramka_testowa(okno.get(), okno->ustawienia.get(), 54);
    okno->ramki.push_back(r);
    QVERIFY(r->edit->isEnabled());
    r->edit->setFocus();
    r->edit->selectAll();
    QTest::keyClicks(r->edit, QStringLiteral("99"));
    QTest::keyClick(r->edit, Qt::Key_Return);
    QVERIFY(okno->ustawienia->zmieniony());
    std::uint8_t flagi = 0;
    okno->ustawienia->opis_elementu(CISNIENIE, flagi);
    QCOMPARE(r->edit->text(), tekst(okno->ustawienia->wartosc()));
    QVERIFY(r->edit->text().startsWith(QStringLiteral("99")));
  }

  // A refresh binds the controls themselves only: a caption label keeps the caption the screen
  // gave it, and a name that is no control name is passed over, though the model would hide the
  // element with the address either seems to carry.
  void refreshLeavesCaptionsAndOtherNamesAlone_data() {
    QTest::addColumn<QString>("nazwa");
    QTest::newRow("caption of a text block") << "al_36000001a";
    QTest::newRow("caption of a container") << "hl_36000002h";
    QTest::newRow("caption of a picture") << "fl_36000003f";
    QTest::newRow("caption of a link") << "bl_36000004b";
    QTest::newRow("address a digit short") << "aa_3600001a";
    QTest::newRow("kind letters that differ") << "aa_36000001b";
    QTest::newRow("heading") << "Label1";
  }
  void refreshLeavesCaptionsAndOtherNamesAlone() {
    QFETCH(QString, nazwa);
    otworz_skryptowe();
    for (std::uint32_t a : {0x36000001u, 0x36000002u, 0x36000003u, 0x36000004u, 0x03600001u})
      model->elementy[a] = {.tekst = "from the model", .flagi = 0};
    auto* r = new ramka_testowa(okno.get(), model, 54);
    okno->ramki.push_back(r);
    auto* podpis = new QLabel(QStringLiteral("Caption"), r);
    podpis->setObjectName(nazwa);
    r->odswiez();
    QCOMPARE(podpis->text(), QStringLiteral("Caption"));
    QVERIFY(!podpis->isHidden());
    QVERIFY(r->przewodnik->isHidden());  // the control of the same element did follow the model
  }

  void handlersSendTheirControlsEvent() {
    otworz_skryptowe();
    auto* r = new ramka_testowa(okno.get(), model, 54);
    okno->ramki.push_back(r);
    r->show();
    r->edit->setText(QStringLiteral("3 m^3/h"));
    emit r->edit->editingFinished();
    r->ee_KeyPress(r->edit, 13);
    r->ee_KeyPress(r->edit, 'a');
    QTest::mouseClick(r->przycisk, Qt::LeftButton);
    {
      const QSignalBlocker cisza(r->combo);  // bound lists are empty here
      r->combo->addItem(QStringLiteral("x"));
      r->combo->setCurrentIndex(-1);
    }
    r->combo->setCurrentIndex(0);
    r->combo->setCurrentIndex(-1);
    QTest::mouseClick(r->obraz, Qt::RightButton, {}, QPoint(319, 159));
    QTest::mouseClick(r->obraz, Qt::LeftButton, {}, QPoint(3, 5));
    const auto& z = model->zdarzenia;
    QCOMPARE(z.size(), std::size_t(7));
    QCOMPARE(z[0].co, 't');
    QCOMPARE(z[0].adres, CISNIENIE);
    QCOMPARE(z[0].tekst, std::string("3 m\x18/h"));
    QCOMPARE(z[1].co, 't');  // Enter commits again; other keys do nothing
    QCOMPARE(z[2].co, 'n');
    QCOMPARE(z[2].adres, 0x36000040u);
    QCOMPARE(z[3].co, 'w');
    QCOMPARE(z[3].a, 0);
    QCOMPARE(z[4].co, 'w');
    QCOMPARE(z[4].a, 255);  // no selection
    QCOMPARE((std::vector<int>{z[5].a, z[5].b, z[5].c}), (std::vector<int>{1, 159, 79}));
    QCOMPARE((std::vector<int>{z[6].a, z[6].b, z[6].c}), (std::vector<int>{0, 1, 2}));
  }

  // A click on a member of a choice group re-binds the member's own group, even where another
  // control of the screen bears the same name and would be found first by it.
  void groupMemberRebindsItsParent_data() {
    QTest::addColumn<bool>("pola_wyboru");
    QTest::newRow("radio buttons") << false;
    QTest::newRow("check boxes") << true;
  }
  void groupMemberRebindsItsParent() {
    QFETCH(bool, pola_wyboru);
    otworz_skryptowe();
    constexpr std::uint32_t GRUPA = 0x36000050;
    model->elementy[GRUPA] = {.tekst = "GROUP", .lista_wyboru = {"a", "b"}, .wybrany = 1};
    auto* r = new ramka_testowa(okno.get(), model, 54);
    okno->ramki.push_back(r);
    const QString nazwa = QStringLiteral("dd_36000050d");
    auto* pierwsza = new QGroupBox(r);  // found first by the name
    pierwsza->setObjectName(nazwa);
    auto* pojemnik = new QWidget(r);
    auto* wlasna = new QGroupBox(pojemnik);
    wlasna->setObjectName(nazwa);
    QAbstractButton* czlonek = pola_wyboru ? static_cast<QAbstractButton*>(new QCheckBox(wlasna))
                                           : new QRadioButton(wlasna);
    czlonek->setObjectName(nazwa + QStringLiteral("01"));
    czlonek->resize(80, 20);
    r->podlacz(czlonek);
    r->show();
    QTest::mouseClick(czlonek, Qt::LeftButton, {}, QPoint(6, 10));
    QCOMPARE(model->zdarzenia.size(), std::size_t(1));
    QCOMPARE(model->zdarzenia[0].adres, GRUPA);
    QCOMPARE(model->zdarzenia[0].a, 0);
    QCOMPARE(wlasna->title(), QStringLiteral("GROUP"));
    QCOMPARE(pierwsza->title(), QString());
    QCOMPARE(czlonek->text(), QStringLiteral("a"));
  }

  void rebuildAroundTheCaller_data() {
    QTest::addColumn<QList<int>>("nowe");
    QTest::addColumn<bool>("zostaje_widoczna");
    QTest::addColumn<QStringList>("ramki");
    QTest::addColumn<QPoint>("przewiniecie");  // the window was scrolled to 100, 100
    QTest::newRow("section gone: hidden, the rest created, a new group from its corner")
        << QList<int>{55, 53} << false
        << QStringList{"fr_sekcja_54", "fr_sekcja_55", "fr_sekcja_53"} << QPoint(0, 0);
    QTest::newRow("only its own section: refreshed, nothing created, still scrolled")
        << QList<int>{54} << true << QStringList{"fr_sekcja_54"} << QPoint(100, 100);
    QTest::newRow("its own among others")
        << QList<int>{55, 54, 53} << true
        << QStringList{"fr_sekcja_54", "fr_sekcja_55", "fr_sekcja_53"} << QPoint(100, 100);
  }
  void rebuildAroundTheCaller() {
    QFETCH(QList<int>, nowe);
    QFETCH(bool, zostaje_widoczna);
    QFETCH(QStringList, ramki);
    QFETCH(QPoint, przewiniecie);
    otworz_skryptowe();
    okno->utworz_ramki({55, 54, 53});
    okno->resize(200, 150);
    okno->horizontalScrollBar()->setValue(100);
    okno->verticalScrollBar()->setValue(100);
    QPointer<ramka_testowa> wolajaca = ramka(1), inna = ramka(0);
    model->sekcje.assign(nowe.begin(), nowe.end());
    model->wynik_zdarzen = cd_przebuduj;
    const int opisy = model->opisy;
    QTest::mouseClick(wolajaca->przycisk, Qt::LeftButton);
    QVERIFY(wolajaca);
    QVERIFY(!inna);  // every other screen went at once
    QCOMPARE(!wolajaca->isHidden(), zostaje_widoczna);
    QCOMPARE(nazwy_ramek(), ramki);
    if (zostaje_widoczna) QVERIFY(model->opisy > opisy);
    QCOMPARE(QPoint(okno->horizontalScrollBar()->value(), okno->verticalScrollBar()->value()),
             przewiniecie);
    // Whatever the list's order, the highest section ends on top.
    QStringList posortowane = ramki;
    posortowane.sort();
    QCOMPARE(kolejnosc(), posortowane);
  }

  void codesWithoutScreenWorkChangeNothing() {
    otworz_skryptowe();
    okno->utworz_ramki({55, 53});
    ramka(0)->raise();  // out of order on purpose
    const QStringList przed = kolejnosc();
    for (int kod : {int(cd_odswiez), int(cd_zamknij), int(cd_zamknij_bez_kodu), 99}) {
      const int opisy = model->opisy;
      ramka(1)->po_zdarzeniu(kod);
      QCOMPARE(model->opisy, opisy);
      QCOMPARE(kolejnosc(), przed);
    }
    ramka(1)->po_zdarzeniu(cd_odswiez_pelne);
    QCOMPARE(kolejnosc(), (QStringList{"fr_sekcja_53", "fr_sekcja_55"}));
  }

  void toolBarRebuildKeepsTheCallerUntilItsHandlerEnds() {
    // The after-event step's tool-bar update finds a group that is not checked yet and sends its
    // command, which rebuilds every screen of the window, the calling one too.
    otworz_skryptowe();
    // The main window's navigation serves its active settings window only.
    TfrChild* w = okno.release();
    glowne->obszar()->addSubWindow(w)->show();
    glowne->show();
    glowne->obszar()->setActiveSubWindow(glowne->obszar()->subWindowList().first());
    QCOMPARE(glowne->aktywne(), w);
    w->utworz_ramki({54, 53});
    QPointer<ramka_testowa> wolajaca = qobject_cast<ramka_testowa*>(w->ramki.at(0));
    model->sekcje = {54, 53};
    model->wynik_zdarzen = cd_przebuduj;
    model->stany = bajty(15, 0);
    model->stany[4] = 2;
    model->wyniki_komend[4] = 3;
    QTest::mouseClick(wolajaca->przycisk, Qt::LeftButton);
    QVERIFY(wolajaca);
    QVERIFY(wolajaca->odlozona());
    QVERIFY(wolajaca->isHidden());
    QCOMPARE(w->ramki.size(), std::size_t(2));
    QVERIFY(w->ramki[0] != wolajaca.data());
    QCOMPARE(w->ramki[0]->objectName(), QStringLiteral("fr_sekcja_54"));
    // Given up, it sends nothing more.
    const auto zdarzenia = model->zdarzenia.size();
    wolajaca->gg_Click(wolajaca->przycisk);
    QCOMPARE(model->zdarzenia.size(), zdarzenia);
    usun_odlozone();
    QVERIFY(!wolajaca);
  }

  void gridFillerShowsCellsByTheirFlags() {
    otworz_skryptowe();
    const auto komorka = [](int n) { return (SIATKA & 0xFF00FFFFu) | std::uint32_t(n) << 16; };
    model->elementy[SIATKA] = {.lista_elementow = {6}};
    model->elementy[komorka(1)] = {"q\x1Em", FLAGA_WIDOCZNY | FLAGA_AKTYWNY};
    model->elementy[komorka(2)] = {"x", FLAGA_WIDOCZNY | FLAGA_AKTYWNY | FLAGA_WYROZNIONY};
    model->elementy[komorka(3)] = {"old", 0};  // hidden
    model->elementy[komorka(4)] = {"", FLAGA_WIDOCZNY | FLAGA_AKTYWNY | FLAGA_WYROZNIONY};
    model->elementy[komorka(5)] = {"", FLAGA_WIDOCZNY | FLAGA_AKTYWNY};  // vacant
    model->elementy[komorka(6)] = {"y", FLAGA_WIDOCZNY};                 // inactive, last shown
    auto* r = new ramka_testowa(okno.get(), model, 54);
    okno->ramki.push_back(r);
    r->show();
    siatka* g = r->g;
    QCOMPARE(g->tekst(0, 0), html_komorki(QStringLiteral("q\x1Em"), "clBlue", true));
    QCOMPARE(g->kolor(0, 0), kolor_komorki());
    QCOMPARE(g->kolor(1, 0), kolor_wyroznienia());
    QCOMPARE(g->tekst(2, 0), QString());
    QCOMPARE(g->kolor(2, 0), kolor_wolnej_komorki());
    QCOMPARE(g->kolor(3, 0), kolor_wyroznienia());
    QCOMPARE(g->kolor(4, 0), kolor_wolnej_komorki());
    QCOMPARE(g->tekst(5, 0), html_komorki(QStringLiteral("y"), "clBlack", true));
    QVERIFY(!g->testAttribute(Qt::WA_SetCursor));  // the last shown cell is inactive
    QCOMPARE(g->tekst(0, 1), QString());           // not listed: left cleared

    // A right press on cell 2 goes to the model with the cell's address; the vacant cell 5 and
    // cells never listed take no press.
    const auto nacisnij = [&](int kolumna, int wiersz, Qt::MouseButton b) {
      QTest::mouseClick(g->viewport(), b, {}, QPoint(kolumna * 40 + 20, wiersz * 40 + 20));
    };
    nacisnij(1, 0, Qt::RightButton);
    nacisnij(4, 0, Qt::LeftButton);
    nacisnij(3, 1, Qt::LeftButton);
    nacisnij(3, 0, Qt::LeftButton);  // empty but highlighted: not vacant
    QCOMPARE(model->zdarzenia.size(), std::size_t(2));
    QCOMPARE(model->zdarzenia[0].adres, komorka(2));
    QCOMPARE(model->zdarzenia[0].a, 1);
    QCOMPARE(model->zdarzenia[1].adres, komorka(4));
    QCOMPARE(model->zdarzenia[1].a, 0);

    // A click answered with 1 refills the grid: a cell that turned hidden is emptied.
    model->elementy[komorka(1)].flagi = 0;
    model->wynik_zdarzen = cd_odswiez_pelne;
    nacisnij(0, 0, Qt::LeftButton);
    QCOMPARE(g->tekst(0, 0), QString());
    QCOMPARE(g->kolor(0, 0), kolor_wolnej_komorki());
  }

  // The cursor belongs to the whole grid: the systems' grids take the pointing hand when the last
  // shown cell is active, the default cursor otherwise; a system's settings keep the layout's.
  void gridCursorFollowsTheLastShownCell_data() {
    QTest::addColumn<bool>("ustawienia");
    QTest::addColumn<QList<int>>("flagi");  // of the cells in order
    QTest::addColumn<bool>("reka_przed");
    QTest::addColumn<bool>("reka");
    const int pokazana = FLAGA_WIDOCZNY, aktywna = FLAGA_WIDOCZNY | FLAGA_AKTYWNY;
    QTest::newRow("last shown cell active")
        << false << QList<int>{pokazana, aktywna} << false << true;
    QTest::newRow("last shown cell inactive")
        << false << QList<int>{aktywna, pokazana} << true << false;
    QTest::newRow("hidden cell after an active one")
        << false << QList<int>{aktywna, 0} << false << true;
    QTest::newRow("highlighted active cell")
        << false << QList<int>{pokazana, aktywna | FLAGA_WYROZNIONY} << false << true;
    QTest::newRow("no cell shown") << false << QList<int>{0} << true << false;
    QTest::newRow("settings: the hand stays over inactive cells")
        << true << QList<int>{pokazana} << true << true;
    QTest::newRow("settings: no hand over active cells")
        << true << QList<int>{aktywna} << false << false;
  }
  void gridCursorFollowsTheLastShownCell() {
    QFETCH(bool, ustawienia);
    QFETCH(QList<int>, flagi);
    QFETCH(bool, reka_przed);
    QFETCH(bool, reka);
    otworz_skryptowe();
    model->elementy[SIATKA] = {.lista_elementow = {std::uint8_t(flagi.size())}};
    for (int n = 1; n <= flagi.size(); ++n)
      model->elementy[(SIATKA & 0xFF00FFFFu) | std::uint32_t(n) << 16] = {
          "x", std::uint8_t(flagi[n - 1])};
    auto* r = new ramka_testowa(okno.get(), model, 54);
    okno->ramki.push_back(r);
    siatka* g = r->g;
    if (reka_przed)
      g->setCursor(Qt::PointingHandCursor);
    else
      g->unsetCursor();
    if (ustawienia)
      wypelnij_siatke(r, g, wariant_siatki::ustawienia_ukladu);
    else
      r->odswiez();  // clears the systems' grid and fills it
    QCOMPARE(g->testAttribute(Qt::WA_SetCursor), reka);
    if (reka) QCOMPARE(g->cursor().shape(), Qt::PointingHandCursor);
  }

  void settingsGridTakesExactlyItsCells() {
    otworz_skryptowe();
    model->elementy[SIATKA] = {.lista_elementow = {2}};
    model->elementy[(SIATKA & 0xFF00FFFFu) | 0x10000] = {"", FLAGA_WIDOCZNY};
    model->elementy[(SIATKA & 0xFF00FFFFu) | 0x20000] = {"z", FLAGA_WIDOCZNY};  // inactive
    siatka g;
    g.setObjectName(QStringLiteral("hh_16000105h"));
    g.ustaw_domyslna_szerokosc(40);
    g.ustaw_kolumny(3);
    g.ustaw_wiersze(1);
    auto* r = new ramka_testowa(okno.get(), model, 54);
    okno->ramki.push_back(r);
    g.setParent(r);
    wypelnij_siatke(r, &g, wariant_siatki::ustawienia_ukladu);
    QCOMPARE(g.columnCount(), 2);
    QCOMPARE(g.width(), 84);
    QCOMPARE(g.kolor(0, 0), kolor_komorki());  // empty but shown: not vacant here
    QCOMPARE(g.tekst(1, 0), html_komorki(QStringLiteral("z"), "clBlue", false));
    // A model without a list leaves the grid as it was.
    model->elementy[SIATKA].lista_elementow.clear();
    wypelnij_siatke(r, &g, wariant_siatki::ustawienia_ukladu);
    QCOMPARE(g.columnCount(), 2);
    g.setParent(nullptr);
  }

  void cellAddress_data() {
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<int>("n");
    QTest::addColumn<qint64>("adres");  // -1: none
    QTest::newRow("cell 3") << "hh_16000105h" << 3 << qint64(0x16030105);
    QTest::newRow("cell 16") << "hh_18000002h" << 16 << qint64(0x18100002);
    QTest::newRow("cell 0") << "hh_18000002h" << 0 << qint64(-1);
    QTest::newRow("no address") << "StringGrid1" << 1 << qint64(-1);
  }
  void cellAddress() {
    QFETCH(QString, nazwa);
    QFETCH(int, n);
    QFETCH(qint64, adres);
    const auto a = id_komorki(nazwa, n);
    QCOMPARE(a ? qint64(*a) : -1, adres);
  }

  void cellMarkup_data() {
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("srodek");
    QTest::addColumn<QString>("wynik");
    const QString f10 = R"(<B><FONT face="Arial" size="10" color="clBlue">)";
    const QString f8 = R"(<B><FONT face="Arial" size="8" color="clBlue">)";
    const QString koniec = "</FONT></B>";
    QTest::newRow("subscript, centred")
        << "q\x1Em" << true
        << R"(<P align="CENTER">)" + f10 + "q" + f10 + "<SUB>m</SUB>" + koniec + koniec + "</P>";
    QTest::newRow("superscript two stays open")
        << "m\x17/h" << false << f10 + "m" + f8 + "<SUP>2</SUP>/h" + koniec;
    QTest::newRow("code at the end: empty subscript")
        << "p\x1E" << false << f10 + "p" + f10 + "<SUB></SUB>" + koniec + koniec;
    QTest::newRow("symbols") << "\x1A\x1Dx" << false
                             << f10 + R"(<B><FONT face="Symbol" size="11" color="clBlue">D)" +
                                    koniec + R"(<B><FONT face="Symbol" size="11" color="clBlue">)" +
                                    QChar(0xD6) + koniec + "x" + koniec;
    QTest::newRow("markup characters unchanged") << "a<b&" << false << f10 + "a<b&" + koniec;
  }
  void cellMarkup() {
    QFETCH(QString, tekst);
    QFETCH(bool, srodek);
    QFETCH(QString, wynik);
    QCOMPARE(html_komorki(tekst, QStringLiteral("clBlue"), srodek), wynik);
  }

  void cellColours_data() {
    QTest::addColumn<int>("flagi");
    QTest::addColumn<bool>("pusty");
    QTest::addColumn<int>("wariant");
    QTest::addColumn<QColor>("tlo");
    QTest::addColumn<QString>("kolor");
    const int u = int(wariant_siatki::uklady), s = int(wariant_siatki::ustawienia_ukladu);
    QTest::newRow("hidden") << 0 << false << u << kolor_wolnej_komorki() << "clBlack";
    QTest::newRow("highlighted, inactive") << 5 << true << u << kolor_wyroznienia() << "clBlack";
    QTest::newRow("shown, active") << 3 << false << u << kolor_komorki() << "clBlue";
    QTest::newRow("shown empty: vacant") << 3 << true << u << kolor_wolnej_komorki() << "clBlue";
    QTest::newRow("settings: shown empty") << 1 << true << s << kolor_komorki() << "clBlue";
    QTest::newRow("settings: inactive is blue") << 1 << false << s << kolor_komorki() << "clBlue";
  }
  void cellColours() {
    QFETCH(int, flagi);
    QFETCH(bool, pusty);
    QFETCH(int, wariant);
    QFETCH(QColor, tlo);
    QFETCH(QString, kolor);
    const auto k = kolory_komorek(std::uint8_t(flagi), pusty, wariant_siatki(wariant));
    QCOMPARE(k.tlo, tlo);
    QCOMPARE(k.kolor_tekstu, kolor);
  }
};

QTEST_MAIN(Ramka)
#include "ramka_sekcji_test.moc"
