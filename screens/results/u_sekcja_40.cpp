#include "results/u_sekcja_40.h"

#include <QCheckBox>
#include <QLabel>

#include "binding/Obsluga_kontrolek.h"
#include "ramka/podpisy.h"
#include "ui_u_sekcja_40.h"

// Always below the place of the thresholds, even when the value has none.
Tfr_sekcja_40::Tfr_sekcja_40(TfrChild* w, sett* u)
    : ramka_sekcji(w, u), ui(std::make_unique<Ui::Tfr_sekcja_40>()) {
  ui->setupUi(this);
  dostepnosc_z_ekranu({ui->dl_28000103d, ui->dl_28000105d, ui->dl_28000106d});
  zaloz({.left = 290, .top = 272, .przy_ramce = QStringLiteral("fr_sekcja_33")});
}

Tfr_sekcja_40::~Tfr_sekcja_40() = default;

void Tfr_sekcja_40::odswiez() {
  ramka_sekcji::odswiez();
  // The binders leave them as totaliser 1's elements are; they stand for all four.
  for (QLabel* l : {ui->dl_28000103d, ui->dl_28000105d, ui->dl_28000106d}) l->setEnabled(true);
}

// The layout's choice under totaliser H, dd_28000308d, stays hidden and unbound: its element is
// one the device shows only in Polish.
void Tfr_sekcja_40::wiaz(QWidget* kontrolka) {
  if (kontrolka == ui->dd_28000308d) return;
  ramka_sekcji::wiaz(kontrolka);
  if (auto* c = qobject_cast<QCheckBox*>(kontrolka)) podpis_z_lewej(c);
}

std::array<QCheckBox*, 4> Tfr_sekcja_40::archiwalne() const {
  const auto& k = *ui;
  return {k.cc_28000107c, k.cc_28000207c, k.cc_28000307c, k.cc_28000407c};
}

void Tfr_sekcja_40::podpis_z_lewej(QCheckBox* c) {
  if (c == ui->cc_28000107c) przenies_podpis(c, {ui->cl_28000107c});
  for (QCheckBox* b : archiwalne())
    if (c == b) bez_podpisu(c);
}

void Tfr_sekcja_40::po_zwiazaniu(const kontrolki_zdarzenia& z) {
  podpis_z_lewej(z.check);
}

void zarejestruj_sekcje_40() {
  zarejestruj_ramke(40, fabryka_ramki_sekcji<Tfr_sekcja_40>());
}
