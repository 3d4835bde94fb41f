// Every screen and dialog the program registers, refreshed over configured sets of both device
// types: a typical R740 set tied to its fuel, and a K740 set with its three main systems
// installed. After a refresh, every control named after an element (binding/nazwa_kontrolki.h)
// whose element the model shows has been bound, which the model sees as that element described
// during the refresh. A control that a refresh leaves out would keep its layout text and send its
// events against an element it never showed.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <functional>
#include <memory>
#include <set>

#include "binding/nazwa_kontrolki.h"
#include "ekrany.h"
#include "glowne_testowe.h"
#include "model/kody_sett.h"
#include "model/sett.h"
#include "platform/grupa_radiowa.h"
#include "ramka/okno_sekcji.h"
#include "ramka/ramka_sekcji.h"
#include "sett_skryptowy.h"
#include "sett_z_awaria.h"
#include "test_glownego_okna.h"
#include "uChild.h"
#include "uMain.h"
#include "uklady_testowe.h"

namespace {

// The set of a window, passed through, with the elements described since the test last looked.
class sett_sledzony : public sett_z_awaria {
 public:
  explicit sett_sledzony(std::unique_ptr<sett> m) : sett_z_awaria(std::move(m)) {
    przy_opisie = [this](std::uint32_t adres) { opisane.insert(adres); };
  }
  std::set<std::uint32_t> opisane;
};

constexpr int LICZBA_GRUP = 11;
// The wizard's answers for systems A, B and C: water through a differential-pressure device, its
// pressure nominal; a gas through one, its pressure and temperature measured; superheated steam
// through one.
const std::vector<std::uint8_t> ODPOWIEDZI[] = {{1, 0, 2, 1}, {8, 3, 0, 0}, {4, 0, 2}};
// The serial port's protocol: GSM gives the text messages their group.
constexpr std::uint32_t PROTOKOL = 0x36000010;
constexpr std::uint8_t GSM = 2;
// Elements that open the dialogs.
constexpr std::uint32_t INSTALACJA_A = 0x14000105, DODAJ_WARTOSC_A = 0x20000005,
                        RODZAJ_WARTOSCI = 0x3A000005, ZMIEN_FORMULE = 0x3A000008,
                        HASLO_ADMINISTRATORA = 0x38000006, DODAJ_UZYTKOWNIKA = 0x38000008,
                        PIERWSZY_UZYTKOWNIK = 0x38010007, HASLO_STRONY = 0x36000026;
constexpr std::uint8_t OBLICZANA = 3;  // the kind of value computed by a formula
constexpr int EDYCJA_UZYTKOWNIKA = 1;  // in the context menu of a user's name

// What a grid or scroll box (kind h) holds is bound with it, by its screen: rows of tiles are
// elements tile by tile, not as rows.
bool w_pojemniku(const QWidget* k, const QWidget* ekran) {
  for (const QWidget* w = k->parentWidget(); w && w != ekran; w = w->parentWidget()) {
    const auto n = rozbierz_nazwe(w->objectName());
    if (n && n->rodzaj == K_POJEMNIK) return true;
  }
  return false;
}

// The control names the refresh of `ekran` should have bound and has not: those named after an
// element that the model shows and that was not described meanwhile.
QStringList niezwiazane(const QWidget* ekran, sett_sledzony& u, int& pokazane) {
  const std::set<std::uint32_t> opisane = u.opisane;
  QStringList n;
  for (const QWidget* k : ekran->findChildren<QWidget*>()) {
    const auto nazwa = rozbierz_nazwe(k->objectName());
    if (!nazwa || nazwa->rola != nazwa->rodzaj || nazwa->nr_opcji > 0) continue;
    if (w_pojemniku(k, ekran)) continue;
    std::uint8_t flagi = 0;
    u.opis_elementu(nazwa->adres, flagi);
    if (!(flagi & FLAGA_WIDOCZNY)) continue;
    ++pokazane;
    if (!opisane.count(nazwa->adres)) n << ekran->objectName() + u' ' + k->objectName();
  }
  return n;
}

// How each dialog is opened in the model: the events a user sends, the last of which the model
// answers with the dialog's number, and how many of the model's dialogs are then open.
struct otwarcie {
  int okno;
  int poziomy;
  std::function<int(sett&)> zdarzenia;
};

const std::vector<otwarcie>& otwarcia() {
  static const std::vector<otwarcie> o = {
      {57, 1, [](sett& u) { return u.nacisnij(INSTALACJA_A); }},
      {58, 1, [](sett& u) { return u.klik(DODAJ_WARTOSC_A, false); }},
      {59, 2,
       [](sett& u) {
         if (u.klik(DODAJ_WARTOSC_A, false) != 58) return 0;
         u.wybierz(RODZAJ_WARTOSCI, OBLICZANA);
         return int(u.nacisnij(ZMIEN_FORMULE));
       }},
      {60, 1, [](sett& u) { return u.nacisnij(DODAJ_UZYTKOWNIKA); }},
      {61, 1,
       [](sett& u) {
         if (u.nacisnij(DODAJ_UZYTKOWNIKA) != 60) return 0;
         u.wpisz(adres(60, 0, 0, 3), "anna", 0, 0);
         u.wpisz(adres(60, 0, 0, 4), "2468", 0, 0);
         u.wpisz(adres(60, 0, 0, 5), "2468", 0, 0);
         u.nacisnij(adres(60, 0, 0, 7));
         if (u.klik(PIERWSZY_UZYTKOWNIK, true) != cd_menu) return 0;
         return int(u.komenda(std::uint8_t(KOM_KONTEKST + EDYCJA_UZYTKOWNIKA)));
       }},
      {62, 1, [](sett& u) { return u.nacisnij(HASLO_ADMINISTRATORA); }},
      {63, 1, [](sett& u) { return u.nacisnij(HASLO_STRONY); }},
  };
  return o;
}

// One control of each kind a section binds, named after element ADRES_PROBY of its section, and
// the text it shows once bound.
constexpr std::uint8_t ADRES_PROBY = 0x10;
const char* const RODZAJE[] = {"text label",
                               "text line",
                               "text memo",
                               "link",
                               "check box",
                               "drop-down list",
                               "radio group",
                               "group of radio buttons",
                               "group of check boxes",
                               "edit",
                               "button"};

// A group box with two members of class T.
template <class T>
QGroupBox* grupa(QWidget* rodzic) {
  auto* g = new QGroupBox(rodzic);
  g->resize(200, 100);
  for (int i = 1; i <= 2; ++i) (new T(g))->move(10, 20 * i);
  return g;
}

// The control of kind `rodzaj` on `rodzic`, named after element ADRES_PROBY of `sekcja`.
QWidget* dodaj_kontrolke(const QString& rodzaj, QWidget* rodzic, std::uint8_t sekcja) {
  QWidget* k = nullptr;
  char litera = K_OPIS;
  if (rodzaj == QLatin1String("text label")) {
    k = new QLabel(rodzic);
  } else if (rodzaj == QLatin1String("text line")) {
    k = new QLineEdit(rodzic);
  } else if (rodzaj == QLatin1String("text memo")) {
    k = new QPlainTextEdit(rodzic);
  } else if (rodzaj == QLatin1String("link")) {
    k = new QLabel(rodzic), litera = K_LINK;
  } else if (rodzaj == QLatin1String("check box")) {
    k = new QCheckBox(rodzic), litera = K_CHECK;
  } else if (rodzaj == QLatin1String("drop-down list")) {
    k = new QComboBox(rodzic), litera = K_WYBOR;
  } else if (rodzaj == QLatin1String("radio group")) {
    k = new grupa_radiowa(rodzic), litera = K_WYBOR;
  } else if (rodzaj == QLatin1String("group of radio buttons")) {
    k = grupa<QRadioButton>(rodzic), litera = K_WYBOR;
  } else if (rodzaj == QLatin1String("group of check boxes")) {
    k = grupa<QCheckBox>(rodzic), litera = K_WYBOR;
  } else if (rodzaj == QLatin1String("edit")) {
    k = new QLineEdit(rodzic), litera = K_EDIT;
  } else if (rodzaj == QLatin1String("button")) {
    k = new QPushButton(rodzic), litera = K_PRZYCISK;
  }
  if (!k) return nullptr;
  const std::uint32_t a = std::uint32_t(sekcja) << 24 | ADRES_PROBY;
  k->setObjectName(QString(2, QLatin1Char(litera)) + u'_' +
                   QStringLiteral("%1").arg(a, 8, 16, QLatin1Char('0')).toUpper() +
                   QLatin1Char(litera));
  int nr = 0;
  for (QAbstractButton* c : k->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
    c->setObjectName(nazwa_czlonka(k->objectName(), ++nr));
  return k;
}

// What the bound control shows of its element: its text, its first option or its value.
QString pokazane(const QWidget* k) {
  if (auto* c = qobject_cast<const QComboBox*>(k)) return c->itemText(0);
  if (auto* r = qobject_cast<const grupa_radiowa*>(k)) return r->pozycje().value(0);
  if (auto* g = qobject_cast<const QGroupBox*>(k)) {
    auto* czlonek = g->findChild<QAbstractButton*>(nazwa_czlonka(g->objectName(), 1));
    return czlonek ? czlonek->text() : QString();
  }
  if (auto* l = qobject_cast<const QLabel*>(k)) return l->text();
  if (auto* e = qobject_cast<const QLineEdit*>(k)) return e->text();
  if (auto* m = qobject_cast<const QPlainTextEdit*>(k)) return m->toPlainText();
  if (auto* b = qobject_cast<const QAbstractButton*>(k)) return b->text();
  return {};
}

class ekran_probny : public ramka_sekcji {
 public:
  ekran_probny(TfrChild* w, sett* u, const QString& rodzaj) : ramka_sekcji(w, u) {
    setObjectName(QStringLiteral("fr_sekcja_54"));
    resize(400, 300);
    kontrolka = dodaj_kontrolke(rodzaj, this, 0x36);
    zaloz({});
  }
  QWidget* kontrolka;
};

class okno_probne : public okno_sekcji {
 public:
  okno_probne(TfrChild* w, sett* u, const QString& rodzaj) : okno_sekcji(w, u) {
    setObjectName(QStringLiteral("fr_sekcja_60"));
    resize(400, 300);
    kontrolka = dodaj_kontrolke(rodzaj, this, 0x3C);
    zaloz();
  }
  QWidget* kontrolka;
};

}  // namespace

class WiazanieEkranow : public test_glownego_okna {
  Q_OBJECT

