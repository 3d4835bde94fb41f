// The relay outputs screen and the archives screen over a real new K740 set whose system A
// measures steam, edited as a user edits them.
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QtTest>

#include "model/kody_sett.h"
#include "model/sett.h"
#include "ramka/kafelki.h"
#include "results/u_sekcja_50.h"
#include "results/u_sekcja_52.h"
#include "test_glownego_okna.h"
#include "uklady_testowe.h"

namespace {
using rodzaj = uslugi_skryptowe::rodzaj;

// Group numbers for idz_do, which clicks menu item PIERWSZA_GRUPA - 1 + grupa; group 5 is the
// relay outputs screen that init opens each new set on.
constexpr int GRUPA_PRZEKAZNIKOW = 5, GRUPA_ARCHIWOW = 6;
const std::vector<std::uint8_t> PARA_MASOWY = {4, 0, 0};

// The elements of relay r (1-4).
constexpr std::uint32_t tryb(int r) {
  // Relay r's mode element sits in section 50 with the relay number as its third part and
  // parameter 3; its totaliser element, in sumator below, uses parameter 5 at the same place.
  return adres(50, 0, r, 3);
}
constexpr std::uint32_t sumator(int r) {
  return adres(50, 0, r, 5);
}
// Indices into the four-item mode combo box; index 3 is the one the model shows as "Pulse out".
constexpr std::uint8_t WYLACZONY = 0, IMPULSY = 3;

template <class T>
T* kontrolka(QWidget* e, const QString& nazwa) {
  return e->findChild<T*>(nazwa);
}

// The name of the combo box of element `a` ("dd_...d"), or of its caption label ("dl_...d").
QString nazwa(const char* przedrostek, std::uint32_t a) {
  // The address is written as eight upper-case hex digits between the prefix and a trailing 'd',
  // so an address of 0x32000203 with prefix "dd_" gives "dd_32000203d".
  return QString::fromLatin1(przedrostek) +
         QStringLiteral("%1").arg(a, 8, 16, QLatin1Char('0')).toUpper() + QLatin1Char('d');
}

}  // namespace

class Sekcja5052 : public test_glownego_okna {
  Q_OBJECT

  sett& model() const { return *glowne->aktywne()->ustawienia; }
  template <class T>
  T* ekran() const {
    return widoczna_ramka<T>(glowne->aktywne());
  }
  void idz_do(int grupa) { glowne->menu_klik(PIERWSZA_GRUPA - 1 + grupa); }

 private slots:
  // Runs before every test, so each test starts from a freshly built set shown on the relays
  // screen.
  void init() {
    test_glownego_okna::init();
    nowy_k740(*glowne, PARA_MASOWY, GRUPA_PRZEKAZNIKOW);
    QVERIFY(ekran<Tfr_sekcja_50>());
    // Emptied after the set is built, so the script's zadane list holds only what the test itself
    // causes.
    skrypt->zadane.clear();
  }

  void relaysScreenIsBoundToTheSet() {
    Tfr_sekcja_50* e = ekran<Tfr_sekcja_50>();
    // The screen is placed at the frame's origin with a fixed size, and every relay row has to fit
    // inside it.
    QCOMPARE(e->pos(), QPoint(0, 0));
    QCOMPARE(e->size(), QSize(926, 365));
    QVERIFY(!kontrolka<QPlainTextEdit>(e, QStringLiteral("aa_32000001a"))->toPlainText().isEmpty());
    QVERIFY(!kontrolka<QLabel>(e, QStringLiteral("Label4"))->text().isEmpty());
    for (int r = 1; r <= 4; ++r) {
      auto* d = kontrolka<QComboBox>(e, nazwa("dd_", tryb(r)));
      QVERIFY(d);
      QCOMPARE(d->count(), 4);
      QCOMPARE(d->currentText(), wartosc(model(), tryb(r)));
      QCOMPARE(kontrolka<QLabel>(e, nazwa("dl_", tryb(r)))->text(), tekst(model(), tryb(r)));
      // An output switched off offers no totaliser.
      QVERIFY(!kontrolka<QComboBox>(e, nazwa("dd_", sumator(r)))->isEnabled());
    }
    bez_nakladania(e);

    // A change the model makes elsewhere shows once the screen is refreshed.
    model().wybierz(tryb(3), IMPULSY);
    // The screen only rereads the model when it gets this refresh event; without it, the combo box
    // would still show the old mode.
    e->po_zdarzeniu(cd_odswiez_ramke);
    QCOMPARE(kontrolka<QComboBox>(e, nazwa("dd_", tryb(3)))->currentText(),
             QStringLiteral("Pulse out"));
    QVERIFY(kontrolka<QComboBox>(e, nazwa("dd_", sumator(3)))->isEnabled());
  }

