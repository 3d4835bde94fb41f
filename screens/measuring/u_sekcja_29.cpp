/*
 * Builds the formula flow panel twice from one layout: section 29 goes in the first flow's place
 * and section 31 in the second's.
 */
#include "measuring/u_sekcja_29.h"

#include "ui_u_sekcja_29.h"

Tfr_sekcja_29::Tfr_sekcja_29(TfrChild* w, sett* u) : panel_przeplywu(w, u) {
  Ui::Tfr_sekcja_29().setupUi(this);
  zaloz_panel(29, przeplyw::pierwszy);
}

Tfr_sekcja_31::Tfr_sekcja_31(TfrChild* w, sett* u) : panel_przeplywu(w, u) {
  // This is section 29's layout; zaloz_panel renames its controls to section 31.
  Ui::Tfr_sekcja_29().setupUi(this);
  zaloz_panel(31, przeplyw::drugi);
}

void zarejestruj_sekcje_29() {
  zarejestruj_ramke(29, fabryka_ramki_sekcji<Tfr_sekcja_29>());
}

void zarejestruj_sekcje_31() {
  zarejestruj_ramke(31, fabryka_ramki_sekcji<Tfr_sekcja_31>());
}
