#include "platform/wspolne_palety.h"

#include <QStyleOptionComboBox>

namespace {
// Palettes that differ in more than their field colours (a caption painted red, a disabled look of
// its own) are few on any screen; beyond this many the rest are drawn as they come.
constexpr std::size_t NAJWIECEJ_PALET = 32;
}  // namespace

styl_wspolnych_palet::styl_wspolnych_palet(QStyle* bazowy) : QProxyStyle(bazowy) {}

QPalette styl_wspolnych_palet::wspolna(const QPalette& paleta) const {
  for (const QPalette& p : palety_)
    if (p == paleta) {
      QPalette wynik = p;
      wynik.setCurrentColorGroup(paleta.currentColorGroup());
      return wynik;
    }
  if (palety_.size() < NAJWIECEJ_PALET) palety_.push_back(paleta);
  return paleta;
}

void styl_wspolnych_palet::drawComplexControl(ComplexControl kontrolka,
                                              const QStyleOptionComplex* opcja, QPainter* malarz,
                                              const QWidget* widget) const {
  if (const auto* lista = qstyleoption_cast<const QStyleOptionComboBox*>(opcja);
      lista && kontrolka == CC_ComboBox) {
    QStyleOptionComboBox kopia(*lista);
    kopia.palette = wspolna(lista->palette);
    QProxyStyle::drawComplexControl(kontrolka, &kopia, malarz, widget);
    return;
  }
  QProxyStyle::drawComplexControl(kontrolka, opcja, malarz, widget);
}
