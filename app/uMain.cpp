#include "uMain.h"

#include <QApplication>
#include <QMdiArea>
#include <exception>

#include "Oprog.h"
#include "Ujezykwersje.h"
#include "platform/komunikaty_urzadzenia.h"
#include "platform/uslugi_ui.h"
#include "platform/wyglad.h"

TfrMain::TfrMain(QWidget* parent) : QMainWindow(parent), obszar_(new QMdiArea(this)) {
  setCentralWidget(obszar_);
  resize(1024, 768);
  start();
}

void TfrMain::start() {
  {
    TFoprog jezyk(this);
    przerwany_ = uslugi().wykonaj_dialog(jezyk) != QDialog::Accepted;
  }
  komunikaty = komunikaty_od(2);
  przetlumacz(this);
  setWindowTitle(nr_produktu);
  QApplication::setApplicationDisplayName(nr_produktu + u' ' + wersja);
}

int uruchom_program() {
  ustaw_wyglad_aplikacji();
  zainstaluj_komunikaty_urzadzenia();
  try {
    TfrMain okno;
    // Qt drops a quit asked for before its event loop runs, so the loop is never entered.
    if (okno.przerwany()) return 0;
    okno.showMaximized();
    return QApplication::exec();
  } catch (const std::exception& wyjatek) {
    uslugi().blad(nullptr, QApplication::applicationDisplayName(),
                  QString::fromLocal8Bit(wyjatek.what()));
  } catch (...) {
    uslugi().blad(nullptr, QApplication::applicationDisplayName(), QString());
  }
  return 0;
}
