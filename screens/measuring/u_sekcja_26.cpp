/*
 * Builds the gas system's screen and registers it as section 26. The shared base sets up the
 * heading, the selector and the description block.
 */
#include "measuring/u_sekcja_26.h"

#include "ui_u_sekcja_26.h"

Tfr_sekcja_26::Tfr_sekcja_26(TfrChild* w, sett* u)
    : ramka_ukladu(w, u), ui(std::make_unique<Ui::Tfr_sekcja_26>()) {
  ui->setupUi(this);
  zaloz_uklad(ui->lb_1A000000, ui->Shape1, ui->hh_1A000002h, wariant_siatki::ustawienia_ukladu,
              ui->aa_1A000001a);
}

Tfr_sekcja_26::~Tfr_sekcja_26() = default;

void zarejestruj_sekcje_26() {
  zarejestruj_ramke(26, fabryka_ramki_sekcji<Tfr_sekcja_26>());
}
