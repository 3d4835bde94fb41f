// The display screen over a real new K740 set whose system A measures steam, edited as a user
// edits it: an item picked from the tiles and placed on a page's table by a click on its preview,
// the pages' print, the additional screens and the display settings. What the screen sends and
// how it lays out what the model answers runs over a scripted set, which records every call.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QtTest>
#include <algorithm>

#include "model/sett.h"
#include "obraz_lcd_testowy.h"
#include "ramka/kafelki.h"
#include "results/u_sekcja_53.h"
#include "sett_skryptowy.h"
#include "teksty/teksty_programu.h"
#include "test_glownego_okna.h"
#include "uklady_testowe.h"

namespace {
using rodzaj = uslugi_skryptowe::rodzaj;
using zdarzenie = sett_skryptowy::zdarzenie;

// SEKCJA is the section in every address built here, and the widget names carry it as two hex
// digits (53 is 0x35, hence the "35" that opens names such as "lb_35000000"); GRUPA_EKRANOW is the
// menu group that init and nothingOverlaps open.
constexpr int GRUPA_EKRANOW = 7, SEKCJA = 53;
const std::vector<std::uint8_t> PARA_MASOWY = {4, 0, 0};

constexpr std::uint32_t NAGLOWEK = adres(SEKCJA, 0, 0, 0), APLIKACJE = adres(SEKCJA, 0, 0, 2),
                        KAFELKI = adres(SEKCJA, 0, 0, 5), DATA_I_CZAS = adres(SEKCJA, 0, 0, 0x0A),
                        INTERWAL = adres(SEKCJA, 0, 0, 0x0C);
constexpr int SZEROKOSC_PIERWSZEGO = 54, SZEROKOSC_DALSZYCH = 64;  // tile widths

// The print group of page p (1-4) and its preview.
constexpr std::uint32_t druk(int p) {
  return adres(SEKCJA, 0, p, 3);
}
constexpr std::uint32_t podglad(int p) {
  return adres(SEKCJA, 0, p, 4);
}

// Builds a widget's object name from a kind letter and an address: the letter twice, an
// underscore, the address as eight upper-case hex digits, then the letter again; for example, kind
// 'h' and address 0x35000005 give "hh_35000005h".
QString nazwa(char rodzaj, std::uint32_t a) {
  return QString(QLatin1Char(rodzaj)) + QLatin1Char(rodzaj) + QLatin1Char('_') +
         QStringLiteral("%1").arg(a, 8, 16, QLatin1Char('0')).toUpper() + QLatin1Char(rodzaj);
}

template <class T>
T* kontrolka(QWidget* e, const QString& n) {
  // A null screen yields a null control instead of a call on a null pointer, so the caller's
  // QVERIFY or comparison fails on it.
  return e ? e->findChild<T*>(n) : nullptr;
}

QList<QGroupBox*> grupy(QWidget* e) {
  QList<QGroupBox*> g;
  // Pages 1 to 4 in order, so index p-1 is page p; a group that is not found still takes its slot
  // as a null entry.
  for (int p = 1; p <= 4; ++p) g << kontrolka<QGroupBox>(e, nazwa('d', druk(p)));
  return g;
}

// On the button's mark: a click beside a short text misses the button.
void zaznacz(QAbstractButton* b) {
  // QVERIFY inside a void helper returns only from the helper: the failure is recorded, but the
  // calling test goes on.
  QVERIFY(b);
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

// Item views take mouse events on their viewport, so the click goes there, at the centre of the
// cell in row 0 and the given column.
void kliknij_komorke(siatka* g, int kolumna, Qt::MouseButton przycisk = Qt::LeftButton) {
  QVERIFY(g);
  QTest::mouseClick(g->viewport(), przycisk, {},
                    g->visualRect(g->model()->index(0, kolumna)).center());
}

bool rowne(const zdarzenie& a, const zdarzenie& b) {
  // Only these five fields are compared, so the brace-initialised expectations at the call sites
  // fill co, adres, a, b and c in that order.
  return a.co == b.co && a.adres == b.adres && a.a == b.a && a.b == b.b && a.c == b.c;
}

// A scripted set showing the screen: the heading and the print groups of all four pages, the
// application row with `aplikacje` cells and the tile list with rows of `kafelki` tiles.
sett_skryptowy* zestaw(int aplikacje, const bajty& kafelki) {
  // The heading text ends in "A", as screenIsBoundToTheSet expects of the real set.
  auto* u = new sett_skryptowy;
  u->sekcje = {SEKCJA};
  u->elementy[NAGLOWEK] = {"MAIN SCREEN OF APPLICATION A"};
  for (int p = 1; p <= 4; ++p) {
    // Every page's print group offers two options, the first one chosen, so its first radio button
    // starts checked.
    u->elementy[druk(p)] = {.tekst = "Print", .lista_wyboru = {"Large", "Small"}, .wybrany = 0};
    u->elementy[podglad(p)] = {};
  }
  // The application list holds one byte, the cell count; cell n then lives at the list's address
  // with n ORed in at bit 16, captioned "A", "B" and so on.
  u->elementy[APLIKACJE] = {.lista_elementow = {std::uint8_t(aplikacje)}};
  for (int n = 1; n <= aplikacje; ++n)
    u->elementy[APLIKACJE | std::uint32_t(n) << 16] = {std::string(1, char('A' + n - 1))};
  u->elementy[KAFELKI] = {.lista_elementow = kafelki};
  // One byte per tile row gives that row's tile count: row r goes in at bit 8 and tile k at bit
  // 16; with {3, 2, 5}, row 2 tile 2 is KAFELKI | 2<<16 | 2<<8, the address
  // tileRowsFollowModelsList expects as adres(SEKCJA, 2, 2, 5).
  for (std::size_t r = 1; r <= kafelki.size(); ++r)
    for (int k = 1; k <= kafelki[r - 1]; ++k)
      u->elementy[KAFELKI | std::uint32_t(k) << 16 | std::uint32_t(r) << 8] = {"V"};
  return u;
}

}  // namespace

class Sekcja53 : public test_glownego_okna {
  Q_OBJECT
  std::unique_ptr<TfrChild> okno;  // over a scripted set
  // Points to the set last handed to ekran_skryptowy, so a test can script its answers and read
  // the events it recorded; cleanup clears it.
  sett_skryptowy* skryptowy = nullptr;

