// The dialog that adds a value and the formula editor over a real new K740 set: the scripted
// services type, click the tiles and press the buttons in both dialogs as a user would, and the
// set shows what reached the model.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include "binding/elm_zdarzenie.h"
#include "binding/memo_formuly.h"
#include "binding/nazwa_kontrolki.h"
#include "glowne_testowe.h"
#include "model/sett.h"
#include "mysz_testowa.h"
#include "platform/grupa_radiowa.h"
#include "platform/siatka.h"
#include "platform/uslugi_skryptowe.h"
#include "ramka/okno_sekcji.h"
#include "results/u_sekcja_58.h"
#include "results/u_sekcja_59.h"
#include "sett_skryptowy.h"
#include "test_glownego_okna.h"
#include "uChild.h"
#include "uMain.h"

namespace {
using rodzaj = uslugi_skryptowe::rodzaj;

constexpr std::uint32_t DODAJ_W_A = 0x20000005;  // "ADD A VALUE" on system A's page
constexpr int OBLICZANA = 3;                     // the kind of value computed by a formula

// Dialog 58.
const QString SYMBOL = QStringLiteral("ee_3A000004e");
const QString NAZWA = QStringLiteral("ee_3A000003e");
const QString RODZAJ = QStringLiteral("dd_3A000005d");
const QString FORMULA_58 = QStringLiteral("ee_3A000007e");
const QString ZMIEN_FORMULE = QStringLiteral("gg_3A000008g");
const QString WEJSCIE = QStringLiteral("dd_3A00000Ad");
const QString DODAJ = QStringLiteral("gg_3A00000Bg");
// Dialog 59.
const QString FORMULA_59 = QStringLiteral("ee_3B000003e");
const QString BLAD = QStringLiteral("aa_3B000004a");
const QString WSKAZOWKA = QStringLiteral("aa_3B000007a");
const QString OK = QStringLiteral("gg_3B000005g");
const QString KAFLE = QStringLiteral("hh_3B000006h");
const QString KLAWIATURA = QStringLiteral("hh_3B000008h");

template <class T>
T* kontrolka(QDialog& d, const QString& nazwa) {
  T* k = d.findChild<T*>(nazwa);
  if (!k) qWarning() << "no control" << nazwa;
  return k;
}

void nacisnij(QDialog& d, const QString& nazwa) {
  QTest::mouseClick(kontrolka<QPushButton>(d, nazwa), Qt::LeftButton);
}

// Types over what the control holds and ends the entry with Enter.
template <class T>
void wpisz(T* k, const QString& tekst) {
  QVERIFY(k);
  k->selectAll();
  QTest::keyClicks(k, tekst);
  QTest::keyClick(k, Qt::Key_Return);
}

// The kind of value computed by a formula, clicked on its circle.
void wybierz_obliczana(QDialog& d) {
  auto* g = kontrolka<grupa_radiowa>(d, RODZAJ);
  QVERIFY(g && g->przycisk(OBLICZANA));
  QTest::mouseClick(g->przycisk(OBLICZANA), Qt::LeftButton, {},
                    QPoint(6, g->przycisk(OBLICZANA)->height() / 2));
}

// The key of the keypad that shows `znak`, clicked in the middle.
void klawisz(QDialog& d, QChar znak) {
  auto* g = kontrolka<siatka>(d, KLAWIATURA);
  QVERIFY(g);
  for (int w = 0; w < g->rowCount(); ++w)
    for (int k = 0; k < g->columnCount(); ++k)
      if (g->tekst(k, w).contains(QStringLiteral(">") + znak + QStringLiteral("<"))) {
        const QRect r = g->visualRect(g->model()->index(w, k));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
        return;
      }
  QFAIL(qPrintable(QStringLiteral("no key ") + znak));
}

// Presses a mouse button over cell (kolumna, wiersz) of the grid.
void kliknij_kafel(siatka* g, int kolumna, int wiersz, Qt::MouseButton przycisk) {
  QVERIFY(g);
  const QRect r = g->visualRect(g->model()->index(wiersz, kolumna));
  QTest::mouseClick(g->viewport(), przycisk, {}, r.center());
}

// The memo's text and its selection: start, length.
struct tekst_memo {
  QString tekst;
  int poczatek, dlugosc;
};
tekst_memo memo(QDialog& d, const QString& nazwa) {
  auto* m = kontrolka<memo_formuly>(d, nazwa);
  if (!m) return {};
  const QTextCursor k = m->textCursor();
  return {m->toPlainText(), int(k.selectionStart()), int(k.selectionEnd() - k.selectionStart())};
}

}  // namespace

