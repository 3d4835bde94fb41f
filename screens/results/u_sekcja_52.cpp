/*
 * Builds the archive screen at its owner's top-left corner, with its tile-list rows handled as
 * tile clicks.
 */
#include "results/u_sekcja_52.h"

#include "binding/Obsluga_kontrolek.h"
#include "ramka/kafelki.h"
#include "ui_u_sekcja_52.h"

Tfr_sekcja_52::Tfr_sekcja_52(TfrChild* w, sett* u)
    : ramka_sekcji(w, u), ui(std::make_unique<Ui::Tfr_sekcja_52>()) {
  ui->setupUi(this);
  zaloz({.left = 0, .top = 0});
}

Tfr_sekcja_52::~Tfr_sekcja_52() = default;

// Each grid's row press goes to kliknij_kafelek while the obsluga guard lives; the base row
// handling never runs.
void Tfr_sekcja_52::hh_MouseDown(siatka* nadawca, QMouseEvent* zdarzenie) {
  const obsluga o(this);
  kliknij_kafelek(this, nadawca, zdarzenie);
}

void zarejestruj_sekcje_52() {
  zarejestruj_ramke(52, fabryka_ramki_sekcji<Tfr_sekcja_52>());
}