  sett& model() const { return *glowne->aktywne()->ustawienia; }
  Tfr_sekcja_53* ekran() const { return widoczna_ramka<Tfr_sekcja_53>(glowne->aktywne()); }
  Tfr_sekcja_53* ekran_skryptowy(sett_skryptowy* u) {
    skryptowy = u;
    return ::ekran_skryptowy<Tfr_sekcja_53>(*glowne, okno, u, SEKCJA, QSize(1400, 800));
  }
  // Groups count from 1: group g is the menu item PIERWSZA_GRUPA + g - 1.
  void idz_do(int grupa) { glowne->menu_klik(PIERWSZA_GRUPA - 1 + grupa); }

 private slots:
  void init() {
    test_glownego_okna::init();
    nowy_k740(*glowne, PARA_MASOWY, GRUPA_EKRANOW);
    QVERIFY(ekran());
    // Emptied after setup, so each test counts only the requests it makes itself.
    skrypt->zadane.clear();
  }
  void cleanup() {
    okno.reset();
    skryptowy = nullptr;
    test_glownego_okna::cleanup();
  }

  void screenIsBoundToTheSet() {
    Tfr_sekcja_53* e = ekran();
    QCOMPARE(e->pos(), QPoint(0, 0));
    auto* naglowek = kontrolka<QLabel>(e, QStringLiteral("lb_35000000"));
    // The label shows the model's heading with one space on each side.
    QCOMPARE(naglowek->text(), u' ' + tekst(model(), NAGLOWEK) + u' ');
    QVERIFY(naglowek->text().endsWith(QLatin1String("A ")));
    QCOMPARE(kontrolka<QLabel>(e, QStringLiteral("Label1"))->text().trimmed(),
             teksty_programu(nr_jezyka)[UI_S53_EKRANY_DODATKOWE].trimmed());
    QCOMPARE(kontrolka<QLabel>(e, QStringLiteral("Label3"))->text().trimmed(),
             teksty_programu(nr_jezyka)[UI_S53_WYSWIETLACZ].trimmed());
    for (const char* m : {"aa_35000001a", "aa_35000006a"})
      QVERIFY(!kontrolka<QPlainTextEdit>(e, QLatin1String(m))->toPlainText().isEmpty());
    for (int p = 1; p <= 4; ++p) {
      auto* obraz = kontrolka<QLabel>(e, nazwa('f', podglad(p)));
      QVERIFY(obraz && obraz->isVisible());
      // The 320 by 160 label shows a 160 by 80 picture, so every device pixel is two screen pixels
      // in each direction.
      QCOMPARE(obraz->size(), QSize(320, 160));
      QCOMPARE(obraz->pixmap().size(), QSize(160, 80));
      QCOMPARE(grupy(e)[p - 1]->title(), QString());
      auto* duzy = kontrolka<QRadioButton>(e, nazwa('d', druk(p)) + QStringLiteral("01"));
      QCOMPARE(duzy->text(), QStringLiteral("Large"));
      QVERIFY(duzy->isChecked());
    }
    // Each combo box has a label whose name replaces the "dd_" prefix with "dl_": name.mid(3)
    // drops the first three characters and keeps the rest.
    for (const std::uint32_t a : {INTERWAL, adres(SEKCJA, 0, 0, 0x41), adres(SEKCJA, 0, 0, 0x44)}) {
      auto* d = kontrolka<QComboBox>(e, nazwa('d', a));
      QCOMPARE(d->currentText(), wartosc(model(), a));
      QCOMPARE(kontrolka<QLabel>(e, QStringLiteral("dl_") + nazwa('d', a).mid(3))->text(),
               tekst(model(), a));
    }
    QCOMPARE(kontrolka<QCheckBox>(e, nazwa('c', DATA_I_CZAS))->text(), tekst(model(), DATA_I_CZAS));
    // The application's values in the first row of tiles; no totaliser is on yet.
    auto* wiersz = kontrolka<wiersz_kafelkow>(e, QStringLiteral("bb_35000105b"));
    QVERIFY(wiersz);
    QCOMPARE(wiersz->columnCount(), 7);
    // Seven first-row tiles of 54 pixels plus 4 make 382; there is no second row yet.
    QCOMPARE(wiersz->width(), 7 * SZEROKOSC_PIERWSZEGO + 4);
    QVERIFY(!kontrolka<wiersz_kafelkow>(e, QStringLiteral("bb_35000205b")));
    auto* aplikacje = kontrolka<siatka>(e, nazwa('h', APLIKACJE));
    QVERIFY(aplikacje->isVisible());
    // Only the first application cell is highlighted; the second lies beyond the one listed
    // application and has the free-cell colour.
    QCOMPARE(aplikacje->kolor(0, 0), kolor_wyroznienia());
    QCOMPARE(aplikacje->kolor(1, 0), kolor_wolnej_komorki());
  }

