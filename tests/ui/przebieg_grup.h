// The walk over every screen group that the session tests share: a new set of a device type in a
// language, main systems installed through the wizard dialog, and every screen group through the
// Go-to menu, each screen handed to the test. The groups come from the Go-to menu and the screens
// from the model's section lists, so screens registered later are walked without a change here.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <vector>

#include "ekrany.h"
#include "glowne_testowe.h"
#include "platform/grupa_radiowa.h"
#include "ramka/ramka_sekcji.h"
#include "test_glownego_okna.h"

constexpr int PIERWSZA_GRUPA = 4, OSTATNIA_GRUPA = 14;  // go-to commands
// The systems' overview with the installation lines of systems A, B and C.
constexpr int SEKCJA_UKLADOW = 20;
inline const QString INSTALACJA_A = QStringLiteral("gg_14000105g");
inline const QString INSTALACJA_B = QStringLiteral("gg_14000205g");
inline const QString INSTALACJA_C = QStringLiteral("gg_14000305g");
inline const QString PYTANIE = QStringLiteral("dd_39000003d");
inline const QString DALEJ = QStringLiteral("gg_39000006g");
// Wizard answers: water through a differential-pressure device, its pressure nominal; a gas
// through a differential-pressure device with its factor in a corrected volume unit, its pressure
// and temperature measured; superheated steam through a differential-pressure device.
inline const std::vector<int> WODA_ZWEZKA = {1, 0, 2, 1}, GAZ_ZWEZKA = {8, 3, 0, 0},
                              PARA_ZWEZKA = {4, 0, 2};
// The serial port's protocol choice and the group of the text messages it opens.
constexpr int SEKCJA_PORTOW = 54, GRUPA_SMS = 12;
inline const QString PROTOKOL_GSM = QStringLiteral("dd_36000010d03");

