// What the UI tests share: files in a temporary folder, and the main window opened in a chosen
// language with scripted services answering for the user.
#pragma once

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