  void headingCentredOverMainScreenArea_data() {
    QTest::addColumn<int>("szerokosc");
    QTest::addColumn<int>("left");
    // The left edge is 5 + (1321 - width) / 2 over Shape1: 200 gives 5 + 1121/2 = 5 + 560 = 565,
    // 1321 gives 5, 1322 gives 5 + (-1)/2 = 5 + 0 = 5, and 1400 gives 5 + (-79)/2 = 5 - 39 = -34.
    QTest::newRow("200 pixels") << 200 << 565;
    QTest::newRow("as wide as the area") << 1321 << 5;
    // Half of -1 is truncated toward zero, not down.
    QTest::newRow("one pixel wider") << 1322 << 5;
    QTest::newRow("much wider") << 1400 << -34;
  }
  void headingCentredOverMainScreenArea() {
    QFETCH(int, szerokosc);
    QFETCH(int, left);
    Tfr_sekcja_53* e = ekran();
    QCOMPARE(kontrolka<QWidget>(e, QStringLiteral("Shape1"))->geometry(), QRect(5, 5, 1321, 477));
    auto* naglowek = kontrolka<QLabel>(e, QStringLiteral("lb_35000000"));
    naglowek->setFixedWidth(szerokosc);
    // The width is fixed first and the screen then laid out again, so the left edge is recomputed
    // from the new width while the top stays at 0.
    e->odswiez();
    QCOMPARE(naglowek->width(), szerokosc);
    QCOMPARE(naglowek->x(), left);
    QCOMPARE(naglowek->y(), 0);
  }

