/*
 * Registers the screens of every section by calling each section's registration function once.
 */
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
void zarejestruj_sekcje_28();
void zarejestruj_sekcje_30();
void zarejestruj_sekcje_45();
void zarejestruj_sekcje_46();
void zarejestruj_sekcje_32();
void zarejestruj_sekcje_33();
void zarejestruj_sekcje_34();
void zarejestruj_sekcje_35();
void zarejestruj_sekcje_36();
void zarejestruj_sekcje_37();
void zarejestruj_sekcje_38();
void zarejestruj_sekcje_49();
void zarejestruj_sekcje_55();
void zarejestruj_sekcje_56();
void zarejestruj_sekcje_57();
void zarejestruj_sekcje_58();
void zarejestruj_sekcje_59();
void zarejestruj_sekcje_60();
void zarejestruj_sekcje_61();
void zarejestruj_sekcje_62();

void zarejestruj_ekrany() {
  // A function-local static is initialised only on the first call, and C++ runs that
  // initialisation exactly once even with concurrent callers, so every later call does nothing.
  // Registration runs in the list's order, where sections 45 and 46 come between 30 and 32.
  static const bool zarejestrowane = [] {
    zarejestruj_sekcje_20();
    zarejestruj_sekcje_22();
    zarejestruj_sekcje_22bh();
    zarejestruj_sekcje_24();
    zarejestruj_sekcje_25();
    zarejestruj_sekcje_26();
    zarejestruj_sekcje_27();
    zarejestruj_sekcje_28();
    zarejestruj_sekcje_30();
    zarejestruj_sekcje_45();
    zarejestruj_sekcje_46();
    zarejestruj_sekcje_32();
    zarejestruj_sekcje_33();
    zarejestruj_sekcje_34();
    zarejestruj_sekcje_35();
    zarejestruj_sekcje_36();
    zarejestruj_sekcje_37();
    zarejestruj_sekcje_38();
    zarejestruj_sekcje_49();
    zarejestruj_sekcje_55();
    zarejestruj_sekcje_56();
    zarejestruj_sekcje_57();
    zarejestruj_sekcje_58();
    zarejestruj_sekcje_59();
    zarejestruj_sekcje_60();
    zarejestruj_sekcje_61();
    zarejestruj_sekcje_62();
    return true;
  }();
  (void)zarejestrowane;
}
