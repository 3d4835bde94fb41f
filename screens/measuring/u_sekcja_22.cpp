/*
 * Builds the applications screen from its layout and registers it as section 22.
 */
#include "measuring/u_sekcja_22.h"

#include "platform/siatka.h"
#include "ui_u_sekcja_22.h"

Tfr_sekcja_22::Tfr_sekcja_22(TfrChild* w, sett* u)
    : ramka_sekcji(w, u), ui(std::make_unique<Ui::Tfr_sekcja_22>()) {
  ui->setupUi(this);
  // findChildren searches at any depth, so nested grids are filled with the systems' variant too.
  for (siatka* g : findChildren<siatka*>()) uzyj_siatki(g, wariant_siatki::uklady);
  tlo_przycisku(ui->aa_16000001a);
  zaloz({.left = 0, .top = 0});
}

Tfr_sekcja_22::~Tfr_sekcja_22() = default;

void zarejestruj_sekcje_22() {
  zarejestruj_ramke(22, fabryka_ramki_sekcji<Tfr_sekcja_22>());
}
