/*
 * Builds the user-adding dialog from its generated form and registers, under number 60, a factory
 * that creates it.
 */
#include "results/u_sekcja_60.h"

#include "ui_u_sekcja_60.h"

Tfr_sekcja_60::Tfr_sekcja_60(TfrChild* w, sett* u)
    : okno_sekcji(w, u), ui(std::make_unique<Ui::Tfr_sekcja_60>()) {
  ui->setupUi(this);
  zaloz();
}

Tfr_sekcja_60::~Tfr_sekcja_60() = default;

void zarejestruj_sekcje_60() {
  zarejestruj_okno_sekcji(60, fabryka_okna_sekcji<Tfr_sekcja_60>());
}
