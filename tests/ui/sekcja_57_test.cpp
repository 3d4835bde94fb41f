// The installation wizard dialog over a real new K740 set, opened from system A's installation
// line on the set's own start-up overview: the scripted services click the answers, back and next
// in the dialog as a user would, and the set's report and file show what the wizard left in the
// model.
#include <QAction>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

#include "glowne_testowe.h"
#include "model/kody_sett.h"
#include "model/sett.h"
#include "obraz_lcd_testowy.h"
#include "platform/dopasowanie_okna.h"
#include "platform/grupa_radiowa.h"
#include "platform/uslugi_skryptowe.h"
#include "platform/wyglad.h"
#include "ramka/okno_sekcji.h"
#include "teksty/teksty_programu.h"
#include "test_glownego_okna.h"
#include "uChild.h"
#include "uMain.h"

namespace {
using rodzaj = uslugi_skryptowe::rodzaj;

const QString INSTALACJA_A = QStringLiteral("gg_14000105g");  // on the systems' overview
constexpr std::uint32_t IMPORT_MEDIUM = 0x37000004;
const QString PYTANIE = QStringLiteral("dd_39000003d");
const QString SCHEMAT = QStringLiteral("ff_39000004f");
const QString WSTECZ = QStringLiteral("gg_39000005g");
const QString DALEJ = QStringLiteral("gg_39000006g");

// Answers of the first step.
constexpr int BRAK = 0, CIECZ_W_OBIEGU = 2, PARA = 4, GAZ = 8;

grupa_radiowa* pytanie(QDialog& d) {
  return d.findChild<grupa_radiowa*>(PYTANIE);
}
QPushButton* przycisk(QDialog& d, const QString& nazwa) {
  return d.findChild<QPushButton*>(nazwa);
}
// What the dialog's modal loop does before the user's next move: it shows and lays out what the
// dialog has just put in.
void petla_okna() {
  QCoreApplication::processEvents();
}
void nacisnij(QDialog& d, const QString& nazwa) {
  QTest::mouseClick(przycisk(d, nazwa), Qt::LeftButton);
  petla_okna();
}
void wybierz(QDialog& d, int i) {
  QAbstractButton* b = pytanie(d)->przycisk(i);
  QVERIFY(b);
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));  // on the circle
  petla_okna();
}
// The step as it stands: the answers' count, columns, the group's height, and 1 when an answer
// does not fit the group or its text does not fit the answer.
QList<int> uklad_odpowiedzi(QDialog& d) {
  const grupa_radiowa* g = pytanie(d);
  bool sciete = false;
  for (int i = 0; i < g->pozycje().size(); ++i) {
    const QAbstractButton* b = g->przycisk(i);
    sciete = sciete || !g->contentsRect().contains(b->geometry()) ||
             b->width() < b->sizeHint().width() || b->height() < b->sizeHint().height();
  }
  return {int(g->pozycje().size()), g->kolumny(), g->height(), sciete};
}
// The black pixels of a device screen picture.
int czarne(const QLabel* l) {
  if (!l) return -1;
  const QImage obraz = l->pixmap().toImage();
  int n = 0;
  for (int y = 0; y < obraz.height(); ++y)
    for (int x = 0; x < obraz.width(); ++x) n += obraz.pixel(x, y) == qRgb(0, 0, 0);
  return n;
}

// Answers whose text does not show whole in the room its button gives it: a line wider than the
// text's place beside the circle, or more lines than its height holds, or the button reaching out
// of the group, which cuts it off.
QStringList sciete_odpowiedzi(const grupa_radiowa* g) {
  QStringList sciete;
  for (int i = 0; i < g->pozycje().size(); ++i) {
    const QRadioButton* b = qobject_cast<const QRadioButton*>(g->przycisk(i));
    if (!b) continue;
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    const QRect tekst = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, b);
    const QRect miejsce =
        QRect(b->mapTo(g, tekst.topLeft()), tekst.size()).intersected(g->contentsRect());
    const QFontMetrics miara = b->fontMetrics();
    int najszerszy = 0;
    for (const QString& wiersz : b->text().split(u'\n'))
      najszerszy = std::max(najszerszy, miara.size(Qt::TextShowMnemonic, wiersz).width());
    const int wysokosc = miara.size(Qt::TextShowMnemonic, b->text()).height();
    if (najszerszy > miejsce.width() || wysokosc > miejsce.height())
      sciete << QStringLiteral("%1 [%2x%3 in %4x%5]")
                    .arg(g->pozycje().at(i))
                    .arg(najszerszy)
                    .arg(wysokosc)
                    .arg(miejsce.width())
                    .arg(miejsce.height());
  }
  return sciete;
}

