/*
 * Builds the screen of a system without medium settings and registers it as section 27. All of it
 * comes from what the shared base sets up.
 */
#include "measuring/u_sekcja_27.h"

#include "ui_u_sekcja_27.h"

Tfr_sekcja_27::Tfr_sekcja_27(TfrChild* w, sett* u)
    : ramka_ukladu(w, u), ui(std::make_unique<Ui::Tfr_sekcja_27>()) {
  ui->setupUi(this);
  zaloz_uklad(ui->lb_1B000000, ui->Shape1, ui->hh_1B000002h, wariant_siatki::ustawienia_ukladu,
              ui->aa_1B000001a);
}

Tfr_sekcja_27::~Tfr_sekcja_27() = default;

void zarejestruj_sekcje_27() {
  zarejestruj_ramke(27, fabryka_ramki_sekcji<Tfr_sekcja_27>());
}
