#include "results/u_sekcja_50.h"

#include <QComboBox>

#include "binding/Obsluga_kontrolek.h"
#include "ui_u_sekcja_50.h"

Tfr_sekcja_50::Tfr_sekcja_50(TfrChild* w, sett* u)
    : ramka_sekcji(w, u), ui(std::make_unique<Ui::Tfr_sekcja_50>()) {
  ui->setupUi(this);
  zaloz({.left = 0, .top = 0, .rozszerza_wlasciciela = true});
}

Tfr_sekcja_50::~Tfr_sekcja_50() = default;

void Tfr_sekcja_50::odswiez() {
  wiaz_opis(ui->aa_32000001a, nullptr, nullptr);
  // By element across the outputs: a relay's mode decides what its later choices show.
  for (QComboBox* d : {ui->dd_32000103d, ui->dd_32000203d, ui->dd_32000303d, ui->dd_32000403d,
                       ui->dd_32000104d, ui->dd_32000204d, ui->dd_32000304d, ui->dd_32000404d,
                       ui->dd_32000105d, ui->dd_32000205d, ui->dd_32000305d, ui->dd_32000405d,
                       ui->dd_32000106d, ui->dd_32000206d, ui->dd_32000306d, ui->dd_32000406d})
    wiaz_combo(d);
}

void zarejestruj_sekcje_50() {
  zarejestruj_ramke(50, fabryka_ramki_sekcji<Tfr_sekcja_50>());
}
