/*
 * Builds the measured-value panel and registers it as section 34, placed against the frame named
 * fr_sekcja_33.
 */
#include "results/u_sekcja_34.h"

#include "ui_u_sekcja_34.h"

Tfr_sekcja_34::Tfr_sekcja_34(TfrChild* w, sett* u)
    : ramka_sekcji(w, u), ui(std::make_unique<Ui::Tfr_sekcja_34>()) {
  ui->setupUi(this);
  zaloz({.przy_ramce = QStringLiteral("fr_sekcja_33")});
}

Tfr_sekcja_34::~Tfr_sekcja_34() = default;

void zarejestruj_sekcje_34() {
  zarejestruj_ramke(34, fabryka_ramki_sekcji<Tfr_sekcja_34>());
}
