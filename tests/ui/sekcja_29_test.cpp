// The formula panels of a system's flows over real sets, the systems configured through the
// model's wizard as a user answers it: a flow computed by the user's formula shows the formula in
// its place, a formula typed there reaches the model, a refused one opens the formula editor on
// its error, and the second flow's panel stands below the first's.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include "binding/memo_formuly.h"
#include "glowne_testowe.h"
#include "measuring/ramka_ukladu.h"
#include "measuring/u_sekcja_29.h"
#include "model/sett.h"
#include "platform/uslugi_skryptowe.h"
#include "test_glownego_okna.h"
#include "uChild.h"
#include "uMain.h"
#include "uklady_testowe.h"

namespace {

// Water with its flow computed by a formula; water with a mass flowmeter; superheated steam and
// its condensate, the condensate's flow computed by a formula.
const std::vector<std::uint8_t> WODA_FORMULA = {1, 0, 3, 0}, WODA_MASOWY = {1, 0, 0, 0},
                                PARA_KONDENSAT_FORMULA = {6, 0, 0, 3, 0};
constexpr int UKLAD_A = 0, UKLAD_B = 1;
constexpr int FORMULA = 4;  // the element of the formula on both panels
const QPoint GORNE_MIEJSCE(346, 20), DOLNE_MIEJSCE(346, 279);
// The formula editor's memo and its description of an error.
const QString MEMO_EDYTORA = QStringLiteral("ee_3B000003e");
const QString BLAD_EDYTORA = QStringLiteral("aa_3B000004a");

// The formula panel's memo of section `sekcja`.
QString memo(int sekcja) {
  return QStringLiteral("ee_%1e").arg(QString::number(adres(sekcja, 0, 0, FORMULA), 16).toUpper());
}

}  // namespace

class Sekcja29 : public test_glownego_okna {
  Q_OBJECT

