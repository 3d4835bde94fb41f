// The two fuel dialogs and the fuel pictures of R740 sets.
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "Paliwo_R740_new.h"
#include "Paliwo_R740_plik.h"
#include "Ujezykwersje.h"
#include "obraz_paliwa.h"
#include "teksty/teksty_programu.h"

namespace {

// The object names of the fuel radio buttons. The quick-start gas button exists only in the
// new-set dialog, so any lookup may find nothing.
const char* const PRZYCISKI_PALIW[] = {"RBTpaliwo_gaz_qs", "RBTpaliwo_gaz", "RBTpaliwo_olej",
                                       "RBTpaliwo_wegiel", "RBTpaliwo_inne"};

// Chooses which dialog dialog() builds.
const QString NOWE = QStringLiteral("new");      // the new-set dialog
const QString Z_PLIKU = QStringLiteral("plik");  // the file dialog

// Any selector other than NOWE gives the file dialog.
std::unique_ptr<QDialog> dialog(const QString& ktory) {
  if (ktory == NOWE) return std::make_unique<TFRMpaliwoR740new>();
  return std::make_unique<TFRMpaliwoR740plik>();
}

struct wybor {
  int paliwo;
  QString nazwa;
};

// A dialog that is not the new-set one is taken as the file dialog, so only dialogs made by
// dialog() may be passed here.
wybor wybrane(const QDialog& d) {
  if (const auto* n = qobject_cast<const TFRMpaliwoR740new*>(&d))
    return {n->paliwo, n->nazwa_paliwa};
  const auto& p = static_cast<const TFRMpaliwoR740plik&>(d);
  return {p.paliwo, p.nazwa_paliwa};
}

// Buttons a dialog lacks are skipped instead of read.
QStringList zaznaczone(const QDialog& d) {
  QStringList z;
  for (const char* nazwa : PRZYCISKI_PALIW)
    if (const auto* b = d.findChild<QRadioButton*>(nazwa); b != nullptr && b->isChecked())
      z << nazwa;
  return z;
}

// Converted to an image so that pictures can be compared pixel by pixel.
QImage obraz(int paliwo, int jezyk) {
  return obraz_paliwa(paliwo, jezyk).toImage();
}

// The drawing above the caption band along the bottom edge.
QImage scena(int paliwo, int jezyk) {
  // The top 130 of the picture's 160 rows. The bottom 30 rows, the caption band, are left out.
  return obraz(paliwo, jezyk).copy(0, 0, 320, 130);
}

}  // namespace

class Paliwo : public QObject {
  Q_OBJECT
 private slots:
  // teksty changes the program language, and later tests expect the default language.
  void cleanup() { nr_jezyka = JEZYK_DOMYSLNY; }

  // The codes differ between the dialogs: in the new-set dialog, gas is 2 and quick-start gas is
  // 1. The file dialog has no quick start and gives gas code 1. Other fuel is 0 in both.
  void kodyINazwy_data() {
    QTest::addColumn<QString>("okno");
    QTest::addColumn<QString>("przycisk");
    QTest::addColumn<int>("kod");
    QTest::addColumn<QString>("nazwa");
    QTest::newRow("new gas quick start") << NOWE << "RBTpaliwo_gaz_qs" << 1 << "Gas - Quickstart";
    QTest::newRow("new gas") << NOWE << "RBTpaliwo_gaz" << 2 << "Gas - Custom";
    QTest::newRow("new oil") << NOWE << "RBTpaliwo_olej" << 3 << "Fuel Oil - Custom";
    QTest::newRow("new coal") << NOWE << "RBTpaliwo_wegiel" << 4 << "Coal - Custom";
    QTest::newRow("new other") << NOWE << "RBTpaliwo_inne" << 0 << "Custom";
    QTest::newRow("file gas") << Z_PLIKU << "RBTpaliwo_gaz" << 1 << "Gas";
    QTest::newRow("file oil") << Z_PLIKU << "RBTpaliwo_olej" << 3 << "Fuel Oil";
    QTest::newRow("file coal") << Z_PLIKU << "RBTpaliwo_wegiel" << 4 << "Coal";
    QTest::newRow("file other") << Z_PLIKU << "RBTpaliwo_inne" << 0 << "Custom (or I don't know)";
  }
  // Another button first, so that the one under test really has to change the choice.
  void kodyINazwy() {
    QFETCH(QString, okno);
    QFETCH(QString, przycisk);
    QFETCH(int, kod);
    QFETCH(QString, nazwa);
    auto d = dialog(okno);
    // Coal when oil is under test, oil otherwise, so the button under test is never the one
    // already chosen.
    const auto przed =
        przycisk == QLatin1String("RBTpaliwo_olej") ? "RBTpaliwo_wegiel" : "RBTpaliwo_olej";
    d->findChild<QRadioButton*>(przed)->click();
    QVERIFY(wybrane(*d).paliwo != kod);
    auto* b = d->findChild<QRadioButton*>(przycisk);
    QVERIFY(b != nullptr);
    // On the indicator: a radio button takes clicks on its indicator and caption only.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    QCOMPARE(wybrane(*d).paliwo, kod);
    QCOMPARE(wybrane(*d).nazwa, nazwa);
    // The choice is exclusive: only the clicked button stays checked.
    QCOMPARE(zaznaczone(*d), QStringList{przycisk});
  }