QByteArray plik_medium(int i) {
  const char symbol = "ABCEFHIJKLMNOQTUVXY"[i];
  return QByteArray("#medium Oil") + QByteArray::number(i) + ' ' + symbol +
         "\n20 850.5  100 800\n#\n20 40 100 200\n";
}

}  // namespace

class Sekcja57 : public test_glownego_okna {
  Q_OBJECT

  TfrChild* okno() const { return glowne->aktywne(); }
  sett* model() const { return okno()->ustawienia.get(); }

  // A click on system A's installation line, the dialog shown as its modal loop would show it
  // and handed to `s`.
  void kreator(std::function<void(QDialog&)> s) {
    skrypt->dialogi.push_back([s = std::move(s)](QDialog& d) {
      d.show();
      petla_okna();
      s(d);
      return d.result();
    });
    QTest::mouseClick(okno()->findChild<QPushButton*>(INSTALACJA_A), Qt::LeftButton);
  }

  // A medium put in the set's memory the way the media screen puts it there.
  void dodaj_medium(int i) {
    QCOMPARE(model()->nacisnij(IMPORT_MEDIUM), int(cd_plik));
    skrypt->tak_nie.push_back(true);  // the model asks before it stores the entry
    const QByteArray b = plik_medium(i);
    model()->importuj(bajty(b.begin(), b.end()));
  }

 private slots:
  void initTestCase() {
    // The program's own font and style: whether the answers fit depends on them.
    ustaw_wyglad_aplikacji();
    test_glownego_okna::initTestCase();
  }
  void init() {
    test_glownego_okna::init();
    // A new set opens in its own wizard, on the overview of the main systems.
    glowne->findChild<QAction*>(QStringLiteral("MPK_11"))->trigger();
    QVERIFY(okno());
    const auto* linia = okno()->findChild<QPushButton*>(INSTALACJA_A);
    QVERIFY(linia && linia->isVisible());
    skrypt->zadane.clear();
  }

  void wizardIsLaidOutAndCaptionedBySystem() {
    QString tytul;
    QRect obraz, grupa;
    QList<QRect> przyciski;
    QString pierwsze;
    bool wstecz_czynny = true;
    kreator([&](QDialog& d) {
      tytul = d.windowTitle();
      obraz = d.findChild<QLabel*>(SCHEMAT)->geometry();
      grupa = pytanie(d)->geometry();
      przyciski = {przycisk(d, WSTECZ)->geometry(), przycisk(d, DALEJ)->geometry()};
      pierwsze = pytanie(d)->title();
      wstecz_czynny = przycisk(d, WSTECZ)->isEnabled();
      QCOMPARE(d.size(), QSize(576, 474));
      QCOMPARE(d.minimumSize(), d.maximumSize());
    });
    QCOMPARE(skrypt->zadane.back().klasa, QStringLiteral("Tfr_sekcja_57"));
    QCOMPARE(tytul, QStringLiteral("MAIN APPLICATION A"));
    QCOMPARE(obraz, QRect(248, 8, 320, 160));
    QCOMPARE(grupa, QRect(8, 174, 560, 252));
    for (const QRect& p : przyciski) {
      QCOMPARE(p.size(), QSize(105, 25));
      QCOMPARE(p.top(), 437);
    }
    QCOMPARE(pierwsze, QStringLiteral("Choose the type of measurement and installation."));
    QVERIFY(!wstecz_czynny);
  }

