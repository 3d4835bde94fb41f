/*
 * Builds the computed-value panel and registers it as section 35, placed against the frame named
 * fr_sekcja_33.
 */
#include "results/u_sekcja_35.h"

#include "ui_u_sekcja_35.h"

Tfr_sekcja_35::Tfr_sekcja_35(TfrChild* w, sett* u)
    : ramka_sekcji(w, u), ui(std::make_unique<Ui::Tfr_sekcja_35>()) {
  ui->setupUi(this);
  zaloz({.przy_ramce = QStringLiteral("fr_sekcja_33")});
}

Tfr_sekcja_35::~Tfr_sekcja_35() = default;

void zarejestruj_sekcje_35() {
  zarejestruj_ramke(35, fabryka_ramki_sekcji<Tfr_sekcja_35>());
}
