/*
 * Builds the value-adding dialog from its generated form and registers, under number 58, a factory
 * that creates it.
 */
#include "results/u_sekcja_58.h"

#include "ui_u_sekcja_58.h"

Tfr_sekcja_58::Tfr_sekcja_58(TfrChild* w, sett* u)
    : okno_sekcji(w, u), ui(std::make_unique<Ui::Tfr_sekcja_58>()) {
  ui->setupUi(this);
  zaloz();
}

Tfr_sekcja_58::~Tfr_sekcja_58() = default;

void zarejestruj_sekcje_58() {
  zarejestruj_okno_sekcji(58, fabryka_okna_sekcji<Tfr_sekcja_58>());
}
