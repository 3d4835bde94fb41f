// Every option of every list box fits its box once chosen, in every language: the options change
// with the language, the unit system and the model's state, so each is measured against the room
// its box gives the text, on every screen of every group and in the add-value dialog.
#include <QComboBox>
#include <QPushButton>
#include <QtTest>

#include "miejsce_opcji.h"
#include "przebieg_grup.h"

namespace {

// The values' button that opens the add-value dialog, and the dialog's kinds of value.
const QString DODAJ_WARTOSC = QStringLiteral("gg_20000005g");
const QString RODZAJ_WARTOSCI = QStringLiteral("dd_3A000005d");

}  // namespace

class OpcjeList : public przebieg_grup {
  Q_OBJECT

 private slots:
  // Each row opens the main window in its own language.
  void init() {}

  // Every option of every list box fits its box once chosen, in every language, on every screen
  // of every group of either device in either unit system, with a liquid, a gas and steam
  // installed in systems A, B and C.
  void everyOptionFitsItsListBox_data() {
    QTest::addColumn<int>("jezyk");
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("polecenie");
    for (int j = 0; j < LICZBA_JEZYKOW_PROGRAMU; ++j)
      for (const auto& [typ, polecenie] : {std::pair{6, "MPK_11"}, std::pair{7, "MPK_10"},
                                           std::pair{8, "MPK_13"}, std::pair{9, "MPK_12"}})
        QTest::addRow("language %d type %d", j, typ) << j << typ << QString(polecenie);
  }
  void everyOptionFitsItsListBox() {
    QFETCH(int, jezyk);
    QFETCH(int, typ);
    QFETCH(QString, polecenie);
    zamknij_glowne(glowne);
    otworz_glowne(jezyk);
    paliwo_domyslne(typ);
    akcja(polecenie)->trigger();
    TfrChild* w = glowne->aktywne();
    QVERIFY(w);
    const QString zrzuty = QStringLiteral("jezyk%1_typ%2").arg(jezyk).arg(typ);
    instaluj(w, INSTALACJA_A, WODA_ZWEZKA);
    instaluj(w, INSTALACJA_B, GAZ_ZWEZKA, zrzuty + QStringLiteral("_kreator_gazu"));
    instaluj(w, INSTALACJA_C, PARA_ZWEZKA);
    if (QTest::currentTestFailed()) return;
    akcja(QStringLiteral("TB0_2"))->trigger();  // COMPLETE: the editor

    QStringList przebieg, sciete;
    przejdz_grupy(w, zrzuty, przebieg, [&](int, ramka_sekcji* e) {
      sciete << sciete_opcje(e);
      // The add-value dialog lists options of its own for each kind of value; it is left
      // with its close box.
      auto* dodaj = e->findChild<QPushButton*>(DODAJ_WARTOSC);
      if (!dodaj || !dodaj->isEnabled()) return;
      skrypt->dialogi.push_back([&](QDialog& d) {
        d.show();
        przetworz();
        auto* rodzaje = d.findChild<grupa_radiowa*>(RODZAJ_WARTOSCI);
        for (int i = 0; rodzaje && i < rodzaje->pozycje().size(); ++i) {
          QAbstractButton* b = rodzaje->przycisk(i);
          QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
          przetworz();
          sciete << sciete_opcje(&d);
        }
        return int(QDialog::Rejected);
      });
      QTest::mouseClick(dodaj, Qt::LeftButton);
      przetworz();
    });
    if (QTest::currentTestFailed()) return;
    QVERIFY2(sciete.isEmpty(), qPrintable(sciete.join(u'\n')));
  }
};

QTEST_MAIN(OpcjeList)
#include "opcje_list_test.moc"
