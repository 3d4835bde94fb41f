#include "obraz_paliwa.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QPolygonF>

#include "teksty/teksty_programu.h"

namespace {

enum class paliwo_obrazu { gaz, olej, wegiel };

constexpr int PASEK_PODPISU = 24;  // the caption band along the bottom edge
constexpr int GRUNT = WYSOKOSC_OBRAZU_PALIWA - PASEK_PODPISU;

const QColor TLO(0xee, 0xf3, 0xf8);
const QColor KONTUR(0x33, 0x3f, 0x4a);
const QColor STAL(0x9a, 0xac, 0xbd);
const QColor STAL_JASNA(0xc4, 0xd1, 0xdc);
const QColor CEGLA(0xa4, 0x55, 0x3a);
const QColor PARA(0xc0, 0x39, 0x2b);
const QColor PALENISKO(0x26, 0x22, 0x22);
const QColor WEGIEL(0x24, 0x24, 0x26);
const QColor WEGIEL_BLASK(0x5a, 0x5c, 0x62);

// The application's one font, so that the caption reads the same on every machine.
QFont czcionka_podpisu() {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(14);
  f.setBold(true);
  return f;
}

// A flame standing on (x, podstawa), `h` high and `w` wide at its widest.
void plomien(QPainter& p, qreal x, qreal podstawa, qreal w, qreal h, const QColor& zewnatrz,
             const QColor& srodek) {
  auto ksztalt = [&](qreal sw, qreal sh) {
    QPainterPath s;
    s.moveTo(x, podstawa);
    s.cubicTo(x - sw, podstawa, x - sw * 0.8, podstawa - sh * 0.55, x, podstawa - sh);
    s.cubicTo(x + sw * 0.8, podstawa - sh * 0.55, x + sw, podstawa, x, podstawa);
    return s;
  };
  p.setPen(Qt::NoPen);
  p.setBrush(zewnatrz);
  p.drawPath(ksztalt(w / 2, h));
  p.setBrush(srodek);
  p.drawPath(ksztalt(w / 4, h * 0.55));
}

void rura(QPainter& p, const QPolygonF& przebieg, const QColor& kolor, qreal grubosc = 6) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(KONTUR, grubosc + 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  p.drawPolyline(przebieg);
  p.setPen(QPen(kolor, grubosc, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  p.drawPolyline(przebieg);
}

// A valve across a horizontal pipe: two triangles meeting at the centre.
void zawor(QPainter& p, QPointF c) {
  p.setPen(QPen(KONTUR, 1.5));
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygonF{c + QPointF(-7, -6), c, c + QPointF(-7, 6)});
  p.drawPolygon(QPolygonF{c + QPointF(7, -6), c, c + QPointF(7, 6)});
  p.drawLine(c, c + QPointF(0, -9));
  p.drawLine(c + QPointF(-4, -9), c + QPointF(4, -9));
}

void kropla(QPainter& p, QPointF dol, qreal r, const QColor& kolor) {
  QPainterPath s;
  s.moveTo(dol.x(), dol.y() - 2.6 * r);
  s.cubicTo(dol.x() + 0.4 * r, dol.y() - 1.8 * r, dol.x() + r, dol.y() - 1.2 * r, dol.x() + r,
            dol.y() - r);
  s.arcTo(QRectF(dol.x() - r, dol.y() - 2 * r, 2 * r, 2 * r), 0, -180);
  s.cubicTo(dol.x() - r, dol.y() - 1.2 * r, dol.x() - 0.4 * r, dol.y() - 1.8 * r, dol.x(),
            dol.y() - 2.6 * r);
  p.setPen(QPen(KONTUR, 1));
  p.setBrush(kolor);
  p.drawPath(s);
}

void bryla_wegla(QPainter& p, QPointF c, qreal r) {
  p.setPen(QPen(WEGIEL_BLASK, 1));
  p.setBrush(WEGIEL);
  p.drawPolygon(QPolygonF{c + QPointF(-r, 0.2 * r), c + QPointF(-0.5 * r, -0.9 * r),
                          c + QPointF(0.6 * r, -0.8 * r), c + QPointF(r, 0.1 * r),
                          c + QPointF(0.4 * r, 0.8 * r), c + QPointF(-0.6 * r, 0.7 * r)});
}

// The fuel's sign in a disc in the top left corner, readable before the drawing is.
void znak(QPainter& p, paliwo_obrazu rodzaj) {
  const QPointF c(30, 30);
  p.setPen(QPen(KONTUR, 2));
  p.setBrush(Qt::white);
  p.drawEllipse(c, 21, 21);
  switch (rodzaj) {
    case paliwo_obrazu::gaz:
      plomien(p, c.x(), c.y() + 15, 22, 32, QColor(0x1f, 0x63, 0xd6), QColor(0x9c, 0xd2, 0xff));
      break;
    case paliwo_obrazu::olej:
      kropla(p, c + QPointF(0, 14), 10, QColor(0x1d, 0x18, 0x14));
      break;
    case paliwo_obrazu::wegiel:
      bryla_wegla(p, c + QPointF(-7, 6), 8);
      bryla_wegla(p, c + QPointF(8, 6), 7);
      bryla_wegla(p, c + QPointF(0, -6), 8);
      break;
  }
}

// What every plant has: the boiler with its firebox, the steam outlet, the flue and the chimney.
// The firebox's inside is left to the fuel.
void kotlownia(QPainter& p, bool dym_ciemny) {
  // Chimney with its smoke.
  p.setPen(QPen(KONTUR, 1.5));
  p.setBrush(CEGLA);
  p.drawRect(QRectF(284, 26, 16, GRUNT - 26));
  p.drawRect(QRectF(281, 22, 22, 6));
  const QColor dym = dym_ciemny ? QColor(0x55, 0x55, 0x58, 200) : QColor(0xb4, 0xb8, 0xbe, 170);
  p.setPen(Qt::NoPen);
  p.setBrush(dym);
  p.drawEllipse(QPointF(293, 14), 7, 6);
  p.drawEllipse(QPointF(304, 9), 8, 6);
  p.drawEllipse(QPointF(315, 5), 8, 6);

  // Flue from the boiler's back to the chimney.
  p.setPen(QPen(KONTUR, 1.5));
  p.setBrush(STAL);
  p.drawRect(QRectF(258, 60, 28, 12));

  // Steam rises from the top of the shell, through its stop valve.
  rura(p, QPolygonF{QPointF(222, 56), QPointF(222, 14)}, PARA);
  p.setPen(QPen(KONTUR, 1.5));
  p.setBrush(PARA);
  p.drawPolygon(QPolygonF{QPointF(213, 16), QPointF(222, 3), QPointF(231, 16)});
  p.save();
  p.translate(222, 38);
  p.rotate(90);
  zawor(p, QPointF(0, 0));
  p.restore();

  // Feet, shell and its lagging bands.
  p.setBrush(KONTUR);
  p.drawRect(QRectF(164, 118, 10, GRUNT - 118));
  p.drawRect(QRectF(242, 118, 10, GRUNT - 118));
  QLinearGradient blask(0, 50, 0, 122);
  blask.setColorAt(0, STAL_JASNA);
  blask.setColorAt(1, STAL);
  p.setPen(QPen(KONTUR, 2));
  p.setBrush(blask);
  p.drawRoundedRect(QRectF(150, 52, 112, 68), 14, 14);
  p.setPen(QPen(STAL_JASNA.lighter(115), 2));
  for (qreal x : {214.0, 238.0}) p.drawLine(QPointF(x, 54), QPointF(x, 118));

  // The firebox door open on the fire.
  p.setPen(QPen(KONTUR, 2));
  p.setBrush(PALENISKO);
  p.drawRoundedRect(QRectF(162, 70, 42, 42), 5, 5);

  // Ground.
  p.setPen(QPen(QColor(0x7a, 0x6a, 0x55), 2));
  p.drawLine(QPointF(0, GRUNT - 1), QPointF(SZEROKOSC_OBRAZU_PALIWA, GRUNT - 1));
}

// Gas from the main, through the shut-off valve and the pressure gauge, to the burner's blue jets.
void gaz(QPainter& p) {
  const QColor zolty(0xe8, 0xb9, 0x1a);
  rura(p, QPolygonF{QPointF(24, GRUNT), QPointF(24, 96), QPointF(162, 96)}, zolty);
  zawor(p, QPointF(66, 96));
  // Gauge on a short stem.
  p.setPen(QPen(KONTUR, 2));
  p.drawLine(QPointF(106, 93), QPointF(106, 84));
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(106, 77), 8, 8);
  p.drawLine(QPointF(106, 77), QPointF(111, 73));
  // Burner bar with its jets.
  p.setBrush(QColor(0x6c, 0x75, 0x7d));
  p.drawRect(QRectF(166, 102, 34, 5));
  for (qreal x : {171.0, 180.0, 189.0, 197.0})
    plomien(p, x, 102, 8, 20, QColor(0x2a, 0x6c, 0xe8), QColor(0xa8, 0xd8, 0xff));
}

// Oil from the storage tank, through the pump, to the burner's one bright flame.
void olej(QPainter& p) {
  const QColor braz(0x5e, 0x3b, 0x1f);
  // Tank saddles, then the tank with an oil drop on it.
  p.setPen(QPen(KONTUR, 1.5));
  p.setBrush(KONTUR);
  p.drawRect(QRectF(20, 120, 8, GRUNT - 120));
  p.drawRect(QRectF(66, 120, 8, GRUNT - 120));
  QLinearGradient blask(0, 80, 0, 122);
  blask.setColorAt(0, QColor(0xe2, 0xe6, 0xea));
  blask.setColorAt(1, QColor(0xa9, 0xb3, 0xbd));
  p.setPen(QPen(KONTUR, 2));
  p.setBrush(blask);
  p.drawRoundedRect(QRectF(8, 82, 86, 40), 20, 20);
  kropla(p, QPointF(51, 114), 9, QColor(0x1d, 0x18, 0x14));

  rura(p, QPolygonF{QPointF(94, 112), QPointF(118, 112), QPointF(118, 96), QPointF(152, 96)}, braz,
       5);
  // Pump: a circle with its direction.
  p.setPen(QPen(KONTUR, 2));
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(108, 112), 8, 8);
  p.setBrush(KONTUR);
  p.drawPolygon(QPolygonF{QPointF(104, 107), QPointF(113, 112), QPointF(104, 117)});

