#include "results/u_sekcja_54.h"

#include <QCheckBox>
#include <QComboBox>

#include "binding/Obsluga_kontrolek.h"
#include "ramka/kafelki.h"
#include "ramka/podpisy.h"
#include "ui_u_sekcja_54.h"

Tfr_sekcja_54::Tfr_sekcja_54(TfrChild* w, sett* u)
    : ramka_sekcji(w, u), ui(std::make_unique<Ui::Tfr_sekcja_54>()) {
  ui->setupUi(this);
  ui->Shape7->setBackgroundRole(QPalette::Button);
  zaloz({.left = 0, .top = 0});
}

Tfr_sekcja_54::~Tfr_sekcja_54() = default;

void Tfr_sekcja_54::odswiez() {
  wiaz_opis(ui->aa_36000001a, nullptr, nullptr);
  buduj_kafelki(this, ui->hh_36000043h);
  buduj_kafelki(this, ui->hh_36000053h);
  ukryj_drugie_wyjscie();
  for (QLineEdit* e :
       {ui->ee_36000044e, ui->ee_36000045e, ui->ee_36000047e, ui->ee_36000054e, ui->ee_36000055e,
        ui->ee_36000057e, ui->ee_36000011e, ui->ee_36000017e, ui->ee_36000019e, ui->ee_36000020e,
        ui->ee_36000021e, ui->ee_36000022e, ui->ee_36000023e, ui->ee_36000025e, ui->ee_36000027e,
        ui->ee_36000031e, ui->ee_36000030e})
    wiaz_edit(e);
  for (QComboBox* d : {ui->dd_36000012d, ui->dd_36000013d, ui->dd_36000015d, ui->dd_36000016d,
                       ui->dd_36000018d, ui->dd_36000024d, ui->dd_36000033d, ui->dd_36000034d})
    wiaz_combo(d);
  for (QCheckBox* c : {ui->cc_36000046c, ui->cc_36000056c, ui->cc_36000014c, ui->cc_3600001Ac,
                       ui->cc_36000028c, ui->cc_36000032c})
    wiaz_check(c);
  wiaz_gb(ui->dd_36000010d);
  bez_podpisu(ui->dd_36000010d);
  wiaz_przycisk(ui->gg_36000026g);
}

void Tfr_sekcja_54::ukryj_drugie_wyjscie() {
  const bool jest = !ui->hh_36000053h->isHidden();
  ui->Label6->setVisible(jest);
  ui->Shape6->setVisible(jest);
  const QRect rama = ui->Shape6->geometry();
  ui->PANukryj->setGeometry(rama.x(), ui->PANukryj->y(), rama.width(), ui->PANukryj->height());
  ui->PANukryj->setVisible(!jest);
}

void Tfr_sekcja_54::po_zwiazaniu(const kontrolki_zdarzenia& k) {
  if (k.gb == ui->dd_36000010d) bez_podpisu(ui->dd_36000010d);
}

void Tfr_sekcja_54::hh_MouseDown(siatka* nadawca, QMouseEvent* zdarzenie) {
  const obsluga o(this);
  kliknij_kafelek(this, nadawca, zdarzenie);
}

void zarejestruj_sekcje_54() {
  zarejestruj_ramke(54, fabryka_ramki_sekcji<Tfr_sekcja_54>());
}
