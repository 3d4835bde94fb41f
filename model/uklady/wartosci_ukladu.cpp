/*
 * Looks up the main systems of the current set and applies an installation record to them. Value p
 * of system s is value number s * 18 + p; its state and letter are set first, and its formula
 * follows from that state.
 */
#include "uklady/wartosci_ukladu.h"

#include "formuly/par_form.h"
#include "sett_fp3.h"
#include "uklady/szablony.h"
#include "uklady/uklad.h"
#include "wartosci/kanal_u.h"

Par_UklP* uklad_glowny(std::uint8_t s) {
  // Also nullptr when slot s holds something other than a Par_UklP.
  if (!biezace_ustawienia || s >= 3) return nullptr;
  return dynamic_cast<Par_UklP*>(U().uklady[s]);
}

void ustaw_wartosci_ukladu(const instalacja& r, std::uint8_t s, const stany_ukladu* stany) {
  if (!biezace_ustawienia || s >= 3) return;
  const stany_ukladu z_rekordu = typy_wartosci(r);
  const stany_ukladu& nowe = stany ? *stany : z_rekordu;
  const auto litery = indeksy_gorne(r);
  for (std::uint8_t p = 0; p < WARTOSCI_UKLADU; ++p) {
    auto* k = dynamic_cast<Par_KanU*>(kanal(std::uint8_t(s * WARTOSCI_UKLADU + p)));
    if (k) k->ustaw_stan(nowe[p], std::uint8_t(litery[p]));
  }
  // The formulas come after the states, because which values get one depends on their new state.
  zainstaluj_formuly_ukladu(r, s);
}

void zainstaluj_formuly_ukladu(const instalacja& r, std::uint8_t s) {
  if (!biezace_ustawienia || s >= 3) return;
  for (std::uint8_t p = 0; p < WARTOSCI_UKLADU; ++p) {
    auto* k = dynamic_cast<Par_KanU*>(kanal(std::uint8_t(s * WARTOSCI_UKLADU + p)));
    if (!k) continue;
    // Only present values and values on a hidden line are computed; every other value loses its
    // formula.
    const bool obliczana = k->stan_ == STAN_OBECNA || k->stan_ == STAN_UKRYTA_LINIA;
    k->wzor_ = obliczana ? kod_szablonu(r, s, p) : kod_formuly();
  }
}

Par_Form* formula_przeplywu(std::uint8_t v) {
  Par_UklP* u = uklad_glowny(std::uint8_t(v / WARTOSCI_UKLADU));
  if (!u) return nullptr;
  // For example, v = 20 is system 1, position 2.
  const std::uint8_t p = v % WARTOSCI_UKLADU;
  if (p == pozycje_ukladu::MASA_1 && u->rekord.metoda1 == METODA_FORMULA)
    return static_cast<Par_Form*>(u->dziecko(Par_UklP::FORMULA_1));
  if (p == pozycje_ukladu::MASA_2 && u->rekord.metoda2 == METODA_FORMULA)
    return static_cast<Par_Form*>(u->dziecko(Par_UklP::FORMULA_2));
  return nullptr;
}

std::uint8_t kod_medium(std::uint8_t s) {
  Par_UklP* u = uklad_glowny(s);
  return u ? u->rekord.kod1 : std::uint8_t(KOD_BRAK);
}

bool medium_w_uzyciu(std::uint8_t id) {
  // Only stored-media ids can be in use; any other code returns false at once.
  if (!kod_z_pamieci(id)) return false;
  for (std::uint8_t s = 0; s < 3; ++s)
    if (Par_UklP* u = uklad_glowny(s); u && (u->rekord.kod1 == id || u->rekord.kod2 == id))
      return true;
  return false;
}