  // Burner nozzle and its flame.
  p.setBrush(QColor(0x6c, 0x75, 0x7d));
  p.drawRect(QRectF(150, 90, 14, 12));
  plomien(p, 183, 110, 34, 38, QColor(0xf0, 0x7d, 0x16), QColor(0xff, 0xe0, 0x5a));
}

// Coal from the heap, up the belt conveyor into the hopper, onto the glowing grate.
void wegiel(QPainter& p) {
  // Heap.
  p.setPen(QPen(KONTUR, 1.5));
  p.setBrush(WEGIEL);
  QPainterPath kopiec;
  kopiec.moveTo(4, GRUNT);
  kopiec.cubicTo(14, 112, 34, 100, 46, 100);
  kopiec.cubicTo(58, 100, 74, 116, 84, GRUNT);
  kopiec.closeSubpath();
  p.drawPath(kopiec);
  for (const QPointF& c : {QPointF(26, 124), QPointF(44, 110), QPointF(62, 122), QPointF(46, 128)})
    bryla_wegla(p, c, 5);

  // Conveyor: belt, rollers at its ends, a leg, coal riding on it.
  const QPointF dol(44, 104), gora(146, 50);
  p.setPen(QPen(KONTUR, 2));
  p.drawLine(QPointF(96, 78), QPointF(96, GRUNT));
  p.setPen(QPen(QColor(0x4a, 0x4f, 0x55), 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(dol, gora);
  p.setPen(QPen(KONTUR, 1.5));
  p.setBrush(Qt::white);
  p.drawEllipse(dol, 4, 4);
  p.drawEllipse(gora, 4, 4);
  for (qreal t : {0.3, 0.55, 0.8}) bryla_wegla(p, dol + (gora - dol) * t + QPointF(0, -5), 4);

  // Hopper over the boiler's front, its chute into the firebox.
  p.setPen(QPen(KONTUR, 2));
  p.setBrush(STAL);
  p.drawPolygon(QPolygonF{QPointF(138, 54), QPointF(166, 54), QPointF(158, 70), QPointF(146, 70)});
  p.drawRect(QRectF(148, 70, 8, 16));

  // Bed of burning coal on the grate, low flames over it.
  for (qreal x : {172.0, 184.0, 195.0})
    plomien(p, x, 102, 12, 20, QColor(0xe0, 0x4a, 0x12), QColor(0xff, 0xc1, 0x3b));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xd8, 0x3a, 0x10));
  p.drawRoundedRect(QRectF(165, 100, 36, 8), 3, 3);
  p.setPen(QPen(KONTUR, 2));
  p.drawLine(QPointF(164, 109), QPointF(202, 109));
}

