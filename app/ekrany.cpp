#include "ekrany.h"

// One line per screen, in section order, as the screens are built:
//   void zarejestruj_sekcje_NN();  ...  zarejestruj_sekcje_NN();

void zarejestruj_ekrany() {
  static const bool zarejestrowane = [] { return true; }();
  (void)zarejestrowane;
}