  // A value picked from the tiles goes to the table row under the click on a page's preview,
  // and the preview shows it.
  void pickedTilePlacedOnPageByPreview() {
    const QString wiersz_1 = QStringLiteral("Row 1"), strona_2 = QStringLiteral("Page 2");
    QCOMPARE(linia_raportu(model(), wiersz_1, strona_2), wiersz_1 + QStringLiteral(" -> Empty"));
    const QImage przedtem = kontrolka<QLabel>(ekran(), nazwa('f', podglad(2)))->pixmap().toImage();
    // kliknij_kafelek counts tiles from 1 (tile 3 highlights column 2 in
    // tileClickMarksItSelected), so this picks the first tile.
    kliknij_kafelek(kontrolka<wiersz_kafelkow>(ekran(), QStringLiteral("bb_35000105b")), 1);
    // Point (150, 60) on the doubled picture is device pixel (75, 30); which table row that hits
    // is the model's answer, and the test expects Row 1 of page 2.
    QTest::mouseClick(kontrolka<QLabel>(ekran(), nazwa('f', podglad(2))), Qt::LeftButton, {},
                      QPoint(150, 60));
    QCOMPARE(linia_raportu(model(), wiersz_1, strona_2), wiersz_1 + QStringLiteral(" -> A.PD"));
    QCOMPARE(linia_raportu(model(), wiersz_1, QStringLiteral("Page 1")),
             wiersz_1 + QStringLiteral(" -> Empty"));
    Tfr_sekcja_53* e = ekran();
    QVERIFY(kontrolka<QLabel>(e, nazwa('f', podglad(2)))->pixmap().toImage() != przedtem);
    // Placed, the item is no longer the one picked.
    QCOMPARE(kontrolka<wiersz_kafelkow>(e, QStringLiteral("bb_35000105b"))->kolor(0, 0),
             kolor_komorki());
    QVERIFY(skrypt->teksty(rodzaj::informacja).isEmpty());

    // The other button on the row offers "Remove", which empties it.
    skrypt->wybory.push_back(0);
    QTest::mouseClick(kontrolka<QLabel>(ekran(), nazwa('f', podglad(2))), Qt::RightButton, {},
                      QPoint(150, 60));
    QCOMPARE(skrypt->ile(rodzaj::menu_wyboru), 1);
    QCOMPARE(linia_raportu(model(), wiersz_1, strona_2), wiersz_1 + QStringLiteral(" -> Empty"));
    // The picture must match the one taken before the placement pixel for pixel, not merely differ
    // from the filled one.
    QCOMPARE(kontrolka<QLabel>(ekran(), nazwa('f', podglad(2)))->pixmap().toImage(), przedtem);
  }

  void tileClickMarksItSelected() {
    kliknij_kafelek(kontrolka<wiersz_kafelkow>(ekran(), QStringLiteral("bb_35000105b")), 3);
    auto* wiersz = kontrolka<wiersz_kafelkow>(ekran(), QStringLiteral("bb_35000105b"));
    for (int k = 0; k < wiersz->columnCount(); ++k)
      QCOMPARE(wiersz->kolor(k, 0), k == 2 ? kolor_wyroznienia() : kolor_komorki());
  }

