// The current outputs and communication screen and the web-server password dialog over a real
// new K740 set with two additional values in use, edited as a user edits them; the model's
// refusals come through the scripted services. The text-message screen then edits the GSM
// settings the serial port's protocol opens. The rule for a device without a second output and
// the dialogs opened over a dialog run over a scripted set, since every real device type has a
// second output and no real dialog answers with its own code.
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
#include <QtTest>
#include <algorithm>

#include "model/sett.h"
#include "mysz_testowa.h"
#include "ramka/kafelki.h"
#include "ramka/okno_sekcji.h"
#include "results/u_sekcja_49.h"
#include "results/u_sekcja_54.h"
#include "sett_skryptowy.h"
#include "test_glownego_okna.h"
#include "uklady_testowe.h"

namespace {
using rodzaj = uslugi_skryptowe::rodzaj;

constexpr int GRUPA_WYJSC = 8, GRUPA_SMS = 9;
constexpr std::uint32_t IP = adres(54, 0, 0, 0x20), PIN = adres(49, 0, 0, 4),
                        NUMER_1 = adres(49, 0, 1, 5);
constexpr std::uint8_t OKNO_DODATKOWEJ = 58, TYP_TEMPERATURA = 0, TYP_CISNIENIE = 1;

// An additional value of application A, added through the model's dialog as the user adds it.
void dodaj_wartosc(sett& u, const char* symbol, std::uint8_t typ) {
  QCOMPARE(u.klik(adres(32, 0, 0, 5), false), OKNO_DODATKOWEJ);
  u.wybierz(adres(OKNO_DODATKOWEJ, 0, 0, 5), typ);
  u.wpisz(adres(OKNO_DODATKOWEJ, 0, 0, 4), symbol, 0, 0);
  QVERIFY(u.klik(adres(OKNO_DODATKOWEJ, 0, 0, 11), false) != 0);
}

template <class T>
T* kontrolka(QWidget* e, const char* nazwa) {
  return e->findChild<T*>(QLatin1String(nazwa));
}

// On the button's mark: a click beside a short text misses the button.
void zaznacz(QAbstractButton* b) {
  QVERIFY(b);
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

}  // namespace

class Sekcja5463 : public test_glownego_okna {
  Q_OBJECT

  sett& model() const { return *glowne->aktywne()->ustawienia; }
  template <class T>
  T* ekran() const {
    return widoczna_ramka<T>(glowne->aktywne());
  }
  Tfr_sekcja_54* wyjscia() const { return ekran<Tfr_sekcja_54>(); }
  QStringList komunikaty() const { return skrypt->teksty(rodzaj::informacja); }
  void idz_do(int grupa) { glowne->menu_klik(PIERWSZA_GRUPA - 1 + grupa); }

 private slots:
  void init() {
    test_glownego_okna::init();
    nowy_k740(*glowne, {}, GRUPA_WYJSC);
    dodaj_wartosc(model(), "T1", TYP_TEMPERATURA);
    dodaj_wartosc(model(), "P1", TYP_CISNIENIE);
    idz_do(GRUPA_WYJSC);
    QVERIFY(wyjscia());
    skrypt->zadane.clear();
  }

