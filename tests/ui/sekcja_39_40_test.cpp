// The thresholds and totalisers beside a value's screen, over a real K740 set whose three main
// systems measure superheated steam with a mass flowmeter (set up through the model's wizard): the
// two screens stand where the value's screen keeps their places, show each column's elements with
// the captions at the left once, and what is chosen on them reaches the model.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <algorithm>
#include <functional>

#include "binding/Obsluga_kontrolek.h"
#include "glowne_testowe.h"
#include "model/sett.h"
#include "platform/uslugi_skryptowe.h"
#include "results/u_sekcja_33.h"
#include "results/u_sekcja_39.h"
#include "results/u_sekcja_40.h"
#include "sett_skryptowy.h"
#include "test_glownego_okna.h"
#include "uChild.h"
#include "uMain.h"
#include "uklady_testowe.h"

namespace {

constexpr std::uint8_t PROGI = 39, SUMATORY = 40;
// The elements of a threshold and of a totaliser.
constexpr std::uint8_t RODZAJ = 3, POZIOM = 4, SYGNALIZACJA = 6, PRZEKROCZENIE = 8, ARCHIWUM = 10,
                       SMS = 12;
constexpr std::uint8_t TRYB = 3, LIMIT = 4, REJESTR = 7;
constexpr std::uint8_t SUM_1 = 1, SUM_H = 3, SUM_L = 4;
constexpr std::uint8_t DOBOWY = 4;  // in the mode list of H and L
constexpr std::uint32_t APLIKACJE = adres(33, 0, 0, 2), WARTOSCI = adres(33, 0, 0, 0x22);

QString nazwa(char rodzaj, std::uint8_t sekcja, int kolumna, std::uint8_t pp) {
  const QString r(2, QLatin1Char(rodzaj));
  return r +
         QStringLiteral("_%1")
             .arg(adres(sekcja, 0, kolumna, pp), 8, 16, QLatin1Char('0'))
             .toUpper() +
         QLatin1Char(rodzaj);
}

}  // namespace

class Sekcja3940 : public test_glownego_okna {
  Q_OBJECT
  std::unique_ptr<TfrChild> skryptowe;  // over a scripted set

  TfrChild* okno() const { return glowne->aktywne(); }
  sett& u() const { return *okno()->ustawienia; }
  template <class T>
  T* ekran() const {
    return widoczna_ramka<T>(okno());
  }
  template <class T>
  T* w(const QWidget* e, const QString& n) const {
    T* k = e->findChild<T*>(n);
    if (!k) qWarning("no %s", qPrintable(n));
    return k;
  }
  void wybierz(std::uint32_t a, std::uint8_t i) const {
    std::uint8_t flagi = 0;
    u().opis_elementu(a, flagi);
    u().wybierz(a, i);
  }
  // A new K740 set with systems A, B and C of steam, showing the screen of A's first value that
  // has totalisers.
  void zestaw() {
    nowy_k740(*glowne, {4, 0, 0}, GRUPA_UKLADU);
    QVERIFY(kreator(u(), 1, {4, 0, 0}));
    QVERIFY(kreator(u(), 2, {4, 0, 0}));
    u().klik(adres(32, 1, 0, 3), false);  // A's first value
    bool jest = false;
    kazda_z_sumatorami([&] { return !(jest = true); });
    QVERIFY(jest);
    okno()->pokaz_ramki();
  }
  // Shows, through the selectors of the value's screen, each value of A, B and C with
  // totalisers, while `dalej` says so.
  void kazda_z_sumatorami(const std::function<bool()>& dalej) const {
    for (int a = 1; a <= 3; ++a) {
      u().klik(APLIKACJE | std::uint32_t(a) << 16, false);
      const int n = liczba_pozycji(u(), WARTOSCI);
      for (int v = 1; v <= n; ++v) {
        u().klik(WARTOSCI | std::uint32_t(v) << 16, false);
        const bajty s = u().lista_sekcji();
        if (std::find(s.begin(), s.end(), SUMATORY) != s.end() && !dalej()) return;
      }
    }
  }

 private slots:
  void cleanup() {
    skryptowe.reset();
    test_glownego_okna::cleanup();
  }

