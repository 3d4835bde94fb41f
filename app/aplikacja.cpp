#include "aplikacja.h"

#include <QWidget>
#include <exception>

#include "binding/obsluga_sekcji.h"
#include "platform/polecenie_chronione.h"

namespace {

// The receiver, when it is still there among the windows and what they hold; only addresses are
// compared, since the handler that failed may have deleted it.
QObject* zywy_odbiorca(const QObject* odbiorca) {
  for (QWidget* okno : QApplication::topLevelWidgets()) {
    if (okno == odbiorca) return okno;
    for (QObject* o : okno->findChildren<QObject*>())
      if (o == odbiorca) return o;
  }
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
    for (QObject* o = zywy_odbiorca(odbiorca); o; o = o->parent())
      if (auto* sekcja = dynamic_cast<obsluga_sekcji*>(o)) {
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
