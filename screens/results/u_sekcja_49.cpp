#include "results/u_sekcja_49.h"

#include <QCheckBox>
#include <QComboBox>

#include "binding/Obsluga_kontrolek.h"
#include "ramka/kafelki.h"
#include "ui_u_sekcja_49.h"

Tfr_sekcja_49::Tfr_sekcja_49(TfrChild* w, sett* u)
    : ramka_sekcji(w, u), ui(std::make_unique<Ui::Tfr_sekcja_49>()) {
  ui->setupUi(this);
  zaloz({.left = 0, .top = 0});
}

Tfr_sekcja_49::~Tfr_sekcja_49() = default;

void Tfr_sekcja_49::odswiez() {
  wiaz_opis(ui->aa_31000001a, nullptr, nullptr);
  for (QCheckBox* c : {ui->cc_31000003c, ui->cc_31000006c, ui->cc_31000007c, ui->cc_31000008c})
    wiaz_check(c);
  for (QLineEdit* e : {ui->ee_31000004e, ui->ee_31000105e, ui->ee_31000205e, ui->ee_31000305e})
    wiaz_edit(e);
  for (QComboBox* d : {ui->dd_3100000Bd, ui->dd_3100000Cd, ui->dd_3100000Dd, ui->dd_3100000Ed})
    wiaz_combo(d);
  buduj_kafelki(this, ui->hh_31000009h);
  buduj_kafelki(this, ui->hh_3100000Ah);
}

void Tfr_sekcja_49::hh_MouseDown(siatka* nadawca, QMouseEvent* zdarzenie) {
  const obsluga o(this);
  kliknij_kafelek(this, nadawca, zdarzenie);
}

void zarejestruj_sekcje_49() {
  zarejestruj_ramke(49, fabryka_ramki_sekcji<Tfr_sekcja_49>());
}
