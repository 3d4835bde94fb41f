// What a device screen picture puts on the screen, pixel by pixel: each device pixel a block of
// pure black or pure white the size of the enlargement, at any device pixel ratio.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include "model/sett.h"

// The picture rendered as on a screen of device pixel ratio `skala`, compared with the device
// pixels `lcd` it shows (160 x 80, row by row; 0 white, any other black). Empty when every
// physical pixel is its device pixel's colour, else the first one that is not, and how many.
inline QString roznica_obrazu_lcd(QWidget* obraz, const bajty& lcd, qreal skala) {
  constexpr int SZEROKOSC = 160, WYSOKOSC = 80;
  if (!obraz || lcd.size() != std::size_t(SZEROKOSC * WYSOKOSC))
    return QStringLiteral("no picture");
  QPixmap ekran(obraz->size() * skala);
  ekran.setDevicePixelRatio(skala);
  ekran.fill(Qt::red);
  obraz->render(&ekran);
  const QImage piksele = ekran.toImage().convertToFormat(QImage::Format_RGB32);
  const double blok_x = double(piksele.width()) / SZEROKOSC;
  const double blok_y = double(piksele.height()) / WYSOKOSC;
  QString pierwsza;
  int zle = 0;
  for (int y = 0; y < piksele.height(); ++y)
    for (int x = 0; x < piksele.width(); ++x) {
      const int dx = int(x / blok_x), dy = int(y / blok_y);
      const QRgb ma_byc =
          lcd[std::size_t(dx + SZEROKOSC * dy)] ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
      const QRgb jest = piksele.pixel(x, y);
      if (jest == ma_byc) continue;
      if (zle++ == 0)
        pierwsza =
            QStringLiteral("pixel (%1, %2) is #%3, its device pixel (%4, %5) is %6")
                .arg(x)
                .arg(y)
                .arg(jest & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                .arg(dx)
                .arg(dy)
                .arg(ma_byc == qRgb(0, 0, 0) ? QStringLiteral("black") : QStringLiteral("white"));
    }
  return zle ? QStringLiteral("%1; %2 of %3 pixels differ")
                   .arg(pierwsza)
                   .arg(zle)
                   .arg(piksele.width() * piksele.height())
             : QString();
}
