// The application's style with one more cache in front of it. The style keeps the pictures of the
// buttons, scroll bars, table headings, arrows and drop-down lists it has drawn, but finds them
// again by the identity of the palette, and every widget holds a palette object of its own: each
// was drawn afresh the first time it showed, though dozens on a screen look exactly alike, and
// every screen built again added pictures to the cache (the smallest, which its limit does not
// count, without end). Here every palette such a picture is drawn with is exchanged for the first
// equal one, so that controls of the same colours, size and state share one picture.
#pragma once

#include <QPalette>
#include <QProxyStyle>
#include <vector>

class styl_wspolnych_palet : public QProxyStyle {
 public:
  // Takes `bazowy` over.
  explicit styl_wspolnych_palet(QStyle* bazowy);

  void drawPrimitive(PrimitiveElement element, const QStyleOption* opcja, QPainter* malarz,
                     const QWidget* widget = nullptr) const override;
  void drawControl(ControlElement element, const QStyleOption* opcja, QPainter* malarz,
                   const QWidget* widget = nullptr) const override;
  void drawComplexControl(ComplexControl kontrolka, const QStyleOptionComplex* opcja,
                          QPainter* malarz, const QWidget* widget = nullptr) const override;

  // The first palette equal to `paleta` that the style has met, with `paleta`'s current group.
  QPalette wspolna(const QPalette& paleta) const;

 private:
  mutable std::vector<QPalette> palety_;
};
