#include "results/u_sekcja_61.h"

#include <QPlainTextEdit>

#include "ui_u_sekcja_61.h"

Tfr_sekcja_61::Tfr_sekcja_61(TfrChild* w, sett* u)
    : okno_sekcji(w, u), ui(std::make_unique<Ui::Tfr_sekcja_61>()) {
  ui->setupUi(this);
  // The note reads as part of the dialog, not as a field to type in.
  QPalette p = ui->aa_3D000006a->palette();
  p.setColor(QPalette::Base, p.color(QPalette::Button));
  ui->aa_3D000006a->setPalette(p);
  zaloz();
}

Tfr_sekcja_61::~Tfr_sekcja_61() = default;

void zarejestruj_sekcje_61() {
  zarejestruj_okno_sekcji(61, fabryka_okna_sekcji<Tfr_sekcja_61>());
}
