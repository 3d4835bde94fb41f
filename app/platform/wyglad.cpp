#include "platform/wyglad.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QProxyStyle>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include "platform/dopasowanie_okna.h"
#include "platform/wspolne_palety.h"

// Outside any namespace: the resource's initializer is declared in the global one.
static void zaladuj_ikone() {
  Q_INIT_RESOURCE(wyglad);
}

namespace {

// Near the 8-point Tahoma the screen layouts were drawn for.
constexpr int ROZMIAR_CZCIONKI_PX = 11;

QIcon ikona_programu() {
  zaladuj_ikone();
  QIcon ikona;
  // Drawn for each size, so that the small ones stay legible instead of being scaled down.
  for (int bok : {16, 32, 48, 256})
    ikona.addFile(QStringLiteral(":/wyglad/ikona_%1.png").arg(bok), QSize(bok, bok));
  return ikona;
}

}  // namespace

void ustaw_wyglad_aplikacji() {
  if (auto* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
    auto* styl = new styl_wspolnych_palet(fusion);
    QApplication::setStyle(styl);
    QApplication::setPalette(styl->standardPalette());
  }
  QFont czcionka(QStringLiteral("DejaVu Sans"));
  czcionka.setPixelSize(ROZMIAR_CZCIONKI_PX);
  QApplication::setFont(czcionka);
  // Every window without an icon of its own takes this one: the main window, every dialog and
  // the settings windows, whose icon also opens their window menu.
  QApplication::setWindowIcon(ikona_programu());
}

QString nazwa_stylu_aplikacji() {
  const QStyle* styl = QApplication::style();
  if (const auto* nad = qobject_cast<const QProxyStyle*>(styl)) styl = nad->baseStyle();
  return styl->name();
}

void wysrodkuj_na_ekranie(QWidget* okno) {
  if (const QScreen* ekran = okno->screen())
    umiesc_na_ekranie(*okno, *ekran, ekran->availableGeometry().center() - okno->rect().center());
}