  TfrChild* aktywne() const { return glowne->aktywne(); }
  sett& model() const { return *aktywne()->ustawienia; }
  template <class T>
  T* panel() const {
    return widoczna_ramka<T>(aktywne());
  }
  memo_formuly* memo_panelu(int sekcja) const {
    QWidget* p = sekcja == 29 ? static_cast<QWidget*>(panel<Tfr_sekcja_29>())
                              : static_cast<QWidget*>(panel<Tfr_sekcja_31>());
    return p ? p->findChild<memo_formuly*>(memo(sekcja)) : nullptr;
  }
  // The new set of the active window past its wizard, with systems A and B configured by the
  // answers `a` and `b`, showing A's settings.
  void uklady(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    glowne->menu_klik(KONIEC_KREATORA);
    TfrChild* w = aktywne();
    QVERIFY(kreator(*w->ustawienia, UKLAD_B, b));
    QVERIFY(kreator(*w->ustawienia, UKLAD_A, a));
    w->pokaz_ramki();
    glowne->menu_klik(PIERWSZA_GRUPA - 1 + GRUPA_UKLADU);
  }
  // A new K740 set with system A configured by `wybory` and system B measured by a mass
  // flowmeter, showing A's settings.
  void zestaw(const std::vector<std::uint8_t>& wybory) {
    glowne->findChild<QAction*>(QStringLiteral("MPK_11"))->trigger();
    uklady(wybory, WODA_MASOWY);
  }
  // How a user ends typing a formula.
  enum class koniec { enter, opuszczenie, klik_w_ekran_ukladu, polecenie };
  // Types over the memo's text as a user does and ends as `k` says; what the commit changes on
  // the screens is settled.
  void wpisz_formule(memo_formuly* m, const QString& t, koniec k = koniec::enter) {
    QVERIFY(m);
    QVERIFY(QTest::qWaitForWindowActive(m->window()));
    m->setFocus();
    m->selectAll();
    QTest::keyClicks(m, t);
    switch (k) {
      case koniec::enter:
        QTest::keyClick(m, Qt::Key_Return);
        break;
      case koniec::opuszczenie:
        m->clearFocus();
        break;
      case koniec::klik_w_ekran_ukladu: {
        // An edit of the screen that the commit rebuilds, pressed as the focus leaves the memo.
        QPointer<QLineEdit> e;
        for (QLineEdit* x : panel<ramka_ukladu>()->findChildren<QLineEdit*>())
          if (!e && x->isVisible() && x->isEnabled()) e = x;
        QVERIFY(e);
        QTest::mouseClick(e, Qt::LeftButton);
        QVERIFY2(e, "the pressed edit went during its own press");
        break;
      }
      case koniec::polecenie:
        glowne->menu_klik(PIERWSZA_GRUPA - 1 + GRUPA_APLIKACJI);
        break;
    }
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

 private slots:

  void computedFlowShowsItsFormulaPanel() {
    zestaw(WODA_FORMULA);
    auto* p = panel<Tfr_sekcja_29>();
    QVERIFY(p);
    QCOMPARE(p->objectName(), QStringLiteral("fr_sekcja_29"));
    QCOMPARE(p->pos(), GORNE_MIEJSCE);
    QVERIFY(!panel<Tfr_sekcja_31>());
    auto* m = memo_panelu(29);
    QVERIFY(m && m->isVisible() && m->isEnabled());
    QVERIFY(m->verticalScrollBar()->isVisible());
    QCOMPARE(m->toPlainText(), wartosc(model(), adres(29, 0, 0, FORMULA)));
    QVERIFY(p->findChild<QLabel*>(QStringLiteral("el_1D000004e"))->isVisible());
    QCOMPARE(p->findChild<QPushButton*>(QStringLiteral("gg_1D000005g"))->text(),
             tekst(model(), adres(29, 0, 0, 5)));
  }

  // Enter, leaving the memo and a command from the tool bar all commit; Enter adds no line break.
  // The screens the commit rebuilds go once the press that took the focus away has arrived.
  void typedFormulaReachesTheModel_data() {
    QTest::addColumn<koniec>("k");
    QTest::newRow("Enter") << koniec::enter;
    QTest::newRow("leaving the memo") << koniec::opuszczenie;
    QTest::newRow("a press on the system's screen") << koniec::klik_w_ekran_ukladu;
    QTest::newRow("a tool-bar command") << koniec::polecenie;
  }
  void typedFormulaReachesTheModel() {
    QFETCH(koniec, k);
    zestaw(WODA_FORMULA);
    wpisz_formule(memo_panelu(29), QStringLiteral("B.qmW * 0.5"), k);
    QVERIFY(
        QString::fromStdString(model().raport()).contains(QStringLiteral("Formula -> B.qmW*0.5")));
    QVERIFY(skrypt->zadane.empty());
    if (k == koniec::polecenie) return;
    auto* m = memo_panelu(29);
    QVERIFY(m);
    QCOMPARE(m->toPlainText(), QStringLiteral("B.qmW*0.5"));
  }

  // The editor opens over the panel with the formula typed and the span of its error selected;
  // closed, it leaves the set as it was and the panel shows the model's formula again.
  void refusedFormulaOpensEditorOnItsError() {
    zestaw(WODA_FORMULA);
    const bajty przed = model().zapisz();
    const QString formula = wartosc(model(), adres(29, 0, 0, FORMULA));
    QString w_edytorze, opis;
    int poczatek = -1, dlugosc = -1;
    skrypt->dialogi.push_back([&](QDialog& d) {
      d.show();
      auto* m = d.findChild<memo_formuly*>(MEMO_EDYTORA);
      if (!m) return int(QDialog::Rejected);
      w_edytorze = m->toPlainText();
      poczatek = int(m->textCursor().selectionStart());
      dlugosc = int(m->textCursor().selectionEnd()) - poczatek;
      if (auto* b = d.findChild<QPlainTextEdit*>(BLAD_EDYTORA); b && !b->isHidden())
        opis = b->toPlainText();
      return int(QDialog::Rejected);
    });
    // The heat power of A is computed from the very flow.
    wpisz_formule(memo_panelu(29), QStringLiteral("1 + A.PW"));
    QCOMPARE(skrypt->ile(uslugi_skryptowe::rodzaj::dialog), 1);
    QCOMPARE(skrypt->zadane.back().klasa, QStringLiteral("Tfr_sekcja_59"));
    QCOMPARE(w_edytorze, QStringLiteral("1 + A.PW"));
    QCOMPARE(w_edytorze.mid(poczatek, dlugosc), QStringLiteral("A.PW"));
    QVERIFY2(opis.startsWith(QStringLiteral("This value cannot be used")), qPrintable(opis));
    QVERIFY(model().zapisz() == przed);
    QCOMPARE(memo_panelu(29)->toPlainText(), formula);
  }

  // The second flow's panel takes the lower place with its own section's names, and what is
  // typed there reaches the second flow.
  void secondFlowsFormulaPanelStandsBelow() {
    zestaw(PARA_KONDENSAT_FORMULA);
    auto* p = panel<Tfr_sekcja_31>();
    QVERIFY(p);
    QVERIFY(!panel<Tfr_sekcja_29>());
    QCOMPARE(p->objectName(), QStringLiteral("fr_sekcja_31"));
    QCOMPARE(p->pos(), DOLNE_MIEJSCE);
    QVERIFY(p->findChild<QLabel*>(QStringLiteral("el_1F000004e")));
    QVERIFY(p->findChild<QPushButton*>(QStringLiteral("gg_1F000005g")));
    QVERIFY(!p->findChild<QWidget*>(memo(29)));
    wpisz_formule(memo_panelu(31), QStringLiteral("B.qmW * 0.5"));
    QCOMPARE(wartosc(model(), adres(31, 0, 0, FORMULA)), QStringLiteral("B.qmW*0.5"));
    QCOMPARE(memo_panelu(31)->toPlainText(), QStringLiteral("B.qmW*0.5"));
  }

  // Every language's texts, in either unit system, fit both panels in their places on the
  // system's screen.
  void nothingOverlapsOrIsClipped_data() { jezyki_i_jednostki(); }
  void nothingOverlapsOrIsClipped() {
    nowy_k740_wiersza(glowne, folder.path(), skrypt);
    uklady(WODA_FORMULA, PARA_KONDENSAT_FORMULA);
    const auto sprawdz = [&](QWidget* p) {
      QVERIFY(p);
      bez_nakladania(panel<ramka_ukladu>(), {p});
      bez_nakladania(p);
    };
    sprawdz(panel<Tfr_sekcja_29>());
    // System B's screen.
    model().klik(adres(panel<ramka_ukladu>()->sekcja(), 2, 0, 2), false);
    aktywne()->pokaz_ramki();
    sprawdz(panel<Tfr_sekcja_31>());
  }
};

QTEST_MAIN(Sekcja29)
#include "sekcja_29_test.moc"
