/*
 * Builds the screen for steam given by its dryness, or for water, and registers it as section 25.
 * The shared base sets up the heading, the selector and the description.
 */
#include "measuring/u_sekcja_25.h"

#include "ui_u_sekcja_25.h"

Tfr_sekcja_25::Tfr_sekcja_25(TfrChild* w, sett* u)
    : ramka_ukladu(w, u), ui(std::make_unique<Ui::Tfr_sekcja_25>()) {
  ui->setupUi(this);
  zaloz_uklad(ui->lb_19000000, ui->Shape1, ui->hh_19000002h, wariant_siatki::ustawienia_ukladu,
              ui->aa_19000001a);
}

Tfr_sekcja_25::~Tfr_sekcja_25() = default;

void zarejestruj_sekcje_25() {
  zarejestruj_ramke(25, fabryka_ramki_sekcji<Tfr_sekcja_25>());
}
