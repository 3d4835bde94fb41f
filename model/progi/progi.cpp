/*
 * Resets the thresholds and totalisers of a value to their defaults, and switches a value's
 * totalisers off once the user agrees. Every call reaches the menus through the current set's U(),
 * and does nothing when the menu it needs is not built.
 */
#include "progi/progi.h"

#include "progi/prog.h"
#include "progi/sumator.h"
#include "sett_fp3.h"
#include "teksty/komunikaty.h"
#include "teksty/teksty.h"

namespace {

constexpr int TEKST_SUMATORY_WYLACZA = 134;

// Selecting instance v first makes the following domyslna act on value v's totalisers. Clearing
// the mask byte directly makes maska_sumatorow(v) read 0 at once.
void wylacz_sumatory(std::uint8_t v) {
  sett_fp3& u = U();
  if (!u.mm_sum) return;
  u.mm_sum->sumatory().wybierz_instancje(v);
  u.mm_sum->sumatory().domyslna();
  u.mm_sum->maska[v] = 0;
}

}  // namespace

void domyslne_progi(std::uint8_t v) {
  sett_fp3& u = U();
  if (v >= LICZBA_WARTOSCI || !u.mm_prog) return;
  u.mm_prog->progi().wybierz_instancje(v);
  u.mm_prog->progi().domyslna();
}

void domyslne_progi_i_sumatory(std::uint8_t v) {
  if (v >= LICZBA_WARTOSCI) return;
  domyslne_progi(v);
  wylacz_sumatory(v);
}

bool sumatory_ustepuja(std::uint8_t v) {
  // An out-of-range value, or one with no switched-on totaliser, counts as agreement. Only a
  // refused Yes/No question returns false.
  if (v >= LICZBA_WARTOSCI || !maska_sumatorow(v)) return true;
  if (!komunikat_urzadzenia(tekst(TEKST_SUMATORY_WYLACZA), KOMUNIKAT_TAK_NIE)) return false;
  wylacz_sumatory(v);
  return true;
}
