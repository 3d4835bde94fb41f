#include "aplikacja.h"

#include <QWidget>
#include <exception>

#include "binding/obsluga_sekcji.h"
#include "platform/polecenie_chronione.h"

namespace {

// The receiver as a widget, when it is one still there; only addresses are compared, since the
// handler that failed may have deleted it.
QWidget* zywy_widzet(const QObject* odbiorca) {
  for (QWidget* w : QApplication::allWidgets())
    if (w == odbiorca) return w;
  return nullptr;
}

}  // namespace

aplikacja::aplikacja(int& argc, char** argv) : QApplication(argc, argv) {}

bool aplikacja::notify(QObject* odbiorca, QEvent* zdarzenie) {
  std::exception_ptr blad;
  try {
    return QApplication::notify(odbiorca, zdarzenie);
  } catch (...) {
    blad = std::current_exception();
  }
  // The screen or dialog the receiver lies on shows the model again.
  const auto po_bledzie = [odbiorca] {
    for (QWidget* w = zywy_widzet(odbiorca); w; w = w->parentWidget())
      if (auto* sekcja = dynamic_cast<obsluga_sekcji*>(w)) {
        sekcja->po_bledzie();
        return;
      }
  };
  QWidget* okno = activeModalWidget();
  wykonaj_chronione(
      okno ? okno : activeWindow(), [&] { std::rethrow_exception(blad); }, po_bledzie);
  // Taken: the failure has been dealt with, and nothing else is to act on the event instead.
  return true;
}
