#include "platform/ostre_powiekszenie.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

namespace {

// Lives as a child of the label it paints, so that it goes with the label; its name tells the
// label already has it.
const QString NAZWA = QStringLiteral("ostre_malowanie");

class ostre_malowanie : public QObject {
 public:
  explicit ostre_malowanie(QLabel* obraz) : QObject(obraz) {
    setObjectName(NAZWA);
    obraz->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* cel, QEvent* zdarzenie) override {
    auto* obraz = qobject_cast<QLabel*>(cel);
    if (zdarzenie->type() != QEvent::Paint || !obraz || !obraz->hasScaledContents() ||
        obraz->pixmap().isNull())
      return false;
    QPainter p(obraz);
    // Whatever the paint device asks for: a doubled screen must get each pixel four times.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawPixmap(obraz->contentsRect(), obraz->pixmap());
    return true;
  }
};

}  // namespace

void powiekszaj_ostro(QLabel* obraz) {
  if (obraz && !obraz->findChild<QObject*>(NAZWA, Qt::FindDirectChildrenOnly))
    new ostre_malowanie(obraz);
}
