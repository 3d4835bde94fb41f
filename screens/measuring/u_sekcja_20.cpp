/*
 * Builds the wizard's first screen from its layout and registers it as section 20.
 */
#include "measuring/u_sekcja_20.h"

#include "ui_u_sekcja_20.h"

Tfr_sekcja_20::Tfr_sekcja_20(TfrChild* w, sett* u)
    : ramka_sekcji(w, u), ui(std::make_unique<Ui::Tfr_sekcja_20>()) {
  ui->setupUi(this);
  // The description block gets the button background.
  tlo_przycisku(ui->aa_14000001a);
  zaloz({.left = 0, .top = 0});
}

Tfr_sekcja_20::~Tfr_sekcja_20() = default;

void zarejestruj_sekcje_20() {
  zarejestruj_ramke(20, fabryka_ramki_sekcji<Tfr_sekcja_20>());
}
