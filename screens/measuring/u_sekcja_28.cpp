/*
 * Builds the differential-pressure flow panel twice from one layout: section 28 goes in the first
 * flow's place and section 30 in the second's.
 */
#include "measuring/u_sekcja_28.h"

#include "ui_u_sekcja_28.h"

Tfr_sekcja_28::Tfr_sekcja_28(TfrChild* w, sett* u) : panel_przeplywu(w, u) {
  // The temporary Ui object is enough here, since the widgets it creates belong to the panel.
  Ui::Tfr_sekcja_28().setupUi(this);
  zaloz_panel(28, przeplyw::pierwszy);
}

Tfr_sekcja_30::Tfr_sekcja_30(TfrChild* w, sett* u) : panel_przeplywu(w, u) {
  // This is section 28's layout; zaloz_panel renames its controls to section 30.
  Ui::Tfr_sekcja_28().setupUi(this);
  zaloz_panel(30, przeplyw::drugi);
}

void zarejestruj_sekcje_28() {
  zarejestruj_ramke(28, fabryka_ramki_sekcji<Tfr_sekcja_28>());
}

void zarejestruj_sekcje_30() {
  zarejestruj_ramke(30, fabryka_ramki_sekcji<Tfr_sekcja_30>());
}