  // Gas first, back, then saturated steam measured by a mass flowmeter: the later answers of the
  // gas are forgotten and the system is configured for steam.
  void answersBackAndAnotherAnswerConfigureTheSystem() {
    const bajty przedtem = model()->zapisz();
    int wybrane_po_powrocie = -1, schemat_bez = -1, schemat_pary = -1;
    QStringList pytania, dalej;
    kreator([&](QDialog& d) {
      schemat_bez = czarne(d.findChild<QLabel*>(SCHEMAT));
      wybierz(d, GAZ);
      dalej << przycisk(d, DALEJ)->text();
      nacisnij(d, DALEJ);
      pytania << pytanie(d)->title();
      wybierz(d, 1);
      nacisnij(d, WSTECZ);
      wybrane_po_powrocie = pytanie(d)->indeks();
      wybierz(d, PARA);
      nacisnij(d, DALEJ);
      pytania << pytanie(d)->title();
      wybierz(d, 1);  // saturated, from the pressure
      schemat_pary = czarne(d.findChild<QLabel*>(SCHEMAT));
      nacisnij(d, DALEJ);
      pytania << pytanie(d)->title();
      wybierz(d, 0);  // a mass flowmeter
      dalej << przycisk(d, DALEJ)->text();
      nacisnij(d, DALEJ);
    });
    QCOMPARE(okno()->kod_popup, 0);
    // The overview that opened the wizard is built again and draws the new installation.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(czarne(okno()->findChild<QLabel*>(QStringLiteral("ff_14000104f"))) > 0);
    QCOMPARE(dalej, (QStringList{"NEXT", "COMPLETE"}));
    QCOMPARE(pytania, (QStringList{"How the gas flowrate is measured?",
                                   "Is the steam superheated or saturated?",
                                   "How the steam flowrate is measured?"}));
    QCOMPARE(wybrane_po_powrocie, GAZ);
    QCOMPARE(schemat_bez, 0);
    QVERIFY(schemat_pary > 0);
    QVERIFY(model()->zapisz() != przedtem);
    const QString raport = QString::fromStdString(model()->raport());
    QVERIFY2(
        raport.contains(QStringLiteral(
            "Choose the type of measurement and installation. -> The flow and heat of steam\r\n"
            "        Is the steam superheated or saturated? -> SATURATED, its properties "
            "computed based on the PRESSURE\r\n"
            "        How the steam flowrate is measured? -> With a MASS flowmeter\r\n")),
        qPrintable(raport));
  }

  // The preview of the steam installation shows the device's own pixels, not a smoothed
  // enlargement in which its one-pixel lines turn grey.
  void previewShowsEachDevicePixelSharp_data() {
    QTest::addColumn<qreal>("skala");
    QTest::newRow("scale 1") << 1.0;
    QTest::newRow("scale 2") << 2.0;
  }
  void previewShowsEachDevicePixelSharp() {
    QFETCH(qreal, skala);
    QString roznica = QStringLiteral("no wizard");
    kreator([&](QDialog& d) {
      wybierz(d, PARA);
      nacisnij(d, DALEJ);
      auto* schemat = d.findChild<QLabel*>(SCHEMAT);
      QVERIFY(czarne(schemat) > 0);
      std::uint8_t flagi = 0;
      model()->opis_elementu(0x39000004, flagi);
      roznica = roznica_obrazu_lcd(schemat, model()->obraz_lcd(), skala);
    });
    QVERIFY2(roznica.isEmpty(), qPrintable(roznica));
  }