  // The active window's set, from now on passed through one that notes what is described; its
  // screens are made again over it.
  sett_sledzony& sledz(TfrChild* w) {
    auto* s = new sett_sledzony(std::move(w->ustawienia));
    w->ustawienia.reset(s);
    return *s;
  }

 private slots:
  void everyNamedControlIsBoundByItsRefresh() {
    std::set<int> ekrany, okna;
    QStringList bledy;
    for (const bool r740 : {true, false}) {
      if (r740) {
        skrypt->dialogi.push_back([](QDialog& d) {
          d.findChild<QRadioButton*>(QStringLiteral("RBTpaliwo_gaz"))->click();
          return int(QDialog::Accepted);
        });
        glowne->findChild<QAction*>(QStringLiteral("MPK_13"))->trigger();
      } else {
        nowy_k740(*glowne, {}, 1);
        for (int uklad = 0; uklad < 3; ++uklad)
          QVERIFY(kreator(*glowne->aktywne()->ustawienia, uklad, ODPOWIEDZI[uklad]));
      }
      TfrChild* w = glowne->aktywne();
      QVERIFY(w);
      const QString zestaw = r740 ? QStringLiteral("R740: ") : QStringLiteral("K740: ");
      sett_sledzony& u = sledz(w);
      u.wybierz(PROTOKOL, GSM);
      // Each screen once its group shows it; those that only a move on another screen brings up,
      // alone, as the set stands after the last group.
      const auto sprawdz_ramki = [&] {
        for (QWidget* r : w->ramki) {
          auto* ekran = qobject_cast<ramka_sekcji*>(r);
          QVERIFY(ekran);
          u.opisane.clear();
          ekran->odswiez();
          int pokazane = 0;
          for (const QString& n : niezwiazane(ekran, u, pokazane)) bledy << zestaw + n;
          if (pokazane > 0) ekrany.insert(ekran->sekcja());
        }
      };
      for (int g = 1; g <= LICZBA_GRUP; ++g) {
        u.komenda(std::uint8_t(KOM_GRUPA + g));
        w->usun_ramki();
        w->utworz_ramki(u.lista_sekcji());
        sprawdz_ramki();
      }
      for (int s : zarejestrowane_ramki()) {
        if (ekrany.count(s)) continue;
        w->usun_ramki();
        w->utworz_ramki({std::uint8_t(s)});
        sprawdz_ramki();
      }
      w->usun_ramki();
      for (const otwarcie& o : otwarcia()) {
        if (o.zdarzenia(u) != o.okno) {
          for (int i = 0; i < o.poziomy; ++i) u.komenda(KOM_ZAMKNIJ_OKNO);
          continue;
        }
        std::unique_ptr<QDialog> d(utworz_okno_sekcji(o.okno, w, &u));
        auto* okno = qobject_cast<okno_sekcji*>(d.get());
        QVERIFY(okno);
        u.opisane.clear();
        okno->odswiez();
        int pokazane = 0;
        for (const QString& n : niezwiazane(okno, u, pokazane)) bledy << zestaw + n;
        if (pokazane > 0) okna.insert(o.okno);
        d.reset();
        for (int i = 0; i < o.poziomy; ++i) u.komenda(KOM_ZAMKNIJ_OKNO);
      }
      w->ustawienia->zapisz();
    }
    QVERIFY2(bledy.isEmpty(), qPrintable(bledy.join(u'\n')));
    for (int s : zarejestrowane_ramki()) QVERIFY2(ekrany.count(s), qPrintable(QString::number(s)));
    for (int s : zarejestrowane_okna()) QVERIFY2(okna.count(s), qPrintable(QString::number(s)));
  }