  void relayModeReachesTheModel() {
    kontrolka<QComboBox>(ekran<Tfr_sekcja_50>(), nazwa("dd_", tryb(2)))->setCurrentIndex(IMPULSY);
    // Fetched after the change rather than before, so the checks below look at the screen that is
    // visible now.
    Tfr_sekcja_50* e = ekran<Tfr_sekcja_50>();
    QCOMPARE(linia_raportu(model(), QStringLiteral("Output RL2")),
             QStringLiteral("Output RL2 [Pulse out]"));
    // The model's answer shows the pulse output's totaliser choice at once.
    QVERIFY(kontrolka<QComboBox>(e, nazwa("dd_", sumator(2)))->isEnabled());
    QVERIFY(!kontrolka<QComboBox>(e, nazwa("dd_", sumator(1)))->isEnabled());
    // A valid mode change must not show any information message.
    QVERIFY(skrypt->teksty(rodzaj::informacja).isEmpty());
    kontrolka<QComboBox>(e, nazwa("dd_", tryb(2)))->setCurrentIndex(WYLACZONY);
    // Switching the relay off removes its line from the report, so the lookup returns an empty
    // string.
    QCOMPARE(linia_raportu(model(), QStringLiteral("Output RL2")), QString());
  }

  void archivesScreenIsBoundToTheSet() {
    idz_do(GRUPA_ARCHIWOW);
    Tfr_sekcja_52* e = ekran<Tfr_sekcja_52>();
    QVERIFY(e);
    QCOMPARE(e->pos(), QPoint(0, 0));
    QVERIFY(!kontrolka<QPlainTextEdit>(e, QStringLiteral("aa_34000001a"))->toPlainText().isEmpty());
    // Parameters 3, 4, 6 and 7 of section 52 are the archive choices whose combo boxes and
    // captions must match the model's value and text.
    for (const std::uint32_t a :
         {adres(52, 0, 0, 3), adres(52, 0, 0, 4), adres(52, 0, 0, 6), adres(52, 0, 0, 7)}) {
      auto* d = kontrolka<QComboBox>(e, nazwa("dd_", a));
      QVERIFY(d);
      QCOMPARE(d->currentText(), wartosc(model(), a));
      QCOMPARE(kontrolka<QLabel>(e, nazwa("dl_", a))->text(), tekst(model(), a));
    }
    bez_nakladania(e);
  }

  void archivedValueReachesTheModel_data() {
    QTest::addColumn<QString>("wiersz");
    QTest::addColumn<QString>("archiwum");
    QTest::addColumn<QString>("inne");
    QTest::newRow("main") << "bb_34000105b"
                          << "Main Archive"
                          << "Hourly Archive";
    QTest::newRow("hourly min, max and average") << "bb_3400010Ab"
                                                 << "Hourly Archive"
                                                 << "Main Archive";
  }
  void archivedValueReachesTheModel() {
    QFETCH(QString, wiersz);
    QFETCH(QString, archiwum);
    QFETCH(QString, inne);
    const QString linia = QStringLiteral("Archived process values");
    idz_do(GRUPA_ARCHIWOW);
    QCOMPARE(linia_raportu(model(), linia, archiwum), linia + QStringLiteral(" ->"));
    // A click on tile 2 of the row adds the value to the named archive only; the line for the
    // other archive keeps its bare arrow.
    kliknij_kafelek(kontrolka<wiersz_kafelkow>(ekran<Tfr_sekcja_52>(), wiersz), 2);
    QCOMPARE(linia_raportu(model(), linia, archiwum), linia + QStringLiteral(" -> A.qmD"));
    QCOMPARE(linia_raportu(model(), linia, inne), linia + QStringLiteral(" ->"));
    Tfr_sekcja_52* e = ekran<Tfr_sekcja_52>();
    // After the click, the rebuilt screen marks tile (1, 0) of the row with the highlight colour.
    QCOMPARE(kontrolka<wiersz_kafelkow>(e, wiersz)->kolor(1, 0), kolor_wyroznienia());
    QVERIFY(skrypt->teksty(rodzaj::informacja).isEmpty());
  }
};

QTEST_MAIN(Sekcja5052)
#include "sekcja_50_52_test.moc"
