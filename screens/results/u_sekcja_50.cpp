/*
 * Builds the relay-output screen, placed at its owner's top-left corner and widening the owner, as
 * section 50.
 */
#include "results/u_sekcja_50.h"

#include "ui_u_sekcja_50.h"

Tfr_sekcja_50::Tfr_sekcja_50(TfrChild* w, sett* u)
    : ramka_sekcji(w, u), ui(std::make_unique<Ui::Tfr_sekcja_50>()) {
  ui->setupUi(this);
  zaloz({.left = 0, .top = 0, .rozszerza_wlasciciela = true});
}

Tfr_sekcja_50::~Tfr_sekcja_50() = default;

void zarejestruj_sekcje_50() {
  zarejestruj_ramke(50, fabryka_ramki_sekcji<Tfr_sekcja_50>());
}