  void printOfPageReachesTheModel() {
    // Suffix "02" is the group's second button, "Small"; page 2 must keep "Large".
    zaznacz(kontrolka<QRadioButton>(ekran(), nazwa('d', druk(3)) + QStringLiteral("02")));
    const QString druk_ = QStringLiteral("Print");
    QCOMPARE(linia_raportu(model(), druk_, QStringLiteral("Page 3")),
             druk_ + QStringLiteral(" -> Small"));
    QCOMPARE(linia_raportu(model(), druk_, QStringLiteral("Page 2")),
             druk_ + QStringLiteral(" -> Large"));
    Tfr_sekcja_53* e = ekran();
    QVERIFY(kontrolka<QRadioButton>(e, nazwa('d', druk(3)) + QStringLiteral("02"))->isChecked());
    for (QGroupBox* g : grupy(e)) QCOMPARE(g->title(), QString());
  }

  void checkBoxAndComboBoxEditTheModel() {
    const QString data = QStringLiteral("Date and time"),
                  interwal = QStringLiteral("Auto interval");
    QCOMPARE(linia_raportu(model(), data), data + QStringLiteral(" -> Visible"));
    zaznacz(kontrolka<QCheckBox>(ekran(), nazwa('c', DATA_I_CZAS)));
    // Only the change away from "Visible" is checked, not the new wording.
    QVERIFY(linia_raportu(model(), data) != data + QStringLiteral(" -> Visible"));
    QVERIFY(!kontrolka<QCheckBox>(ekran(), nazwa('c', DATA_I_CZAS))->isChecked());

    auto* d = kontrolka<QComboBox>(ekran(), nazwa('d', INTERWAL));
    const QString wybrany = d->itemText(3);
    // The choice is made through setCurrentIndex rather than the mouse; item 3 is the fourth
    // entry, and its text is read before the change.
    d->setCurrentIndex(3);
    QCOMPARE(linia_raportu(model(), interwal), interwal + QStringLiteral(" -> ") + wybrany);
    QCOMPARE(kontrolka<QComboBox>(ekran(), nazwa('d', INTERWAL))->currentText(), wybrany);
    QVERIFY(skrypt->teksty(rodzaj::informacja).isEmpty());
  }

  // The device's own pixels, not a smoothed enlargement: the one-pixel strokes of the tables
  // stay black on a doubled screen too.
  void previewsShowEachDevicePixelSharp_data() {
    QTest::addColumn<qreal>("skala");
    QTest::newRow("scale 1") << 1.0;
    QTest::newRow("scale 2") << 2.0;
  }
  void previewsShowEachDevicePixelSharp() {
    QFETCH(qreal, skala);
    Tfr_sekcja_53* e = ekran();
    for (int p = 1; p <= 4; ++p) {
      std::uint8_t flagi = 0;
      // The picture is read right after opis_elementu is called with page p's preview, so each
      // page is compared with the picture read for it.
      model().opis_elementu(podglad(p), flagi);
      const bajty lcd = model().obraz_lcd();
      // A picture of all zeros could match a blank label, so at least one byte must be nonzero.
      QVERIFY(std::count(lcd.begin(), lcd.end(), 0) < std::ptrdiff_t(lcd.size()));
      const QString r =
          roznica_obrazu_lcd(kontrolka<QLabel>(e, nazwa('f', podglad(p))), lcd, skala);
      QVERIFY2(r.isEmpty(), qPrintable(QStringLiteral("page %1: ").arg(p) + r));
    }
  }

