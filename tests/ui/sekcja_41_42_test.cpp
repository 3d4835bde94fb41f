// The input assignment and the inputs screens over real sets, system A configured through the
// model's wizard as a user answers it: the rows of the results with their check boxes, a press
// that assigns a result to an input and the row showing what the model made of it, the blocks of
// the inputs screen and the sub-screen each kind of digital input gets in its frame.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>
#include <algorithm>

#include "binding/nazwa_kontrolki.h"
#include "glowne_testowe.h"
#include "measuring/u_sekcja_41.h"
#include "measuring/u_sekcja_42.h"
#include "model/sett.h"
#include "platform/uslugi_skryptowe.h"
#include "sett_skryptowy.h"
#include "test_glownego_okna.h"
#include "uChild.h"
#include "uMain.h"
#include "uklady_testowe.h"

namespace {

// Superheated steam through a mass flowmeter: its flow, pressure and temperature need inputs.
const std::vector<std::uint8_t> PARA_MASOWY = {4, 0, 0};
constexpr int GRUPA_WEJSC = 4;
constexpr int WIERSZ_PRZEPLYWU = 1, WIERSZ_CISNIENIA = 2, WIERSZ_TEMPERATURY = 3;
constexpr int WE1 = 0, WE6 = 5, WE7 = 6, WE10 = 9, WE12 = 11;  // check boxes, from 0

// The input the model has assigned the result of `wiersz` to (from 0), 255 for none.
int przypisane(sett& u, int wiersz) {
  std::uint8_t flagi = 0, wybrany = 0;
  u.opis_elementu(adres(0x29, wiersz, 2, 3), flagi);
  u.lista_wyboru(wybrany);
  return wybrany;
}

// A measured auxiliary value X1 in application A, as the add-value dialog makes it.
void dodaj_pomocnicza(sett& u) {
  constexpr std::uint8_t OKNO_DODATKOWEJ = 58, INNY_POMIAR = 2;
  QCOMPARE(int(u.klik(adres(32, 0, 0, 5), false)), int(OKNO_DODATKOWEJ));
  u.wybierz(adres(OKNO_DODATKOWEJ, 0, 0, 5), INNY_POMIAR);
  u.wpisz(adres(OKNO_DODATKOWEJ, 0, 0, 4), "X1", 0, 0);
  u.klik(adres(OKNO_DODATKOWEJ, 0, 0, 11), false);
}

}  // namespace

class Sekcja41i42 : public test_glownego_okna {
  Q_OBJECT
  std::unique_ptr<TfrChild> okno;  // over a scripted set