class Sekcja5859 : public test_glownego_okna {
  Q_OBJECT

  std::unique_ptr<TfrChild> okno_skryptowe;

  // A settings window of its own over a set that answers what the test writes into it.
  sett_skryptowy* zestaw_skryptowy() {
    auto* u = new sett_skryptowy;
    okno_skryptowe = std::make_unique<TfrChild>(glowne.get(), 0, QStringLiteral("K740"),
                                                std::unique_ptr<sett>(u));
    return u;
  }

  TfrChild* okno() const { return glowne->aktywne(); }
  sett* model() const { return okno()->ustawienia.get(); }
  // "ADD A VALUE" on system A's page, with the scripts of the dialogs it opens.
  void dodaj_wartosc(std::initializer_list<std::function<int(QDialog&)>> skrypty) {
    for (const auto& s : skrypty) skrypt->dialogi.push_back(s);
    elm_zdarzenie(okno(), model()->klik(DODAJ_W_A, false));
  }
  QStringList klasy_dialogow() const {
    QStringList k;
    for (const auto& p : skrypt->zadane)
      if (p.co == rodzaj::dialog) k << p.klasa;
    return k;
  }
  QStringList komunikaty() const {
    QStringList t;
    for (const auto& p : skrypt->zadane)
      if (p.co == rodzaj::informacja) t << p.tekst;
    return t;
  }

 private slots:
  void init() {
    test_glownego_okna::init();
    QVERIFY(ekran_nowego_k740<QWidget>(*glowne, 1));
    skrypt->zadane.clear();
  }
  void cleanup() {
    okno_skryptowe.reset();
    test_glownego_okna::cleanup();
  }

  void computedValueAddedWithFormulaFromEditor() {
    const bajty przed = model()->zapisz();
    QString w_edytorze, po_edytorze;
    bool otwarte_po_edytorze = false;
    dodaj_wartosc({
        [&](QDialog& d) {
          wpisz(kontrolka<QLineEdit>(d, SYMBOL), QStringLiteral("O"));
          wybierz_obliczana(d);
          nacisnij(d, ZMIEN_FORMULE);
          po_edytorze = memo(d, FORMULA_58).tekst;
          otwarte_po_edytorze = !static_cast<okno_sekcji&>(d).zamkniete();
          nacisnij(d, DODAJ);
          return d.result();
        },
        [&](QDialog& d) {
          d.show();
          // Typed, and a key clicked straight after: the key lands at the caret.
          QTest::keyClicks(kontrolka<memo_formuly>(d, FORMULA_59), QStringLiteral("2*"));
          klawisz(d, u'7');
          w_edytorze = memo(d, FORMULA_59).tekst;
          nacisnij(d, OK);
          return d.result();
        },
    });
    QCOMPARE(klasy_dialogow(), (QStringList{"Tfr_sekcja_58", "Tfr_sekcja_59"}));
    QCOMPARE(w_edytorze, QStringLiteral("2*7"));
    QVERIFY(otwarte_po_edytorze);
    QCOMPARE(po_edytorze, QStringLiteral("2*7"));
    QVERIFY(komunikaty().isEmpty());
    QVERIFY(model()->zapisz() != przed);
    QVERIFY(QString::fromStdString(model()->raport()).contains(QStringLiteral("2*7")));
  }