  // The picture shows each device pixel as two by two; any button but the left one is the other.
  void previewClickReachesModelAsDevicePixel_data() {
    QTest::addColumn<int>("strona");
    QTest::addColumn<QPoint>("gdzie");
    QTest::addColumn<int>("przycisk");
    QTest::addColumn<QPoint>("piksel");
    QTest::addColumn<bool>("inny");
    // Coordinates are halved with truncation: (100, 51) gives (50, 25) and (319, 159) gives (159,
    // 79), the last device pixel.
    QTest::newRow("page 1, left") << 1 << QPoint(100, 51) << int(Qt::LeftButton) << QPoint(50, 25)
                                  << false;
    QTest::newRow("page 4, corner, right")
        << 4 << QPoint(319, 159) << int(Qt::RightButton) << QPoint(159, 79) << true;
    QTest::newRow("page 2, middle")
        << 2 << QPoint(1, 1) << int(Qt::MiddleButton) << QPoint(0, 0) << true;
  }
  void previewClickReachesModelAsDevicePixel() {
    QFETCH(int, strona);
    QFETCH(QPoint, gdzie);
    QFETCH(int, przycisk);
    QFETCH(QPoint, piksel);
    QFETCH(bool, inny);
    Tfr_sekcja_53* e = ekran_skryptowy(zestaw(1, {}));
    QVERIFY(e);
    // Events recorded while the screen was built are dropped, so only the press is counted.
    skryptowy->zdarzenia.clear();
    // A press alone, with no release, must already send exactly one event.
    QTest::mousePress(kontrolka<QLabel>(e, nazwa('f', podglad(strona))), Qt::MouseButton(przycisk),
                      {}, gdzie);
    QCOMPARE(skryptowy->zdarzenia.size(), std::size_t(1));
    // Kind 'l' carries the preview's address, whether the button was not the left one, and the
    // device pixel.
    QVERIFY(rowne(skryptowy->zdarzenia[0], {'l', podglad(strona), inny, piksel.x(), piksel.y()}));
  }

  // Even when the dispatch binds the clicked group again, which gives it the element's caption.
  void radioClickLeavesGroupsWithoutCaption_data() {
    QTest::addColumn<int>("kod");
    QTest::newRow("nothing more") << 0;
    QTest::newRow("bind the group again") << 1;
    QTest::newRow("refresh the screen") << 2;
  }
  void radioClickLeavesGroupsWithoutCaption() {
    QFETCH(int, kod);
    Tfr_sekcja_53* e = ekran_skryptowy(zestaw(1, {}));
    QVERIFY(e);
    // The scripted set answers the click with this code: 0, 1 or 2 as the row names describe.
    skryptowy->wynik_zdarzen = kod;
    // The script marks the second option chosen before the click, so any rebinding of the group
    // still shows button "02" checked.
    skryptowy->elementy[druk(2)].wybrany = 1;
    zaznacz(kontrolka<QRadioButton>(e, nazwa('d', druk(2)) + QStringLiteral("02")));
    QCOMPARE(skryptowy->zdarzenia.size(), std::size_t(1));
    // Kind 'w' carries the print group's address and the chosen index, 1 for the second button.
    QVERIFY(rowne(skryptowy->zdarzenia[0], {'w', druk(2), 1}));
    for (QGroupBox* g : grupy(e)) QCOMPARE(g->title(), QString());
    QVERIFY(kontrolka<QRadioButton>(e, nazwa('d', druk(2)) + QStringLiteral("02"))->isChecked());
  }

  void applicationRowSendsOnlyListedCells_data() {
    QTest::addColumn<int>("kolumna");
    QTest::addColumn<int>("przycisk");
    QTest::addColumn<bool>("wyslany");
    QTest::newRow("second application") << 1 << int(Qt::LeftButton) << true;
    QTest::newRow("second application, right") << 1 << int(Qt::RightButton) << true;
    QTest::newRow("empty cell") << 3 << int(Qt::LeftButton) << false;
  }
  void applicationRowSendsOnlyListedCells() {
    QFETCH(int, kolumna);
    QFETCH(int, przycisk);
    QFETCH(bool, wyslany);
    // Two applications are listed, so column 1 is a real cell and column 3 is a free one.
    Tfr_sekcja_53* e = ekran_skryptowy(zestaw(2, {}));
    QVERIFY(e);
    auto* g = kontrolka<siatka>(e, nazwa('h', APLIKACJE));
    QCOMPARE(g->kolor(kolumna, 0), wyslany ? kolor_komorki() : kolor_wolnej_komorki());
    skryptowy->zdarzenia.clear();
    kliknij_komorke(g, kolumna, Qt::MouseButton(przycisk));
    QCOMPARE(skryptowy->kliki().size(), std::size_t(wyslany ? 1 : 0));
    if (wyslany)
      QVERIFY(skryptowy->kliki()[0] == std::make_pair(APLIKACJE | std::uint32_t(kolumna + 1) << 16,
                                                      przycisk != Qt::LeftButton));
  }