  void screenIsBoundToTheSet() {
    Tfr_sekcja_54* e = wyjscia();
    QCOMPARE(e->pos(), QPoint(0, 0));
    QCOMPARE(e->size(), QSize(1076, 769));
    QVERIFY(!kontrolka<QPlainTextEdit>(e, "aa_36000001a")->toPlainText().isEmpty());
    QCOMPARE(kontrolka<QLineEdit>(e, "ee_36000020e")->text(), wartosc(model(), IP));
    QCOMPARE(kontrolka<QLabel>(e, "el_36000020e")->text(), tekst(model(), IP));
    QCOMPARE(kontrolka<QLabel>(e, "eu_36000030e")->text(), QStringLiteral("kPa"));
    auto* predkosc = kontrolka<QComboBox>(e, "dd_36000012d");
    QCOMPARE(predkosc->count(), 8);
    QCOMPARE(predkosc->currentText(), wartosc(model(), adres(54, 0, 0, 0x12)));
    QCOMPARE(kontrolka<QLabel>(e, "dl_36000012d")->text(), tekst(model(), adres(54, 0, 0, 0x12)));
    auto* protokol = kontrolka<QGroupBox>(e, "dd_36000010d");
    QCOMPARE(protokol->title(), QString());
    QCOMPARE(kontrolka<QRadioButton>(e, "dd_36000010d01")->text(), QStringLiteral("ASCII"));
    QVERIFY(kontrolka<QRadioButton>(e, "dd_36000010d01")->isChecked());
    QCOMPARE(kontrolka<QPushButton>(e, "gg_36000026g")->text(),
             tekst(model(), adres(54, 0, 0, 0x26)));
    // Both outputs list the two values in use in one row of tiles.
    for (const char* l : {"hl_36000043h", "hl_36000053h"})
      QVERIFY(!kontrolka<QLabel>(e, l)->isHidden());
    for (const char* w : {"bb_36000143b", "bb_36000153b"}) {
      auto* wiersz = kontrolka<wiersz_kafelkow>(e, w);
      QVERIFY(wiersz);
      QCOMPARE(wiersz->columnCount(), 2);
      QVERIFY(wiersz->tekst(0, 0).contains(QLatin1String("T1")));
    }
    QVERIFY(!kontrolka<QFrame>(e, "PANukryj")->isVisibleTo(e));
    QVERIFY(kontrolka<QFrame>(e, "Shape6")->isVisibleTo(e));

    // A change the model makes elsewhere shows once the screen is refreshed.
    model().wpisz(adres(54, 0, 0, 0x31), "Boiler 2", 0, 0);
    e->po_zdarzeniu(cd_odswiez_ramke);
    QCOMPARE(kontrolka<QLineEdit>(e, "ee_36000031e")->text(), QStringLiteral("Boiler 2"));
  }

  void pickedTileDrivesTheFirstOutput() {
    Tfr_sekcja_54* e = wyjscia();
    auto* skala = kontrolka<QLineEdit>(e, "ee_36000044e");
    QVERIFY(!skala->isEnabled());
    kliknij_kafelek(kontrolka<wiersz_kafelkow>(e, "bb_36000143b"), 2);
    e = wyjscia();
    QCOMPARE(linia_raportu(model(), QStringLiteral("Value -> ")), QStringLiteral("Value -> A.P1"));
    QCOMPARE(kontrolka<wiersz_kafelkow>(e, "bb_36000143b")->kolor(1, 0), kolor_wyroznienia());
    QVERIFY(kontrolka<QLineEdit>(e, "ee_36000044e")->isEnabled());
    std::string jednostka;
    tekst(model(), adres(54, 0, 0, 0x44));
    model().wartosc_jednostka(jednostka);
    QVERIFY(!jednostka.empty());
    QCOMPARE(kontrolka<QLabel>(e, "eu_36000044e")->text(), QString::fromStdString(jednostka));
    // The second output keeps its own value.
    QCOMPARE(kontrolka<wiersz_kafelkow>(e, "bb_36000153b")->kolor(1, 0), kolor_komorki());
    QVERIFY(komunikaty().isEmpty());
  }

  void ipAddressTypedGoodAndBad_data() {
    QTest::addColumn<QString>("wpis");
    QTest::addColumn<QString>("pokazany");
    QTest::addColumn<bool>("odmowa");
    QTest::newRow("good") << "10.1.2.3"
                          << "10.1.2.3" << false;
    QTest::newRow("empty part") << "10..0.1"
                                << "1.0.0.1" << true;
    QTest::newRow("empty last part") << "10.0.0."
                                     << "1.0.0.1" << true;
    QTest::newRow("above 255") << "10.0.256.1"
                               << "1.0.0.1" << true;
  }
  void ipAddressTypedGoodAndBad() {
    QFETCH(QString, wpis);
    QFETCH(QString, pokazany);
    QFETCH(bool, odmowa);
    QCOMPARE(wartosc(model(), IP), QStringLiteral("1.0.0.1"));
    wpisz(kontrolka<QLineEdit>(wyjscia(), "ee_36000020e"), wpis);
    QCOMPARE(komunikaty().size(), odmowa ? 1 : 0);
    if (odmowa) QVERIFY(!komunikaty()[0].isEmpty());
    QCOMPARE(kontrolka<QLineEdit>(wyjscia(), "ee_36000020e")->text(), pokazany);
    QCOMPARE(wartosc(model(), IP), pokazany);
  }

