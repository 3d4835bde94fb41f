// The panels of a system's flows over real sets, the system configured through the model's
// wizard as a user answers it: the flowmeter panel and the flow-element panel take turns in their
// place as the element's type changes, each edit reaches the model, a refused entry comes back,
// and the second flow's panels stand below the first's.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>

#include "glowne_testowe.h"
#include "measuring/ramka_ukladu.h"
#include "measuring/u_sekcja_28.h"
#include "measuring/u_sekcja_45.h"
#include "model/sett.h"
#include "platform/uslugi_skryptowe.h"
#include "test_glownego_okna.h"
#include "uChild.h"
#include "uMain.h"
#include "uklady_testowe.h"

namespace {

// Water at a nominal pressure, its flow through a differential-pressure device; a new element
// is a KOBA flowmeter.
const std::vector<std::uint8_t> WODA_ZWEZKA = {1, 0, 2, 1};
// Condensate, its second flow through a differential-pressure device.
const std::vector<std::uint8_t> KONDENSAT_ZWEZKA = {6, 0, 1, 2, 0};
// Positions in the full list of types.
constexpr int KRYZA = 2, PIERWIASTEK = 11;
// Elements of the flow-element panel.
constexpr int TYP = 4, CISNIENIE = 5, TEMPERATURA = 6, ROZNICA = 7, PRZEPLYW = 8, SREDNICA_d = 9,
              SREDNICA_D = 11;
const QPoint GORNE_MIEJSCE(346, 20), DOLNE_MIEJSCE(346, 279);

// The name of a control of section `sekcja`'s panel: element `pp`, kind `rodzaj`.
QString nazwa(char rodzaj, int sekcja, int pp) {
  const QString a = QStringLiteral("%1").arg(adres(sekcja, 0, 0, pp), 8, 16, QLatin1Char('0'));
  return QString(2, QLatin1Char(rodzaj)) + u'_' + a.toUpper() + QLatin1Char(rodzaj);
}

}  // namespace

class Sekcja28 : public test_glownego_okna {
  Q_OBJECT

