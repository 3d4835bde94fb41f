/*
 * Builds the text-message report screen at its owner's top-left corner, with its tile-list rows
 * handled as tile clicks.
 */
#include "results/u_sekcja_49.h"

#include "binding/Obsluga_kontrolek.h"
#include "ramka/kafelki.h"
#include "ui_u_sekcja_49.h"

Tfr_sekcja_49::Tfr_sekcja_49(TfrChild* w, sett* u)
    : ramka_sekcji(w, u), ui(std::make_unique<Ui::Tfr_sekcja_49>()) {
  ui->setupUi(this);
  zaloz({.left = 0, .top = 0});
}

Tfr_sekcja_49::~Tfr_sekcja_49() = default;

// Each grid's row press goes to kliknij_kafelek while the obsluga guard lives; the base row
// handling never runs.
void Tfr_sekcja_49::hh_MouseDown(siatka* nadawca, QMouseEvent* zdarzenie) {
  const obsluga o(this);
  kliknij_kafelek(this, nadawca, zdarzenie);
}

void zarejestruj_sekcje_49() {
  zarejestruj_ramke(49, fabryka_ramki_sekcji<Tfr_sekcja_49>());
}
