/*
 * Builds the device-display screen. It routes presses on the application grid to the base handling
 * and presses on any other grid to tile clicks; its header is set on each refresh.
 */
#include "results/u_sekcja_53.h"

#include <QGroupBox>

#include "binding/Obsluga_kontrolek.h"
#include "ramka/kafelki.h"
#include "ramka/podpisy.h"
#include "ui_u_sekcja_53.h"

Tfr_sekcja_53::Tfr_sekcja_53(TfrChild* w, sett* u)
    : ramka_sekcji(w, u), ui(std::make_unique<Ui::Tfr_sekcja_53>()) {
  ui->setupUi(this);
  // Only the application grid gets a grid variant; the other grids keep the layout's own.
  uzyj_siatki(ui->hh_35000002h, wariant_siatki::aplikacje);
  tlo_przycisku(ui->aa_35000001a);
  tlo_przycisku(ui->aa_35000006a);
  // The pages' options name themselves: no group shows its element's caption.
  for (QGroupBox* g : findChildren<QGroupBox*>()) bez_podpisu(g);
  zaloz({.left = 0, .top = 0});
}

Tfr_sekcja_53::~Tfr_sekcja_53() = default;

void Tfr_sekcja_53::odswiez() {
  // Set before the base refresh runs.
  ustaw_naglowek(ui->lb_35000000, ui->Shape1);
  ramka_sekcji::odswiez();
}

void Tfr_sekcja_53::hh_MouseDown(siatka* nadawca, QMouseEvent* zdarzenie) {
  // Any grid other than the application one counts as a tile list, so a grid added to the layout
  // lands in ASG_MouseDown.
  if (nadawca == ui->hh_35000002h)
    ramka_sekcji::hh_MouseDown(nadawca, zdarzenie);
  else
    ASG_MouseDown(nadawca, zdarzenie);
}

// The chosen tile is picked while the obsluga guard lives.
void Tfr_sekcja_53::ASG_MouseDown(siatka* nadawca, QMouseEvent* zdarzenie) {
  const obsluga o(this);
  kliknij_kafelek(this, nadawca, zdarzenie);
}

void zarejestruj_sekcje_53() {
  zarejestruj_ramke(53, fabryka_ramki_sekcji<Tfr_sekcja_53>());
}