  void protocolGroupNeverShowsCaption() {
    zaznacz(kontrolka<QRadioButton>(wyjscia(), "dd_36000010d02"));
    Tfr_sekcja_54* e = wyjscia();
    QCOMPARE(linia_raportu(model(), QStringLiteral("Protocol")),
             QStringLiteral("Protocol -> Modbus RTU"));
    QCOMPARE(kontrolka<QGroupBox>(e, "dd_36000010d")->title(), QString());
    QVERIFY(kontrolka<QRadioButton>(e, "dd_36000010d02")->isChecked());
  }

  // A click on another protocol straight after typing in an edit chooses it at once: leaving the
  // edit commits it and binds the screen again while the button is still down.
  void protocolClickedAfterTypingIsTaken_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("wpis");
    QTest::newRow("IP address") << "ee_36000020e"
                                << "10.1.2.3";
    QTest::newRow("serial address") << "ee_36000011e"
                                    << "7";
  }
  void protocolClickedAfterTypingIsTaken() {
    QFETCH(QString, edit);
    QFETCH(QString, wpis);
    QVERIFY(QTest::qWaitForWindowActive(glowne.get()));
    auto* e = wyjscia()->findChild<QLineEdit*>(edit);
    QVERIFY(e && e->isEnabled());
    wpisz_po_kliknieciu(e, wpis);
    auto* rtu = kontrolka<QRadioButton>(wyjscia(), "dd_36000010d02");
    QVERIFY(rtu && !rtu->isChecked());
    klik_myszy(rtu, QPoint(6, rtu->height() / 2));
    QCOMPARE(linia_raportu(model(), QStringLiteral("Protocol")),
             QStringLiteral("Protocol -> Modbus RTU"));
    rtu = kontrolka<QRadioButton>(wyjscia(), "dd_36000010d02");
    QVERIFY(rtu->isChecked());
    QCOMPARE(glowne->focusWidget(), rtu);
    QCOMPARE(wyjscia()->findChild<QLineEdit*>(edit)->text(), wpis);
    QVERIFY(komunikaty().isEmpty());
  }

  void dialog63SetsWebServerPassword() {
    const bajty kod{0x8A, 0x2E, 0x70};  // 7351946 as the set stores it
    const auto zapisany = [&] {
      const bajty b = model().zapisz();
      return std::search(b.begin(), b.end(), kod.begin(), kod.end()) != b.end();
    };
    QVERIFY(!zapisany());
    QStringList po_odmowie;
    skrypt->dialogi.push_back([&](QDialog& d) {
      [&] {
        QCOMPARE(d.size(), QSize(387, 141));
        QCOMPARE(d.findChildren<QLineEdit*>().size(), 2);
        for (const char* n : {"ee_3F000004e", "ee_3F000005e"}) {
          auto* e = kontrolka<QLineEdit>(&d, n);
          QVERIFY(e && e->isEnabled());
          QCOMPARE(e->echoMode(), QLineEdit::Password);
        }
        auto* b = kontrolka<QPushButton>(&d, "gg_3F000007g");
        QVERIFY(b && b->isDefault());
        // Too short first: the model says so and the dialog stays open.
        wpisz(kontrolka<QLineEdit>(&d, "ee_3F000004e"), QStringLiteral("12"));
        wpisz(kontrolka<QLineEdit>(&d, "ee_3F000005e"), QStringLiteral("12"));
        QTest::mouseClick(b, Qt::LeftButton);
        po_odmowie = komunikaty();
        QVERIFY(!static_cast<okno_sekcji&>(d).zamkniete());
        wpisz(kontrolka<QLineEdit>(&d, "ee_3F000004e"), QStringLiteral("7351946"));
        wpisz(kontrolka<QLineEdit>(&d, "ee_3F000005e"), QStringLiteral("7351946"));
        QTest::mouseClick(b, Qt::LeftButton);
      }();
      return d.result();
    });
    QTest::mouseClick(kontrolka<QPushButton>(wyjscia(), "gg_36000026g"), Qt::LeftButton);
    QCOMPARE(skrypt->ile(rodzaj::dialog), 1);
    const auto okno = std::find_if(skrypt->zadane.begin(), skrypt->zadane.end(),
                                   [](const auto& p) { return p.co == rodzaj::dialog; });
    QCOMPARE(okno->klasa, QStringLiteral("Tfr_sekcja_63"));
    QCOMPARE(okno->tytul, QStringLiteral("CHANGE THE WEBSITE PASSWORD"));
    QCOMPARE(po_odmowie.size(), 1);
    QCOMPARE(komunikaty().size(), 2);  // the refusal, then the word that it has changed
    QCOMPARE(glowne->aktywne()->kod_popup, 0);
    QVERIFY(zapisany());
    // The model's dialog has gone: the screen's elements answer again.
    QCOMPARE(wartosc(model(), IP), QStringLiteral("1.0.0.1"));
  }

