// New R740 sets from the fuel dialog: a fuel opens its built-in typical set, "Custom" the
// defaults.
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QRadioButton>
#include <QRegularExpression>
#include <QtTest>

#include "glowne_testowe.h"
#include "model/sett.h"
#include "platform/uslugi_skryptowe.h"
#include "test_glownego_okna.h"
#include "uChild.h"
#include "uMain.h"

namespace {

// Removes each "&" not followed by another, so "&File" becomes "File", and "A && B" becomes "A &
// B", since only the second "&" of the pair is removed.
QString bez_akceleratora(QString t) {
  return t.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

}  // namespace

// Built on the fixture, so each test starts with a fresh English main window whose scripted
// services answer the fuel dialog.
class Typowe : public test_glownego_okna {
  Q_OBJECT

  // Answers the fuel dialog with button `przycisk` and OK, noting the button's caption.
  void odpowiedz_paliwem(const QString& przycisk, QString& napis) {
    // The answer is queued for the next dialog shown; when the button is missing the dialog is
    // rejected and napis stays as it was.
    skrypt->dialogi.push_back([przycisk, &napis](QDialog& d) {
      auto* b = d.findChild<QRadioButton*>(przycisk);
      if (!b) return int(QDialog::Rejected);
      b->click();
      napis = b->text();
      return int(QDialog::Accepted);
    });
  }

 private slots:
  // The window alone: these tests need neither the device's messages nor its screens.
  void initTestCase() {}

  // Eight rows, each fuel p in metric (MPK_13) and imperial (MPK_12): p picks button p-1 and the
  // resource for p, e.g. p=3 gives RBTpaliwo_olej and :/typowe/r740_met_3.set.
  void aFuelOpensItsTypicalSet_data() {
    QTest::addColumn<QString>("pozycja");
    QTest::addColumn<QString>("przycisk");
    QTest::addColumn<int>("paliwo");
    QTest::addColumn<QString>("zasob");
    const char* const przyciski[] = {"RBTpaliwo_gaz_qs", "RBTpaliwo_gaz", "RBTpaliwo_olej",
                                     "RBTpaliwo_wegiel"};
    for (int p = 1; p <= 4; ++p) {
      QTest::addRow("metric %d", p)
          << "MPK_13" << przyciski[p - 1] << p << QStringLiteral(":/typowe/r740_met_%1.set").arg(p);
      QTest::addRow("imperial %d", p)
          << "MPK_12" << przyciski[p - 1] << p << QStringLiteral(":/typowe/r740_imp_%1.set").arg(p);
    }
  }
  void aFuelOpensItsTypicalSet() {
    QFETCH(QString, pozycja);
    QFETCH(QString, przycisk);
    QFETCH(int, paliwo);
    QFETCH(QString, zasob);
    QString napis;
    odpowiedz_paliwem(przycisk, napis);
    QAction* a = glowne->findChild<QAction*>(pozycja);
    a->trigger();
    TfrChild* okno = glowne->aktywne();
    QVERIFY(okno);
    QCOMPARE(okno->paliwo, paliwo);
    QCOMPARE(okno->urzadzenie, QStringLiteral("R740"));
    // The caption joins the menu item's text and the chosen button's text, both without
    // accelerator marks, with " - ".
    QCOMPARE(okno->windowTitle(),
             bez_akceleratora(a->text()) + QStringLiteral(" - ") + bez_akceleratora(napis));
    QFile plik(zasob);
    QVERIFY(plik.open(QIODevice::ReadOnly));
    const QByteArray wbudowany = plik.readAll();
    // The new set, saved, must equal the built-in resource byte for byte, and no information
    // message may have been shown.
    const bajty zapis = okno->ustawienia->zapisz();
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(zapis.data()), qsizetype(zapis.size())),
             wbudowany);
    QCOMPARE(skrypt->ile(uslugi_skryptowe::rodzaj::informacja), 0);
  }

  void metricGasIsTheGasSetCaptionedByItsButton() {
    QString napis;
    odpowiedz_paliwem(QStringLiteral("RBTpaliwo_gaz"), napis);
    glowne->findChild<QAction*>(QStringLiteral("MPK_13"))->trigger();
    TfrChild* okno = glowne->aktywne();
    QVERIFY(okno);
    // The button's own caption, "Gas - Custom", is what follows the menu text here.
    QCOMPARE(okno->windowTitle(), QStringLiteral("R740 metric units - Gas - Custom"));
    QCOMPARE(napis, QStringLiteral("Gas - Custom"));
    QCOMPARE(okno->ustawienia->typ_urzadzenia(), 8);
  }

  void customImperialIsADefaultSet() {
    // No button is clicked, so fuel 0 is expected and the set must save the same bytes as a fresh
    // default set of type 9.
    skrypt->dialog_konczy(QDialog::Accepted);  // "Custom" stays checked
    glowne->findChild<QAction*>(QStringLiteral("MPK_12"))->trigger();
    TfrChild* okno = glowne->aktywne();
    QVERIFY(okno);
    QCOMPARE(okno->paliwo, 0);
    QCOMPARE(okno->ustawienia->typ_urzadzenia(), 9);
    QCOMPARE(okno->windowTitle(), QStringLiteral("R740 imperial units"));
    QCOMPARE(okno->ustawienia->zapisz(), nowe_ustawienia(9)->zapisz());
  }
};

QTEST_MAIN(Typowe)
#include "typowe_test.moc"
