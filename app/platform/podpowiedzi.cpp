#include "platform/podpowiedzi.h"

#include <QApplication>
#include <QMainWindow>
#include <QStatusTipEvent>

namespace {

QString podpowiedz_od(const QWidget* w) {
  for (; w; w = w->isWindow() ? nullptr : w->parentWidget())
    if (!w->toolTip().isEmpty()) return w->toolTip();
  return {};
}

}  // namespace

podpowiedzi_pod_mysza::podpowiedzi_pod_mysza(QMainWindow* okno) : QObject(okno), okno_(okno) {
  QApplication::instance()->installEventFilter(this);
}

bool podpowiedzi_pod_mysza::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  const QEvent::Type typ = zdarzenie->type();
  if (typ != QEvent::Enter && typ != QEvent::Leave) return false;
  auto* w = qobject_cast<QWidget*>(obiekt);
  if (!w) return false;
  // Across window borders: a dialog's parent is the window it was opened over.
  const QWidget* przodek = w;
  while (przodek && przodek != okno_) przodek = przodek->parentWidget();
  if (!przodek) return false;
  // Moving from a control back onto the one around it leaves the first and enters nothing: the
  // one around it, now under the mouse, gives the hint.
  const QWidget* pod_mysza = typ == QEvent::Enter ? w : w->isWindow() ? nullptr : w->parentWidget();
  // The main window puts what it is sent on its status bar, as it does with the status tips of
  // its own menus and tool bars.
  QStatusTipEvent podpowiedz(podpowiedz_od(pod_mysza));
  QCoreApplication::sendEvent(okno_, &podpowiedz);
  return false;
}