  // The editor keeps what was typed with the span of the error selected and its description
  // beside; a key then replaces the span and the description goes.
  void formulaErrorShowsItsTitleAndSelectsItsSpan() {
    tekst_memo po_bledzie{}, po_klawiszu{};
    QString opis, oczekiwany_opis;
    bool opis_po_klawiszu = true, memo_ma_fokus = false;
    dodaj_wartosc({
        [&](QDialog& d) {
          wybierz_obliczana(d);
          nacisnij(d, ZMIEN_FORMULE);
          return int(QDialog::Rejected);
        },
        [&](QDialog& d) {
          d.show();
          wpisz(kontrolka<memo_formuly>(d, FORMULA_59), QStringLiteral("2*"));
          nacisnij(d, OK);
          po_bledzie = memo(d, FORMULA_59);
          memo_ma_fokus = d.focusWidget() == kontrolka<memo_formuly>(d, FORMULA_59);
          auto* b = kontrolka<QPlainTextEdit>(d, BLAD);
          opis = b && !b->isHidden() ? b->toPlainText() : QString();
          std::uint8_t flagi = 0;
          oczekiwany_opis = QString::fromStdString(model()->opis_elementu(0x3B000004, flagi));
          klawisz(d, u'5');
          po_klawiszu = memo(d, FORMULA_59);
          opis_po_klawiszu = !b->isHidden();
          return int(QDialog::Rejected);
        },
    });
    QCOMPARE(po_bledzie.tekst, QStringLiteral("2* "));  // a blank to select at the end
    QCOMPARE(po_bledzie.poczatek, 2);
    QCOMPARE(po_bledzie.dlugosc, 1);
    QVERIFY(memo_ma_fokus);
    QVERIFY(oczekiwany_opis.startsWith(QStringLiteral("Expression expected.")));
    QCOMPARE(opis, oczekiwany_opis);
    QCOMPARE(po_klawiszu.tekst, QStringLiteral("2*5"));
    QCOMPARE(po_klawiszu.dlugosc, 0);
    QVERIFY(!opis_po_klawiszu);
  }

  // A click on another kind of value straight after typing the name chooses that kind at once:
  // leaving the name commits it and binds the dialog again while the button is still down.
  void kindClickedAfterTypingIsTaken_data() {
    QTest::addColumn<int>("odpowiedz");
    QTest::newRow("another quantity") << 2;
    QTest::newRow("computed") << OBLICZANA;
  }
  void kindClickedAfterTypingIsTaken() {
    QFETCH(int, odpowiedz);
    int pokazana = -1;
    std::uint8_t w_modelu = 255;
    QString fokus;
    dodaj_wartosc({[&](QDialog& d) {
      [&] {
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        wpisz_po_kliknieciu(kontrolka<QLineEdit>(d, SYMBOL), QStringLiteral("O"));
        wpisz_po_kliknieciu(kontrolka<QLineEdit>(d, NAZWA), QStringLiteral("Oil"));
        auto* g = kontrolka<grupa_radiowa>(d, RODZAJ);
        QVERIFY(g && g->przycisk(odpowiedz) && g->indeks() != odpowiedz);
        klik_myszy(g->przycisk(odpowiedz), QPoint(6, g->przycisk(odpowiedz)->height() / 2));
        pokazana = g->indeks();
        std::uint8_t flagi = 0;
        model()->opis_elementu(0x3A000005, flagi);
        model()->lista_wyboru(w_modelu);
        if (QWidget* f = d.focusWidget())
          fokus = f == g->przycisk(odpowiedz) ? QStringLiteral("clicked") : f->objectName();
      }();
      return int(QDialog::Rejected);
    }});
    QCOMPARE(pokazana, odpowiedz);
    QCOMPARE(int(w_modelu), odpowiedz);
    QCOMPARE(fokus, QStringLiteral("clicked"));
    QVERIFY(komunikaty().isEmpty());
  }

  // The close box of the dialog after everything was filled in: nothing added, nothing changed.
  void cancellingLeavesTheSetUnchanged() {
    const bajty przed = model()->zapisz();
    const std::string raport = model()->raport();
    dodaj_wartosc({[&](QDialog& d) {
      wpisz(kontrolka<QLineEdit>(d, SYMBOL), QStringLiteral("O"));
      wybierz_obliczana(d);
      wpisz(kontrolka<memo_formuly>(d, FORMULA_58), QStringLiteral("2*3"));
      return int(QDialog::Rejected);
    }});
    QCOMPARE(klasy_dialogow(), QStringList{"Tfr_sekcja_58"});
    QCOMPARE(okno()->kod_popup, 0);
    QVERIFY(model()->zapisz() == przed);
    QVERIFY(model()->raport() == raport);
  }

