// What each kind of bound control shows of its element's state flags (visible, active, highlighted,
// checked, editable): shown, enabled, colour, cursor and check state after binding, for every
// combination of the flags its kind reads. The controls stand on a section screen, or on a section
// dialog for the kinds both bind alike, inside a real settings window over a scripted set that
// gives each element the row's flags.
//
// Rows held elsewhere, and not repeated here (tests/ui):
//   wiazanie_test      editFlags (an edit's four shown cases), comboFlags, checkBox (checked,
//                      unchecked, inactive checked), radioGroup (an active group is not enabled
//                      by it), choiceGroupMembers (active and inactive groups),
//                      linkFollowsItsElement (active and inactive links), buttonPictureAndContainer
//                      (an inactive button, a shown and a hidden picture and container),
//                      textBlock (a hidden text block), hiddenElementChangesOnlyVisibility;
//   ramka_sekcji_test  cellColours (every cell colour of both grid kinds),
//                      gridFillerShowsCellsByTheirFlags (an inactive last cell: default cursor),
//                      gridCursorFollowsTheLastShownCell (the cursor over sequences of cells);
//   kafelki_test       tileShowsItsFlags (active, inactive, highlighted, hidden and empty tiles),
//                      hiddenListHidesCaptionAndBuildsNothing.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QtTest>
#include <memory>

#include "binding/Obsluga_kontrolek.h"
#include "binding/memo_formuly.h"
#include "platform/grupa_radiowa.h"
#include "platform/siatka.h"
#include "ramka/kafelki.h"
#include "ramka/okno_sekcji.h"
#include "ramka/ramka_sekcji.h"
#include "sett_skryptowy.h"
#include "test_glownego_okna.h"
#include "uChild.h"

