// Tile lists and the text-message report screen. Over a scripted set: rows built from the model's
// list, tiles showing their elements, clicks sending their own address, refreshes reusing and
// dropping rows, a rebuild from inside a tile's own click. Over a real new K740 set, whose text
// messages are off and whose values are not in use: the screen stands with nothing in its lists.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

#include "binding/Obsluga_kontrolek.h"
#include "binding/nazwa_kontrolki.h"
#include "glowne_testowe.h"
#include "model/sett.h"
#include "platform/siatka.h"
#include "ramka/kafelki.h"
#include "results/u_sekcja_49.h"
#include "sett_skryptowy.h"
#include "test_glownego_okna.h"
#include "uChild.h"
#include "uMain.h"

namespace {

// These are the addresses of the two tile lists, values and totalisers. The hex8 form of each
// address is what appears in the names of the list's caption and rows.
constexpr std::uint32_t WARTOSCI = 0x31000009, LICZNIKI = 0x3100000A;
constexpr int GRUPA_9 = 12;  // the tool-bar command of the screen group
constexpr int KONIEC_KREATORA = 2;

// Tile k (from 1) of row r (from 1) of a list.
std::uint32_t kafelek(std::uint32_t lista, int r, int k) {
  // The tile number goes in bits 16 to 23 and the row number in bits 8 to 15. For example,
  // kafelek(WARTOSCI, 2, 4) = 0x31000009 | 0x40000 | 0x200 = 0x31040209.
  return lista | std::uint32_t(k) << 16 | std::uint32_t(r) << 8;
}

// A shown list whose rows hold the given numbers of active tiles named "r.k".
void lista(sett_skryptowy& u, std::uint32_t adres, const bajty& wiersze) {
  // This assignment replaces whatever was stored at the list's address, so calling lista again for
  // the same list gives it the new row counts. Tiles made by an earlier call stay in the map.
  u.elementy[adres] = {.tekst = "Values", .podpowiedz = "what the report sends"};
  u.elementy[adres].lista_elementow = wiersze;
  // Row and tile numbers start at 1, matching the tile addresses. Row 2 tile 4, for instance, gets
  // the text "2.4".
  for (std::size_t r = 1; r <= wiersze.size(); ++r)
    for (int k = 1; k <= wiersze[r - 1]; ++k)
      u.elementy[kafelek(adres, int(r), k)] = {std::to_string(r) + "." + std::to_string(k)};
}

QString hex8(std::uint32_t v) {
  // Produces eight upper-case hex digits, padded with zeros, so 0x3100000A becomes "3100000A".
  return QString::number(v, 16).toUpper().rightJustified(8, QLatin1Char('0'));
}
// Row r (from 1) of a list is named after the list's address with the instance byte r.
QString nazwa(std::uint32_t lista, int r) {
  // For example, nazwa(WARTOSCI, 1) gives "bb_31000109b".
  return QStringLiteral("bb_") + hex8(lista | std::uint32_t(r) << 8) + QLatin1Char('b');
}

void usun_odlozone() {
  // Widgets released with deleteLater are only destroyed when their DeferredDelete events are
  // delivered. Sending them here lets a QPointer to such a widget turn null within the test.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class Kafelki : public test_glownego_okna {
  Q_OBJECT
  QPointer<TfrChild> okno;  // over the scripted set, in the main window
  // The model is made in init and handed to the window in ekran(). cleanup deletes it only while
  // no window is held in okno.
  sett_skryptowy* model = nullptr;

  Tfr_sekcja_49* ekran() {
    // The unique_ptr passes ownership of the model to the window.
    auto* w = new TfrChild(glowne.get(), 0, QStringLiteral("K740"), std::unique_ptr<sett>(model));
    okno = w;
    glowne->obszar()->addSubWindow(w)->show();
    glowne->obszar()->setActiveSubWindow(glowne->obszar()->subWindowList().last());
    // Builds only section 49's screen. The findChild below returns null if no such screen was
    // made.
    w->utworz_ramki({49});
    return w->findChild<Tfr_sekcja_49*>();
  }
  // Returns null once the window is gone, because okno is a QPointer. This lets a test reach the
  // screen again after a click may have rebuilt it.
  Tfr_sekcja_49* ekran_okna() const { return okno ? okno->findChild<Tfr_sekcja_49*>() : nullptr; }
  static wiersz_kafelkow* wiersz(QWidget* e, std::uint32_t lista, int r) {
    return e->findChild<wiersz_kafelkow*>(nazwa(lista, r));
  }
  static void kliknij(wiersz_kafelkow* w, int k, Qt::MouseButton przycisk = Qt::LeftButton) {
    // Each row holds a single table row, so tile k (counted from 1) is column k - 1. The click
    // lands in the centre of that cell.
    QTest::mouseClick(w->viewport(), przycisk, {}, w->visualItemRect(w->item(0, k - 1)).center());
  }

 private slots:
  void init() {
    test_glownego_okna::init();
    model = new sett_skryptowy;
    // The scripted set offers section 49 and no other.
    model->sekcje = {49};
  }
  void cleanup() {
    if (!okno) delete model;  // not handed over
    model = nullptr;
    test_glownego_okna::cleanup();
  }

  void rowsFollowModelsList_data() {
    QTest::addColumn<quint32>("adres");
    QTest::addColumn<QList<int>>("kafelki");
    QTest::addColumn<QList<int>>("szerokosci");
    // A row's width is tiles × tile width + 4. On the values list tiles are 60 px wide: 5 × 60 + 4
    // = 304, 2 × 60 + 4 = 124, and 9 × 60 + 4 = 544. On the totalisers list they are 71 px wide: 5
    // × 71 + 4 = 359 and 2 × 71 + 4 = 146.
    QTest::newRow("values") << quint32(WARTOSCI) << QList<int>{5, 5, 2}
                            << QList<int>{304, 304, 124};
    QTest::newRow("totalisers") << quint32(LICZNIKI) << QList<int>{5, 5, 2}
                                << QList<int>{359, 359, 146};
    QTest::newRow("one long row") << quint32(WARTOSCI) << QList<int>{9} << QList<int>{544};
    QTest::newRow("empty list") << quint32(LICZNIKI) << QList<int>{} << QList<int>{};
  }
  void rowsFollowModelsList() {
    QFETCH(quint32, adres);
    QFETCH(QList<int>, kafelki);
    QFETCH(QList<int>, szerokosci);
    lista(*model, adres, bajty(kafelki.begin(), kafelki.end()));
    Tfr_sekcja_49* e = ekran();
    QVERIFY(e);
    for (int r = 0; r < kafelki.size(); ++r) {
      wiersz_kafelkow* w = wiersz(e, adres, r + 1);
      QVERIFY(w);
      // Rows are 44 px high but placed 43 px apart, so each overlaps the next by one pixel. Row 3,
      // for example, starts at y = 86.
      QCOMPARE(w->geometry(), QRect(0, r * 43, szerokosci[r], 44));
      QCOMPARE(w->columnCount(), kafelki[r]);
      QCOMPARE(w->rowCount(), 1);
      QVERIFY(w->isVisible());
      for (int k = 0; k < kafelki[r]; ++k)
        QVERIFY(w->tekst(k, 0).contains(QStringLiteral(">%1.%2<").arg(r + 1).arg(k + 1)));
    }
    // No row exists past the last one the list gives.
    QVERIFY(!wiersz(e, adres, int(kafelki.size()) + 1));
    // The list's caption area is named "hh_" + the address in hex + "h", and carries the list's
    // hint as its tooltip.
    const auto* h = e->findChild<QScrollArea*>(QStringLiteral("hh_") + hex8(adres) + u'h');
    QVERIFY(h);
    QCOMPARE(h->toolTip(), QStringLiteral("what the report sends"));
  }

  void tileShowsItsFlags_data() {
    QTest::addColumn<int>("flagi");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QColor>("tlo");
    QTest::addColumn<QString>("kolor");  // empty: no text shown
    QTest::addColumn<bool>("reka");
    const int W = FLAGA_WIDOCZNY, A = FLAGA_AKTYWNY, H = FLAGA_WYROZNIONY;
    // Only tile 2 of row 1 gets these flags. The rows cover active, inactive, highlighted, hidden
    // (visible flag missing) and visible but with empty text.
    QTest::newRow("active") << (W | A) << "P" << kolor_komorki() << "clBlue" << true;
    QTest::newRow("inactive") << W << "P" << kolor_komorki() << "clBlack" << false;
    QTest::newRow("highlighted") << (W | A | H) << "P" << kolor_wyroznienia() << "clBlue" << true;
    QTest::newRow("hidden") << A << "P" << kolor_wolnej_komorki() << "" << false;
    QTest::newRow("empty text") << (W | H) << "" << kolor_wyroznienia() << "" << false;
  }
  void tileShowsItsFlags() {
    QFETCH(int, flagi);
    QFETCH(QString, tekst);
    QFETCH(QColor, tlo);
    QFETCH(QString, kolor);
    QFETCH(bool, reka);
    lista(*model, WARTOSCI, {3});
    Tfr_sekcja_49* e = ekran();
    // Whatever the tile showed before goes when the model changes it.
    model->elementy[kafelek(WARTOSCI, 1, 2)] = {tekst.toStdString(), std::uint8_t(flagi)};
    e->odswiez();
    wiersz_kafelkow* w = wiersz(e, WARTOSCI, 1);
    QCOMPARE(w->kolor(1, 0), tlo);
    if (kolor.isEmpty()) {
      QVERIFY(w->tekst(1, 0).isEmpty());
    } else {
      QVERIFY(w->tekst(1, 0).contains(QStringLiteral("color=\"%1\"").arg(kolor)));
      // A shown tile's markup opens with a centred paragraph, and its colour name sits in a color
      // attribute.
      QVERIFY(w->tekst(1, 0).startsWith(QStringLiteral("<P align=\"CENTER\">")));
    }
    // The cursor follows the tile under the mouse, not the last tile filled.
    for (int k : {1, 0, 2}) {
      QMouseEvent ruch(QEvent::MouseMove, w->visualItemRect(w->item(0, k)).center(),
                       w->viewport()->mapToGlobal(w->visualItemRect(w->item(0, k)).center()),
                       Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(w->viewport(), &ruch);
      // Tiles 0 and 2 keep the content lista gave them and are expected to show the hand. Visiting
      // them after tile 1 checks that tile 1's cursor does not stick.
      const bool oczekiwana = k == 1 ? reka : true;
      QCOMPARE(w->viewport()->cursor().shape() == Qt::PointingHandCursor, oczekiwana);
    }
  }

  void subscriptLeavesBaseFontForTheRest() {
    lista(*model, WARTOSCI, {1});
    // According to the checks below, the control byte makes only the character after it subscript.
    // The "x" that follows must return to the base font.
    model->elementy[kafelek(WARTOSCI, 1, 1)].tekst = "Q\x1Emx";
    Tfr_sekcja_49* e = ekran();
    QTextDocument d;
    // Lays out the cell's markup the way a tile draws it, so the character formats can be read
    // back.
    uloz_komorke(d, wiersz(e, WARTOSCI, 1)->tekst(0, 0), QFont());
    QMap<QChar, QTextCharFormat> formaty;
    for (auto it = d.begin().begin(); !it.atEnd(); ++it)
      for (QChar c : it.fragment().text()) formaty[c] = it.fragment().charFormat();
    QCOMPARE(formaty.value(u'm').verticalAlignment(), QTextCharFormat::AlignSubScript);
    QCOMPARE(formaty.value(u'x').verticalAlignment(), QTextCharFormat::AlignNormal);
    QCOMPARE(formaty.value(u'x').font().family(), formaty.value(u'Q').font().family());
    QCOMPARE(formaty.value(u'x').font().pointSize(), formaty.value(u'Q').font().pointSize());
    QVERIFY(formaty.value(u'x').font().bold());
  }

  void hiddenListHidesCaptionAndBuildsNothing() {
    lista(*model, WARTOSCI, {2});
    // Clearing the flags hides the values list.
    model->elementy[WARTOSCI].flagi = 0;
    lista(*model, LICZNIKI, {1});
    Tfr_sekcja_49* e = ekran();
    QVERIFY(e->findChild<QScrollArea*>(QStringLiteral("hh_31000009h"))->isHidden());
    QVERIFY(e->findChild<QLabel*>(QStringLiteral("hl_31000009h"))->isHidden());
    QVERIFY(!wiersz(e, WARTOSCI, 1));
    auto* l = e->findChild<QLabel*>(QStringLiteral("hl_3100000Ah"));
    QVERIFY(l->isVisible());
    // Its caption reads "Values" because lista gives every list that text. It is shown as plain
    // text, not markup.
    QCOMPARE(l->text(), QStringLiteral("Values"));
    QCOMPARE(l->textFormat(), Qt::PlainText);
  }

  void clickSendsTilesOwnAddress_data() {
    QTest::addColumn<quint32>("adres");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("przycisk");
    QTest::addColumn<bool>("wysyla");
    QTest::newRow("row 2 tile 4") << quint32(WARTOSCI) << 2 << 4 << int(Qt::LeftButton) << true;
    QTest::newRow("right button") << quint32(LICZNIKI) << 3 << 1 << int(Qt::RightButton) << true;
    QTest::newRow("hidden tile") << quint32(WARTOSCI) << 1 << 3 << int(Qt::LeftButton) << false;
  }
  void clickSendsTilesOwnAddress() {
    QFETCH(quint32, adres);
    QFETCH(int, r);
    QFETCH(int, k);
    QFETCH(int, przycisk);
    QFETCH(bool, wysyla);
    lista(*model, WARTOSCI, {5, 5});
    lista(*model, LICZNIKI, {2, 2, 2});
    model->elementy[kafelek(WARTOSCI, 1, 3)].flagi = 0;
    Tfr_sekcja_49* e = ekran();
    kliknij(wiersz(e, adres, r), k, Qt::MouseButton(przycisk));
    using kliki = std::vector<std::pair<std::uint32_t, bool>>;
    const kliki oczekiwane =
        wysyla ? kliki{{kafelek(adres, r, k), przycisk != Qt::LeftButton}} : kliki{};
    QCOMPARE(model->kliki(), oczekiwane);
  }

  void clickAnsweredWithOneRefillsOnlyItsRow() {
    lista(*model, WARTOSCI, {2, 2});
    Tfr_sekcja_49* e = ekran();
    // The highlights are set after the screen is built. Only a refill can show them, and the
    // clicked row 1 must get its refill while row 2 keeps the plain cell colour.
    model->wynik_zdarzen = cd_odswiez_pelne;
    model->elementy[kafelek(WARTOSCI, 1, 2)].flagi |= FLAGA_WYROZNIONY;
    model->elementy[kafelek(WARTOSCI, 2, 2)].flagi |= FLAGA_WYROZNIONY;
    kliknij(wiersz(e, WARTOSCI, 1), 1);
    QCOMPARE(wiersz(e, WARTOSCI, 1)->kolor(1, 0), kolor_wyroznienia());
    QCOMPARE(wiersz(e, WARTOSCI, 2)->kolor(1, 0), kolor_komorki());
  }

  // Rows are made once; an existing row follows its new tile count, and rows the list no longer
  // has go, out of sight at once.
  void refreshReusesRowsAndDropsSurplus() {
    lista(*model, WARTOSCI, {2, 2});
    Tfr_sekcja_49* e = ekran();
    QPointer<wiersz_kafelkow> pierwszy = wiersz(e, WARTOSCI, 1), drugi = wiersz(e, WARTOSCI, 2);
    lista(*model, WARTOSCI, {2, 4, 1});
    e->odswiez();
    QCOMPARE(wiersz(e, WARTOSCI, 1), pierwszy.data());
    QCOMPARE(wiersz(e, WARTOSCI, 2), drugi.data());
    QCOMPARE(drugi->columnCount(), 4);
    // Four tiles of 60 px plus 4 gives 244.
    QCOMPARE(drugi->width(), 4 * 60 + 4);
    QVERIFY(drugi->tekst(3, 0).contains(QStringLiteral("2.4")));
    QVERIFY(wiersz(e, WARTOSCI, 3));
    QCOMPARE(e->findChildren<wiersz_kafelkow*>().size(), 3);

    lista(*model, WARTOSCI, {3});
    e->odswiez();
    // The dropped row is hidden and no longer found under its name at once. It is destroyed only
    // once the deferred deletions run.
    QVERIFY(drugi && drugi->isHidden());
    QVERIFY(!wiersz(e, WARTOSCI, 2));
    usun_odlozone();
    QVERIFY(!drugi);
    QCOMPARE(wiersz(e, WARTOSCI, 1), pierwszy.data());
    QCOMPARE(e->findChildren<wiersz_kafelkow*>().size(), 1);
    const auto* h = e->findChild<QScrollArea*>(QStringLiteral("hh_31000009h"));
    // The scroll area's content shrinks to the one remaining row: 3 × 60 + 4 = 184 wide and 44
    // high.
    QCOMPARE(h->widget()->size(), QSize(3 * 60 + 4, 44));
  }

  // The model answers a tile's click by emptying the list: the clicked row goes while its own
  // press is being handled.
  void rebuildInsideTilesOwnClick_data() {
    QTest::addColumn<int>("wynik");
    QTest::newRow("refresh screen") << int(cd_odswiez_ramke);
    QTest::newRow("rebuild window") << int(cd_przebuduj);
  }
  void rebuildInsideTilesOwnClick() {
    QFETCH(int, wynik);
    lista(*model, WARTOSCI, {2, 2});
    Tfr_sekcja_49* e = ekran();
    QPointer<wiersz_kafelkow> w = wiersz(e, WARTOSCI, 2);
    model->wynik_zdarzen = wynik;
    // The list shrinks to one row, so row 2, which is about to be clicked, has no place after the
    // model answers.
    model->elementy[WARTOSCI].lista_elementow = {1};
    kliknij(w, 2);
    usun_odlozone();
    // Once the deferred deletions run, the clicked row is gone. The window must still have a
    // screen, rebuilt with row 1, and the click must be recorded exactly once.
    QVERIFY(!w);
    QVERIFY(ekran_okna());
    QVERIFY(wiersz(ekran_okna(), WARTOSCI, 1));
    QCOMPARE(model->kliki().size(), std::size_t(1));
  }

  void group9ShowsReportScreen() {
    // This is the scripted answer the model gives to the group command. The screen is not built
    // until the main window receives that command.
    model->wyniki_komend[GRUPA_9] = 3;
    lista(*model, LICZNIKI, {4});
    auto* w = new TfrChild(glowne.get(), 0, QStringLiteral("K740"), std::unique_ptr<sett>(model));
    okno = w;
    glowne->obszar()->addSubWindow(w)->show();
    glowne->obszar()->setActiveSubWindow(glowne->obszar()->subWindowList().last());
    QVERIFY(!ekran_okna());
    glowne->menu_klik(GRUPA_9);
    Tfr_sekcja_49* e = ekran_okna();
    QVERIFY(e);
    QCOMPARE(e->objectName(), QStringLiteral("fr_sekcja_49"));
    // The screen sits at the window's top-left corner.
    QCOMPARE(e->pos(), QPoint(0, 0));
    QCOMPARE(e->findChild<QLabel*>(QStringLiteral("Label2"))->text().trimmed(),
             QStringLiteral("REPORT"));
    QVERIFY(wiersz(e, LICZNIKI, 1));
    // Longer input cannot be typed.
    const std::pair<const char*, int> granice[] = {
        {"ee_31000004e", 4}, {"ee_31000105e", 16}, {"ee_31000205e", 16}, {"ee_31000305e", 16}};
    for (const auto& [edit, granica] : granice)
      QCOMPARE(e->findChild<QLineEdit*>(QLatin1String(edit))->maxLength(), granica);
  }

  // Each check box shows what the model gives it: its text, and whether it shows, takes a click
  // and is checked.
  void checkBoxesFollowTheModel_data() {
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<int>("flagi");
    QTest::newRow("PIN") << "cc_31000003c" << (FLAGA_WIDOCZNY | FLAGA_AKTYWNY | FLAGA_ZAZNACZONY);
    QTest::newRow("numbers off the list") << "cc_31000006c" << (FLAGA_WIDOCZNY | FLAGA_ZAZNACZONY);
    // With no flags the box is hidden. The test then returns before the enabled and checked
    // checks, which it makes only for visible boxes.
    QTest::newRow("combined messages") << "cc_31000007c" << 0;
    QTest::newRow("header") << "cc_31000008c" << int(FLAGA_WIDOCZNY);
  }
  void checkBoxesFollowTheModel() {
    QFETCH(QString, nazwa);
    QFETCH(int, flagi);
    // The element's address comes from the box's own name, so the model entry and the box on the
    // screen match.
    model->elementy[*adres_z_nazwy(nazwa)] = {.tekst = "from the model",
                                              .flagi = std::uint8_t(flagi)};
    Tfr_sekcja_49* e = ekran();
    QVERIFY(e);
    const auto* c = e->findChild<QCheckBox*>(nazwa);
    QVERIFY(c);
    QCOMPARE(c->text(), QStringLiteral("from the model"));
    QCOMPARE(c->isVisibleTo(e), bool(flagi & FLAGA_WIDOCZNY));
    if (!(flagi & FLAGA_WIDOCZNY)) return;
    QCOMPARE(c->isEnabled(), bool(flagi & FLAGA_AKTYWNY));
    QCOMPARE(c->isChecked(), bool(flagi & FLAGA_ZAZNACZONY));
  }

  void settingsReachModel() {
    model->elementy[0x31000003] = {"Use PIN"};
    model->elementy[0x3100000B] = {.tekst = "When", .lista_wyboru = {"never", "daily"}};
    model->elementy[0x3100000B].wybrany = 0;
    Tfr_sekcja_49* e = ekran();
    QTest::mouseClick(e->findChild<QCheckBox*>(QStringLiteral("cc_31000003c")), Qt::LeftButton, {},
                      QPoint(6, 8));
    // The screen is fetched again through the window, so a screen the click rebuilt is still
    // reached.
    e = ekran_okna();
    e->findChild<QComboBox*>(QStringLiteral("dd_3100000Bd"))->setCurrentIndex(1);
    // The check box click reaches the model as a press of its own address. The combo box's choice
    // reaches it as the last event, carrying the combo's address and the chosen index 1.
    QCOMPARE(model->nacisniete(), std::vector<std::uint32_t>{0x31000003});
    QCOMPARE(model->zdarzenia.back().co, 'w');
    QCOMPARE(model->zdarzenia.back().adres, std::uint32_t(0x3100000B));
    QCOMPARE(model->zdarzenia.back().a, 1);
  }

  void newRealSetShowsEmptyScreen() {
    glowne->findChild<QAction*>(QStringLiteral("MPK_11"))->trigger();
    glowne->menu_klik(KONIEC_KREATORA);
    TfrChild* w = glowne->aktywne();
    QVERIFY(w);
    w->utworz_ramki({49});
    Tfr_sekcja_49* e = w->findChild<Tfr_sekcja_49*>();
    QVERIFY(e);
    // The screen is checked both as built and after a refresh, and neither may create any row.
    QVERIFY(e->findChildren<wiersz_kafelkow*>().isEmpty());
    e->odswiez();
    QVERIFY(e->findChildren<wiersz_kafelkow*>().isEmpty());
  }
};

QTEST_MAIN(Kafelki)
#include "kafelki_test.moc"
