// What the UI tests share: files in a temporary folder, and the main window opened in a chosen
// language with scripted services answering for the user.
#pragma once

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>
#include <memory>

#include "Ujezykwersje.h"
#include "platform/konfiguracja.h"
#include "platform/uslugi_skryptowe.h"
#include "teksty/teksty_programu.h"
#include "uChild.h"
#include "uMain.h"

inline void pisz(const QString& sciezka, const QByteArray& tresc) {
  QFile f(sciezka);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(tresc);
}

// The whole file, or nothing when it cannot be read.
inline QByteArray czytaj(const QString& sciezka) {
  QFile f(sciezka);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file bytes of a new set of device type `typ`.
inline QByteArray bajty_zestawu(int typ) {
  const bajty b = nowe_ustawienia(typ)->zapisz();
  return QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
}

// Changes the barometric pressure, an element that any set accepts a change on.
inline void zmien(TfrChild* okno, const char* wartosc) {
  constexpr std::uint32_t CISNIENIE = 0x36000030;
  okno->ustawienia->wpisz(CISNIENIE, wartosc, 0, 0);
  QVERIFY(okno->zmieniony());
}

// Writes "740.cfg" with the language into `folder`, puts fresh scripted services in force that
// accept the language dialog, and opens and shows the main window; the script's record is then
// cleared, so a test sees only what it asked for.
inline std::unique_ptr<TfrMain> otworz_glowne(const QString& folder, uslugi_skryptowe*& skrypt,
                                              int jezyk = 1) {
  const QString cfg = QDir(folder).filePath(QStringLiteral("740.cfg"));
  pisz(cfg, QByteArray("[Program]\njezyk=") + QByteArray::number(jezyk) + "\n");
  ustaw_plik_konfiguracji(cfg);
  skrypt = &uslugi_skryptowe::zainstaluj();
  skrypt->dialog_konczy(QDialog::Accepted);
  auto glowne = std::make_unique<TfrMain>();
  glowne->show();
  skrypt->zadane.clear();
  return glowne;
}

// The main window sized as on a laptop's 1366 x 768 screen; under QT_SCALE_FACTOR=2 the same
// pixels hold half as many logical ones.
inline void na_ekranie_laptopa(TfrMain& glowne) {
  glowne.resize(QSize(1366, 768) / glowne.devicePixelRatio());
}

// Closes the main window without a question: every set counts as saved, windows given up by
// their screens go first, and the language is back at the default for the next test.
inline void zamknij_glowne(std::unique_ptr<TfrMain>& glowne) {
  if (glowne)
    for (QMdiSubWindow* o : glowne->obszar()->subWindowList())
      if (auto* d = qobject_cast<TfrChild*>(o->widget())) {
        d->ustawienia->zapisz();
        d->niezapisany = false;
      }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  glowne.reset();
  nr_jezyka = JEZYK_DOMYSLNY;
}

// The screen of class T among the screens of the main window's active settings window.
template <class T>
T* ekran_aktywnego(const TfrMain& glowne) {
  TfrChild* w = glowne.aktywne();
  if (!w) return nullptr;
  for (QWidget* r : w->ramki)
    if (auto* e = qobject_cast<T*>(r)) return e;
  return nullptr;
}

// A new K740 set past its wizard, showing screen group `grupa` (1-11): its screen of class T.
template <class T>
T* ekran_nowego_k740(TfrMain& glowne, int grupa) {
  constexpr int KONIEC_KREATORA = 2, PIERWSZA_GRUPA = 4;  // tool-bar commands
  glowne.findChild<QAction*>(QStringLiteral("MPK_11"))->trigger();
  glowne.menu_klik(KONIEC_KREATORA);
  glowne.menu_klik(PIERWSZA_GRUPA - 1 + grupa);
  return ekran_aktywnego<T>(glowne);
}

// A settings window over `model` (handed over to it) in the main window's area, as the program
// opens one: maximized, the active one, its screens shown.
inline TfrChild* okno_w_obszarze(TfrMain& glowne, std::unique_ptr<sett> model) {
  auto* okno = new TfrChild(&glowne, 0, QStringLiteral("K740"), std::move(model));
  QMdiSubWindow* podokno = glowne.obszar()->addSubWindow(okno);
  podokno->setAttribute(Qt::WA_DeleteOnClose);
  podokno->showMaximized();
  glowne.obszar()->setActiveSubWindow(podokno);
  okno->pokaz_ramki();
  return okno;
}

// A settings window of its own over `model` (handed over to it), showing the screen of `sekcja`.
template <class T>
T* ekran_skryptowy(TfrMain& glowne, std::unique_ptr<TfrChild>& okno, sett* model, int sekcja,
                   QSize rozmiar) {
  okno =
      std::make_unique<TfrChild>(&glowne, 0, QStringLiteral("K740"), std::unique_ptr<sett>(model));
  okno->resize(rozmiar);
  okno->show();
  okno->utworz_ramki({std::uint8_t(sekcja)});
  return okno->ramki.empty() ? nullptr : qobject_cast<T*>(okno->ramki[0]);
}