void podpis(QPainter& p, const QString& tekst) {
  const QRect pasek(0, GRUNT, SZEROKOSC_OBRAZU_PALIWA, PASEK_PODPISU);
  p.setPen(Qt::NoPen);
  p.setBrush(KONTUR);
  p.drawRect(pasek);
  const QFont f = czcionka_podpisu();
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(pasek, Qt::AlignCenter,
             QFontMetrics(f).elidedText(tekst, Qt::ElideRight, pasek.width() - 8));
}

QPixmap narysuj_obraz_paliwa(paliwo_obrazu rodzaj, const QString& podpis_obrazu) {
  QPixmap obraz(SZEROKOSC_OBRAZU_PALIWA, WYSOKOSC_OBRAZU_PALIWA);
  obraz.fill(TLO);
  QPainter p(&obraz);
  p.setRenderHint(QPainter::Antialiasing);
  kotlownia(p, rodzaj == paliwo_obrazu::wegiel);
  switch (rodzaj) {
    case paliwo_obrazu::gaz:
      gaz(p);
      break;
    case paliwo_obrazu::olej:
      olej(p);
      break;
    case paliwo_obrazu::wegiel:
      wegiel(p);
      break;
  }
  znak(p, rodzaj);
  podpis(p, podpis_obrazu);
  return obraz;
}

