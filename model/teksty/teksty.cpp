// Placeholder until the language tables land: every text reads as empty.
#include "teksty/teksty.h"

#include "sett.h"

const char* biezace_teksty[LICZBA_TEKSTOW];
static int biezacy_jezyk = 1;

const char* tekst(int id) {
  if (id < 0 || id >= LICZBA_TEKSTOW || biezace_teksty[id] == nullptr) return "";
  return biezace_teksty[id];
}
int jezyk_tekstow() { return biezacy_jezyk; }
const char* tekst_ref::tekst() const {
  if (slot_) return *slot_ ? *slot_ : "";
  return staly_ ? staly_ : "";
}
void ustaw_jezyk_tekstow(int jezyk) {
  if (jezyk >= 0 && jezyk < LICZBA_JEZYKOW) biezacy_jezyk = jezyk;
}
void ustaw_obsluge_komunikatow(obsluga_komunikatu) {}
