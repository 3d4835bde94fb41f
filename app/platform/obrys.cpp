#include "platform/obrys.h"

#include <QPainter>
#include <algorithm>

obrys::obrys(QWidget* rodzic) : QFrame(rodzic) {
  ustaw_grubosc(grubosc_);
}

void obrys::ustaw_grubosc(int grubosc) {
  grubosc_ = std::max(0, grubosc);
  // The inside starts within the border, as it would under a border of a style sheet.
  setContentsMargins(grubosc_, grubosc_, grubosc_, grubosc_);
  update();
}

void obrys::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QColor szary(0x80, 0x80, 0x80);
  const QRect r = rect();
  const int g = grubosc_;
  p.fillRect(QRect(r.left(), r.top(), r.width(), g), szary);
  p.fillRect(QRect(r.left(), r.bottom() - g + 1, r.width(), g), szary);
  p.fillRect(QRect(r.left(), r.top() + g, g, r.height() - 2 * g), szary);
  p.fillRect(QRect(r.right() - g + 1, r.top() + g, g, r.height() - 2 * g), szary);
}