  void closeBoxOfDialog63ChangesNothing() {
    const bajty przedtem = model().zapisz();
    skrypt->dialogi.push_back([](QDialog& d) {
      wpisz(kontrolka<QLineEdit>(&d, "ee_3F000004e"), QStringLiteral("7351946"));
      wpisz(kontrolka<QLineEdit>(&d, "ee_3F000005e"), QStringLiteral("7351946"));
      return int(QDialog::Rejected);
    });
    QTest::mouseClick(kontrolka<QPushButton>(wyjscia(), "gg_36000026g"), Qt::LeftButton);
    QCOMPARE(skrypt->ile(rodzaj::dialog), 1);
    QCOMPARE(glowne->aktywne()->kod_popup, 0);
    QVERIFY(model().zapisz() == przedtem);
    QVERIFY(komunikaty().isEmpty());
  }

  // The GSM protocol chosen here opens the text-message settings, which that screen then edits.
  void textMessageScreenEditsGsmSettings() {
    zaznacz(kontrolka<QRadioButton>(wyjscia(), "dd_36000010d03"));
    QCOMPARE(linia_raportu(model(), QStringLiteral("Protocol")), QStringLiteral("Protocol -> GSM"));
    idz_do(GRUPA_SMS);
    auto* e = ekran<Tfr_sekcja_49>();
    QVERIFY(e);
    auto* opcja_pin = kontrolka<QCheckBox>(e, "cc_31000003c");
    QVERIFY(opcja_pin->isEnabled());
    QVERIFY(!kontrolka<QLineEdit>(e, "ee_31000004e")->isEnabled());
    zaznacz(opcja_pin);
    e = ekran<Tfr_sekcja_49>();
    auto* pin = kontrolka<QLineEdit>(e, "ee_31000004e");
    QVERIFY(pin->isEnabled());
    wpisz(pin, QStringLiteral("0042"));
    e = ekran<Tfr_sekcja_49>();
    QCOMPARE(wartosc(model(), PIN), QStringLiteral("****"));
    QCOMPARE(kontrolka<QLineEdit>(e, "ee_31000004e")->text(), QStringLiteral("****"));
    wpisz(kontrolka<QLineEdit>(e, "ee_31000105e"), QStringLiteral("+4812345"));
    e = ekran<Tfr_sekcja_49>();
    QCOMPARE(wartosc(model(), NUMER_1), QStringLiteral("+4812345"));
    QVERIFY(kontrolka<QLineEdit>(e, "ee_31000205e")->isEnabled());
    // The report's values are picked from the values in use.
    auto* wiersz = kontrolka<wiersz_kafelkow>(e, "bb_31000109b");
    QVERIFY(wiersz);
    QCOMPARE(wiersz->columnCount(), 2);
    kliknij_kafelek(wiersz, 1);
    QCOMPARE(kontrolka<wiersz_kafelkow>(ekran<Tfr_sekcja_49>(), "bb_31000109b")->kolor(0, 0),
             kolor_wyroznienia());
    QVERIFY(komunikaty().isEmpty());
  }

