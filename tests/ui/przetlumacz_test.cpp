// The per-form text setters on small stand-ins of the forms, which name their controls as the
// real ones do.
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QToolBar>
#include <QtTest>

#include "Ujezykwersje.h"
#include "teksty/teksty_programu.h"

namespace {

template <typename T>
T* dodaj(QWidget* rodzic, const char* nazwa, QRect miejsce) {
  auto* w = new T(rodzic);
  w->setObjectName(QLatin1String(nazwa));
  w->setGeometry(miejsce);
  return w;
}

// A label whose width does not follow its text, so the arithmetic can be seen.
QLabel* etykieta(QWidget* rodzic, const char* nazwa, QRect miejsce) {
  // The fixed width pins the minimum and maximum to the given width, so the label cannot take its
  // text's width and the expected x can be worked out from the widths in the test.
  auto* l = dodaj<QLabel>(rodzic, nazwa, miejsce);
  l->setFixedWidth(miejsce.width());
  return l;
}

}  // namespace

class Przetlumacz : public QObject {
  Q_OBJECT
 private slots:
  // Several tests set the global language number, so it is put back after each one; otherwise a
  // later test would check its texts in another test's language.
  void cleanup() { nr_jezyka = JEZYK_DOMYSLNY; }

  void naglowekNadRamka_data() {
    QTest::addColumn<int>("lewa_ramki");
    QTest::addColumn<int>("szerokosc_ramki");
    QTest::addColumn<int>("szerokosc_napisu");
    QTest::addColumn<int>("lewa_napisu");
    // Worked: the frame's left edge is 10 and its width 200, the label's width 101; (200 - 101) /
    // 2 is 49.5, which becomes 49, and 10 + 49 is 59. In the third row, (20 - 101) / 2 is -40.5,
    // which becomes -40, and 10 - 40 is -30.
    QTest::newRow("narrower, half a pixel dropped") << 10 << 200 << 101 << 59;
    QTest::newRow("as wide") << 5 << 80 << 80 << 5;
    QTest::newRow("wider, truncated toward zero") << 10 << 20 << 101 << -30;
  }
  void naglowekNadRamka() {
    QFETCH(int, lewa_ramki);
    QFETCH(int, szerokosc_ramki);
    QFETCH(int, szerokosc_napisu);
    QFETCH(int, lewa_napisu);
    QWidget forma;
    // Shape1 is the frame that the Label1 heading is centred over; only the heading's x moves, and
    // its y of 24 is kept.
    dodaj<QFrame>(&forma, "Shape1", QRect(lewa_ramki, 30, szerokosc_ramki, 100));
    auto* naglowek = etykieta(&forma, "Label1", QRect(0, 24, szerokosc_napisu, 14));
    przetlumacz(&forma, "Tfr_sekcja_20");
    QCOMPARE(naglowek->text(), QStringLiteral(" MAIN APPLICATIONS "));
    QCOMPARE(naglowek->pos(), QPoint(lewa_napisu, 24));
  }

  void etykietaPrzyjmujeSzerokoscTekstu() {
    QWidget forma;
    dodaj<QFrame>(&forma, "Shape1", QRect(0, 30, 1000, 100));
    auto* naglowek = dodaj<QLabel>(&forma, "Label1", QRect(0, 24, 5, 14));
    przetlumacz(&forma, "Tfr_sekcja_20");
    // Without a fixed width the label takes its size hint's width, and is then centred over the
    // 1000-wide frame at x 0.
    QCOMPARE(naglowek->width(), naglowek->sizeHint().width());
    QCOMPARE(naglowek->x(), (1000 - naglowek->width()) / 2);
  }

