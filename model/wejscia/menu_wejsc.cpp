/*
 * Builds the inputs menu and answers the rest of the model's questions about the inputs of the
 * current set. The menu holds the assignment list followed by one Par_Wej1 per input. Every lookup
 * goes through daj_wejscie, which yields nullptr when no set is current or the number is outside
 * the set's input registry.
 */
#include "wejscia/menu_wejsc.h"

#include "parametry/przypisanie.h"
#include "sett_fp3.h"
#include "wartosci/wartosci.h"
#include "wejscia/wejscie.h"

namespace {
constexpr int TEKST_WEJSCIA = 14;
}  // namespace

// Item 0 is the list and input n sits at item n + 1, so the group has NAJWIECEJ_WEJSC + 1 items.
Par_MWej::Par_MWej() : Par_Gr(tekst(TEKST_WEJSCIA), NAJWIECEJ_WEJSC + 1) {
  wstaw(LISTA, new Par_PrzypL());
  for (std::uint8_t n = 0; n < NAJWIECEJ_WEJSC; ++n) wstaw(std::uint8_t(n + 1), new Par_Wej1(n));
}

bool Par_MWej::widoczna(std::uint8_t i) {
  // Without an assignment only the list shows; item i needs a measured kind on input i - 1.
  return i == LISTA || (i <= NAJWIECEJ_WEJSC && U().przyp &&
                        U().przyp->rodzaj_na_wejsciu(std::uint8_t(i - 1)) != 0);
}

Par_Wej* daj_wejscie(std::uint8_t n) {
  return biezace_ustawienia && n < U().wejscia.size() ? U().wejscia[n] : nullptr;
}

bool wejscie_przypisane(std::uint8_t n) {
  return biezace_ustawienia && U().przyp && U().przyp->najwyzsza(n) != BRAK_WARTOSCI;
}

void po_przypisaniu_wejscia(std::uint8_t n) {
  if (Par_Wej* w = daj_wejscie(n)) w->po_przypisaniu();
}

void odswiez_wejscia() {
  for (std::uint8_t n = 0; n < NAJWIECEJ_WEJSC; ++n)
    if (Par_Wej* w = daj_wejscie(n)) w->odswiez();
}

bool charakterystyka_w_uzyciu(std::uint8_t id) {
  for (std::uint8_t n = 0; n < NAJWIECEJ_WEJSC; ++n)
    if (Par_Wej* w = daj_wejscie(n); w && w->uzywa_charakterystyki(id)) return true;
  return false;
}

void ustaw_zakres_wejscia(std::uint8_t v, float zakres) {
  const Par_Przyp* p = biezace_ustawienia ? U().przyp : nullptr;
  // With no set, no assignment or no input registered for v, nothing changes.
  if (Par_Wej* w = p ? daj_wejscie(p->wejscie(v)) : nullptr) w->ustaw_zakres(zakres);
}
