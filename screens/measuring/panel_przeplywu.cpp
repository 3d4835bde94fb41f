#include "measuring/panel_przeplywu.h"

#include "binding/nazwa_kontrolki.h"

namespace {

// The places left free by the settings screens, beside their left half and above and below
// their dividing line.
constexpr int LEWA = 346;
constexpr int GORA_PIERWSZEGO = 20, GORA_DRUGIEGO = 279;

}  // namespace

void panel_przeplywu::zaloz_panel(int sekcja_panelu, przeplyw p) {
  if (const int wzor = sekcja(); wzor != sekcja_panelu) {
    setObjectName(QStringLiteral("fr_sekcja_%1").arg(sekcja_panelu));
    // Only the layout's own section: a control addressing another keeps its address.
    for (QWidget* k : findChildren<QWidget*>()) {
      const auto adres = adres_z_nazwy(k->objectName());
      if (adres && int(*adres >> 24) == wzor)
        k->setObjectName(nazwa_w_sekcji(k->objectName(), std::uint8_t(sekcja_panelu)));
    }
  }
  zaloz({.left = LEWA, .top = p == przeplyw::pierwszy ? GORA_PIERWSZEGO : GORA_DRUGIEGO});
}