// Drawn once while the application's pixmap cache keeps it: every window and screen showing the
// picture shares it rather than holding a copy of its own.
template <class Rysunek>
QPixmap wspolny_obraz(const QString& klucz, Rysunek rysuj) {
  QPixmap obraz;
  if (!QPixmapCache::find(klucz, &obraz)) {
    obraz = rysuj();
    QPixmapCache::insert(klucz, obraz);
  }
  return obraz;
}

}  // namespace

QPixmap obraz_paliwa(int paliwo, int jezyk) {
  paliwo_obrazu rodzaj;
  // The file's fuel dialog names the fuels plainly, without the new-set dialog's "- Custom".
  id_tekstu_programu tekst;
  switch (paliwo) {
    case 1:
    case 2:
      rodzaj = paliwo_obrazu::gaz;
      tekst = UI_PALIWO_PLIKU_GAZ;
      break;
    case 3:
      rodzaj = paliwo_obrazu::olej;
      tekst = UI_PALIWO_PLIKU_OLEJ;
      break;
    case 4:
      rodzaj = paliwo_obrazu::wegiel;
      tekst = UI_PALIWO_PLIKU_WEGIEL;
      break;
    default:
      return {};
  }

  const QString podpis_obrazu = teksty_programu(jezyk)[tekst];
  return wspolny_obraz(QStringLiteral("obraz_paliwa:%1:").arg(int(rodzaj)) + podpis_obrazu,
                       [&] { return narysuj_obraz_paliwa(rodzaj, podpis_obrazu); });
}

namespace {

QPixmap narysuj_schemat_kotlowni() {
  QPixmap obraz(SZEROKOSC_SCHEMATU_KOTLOWNI, WYSOKOSC_SCHEMATU_KOTLOWNI);
  obraz.fill(Qt::transparent);
  QPainter p(&obraz);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF kociol(95, 130, 100, 150);
  const qreal prawa = SZEROKOSC_SCHEMATU_KOTLOWNI, gora = GORNY_PRZEWOD_SCHEMATU,
              dol = DOLNY_PRZEWOD_SCHEMATU;
  rura(p, QPolygonF{QPointF(0, gora), QPointF(120, gora), QPointF(120, kociol.top())}, PARA);
  rura(p, QPolygonF{QPointF(0, dol), QPointF(110, dol), QPointF(110, kociol.bottom())},
       QColor(0x2e, 0x6d, 0xb4));
  rura(p, QPolygonF{QPointF(prawa, dol), QPointF(180, dol), QPointF(180, kociol.bottom())}, PARA);
  rura(p,
       QPolygonF{QPointF(prawa, gora), QPointF(240, gora), QPointF(240, 250),
                 QPointF(kociol.right(), 250)},
       STAL);
  p.setPen(QPen(KONTUR, 2));
  p.setBrush(STAL_JASNA);
  p.drawRect(QRectF(150, 20, 30, kociol.top() - 20));
  p.setBrush(CEGLA);
  p.drawRoundedRect(kociol, 8, 8);
  p.setBrush(PALENISKO);
  const QRectF palenisko(kociol.left() + 20, kociol.top() + 80, 60, 50);
  p.drawRect(palenisko);
  plomien(p, palenisko.center().x(), palenisko.bottom(), 44, 40, QColor(0xf0, 0x7d, 0x16),
          QColor(0xff, 0xe0, 0x5a));
  return obraz;
}

}  // namespace

QPixmap schemat_kotlowni() {
  return wspolny_obraz(QStringLiteral("schemat_kotlowni"), narysuj_schemat_kotlowni);
}
