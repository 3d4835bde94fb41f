/*
 * Builds the value screen from its layout and registers it as section 33, the frame that sections
 * 34 to 40 name in przy_ramce.
 */
#include "results/u_sekcja_33.h"

#include "ui_u_sekcja_33.h"

Tfr_sekcja_33::Tfr_sekcja_33(TfrChild* w, sett* u)
    : ramka_sekcji(w, u), ui(std::make_unique<Ui::Tfr_sekcja_33>()) {
  ui->setupUi(this);
  uzyj_siatki(ui->hh_21000002h, wariant_siatki::aplikacje);
  uzyj_siatki(ui->hh_21000022h, wariant_siatki::wartosci_aplikacji);
  tlo_przycisku(ui->aa_21000001a);
  // Placed at the owner's top-left corner, and the only flag set here that widens the owner.
  zaloz({.left = 0, .top = 0, .rozszerza_wlasciciela = true});
}

Tfr_sekcja_33::~Tfr_sekcja_33() = default;

void zarejestruj_sekcje_33() {
  zarejestruj_ramke(33, fabryka_ramki_sekcji<Tfr_sekcja_33>());
}