  // The same answers through the dialog configure a new K740 and a new R740 set as the model's
  // own wizard does: one water flow through a differential-pressure device, its pressure
  // nominal, gives the water settings, the flowmeter panel and the values.
  void sameAnswersGiveTheSameSystemOnEitherDevice_data() {
    QTest::addColumn<QString>("nowy");
    QTest::newRow("K740") << QString();
    QTest::newRow("R740") << QStringLiteral("MPK_13");  // "Custom" in the fuel dialog
  }
  void sameAnswersGiveTheSameSystemOnEitherDevice() {
    QFETCH(QString, nowy);
    if (!nowy.isEmpty()) {
      // The K740 set the test began with goes first, so that the new one is the window at work.
      okno()->niezapisany = false;
      okno()->ustawienia->zapisz();
      glowne->obszar()->closeAllSubWindows();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      skrypt->dialogi.push_back([](QDialog&) { return int(QDialog::Accepted); });
      glowne->findChild<QAction*>(nowy)->trigger();
    }
    kreator([&](QDialog& d) {
      for (int odpowiedz : {1, 0, 2, 1}) {
        wybierz(d, odpowiedz);
        nacisnij(d, DALEJ);
      }
    });
    QCOMPARE(okno()->kod_popup, 0);
    sett& u = *model();
    QCOMPARE(u.typ_urzadzenia(), nowy.isEmpty() ? 6 : 8);
    constexpr std::uint8_t KONIEC_KREATORA = 2, GRUPA_UKLADU = 3 + 2;
    u.komenda(KONIEC_KREATORA);
    u.komenda(GRUPA_UKLADU);
    QCOMPARE(u.lista_sekcji(), (bajty{25, 45, 32}));
    const QString raport = QString::fromStdString(u.raport());
    QVERIFY2(raport.contains(QStringLiteral("Is the pressure measured? -> No. A NOMINAL value is "
                                            "to be assumed.")),
             qPrintable(raport));
  }

  // Answers given, then the close box: the set is as it was, and the wizard opens again where the
  // system stands.
  void closeBoxLeavesTheSetUnchanged() {
    const bajty przedtem = model()->zapisz();
    kreator([&](QDialog& d) {
      wybierz(d, GAZ);
      nacisnij(d, DALEJ);
      wybierz(d, 1);
      d.close();
    });
    QCOMPARE(okno()->kod_popup, 0);
    QVERIFY(model()->zapisz() == przedtem);
    QString pytanie_znowu;
    int wybrane_znowu = -1;
    kreator([&](QDialog& d) {
      pytanie_znowu = pytanie(d)->title();
      wybrane_znowu = pytanie(d)->indeks();
      d.close();
    });
    QCOMPARE(skrypt->ile(rodzaj::dialog), 2);
    QCOMPARE(pytanie_znowu, QStringLiteral("Choose the type of measurement and installation."));
    QCOMPARE(wybrane_znowu, BRAK);
    QVERIFY(model()->zapisz() == przedtem);
  }

  // On a screen the wizard outgrows (at double scale) it scrolls, and the user scrolls down to
  // the answers and the buttons. Each step that next or back brings starts at its top, its
  // picture on view; an answer redraws the same step and leaves the user where the answer was.
  void eachStepStartsAtItsTop() {
    QList<int> polozenia, oczekiwane;
    bool przewija = false;
    skrypt->dialogi.push_back([&](QDialog& d) {
      dopasuj_do_ekranu(d);
      d.show();
      petla_okna();
      auto* obszar = d.findChild<QScrollArea*>(QStringLiteral("przewijanie_okna"));
      przewija = obszar && obszar->verticalScrollBar()->maximum() > 0;
      if (!przewija) return int(QDialog::Rejected);
      QScrollBar* pasek = obszar->verticalScrollBar();
      pasek->setValue(pasek->maximum());
      wybierz(d, PARA);
      oczekiwane << pasek->maximum();
      polozenia << pasek->value();
      nacisnij(d, DALEJ);
      oczekiwane << 0;
      polozenia << pasek->value();
      pasek->setValue(pasek->maximum());
      nacisnij(d, WSTECZ);
      oczekiwane << 0;
      polozenia << pasek->value();
      return int(QDialog::Rejected);
    });
    QTest::mouseClick(okno()->findChild<QPushButton*>(INSTALACJA_A), Qt::LeftButton);
    if (!przewija) QSKIP("the wizard fits this screen whole");
    QCOMPARE(polozenia, oczekiwane);
  }

