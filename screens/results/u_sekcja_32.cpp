#include "results/u_sekcja_32.h"

#include "ui_u_sekcja_32.h"

Tfr_sekcja_32::Tfr_sekcja_32(TfrChild* w, sett* u)
    : ramka_sekcji(w, u), ui(std::make_unique<Ui::Tfr_sekcja_32>()) {
  ui->setupUi(this);
  uzyj_siatki(ui->hh_20000003h, wariant_siatki::wartosci_ukladu);
  uzyj_siatki(ui->hh_20000004h, wariant_siatki::wartosci_ukladu);
  zaloz({.left = 662, .top = 0});
}

Tfr_sekcja_32::~Tfr_sekcja_32() = default;

void Tfr_sekcja_32::odswiez() {
  ramka_sekcji::odswiez();
  // It lies over the right of the system's settings screen, which is as wide as the window.
  raise();
}

void zarejestruj_sekcje_32() {
  zarejestruj_ramke(32, fabryka_ramki_sekcji<Tfr_sekcja_32>());
}