namespace {

constexpr std::uint8_t W = FLAGA_WIDOCZNY, A = FLAGA_AKTYWNY, H = FLAGA_WYROZNIONY,
                       C = FLAGA_ZAZNACZONY, E = FLAGA_EDYTOWALNY;

// Every control of a row carries this element; grids and tile lists their own below.
constexpr std::uint32_t ELEMENT = 0x31000005;
constexpr std::uint32_t SIATKA = 0x31000006;
constexpr std::uint32_t LISTA = 0x31000009;

// Cell n (from 1) of the grid; tile k of the first row of the tile list.
constexpr std::uint32_t komorka(int n) {
  return (SIATKA & 0xFF00FFFFu) | std::uint32_t(n) << 16;
}
constexpr std::uint32_t kafelek(int k) {
  return LISTA | std::uint32_t(k) << 16 | 0x100u;
}

enum class rodzaj {
  edit,
  memo_formuly,
  memo_opisu,
  combo,
  check,
  radio,
  grupa_radiowych,
  grupa_checkow,
  link,
  obraz,
  przycisk,
  siatka,           // a systems grid as a whole: shown, and filled, or not
  siatka_ukladow,   // its cells: text colour and cursor follow the active bit
  siatka_ustawien,  // a system's settings grid: always blue, the layout's cursor stays
  kafelki,
};

class ekran_testowy : public ramka_sekcji {
 public:
  ekran_testowy(TfrChild* w, sett* u) : ramka_sekcji(w, u) {
    setObjectName(QStringLiteral("fr_sekcja_49"));
    resize(700, 500);
  }
  void zwiaz(siatka* g, wariant_siatki wariant) {
    if (g) uzyj_siatki(g, wariant);
    zaloz({});
  }
  // A tile list is built by its screen's own refresh, as the screens that have one do.
  void odswiez() override {
    if (auto* l = findChild<lista_kafelkow*>())
      buduj_kafelki(this, l);
    else
      ramka_sekcji::odswiez();
  }
};

class okno_testowe : public okno_sekcji {
 public:
  okno_testowe(TfrChild* w, sett* u) : okno_sekcji(w, u) {
    setObjectName(QStringLiteral("fr_sekcja_58"));
    resize(700, 500);
  }
  void zwiaz() { zaloz(); }
};

template <typename T>
T* dodaj(QWidget* rodzic, const QString& nazwa) {
  auto* k = new T(rodzic);
  k->setObjectName(nazwa);
  return k;
}

// The name of the control of kind `k` in role `rola` for the element at `adres`.
QString nazwa(char k, char rola, std::uint32_t adres = ELEMENT) {
  return QString(QLatin1Char(k)) + QLatin1Char(rola) + u'_' +
         QString::number(adres, 16).toUpper().rightJustified(8, u'0') + QLatin1Char(k);
}

// The controls of one kind, named after their elements, on `rodzic`.
void zbuduj(QWidget* rodzic, rodzaj r) {
  switch (r) {
    case rodzaj::edit:
      dodaj<QLineEdit>(rodzic, nazwa('e', 'e'));
      dodaj<QLabel>(rodzic, nazwa('e', 'l'));
      dodaj<QLabel>(rodzic, nazwa('e', 'u'));
      break;
    case rodzaj::memo_formuly:
      dodaj<memo_formuly>(rodzic, nazwa('e', 'e'));
      dodaj<QLabel>(rodzic, nazwa('e', 'l'));
      break;
    case rodzaj::memo_opisu:
      dodaj<QPlainTextEdit>(rodzic, nazwa('a', 'a'));
      break;
    case rodzaj::combo:
      dodaj<QComboBox>(rodzic, nazwa('d', 'd'));
      dodaj<QLabel>(rodzic, nazwa('d', 'l'));
      break;
    case rodzaj::check:
      dodaj<QCheckBox>(rodzic, nazwa('c', 'c'));
      break;
    case rodzaj::radio:
      dodaj<grupa_radiowa>(rodzic, nazwa('d', 'd'));
      break;
    case rodzaj::grupa_radiowych:
    case rodzaj::grupa_checkow: {
      auto* g = dodaj<QGroupBox>(rodzic, nazwa('d', 'd'));
      const QString czlonek = nazwa_czlonka(g->objectName(), 1);
      if (r == rodzaj::grupa_radiowych)
        dodaj<QRadioButton>(g, czlonek);
      else
        dodaj<QCheckBox>(g, czlonek);
      break;
    }
    case rodzaj::link:
      dodaj<QLabel>(rodzic, nazwa('b', 'b'));
      break;
    case rodzaj::obraz:
      dodaj<QLabel>(rodzic, nazwa('f', 'f'))->setGeometry(0, 0, 320, 160);
      break;
    case rodzaj::przycisk:
      dodaj<QPushButton>(rodzic, nazwa('g', 'g'));
      break;
    case rodzaj::siatka:
    case rodzaj::siatka_ukladow:
    case rodzaj::siatka_ustawien: {
      auto* g = dodaj<siatka>(rodzic, nazwa('h', 'h', SIATKA));
      g->ustaw_domyslna_szerokosc(40);
      g->ustaw_domyslna_wysokosc(40);
      g->ustaw_kolumny(r == rodzaj::siatka_ustawien ? 3 : 8);
      g->ustaw_wiersze(r == rodzaj::siatka_ustawien ? 1 : 2);
      // The settings grids' layouts give them the hand cursor.
      if (r == rodzaj::siatka_ustawien) g->setCursor(Qt::PointingHandCursor);
      break;
    }
    case rodzaj::kafelki:
      dodaj<lista_kafelkow>(rodzic, nazwa('h', 'h', LISTA))->setGeometry(0, 0, 400, 200);
      dodaj<QLabel>(rodzic, nazwa('h', 'l', LISTA));
      break;
  }
}

// What the model says of the row's elements: the row's flags go to the control's element, or to
// the grid's second cell (after an active first one) or the list's first tile.
void opisz_elementy(sett_skryptowy& u, rodzaj r, std::uint8_t flagi) {
  switch (r) {
    case rodzaj::siatka:
      u.elementy[SIATKA] = {.tekst = "", .flagi = flagi, .lista_elementow = {2}};
      u.elementy[komorka(1)] = {.tekst = "a", .flagi = W | A};
      u.elementy[komorka(2)] = {.tekst = "x", .flagi = W | A};
      break;
    case rodzaj::siatka_ukladow:
    case rodzaj::siatka_ustawien:
      u.elementy[SIATKA] = {.tekst = "", .flagi = W, .lista_elementow = {2}};
      u.elementy[komorka(1)] = {.tekst = "a", .flagi = W | A};
      u.elementy[komorka(2)] = {.tekst = "x", .flagi = flagi};
      break;
    case rodzaj::kafelki:
      u.elementy[LISTA] = {.tekst = "Values", .flagi = W, .lista_elementow = {1}};
      u.elementy[kafelek(1)] = {.tekst = "P", .flagi = flagi};
      break;
    default:
      u.elementy[ELEMENT] = {
          .tekst = "Tryb", .flagi = flagi, .lista_wyboru = {"jeden"}, .wybrany = 0, .wartosc = "1"};
      break;
  }
  u.lcd[0] = 1;
}

QString widocznosc(const QWidget* k) {
  return k->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown");
}
QString dostepnosc(const QWidget* k) {
  return k->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled");
}
QString stan(const QWidget* k) {
  return widocznosc(k) + u' ' + dostepnosc(k);
}

// The background of an input field: the window colour, the button face, or what the style gave
// (a drop-down list is painted as a button: both of its colours count).
QString tlo(const QWidget* k, bool lista) {
  const QPalette ogolna = QApplication::palette(k);
  const QPalette p = k->palette();
  const auto w_kolorze = [&](QPalette::ColorRole rola) {
    const QColor c = ogolna.color(rola);
    return p.color(QPalette::Base) == c && (!lista || p.color(QPalette::Button) == c);
  };
  if (w_kolorze(QPalette::Base)) return QStringLiteral("window");
  if (w_kolorze(QPalette::Button)) return QStringLiteral("face");
  return QStringLiteral("default");
}

QString kolor_komorki_slowem(const QColor& c) {
  if (c == kolor_komorki()) return QStringLiteral("window");
  if (c == kolor_wolnej_komorki()) return QStringLiteral("face");
  if (c == kolor_wyroznienia()) return QStringLiteral("yellow");
  return c.name();
}

QString kolor_tekstu_komorki(const QString& znaczniki) {
  if (znaczniki.isEmpty()) return QStringLiteral("empty");
  if (znaczniki.contains(QLatin1String("color=\"clBlue\""))) return QStringLiteral("blue");
  if (znaczniki.contains(QLatin1String("color=\"clBlack\""))) return QStringLiteral("black");
  return QStringLiteral("other");
}

QString kursor(const QWidget* k) {
  return k->cursor().shape() == Qt::PointingHandCursor ? QStringLiteral("hand")
                                                       : QStringLiteral("arrow");
}

// The row's controls after binding, in words.
QString opisz_stan(QWidget* rodzic, rodzaj r) {
  const auto znajdz = [rodzic](const QString& n) {
    QWidget* k = rodzic->findChild<QWidget*>(n);
    if (!k) qWarning("no control %s", qPrintable(n));
    return k;
  };
  switch (r) {
    case rodzaj::edit: {
      QWidget* e = znajdz(nazwa('e', 'e'));
      return QStringLiteral("edit %1 %2; caption %3; unit %4")
          .arg(stan(e), tlo(e, false), stan(znajdz(nazwa('e', 'l'))),
               stan(znajdz(nazwa('e', 'u'))));
    }
    case rodzaj::memo_formuly: {
      QWidget* m = znajdz(nazwa('e', 'e'));
      return QStringLiteral("memo %1 %2; caption %3")
          .arg(stan(m), tlo(m, false), stan(znajdz(nazwa('e', 'l'))));
    }
    case rodzaj::memo_opisu:
      return QStringLiteral("memo ") + widocznosc(znajdz(nazwa('a', 'a')));
    case rodzaj::combo: {
      QWidget* c = znajdz(nazwa('d', 'd'));
      return QStringLiteral("combo %1 %2; caption %3")
          .arg(stan(c), tlo(c, true), stan(znajdz(nazwa('d', 'l'))));
    }
    case rodzaj::check: {
      auto* c = qobject_cast<QCheckBox*>(znajdz(nazwa('c', 'c')));
      return QStringLiteral("check %1 %2")
          .arg(stan(c), c->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked"));
    }
    case rodzaj::radio:
      return QStringLiteral("radio ") + stan(znajdz(nazwa('d', 'd')));
    case rodzaj::grupa_radiowych:
    case rodzaj::grupa_checkow: {
      QWidget* g = znajdz(nazwa('d', 'd'));
      return QStringLiteral("group %1; member %2")
          .arg(stan(g), stan(znajdz(nazwa_czlonka(g->objectName(), 1))));
    }
    case rodzaj::link: {
      QWidget* l = znajdz(nazwa('b', 'b'));
      const QColor c = l->palette().color(QPalette::WindowText);
      const QString kolor = c == QColor(Qt::blue) ? QStringLiteral("blue")
                            : c == QApplication::palette(l).color(QPalette::WindowText)
                                ? QStringLiteral("plain")
                                : c.name();
      return QStringLiteral("link %1 %2 %3").arg(widocznosc(l), kolor, kursor(l));
    }
    case rodzaj::obraz: {
      auto* o = qobject_cast<QLabel*>(znajdz(nazwa('f', 'f')));
      return QStringLiteral("picture %1 %2")
          .arg(widocznosc(o),
               o->pixmap().isNull() ? QStringLiteral("blank") : QStringLiteral("painted"));
    }
    case rodzaj::przycisk:
      return QStringLiteral("button ") + stan(znajdz(nazwa('g', 'g')));
    case rodzaj::siatka:
    case rodzaj::siatka_ukladow:
    case rodzaj::siatka_ustawien: {
      auto* g = qobject_cast<siatka*>(znajdz(nazwa('h', 'h', SIATKA)));
      return QStringLiteral("grid %1 %2; cell %3 %4")
          .arg(widocznosc(g), kursor(g), kolor_komorki_slowem(g->kolor(1, 0)),
               kolor_tekstu_komorki(g->tekst(1, 0)));
    }
    case rodzaj::kafelki: {
      QWidget* l = znajdz(nazwa('h', 'h', LISTA));
      const QString poczatek = QStringLiteral("list %1; caption %2")
                                   .arg(widocznosc(l), widocznosc(znajdz(nazwa('h', 'l', LISTA))));
      auto* w = l->findChild<wiersz_kafelkow*>(nazwa('b', 'b', LISTA | 0x100u));
      if (!w) return poczatek + QStringLiteral("; no tiles");
      // The cursor follows the tile under the mouse.
      const QPoint srodek = w->visualItemRect(w->item(0, 0)).center();
      QMouseEvent ruch(QEvent::MouseMove, srodek, w->viewport()->mapToGlobal(srodek), Qt::NoButton,
                       Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(w->viewport(), &ruch);
      return poczatek + QStringLiteral("; tile %1 %2 %3")
                            .arg(kolor_komorki_slowem(w->kolor(0, 0)),
                                 kolor_tekstu_komorki(w->tekst(0, 0)), kursor(w->viewport()));
    }
  }
  return {};
}

}  // namespace

class FlagiKontrolek : public test_glownego_okna {
  Q_OBJECT
  std::unique_ptr<TfrChild> okno;
  sett_skryptowy* model = nullptr;

 private slots:
  void init() {
    test_glownego_okna::init();
    auto m = std::make_unique<sett_skryptowy>();
    model = m.get();
    okno = std::make_unique<TfrChild>(glowne.get(), 0, QStringLiteral("K740"), std::move(m));
    okno->resize(900, 700);
    okno->show();
  }
  void cleanup() {
    okno.reset();
    model = nullptr;
    test_glownego_okna::cleanup();
  }

  // Each row: the kind, the element's flags, whether a section dialog binds it rather than a
  // screen, and the controls' state after binding. Before binding every control is as the layout
  // makes it: enabled, in the style's colours, unchecked, with the default cursor (the settings
  // grid: the hand). A hidden control shows nothing of its other flags.
  void controlShowsItsFlags_data() {
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("flagi");
    QTest::addColumn<bool>("w_oknie");
    QTest::addColumn<QString>("stan");
    const auto wiersz = [](const char* nazwa, rodzaj r, int flagi, bool w_oknie, const char* stan) {
      QTest::addRow("%s%s", nazwa, w_oknie ? ", dialog" : "")
          << int(r) << flagi << w_oknie << QString::fromLatin1(stan);
    };
    const auto ekran = [&](const char* nazwa, rodzaj r, int flagi, const char* stan) {
      wiersz(nazwa, r, flagi, false, stan);
    };
    const auto w_oknie = [&](const char* nazwa, rodzaj r, int flagi, const char* stan) {
      wiersz(nazwa, r, flagi, true, stan);
    };
    // Bound alike by the screens and the dialogs.
    const auto wszedzie = [&](const char* nazwa, rodzaj r, int flagi, const char* stan) {
      ekran(nazwa, r, flagi, stan);
      w_oknie(nazwa, r, flagi, stan);
    };

    ekran("edit hidden", rodzaj::edit, 0,
          "edit hidden enabled window; caption hidden enabled; unit hidden enabled");

    // Takes input, and is white, only while both active and editable.
    wszedzie("formula memo active and editable", rodzaj::memo_formuly, W | A | E,
             "memo shown enabled window; caption shown enabled");
    wszedzie("formula memo active, not editable", rodzaj::memo_formuly, W | A,
             "memo shown disabled face; caption shown disabled");
    wszedzie("formula memo editable, inactive", rodzaj::memo_formuly, W | E,
             "memo shown disabled face; caption shown disabled");
    wszedzie("formula memo inactive", rodzaj::memo_formuly, W,
             "memo shown disabled face; caption shown disabled");
    wszedzie("formula memo hidden", rodzaj::memo_formuly, 0,
             "memo hidden enabled window; caption hidden enabled");

    wszedzie("description memo shown", rodzaj::memo_opisu, W | A, "memo shown");
    w_oknie("description memo hidden", rodzaj::memo_opisu, 0, "memo hidden");

    ekran("combo hidden", rodzaj::combo, 0, "combo hidden enabled default; caption hidden enabled");
    w_oknie("combo active", rodzaj::combo, W | A,
            "combo shown enabled window; caption shown enabled");
    w_oknie("combo inactive", rodzaj::combo, W,
            "combo shown disabled face; caption shown disabled");
    w_oknie("combo hidden", rodzaj::combo, 0,
            "combo hidden enabled default; caption hidden enabled");

    ekran("check box inactive, unchecked", rodzaj::check, W, "check shown disabled unchecked");
    ekran("check box hidden", rodzaj::check, C, "check hidden enabled unchecked");

    // The group's enabled state is the layout's, whatever the active bit says.
    ekran("radio group inactive", rodzaj::radio, W, "radio shown enabled");
    ekran("radio group hidden", rodzaj::radio, A, "radio hidden enabled");

    // The members follow the group's flags even while it is hidden.
    ekran("radio-button group hidden", rodzaj::grupa_radiowych, 0,
          "group hidden enabled; member hidden disabled");
    ekran("check-box group hidden", rodzaj::grupa_checkow, 0,
          "group hidden enabled; member hidden disabled");

    ekran("link hidden", rodzaj::link, A, "link hidden plain arrow");

    w_oknie("picture shown", rodzaj::obraz, W, "picture shown painted");
    w_oknie("picture hidden", rodzaj::obraz, 0, "picture hidden blank");

    wszedzie("button active", rodzaj::przycisk, W | A, "button shown enabled");
    ekran("button hidden", rodzaj::przycisk, 0, "button hidden enabled");
    w_oknie("button inactive", rodzaj::przycisk, W, "button shown disabled");
    w_oknie("button hidden", rodzaj::przycisk, 0, "button hidden enabled");

    // A hidden grid is not filled: its cells stay as the refresh cleared them.
    ekran("systems grid shown", rodzaj::siatka, W, "grid shown hand; cell window blue");
    ekran("systems grid hidden", rodzaj::siatka, A, "grid hidden arrow; cell face empty");
    // The grid's cursor is the last shown cell's: its second cell follows an active first one.
    ekran("systems grid, active cell", rodzaj::siatka_ukladow, W | A,
          "grid shown hand; cell window blue");
    ekran("systems grid, highlighted active cell", rodzaj::siatka_ukladow, W | A | H,
          "grid shown hand; cell yellow blue");
    ekran("systems grid, highlighted inactive cell", rodzaj::siatka_ukladow, W | H,
          "grid shown arrow; cell yellow black");
    ekran("systems grid, hidden cell", rodzaj::siatka_ukladow, H,
          "grid shown hand; cell face empty");
    ekran("settings grid, inactive cell", rodzaj::siatka_ustawien, W,
          "grid shown hand; cell window blue");
    ekran("settings grid, highlighted inactive cell", rodzaj::siatka_ustawien, W | H,
          "grid shown hand; cell yellow blue");

    ekran("tile list, highlighted inactive tile", rodzaj::kafelki, W | H,
          "list shown; caption shown; tile yellow black arrow");
  }
  void controlShowsItsFlags() {
    QFETCH(int, r);
    QFETCH(int, flagi);
    QFETCH(bool, w_oknie);
    QFETCH(QString, stan);
    const auto kind = rodzaj(r);
    opisz_elementy(*model, kind, std::uint8_t(flagi));
    QWidget* rodzic = nullptr;
    if (w_oknie) {
      auto* d = new okno_testowe(okno.get(), model);
      zbuduj(d, kind);
      d->zwiaz();
      rodzic = d;
    } else {
      auto* e = new ekran_testowy(okno.get(), model);
      zbuduj(e, kind);
      const auto wariant = kind == rodzaj::siatka_ustawien ? wariant_siatki::ustawienia_ukladu
                                                           : wariant_siatki::uklady;
      e->zwiaz(e->findChild<siatka*>(nazwa('h', 'h', SIATKA)), wariant);
      e->show();
      rodzic = e;
    }
    QCOMPARE(opisz_stan(rodzic, kind), stan);
    QVERIFY(skrypt->zadane.empty());  // nothing reported
  }
};

QTEST_MAIN(FlagiKontrolek)
#include "flagi_kontrolek_test.moc"