  TfrChild* aktywne() const { return glowne->aktywne(); }
  sett& model() const { return *aktywne()->ustawienia; }
  // The live screens: every assignment rebuilds the inputs screen.
  Tfr_sekcja_41* przypisanie() const { return widoczna_ramka<Tfr_sekcja_41>(aktywne()); }
  Tfr_sekcja_42* wejscia() const { return widoczna_ramka<Tfr_sekcja_42>(aktywne()); }
  QListWidget* wiersz(int r) const {
    return przypisanie()->findChild<QListWidget*>(QStringLiteral("dd_29") + bajt_hex(r) +
                                                  QStringLiteral("0203d"));
  }
  // A press on check box `k` of row `r`, as the user gives it; what it gave up goes too.
  void nacisnij(int r, int k) {
    QListWidget* l = wiersz(r);
    QVERIFY(l && l->item(k));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(k)).center());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Mode `tryb` of digital input 10 + i chosen on its sub-screen; the sub-screen of the new kind
  // has taken its place.
  void wybierz_tryb(std::size_t i, int tryb) {
    Tfr_sekcja_42* w = wejscia();
    QPointer<podramka_42> p = w->podramki[i].data();
    QVERIFY(p);
    auto* tryby = p->findChild<QComboBox*>(QStringLiteral("dd_2A00") + bajt_hex(10 + int(i)) +
                                           QStringLiteral("03d"));
    QVERIFY(tryby);
    tryby->setCurrentIndex(tryb);
    QTRY_VERIFY(p.isNull());
  }
  void nowy_zestaw(bool z_pomocnicza = false) {
    nowy_k740(*glowne, PARA_MASOWY, GRUPA_WEJSC);
    if (z_pomocnicza) {
      dodaj_pomocnicza(model());
      glowne->menu_klik(PIERWSZA_GRUPA - 1 + GRUPA_WEJSC);
    }
    QVERIFY(przypisanie() && wejscia());
  }

 private slots:
  void init() {
    // A control the inputs screen names and does not find fails the test that meets it.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("has no control")));
    test_glownego_okna::init();
  }
  void cleanup() {
    okno.reset();
    test_glownego_okna::cleanup();
  }

  void inputsGroupShowsEveryResultBesideTheInputs() {
    nowy_zestaw();
    Tfr_sekcja_41* p = przypisanie();
    Tfr_sekcja_42* w = wejscia();
    QCOMPARE(w->pos(), p->pos() + QPoint(282, 0));
    for (int r = 1; r <= 3; ++r) {
      QListWidget* l = wiersz(r);
      QVERIFY(l && l->isVisible());
      QCOMPARE(l->geometry(), QRect(57, (r - 1) * 24 + 23, 204, 24));
      QCOMPARE(l->count(), 12);
      auto* link =
          p->findChild<QLabel*>(QStringLiteral("bb_29") + bajt_hex(r) + QStringLiteral("0103b"));
      QVERIFY(link && link->isVisible() && !link->text().isEmpty());
      for (int k = 0; k < 12; ++k) QCOMPARE(l->item(k)->checkState(), Qt::Unchecked);
    }
    QVERIFY(!wiersz(4));
    // A flow cannot be measured by a thermometer, a temperature can.
    QVERIFY(!(wiersz(WIERSZ_PRZEPLYWU)->item(WE7)->flags() & Qt::ItemIsEnabled));
    QVERIFY(wiersz(WIERSZ_TEMPERATURY)->item(WE7)->flags() & Qt::ItemIsEnabled);
    auto* naglowek = p->findChild<QListWidget*>(QStringLiteral("dl_29010203d"));
    QVERIFY(naglowek && naglowek->isVisible());
    QCOMPARE(naglowek->count(), 12);
    QCOMPARE(naglowek->item(11)->text(), QStringLiteral("12"));
    // Nothing assigned yet: every digital input counts its frequency.
    for (std::size_t i = 0; i < 3; ++i) {
      QVERIFY(qobject_cast<Tfr_sekcja_42_czest*>(w->podramki[i].data()));
      QCOMPARE(w->podramki[i]->objectName(),
               QStringLiteral("fr_sekcja_42we") + bajt_hex(10 + int(i)));
    }
  }

  // Every language's texts, in either unit system, fit both screens with every kind of input in
  // use.
  void nothingOverlapsOrIsClipped_data() { jezyki_i_jednostki(); }
  void nothingOverlapsOrIsClipped() {
    nowy_k740_wiersza(glowne, folder.path(), skrypt);
    glowne->menu_klik(KONIEC_KREATORA);
    QVERIFY(kreator(model(), 0, PARA_MASOWY));
    dodaj_pomocnicza(model());
    aktywne()->pokaz_ramki();
    glowne->menu_klik(PIERWSZA_GRUPA - 1 + GRUPA_WEJSC);
    nacisnij(WIERSZ_CISNIENIA, WE1);
    nacisnij(WIERSZ_TEMPERATURY, WE7);
    nacisnij(WIERSZ_PRZEPLYWU, WE10);
    nacisnij(4, WE10 + 1);
    wybierz_tryb(0, 1);
    wybierz_tryb(1, 2);
    Tfr_sekcja_42* w = wejscia();
    bez_nakladania(przypisanie());
    bez_nakladania(w);
    for (const auto& p : w->podramki) bez_nakladania(p);
  }

  // Only the model ticks a box: a press assigns, and the row then shows the assignment.
  void pressAssignsResultToInput_data() {
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("k");
    QTest::newRow("pressure on a current input") << WIERSZ_CISNIENIA << WE1;
    QTest::newRow("temperature on a thermometer") << WIERSZ_TEMPERATURY << WE7;
    QTest::newRow("flow on a digital input") << WIERSZ_PRZEPLYWU << WE12;
  }
  void pressAssignsResultToInput() {
    QFETCH(int, r);
    QFETCH(int, k);
    nowy_zestaw();
    nacisnij(r, k);
    QCOMPARE(przypisane(model(), r), k);
    QListWidget* l = wiersz(r);
    QVERIFY(l);
    for (int i = 0; i < l->count(); ++i)
      QCOMPARE(l->item(i)->checkState(), i == k ? Qt::Checked : Qt::Unchecked);
    QCOMPARE(l->currentRow(), -1);
    // The inputs screen built anew shows the input in use.
    auto* tryb = wejscia()->findChild<QComboBox*>(QStringLiteral("dd_2A00") + bajt_hex(k + 1) +
                                                  QStringLiteral("03d"));
    QVERIFY(tryb);
    QVERIFY(tryb->isEnabled());
  }

  void pressOnInputThatCannotTakeResultChangesNothing() {
    nowy_zestaw();
    nacisnij(WIERSZ_PRZEPLYWU, WE7);
    QCOMPARE(przypisane(model(), WIERSZ_PRZEPLYWU), 255);
    const QListWidget* l = wiersz(WIERSZ_PRZEPLYWU);
    QVERIFY(l);
    for (int i = 0; i < 12; ++i) QCOMPARE(l->item(i)->checkState(), Qt::Unchecked);
  }

  // The current inputs share one column of captions, active while one of them is in use.
  void currentInputInUseShowsItsBlockActive() {
    nowy_zestaw();
    Tfr_sekcja_42* w = wejscia();
    const auto etykieta = [&](const char* n) { return w->findChild<QLabel*>(QLatin1String(n)); };
    const char* const podpisy[] = {"dl_2A000103d", "Lpr_zd", "dl_2A000703d", "cl_2A00010Bc",
                                   "cl_2A000124c"};
    for (const char* n : podpisy) QVERIFY2(etykieta(n), n);
    QVERIFY(!etykieta("dl_2A000103d")->isEnabled());
    // The last current input alone makes the block active too, and not the thermometers' block.
    for (int we : {WE6, WE1}) {
      nacisnij(WIERSZ_CISNIENIA, we);
      w = wejscia();
      for (const char* n : podpisy) QVERIFY2(etykieta(n), n);
      QVERIFY(etykieta("dl_2A000103d")->isEnabled());
      QVERIFY(etykieta("Lpr_zd")->isEnabled());
      QVERIFY(!etykieta("dl_2A000703d")->isEnabled());
    }
    QCOMPARE(etykieta("cl_2A00010Bc")->text(), QStringLiteral("Cutoff"));
    QCOMPARE(etykieta("cl_2A000124c")->text(), QStringLiteral("Send a text"));
    const auto* odciecie = w->findChild<QCheckBox*>(QStringLiteral("cc_2A00010Bc"));
    QVERIFY(odciecie && odciecie->text().isEmpty());
    bez_nakladania(w);
  }

  // A shared caption shows what the model gives the last input of its block, whichever of the
  // inputs before it shows or hides its own control.
  void sharedCaptionFollowsLastInputOfBlock_data() {
    QTest::addColumn<QString>("etykieta");
    QTest::addColumn<int>("parametr");
    QTest::addColumn<int>("ukryte");  // the input whose control the model hides
    QTest::addColumn<bool>("widoczna");
    QTest::newRow("current, the last hidden") << "dl_2A000104d" << 0x04 << 6 << false;
    QTest::newRow("current, the first hidden") << "dl_2A000104d" << 0x04 << 1 << true;
    QTest::newRow("current, one before the last hidden") << "el_2A000111e" << 0x11 << 5 << true;
    QTest::newRow("thermometer, the last hidden") << "dl_2A000716d" << 0x16 << 9 << false;
    QTest::newRow("thermometer, the first hidden") << "dl_2A000716d" << 0x16 << 7 << true;
  }
  void sharedCaptionFollowsLastInputOfBlock() {
    QFETCH(QString, etykieta);
    QFETCH(int, parametr);
    QFETCH(int, ukryte);
    QFETCH(bool, widoczna);
    auto* u = new sett_skryptowy;
    const int pierwsze = ukryte <= 6 ? 1 : 7, ostatnie = ukryte <= 6 ? 6 : 9;
    for (int we = pierwsze; we <= ostatnie; ++we)
      u->elementy[adres(0x2A, 0, std::uint8_t(we), std::uint8_t(parametr))] = {
          .tekst = "IN" + std::to_string(we),
          .flagi = std::uint8_t(we == ukryte ? 0 : FLAGA_WIDOCZNY)};
    QPointer<Tfr_sekcja_42> w =
        ekran_skryptowy<Tfr_sekcja_42>(*glowne, okno, u, 42, QSize(1200, 720));
    QVERIFY(w);
    const auto* l = w->findChild<QLabel*>(etykieta);
    QVERIFY(l);
    QCOMPARE(l->isVisibleTo(w), widoczna);
    if (widoczna) QCOMPARE(l->text(), QStringLiteral("IN%1").arg(ostatnie));
  }

  // The event check boxes at the start and at the end of a failure, of every input, show what the
  // model gives each: its text, and whether it shows, takes a click and is checked.
  void failureEventCheckBoxesFollowTheModel_data() {
    QTest::addColumn<int>("parametr");
    QTest::newRow("at the start") << 0x22;
    QTest::newRow("at the end") << 0x23;
  }
  void failureEventCheckBoxesFollowTheModel() {
    QFETCH(int, parametr);
    constexpr std::uint8_t FLAGI[] = {0, FLAGA_WIDOCZNY | FLAGA_AKTYWNY | FLAGA_ZAZNACZONY,
                                      FLAGA_WIDOCZNY | FLAGA_ZAZNACZONY};
    auto* u = new sett_skryptowy;
    for (int we = 1; we <= 9; ++we)
      u->elementy[adres(0x2A, 0, std::uint8_t(we), std::uint8_t(parametr))] = {
          .tekst = "IN" + std::to_string(we), .flagi = FLAGI[we % 3]};
    QPointer<Tfr_sekcja_42> w =
        ekran_skryptowy<Tfr_sekcja_42>(*glowne, okno, u, 42, QSize(1200, 720));
    QVERIFY(w);
    for (int we = 1; we <= 9; ++we) {
      const QString nazwa = QStringLiteral("cc_2A00") + bajt_hex(we) + bajt_hex(parametr) + u'c';
      const auto* c = w->findChild<QCheckBox*>(nazwa);
      QVERIFY2(c, qPrintable(nazwa));
      const std::uint8_t f = FLAGI[we % 3];
      QCOMPARE(c->text(), QStringLiteral("IN%1").arg(we));
      QCOMPARE(c->isVisibleTo(w), bool(f & FLAGA_WIDOCZNY));
      if (!(f & FLAGA_WIDOCZNY)) continue;
      QCOMPARE(c->isEnabled(), bool(f & FLAGA_AKTYWNY));
      QCOMPARE(c->isChecked(), bool(f & FLAGA_ZAZNACZONY));
    }
  }

  // A digital input's mode chosen on its sub-screen: the sub-screen that chose it stays until the
  // screen's timer has run, then one of the new kind takes its place.
  void digitalInputShowsSubScreenOfItsMode_data() {
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("tryb");
    QTest::addColumn<QString>("klasa");
    QTest::newRow("pulse") << WIERSZ_PRZEPLYWU << 1 << "Tfr_sekcja_42_impuls";
    QTest::newRow("state") << 4 << 2 << "Tfr_sekcja_42_stan";
  }
  void digitalInputShowsSubScreenOfItsMode() {
    QFETCH(int, r);
    QFETCH(int, tryb);
    QFETCH(QString, klasa);
    nowy_zestaw(true);
    nacisnij(r, WE10);
    QCOMPARE(przypisane(model(), r), WE10);
    Tfr_sekcja_42* w = wejscia();
    QPointer<podramka_42> czest = w->podramki[0].data();
    QVERIFY(qobject_cast<Tfr_sekcja_42_czest*>(czest.data()));
    auto* tryby = czest->findChild<QComboBox*>(QStringLiteral("dd_2A000A03d"));
    QVERIFY(tryby && tryby->isEnabled());
    tryby->setCurrentIndex(tryb);
    QVERIFY(w->Timer1->isActive());
    QCOMPARE(w->podramki[0].data(), czest.data());
    QTRY_VERIFY(w->podramki[0] && w->podramki[0] != czest);
    QTRY_VERIFY(czest.isNull());
    podramka_42* nowa = w->podramki[0];
    QCOMPARE(QLatin1String(nowa->metaObject()->className()), klasa);
    const QWidget* rama = w->findChild<QWidget*>(QStringLiteral("SHds10"));
    QVERIFY(rama);
    QCOMPARE(nowa->pos(), rama->pos() + QPoint(5, 12));
    tryby = nowa->findChild<QComboBox*>(QStringLiteral("dd_2A000A03d"));
    QVERIFY(tryby);
    QCOMPARE(tryby->currentIndex(), tryb);
    QVERIFY(!w->Timer1->isActive());
    bez_nakladania(w);
    bez_nakladania(nowa);
  }

  // The contact-open column of the state sub-screen has no captions, also after a press.
  void stateSubScreenKeepsOpenColumnWithoutCaptions() {
    nowy_zestaw(true);
    nacisnij(4, WE10);
    Tfr_sekcja_42* w = wejscia();
    QVERIFY(w->podramki[0]);
    auto* tryby = w->podramki[0]->findChild<QComboBox*>(QStringLiteral("dd_2A000A03d"));
    QVERIFY(tryby);
    tryby->setCurrentIndex(2);
    QTRY_VERIFY(qobject_cast<Tfr_sekcja_42_stan*>(w->podramki[0].data()));
    podramka_42* stan = w->podramki[0];
    auto* zamkniety = stan->findChild<QCheckBox*>(QStringLiteral("cc_2A000A32c"));
    auto* otwarty = stan->findChild<QCheckBox*>(QStringLiteral("cc_2A000A42c"));
    QVERIFY(zamkniety && otwarty);
    QVERIFY(!zamkniety->text().isEmpty());
    QVERIFY(otwarty->text().isEmpty());
    QTest::mouseClick(otwarty, Qt::LeftButton);
    QVERIFY(otwarty->isChecked());
    QVERIFY(otwarty->text().isEmpty());
  }

  // A row has as many check boxes as the model lists inputs, and the header numbers them; a
  // hidden assignment area shows no rows.
  void rowsFollowModelsList_data() {
    QTest::addColumn<int>("wejscia");
    QTest::addColumn<bool>("widoczne");
    QTest::newRow("twelve") << 12 << true;
    QTest::newRow("eight") << 8 << true;
    QTest::newRow("hidden") << 12 << false;
  }
  void rowsFollowModelsList() {
    QFETCH(int, wejscia);
    QFETCH(bool, widoczne);
    auto* u = new sett_skryptowy;
    u->elementy[adres(0x29, 0, 0, 3)] = {.flagi = std::uint8_t(widoczne ? FLAGA_WIDOCZNY : 0),
                                         .lista_elementow = {2}};
    std::vector<std::string> lista;
    for (int k = 1; k <= wejscia; ++k) lista.push_back((k == 2 ? "~" : "") + std::to_string(k));
    for (int r = 1; r <= 2; ++r) {
      u->elementy[adres(0x29, r, 1, 3)] = {"R" + std::to_string(r)};
      u->elementy[adres(0x29, r, 2, 3)] = {.lista_wyboru = lista, .wybrany = std::uint8_t(r)};
    }
    auto* p = ekran_skryptowy<Tfr_sekcja_41>(*glowne, okno, u, 41, QSize(400, 760));
    QVERIFY(p);
    auto* naglowek = p->findChild<QListWidget*>(QStringLiteral("dl_29010203d"));
    QVERIFY(naglowek);
    QCOMPARE(naglowek->isVisibleTo(p), widoczne);
    if (!widoczne) {
      QCOMPARE(naglowek->count(), 12);
      QVERIFY(!p->findChild<QListWidget*>(QStringLiteral("dd_29010203d")));
      return;
    }
    QCOMPARE(naglowek->count(), wejscia);
    QCOMPARE(naglowek->item(wejscia - 1)->text(), QString::number(wejscia));
    for (int r = 1; r <= 2; ++r) {
      QListWidget* l = p->findChild<QListWidget*>(QStringLiteral("dd_29") + bajt_hex(r) +
                                                  QStringLiteral("0203d"));
      QVERIFY(l);
      QCOMPARE(l->count(), wejscia);
      QVERIFY(!(l->item(1)->flags() & Qt::ItemIsEnabled));
      for (int k = 0; k < wejscia; ++k)
        QCOMPARE(l->item(k)->checkState(), k == r ? Qt::Checked : Qt::Unchecked);
    }
  }

  // A sub-screen's event whose dialog makes the window give up its screens: the inputs screen and
  // the sub-screen stay, hidden, until the sub-screen's handler has returned.
  void screensGivenUpInsideSubScreenEventGoAfterIt() {
    auto* u = new sett_skryptowy;
    u->elementy[adres(0x2A, 0, 10, 0)] = {"C"};
    u->elementy[adres(0x2A, 0, 10, 3)] = {.lista_wyboru = {"Frequency", "Pulse"}, .wybrany = 0};
    u->wynik_zdarzen = 57;
    QPointer<Tfr_sekcja_42> w =
        ekran_skryptowy<Tfr_sekcja_42>(*glowne, okno, u, 42, QSize(1200, 720));
    QVERIFY(w && w->podramki[0]);
    QPointer<podramka_42> p = w->podramki[0].data();
    bool w_czasie = false;
    skrypt->dialogi.push_back([&](QDialog&) {
      okno->usun_ramki();
      w_czasie = w && p && w->isHidden();
      return int(QDialog::Rejected);
    });
    auto* tryby = p->findChild<QComboBox*>(QStringLiteral("dd_2A000A03d"));
    QVERIFY(tryby);
    tryby->setCurrentIndex(1);
    QVERIFY(w_czasie);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(w.isNull());
    QVERIFY(p.isNull());
  }

  // Controls the inputs screen expects and its layout lacks are left out, each named in a warning;
  // the rest of the screen is still bound and its sub-screen still built.
  void controlsMissingFromLayoutAreLeftOutWithWarning() {
    auto* u = new sett_skryptowy;
    u->elementy[adres(0x2A, 0, 10, 0)] = {"C"};
    u->elementy[adres(0x2A, 0, 2, 3)] = {.lista_wyboru = {"---", "4-20 mA"}, .wybrany = 1};
    QPointer<Tfr_sekcja_42> w =
        ekran_skryptowy<Tfr_sekcja_42>(*glowne, okno, u, 42, QSize(1200, 720));
    QVERIFY(w);
    const QStringList brakujace = {QStringLiteral("dd_2A000103d"), QStringLiteral("cc_2A00010Bc"),
                                   QStringLiteral("cl_2A00010Bc"), QStringLiteral("SHds10")};
    for (const QString& n : brakujace) delete w->findChild<QWidget*>(n);
    // IN10 turns to pulses, so its sub-screen is built anew and looks for its frame.
    u->elementy[adres(0x2A, 0, 10, 0)] = {"D"};
    static QStringList ostrzezenia;
    ostrzezenia.clear();
    const QtMessageHandler poprzedni =
        qInstallMessageHandler([](QtMsgType typ, const QMessageLogContext&, const QString& t) {
          if (typ == QtWarningMsg) ostrzezenia << t;
        });
    w->odswiez();
    qInstallMessageHandler(poprzedni);
    for (const QString& n : brakujace)
      QVERIFY2(!ostrzezenia.filter(QStringLiteral("has no control ") + n).isEmpty(), qPrintable(n));
    for (const QString& t : ostrzezenia)
      QVERIFY2(std::any_of(brakujace.begin(), brakujace.end(),
                           [&](const QString& n) { return t.endsWith(n); }),
               qPrintable(t));
    const auto* tryb = w->findChild<QComboBox*>(QStringLiteral("dd_2A000203d"));
    QVERIFY(tryb && tryb->isVisibleTo(w));
    QCOMPARE(tryb->currentIndex(), 1);
    QVERIFY(qobject_cast<Tfr_sekcja_42_impuls*>(w->podramki[0].data()));
  }
};

QTEST_MAIN(Sekcja41i42)
#include "sekcja_41_42_test.moc"
