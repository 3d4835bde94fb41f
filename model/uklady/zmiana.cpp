#include "uklady/zmiana.h"

#include <array>

#include "formuly/par_form.h"
#include "parametry/przypisanie.h"
#include "parametry/symbol.h"
#include "progi/progi.h"
#include "sett_fp3.h"
#include "teksty/komunikaty.h"
#include "uklady/uklad.h"
#include "uklady/wartosci_ukladu.h"
#include "uklady/zwezka.h"
#include "wartosci/kanal_u.h"

namespace {

constexpr int TEKST_SYMBOL_ZAJETY = 370, TEKST_WARTOSC_W_FORMULE = 369;

Par_KanU* wartosc_ukladu(std::uint8_t s, std::uint8_t p) {
  return dynamic_cast<Par_KanU*>(kanal(std::uint8_t(s * WARTOSCI_UKLADU + p)));
}

// True when an additional value placed in system s has the symbol some value of the system
// would have under `nowy`. The states and letters are tried on the values and put back, so no
// tag is reset by the trial.
bool symbol_dodatkowej_zajety(Par_UklP& uklad, const instalacja& nowy) {
  const std::uint8_t s = uklad.uklad;
  struct dawny {
    std::uint8_t stan, gorny;
  };
  std::array<dawny, WARTOSCI_UKLADU> dawne{};
  const instalacja stary = uklad.rekord;
  const stany_ukladu stany = typy_wartosci(nowy);
  const auto litery = indeksy_gorne(nowy);
  uklad.rekord = nowy;
  for (std::uint8_t p = 0; p < WARTOSCI_UKLADU; ++p)
    if (Par_KanU* k = wartosc_ukladu(s, p)) {
      dawne[p] = {k->stan_, k->indeks_gorny};
      k->stan_ = stany[p];
      k->indeks_gorny = std::uint8_t(litery[p]);
    }
  bool zajety = false;
  for (std::uint8_t v = PIERWSZA_DODATKOWA; v < LICZBA_WARTOSCI && !zajety; ++v)
    if (Par_Kan* d = kanal(v); d && d->uklad() == s) zajety = symbol_zajety(s, d->symbol(), v);
  uklad.rekord = stary;
  for (std::uint8_t p = 0; p < WARTOSCI_UKLADU; ++p)
    if (Par_KanU* k = wartosc_ukladu(s, p)) {
      k->stan_ = dawne[p].stan;
      k->indeks_gorny = dawne[p].gorny;
    }
  return zajety;
}

// True when a formula reads a value of system s that `nowy` removes, hides, or (the first
// position, between gas and any other medium) gives another quantity.
bool wartosc_z_formuly_znika(const Par_UklP& uklad, const instalacja& nowy) {
  const stany_ukladu stany = typy_wartosci(nowy);
  const liczniki_formul& l = U().liczniki;
  for (std::uint8_t p = 0; p < WARTOSCI_UKLADU; ++p) {
    bool znika = stany[p] == STAN_BRAK || stany[p] == STAN_UKRYTA_LINIA;
    if (p == pozycje_ukladu::MOC_1 && kod_gazu(uklad.rekord.kod1) != kod_gazu(nowy.kod1))
      znika = true;
    if (znika && l.uzycia[uklad.uklad * WARTOSCI_UKLADU + p][0]) return true;
  }
  return false;
}

// Thresholds and totalisers follow what a value is: none, present, or the distance to the
// saturation temperature.
std::uint8_t klasa_stanu(std::uint8_t stan) {
  return stan == STAN_BRAK ? 0 : stan == STAN_UKRYTA_LINIA ? 2 : 1;
}

}  // namespace

bool zmien_uklad(std::uint8_t s, const instalacja& nowy) {
  Par_UklP* uklad = uklad_glowny(s);
  if (!uklad) return false;
  // Every refusal is decided before anything changes, so a refused change loses nothing.
  if (wartosc_z_formuly_znika(*uklad, nowy)) {
    komunikat_urzadzenia(tekst(TEKST_WARTOSC_W_FORMULE), KOMUNIKAT_OK);
    return false;
  }
  if (symbol_dodatkowej_zajety(*uklad, nowy)) {
    komunikat_urzadzenia(tekst(TEKST_SYMBOL_ZAJETY), KOMUNIKAT_OK);
    return false;
  }
  // A flow no longer computed keeps no formula that would go on counting what it read.
  if (nowy.metoda1 != METODA_FORMULA) uklad->dziecko(Par_UklP::FORMULA_1)->domyslna();
  if (nowy.metoda2 != METODA_FORMULA) uklad->dziecko(Par_UklP::FORMULA_2)->domyslna();
  // The values leave their inputs while their states change and go back where they still may.
  Par_Przyp* przyp = U().przyp;
  std::array<std::uint8_t, WARTOSCI_UKLADU> wejscia;
  wejscia.fill(BRAK_WEJSCIA);
  if (przyp)
    for (std::uint8_t p = 0; p < WARTOSCI_UKLADU; ++p)
      wejscia[p] = przyp->odlacz(std::uint8_t(s * WARTOSCI_UKLADU + p));
  const bool byl_gaz = kod_gazu(uklad->rekord.kod1);
  std::array<std::uint8_t, WARTOSCI_UKLADU> klasy{};
  for (std::uint8_t p = 0; p < WARTOSCI_UKLADU; ++p)
    if (Par_KanU* k = wartosc_ukladu(s, p)) klasy[p] = klasa_stanu(k->stan_);
  uklad->rekord = nowy;
  ustaw_wartosci_ukladu(nowy, s);
  for (std::uint8_t p = 0; p < WARTOSCI_UKLADU; ++p)
    if (Par_KanU* k = wartosc_ukladu(s, p); k && klasa_stanu(k->stan_) != klasy[p])
      domyslne_progi_i_sumatory(std::uint8_t(s * WARTOSCI_UKLADU + p));
  // The first position changes its quantity between a gas's normal volume flow and a heat power.
  if (byl_gaz != kod_gazu(nowy.kod1))
    if (Par_KanU* k = wartosc_ukladu(s, pozycje_ukladu::MOC_1)) k->ustaw_domyslna_jednostke();
  if (przyp)
    for (std::uint8_t p = 0; p < WARTOSCI_UKLADU; ++p) {
      const std::uint8_t v = std::uint8_t(s * WARTOSCI_UKLADU + p);
      Par_KanU* k = wartosc_ukladu(s, p);
      if (k && k->stan_ == STAN_MIERZONA && wejscia[p] != BRAK_WEJSCIA &&
          przyp->powod(v, wejscia[p]) == PRZYPISZ_MOZNA)
        przyp->przypisz(v, wejscia[p]);
    }
  // Only superheated steam can approach its saturation curve.
  if (nowy.kod1 != KOD_PARA_PRZEGRZANA)
    if (Par* nasycenie = uklad->dziecko(Par_UklP::NASYCENIE)) nasycenie->domyslna();
  dopasuj_zwezki(s);
  // The templates changed with the states: what depends on what follows them.
  przelicz_formuly(U());
  return true;
}
