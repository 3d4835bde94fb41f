/*
 * Builds the saturation-distance panel, placed against fr_sekcja_33, whose editable unit list
 * reports typed text as a list choice.
 */
#include "results/u_sekcja_36.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include "ui_u_sekcja_36.h"

Tfr_sekcja_36::Tfr_sekcja_36(TfrChild* w, sett* u)
    : ramka_sekcji(w, u), ui(std::make_unique<Ui::Tfr_sekcja_36>()) {
  ui->setupUi(this);
  tlo_przycisku(ui->aa_2400000Ca);
  // textEdited comes only from the user's typing, not from text the code sets.
  connect(ui->dd_24000005d->lineEdit(), &QLineEdit::textEdited, this,
          [this] { jednostka_wpisana(); });
  zaloz({.przy_ramce = QStringLiteral("fr_sekcja_33")});
}

Tfr_sekcja_36::~Tfr_sekcja_36() = default;

void Tfr_sekcja_36::jednostka_wpisana() {
  QComboBox* c = ui->dd_24000005d;
  {
    // Blocked so that setting the index fires no change of its own; dd_Change then reports once,
    // with index -1 when the typed text matches no item.
    const QSignalBlocker cisza(c);
    c->setCurrentIndex(c->findText(c->currentText()));
  }
  dd_Change(c);
}

void zarejestruj_sekcje_36() {
  zarejestruj_ramke(36, fabryka_ramki_sekcji<Tfr_sekcja_36>());
}