  TfrChild* aktywne() const { return glowne->aktywne(); }
  sett& model() const { return *aktywne()->ustawienia; }
  template <class T>
  T* panel() const {
    return widoczna_ramka<T>(aktywne());
  }
  // The element panel's combo of types set to `typ` as a user picks it; the rebuild finished.
  static void wybierz_typ(QWidget* p, int sekcja, int typ) {
    auto* typy = p->findChild<QComboBox*>(nazwa('d', sekcja, TYP));
    QVERIFY(typy);
    QVERIFY(typ < typy->count());
    typy->setCurrentIndex(typ);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // A new set whose system A's first flow goes through an element of type `typ` (a position in
  // the full list), shown on the system's screen.
  Tfr_sekcja_28* panel_zwezki(int typ) {
    nowy_k740(*glowne, WODA_ZWEZKA, GRUPA_UKLADU);
    auto* p = panel<Tfr_sekcja_45>();
    if (!p) return nullptr;
    wybierz_typ(p, 45, typ);
    return panel<Tfr_sekcja_28>();
  }

 private slots:

  void flowmeterPanelGivesWayToElementPanelWhenTypeChanges() {
    nowy_k740(*glowne, WODA_ZWEZKA, GRUPA_UKLADU);
    QPointer<Tfr_sekcja_45> przeplywomierz = panel<Tfr_sekcja_45>();
    QVERIFY(przeplywomierz);
    QCOMPARE(przeplywomierz->objectName(), QStringLiteral("fr_sekcja_45"));
    QCOMPARE(przeplywomierz->pos(), GORNE_MIEJSCE);
    QVERIFY(!panel<Tfr_sekcja_28>());
    auto* typy = przeplywomierz->findChild<QComboBox*>(QStringLiteral("dd_2D000004d"));
    QCOMPARE(typy->currentText(), QStringLiteral("KOBA"));
    QCOMPARE(przeplywomierz->findChild<QLineEdit*>(QStringLiteral("ee_2D00000Fe"))->text(),
             QStringLiteral("000000"));

    wybierz_typ(przeplywomierz, 45, KRYZA);
    auto* zwezka = panel<Tfr_sekcja_28>();
    QVERIFY(zwezka);
    QCOMPARE(zwezka->pos(), GORNE_MIEJSCE);
    QVERIFY(!panel<Tfr_sekcja_45>());
    // Given up inside its own event, it went no earlier than that event's end.
    QVERIFY(!przeplywomierz || przeplywomierz->isHidden());
    QCOMPARE(zwezka->findChild<QComboBox*>(QStringLiteral("dd_1C000004d"))->currentIndex(), KRYZA);
    for (int pp : {SREDNICA_d, SREDNICA_D}) {
      auto* e = zwezka->findChild<QLineEdit*>(nazwa('e', 28, pp));
      QVERIFY(e && e->isVisible());
      QCOMPARE(e->text(), wartosc(model(), adres(28, 0, 0, pp)));
    }
  }

  // Every line stays in its place; those of the other types are greyed out.
  void elementPanelTakesTheLinesOfItsType_data() {
    QTest::addColumn<int>("typ");
    QTest::addColumn<bool>("srednice");
    QTest::newRow("orifice") << KRYZA << true;
    QTest::newRow("square root approximation") << PIERWIASTEK << false;
  }
  void elementPanelTakesTheLinesOfItsType() {
    QFETCH(int, typ);
    QFETCH(bool, srednice);
    auto* p = panel_zwezki(typ);
    QVERIFY(p);
    for (int pp : {CISNIENIE, TEMPERATURA, ROZNICA, PRZEPLYW, SREDNICA_d, SREDNICA_D}) {
      const bool srednica = pp == SREDNICA_d || pp == SREDNICA_D;
      auto* e = p->findChild<QLineEdit*>(nazwa('e', 28, pp));
      QVERIFY(e->isVisible());
      QCOMPARE(e->isEnabled(), srednica == srednice);
      QCOMPARE(p->findChild<QLabel*>(nazwa('e', 28, pp).replace(1, 1, u'l'))->isEnabled(),
               srednica == srednice);
    }
  }

  void diametersReachTheModel_data() {
    QTest::addColumn<int>("pp");
    QTest::addColumn<QString>("wpisany");
    QTest::newRow("d") << SREDNICA_d << "120";
    QTest::newRow("D") << SREDNICA_D << "250";
  }
  void diametersReachTheModel() {
    QFETCH(int, pp);
    QFETCH(QString, wpisany);
    auto* p = panel_zwezki(KRYZA);
    QVERIFY(p);
    wpisz(p->findChild<QLineEdit*>(nazwa('e', 28, pp)), wpisany);
    const QString w = wartosc(model(), adres(28, 0, 0, pp));
    QCOMPARE(w.toDouble(), wpisany.toDouble());
    auto* po = panel<Tfr_sekcja_28>();
    QVERIFY(po);
    QCOMPARE(po->findChild<QLineEdit*>(nazwa('e', 28, pp))->text(), w);
    QVERIFY(skrypt->zadane.empty());
  }

  // The model's notice is shown and the edit shows the value kept.
  void diameterOutsideTheTypesLimitsIsRefused_data() {
    QTest::addColumn<int>("pp");
    QTest::addColumn<QString>("wpisany");
    QTest::addColumn<QString>("komunikat");
    QTest::newRow("D above the orifice's range")
        << SREDNICA_D << "1100"
        << "ERROR For this type of flowmeter, the diameter D must be in the range of 50 ... 1000";
    QTest::newRow("d below the orifice's minimum")
        << SREDNICA_d << "10"
        << "ERROR For this type of flowmeter, the diameter d must not be less than 12.5";
  }
  void diameterOutsideTheTypesLimitsIsRefused() {
    QFETCH(int, pp);
    QFETCH(QString, wpisany);
    QFETCH(QString, komunikat);
    auto* p = panel_zwezki(KRYZA);
    QVERIFY(p);
    const QString przed = wartosc(model(), adres(28, 0, 0, pp));
    wpisz(p->findChild<QLineEdit*>(nazwa('e', 28, pp)), wpisany);
    QCOMPARE(skrypt->ile(uslugi_skryptowe::rodzaj::informacja), 1);
    QString pokazany = skrypt->zadane.back().tekst;
    pokazany.replace(u'\n', u' ');
    QVERIFY2(pokazany.endsWith(komunikat), qPrintable(pokazany));
    QCOMPARE(wartosc(model(), adres(28, 0, 0, pp)), przed);
    QCOMPARE(panel<Tfr_sekcja_28>()->findChild<QLineEdit*>(nazwa('e', 28, pp))->text(), przed);
  }

  // Six digits make a code; anything else is refused by the model and the edit comes back.
  void flowmeterCodeIsSixDigits_data() {
    QTest::addColumn<QString>("wpisany");
    QTest::addColumn<QString>("kod");
    QTest::newRow("six digits") << "123456"
                                << "123456";
    QTest::newRow("five digits") << "12345"
                                 << "000000";
    QTest::newRow("a letter") << "12a456"
                              << "000000";
    QTest::newRow("a seventh cannot be typed") << "1234567"
                                               << "123456";
  }
  void flowmeterCodeIsSixDigits() {
    QFETCH(QString, wpisany);
    QFETCH(QString, kod);
    nowy_k740(*glowne, WODA_ZWEZKA, GRUPA_UKLADU);
    auto* p = panel<Tfr_sekcja_45>();
    QVERIFY(p);
    constexpr int KOD_C = 0x11;
    wpisz(p->findChild<QLineEdit*>(QStringLiteral("ee_2D000011e")), wpisany);
    QCOMPARE(wartosc(model(), adres(45, 0, 0, KOD_C)), kod);
    QCOMPARE(panel<Tfr_sekcja_45>()->findChild<QLineEdit*>(QStringLiteral("ee_2D000011e"))->text(),
             kod);
  }

  // The second flow's panels take the lower place with their own section's names, and their
  // edits reach the second flow's element.
  void secondFlowsPanelsStandBelow() {
    nowy_k740(*glowne, KONDENSAT_ZWEZKA, GRUPA_UKLADU);
    auto* przeplywomierz = panel<Tfr_sekcja_46>();
    QVERIFY(przeplywomierz);
    QCOMPARE(przeplywomierz->objectName(), QStringLiteral("fr_sekcja_46"));
    QCOMPARE(przeplywomierz->pos(), DOLNE_MIEJSCE);
    QVERIFY(przeplywomierz->findChild<QLineEdit*>(QStringLiteral("ee_2E00000Ee")));
    QVERIFY(!przeplywomierz->findChild<QWidget*>(QStringLiteral("ee_2D00000Ee")));
    auto* typy = przeplywomierz->findChild<QComboBox*>(QStringLiteral("dd_2E000004d"));
    QCOMPARE(typy->currentText(), QStringLiteral("KOBA"));

    wybierz_typ(przeplywomierz, 46, PIERWIASTEK);
    auto* zwezka = panel<Tfr_sekcja_30>();
    QVERIFY(zwezka);
    QVERIFY(!panel<Tfr_sekcja_46>());
    QCOMPARE(zwezka->objectName(), QStringLiteral("fr_sekcja_30"));
    QCOMPARE(zwezka->pos(), DOLNE_MIEJSCE);
    auto* temperatura = zwezka->findChild<QLineEdit*>(nazwa('e', 30, TEMPERATURA));
    QVERIFY(temperatura && temperatura->isVisible());
    wpisz(temperatura, QStringLiteral("80"));
    QCOMPARE(wartosc(model(), adres(30, 0, 0, TEMPERATURA)).toDouble(), 80.0);
    QCOMPARE(panel<Tfr_sekcja_30>()->findChild<QLineEdit*>(nazwa('e', 30, TEMPERATURA))->text(),
             wartosc(model(), adres(30, 0, 0, TEMPERATURA)));
  }

  // Every language's texts, in either unit system, fit the panels of every kind, and the panels
  // stay in their places on the system's screen.
  void nothingOverlapsOrIsClipped_data() { jezyki_i_jednostki(); }
  void nothingOverlapsOrIsClipped() {
    nowy_k740_wiersza(glowne, folder.path(), skrypt);
    glowne->menu_klik(KONIEC_KREATORA);
    TfrChild* w = aktywne();
    QVERIFY(kreator(*w->ustawienia, 0, WODA_ZWEZKA));
    QVERIFY(kreator(*w->ustawienia, 1, KONDENSAT_ZWEZKA));
    w->pokaz_ramki();
    glowne->menu_klik(PIERWSZA_GRUPA - 1 + GRUPA_UKLADU);
    const auto sprawdz = [&](QWidget* p) {
      QVERIFY(p);
      bez_nakladania(panel<ramka_ukladu>(), {p});
      bez_nakladania(p);
    };
    sprawdz(panel<Tfr_sekcja_45>());
    wybierz_typ(panel<Tfr_sekcja_45>(), 45, KRYZA);
    sprawdz(panel<Tfr_sekcja_28>());
    wybierz_typ(panel<Tfr_sekcja_28>(), 28, PIERWIASTEK);
    sprawdz(panel<Tfr_sekcja_28>());
    // System B's second flow.
    const int ekran_ukladu = panel<ramka_ukladu>()->sekcja();
    model().klik(adres(ekran_ukladu, 2, 0, 2), false);
    w->pokaz_ramki();
    sprawdz(panel<Tfr_sekcja_46>());
    wybierz_typ(panel<Tfr_sekcja_46>(), 46, PIERWIASTEK);
    sprawdz(panel<Tfr_sekcja_30>());
  }
};

QTEST_MAIN(Sekcja28)
#include "sekcja_28_test.moc"