  // Both dialogs start on "other" (code 0). Only the new-set dialog offers quick-start gas.
  void wstepnyWybor_data() {
    QTest::addColumn<QString>("okno");
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<bool>("szybki_start");
    QTest::newRow("new") << NOWE << "Custom" << true;
    QTest::newRow("file") << Z_PLIKU << "Custom (or I don't know)" << false;
  }
  void wstepnyWybor() {
    QFETCH(QString, okno);
    QFETCH(QString, nazwa);
    QFETCH(bool, szybki_start);
    auto d = dialog(okno);
    QCOMPARE(zaznaczone(*d), QStringList{"RBTpaliwo_inne"});
    QCOMPARE(wybrane(*d).paliwo, 0);
    QCOMPARE(wybrane(*d).nazwa, nazwa);
    QCOMPARE(d->findChild<QRadioButton*>("RBTpaliwo_gaz_qs") != nullptr, szybki_start);
    // OK without a change hands over "other".
    d->findChild<QPushButton*>("BTNok")->click();
    QCOMPARE(d->result(), int(QDialog::Accepted));
    QCOMPARE(wybrane(*d).paliwo, 0);
  }

  // Expected: caption, the button's text, the preselected fuel name, the Cancel button's text.
  void teksty_data() {
    QTest::addColumn<QString>("okno");
    QTest::addColumn<int>("jezyk");
    QTest::addColumn<QString>("przycisk");
    QTest::addColumn<QStringList>("teksty");
    QTest::newRow("new, Polish") << NOWE << 0 << "RBTpaliwo_gaz_qs"
                                 << QStringList{"Wybierz rodzaj paliwa:", "Gaz - szybki start",
                                                "Inne", "Anuluj"};
    QTest::newRow("new, German") << NOWE << 3 << "RBTpaliwo_wegiel"
                                 << QStringList{"Brennstoffart wählen:", "Kohle - individuell",
                                                "Individuell", "Abbrechen"};
    QTest::newRow("file, Polish") << Z_PLIKU << 0 << "RBTpaliwo_wegiel"
                                  << QStringList{"Wybierz rodzaj paliwa:", "Węgiel",
                                                 "Inne (lub nie wiem)", "Anuluj"};
    QTest::newRow("file, German") << Z_PLIKU << 3 << "RBTpaliwo_olej"
                                  << QStringList{"Brennstoffart wählen:", "Heizöl",
                                                 "Individuell (oder unbekannt)", "Abbrechen"};
  }
  void teksty() {
    QFETCH(QString, okno);
    QFETCH(int, jezyk);
    QFETCH(QString, przycisk);
    QFETCH(QStringList, teksty);
    // Set before the dialog is made, because it takes its texts at construction.
    nr_jezyka = jezyk;
    auto d = dialog(okno);
    auto* b = d->findChild<QRadioButton*>(przycisk);
    const QStringList na_oknie = {d->windowTitle(), b->text(), wybrane(*d).nazwa,
                                  d->findChild<QPushButton*>("BTNanuluj")->text()};
    QCOMPARE(na_oknie, teksty);
    // A chosen button's caption becomes the fuel name the dialog hands over.
    b->click();
    QCOMPARE(wybrane(*d).nazwa, teksty[1]);
  }

