/*
 * Builds dialog 63 from its form and registers its factory under 63; ostatni_zagniezdzony gives
 * back that same number.
 */
#include "results/u_sekcja_63.h"

#include "ui_u_sekcja_63.h"

Tfr_sekcja_63::Tfr_sekcja_63(TfrChild* w, sett* u)
    : okno_sekcji(w, u), ui(std::make_unique<Ui::Tfr_sekcja_63>()) {
  ui->setupUi(this);
  zaloz();
}

Tfr_sekcja_63::~Tfr_sekcja_63() = default;

int Tfr_sekcja_63::ostatni_zagniezdzony() const {
  return 63;
}

void zarejestruj_sekcje_63() {
  zarejestruj_okno_sekcji(63, fabryka_okna_sekcji<Tfr_sekcja_63>());
}
