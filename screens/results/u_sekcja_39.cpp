#include "results/u_sekcja_39.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <array>

#include "binding/Obsluga_kontrolek.h"
#include "ramka/podpisy.h"
#include "ui_u_sekcja_39.h"

Tfr_sekcja_39::Tfr_sekcja_39(TfrChild* w, sett* u)
    : ramka_sekcji(w, u), ui(std::make_unique<Ui::Tfr_sekcja_39>()) {
  ui->setupUi(this);
  const auto& k = *ui;
  dostepnosc_z_ekranu({k.dl_27000103d, k.dl_27000106d, k.dl_27000107d, k.dl_2700010Bd,
                       k.el_27000104e, k.el_27000105e});
  zaloz({.left = 290, .top = 0, .przy_ramce = QStringLiteral("fr_sekcja_33")});
}

Tfr_sekcja_39::~Tfr_sekcja_39() = default;

void Tfr_sekcja_39::odswiez() {
  const auto& k = *ui;
  // The group boxes go without a title: threshold 1's shows once, at the left.
  for (QGroupBox* g : {k.dd_27000103d, k.dd_27000203d, k.dd_27000303d, k.dd_27000403d}) {
    wiaz_gc(g);
    if (g == k.dd_27000103d)
      k.dl_27000103d->setText(tekst_podpisu(podpis_kontrolki(g, g->title())));
    bez_podpisu(g);
  }
  for (QLineEdit* e : {k.ee_27000104e, k.ee_27000204e, k.ee_27000304e, k.ee_27000404e,
                       k.ee_27000105e, k.ee_27000205e, k.ee_27000305e, k.ee_27000405e})
    wiaz_edit(e);
  for (QComboBox* d : {k.dd_27000106d, k.dd_27000206d, k.dd_27000306d, k.dd_27000406d,
                       k.dd_27000107d, k.dd_27000207d, k.dd_27000307d, k.dd_27000407d,
                       k.dd_2700010Bd, k.dd_2700020Bd, k.dd_2700030Bd, k.dd_2700040Bd})
    wiaz_combo(d);
  for (QCheckBox* c : {k.cc_27000108c, k.cc_27000208c, k.cc_27000308c, k.cc_27000408c,
                       k.cc_27000109c, k.cc_27000209c, k.cc_27000309c, k.cc_27000409c})
    wiaz_check(c);
  for (QCheckBox* c : podpisane_z_lewej()) wiaz_check(c);
  for (QCheckBox* c : podpisane_z_lewej()) podpis_z_lewej(c);
  // The binders leave them as threshold 1's elements are; they stand for all four.
  for (QLabel* l : {k.dl_27000103d, k.dl_27000106d, k.dl_27000107d, k.dl_2700010Bd, k.el_27000104e,
                    k.el_27000105e})
    l->setEnabled(true);
}

std::array<QCheckBox*, 8> Tfr_sekcja_39::podpisane_z_lewej() const {
  const auto& k = *ui;
  return {k.cc_2700010Ac, k.cc_2700010Cc, k.cc_2700020Ac, k.cc_2700030Ac,
          k.cc_2700040Ac, k.cc_2700020Cc, k.cc_2700030Cc, k.cc_2700040Cc};
}

// Threshold 1's caption goes to the label; the exceed and clear check boxes keep theirs.
void Tfr_sekcja_39::podpis_z_lewej(QCheckBox* c) {
  const auto& k = *ui;
  if (c == k.cc_2700010Ac) przenies_podpis(c, {k.cl_2700010Ac});
  if (c == k.cc_2700010Cc) przenies_podpis(c, {k.cl_2700010Cc});
  for (QCheckBox* b : podpisane_z_lewej())
    if (c == b) bez_podpisu(c);
}

void Tfr_sekcja_39::po_zwiazaniu(const kontrolki_zdarzenia& z) {
  podpis_z_lewej(z.check);
}

void zarejestruj_sekcje_39() {
  zarejestruj_ramke(39, fabryka_ramki_sekcji<Tfr_sekcja_39>());
}