  // The strip of the second output's scale lies under a face-coloured panel exactly while the
  // model hides the output's tile list; heading and frame go with the list.
  void secondOutputHiddenWithItsList() {
    auto* skryptowy = new sett_skryptowy;
    skryptowy->sekcje = {54};
    std::unique_ptr<TfrChild> okno;
    auto* e = ekran_skryptowy<Tfr_sekcja_54>(*glowne, okno, skryptowy, 54, QSize(1100, 800));
    QVERIFY(e);
    auto* panel = kontrolka<QFrame>(e, "PANukryj");
    auto* rama = kontrolka<QFrame>(e, "Shape6");
    QVERIFY(panel->isVisibleTo(e));
    QVERIFY(!rama->isVisibleTo(e) && !kontrolka<QLabel>(e, "Label6")->isVisibleTo(e));
    QCOMPARE(panel->geometry(), QRect(rama->x(), 328, rama->width(), 78));
    skryptowy->elementy[adres(54, 0, 0, 0x53)] = {"Value"};
    e->odswiez();
    QVERIFY(!panel->isVisibleTo(e));
    QVERIFY(rama->isVisibleTo(e) && kontrolka<QLabel>(e, "Label6")->isVisibleTo(e));
  }

  // A press the model answers with the web-server password's code opens that dialog over the
  // web-server password dialog itself; any other dialog of the family closes on it.
  void onlyDialog63OpensDialog63OverItself_data() {
    QTest::addColumn<int>("sekcja");
    QTest::addColumn<int>("dialogi");
    QTest::newRow("administrator password") << 62 << 1;
    QTest::newRow("web-server password") << 63 << 2;
  }
  void onlyDialog63OpensDialog63OverItself() {
    QFETCH(int, sekcja);
    QFETCH(int, dialogi);
    auto* skryptowy = new sett_skryptowy;
    skryptowy->sekcje = {54};
    const std::uint32_t przycisk = adres(sekcja, 0, 0, 7);
    skryptowy->elementy[przycisk] = {"OK"};
    skryptowy->elementy[adres(63, 0, 0, 7)] = {"OK"};
    skryptowy->wynik_zdarzen = 63;
    std::unique_ptr<TfrChild> okno;
    QVERIFY(ekran_skryptowy<Tfr_sekcja_54>(*glowne, okno, skryptowy, 54, QSize(1100, 800)));
    skrypt->dialogi.push_back([&](QDialog& d) {
      const QString nazwa = QString::number(przycisk, 16).toUpper();
      d.findChild<QPushButton*>(QStringLiteral("gg_") + nazwa + QLatin1Char('g'))->click();
      return d.result();
    });
    skrypt->dialogi.push_back([](QDialog&) { return int(QDialog::Rejected); });
    okno->pokaz_popup(sekcja);
    QCOMPARE(skrypt->ile(rodzaj::dialog), dialogi);
  }

  void nothingOverlaps_data() { jezyki_i_jednostki(); }
  void nothingOverlaps() {
    nowy_k740_wiersza(glowne, folder.path(), skrypt);
    glowne->menu_klik(KONIEC_KREATORA);
    dodaj_wartosc(model(), "T1", TYP_TEMPERATURA);
    idz_do(GRUPA_WYJSC);
    kliknij_kafelek(kontrolka<wiersz_kafelkow>(wyjscia(), "bb_36000143b"), 1);
    bez_nakladania(wyjscia());
  }

  // A row holds eight tiles; a full one is seen whole, without scrolling sideways.
  void fullRowOfTilesFitsItsList() {
    for (const char* s : {"T2", "T3", "T4", "T5", "T6", "T7"})
      dodaj_wartosc(model(), s, TYP_TEMPERATURA);
    model().wybierz(adres(54, 0, 0, 0x10), 2);  // GSM, which opens the text messages
    const auto cala = [](QWidget* e, const char* lista, const char* wiersz) {
      auto* w = kontrolka<wiersz_kafelkow>(e, wiersz);
      QVERIFY(w);
      QCOMPARE(w->columnCount(), 8);
      QVERIFY(w->width() <= kontrolka<QScrollArea>(e, lista)->viewport()->width());
    };
    idz_do(GRUPA_WYJSC);
    cala(wyjscia(), "hh_36000043h", "bb_36000143b");
    cala(wyjscia(), "hh_36000053h", "bb_36000153b");
    idz_do(GRUPA_SMS);
    cala(ekran<Tfr_sekcja_49>(), "hh_31000009h", "bb_31000109b");
    bez_nakladania(ekran<Tfr_sekcja_49>());
  }
};

QTEST_MAIN(Sekcja5463)
#include "sekcja_54_63_test.moc"