  // Both stand right of the value's first screen, the totalisers below the thresholds, and are
  // stacked over it.
  void placedBesideTheValuesScreen() {
    zestaw();
    std::vector<int> oczekiwane;
    for (std::uint8_t s : u().lista_sekcji()) oczekiwane.push_back(s);
    QCOMPARE(pokazane_sekcje(okno()), oczekiwane);
    QCOMPARE(oczekiwane.size(), std::size_t(4));
    QCOMPARE(oczekiwane[2], int(PROGI));
    QCOMPARE(oczekiwane[3], int(SUMATORY));
    auto* e = ekran<Tfr_sekcja_33>();
    auto* p = ekran<Tfr_sekcja_39>();
    auto* s = ekran<Tfr_sekcja_40>();
    QVERIFY(e && p && s);
    QCOMPARE(p->geometry(), QRect(e->pos() + QPoint(290, 0), QSize(688, 267)));
    QCOMPARE(s->geometry(), QRect(e->pos() + QPoint(290, 272), QSize(688, 182)));
    for (const ramka_sekcji* r : {static_cast<ramka_sekcji*>(p), static_cast<ramka_sekcji*>(s)}) {
      const QPoint srodek = r->geometry().center() + QPoint(0, 20);
      QVERIFY(r->isAncestorOf(okno()->kontener()->childAt(srodek)));
      QVERIFY(e->geometry().contains(r->geometry()));
    }
    QCOMPARE(w<QLabel>(p, QStringLiteral("Label3"))->text(), QStringLiteral(" THRESHOLD 3 "));
    QCOMPARE(w<QLabel>(s, QStringLiteral("Label41"))->text(), QStringLiteral(" TOTALISER "));
  }