  // "^2" typed in the dialog's memo reaches the model as the superscript code, which the device
  // holds as its superscript-two sign and no formula takes: the editor opens over the dialog with
  // the sign selected as the error's span.
  void typedSuperscriptReachesTheModelAsItsCode() {
    std::string w_modelu;
    tekst_memo w_edytorze{};
    dodaj_wartosc({
        [&](QDialog& d) {
          wybierz_obliczana(d);
          wpisz(kontrolka<memo_formuly>(d, FORMULA_58), QStringLiteral("3^2+1"));
          return int(QDialog::Rejected);
        },
        [&](QDialog& d) {
          d.show();
          std::uint8_t flagi = 0;
          int dlugosc = 0, poczatek = 0;
          model()->opis_elementu(0x3B000003, flagi);
          w_modelu = model()->wartosc_zaznaczenie(dlugosc, poczatek);
          w_edytorze = memo(d, FORMULA_59);
          return int(QDialog::Rejected);
        },
    });
    QCOMPARE(klasy_dialogow(), (QStringList{"Tfr_sekcja_58", "Tfr_sekcja_59"}));
    QCOMPARE(QString::fromStdString(w_modelu), QStringLiteral("3\u00B2+1"));
    QCOMPARE(w_edytorze.tekst, QStringLiteral("3\u00B2+1"));
    QCOMPARE(w_edytorze.poczatek, 1);
    QCOMPARE(w_edytorze.dlugosc, 1);
  }

  // The memo on its own: the model's codes of superscript two and three show as "^2" and "^3",
  // and the selection the model keeps maps to what the memo shows and back.
  void memoShowsSuperscriptsAndKeepsTheSelection_data() {
    QTest::addColumn<QString>("z_modelu");
    QTest::addColumn<int>("poczatek");
    QTest::addColumn<int>("dlugosc");
    QTest::addColumn<QString>("pokazany");
    QTest::addColumn<QString>("zaznaczony");
    const QString kody = QStringLiteral("a\x17+b\x18+c");
    QTest::newRow("caret only") << kody << 4 << 0 << "a^2+b^3+c"
                                << "";
    QTest::newRow("over both codes") << kody << 1 << 4 << "a^2+b^3+c"
                                     << "^2+b^3";
    QTest::newRow("after the codes") << kody << 5 << 2 << "a^2+b^3+c"
                                     << "+c";
    QTest::newRow("past the end") << QStringLiteral("abc") << 2 << 9 << "abc"
                                  << "c";
    QTest::newRow("the device's signs") << QStringLiteral("3\u00B2") << 1 << 1 << "3\u00B2"
                                        << "\u00B2";
  }
  void memoShowsSuperscriptsAndKeepsTheSelection() {
    QFETCH(QString, z_modelu);
    QFETCH(int, poczatek);
    QFETCH(int, dlugosc);
    QFETCH(QString, pokazany);
    QFETCH(QString, zaznaczony);
    QWidget okno;
    (new QLineEdit(&okno))->setFocus();
    auto* m = new memo_formuly(&okno);
    okno.show();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    m->ustaw(z_modelu, poczatek, dlugosc);
    QCOMPARE(m->toPlainText(), pokazany);
    QCOMPARE(m->textCursor().selectedText(), zaznaczony);
    // A selection takes the focus so that it shows; a caret alone leaves the focus where it is.
    QCOMPARE(m->hasFocus(), !zaznaczony.isEmpty());
    QVERIFY(!m->zmieniony());
    // Back to the model as it gave it, the selection clipped to the text.
    QCOMPARE(QString::fromStdString(m->tekst_modelu()), z_modelu);
    QCOMPARE(m->poczatek(), std::min<int>(poczatek, int(z_modelu.size())));
    QCOMPARE(m->dlugosc(), std::min<int>(dlugosc, int(z_modelu.size()) - m->poczatek()));
  }

  // A caret the user puts inside or after a shown "^2" stands in the model before or after its
  // one code.
  void caretInTheMemoMapsToTheModel_data() {
    QTest::addColumn<int>("pokazana");
    QTest::addColumn<int>("w_modelu");
    QTest::newRow("before the caret sign") << 1 << 1;
    QTest::newRow("between caret and digit") << 2 << 1;
    QTest::newRow("after the digit") << 3 << 2;
  }
  void caretInTheMemoMapsToTheModel() {
    QFETCH(int, pokazana);
    QFETCH(int, w_modelu);
    QWidget okno;
    auto* m = new memo_formuly(&okno);
    m->ustaw(QStringLiteral("a\x17"
                            "b"),
             0);
    QCOMPARE(m->toPlainText(), QStringLiteral("a^2b"));
    QTextCursor c = m->textCursor();
    c.setPosition(pokazana);
    m->setTextCursor(c);
    QCOMPARE(m->poczatek(), w_modelu);
    QCOMPARE(m->dlugosc(), 0);
  }

