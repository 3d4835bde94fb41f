/*
 * Builds the administrator password dialog from its generated form and registers a factory for it
 * under number 60's neighbour 62.
 */
#include "results/u_sekcja_62.h"

#include "ui_u_sekcja_62.h"

Tfr_sekcja_62::Tfr_sekcja_62(TfrChild* w, sett* u)
    : okno_sekcji(w, u), ui(std::make_unique<Ui::Tfr_sekcja_62>()) {
  ui->setupUi(this);
  zaloz();
}

Tfr_sekcja_62::~Tfr_sekcja_62() = default;

void zarejestruj_sekcje_62() {
  zarejestruj_okno_sekcji(62, fabryka_okna_sekcji<Tfr_sekcja_62>());
}