  // The input headers of section 42: inputs 1-9 over their mode combo box, which here sits in a
  // container of its own, 10-12 over their frame; the block captions between two frames' left
  // edges.
  void sekcja42() {
    QWidget forma;
    auto* blok = dodaj<QWidget>(&forma, "Panel", QRect(200, 50, 300, 100));
    // The mode combo box sits in a container at 200, 50, so the header's x is in form coordinates:
    // 200 + 10 + (80 - 30) / 2 is 235.
    dodaj<QWidget>(blok, "dd_2A000103d", QRect(10, 20, 80, 20));
    dodaj<QFrame>(&forma, "SHds10", QRect(400, 200, 60, 40));
    dodaj<QFrame>(&forma, "SHpr00", QRect(20, 300, 300, 100));
    dodaj<QFrame>(&forma, "SHpr01", QRect(120, 300, 2, 100));
    auto* we1 = etykieta(&forma, "lb_2A000100", QRect(0, 40, 30, 14));
    auto* we10 = etykieta(&forma, "lb_2A000A00", QRect(0, 190, 30, 14));
    auto* reakcja = etykieta(&forma, "Lpr_rna", QRect(0, 290, 40, 14));
    auto* zdarzenie = etykieta(&forma, "Lpr_zd", QRect(7, 290, 40, 14));
    przetlumacz(&forma, "Tfr_sekcja_42");
    QCOMPARE(we1->text(), QStringLiteral(" IN1 "));
    QCOMPARE(we1->x(), 200 + 10 + (80 - 30) / 2);
    QCOMPARE(we10->text(), QStringLiteral(" IN10 "));
    // Inputs 10 to 12 go over SHds10 instead: 400 + (60 - 30) / 2 is 415.
    QCOMPARE(we10->x(), 400 + (60 - 30) / 2);
    QCOMPARE(reakcja->text(), QStringLiteral(" ACTIONS WHEN FAILURE "));
    // The caption is centred between the left edges of SHpr00 and SHpr01 (20 and 120), so a span
    // of 100 gives 20 + 30, which is 50; Lpr_zd gets its text but keeps its x of 7.
    QCOMPARE(reakcja->x(), 20 + (100 - 40) / 2);
    QCOMPARE(zdarzenie->text(), QStringLiteral("Events logged"));
    QCOMPARE(zdarzenie->x(), 7);
  }

  // Section 40: the first totaliser heading pushes the columns right of it by its own growth.
  void sekcja40() {
    nr_jezyka = 3;
    QWidget forma;
    auto* pierwszy = dodaj<QLabel>(&forma, "Label11", QRect(10, 10, 10, 14));
    auto* obok = dodaj<QLabel>(&forma, "Label12", QRect(100, 10, 20, 14));
    auto* nizej = dodaj<QLabel>(&forma, "Label43", QRect(150, 90, 20, 14));
    auto* drugi = dodaj<QLabel>(&forma, "Label21", QRect(10, 40, 10, 14));
    auto* granica = dodaj<QLabel>(&forma, "Label1", QRect(10, 200, 10, 14));
    przetlumacz(&forma, "Tfr_sekcja_40");
    // The growth is measured on Label11's own 10-pixel width. Label12 and Label43 lie right of it
    // and move by that amount whatever their row. Label21 is a heading on another row and stays at
    // x 10.
    const int przyrost = pierwszy->width() - 10;
    QVERIFY(przyrost > 0);
    QCOMPARE(pierwszy->text(), QStringLiteral(" ZÄHLER "));
    QCOMPARE(obok->pos(), QPoint(100 + przyrost, 10));
    QCOMPARE(nizej->pos(), QPoint(150 + przyrost, 90));
    QCOMPARE(drugi->text(), QStringLiteral(" ZÄHLER "));
    QCOMPARE(drugi->x(), 10);
    QCOMPARE(granica->text(), QStringLiteral("Grenze"));
  }

  void glowneOknoPoPolsku() {
    nr_jezyka = 0;
    QMainWindow okno;
    // The titles are placeholders; the setter finds the menu, actions and tool bars by their
    // object names and replaces the texts.
    auto* plik = okno.menuBar()->addMenu(QStringLiteral("placeholder"));
    plik->setObjectName("MPK");
    auto* nowe = plik->addAction(QStringLiteral("placeholder"));
    nowe->setObjectName("MPK_00");
    auto* idz = okno.menuBar()->addMenu(QStringLiteral("placeholder"))->addAction(QString());
    idz->setObjectName("MPD_4");
    auto* kreator = okno.addToolBar(QStringLiteral("TBR_zestaw_0"))->addAction(QString());
    kreator->setObjectName("TB0_0");
    auto* grupa = okno.addToolBar(QStringLiteral("TBR_zestaw_1"))->addAction(QString());
    grupa->setObjectName("TB1_4");
    przetlumacz(&okno, "TfrMain");
    QCOMPARE(plik->title(), QStringLiteral("Plik"));
    QCOMPARE(nowe->text(), QStringLiteral("Nowe ustawienia"));
    QCOMPARE(idz->text(), QStringLiteral("Układy i wyniki"));
    QCOMPARE(kreator->text(), QStringLiteral("WSTECZ"));
    // One text serves as the action's tool tip and as its status tip.
    QCOMPARE(kreator->toolTip(), QStringLiteral("Powrót do poprzedniego ekranu."));
    QCOMPARE(kreator->statusTip(), QStringLiteral("Powrót do poprzedniego ekranu."));
    QCOMPARE(grupa->toolTip(), QStringLiteral("Układy i wyniki"));
  }

