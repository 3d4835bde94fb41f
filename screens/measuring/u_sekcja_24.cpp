/*
 * Builds the steam system's screen and registers it as section 24. Unlike sections 25 to 27, its
 * selector of systems uses the centred variant.
 */
#include "measuring/u_sekcja_24.h"

#include "ui_u_sekcja_24.h"

Tfr_sekcja_24::Tfr_sekcja_24(TfrChild* w, sett* u)
    : ramka_ukladu(w, u), ui(std::make_unique<Ui::Tfr_sekcja_24>()) {
  ui->setupUi(this);
  zaloz_uklad(ui->lb_18000000, ui->Shape1, ui->hh_18000002h,
              wariant_siatki::ustawienia_ukladu_srodek, ui->aa_18000001a);
}

Tfr_sekcja_24::~Tfr_sekcja_24() = default;

void zarejestruj_sekcje_24() {
  zarejestruj_ramke(24, fabryka_ramki_sekcji<Tfr_sekcja_24>());
}
