#include "aplikacja.h"

#include <QPointer>
#include <QWidget>
#include <exception>

#include "binding/obsluga_sekcji.h"
#include "platform/polecenie_chronione.h"

aplikacja::aplikacja(int& argc, char** argv) : QApplication(argc, argv) {}

bool aplikacja::notify(QObject* odbiorca, QEvent* zdarzenie) {
  const QPointer<QObject> cel(odbiorca);
  std::exception_ptr blad;
  try {
    return QApplication::notify(odbiorca, zdarzenie);
  } catch (...) {
    blad = std::current_exception();
  }
  // The screen or dialog the receiver lies on, when it is still there, shows the model again.
  const auto po_bledzie = [&] {
    for (QObject* o = cel; o; o = o->parent())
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
