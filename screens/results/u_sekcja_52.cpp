#include "results/u_sekcja_52.h"

#include <QComboBox>

#include "binding/Obsluga_kontrolek.h"
#include "ramka/kafelki.h"
#include "ui_u_sekcja_52.h"

Tfr_sekcja_52::Tfr_sekcja_52(TfrChild* w, sett* u)
    : ramka_sekcji(w, u), ui(std::make_unique<Ui::Tfr_sekcja_52>()) {
  ui->setupUi(this);
  zaloz({.left = 0, .top = 0});
}

Tfr_sekcja_52::~Tfr_sekcja_52() = default;

void Tfr_sekcja_52::odswiez() {
  wiaz_opis(ui->aa_34000001a, nullptr, nullptr);
  wiaz_check(ui->cc_34000008c);
  for (QComboBox* d : {ui->dd_34000003d, ui->dd_34000004d, ui->dd_34000006d, ui->dd_34000007d})
    wiaz_combo(d);
  buduj_kafelki(this, ui->hh_34000005h);
  buduj_kafelki(this, ui->hh_34000009h);
  buduj_kafelki(this, ui->hh_3400000Ah);
}

void Tfr_sekcja_52::hh_MouseDown(siatka* nadawca, QMouseEvent* zdarzenie) {
  const obsluga o(this);
  kliknij_kafelek(this, nadawca, zdarzenie);
}

void zarejestruj_sekcje_52() {
  zarejestruj_ramke(52, fabryka_ramki_sekcji<Tfr_sekcja_52>());
}
