/*
 * Removes a placed additional value from its application through the single "Remove" entry of its
 * context menu. Removal is refused while uzycia shows the value in a formula. Otherwise its
 * thresholds, totalisers, input link and settings return to defaults, and the display order closes
 * the gap.
 */
#include "wartosci/usuwanie.h"

#include "drzewo/param.h"
#include "parametry/opcja.h"
#include "parametry/przypisanie.h"
#include "progi/progi.h"
#include "sett_fp3.h"
#include "teksty/id_tekstow.h"
#include "teksty/komunikaty.h"
#include "wartosci/kanal_d.h"
#include "wartosci/menu_dodatkowych.h"
#include "wyjscia/archiwa.h"

namespace {
constexpr int TEKST_UZYTA_W_FORMULE = 433;
}  // namespace

cont_value::cont_value(std::uint8_t v) : context(tekst(TEKST_USUN)), wartosc(v) {}

std::uint8_t cont_value::wykonaj(std::uint8_t n) {
  sett_fp3& u = U();
  // Any entry other than 0, or a value below 54, just refreshes.
  if (n != 0 || !u.m_kan_d || wartosc < PIERWSZA_DODATKOWA) return cd_odswiez;
  Par_KanD* kan = u.m_kan_d->wartosc(std::uint8_t(wartosc - PIERWSZA_DODATKOWA));
  if (!kan || !kan->umieszczona()) return cd_odswiez;
  if (u.liczniki.uzycia[wartosc][0] != 0) {
    komunikat_urzadzenia(tekst(TEKST_UZYTA_W_FORMULE), KOMUNIKAT_OK);
    return cd_odswiez;
  }
  domyslne_progi_i_sumatory(wartosc);
  for (std::uint8_t i = 0; i < LICZBA_DODATKOWYCH; ++i) {
    Par_KanD* w = u.m_kan_d->wartosc(i);
    // Later values move up one and the removed value goes last, so the order stays dense before
    // reordering.
    if (w->kolejnosc > kan->kolejnosc) --w->kolejnosc;
  }
  if (u.przyp) u.przyp->odlacz(wartosc);
  kan->domyslna();
  kan->kolejnosc = LICZBA_DODATKOWYCH - 1;
  uporzadkuj_dodatkowe();
  czysc_archiwa();
  u.korzen->synchronizuj();
  u.odswiez_listy();
  return cd_przebuduj;
}

void kontekst_wartosci(std::uint8_t v) {
  if (v >= PIERWSZA_DODATKOWA && v < LICZBA_WARTOSCI) new cont_value(v);
}
