#include "results/u_sekcja_39.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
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
  ramka_sekcji::odswiez();
  // The binders leave them as threshold 1's elements are; they stand for all four.
  const auto& k = *ui;
  for (QLabel* l : {k.dl_27000103d, k.dl_27000106d, k.dl_27000107d, k.dl_2700010Bd, k.el_27000104e,
                    k.el_27000105e})
    l->setEnabled(true);
}

void Tfr_sekcja_39::wiaz(QWidget* kontrolka) {
  ramka_sekcji::wiaz(kontrolka);
  if (auto* c = qobject_cast<QCheckBox*>(kontrolka)) podpis_z_lewej(c);
  // The group boxes go without a title: threshold 1's shows once, at the left.
  if (auto* g = qobject_cast<QGroupBox*>(kontrolka)) {
    if (g == ui->dd_27000103d)
      ui->dl_27000103d->setText(tekst_podpisu(podpis_kontrolki(g, g->title())));
    bez_podpisu(g);
  }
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
