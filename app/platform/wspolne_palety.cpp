#include "platform/wspolne_palety.h"

#include <QStyleOptionComboBox>

namespace {
// Palettes that differ in more than their field colours (a caption painted red, a disabled look of
// its own) are few on any screen; beyond this many the rest are drawn as they come.
constexpr std::size_t NAJWIECEJ_PALET = 32;

// Draws with a copy of `opcja`, taken as a T, that carries the shared palette; false when the
// option is no T. T is the most the style reads of the option for that element, so that the copy
// keeps all it draws by.
template <class T, class Rysunek>
bool ze_wspolna(const styl_wspolnych_palet& styl, const QStyleOption* opcja, Rysunek rysuj) {
  const auto* o = qstyleoption_cast<const T*>(opcja);
  if (!o) return false;
  T kopia(*o);
  kopia.palette = styl.wspolna(o->palette);
  rysuj(&kopia);
  return true;
}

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

// Only what the style keeps a picture of: the rest is drawn as it comes, without the search.
void styl_wspolnych_palet::drawPrimitive(PrimitiveElement element, const QStyleOption* opcja,
                                         QPainter* malarz, const QWidget* widget) const {
  const auto rysuj = [&](const QStyleOption* o) {
    QProxyStyle::drawPrimitive(element, o, malarz, widget);
  };
  switch (element) {
    case PE_PanelButtonCommand:
      if (ze_wspolna<QStyleOptionButton>(*this, opcja, rysuj)) return;
      [[fallthrough]];  // a panel of something else reads what every option says, as an arrow
    case PE_IndicatorArrowUp:
    case PE_IndicatorArrowDown:
    case PE_IndicatorArrowLeft:
    case PE_IndicatorArrowRight:
      if (ze_wspolna<QStyleOption>(*this, opcja, rysuj)) return;
      break;
    default:
      break;
  }
  rysuj(opcja);
}

void styl_wspolnych_palet::drawControl(ControlElement element, const QStyleOption* opcja,
                                       QPainter* malarz, const QWidget* widget) const {
  const auto rysuj = [&](const QStyleOption* o) {
    QProxyStyle::drawControl(element, o, malarz, widget);
  };
  if (element == CE_HeaderSection && (ze_wspolna<QStyleOptionHeaderV2>(*this, opcja, rysuj) ||
                                      ze_wspolna<QStyleOptionHeader>(*this, opcja, rysuj)))
    return;
  rysuj(opcja);
}

void styl_wspolnych_palet::drawComplexControl(ComplexControl kontrolka,
                                              const QStyleOptionComplex* opcja, QPainter* malarz,
                                              const QWidget* widget) const {
  const auto rysuj = [&](const QStyleOption* o) {
    QProxyStyle::drawComplexControl(kontrolka, static_cast<const QStyleOptionComplex*>(o), malarz,
                                    widget);
  };
  switch (kontrolka) {
    case CC_ComboBox:
      if (ze_wspolna<QStyleOptionComboBox>(*this, opcja, rysuj)) return;
      break;
    case CC_ScrollBar:
    case CC_Slider:
      if (ze_wspolna<QStyleOptionSlider>(*this, opcja, rysuj)) return;
      break;
    case CC_SpinBox:
      if (ze_wspolna<QStyleOptionSpinBox>(*this, opcja, rysuj)) return;
      break;
    default:
      break;
  }
  rysuj(opcja);
}
