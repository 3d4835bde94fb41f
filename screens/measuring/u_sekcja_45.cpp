/*
 * Builds the two flowmeter panels from one shared layout. They differ only in section number and
 * in which flow, first or second, zaloz_panel ties them to.
 */
#include "measuring/u_sekcja_45.h"

#include "ui_u_sekcja_45.h"

Tfr_sekcja_45::Tfr_sekcja_45(TfrChild* w, sett* u) : panel_przeplywu(w, u) {
  // The layout object is a temporary: the panel keeps no handle to the controls that setupUi
  // builds.
  Ui::Tfr_sekcja_45().setupUi(this);
  zaloz_panel(45, przeplyw::pierwszy);
}

Tfr_sekcja_46::Tfr_sekcja_46(TfrChild* w, sett* u) : panel_przeplywu(w, u) {
  Ui::Tfr_sekcja_45().setupUi(this);
  zaloz_panel(46, przeplyw::drugi);
}

void zarejestruj_sekcje_45() {
  zarejestruj_ramke(45, fabryka_ramki_sekcji<Tfr_sekcja_45>());
}

void zarejestruj_sekcje_46() {
  zarejestruj_ramke(46, fabryka_ramki_sekcji<Tfr_sekcja_46>());
}
