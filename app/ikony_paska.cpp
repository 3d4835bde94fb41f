#include "ikony_paska.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <functional>

namespace {

constexpr int PIERWSZA_GRUPA = 4;
constexpr int BOK = 32;
const QColor GRANAT(0x2f, 0x5d, 0x8a);

// The picture at the tool bar's size and at twice that for a doubled screen, each drawn at its
// own resolution: an enlarged one would be blurred. `rysuj` draws on a square of side BOK.
QIcon ikona(const std::function<void(QPainter&)>& rysuj) {
  QIcon ikona;
  for (const int skala : {1, 2}) {
    QPixmap obraz(BOK * skala, BOK * skala);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(skala, skala);
    rysuj(p);
    p.end();
    ikona.addPixmap(obraz);
  }
  return ikona;
}

// A hook from the right edge over the top to the left, with its head pointing down at the left.
void strzalka_cofania(QPainter& p) {
  QPainterPath luk;
  luk.moveTo(26, 25);
  luk.cubicTo(28, 12, 20, 7, 14, 7);
  luk.cubicTo(11, 7, 9, 8, 8, 10);
  p.setPen(QPen(GRANAT, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(luk);
  QPainterPath grot;
  grot.moveTo(2, 17);
  grot.lineTo(4, 5);
  grot.lineTo(14, 12);
  grot.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(GRANAT);
  p.drawPath(grot);
}

}  // namespace

QIcon ikona_cofania(bool ponow) {
  const QIcon wlasna = ikona([ponow](QPainter& p) {
    if (ponow) {  // the same hook, mirrored
      p.translate(BOK, 0);
      p.scale(-1, 1);
    }
    strzalka_cofania(p);
  });
  return QIcon::fromTheme(ponow ? QStringLiteral("edit-redo") : QStringLiteral("edit-undo"),
                          wlasna);
}

QIcon ikona_nawigacji(const QStyle* styl, bool naprzod) {
  return QIcon::fromTheme(
      naprzod ? QStringLiteral("go-next") : QStringLiteral("go-previous"),
      styl->standardIcon(naprzod ? QStyle::SP_ArrowForward : QStyle::SP_ArrowBack));
}

QIcon ikona_grupy(int n) {
  static const char* const symbole[] = {
      "A\xc2\xb7V",   "A",  "V",   "IN",       "RL", "\xe2\x96\xa4",
      "\xe2\x96\xad", "mA", "SMS", "\xcf\x81", "#"};
  return ikona([n](QPainter& p) {
    p.setBrush(GRANAT);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 5, 5);
    QFont f = QApplication::font();
    f.setBold(true);
    f.setPixelSize(n == 12 ? 9 : 12);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, BOK, BOK), Qt::AlignCenter,
               QString::fromUtf8(symbole[n - PIERWSZA_GRUPA]));
  });
}