  // Enter commits without a line break; leaving commits only what changed.
  void memoCommitsOnEnterAndOnLeavingWhenChanged() {
    QWidget okno;
    auto* m = new memo_formuly(&okno);
    auto* obok = new QLineEdit(&okno);
    okno.show();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    QStringList wyslane;
    connect(m, &memo_formuly::zatwierdzenie, this, [&](memo_formuly* nadawca) {
      wyslane << QString::fromStdString(nadawca->tekst_modelu());
    });
    m->ustaw(QStringLiteral("1"), 1);
    m->setFocus();
    obok->setFocus();
    QCOMPARE(wyslane, QStringList());  // untouched
    m->setFocus();
    QTest::keyClicks(m, QStringLiteral("^2"));
    QTest::keyClick(m, Qt::Key_Return);
    QCOMPARE(wyslane, QStringList{QStringLiteral("1\x17")});
    QCOMPARE(m->toPlainText(), QStringLiteral("1^2"));
    obok->setFocus();
    QCOMPARE(wyslane.size(), 2);  // the model has not given the text back yet
  }

  // A formula memo shows its vertical scroll bar however short the formula, as the panels do;
  // so do the formula editor's description texts, as every description text does.
  void memosShowTheirVerticalScrollBar_data() {
    QTest::addColumn<int>("sekcja");
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QString>("tekst");  // what the memo shows of its element
    QTest::newRow("adding a value") << 58 << FORMULA_58 << "1";
    QTest::newRow("formula editor") << 59 << FORMULA_59 << "1";
    QTest::newRow("editor's error text") << 59 << BLAD << "A.M =";
    QTest::newRow("editor's hint") << 59 << WSKAZOWKA << "A.M =";
  }
  void memosShowTheirVerticalScrollBar() {
    QFETCH(int, sekcja);
    QFETCH(QString, nazwa);
    QFETCH(QString, tekst);
    sett_skryptowy* u = zestaw_skryptowy();
    u->elementy[*adres_z_nazwy(nazwa)] = {.tekst = "A.M =", .flagi = 0x13, .wartosc = "1"};
    std::unique_ptr<QDialog> d;
    if (sekcja == 58)
      d = std::make_unique<Tfr_sekcja_58>(okno_skryptowe.get(), u);
    else
      d = std::make_unique<Tfr_sekcja_59>(okno_skryptowe.get(), u);
    d->show();
    auto* m = kontrolka<QPlainTextEdit>(*d, nazwa);
    QVERIFY(m && m->isVisible());
    QCOMPARE(m->toPlainText(), tekst);
    QVERIFY(m->verticalScrollBar()->isVisible());
  }

  // Dialog 59 over a scripted set: what it binds and when, the tiles' elements, the buttons, and
  // what its closing answers leave for what lies below.
  void editorBindsWhenShown() {
    sett_skryptowy* u = zestaw_skryptowy();
    u->elementy[0x3B000003] = {.tekst = "A.M =", .flagi = 0x13, .wartosc = "1+2"};
    Tfr_sekcja_59 d(okno_skryptowe.get(), u);
    auto* etykieta = d.findChild<QLabel*>(QStringLiteral("el_3B000003e"));
    QVERIFY(u->opisy == 0);
    d.show();
    QVERIFY(u->opisy > 0);
    QCOMPARE(etykieta->text(), QStringLiteral("A.M ="));
    QCOMPARE(memo(d, FORMULA_59).tekst, QStringLiteral("1+2"));
    QCOMPARE(d.windowTitle(), QStringLiteral("FORMULA"));
    QCOMPARE(d.size(), QSize(998, 527));
    d.hide();
    u->elementy[0x3B000003] = {.tekst = "A.M =", .flagi = 0x13, .wartosc = "1+2*3"};
    d.show();
    QCOMPARE(memo(d, FORMULA_59).tekst, QStringLiteral("1+2*3"));
  }

