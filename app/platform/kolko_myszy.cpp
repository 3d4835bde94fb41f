#include "platform/kolko_myszy.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>

namespace {

class filtr_kolka : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
    // Every event of the program passes here: the kind is the cheapest thing to ask first.
    const QEvent::Type rodzaj = zdarzenie->type();
    if (rodzaj != QEvent::Polish && rodzaj != QEvent::Wheel) return false;
    auto* lista = qobject_cast<QComboBox*>(obiekt);
    if (!lista) return false;
    // Qt lets a combo box take the focus from the wheel alone; it takes it from a click or Tab.
    if (rodzaj == QEvent::Polish && lista->focusPolicy() == Qt::WheelFocus)
      lista->setFocusPolicy(Qt::StrongFocus);
    if (rodzaj != QEvent::Wheel || lista->hasFocus()) return false;
    // Left unaccepted, the wheel goes on to the widgets beneath, up to the scrolling area.
    zdarzenie->ignore();
    return true;
  }
};

}  // namespace

void zainstaluj_kolko_przewijajace() {
  static auto* filtr = new filtr_kolka(qApp);
  qApp->installEventFilter(filtr);
}
