/*
 * Builds the single menu of the eight additional values and its "add" line, registers it in the
 * current settings set, and keeps the set's display order of those values. uporzadkuj_dodatkowe
 * derives kolejnosc_dodatkowych and wolne_dodatkowe from each value's kolejnosc and placement. It
 * runs after every link and after every transfer not flagged PRZ_BEZ_ALIASOW. pozycja,
 * dodatkowa_wartosc and Par_NowyD read that order. Par_NowyD takes the first free value in it,
 * makes it a temperature in the application being walked and opens its dialog.
 */
#include "wartosci/menu_dodatkowych.h"

#include <algorithm>

#include "drzewo/stan_drzewa.h"
#include "parametry/symbol.h"
#include "sett_fp3.h"
#include "teksty/komunikaty.h"
#include "wartosci/kanal_d.h"
#include "wartosci/okno_dodatkowej.h"

namespace {
constexpr int TEKST_DODATKOWE_GLOWNYCH = 308, TEKST_DODATKOWE_POMOCNICZYCH = 428, TEKST_DODAJ = 429,
              TEKST_LIMIT = 432;
}  // namespace

// NOWA + 1 children: the eight values at 0-7 and the add line at 8.
Par_MKanD::Par_MKanD() : Par_Gr(tekst(TEKST_DODATKOWE_GLOWNYCH), NOWA + 1) {
  for (std::uint8_t n = 0; n < LICZBA_DODATKOWYCH; ++n) wstaw(n, new Par_KanD(n));
  wstaw(NOWA, new Par_NowyD());
  U().m_kan_d = this;
}

Par_MKanD::~Par_MKanD() {
  // The registration is cleared only while it still points here, so a menu registered later in the
  // same set is left alone.
  if (biezace_ustawienia && U().m_kan_d == this) U().m_kan_d = nullptr;
}

Par_KanD* Par_MKanD::wartosc(std::uint8_t numer) const {
  return numer < LICZBA_DODATKOWYCH ? static_cast<Par_KanD*>(dziecko(numer)) : nullptr;
}

void Par_MKanD::powiaz(Kursor& k, std::uint8_t flagi) {
  Par_Gr::powiaz(k, flagi);
  uporzadkuj_dodatkowe();
}

int Par_MKanD::przenies(Kursor& k, std::uint8_t flagi) {
  Par_Gr::przenies(k, flagi);
  // Unlike powiaz, a transfer flagged PRZ_BEZ_ALIASOW leaves the order as it was loaded.
  if (!(flagi & PRZ_BEZ_ALIASOW)) uporzadkuj_dodatkowe();
  return 0;
}

void Par_MKanD::nazwa(std::string& bufor) {
  const std::uint8_t u = drzewo.biezacy_uklad;
  // Applications 3-5 are auxiliary and get the auxiliary title; 0-2 and out-of-range numbers get
  // the main title.
  bufor =
      tekst(u >= 3 && u < LICZBA_UKLADOW ? TEKST_DODATKOWE_POMOCNICZYCH : TEKST_DODATKOWE_GLOWNYCH);
}

std::uint8_t Par_MKanD::pozycja(std::uint8_t p) {
  // Maps a display position to the value number shown there; position 8 (the add line) and beyond
  // pass through unchanged.
  return p < LICZBA_DODATKOWYCH ? U().kolejnosc_dodatkowych[p] : p;
}

void uporzadkuj_dodatkowe() {
  sett_fp3& u = U();
  if (!u.m_kan_d) return;
  Par_KanD* w[LICZBA_DODATKOWYCH];
  for (std::uint8_t n = 0; n < LICZBA_DODATKOWYCH; ++n) w[n] = u.m_kan_d->wartosc(n);
  // The placed values first, in their order; a loaded image whose positions repeat or leave
  // gaps is read the same way and gets positions 0-7 again.
  std::stable_sort(std::begin(w), std::end(w), [](const Par_KanD* a, const Par_KanD* b) {
    // Placed values sort before unplaced ones, and ties keep index order. Example: placed values
    // with kolejnosc 5 and 2 plus six unplaced ones give positions 0 and 1 to the 2 and 5, and
    // wolne_dodatkowe becomes 6.
    if (a->umieszczona() != b->umieszczona()) return a->umieszczona();
    return a->kolejnosc < b->kolejnosc;
  });
  u.wolne_dodatkowe = 0;
  for (std::uint8_t p = 0; p < LICZBA_DODATKOWYCH; ++p) {
    w[p]->kolejnosc = p;
    u.kolejnosc_dodatkowych[p] = w[p]->numer;
    if (!w[p]->umieszczona()) ++u.wolne_dodatkowe;
  }
}

std::uint8_t dodatkowa_wartosc(std::uint8_t p) {
  // Without a set, or for p beyond 7, the position wraps modulo 8, so p 9 gives value 55.
  const std::uint8_t n = p < LICZBA_DODATKOWYCH && biezace_ustawienia
                             ? U().kolejnosc_dodatkowych[p]
                             : std::uint8_t(p % LICZBA_DODATKOWYCH);
  return std::uint8_t(PIERWSZA_DODATKOWA + n);
}

std::uint8_t Par_MKanDL::obsluz() {
  Par_MKanD* m = U().m_kan_d;
  return m ? m->obsluz() : 0;
}

bool Par_MKanDL::raport(std::string& linia) {
  Par_MKanD* m = U().m_kan_d;
  return m ? m->raport(linia) : false;
}

Par_NowyD::Par_NowyD() : Par_Poj(tekst(TEKST_DODAJ)) {}

std::uint8_t Par_NowyD::zatwierdz() {
  sett_fp3& u = U();
  // With no free value or no registered menu, only the limit message is shown.
  if (u.wolne_dodatkowe == 0 || !u.m_kan_d) {
    komunikat_urzadzenia(tekst(TEKST_LIMIT), KOMUNIKAT_OK);
    return cd_odswiez;
  }
  // Free values sit at the end of the display order, so the first free one is at position 8 -
  // wolne_dodatkowe; with 3 free that is position 5.
  Par_KanD* w = u.m_kan_d->wartosc(u.kolejnosc_dodatkowych[LICZBA_DODATKOWYCH - u.wolne_dodatkowe]);
  static_cast<Par_Opcja*>(w->dziecko(Par_KanD::TYP))->wybrana = TYP_TEMPERATURA;
  w->zmiana_opcji(Par_OpD::RODZAJ_TYP, TYP_TEMPERATURA);
  // The symbol is emptied so the dialog's add button refuses the value until one is entered.
  w->symbol_d()->ustaw("");
  w->uklad_ = drzewo.biezacy_uklad;
  // The free count drops here without a reorder.
  --u.wolne_dodatkowe;
  nowe_okno_dodatkowej(w->uklad_, w->numer);
  // The dialog's rows read the value from the image.
  return cd_odswiez_pelne;
}