  // Rows the model stops listing go; a row kept takes the model's new tile count.
  void tileRowsFollowModelsList() {
    Tfr_sekcja_53* e = ekran_skryptowy(zestaw(1, {3, 2, 5}));
    QVERIFY(e);
    const auto wiersze = [e] {
      QList<QRect> w;
      for (int r = 0; r < 4; ++r)
        if (auto* g = kontrolka<wiersz_kafelkow>(e, nazwa_wiersza(nazwa('h', KAFELKI), r)))
          w << g->geometry();
      return w;
    };
    // The first row uses the first-row width and later rows the other width: 3*54+4 = 166, 2*64+4
    // = 132 and 5*64+4 = 324. Rows are 44 high but placed 43 apart, so each overlaps the one above
    // by one pixel.
    QCOMPARE(wiersze(), (QList<QRect>{{0, 0, 3 * SZEROKOSC_PIERWSZEGO + 4, 44},
                                      {0, 43, 2 * SZEROKOSC_DALSZYCH + 4, 44},
                                      {0, 86, 5 * SZEROKOSC_DALSZYCH + 4, 44}}));

    // A tile sends its own address: komorka the tile, instance the row.
    skryptowy->zdarzenia.clear();
    // "bb_35000205b" is the second row; its second tile is clicked.
    kliknij_kafelek(kontrolka<wiersz_kafelkow>(e, QStringLiteral("bb_35000205b")), 2);
    QVERIFY(skryptowy->kliki() ==
            (std::vector<std::pair<std::uint32_t, bool>>{{adres(SEKCJA, 2, 2, 5), false}}));

    skryptowy->elementy[KAFELKI].lista_elementow = {4, 1};
    e->odswiez();
    // Posted deferred deletions are flushed so that a row removed by the refresh has really gone
    // before findChild looks for it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Row 3 is gone; row 1 grows to 4*54+4 = 220 and row 2 shrinks to 1*64+4 = 68.
    QCOMPARE(wiersze(), (QList<QRect>{{0, 0, 4 * SZEROKOSC_PIERWSZEGO + 4, 44},
                                      {0, 43, 1 * SZEROKOSC_DALSZYCH + 4, 44}}));
    skryptowy->elementy[KAFELKI].lista_elementow = {};
    e->odswiez();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(wiersze().isEmpty());
  }

  // Runs once for each language and unit combination that jezyki_i_jednostki supplies.
  void nothingOverlaps_data() { jezyki_i_jednostki(); }
  void nothingOverlaps() {
    nowy_k740_wiersza(glowne, folder.path(), skrypt);
    glowne->menu_klik(KONIEC_KREATORA);
    // The set is made here through the wizard for each language and unit, rather than the set that
    // init made.
    QVERIFY(kreator(model(), 0, PARA_MASOWY));
    glowne->aktywne()->pokaz_ramki();
    idz_do(GRUPA_EKRANOW);
    QVERIFY(ekran());
    // A tile is picked first, so the layout is checked with a highlighted tile on the screen.
    kliknij_kafelek(kontrolka<wiersz_kafelkow>(ekran(), QStringLiteral("bb_35000105b")), 1);
    bez_nakladania(ekran());
  }
};

QTEST_MAIN(Sekcja53)
#include "sekcja_53_test.moc"