  // Up to nine answers stand one under another; the tenth medium, added from a file through the
  // dialog itself, spreads the list over two columns.
  void answersAreLaidOutByTheirCount() {
    for (int i = 0; i < 7; ++i) dodaj_medium(i);
    pisz(folder.filePath(QStringLiteral("medium.txt")), plik_medium(7));
    skrypt->pliki.push_back(wybrany_plik{folder.filePath(QStringLiteral("medium.txt")), 1});
    skrypt->tak_nie.push_back(true);
    QList<QList<int>> kroki;
    QString dodaj;
    int wybrane_po_imporcie = -1;
    bool obok = false;
    kreator([&](QDialog& d) {
      kroki << uklad_odpowiedzi(d);
      wybierz(d, CIECZ_W_OBIEGU);
      nacisnij(d, DALEJ);
      kroki << uklad_odpowiedzi(d);  // water, seven media, adding one
      wybierz(d, 8);
      dodaj = przycisk(d, DALEJ)->text();
      nacisnij(d, DALEJ);
      kroki << uklad_odpowiedzi(d);
      wybrane_po_imporcie = pytanie(d)->indeks();
      grupa_radiowa* g = pytanie(d);
      obok = g->przycisk(5)->y() == g->przycisk(0)->y() && g->przycisk(5)->x() >= g->width() / 2 &&
             g->przycisk(4)->y() > g->przycisk(0)->y();
      nacisnij(d, DALEJ);
      kroki << uklad_odpowiedzi(d);  // heating or cooling
      d.close();
    });
    QCOMPARE(dodaj, QStringLiteral("ADD ON"));
    QCOMPARE(skrypt->ile(rodzaj::plik_otworz), 1);
    QCOMPARE(kroki.size(), 4);
    QCOMPARE(kroki.mid(0, 3), (QList<QList<int>>{{9, 1, 252, 0}, {9, 1, 252, 0}, {10, 2, 252, 0}}));
    // Two answers take their two rows and what more the question's caption above them needs.
    const QList<int> dwie = kroki[3];
    QCOMPARE(dwie.mid(0, 2), (QList<int>{2, 1}));
    QVERIFY2(dwie[2] >= 2 * 28 && dwie[2] < 3 * 28, qPrintable(QString::number(dwie[2])));
    QCOMPARE(dwie[3], 0);
    QCOMPARE(wybrane_po_imporcie, 8);
    QVERIFY(obok);
  }

  // The first step's answers, several of which break onto two lines, show whole when it opens and
  // after each of them is clicked, in every language and on either K740.
  void answersShowWholeAfterEveryClick_data() {
    QTest::addColumn<int>("jezyk");
    QTest::addColumn<QString>("nowy");
    for (int jezyk = 0; jezyk < LICZBA_JEZYKOW_PROGRAMU; ++jezyk)
      for (const char* nowy : {"MPK_11", "MPK_10"})  // metric, imperial
        QTest::addRow("%s %s", qPrintable(kod_jezyka_programu(jezyk)), nowy)
            << jezyk << QString::fromLatin1(nowy);
  }
  void answersShowWholeAfterEveryClick() {
    QFETCH(int, jezyk);
    QFETCH(QString, nowy);
    zamknij_glowne(glowne);
    otworz_glowne(jezyk);
    glowne->findChild<QAction*>(nowy)->trigger();
    QStringList sciete;
    kreator([&](QDialog& d) {
      const int ile = int(pytanie(d)->pozycje().size());
      for (int i = -1; i < ile; ++i) {
        if (i >= 0) wybierz(d, i);
        for (const QString& s : sciete_odpowiedzi(pytanie(d)))
          sciete << (i < 0 ? QStringLiteral("opened: ") : QStringLiteral("after %1: ").arg(i)) + s;
      }
      d.close();
    });
    QVERIFY2(sciete.isEmpty(), qPrintable(sciete.join(u'\n')));
  }
};

QTEST_MAIN(Sekcja57)
#include "sekcja_57_test.moc"
