#include "platform/wyglad.h"

#include <QApplication>
#include <QFont>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace {
// Near the 8-point Tahoma the screen layouts were drawn for.
constexpr int ROZMIAR_CZCIONKI_PX = 11;
}  // namespace

void ustaw_wyglad_aplikacji() {
  if (auto* styl = QStyleFactory::create(QStringLiteral("Fusion"))) {
    QApplication::setStyle(styl);
    QApplication::setPalette(styl->standardPalette());
  }
  QFont czcionka(QStringLiteral("DejaVu Sans"));
  czcionka.setPixelSize(ROZMIAR_CZCIONKI_PX);
  QApplication::setFont(czcionka);
}

void wysrodkuj_na_ekranie(QWidget* okno) {
  if (const QScreen* ekran = okno->screen())
    okno->move(ekran->availableGeometry().center() - okno->rect().center());
}