  void tilesClickTheirElements() {
    sett_skryptowy* u = zestaw_skryptowy();
    u->elementy[0x3B001606] = {.tekst = "A.T1", .flagi = 0x03};
    u->elementy[0x3B000C08] = {.tekst = "e", .flagi = 0x03};
    u->elementy[0x3B000106] = {.tekst = "", .flagi = 0x07};  // shown without a text, highlighted
    Tfr_sekcja_59 d(okno_skryptowe.get(), u);
    d.show();
    auto* kafle = kontrolka<siatka>(d, KAFLE);
    auto* klawiatura = kontrolka<siatka>(d, KLAWIATURA);
    QCOMPARE(kafle->kolor(0, 0), kolor_wyroznienia());
    QCOMPARE(kafle->kolor(1, 0), kolor_wolnej_komorki());
    QVERIFY(kafle->tekst(5, 2).contains(QStringLiteral("A.T1")));
    QVERIFY(kafle->tekst(5, 2).contains(QStringLiteral("clBlue")));
    kliknij_kafel(kafle, 5, 2, Qt::LeftButton);
    kliknij_kafel(klawiatura, 2, 3, Qt::RightButton);
    kliknij_kafel(kafle, 0, 0, Qt::LeftButton);
    kliknij_kafel(kafle, 1, 0, Qt::LeftButton);  // no element: vacant, sends nothing
    QCOMPARE(u->kliki(), (std::vector<std::pair<std::uint32_t, bool>>{
                             {0x3B001606, false}, {0x3B000C08, true}, {0x3B000106, false}}));
  }

  // The editor's closing answers 4, 6 and 7 close it and leave 0, 2 and 3: what lies below
  // refreshes instead of closing too.
  void editorLeavesClosingCodesAsRefreshes_data() {
    QTest::addColumn<int>("odpowiedz");
    QTest::addColumn<int>("zostawia");
    QTest::newRow("close") << 4 << 0;
    QTest::newRow("close and refresh") << 6 << 2;
    QTest::newRow("close and rebuild") << 7 << 3;
  }
  void editorLeavesClosingCodesAsRefreshes() {
    QFETCH(int, odpowiedz);
    QFETCH(int, zostawia);
    sett_skryptowy* u = zestaw_skryptowy();
    u->elementy[0x3B000005] = {.tekst = "OK"};
    u->wynik_zdarzen = odpowiedz;
    okno_skryptowe->kod_popup = 99;
    Tfr_sekcja_59 d(okno_skryptowe.get(), u);
    d.show();
    nacisnij(d, OK);
    QVERIFY(d.zamkniete());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(okno_skryptowe->kod_popup, zostawia);
    QCOMPARE(u->nacisniete(), std::vector<std::uint32_t>{0x3B000005});
  }

  // Dialog 58's input group shows a box per option the model lists, greys the "~" ones and
  // sends the option of the box clicked.
  void inputGroupShowsTheListedOptions() {
    sett_skryptowy* u = zestaw_skryptowy();
    u->elementy[0x3A00000A] = {
        .tekst = "Input",
        .lista_wyboru = {"1", "2", "~3", "4", "5", "6", "7", "8"},
        .wybrany = 255,
    };
    Tfr_sekcja_58 d(okno_skryptowe.get(), u);
    QStringList widoczne;
    for (int n = 1; n <= 12; ++n) {
      auto* c =
          d.findChild<QCheckBox*>(QStringLiteral("dd_3A00000Ad%1").arg(n, 2, 10, QChar(u'0')));
      QVERIFY(c);
      QVERIFY(!c->isChecked());
      if (!c->isHidden()) widoczne << c->text() + (c->isEnabled() ? "" : "~");
    }
    QCOMPARE(widoczne, (QStringList{"1", "2", "3~", "4", "5", "6", "7", "8"}));
    QCOMPARE(d.windowTitle(), QStringLiteral("NEW AUXILIARY VALUE"));
    QCOMPARE(d.size(), QSize(413, 506));
    QTest::mouseClick(d.findChild<QCheckBox*>(QStringLiteral("dd_3A00000Ad05")), Qt::LeftButton);
    QCOMPARE(u->zdarzenia.size(), 1U);
    QCOMPARE(u->zdarzenia[0].co, 'w');
    QCOMPARE(u->zdarzenia[0].adres, 0x3A00000Au);
    QCOMPARE(u->zdarzenia[0].a, 4);
  }
};

QTEST_MAIN(Sekcja5859)
#include "sekcja_58_59_test.moc"
