// Every modal dialog of the program fitted to its screen as the services fit a dialog before they
// run it: the frame lies on the screen's available area, and every control the dialog shows is on
// view or a scroll away from it, the last answers and the buttons too; a dialog that fits is left
// as it was. The section dialogs run over a scripted set that shows and enables all their
// elements. Run on a 1366 x 768 screen at QT_SCALE_FACTOR=2, the wizard, the new value, the
// formula editor and the file dialogs outgrow the screen; on the 800 x 800 screen of a bare
// offscreen run, the formula editor does.
#include <QCheckBox>
#include <QFileDialog>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>
#include <algorithm>
#include <utility>
#include <vector>

#include "Oprog.h"
#include "Otworz_rej_ust.h"
#include "Paliwo_R740_new.h"
#include "Paliwo_R740_plik.h"
#include "binding/nazwa_kontrolki.h"
#include "ekrany.h"
#include "glowne_testowe.h"
#include "platform/dopasowanie_okna.h"
#include "platform/uslugi_qt.h"
#include "ramka/okno_sekcji.h"
#include "sett_skryptowy.h"
#include "test_glownego_okna.h"

namespace {

constexpr std::uint32_t PYTANIE_KREATORA = 0x39000003;

// The wizard's longest question: nine answers, a row each.
std::vector<std::string> dziewiec_odpowiedzi() {
  std::vector<std::string> o;
  for (int i = 1; i <= 9; ++i) o.push_back("Answer " + std::to_string(i));
  return o;
}

// Every element a control of the dialog is named after, shown, enabled and editable, with a text,
// a value and options.
void pokaz_wszystko(sett_skryptowy& u, const QDialog& d) {
  for (const QWidget* k : d.findChildren<QWidget*>()) {
    const auto n = rozbierz_nazwe(k->objectName());
    if (!n || n->rola != n->rodzaj || n->nr_opcji > 0) continue;
    u.elementy[n->adres] = {
        .tekst = "Text",
        .flagi = FLAGA_WIDOCZNY | FLAGA_AKTYWNY | FLAGA_EDYTOWALNY,
        .lista_wyboru = n->adres == PYTANIE_KREATORA ? dziewiec_odpowiedzi()
                                                     : std::vector<std::string>{"1", "2", "3"},
        .wybrany = 0,
        .wartosc = "1",
    };
  }
}

// Each widget with its parent.
std::vector<std::pair<const QWidget*, const QWidget*>> drzewo(const QDialog& d) {
  std::vector<std::pair<const QWidget*, const QWidget*>> t;
  for (const QWidget* k : d.findChildren<QWidget*>()) t.emplace_back(k, k->parentWidget());
  return t;
}

// The scroll area whose content holds `k`, if any.
QScrollArea* przewijany_obszar(const QWidget* k, const QDialog& d) {
  for (QWidget* w = k->parentWidget(); w && w != &d; w = w->parentWidget())
    if (auto* o = qobject_cast<QScrollArea*>(w); o && o->widget() && o->widget()->isAncestorOf(k))
      return o;
  return nullptr;
}

// For the failure messages.
QString prostokat(const QRect& r) {
  return QStringLiteral("%1 x %2 at %3, %4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// Scrolls as a user does, as little as brings the span in.
void przewin(QScrollBar* pasek, int od, int dlugosc, int widok) {
  pasek->setValue(std::clamp(pasek->value(), od + dlugosc - widok, od));
}

// Control `k` scrolled to, from its top-left corner and from its bottom-right one: each time as
// much of it is on view as the view holds, and the view lies inside the dialog.
void sprawdz_zasieg(QDialog& d, QWidget* k) {
  const QString opis = k->objectName() + u' ' + k->metaObject()->className();
  QScrollArea* obszar = przewijany_obszar(k, d);
  const QWidget* widok = obszar ? obszar->viewport() : &d;
  const QRect pole(widok->mapTo(&d, QPoint()), widok->size());
  QVERIFY2(d.rect().contains(pole), qPrintable(opis));
  const QSize czesc = k->size().boundedTo(widok->size());
  for (bool od_konca : {false, true}) {
    const QPoint rog =
        od_konca ? QPoint(k->width() - czesc.width(), k->height() - czesc.height()) : QPoint();
    if (obszar) {
      const QPoint w_tresci = k->mapTo(obszar->widget(), rog);
      przewin(obszar->horizontalScrollBar(), w_tresci.x(), czesc.width(), widok->width());
      przewin(obszar->verticalScrollBar(), w_tresci.y(), czesc.height(), widok->height());
    }
    const QRect widac(k->mapTo(&d, rog), czesc);
    QVERIFY2(pole.contains(widac), qPrintable(opis + u' ' + prostokat(widac) +
                                              QStringLiteral(" in view ") + prostokat(pole)));
  }
}

}  // namespace

class DopasowanieOkien : public test_glownego_okna {
  Q_OBJECT
  std::unique_ptr<TfrChild> okno_skryptowe;

  std::unique_ptr<QDialog> utworz(const QString& ktore) {
    bool sekcja = false;
    const int nr = ktore.toInt(&sekcja);
    if (sekcja) {
      auto* u = new sett_skryptowy;
      okno_skryptowe = std::make_unique<TfrChild>(glowne.get(), 0, QStringLiteral("K740"),
                                                  std::unique_ptr<sett>(u));
      std::unique_ptr<QDialog> d(utworz_okno_sekcji(nr, okno_skryptowe.get(), u));
      if (auto* s = qobject_cast<okno_sekcji*>(d.get())) {
        pokaz_wszystko(*u, *s);
        s->odswiez();
      }
      return d;
    }
    if (ktore == QLatin1String("language")) return std::make_unique<TFoprog>(glowne.get());
    if (ktore == QLatin1String("fuel")) return std::make_unique<TFRMpaliwoR740new>(glowne.get());
    if (ktore == QLatin1String("fuel of a file"))
      return std::make_unique<TFRMpaliwoR740plik>(glowne.get());
    if (ktore == QLatin1String("register"))
      return std::make_unique<TFopen_rej>(glowne.get(), QByteArray(), nullptr, nullptr, nullptr);
    auto plik = std::make_unique<QFileDialog>(glowne.get());
    opcje_pliku opcje;
    opcje.filtry = {QStringLiteral("Settings file (*.set)")};
    przygotuj_okno_pliku(
        *plik, opcje,
        ktore == QLatin1String("open file") ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    return plik;
  }

 private slots:
  void cleanup() {
    okno_skryptowe.reset();
    test_glownego_okna::cleanup();
  }

  void everyControlWithinReach_data() {
    QTest::addColumn<QString>("okno");
    for (int nr = 57; nr <= 63; ++nr) QTest::addRow("section %d", nr) << QString::number(nr);
    for (const char* n :
         {"language", "fuel", "fuel of a file", "register", "open file", "save file"})
      QTest::newRow(n) << QString::fromLatin1(n);
  }
  void everyControlWithinReach() {
    QFETCH(QString, okno);
    std::unique_ptr<QDialog> d = utworz(okno);
    QVERIFY(d);
    // The size it would show at.
    d->ensurePolished();
    if (!d->testAttribute(Qt::WA_Resized)) d->adjustSize();
    const QRect pole = d->screen()->availableGeometry();
    const QSize przed = d->size();
    const auto drzewo_przed = drzewo(*d);
    const QList<QWidget*> kontrolki = d->findChildren<QWidget*>();

    dopasuj_do_ekranu(*d);
    // With a frame like the main window's.
    const QSize z_ramka = przed + glowne->frameGeometry().size() - glowne->size();
    const bool miescilo_sie = z_ramka.boundedTo(pole.size()) == z_ramka;
    if (miescilo_sie) {
      QCOMPARE(d->size(), przed);
      QVERIFY(drzewo(*d) == drzewo_przed);
    }
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.get()));
    // Where a dialog that fits goes is the window system's choice.
    const QRect ramka = d->frameGeometry();
    QVERIFY2(
        miescilo_sie ? ramka.size().boundedTo(pole.size()) == ramka.size() : pole.contains(ramka),
        qPrintable(prostokat(ramka) + QStringLiteral(" on ") + prostokat(pole)));
    int sprawdzone = 0;
    for (QWidget* k : kontrolki) {
      if (k->isWindow() || !k->isVisibleTo(d.get()) || !k->isEnabled() || k->size().isEmpty())
        continue;
      sprawdz_zasieg(*d, k);
      if (QTest::currentTestFailed()) return;
      ++sprawdzone;
    }
    QVERIFY(sprawdzone > 0);
  }

  // The fitted dialog still binds its controls by name and its groups through their members (on
  // the doubled laptop screen, from inside the scroll area): a check box of the new value's input
  // group sends its option, and the group then shows the model's choice.
  void fittedDialogAnswersAsBefore() {
    constexpr std::uint32_t WEJSCIE = 0x3A00000A;
    std::unique_ptr<QDialog> d = utworz(QStringLiteral("58"));
    auto* u = static_cast<sett_skryptowy*>(okno_skryptowe->ustawienia.get());
    u->elementy[WEJSCIE].wybrany = 2;
    dopasuj_do_ekranu(*d);
    d->show();
    auto* drugie = d->findChild<QCheckBox*>(QStringLiteral("dd_3A00000Ad02"));
    QVERIFY(drugie && drugie->isVisible());
    QTest::mouseClick(drugie, Qt::LeftButton, {}, QPoint(6, drugie->height() / 2));
    QVERIFY(!u->zdarzenia.empty());
    QCOMPARE(u->zdarzenia.back().co, 'w');
    QCOMPARE(u->zdarzenia.back().adres, WEJSCIE);
    QCOMPARE(u->zdarzenia.back().a, 1);
    QVERIFY(!drugie->isChecked());
    QVERIFY(d->findChild<QCheckBox*>(QStringLiteral("dd_3A00000Ad03"))->isChecked());
  }
};

QTEST_MAIN(DopasowanieOkien)
#include "dopasowanie_okien_test.moc"
