// The screens of the values over real sets: a K740 set with its main system configured through the
// model's wizard and additional values added as the user adds them. The values beside a system's
// settings, a value's screen with its selectors, and the screen of each kind of value over it: each
// is created, bound and refreshed, and an edit on each reaches the model.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include "binding/Obsluga_kontrolek.h"
#include "binding/memo_formuly.h"
#include "glowne_testowe.h"
#include "model/sett.h"
#include "platform/siatka.h"
#include "platform/uslugi_skryptowe.h"
#include "ramka/siatki_sekcji.h"
#include "results/u_sekcja_32.h"
#include "results/u_sekcja_33.h"
#include "results/u_sekcja_34.h"
#include "results/u_sekcja_35.h"
#include "results/u_sekcja_36.h"
#include "results/u_sekcja_37.h"
#include "results/u_sekcja_38.h"
#include "sett_skryptowy.h"
#include "test_glownego_okna.h"
#include "uChild.h"
#include "uMain.h"
#include "uklady_testowe.h"

namespace {

constexpr std::uint8_t OKNO_DODATKOWEJ = 58;
constexpr std::uint32_t DODAJ = adres(32, 0, 0, 5), GLOWNE = adres(32, 0, 0, 3),
                        DODATKOWE = adres(32, 0, 0, 4);
constexpr std::uint8_t TYP_TEMPERATURA = 0, TYP_OBLICZANA = 3;

void nacisnij(siatka* g, int kolumna, int wiersz, Qt::MouseButton b = Qt::LeftButton) {
  QTest::mouseClick(g->viewport(), b, {},
                    g->visualRect(g->model()->index(wiersz, kolumna)).center());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class Sekcja3x : public test_glownego_okna {
  Q_OBJECT
  std::unique_ptr<TfrChild> skryptowe;  // over a scripted set

  TfrChild* okno() const { return glowne->aktywne(); }
  sett& u() const { return *okno()->ustawienia; }
  template <class T>
  T* ekran() const {
    return ekran_aktywnego<T>(*glowne);
  }
  // A new K740 set with system A of superheated steam and a mass flowmeter, and two additional
  // values of A, one from an input and one by a formula, showing A's settings.
  void zestaw() {
    nowy_k740(*glowne, {4, 0, 0}, GRUPA_UKLADU);
    dodaj("T1", TYP_TEMPERATURA);
    dodaj("X1", TYP_OBLICZANA);
    okno()->pokaz_ramki();
  }
  void dodaj(const char* symbol, std::uint8_t typ) {
    QCOMPARE(u().klik(DODAJ, false), OKNO_DODATKOWEJ);
    u().wybierz(adres(OKNO_DODATKOWEJ, 0, 0, 5), typ);
    u().wpisz(adres(OKNO_DODATKOWEJ, 0, 0, 4), symbol, 0, 0);
    u().klik(adres(OKNO_DODATKOWEJ, 0, 0, 11), false);
  }
  int liczba(std::uint32_t lista) const { return liczba_pozycji(u(), lista); }
  // The shown screen of section `s`.
  QWidget* ramka(int s) const {
    for (QWidget* r : okno()->ramki)
      if (!r->isHidden() && r->objectName() == QStringLiteral("fr_sekcja_%1").arg(s)) return r;
    return nullptr;
  }
  std::vector<int> sekcje() const { return pokazane_sekcje(okno()); }

 private slots:
  void cleanup() {
    skryptowe.reset();
    test_glownego_okna::cleanup();
  }

  // The values of the system lie beside its settings, one symbol a row, each in its grid.
  void systemValuesBesideItsSettings() {
    zestaw();
    auto* e = ekran<Tfr_sekcja_32>();
    QVERIFY(e);
    QCOMPARE(e->pos(), QPoint(662, 0));
    QVERIFY(e->isAncestorOf(okno()->kontener()->childAt(e->geometry().center())));
    QCOMPARE(e->findChild<QLabel*>(QStringLiteral("Label2"))->text(),
             QStringLiteral(" AUXILIARY PROCESS VALUES "));
    QCOMPARE(e->findChild<QPushButton*>(QStringLiteral("gg_20000005g"))->text(), tekst(u(), DODAJ));
    for (const std::uint32_t lista : {GLOWNE, DODATKOWE}) {
      auto* g = e->findChild<siatka*>(QStringLiteral("hh_%1h").arg(lista, 8, 16, QChar(u'0')));
      QVERIFY(g && g->isVisible());
      const int n = liczba(lista);
      QCOMPARE(n, lista == GLOWNE ? 8 : 2);
      for (int r = 0; r < g->rowCount(); ++r) {
        const QString t = tekst(u(), lista | std::uint32_t(r + 1) << 16);
        QCOMPARE(g->tekst(0, r),
                 r < n ? html_komorki(t, QStringLiteral("clBlue"), false, true) : QString());
        QCOMPARE(g->kolor(0, r), r < n ? kolor_komorki() : kolor_wolnej_komorki());
      }
    }
  }

  // A click on a value in the list of its system opens the value's screen, with the screen of its
  // kind over it, and an edit there reaches the model.
  void valueScreenFollowsItsKind_data() {
    QTest::addColumn<std::uint32_t>("lista");
    QTest::addColumn<int>("wiersz");
    QTest::addColumn<int>("sekcja");
    QTest::addColumn<QString>("kontrolka");
    QTest::newRow("computed") << GLOWNE << 0 << 35 << "ee_23000003e";
    QTest::newRow("measured") << GLOWNE << 3 << 34 << "ee_22000003e";
    // The model offers no unit to choose for it: only its description shows.
    QTest::newRow("steam saturation") << GLOWNE << 7 << 36 << "aa_2400000Ca";
    QTest::newRow("additional from an input") << DODATKOWE << 0 << 37 << "ee_25000003e";
    QTest::newRow("additional by a formula") << DODATKOWE << 1 << 38 << "ee_26000003e";
  }
  void valueScreenFollowsItsKind() {
    QFETCH(std::uint32_t, lista);
    QFETCH(int, wiersz);
    QFETCH(int, sekcja);
    QFETCH(QString, kontrolka);
    zestaw();
    nacisnij(ekran<Tfr_sekcja_32>()->findChild<siatka*>(
                 QStringLiteral("hh_%1h").arg(lista, 8, 16, QChar(u'0'))),
             0, wiersz);
    // The value's screen and the one of its kind, then those of its thresholds and totalisers.
    std::vector<int> oczekiwane;
    for (std::uint8_t s : u().lista_sekcji()) oczekiwane.push_back(s);
    QCOMPARE(sekcje(), oczekiwane);
    QVERIFY(oczekiwane.size() >= 2);
    QCOMPARE(std::vector<int>(oczekiwane.begin(), oczekiwane.begin() + 2),
             (std::vector<int>{33, sekcja}));
    auto* e = ekran<Tfr_sekcja_33>();
    QCOMPARE(e->pos(), QPoint(0, 0));
    QVERIFY(okno()->kontener()->rect().contains(e->geometry()));
    QWidget* nad = ramka(sekcja);
    QCOMPARE(nad->pos(), e->pos());
    QVERIFY(nad->isAncestorOf(okno()->kontener()->childAt(nad->geometry().center())));
    // The value is the highlighted one of its application.
    auto* wartosci = e->findChild<siatka*>(QStringLiteral("hh_21000022h"));
    const int n = (lista == GLOWNE ? 0 : 8) + wiersz;
    QCOMPARE(wartosci->kolor(n % 13, n / 13), kolor_wyroznienia());
    QCOMPARE(e->findChild<siatka*>(QStringLiteral("hh_21000002h"))->kolor(0, 0),
             kolor_wyroznienia());
    // The primary element's column is too narrow for its caption, which would cover a member.
    auto* glowny = e->findChild<QGroupBox*>(QStringLiteral("dd_21000006d"));
    QVERIFY(glowny->isVisible() || sekcja == 36);
    if (glowny->isVisible()) {
      QCOMPARE(glowny->title(), QString());
      QCOMPARE(glowny->toolTip(), tekst(u(), adres(33, 0, 0, 6)));
    }

    const std::uint32_t a = *adres_z_nazwy(kontrolka);
    if (auto* edit = nad->findChild<QLineEdit*>(kontrolka)) {
      QVERIFY(edit->isVisible() && edit->isEnabled());
      wpisz(edit, QStringLiteral("TAG 7"));
      QCOMPARE(wartosc(u(), a), QStringLiteral("TAG 7"));
      QCOMPARE(ramka(sekcja)->findChild<QLineEdit*>(kontrolka)->text(), QStringLiteral("TAG 7"));
    } else {
      QCOMPARE(nad->findChild<QPlainTextEdit*>(kontrolka)->toPlainText(), tekst(u(), a));
      QVERIFY(!tekst(u(), a).isEmpty());
      // The symbol's pieces are drawn beside the label.
      const QString opis = nad->findChild<QLabel*>(QStringLiteral("aa_24000003a"))->text();
      QVERIFY(!opis.isEmpty() && tekst(u(), adres(36, 0, 0, 3)).startsWith(opis));
    }
  }

  // The button under the additional values opens the dialog that adds one; the other button on
  // an additional value offers its removal.
  void additionalValueAddedAndRemovedThroughList() {
    zestaw();
    QString klasa;
    skrypt->dialogi.push_back([&](QDialog& d) {
      klasa = QString::fromLatin1(d.metaObject()->className());
      return int(QDialog::Rejected);
    });
    QTest::mouseClick(
        ekran<Tfr_sekcja_32>()->findChild<QPushButton*>(QStringLiteral("gg_20000005g")),
        Qt::LeftButton);
    QCOMPARE(klasa, QStringLiteral("Tfr_sekcja_58"));
    QCOMPARE(liczba(DODATKOWE), 2);

    skrypt->zadane.clear();
    skrypt->wybory.push_back(0);
    nacisnij(ekran<Tfr_sekcja_32>()->findChild<siatka*>(QStringLiteral("hh_20000004h")), 0, 0,
             Qt::RightButton);
    QCOMPARE(skrypt->ile(uslugi_skryptowe::rodzaj::menu_wyboru), 1);
    auto* g = ekran<Tfr_sekcja_32>()->findChild<siatka*>(QStringLiteral("hh_20000004h"));
    QCOMPARE(g->tekst(0, 0),
             html_komorki(tekst(u(), adres(32, 1, 0, 4)), QStringLiteral("clBlue"), false, true));
    QVERIFY(tekst(u(), adres(32, 1, 0, 4)).startsWith(QStringLiteral("X1")));
    QCOMPARE(g->tekst(0, 1), QString());
    QCOMPARE(g->kolor(0, 1), kolor_wolnej_komorki());
    QCOMPARE(liczba(DODATKOWE), 1);
  }

  // The selectors of the value's screen move to another value of the application.
  void valuesOfApplicationChooseTheValue() {
    zestaw();
    nacisnij(ekran<Tfr_sekcja_32>()->findChild<siatka*>(QStringLiteral("hh_20000003h")), 0, 0);
    auto* g = ekran<Tfr_sekcja_33>()->findChild<siatka*>(QStringLiteral("hh_21000022h"));
    QCOMPARE(g->kolor(0, 0), kolor_wyroznienia());
    nacisnij(g, 9, 0);  // X1, the tenth value
    const std::vector<int> s = sekcje();
    QVERIFY(s.size() >= 2);
    QCOMPARE(std::vector<int>(s.begin(), s.begin() + 2), (std::vector<int>{33, 38}));
    g = ekran<Tfr_sekcja_33>()->findChild<siatka*>(QStringLiteral("hh_21000022h"));
    QCOMPARE(g->kolor(9, 0), kolor_wyroznienia());
    QCOMPARE(g->kolor(0, 0), kolor_komorki());
    QCOMPARE(wartosc(u(), adres(38, 0, 0, 4)), QStringLiteral("X1"));
  }

  // The formula is written in the editor: a click on it acts as the button that opens the editor,
  // and what is typed into it never reaches the model.
  void formulaClickOpensEditor() {
    zestaw();
    nacisnij(ekran<Tfr_sekcja_32>()->findChild<siatka*>(QStringLiteral("hh_20000004h")), 0, 1);
    auto* e = ekran<Tfr_sekcja_38>();
    QVERIFY(e);
    auto* formula = e->findChild<memo_formuly*>(QStringLiteral("ee_2600000Ae"));
    auto* przycisk = e->findChild<QPushButton*>(QStringLiteral("gg_2600000Bg"));
    const QString przed = wartosc(u(), adres(38, 0, 0, 10));
    QCOMPARE(formula->toPlainText(), przed);
    QVERIFY(formula->verticalScrollBar()->isVisible());

    QString klasa;
    skrypt->dialogi.push_back([&](QDialog& d) {
      klasa = QString::fromLatin1(d.metaObject()->className());
      return int(QDialog::Rejected);
    });
    QTest::mouseClick(formula->viewport(), Qt::LeftButton);
    QCOMPARE(klasa, QStringLiteral("Tfr_sekcja_59"));
    QCOMPARE(e->window()->focusWidget(), przycisk);

    formula->setFocus();
    formula->selectAll();
    QTest::keyClicks(formula, QStringLiteral("1+"));
    QTest::keyClick(formula, Qt::Key_Return);
    formula->clearFocus();
    QCOMPARE(formula->toPlainText(), QStringLiteral("1+"));
    QCOMPARE(wartosc(u(), adres(38, 0, 0, 10)), przed);
    e->odswiez();
    QCOMPARE(formula->toPlainText(), przed);
  }

  // An application's values come in rows of thirteen; of a longer list the first 25 show and the
  // last place stays empty.
  void valuesGridHoldsTwentyFiveInRowsOfThirteen() {
    auto* model = new sett_skryptowy;
    constexpr std::uint32_t WARTOSCI = 0x21000022;
    model->elementy[WARTOSCI] = {.lista_elementow = {30}};
    for (int n = 1; n <= 30; ++n)
      model->elementy[WARTOSCI | std::uint32_t(n) << 16] = {"V" + std::to_string(n)};
    auto* e = ekran_skryptowy<Tfr_sekcja_33>(*glowne, skryptowe, model, 33, QSize(1100, 700));
    QVERIFY(e);
    auto* g = e->findChild<siatka*>(QStringLiteral("hh_21000022h"));
    const auto znaczniki = [](const char* t) {
      return html_komorki(QLatin1String(t), QStringLiteral("clBlue"), true);
    };
    QCOMPARE(g->tekst(12, 0), znaczniki("V13"));
    QCOMPARE(g->tekst(0, 1), znaczniki("V14"));
    QCOMPARE(g->tekst(11, 1), znaczniki("V25"));
    QCOMPARE(g->tekst(12, 1), QString());
    QCOMPARE(g->kolor(12, 1), kolor_wolnej_komorki());
    nacisnij(g, 12, 1);
    QVERIFY(model->kliki().empty());
    nacisnij(g, 0, 1);
    nacisnij(g, 2, 0, Qt::RightButton);
    using klik = std::pair<std::uint32_t, bool>;
    QCOMPARE(model->kliki(), (std::vector<klik>{{0x210E0022, false}, {0x21030022, true}}));
  }

  // In the lists of a system's values a highlighted value is yellow, with a symbol or without;
  // a shown value without one takes no clicks.
  void systemValuesShowHighlightAndIgnoreVacantCells() {
    auto* model = new sett_skryptowy;
    model->elementy[GLOWNE] = {.lista_elementow = {3}};
    model->elementy[adres(32, 1, 0, 3)] = {"\x19x",
                                           FLAGA_WIDOCZNY | FLAGA_AKTYWNY | FLAGA_WYROZNIONY};
    model->elementy[adres(32, 2, 0, 3)] = {"", FLAGA_WIDOCZNY | FLAGA_WYROZNIONY};
    model->elementy[adres(32, 3, 0, 3)] = {"", FLAGA_WIDOCZNY | FLAGA_AKTYWNY};
    auto* e = ekran_skryptowy<Tfr_sekcja_32>(*glowne, skryptowe, model, 32, QSize(1100, 700));
    QVERIFY(e);
    auto* g = e->findChild<siatka*>(QStringLiteral("hh_20000003h"));
    QCOMPARE(g->tekst(0, 0), QStringLiteral("<B><FONT face=\"Arial\" size=\"8\" color=\"clBlue\">"
                                            "<FONT face=\"Symbol\" size=\"10\" color=\"clBlue\">r"
                                            "</FONT><FONT face=\"Arial\" size=\"8\" "
                                            "color=\"clBlue\">x</FONT></B>"));
    QCOMPARE(g->kolor(0, 0), kolor_wyroznienia());
    QCOMPARE(g->kolor(0, 1), kolor_wyroznienia());
    QCOMPARE(g->kolor(0, 2), kolor_wolnej_komorki());
    nacisnij(g, 0, 2);
    nacisnij(g, 0, 3);
    QVERIFY(model->kliki().empty());
    nacisnij(g, 0, 1);
    using klik = std::pair<std::uint32_t, bool>;
    QCOMPARE(model->kliki(), (std::vector<klik>{{adres(32, 2, 0, 3), false}}));
  }

  // The unit of the steam saturation takes typing: the model gets the item the text names, or
  // none.
  void typedUnitSendsItsItem() {
    auto* model = new sett_skryptowy;
    constexpr std::uint32_t JEDNOSTKA = 0x24000005;
    model->elementy[JEDNOSTKA] = {.lista_wyboru = {"kW", "K"}, .wybrany = 0};
    auto* e = ekran_skryptowy<Tfr_sekcja_36>(*glowne, skryptowe, model, 36, QSize(600, 400));
    QVERIFY(e);
    auto* c = e->findChild<QComboBox*>(QStringLiteral("dd_24000005d"));
    QVERIFY(c->isEditable());
    for (const char* t : {"K", "x"}) {
      c->lineEdit()->selectAll();
      QTest::keyClicks(c->lineEdit(), QLatin1String(t));
    }
    std::vector<int> wybrane;
    for (const auto& z : model->zdarzenia)
      if (z.co == 'w' && z.adres == JEDNOSTKA) wybrane.push_back(z.a);
    QCOMPARE(wybrane, (std::vector<int>{1, 255}));
  }

  // Every language's texts fit their places on every screen of the values.
  void nothingOverlapsOrIsClipped_data() {
    QTest::addColumn<int>("jezyk");
    for (int j = 0; j < LICZBA_JEZYKOW_PROGRAMU; ++j) QTest::addRow("language %d", j) << j;
  }
  void nothingOverlapsOrIsClipped() {
    QFETCH(int, jezyk);
    zamknij_glowne(glowne);
    otworz_glowne(jezyk);
    zestaw();
    bez_nakladania(ekran<Tfr_sekcja_32>());
    const std::pair<std::uint32_t, int> wartosci[] = {
        {GLOWNE, 0}, {GLOWNE, 3}, {GLOWNE, 7}, {DODATKOWE, 0}, {DODATKOWE, 1}};
    for (const auto& [lista, wiersz] : wartosci) {
      u().klik(lista | std::uint32_t(wiersz + 1) << 16, false);
      okno()->pokaz_ramki();
      for (QWidget* r : okno()->ramki) bez_nakladania(r);
    }
  }
};

QTEST_MAIN(Sekcja3x)
#include "sekcja_3x_test.moc"