  void komorkiSiatek() {
    nr_jezyka = 4;
    QWidget forma;
    // Only the header row is filled: row 1 still has no item afterward. The two-column grid gets
    // the first and third texts of the three-column one.
    auto* media = dodaj<QTableWidget>(&forma, "hh_37000003h", QRect(0, 0, 300, 100));
    media->setRowCount(4);
    media->setColumnCount(3);
    auto* charakterystyki = dodaj<QTableWidget>(&forma, "hh_37000005h", QRect(0, 200, 300, 100));
    charakterystyki->setRowCount(4);
    charakterystyki->setColumnCount(2);
    auto* pamiec = dodaj<QLabel>(&forma, "al_37000007a", QRect(0, 320, 100, 14));
    przetlumacz(&forma, "Tfr_sekcja_55");
    QCOMPARE(media->item(0, 0)->text(), QStringLiteral("Nombre"));
    QCOMPARE(media->item(0, 1)->text(), QStringLiteral("Símbolo"));
    QCOMPARE(media->item(0, 2)->text(), QStringLiteral("Tamaño"));
    QVERIFY(media->item(1, 0) == nullptr);
    QCOMPARE(charakterystyki->item(0, 0)->text(), QStringLiteral("Nombre"));
    QCOMPARE(charakterystyki->item(0, 1)->text(), QStringLiteral("Tamaño"));
    QCOMPARE(pamiec->text(), QStringLiteral("Memoria libre"));
  }

  void tytulyIFormyBezTekstow_data() {
    QTest::addColumn<QByteArray>("klasa");
    QTest::addColumn<int>("jezyk");
    QTest::addColumn<QString>("tytul");
    // In every row Label1 must keep its designed text, so these setters touch only the window
    // title, and the last two rows leave even that.
    QTest::newRow("section dialog 58")
        << QByteArray("Tfr_sekcja_58") << 1 << QStringLiteral("NEW AUXILIARY VALUE");
    QTest::newRow("section dialog 63")
        << QByteArray("Tfr_sekcja_63") << 5 << QStringLiteral("ALTERAR PALAVRA-PASSE WEB");
    QTest::newRow("fuel dialog") << QByteArray("TFRMpaliwoR740plik") << 0
                                 << QStringLiteral("Wybierz rodzaj paliwa:");
    QTest::newRow("no texts of its own")
        << QByteArray("Tfr_sekcja_27") << 1 << QStringLiteral("as designed");
    QTest::newRow("unknown") << QByteArray("QWidget") << 1 << QStringLiteral("as designed");
  }
  void tytulyIFormyBezTekstow() {
    QFETCH(QByteArray, klasa);
    QFETCH(int, jezyk);
    QFETCH(QString, tytul);
    nr_jezyka = jezyk;
    QWidget forma;
    forma.setWindowTitle(QStringLiteral("as designed"));
    auto* naglowek = dodaj<QLabel>(&forma, "Label1", QRect(3, 4, 50, 14));
    naglowek->setText(QStringLiteral("as designed"));
    przetlumacz(&forma, klasa.constData());
    QCOMPARE(forma.windowTitle(), tytul);
    QCOMPARE(naglowek->text(), QStringLiteral("as designed"));
  }
};

// Runs each private slot in turn, with cleanup after each, inside a QApplication created here.
QTEST_MAIN(Przetlumacz)
#include "przetlumacz_test.moc"
