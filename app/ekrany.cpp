#include "ekrany.h"

// One line per screen, in section order, as the screens are built:
//   void zarejestruj_sekcje_NN();  ...  zarejestruj_sekcje_NN();
void zarejestruj_sekcje_20();
void zarejestruj_sekcje_22();
void zarejestruj_sekcje_22bh();
void zarejestruj_sekcje_24();
void zarejestruj_sekcje_25();
void zarejestruj_sekcje_26();
void zarejestruj_sekcje_27();
void zarejestruj_sekcje_49();
void zarejestruj_sekcje_55();
void zarejestruj_sekcje_56();
void zarejestruj_sekcje_57();
void zarejestruj_sekcje_60();
void zarejestruj_sekcje_61();
void zarejestruj_sekcje_62();

void zarejestruj_ekrany() {
  static const bool zarejestrowane = [] {
    zarejestruj_sekcje_20();
    zarejestruj_sekcje_22();
    zarejestruj_sekcje_22bh();
    zarejestruj_sekcje_24();
    zarejestruj_sekcje_25();
    zarejestruj_sekcje_26();
    zarejestruj_sekcje_27();
    zarejestruj_sekcje_49();
    zarejestruj_sekcje_55();
    zarejestruj_sekcje_56();
    zarejestruj_sekcje_57();
    zarejestruj_sekcje_60();
    zarejestruj_sekcje_61();
    zarejestruj_sekcje_62();
    return true;
  }();
  (void)zarejestrowane;
}