// What the event loop does between two moves of the user: deferred deletions, the inputs screen's
// timer, layouts.
inline void petla() {
  QTest::qWait(60);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What the event loop does after a move that starts no timer: deferred deletions, layouts.
inline void przetworz() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline int sekcja_ramki(const QWidget* r) {
  return r->objectName().mid(10, 2).toInt();
}

// The screen of `sekcja` the window shows now (a rebuild replaces the screens).
inline ramka_sekcji* ramka(const TfrChild* w, int sekcja) {
  for (QWidget* r : w->ramki)
    if (!r->isHidden() && sekcja_ramki(r) == sekcja) return qobject_cast<ramka_sekcji*>(r);
  return nullptr;
}

// The main window of a session test with the walk's steps.
class przebieg_grup : public test_glownego_okna {
  Q_OBJECT

 protected:
  QAction* akcja(const QString& nazwa) const { return glowne->findChild<QAction*>(nazwa); }
  // The fuel dialogs of an R740 set answered with their preselected choice.
  void paliwo_domyslne(int typ) {
    if (typ >= 8) skrypt->dialogi.push_back([](QDialog&) { return int(QDialog::Accepted); });
  }

  // With PRZEBIEG_ZRZUTY set to a folder, each group is photographed as a user would see it on a
  // 1366 x 768 screen (run with QT_SCALE_FACTOR=2 for the doubled look), and where the screens of
  // window `w` outgrow it once more scrolled to their far corner; each wizard step too.
  void zrzut(QWidget& okno, const QString& nazwa, TfrChild* w = nullptr) {
    const QString folder_zrzutow = qEnvironmentVariable("PRZEBIEG_ZRZUTY");
    if (folder_zrzutow.isEmpty()) return;
    const QDir zrzuty(folder_zrzutow);
    if (&okno == glowne.get()) na_ekranie_laptopa(*glowne);
    petla();
    okno.grab().save(zrzuty.filePath(nazwa + QStringLiteral(".png")));
    if (!w) return;
    QScrollBar* poziomo = w->horizontalScrollBar();
    QScrollBar* pionowo = w->verticalScrollBar();
    if (poziomo->maximum() == 0 && pionowo->maximum() == 0) return;
    poziomo->setValue(poziomo->maximum());
    pionowo->setValue(pionowo->maximum());
    petla();
    okno.grab().save(zrzuty.filePath(nazwa + QStringLiteral("_koniec.png")));
    poziomo->setValue(0);
    pionowo->setValue(0);
  }
  // The installation line `instalacja` of window `w` clicked and its wizard dialog answered with
  // `odpowiedzi`, each followed by NEXT; each step is photographed as `zrzuty` with its number.
  void instaluj(TfrChild* w, const QString& instalacja, const std::vector<int>& odpowiedzi,
                const QString& zrzuty = {}) {
    const std::string przed_kreatorem = w->ustawienia->raport();
    bool kreator = false;
    skrypt->dialogi.push_back([&](QDialog& d) {
      d.show();
      QCoreApplication::processEvents();
      for (std::size_t krok = 0; krok < odpowiedzi.size(); ++krok) {
        QAbstractButton* b = d.findChild<grupa_radiowa*>(PYTANIE)->przycisk(odpowiedzi[krok]);
        if (!b) return int(QDialog::Rejected);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
        QCoreApplication::processEvents();
        if (!zrzuty.isEmpty()) zrzut(d, QStringLiteral("%1_krok%2").arg(zrzuty).arg(krok + 1));
        QTest::mouseClick(d.findChild<QPushButton*>(DALEJ), Qt::LeftButton);
        QCoreApplication::processEvents();
      }
      kreator = true;
      return d.result();
    });
    auto* przycisk = ramka(w, SEKCJA_UKLADOW)->findChild<QPushButton*>(instalacja);
    QVERIFY(przycisk);
    QTest::mouseClick(przycisk, Qt::LeftButton);
    przetworz();
    QVERIFY(kreator);
    QCOMPARE(w->kod_popup, 0);
    QVERIFY(w->ustawienia->raport() != przed_kreatorem);
  }

  // Every screen group of window `w` through the Go-to menu, each photographed as `zrzuty` with
  // its number; `na_ekranie` gets every screen the group shows. The serial port is switched to GSM
  // on the way, so that the text messages get their group too.
  void przejdz_grupy(TfrChild* w, const QString& zrzuty, QStringList& przebieg,
                     const std::function<void(int grupa, ramka_sekcji*)>& na_ekranie) {
    const std::vector<int> zarejestrowane = zarejestrowane_ramki();
    const auto ma_ekran = [&](int s) {
      return std::find(zarejestrowane.begin(), zarejestrowane.end(), s) != zarejestrowane.end();
    };
    for (int grupa = PIERWSZA_GRUPA; grupa <= OSTATNIA_GRUPA; ++grupa) {
      QAction* pozycja = akcja(QStringLiteral("MPD_%1").arg(grupa));
      QVERIFY(pozycja);
      if (!pozycja->isEnabled()) {
        przebieg << QStringLiteral("group %1 disabled").arg(grupa);
        continue;
      }
      pozycja->trigger();
      przetworz();
      QVERIFY(pozycja->isChecked());
      zrzut(*glowne, QStringLiteral("%1_grupa%2").arg(zrzuty).arg(grupa), w);
      const bajty lista = w->ustawienia->lista_sekcji();
      std::vector<int> oczekiwane;
      for (std::uint8_t s : lista)
        if (ma_ekran(s)) oczekiwane.push_back(s);
      std::vector<int> pokazane;
      for (const QWidget* r : w->ramki)
        if (!r->isHidden()) pokazane.push_back(sekcja_ramki(r));
      QCOMPARE(pokazane, oczekiwane);

      for (int s : oczekiwane) {
        ramka_sekcji* e = ramka(w, s);
        if (!e) {
          // An earlier screen's edit may have rebuilt the group without this one.
          przebieg << QStringLiteral("group %1 section %2 gone").arg(grupa).arg(s);
          continue;
        }
        na_ekranie(grupa, e);
        if (QTest::currentTestFailed()) return;
      }
      // The text messages have a screen group only while the serial port speaks GSM.
      if (ramka_sekcji* porty = ramka(w, SEKCJA_PORTOW)) {
        auto* gsm = porty->findChild<QAbstractButton*>(PROTOKOL_GSM);
        QVERIFY(gsm && gsm->isEnabled());
        QTest::mouseClick(gsm, Qt::LeftButton, {}, QPoint(6, gsm->height() / 2));
        przetworz();
        QVERIFY(akcja(QStringLiteral("MPD_%1").arg(GRUPA_SMS))->isEnabled());
      }
    }
  }
};
