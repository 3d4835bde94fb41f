/*
 * Builds the input-based additional value panel and registers it as section 37, placed against
 * fr_sekcja_33.
 */
#include "results/u_sekcja_37.h"

#include "ui_u_sekcja_37.h"

Tfr_sekcja_37::Tfr_sekcja_37(TfrChild* w, sett* u)
    : ramka_sekcji(w, u), ui(std::make_unique<Ui::Tfr_sekcja_37>()) {
  ui->setupUi(this);
  zaloz({.przy_ramce = QStringLiteral("fr_sekcja_33")});
}

Tfr_sekcja_37::~Tfr_sekcja_37() = default;

void zarejestruj_sekcje_37() {
  zarejestruj_ramke(37, fabryka_ramki_sekcji<Tfr_sekcja_37>());
}
