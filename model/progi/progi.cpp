#include "progi/progi.h"

#include "progi/prog.h"
#include "progi/sumator.h"
#include "sett_fp3.h"

void domyslne_progi_i_sumatory(std::uint8_t v) {
  sett_fp3& u = U();
  if (v >= LICZBA_WARTOSCI) return;
  if (u.mm_prog) {
    u.mm_prog->progi().wybierz_instancje(v);
    u.mm_prog->progi().domyslna();
  }
  if (u.mm_sum) {
    u.mm_sum->sumatory().wybierz_instancje(v);
    u.mm_sum->sumatory().domyslna();
    u.mm_sum->maska[v] = 0;
  }
}