  // A dialog binds every kind of control a screen binds, each the same way.
  void aDialogBindsEveryKindAScreenBinds_data() {
    QTest::addColumn<QString>("rodzaj");
    for (const char* r : RODZAJE) QTest::newRow(r) << QString::fromLatin1(r);
  }
  void aDialogBindsEveryKindAScreenBinds() {
    QFETCH(QString, rodzaj);
    auto* u = new sett_skryptowy;
    for (std::uint32_t sekcja : {0x36u, 0x3Cu})
      u->elementy[sekcja << 24 | ADRES_PROBY] = {
          .tekst = "Shown",
          .flagi = FLAGA_WIDOCZNY | FLAGA_AKTYWNY | FLAGA_EDYTOWALNY,
          .lista_wyboru = {"One", "Two"},
          .wybrany = 0,
          .wartosc = "12",
      };
    TfrChild* w = okno_w_obszarze(*glowne, std::unique_ptr<sett>(u));
    auto* ekran = new ekran_probny(w, u, rodzaj);
    okno_probne okno(w, u, rodzaj);
    QVERIFY(ekran->kontrolka && okno.kontrolka);
    const QString oczekiwany = pokazane(ekran->kontrolka);
    QVERIFY(!oczekiwany.isEmpty());
    QCOMPARE(pokazane(okno.kontrolka), oczekiwany);
  }
};

QTEST_MAIN(WiazanieEkranow)
#include "wiazanie_ekranow_test.moc"