  void przyciski_data() {
    QTest::addColumn<QString>("okno");
    QTest::addColumn<QString>("przycisk");
    QTest::addColumn<int>("wynik");
    for (const QString& okno : {NOWE, Z_PLIKU}) {
      // Each dialog gets an OK row and a Cancel row, for example "new OK" and "plik Cancel".
      QTest::addRow("%s OK", qPrintable(okno)) << okno << "BTNok" << int(QDialog::Accepted);
      QTest::addRow("%s Cancel", qPrintable(okno)) << okno << "BTNanuluj" << int(QDialog::Rejected);
    }
  }
  void przyciski() {
    QFETCH(QString, okno);
    QFETCH(QString, przycisk);
    QFETCH(int, wynik);
    auto d = dialog(okno);
    d->open();
    QVERIFY(QTest::qWaitForWindowExposed(d.get()));
    d->findChild<QPushButton*>(przycisk)->click();
    QCOMPARE(d->result(), wynik);
    QVERIFY(!d->isVisible());
  }

  // OK is the default button: Enter on a fuel button takes the choice.
  void enterToOk() {
    for (const QString& okno : {NOWE, Z_PLIKU}) {
      auto d = dialog(okno);
      d->open();
      QVERIFY(QTest::qWaitForWindowExposed(d.get()));
      auto* olej = d->findChild<QRadioButton*>("RBTpaliwo_olej");
      olej->setFocus();
      // Oil is chosen first. Return on the focused radio button then fires the default OK, so the
      // result is Accepted with code 3.
      olej->click();
      QTest::keyClick(olej, Qt::Key_Return);
      QCOMPARE(d->result(), int(QDialog::Accepted));
      QCOMPARE(wybrane(*d).paliwo, 3);
    }
  }

  // Only codes 1 to 4 have a picture. 0, 5 and -1 give a null pixmap.
  void obrazRozmiar_data() {
    QTest::addColumn<int>("paliwo");
    QTest::addColumn<bool>("jest");
    QTest::newRow("gas quick start") << 1 << true;
    QTest::newRow("gas") << 2 << true;
    QTest::newRow("fuel oil") << 3 << true;
    QTest::newRow("coal") << 4 << true;
    QTest::newRow("other") << 0 << false;
    QTest::newRow("past coal") << 5 << false;
    QTest::newRow("negative") << -1 << false;
  }
  void obrazRozmiar() {
    QFETCH(int, paliwo);
    QFETCH(bool, jest);
    // The size is checked in every program language, 0 to 5.
    for (int jezyk = 0; jezyk < LICZBA_JEZYKOW_PROGRAMU; ++jezyk) {
      const QPixmap p = obraz_paliwa(paliwo, jezyk);
      QCOMPARE(!p.isNull(), jest);
      if (jest) QCOMPARE(p.size(), QSize(320, 160));
    }
  }

  // The drawings themselves differ, not only their captions; both gas codes share one.
  void obrazyPaliwRozne() {
    // Gas, oil and coal scenes compared in English, each pair separately.
    const QImage gaz = scena(2, 1), olej = scena(3, 1), wegiel = scena(4, 1);
    QVERIFY(gaz != olej);
    QVERIFY(olej != wegiel);
    QVERIFY(gaz != wegiel);
    // Quick-start gas (1) and gas (2) share the whole picture, caption included.
    QCOMPARE(obraz(1, 1), obraz(2, 1));
  }

  // Only the caption follows the language; an unknown language reads as English.
  void obrazPodpisWJezyku() {
    // The oil scene is the same in Polish and English; only the full pictures, captions included,
    // differ.
    QCOMPARE(scena(3, 0), scena(3, 1));
    QVERIFY(obraz(3, 0) != obraz(3, 1));
    QVERIFY(obraz(4, 3) != obraz(4, 4));
    // Language 42 is outside 0..5 and gives the English picture.
    QCOMPARE(obraz(3, 42), obraz(3, 1));
    // Spanish names gas as English does: the same picture.
    QCOMPARE(obraz(2, 4), obraz(2, 1));
  }
};

// Generates main, which runs every private slot; the moc include serves the Q_OBJECT declared in
// this file.
QTEST_MAIN(Paliwo)
#include "paliwo_test.moc"
