#include "results/u_sekcja_53.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>

#include "binding/Obsluga_kontrolek.h"
#include "ramka/kafelki.h"
#include "ramka/podpisy.h"
#include "ui_u_sekcja_53.h"

Tfr_sekcja_53::Tfr_sekcja_53(TfrChild* w, sett* u)
    : ramka_sekcji(w, u), ui(std::make_unique<Ui::Tfr_sekcja_53>()) {
  ui->setupUi(this);
  uzyj_siatki(ui->hh_35000002h, wariant_siatki::aplikacje);
  tlo_przycisku(ui->aa_35000001a);
  tlo_przycisku(ui->aa_35000006a);
  zaloz({.left = 0, .top = 0});
}

Tfr_sekcja_53::~Tfr_sekcja_53() = default;

void Tfr_sekcja_53::odswiez() {
  ustaw_naglowek(ui->lb_35000000, ui->Shape1);
  wiaz_opis(ui->aa_35000001a, nullptr, nullptr);
  wiaz_opis(ui->aa_35000006a, nullptr, nullptr);
  for (QLabel* f : {ui->ff_35000104f, ui->ff_35000204f, ui->ff_35000304f, ui->ff_35000404f})
    wiaz_obraz(f);
  for (QGroupBox* g : {ui->dd_35000103d, ui->dd_35000203d, ui->dd_35000303d, ui->dd_35000403d}) {
    wiaz_gb(g);
    bez_podpisu(g);
  }
  for (QCheckBox* c :
       {ui->cc_35000007c, ui->cc_35000008c, ui->cc_35000009c, ui->cc_3500000Ac, ui->cc_3500000Bc})
    wiaz_check(c);
  for (QComboBox* d :
       {ui->dd_3500000Cd, ui->dd_35000041d, ui->dd_35000042d, ui->dd_35000043d, ui->dd_35000044d})
    wiaz_combo(d);
  // A cell the model no longer lists shows nothing and takes no click.
  siatka* g = ui->hh_35000002h;
  wiaz_widocznosc(g);
  g->wyczysc(kolor_wolnej_komorki());
  g->unsetCursor();
  if (!g->isHidden()) wypelnij_siatke();
  buduj_kafelki(this, ui->hh_35000005h);
}

void Tfr_sekcja_53::wypelnij_siatke() {
  ::wypelnij_siatke(this, ui->hh_35000002h, wariant_siatki::aplikacje);
}

void Tfr_sekcja_53::hh_MouseDown(siatka* nadawca, QMouseEvent* zdarzenie) {
  if (nadawca == ui->hh_35000002h)
    ramka_sekcji::hh_MouseDown(nadawca, zdarzenie);
  else
    ASG_MouseDown(nadawca, zdarzenie);
}

void Tfr_sekcja_53::ASG_MouseDown(siatka* nadawca, QMouseEvent* zdarzenie) {
  const obsluga o(this);
  kliknij_kafelek(this, nadawca, zdarzenie);
}

void Tfr_sekcja_53::po_zwiazaniu(const kontrolki_zdarzenia& k) {
  bez_podpisu(k.gb);
}

void zarejestruj_sekcje_53() {
  zarejestruj_ramke(53, fabryka_ramki_sekcji<Tfr_sekcja_53>());
}