  // Each totaliser column is headed by the name its tile gives it: a capital sigma and the
  // lowered index, never a Latin S.
  void totaliserHeadingsNameThemAsTheTilesDo() {
    zestaw();
    auto* s = ekran<Tfr_sekcja_40>();
    QVERIFY(s);
    const QString indeksy[] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("H"),
                               QStringLiteral("L")};
    for (int t = 1; t <= 4; ++t) {
      QCOMPARE(w<QLabel>(s, QStringLiteral("Label%1").arg(t * 10 + 2))->text(),
               QStringLiteral("\u03A3"));
      QCOMPARE(w<QLabel>(s, QStringLiteral("Label%1").arg(t * 10 + 3))->text(), indeksy[t - 1]);
    }
  }

  // A totaliser's heading, its word, sigma and lowered index read as one, stands over its frame as
  // a threshold's heading stands over its own: in the same font, centred, at the same height, and
  // the frame's line stops a space short of the index as it stops a space short of the threshold's
  // text.
  void totaliserHeadingsSitAsTheThresholdHeadingsDo() {
    zestaw();
    auto* p = ekran<Tfr_sekcja_39>();
    auto* s = ekran<Tfr_sekcja_40>();
    QVERIFY(p && s);
    for (int t = 1; t <= 4; ++t) {
      const QString n = QString::number(t);
      const auto* prog = w<QLabel>(p, QStringLiteral("Label") + n);
      const QRect rama_progu = w<QWidget>(p, QStringLiteral("Shape") + n)->geometry();
      const QRect rama = w<QWidget>(s, QStringLiteral("Shape") + n)->geometry();
      const auto* slowo = w<QLabel>(s, QStringLiteral("Label%1").arg(t * 10 + 1));
      const auto* sigma = w<QLabel>(s, QStringLiteral("Label%1").arg(t * 10 + 2));
      const auto* indeks = w<QLabel>(s, QStringLiteral("Label%1").arg(t * 10 + 3));
      const QString opis = QStringLiteral("totaliser ") + n;
      QVERIFY2(slowo->font() == prog->font() && sigma->font() == prog->font(),
               qPrintable(opis + QStringLiteral(": font")));
      QVERIFY2(sigma->x() == slowo->geometry().right() + 1 &&
                   indeks->x() == sigma->geometry().right() + 1,
               qPrintable(opis + QStringLiteral(": parts apart")));
      const QRect naglowek = slowo->geometry().united(sigma->geometry()).united(indeks->geometry());
      const int obok_srodka = prog->geometry().center().x() - rama_progu.center().x();
      QVERIFY2(qAbs(naglowek.center().x() - rama.center().x() - obok_srodka) <= 1,
               qPrintable(opis + QStringLiteral(": not centred")));
      // The index is lowered within the word's own band, not below it.
      QVERIFY2(slowo->y() - rama.y() == prog->y() - rama_progu.y() &&
                   slowo->height() == prog->height() && naglowek.top() == slowo->y() &&
                   naglowek.bottom() == slowo->geometry().bottom() &&
                   indeks->geometry().center().y() > slowo->geometry().center().y(),
               qPrintable(opis + QStringLiteral(": height")));
      const int koniec_indeksu = indeks->x() + indeks->contentsRect().left() +
                                 indeks->fontMetrics().horizontalAdvance(indeks->text());
      QVERIFY2(naglowek.right() + 1 - koniec_indeksu >=
                   slowo->fontMetrics().horizontalAdvance(QLatin1Char(' ')),
               qPrintable(opis + QStringLiteral(": line touches the index")));
    }
  }

  // Every column shows its own element; the captions at the left are column 1's, and stay
  // enabled while its elements are not. Polish is the language where the model shows the choice
  // under totaliser H that the screen leaves out.
  void columnsBoundCaptionsShared_data() {
    QTest::addColumn<int>("jezyk");
    QTest::newRow("Polish") << 0;
    QTest::newRow("English") << 1;
  }
  void columnsBoundCaptionsShared() {
    QFETCH(int, jezyk);
    otworz_glowne(jezyk);
    zestaw();
    auto* p = ekran<Tfr_sekcja_39>();
    for (int t = 1; t <= 4; ++t) {
      auto* g = w<QGroupBox>(p, nazwa('d', PROGI, t, RODZAJ));
      QVERIFY(g->isVisible());
      QCOMPARE(g->title(), QString());
      auto* poziom = w<QLineEdit>(p, nazwa('e', PROGI, t, POZIOM));
      QCOMPARE(poziom->text(), wartosc(u(), adres(PROGI, 0, t, POZIOM)));
      // Off: only the kind can be chosen.
      QVERIFY(!poziom->isEnabled());
      QCOMPARE(w<QCheckBox>(p, nazwa('c', PROGI, t, PRZEKROCZENIE))->text(),
               tekst(u(), adres(PROGI, 0, t, PRZEKROCZENIE)));
      for (std::uint8_t pp : {ARCHIWUM, SMS})
        QCOMPARE(w<QCheckBox>(p, nazwa('c', PROGI, t, pp))->text(), QString());
    }
    QVERIFY(!tekst(u(), adres(PROGI, 0, 1, ARCHIWUM)).isEmpty());
    const std::pair<const char*, std::uint8_t> wspolne[] = {{"dl_27000103d", RODZAJ},
                                                            {"el_27000104e", POZIOM},
                                                            {"dl_27000106d", SYGNALIZACJA},
                                                            {"cl_2700010Ac", ARCHIWUM},
                                                            {"cl_2700010Cc", SMS}};
    for (const auto& [n, pp] : wspolne) {
      auto* l = w<QLabel>(p, QLatin1String(n));
      QVERIFY2(l->isVisible() && l->isEnabled(), n);
      QCOMPARE(l->text(), tekst(u(), adres(PROGI, 0, 1, pp)));
    }

    auto* s = ekran<Tfr_sekcja_40>();
    QCOMPARE(w<QComboBox>(s, nazwa('d', SUMATORY, SUM_1, TRYB))->currentText(),
             wartosc(u(), adres(SUMATORY, 0, SUM_1, TRYB)));
    QVERIFY(!w<QLineEdit>(s, nazwa('e', SUMATORY, SUM_H, LIMIT))->isEnabled());
    QCOMPARE(w<QLabel>(s, QStringLiteral("dl_28000103d"))->text(),
             tekst(u(), adres(SUMATORY, 0, SUM_1, TRYB)));
    QVERIFY(w<QLabel>(s, QStringLiteral("dl_28000105d"))->isEnabled());
    for (int t = 1; t <= 4; ++t)
      QCOMPARE(w<QCheckBox>(s, nazwa('c', SUMATORY, t, REJESTR))->text(), QString());
    // The Polish-only choice is never shown.
    QVERIFY(!w<QComboBox>(s, QStringLiteral("dd_28000308d"))->isVisibleTo(s));
    QVERIFY(!w<QLabel>(s, QStringLiteral("dl_28000308d"))->isVisibleTo(s));
  }

  // Ticking a kind turns the threshold on; its level can then be set.
  void thresholdKindReachesTheModel() {
    zestaw();
    auto* p = ekran<Tfr_sekcja_39>();
    auto* g = w<QGroupBox>(p, nazwa('d', PROGI, 2, RODZAJ));
    auto* pierwszy = w<QCheckBox>(g, g->objectName() + QStringLiteral("01"));
    const QString rodzaj = pierwszy->text();
    QTest::mouseClick(pierwszy, Qt::LeftButton);
    QCOMPARE(wartosc(u(), adres(PROGI, 0, 2, RODZAJ)), rodzaj);
    p = ekran<Tfr_sekcja_39>();
    QVERIFY(p->findChild<QCheckBox*>(pierwszy->objectName())->isChecked());
    QCOMPARE(p->findChild<QGroupBox*>(g->objectName())->title(), QString());
    auto* poziom = w<QLineEdit>(p, nazwa('e', PROGI, 2, POZIOM));
    QVERIFY(poziom->isEnabled());
    wpisz(poziom, QStringLiteral("12.5"));
    QVERIFY(QString::fromStdString(u().raport()).contains(QStringLiteral("Threshold 2 [ ")));
    QCOMPARE(wartosc(u(), adres(PROGI, 0, 2, POZIOM)).toDouble(), 12.5);
  }

  // A click on an archive-rate or SMS check box leaves it without a caption once it is bound
  // again; the shared caption follows column 1's.
  void clickedCheckBoxesKeepTheirCaptionsShared_data() {
    QTest::addColumn<int>("kolumna");
    QTest::addColumn<int>("element");
    QTest::newRow("archive rate 1") << 1 << int(ARCHIWUM);
    QTest::newRow("sms 1") << 1 << int(SMS);
    QTest::newRow("archive rate 3") << 3 << int(ARCHIWUM);
    QTest::newRow("sms 4") << 4 << int(SMS);
  }
  void clickedCheckBoxesKeepTheirCaptionsShared() {
    QFETCH(int, kolumna);
    QFETCH(int, element);
    zestaw();
    const auto pp = std::uint8_t(element);
    QTest::mouseClick(w<QCheckBox>(ekran<Tfr_sekcja_39>(),
                                   nazwa('d', PROGI, kolumna, RODZAJ) + QStringLiteral("01")),
                      Qt::LeftButton);
    auto* p = ekran<Tfr_sekcja_39>();
    auto* c = w<QCheckBox>(p, nazwa('c', PROGI, kolumna, pp));
    QVERIFY(c->isEnabled() && !c->isChecked());
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(c->height() / 2, c->height() / 2));
    p = ekran<Tfr_sekcja_39>();
    c = w<QCheckBox>(p, c->objectName());
    QVERIFY(c->isChecked());
    QCOMPARE(c->text(), QString());
    std::uint8_t flagi = 0;
    u().opis_elementu(adres(PROGI, 0, kolumna, pp), flagi);
    QVERIFY(flagi & FLAGA_ZAZNACZONY);
    auto* wspolny = w<QLabel>(
        p, pp == ARCHIWUM ? QStringLiteral("cl_2700010Ac") : QStringLiteral("cl_2700010Cc"));
    QCOMPARE(wspolny->text(), tekst(u(), adres(PROGI, 0, 1, pp)));
    // The exceed check box keeps its own.
    auto* przekroczenie = w<QCheckBox>(p, nazwa('c', PROGI, kolumna, PRZEKROCZENIE));
    QTest::mouseClick(przekroczenie, Qt::LeftButton);
    przekroczenie = w<QCheckBox>(ekran<Tfr_sekcja_39>(), przekroczenie->objectName());
    QCOMPARE(przekroczenie->text(), tekst(u(), adres(PROGI, 0, kolumna, PRZEKROCZENIE)));
  }

  // A totaliser's mode rebuilds the screens around its own.
  void totaliserModeReachesTheModel() {
    zestaw();
    auto* d = w<QComboBox>(ekran<Tfr_sekcja_40>(), nazwa('d', SUMATORY, SUM_1, TRYB));
    QCOMPARE(d->currentIndex(), 0);
    d->setCurrentIndex(1);
    QCOMPARE(wartosc(u(), adres(SUMATORY, 0, SUM_1, TRYB)), d->itemText(1));
    QVERIFY(QString::fromStdString(u().raport())
                .contains(QStringLiteral("Totaliser 1\r\n          Mode -> ") + d->itemText(1)));
    // Kept through the rebuild, and still over the value's screen made anew.
    auto* s = ekran<Tfr_sekcja_40>();
    QCOMPARE(w<QComboBox>(s, d->objectName())->currentIndex(), 1);
    QVERIFY(s->isAncestorOf(okno()->kontener()->childAt(s->geometry().center())));
    QVERIFY(ekran<Tfr_sekcja_39>());
  }

  // The archive check boxes show their caption once, at the left: a click on any of them leaves
  // it without one after the model has bound it again.
  void clickedArchiveCheckBoxKeepsNoCaption() {
    auto* model = new sett_skryptowy;
    model->sekcje = {SUMATORY};
    for (int t = 1; t <= 4; ++t)
      model->elementy[adres(SUMATORY, 0, t, REJESTR)] = {"Hourly && archived"};
    model->wynik_zdarzen = 0;  // bind the check box again
    auto* s = ekran_skryptowy<Tfr_sekcja_40>(*glowne, skryptowe, model, SUMATORY, QSize(700, 300));
    QVERIFY(s);
    auto* wspolny = w<QLabel>(s, QStringLiteral("cl_28000107c"));
    QCOMPARE(wspolny->text(), QStringLiteral("Hourly && archived"));
    model->elementy[adres(SUMATORY, 0, 1, REJESTR)].tekst = "Archived";
    for (int t : {3, 1}) {
      auto* c = w<QCheckBox>(s, nazwa('c', SUMATORY, t, REJESTR));
      QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(c->height() / 2, c->height() / 2));
      QCOMPARE(c->text(), QString());
    }
    QCOMPARE(model->nacisniete(), (std::vector<std::uint32_t>{adres(SUMATORY, 0, 3, REJESTR),
                                                              adres(SUMATORY, 0, 1, REJESTR)}));
    QCOMPARE(wspolny->text(), QStringLiteral("Archived"));
  }

  // Twelve H and L totalisers at once: the thirteenth is refused with the model's message and
  // shows Off again.
  void thirteenthHOrLTotaliserRefused() {
    zestaw();
    int wlaczone = 0;
    kazda_z_sumatorami([&] {
      for (std::uint8_t n : {SUM_H, SUM_L})
        if (wlaczone < 12) {
          wybierz(adres(SUMATORY, 0, n, TRYB), DOBOWY);
          if (wartosc(u(), adres(SUMATORY, 0, n, TRYB)) == QLatin1String("Daily")) ++wlaczone;
        }
      return wlaczone < 12;
    });
    QCOMPARE(wlaczone, 12);
    // The next value with totalisers, on its screen.
    bool minieta = false, dalej = false;
    kazda_z_sumatorami([&] {
      if (wartosc(u(), adres(SUMATORY, 0, SUM_L, TRYB)) != QLatin1String("Off")) {
        minieta = true;
        return true;
      }
      dalej = minieta;
      return !minieta;
    });
    QVERIFY(dalej);
    okno()->pokaz_ramki();
    skrypt->zadane.clear();
    auto* d = w<QComboBox>(ekran<Tfr_sekcja_40>(), nazwa('d', SUMATORY, SUM_L, TRYB));
    d->setCurrentIndex(DOBOWY);
    QCOMPARE(skrypt->zadane.size(), std::size_t(1));
    QCOMPARE(skrypt->zadane[0].tekst,
             QStringLiteral("The totaliser cannot be turned on. No more than 12 totalisers L and "
                            "H can be used at once."));
    QCOMPARE(wartosc(u(), adres(SUMATORY, 0, SUM_L, TRYB)), QStringLiteral("Off"));
    QCOMPARE(w<QComboBox>(ekran<Tfr_sekcja_40>(), d->objectName())->currentIndex(), 0);
  }

  // Every language's texts fit their places, with every element of the columns shown.
  void nothingOverlapsOrIsClipped_data() {
    QTest::addColumn<int>("jezyk");
    for (int j = 0; j < LICZBA_JEZYKOW_PROGRAMU; ++j) QTest::addRow("language %d", j) << j;
  }
  void nothingOverlapsOrIsClipped() {
    QFETCH(int, jezyk);
    zamknij_glowne(glowne);
    otworz_glowne(jezyk);
    zestaw();
    for (int t = 1; t <= 4; ++t) {
      wybierz(adres(PROGI, 0, t, RODZAJ), 0);
      wybierz(adres(SUMATORY, 0, t, TRYB), 1);
    }
    okno()->pokaz_ramki();
    bez_nakladania(ekran<Tfr_sekcja_39>());
    bez_nakladania(ekran<Tfr_sekcja_40>());
  }
};

QTEST_MAIN(Sekcja3940)
#include "sekcja_39_40_test.moc"
