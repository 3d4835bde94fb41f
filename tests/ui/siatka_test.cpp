// The rich-text grid: cell markup laid out as runs, per-cell colours, the grid lines, the cell
// under a point, and mouse presses as the only events.
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

#include "platform/siatka.h"

namespace {

struct kawalek {
  QString tekst;
  QTextCharFormat format;
};

std::vector<kawalek> kawalki(const QString& znaczniki, QTextDocument& d) {
  uloz_komorke(d, znaczniki, QFont(QStringLiteral("Arial"), 9));
  std::vector<kawalek> wynik;
  for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      wynik.push_back({it.fragment().text(), it.fragment().charFormat()});
  return wynik;
}

}  // namespace

class Siatka : public QObject {
  Q_OBJECT

 private slots:
  void markupBecomesRuns() {
    QTextDocument d;
    const auto k = kawalki(QStringLiteral("<P align=\"CENTER\"><B><FONT face=\"Arial\" size=\"10\" "
                                          "color=\"clBlue\">q<b><font size=\"8\"><SUB>m</SUB>"
                                          "</font></b>x</FONT></B></P>"),
                           d);
    QCOMPARE(k.size(), std::size_t(3));
    QCOMPARE(k[0].tekst, QStringLiteral("q"));
    QCOMPARE(k[0].format.fontWeight(), int(QFont::Bold));
    QCOMPARE(k[0].format.fontPointSize(), 10.0);
    QCOMPARE(k[0].format.foreground().color(), QColor(Qt::blue));
    QCOMPARE(k[1].tekst, QStringLiteral("m"));
    QCOMPARE(k[1].format.verticalAlignment(), QTextCharFormat::AlignSubScript);
    QCOMPARE(k[1].format.fontPointSize(), 8.0);
    QCOMPARE(k[1].format.foreground().color(), QColor(Qt::blue));  // inherited
    // Closing the inner run gives back the outer one.
    QCOMPARE(k[2].tekst, QStringLiteral("x"));
    QCOMPARE(k[2].format.fontPointSize(), 10.0);
    QCOMPARE(k[2].format.verticalAlignment(), QTextCharFormat::AlignNormal);
    QCOMPARE(d.begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  }

  void openRunsAndOddTextAreShownAsTheyAre() {
    QTextDocument d;
    // A run left open lasts to the end; a stray closing tag changes nothing.
    auto k = kawalki(QStringLiteral("<B><FONT size=\"8\"><SUP>2</SUP>/h</SUB></FONT></B>"), d);
    QCOMPARE(k.size(), std::size_t(2));
    QCOMPARE(k[1].tekst, QStringLiteral("/h"));
    QCOMPARE(k[1].format.fontPointSize(), 8.0);
    // Characters that open no tag stay text.
    k = kawalki(QStringLiteral("a<b & c>d <X> <FONT size=\"8\""), d);
    QCOMPARE(d.toPlainText(), QStringLiteral("a<b & c>d <X> <FONT size=\"8\""));
    QCOMPARE(kawalki(QString(), d).size(), std::size_t(0));
  }

  void symbolFaceShowsGreekLetters() {
    QTextDocument d;
    kawalki(QStringLiteral("<FONT face=\"Symbol\">rDSW") + QChar(0xD6) + QStringLiteral("</FONT>r"),
            d);
    QCOMPARE(d.toPlainText(), QStringLiteral("ρΔΣΩ√r"));
  }

  void cellsKeepTextAndColour() {
    siatka g;
    g.ustaw_kolumny(3);
    g.ustaw_wiersze(2);
    g.ustaw_tekst(2, 1, QStringLiteral("<B>x</B>"));
    g.ustaw_kolor(2, 1, kolor_wyroznienia());
    QCOMPARE(g.tekst(2, 1), QStringLiteral("<B>x</B>"));
    QCOMPARE(g.kolor(2, 1), QColor(Qt::yellow));
    // Out of range: nothing set, nothing read, no crash.
    g.ustaw_tekst(3, 0, QStringLiteral("y"));
    g.ustaw_kolor(-1, 0, Qt::red);
    QCOMPARE(g.tekst(3, 0), QString());
    QVERIFY(!g.kolor(5, 5).isValid());
    g.wyczysc(kolor_wolnej_komorki());
    QCOMPARE(g.tekst(2, 1), QString());
    QCOMPARE(g.kolor(0, 0), kolor_wolnej_komorki());
  }

  void pointToCell_data() {
    QTest::addColumn<QPoint>("punkt");  // in the cells' area
    QTest::addColumn<int>("kolumna");   // -1: no cell
    QTest::addColumn<int>("wiersz");
    QTest::newRow("first cell") << QPoint(0, 0) << 0 << 0;
    QTest::newRow("last pixel of the first cell") << QPoint(39, 39) << 0 << 0;
    QTest::newRow("second row, eighth column") << QPoint(7 * 40 + 5, 45) << 7 << 1;
    QTest::newRow("frame") << QPoint(-1, 5) << -1 << -1;
    QTest::newRow("past the rows") << QPoint(10, 80 + 5) << -1 << -1;
  }
  void pointToCell() {
    QFETCH(QPoint, punkt);
    QFETCH(int, kolumna);
    QFETCH(int, wiersz);
    siatka g;
    g.ustaw_domyslna_szerokosc(40);
    g.ustaw_domyslna_wysokosc(40);
    g.ustaw_kolumny(8);
    g.ustaw_wiersze(2);
    g.resize(8 * 40 + 4, 3 * 40 + 4);
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    const auto m = g.komorka_z_punktu(g.viewport()->mapToGlobal(punkt));
    QCOMPARE(m.has_value(), kolumna >= 0);
    if (m) QCOMPARE(*m, (pozycja_komorki{kolumna, wiersz}));
  }

  void gridLines_data() {
    QTest::addColumn<bool>("czarne");  // as the screens' forms set the grids
    QTest::newRow("black lines") << true;
    QTest::newRow("the style's lines") << false;
  }
  void gridLines() {
    QFETCH(bool, czarne);
    siatka g;
    g.setProperty("czarneLinie", czarne);
    g.ustaw_domyslna_szerokosc(40);
    g.ustaw_domyslna_wysokosc(40);
    g.ustaw_kolumny(2);
    g.ustaw_wiersze(2);
    g.wyczysc(kolor_komorki());
    g.resize(84, 84);
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    const QImage obraz = g.viewport()->grab().toImage();
    // The line after the first column and the one under the first row; a cell's inside between.
    const QColor pionowa = obraz.pixelColor(39, 20), pozioma = obraz.pixelColor(20, 39);
    QCOMPARE(pionowa, pozioma);
    QCOMPARE(pionowa == QColor(Qt::black), czarne);
    QCOMPARE(obraz.pixelColor(20, 20), kolor_komorki());
  }

  void onlyPressesAreReported() {
    siatka g;
    g.ustaw_domyslna_szerokosc(40);
    g.ustaw_domyslna_wysokosc(40);
    g.ustaw_kolumny(2);
    g.ustaw_wiersze(1);
    g.resize(84, 44);
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    std::vector<std::pair<QPoint, Qt::MouseButton>> nacisniecia;
    connect(&g, &siatka::nacisniecie, this, [&](siatka* s, QMouseEvent* z) {
      QCOMPARE(s, &g);
      nacisniecia.push_back({z->position().toPoint(), z->button()});
    });
    QTest::mouseClick(g.viewport(), Qt::RightButton, {}, QPoint(45, 5));
    QTest::mouseMove(g.viewport(), QPoint(10, 10));
    // A double click: the first click, then the second press, which comes as a double click.
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    // The right press, and both presses of the double click; release and move report nothing.
    QCOMPARE(nacisniecia.size(), std::size_t(3));
    QCOMPARE(nacisniecia[0].second, Qt::RightButton);
    // In the grid's own coordinates, so that the cell mapping takes it as it is.
    const QPoint w_siatce = g.viewport()->mapTo(&g, QPoint(45, 5));
    QCOMPARE(nacisniecia[0].first, w_siatce);
    QCOMPARE(g.komorka_z_punktu(g.mapToGlobal(nacisniecia[0].first)),
             std::optional(pozycja_komorki{1, 0}));
    // Nothing is selected by the clicks.
    QVERIFY(g.selectedItems().isEmpty());
  }
};

QTEST_MAIN(Siatka)
#include "siatka_test.moc"
