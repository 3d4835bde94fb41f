/*
 * Builds the reaction groups an input has for closing, opening and failure. Each group holds an
 * alarm and a control relay choice (Par_WybPk), an event option, an interval swap (not for
 * failure) and a text option. While a choice is counted, it adds one to the use count of its
 * relay's mode object (Par_TrPk::uzycia). przenies_uzycie moves that use when the choice changes,
 * and licz starts or stops counting. Par_Reak::aktywuj switches both choices of a group together.
 */
#include "wejscia/reakcje.h"

#include "przekazniki/przekazniki.h"
#include "sett_fp3.h"
#include "teksty/id_tekstow.h"

namespace {
// Relay option i maps to relay i - stale. For an alarm stale is 2, so option 3 is the second
// relay; for control stale is 1, so option 1 is the first.
const tekst_ref OPCJE_ALARMU[] = {T(197), T(198), "RL1", "RL2", "RL3", "RL4", tekst_ref()};
const tekst_ref OPCJE_STEROWANIA[] = {T(197), "RL1", "RL2", "RL3", "RL4", tekst_ref()};
const tekst_ref NIE_TAK[] = {T(TEKST_NIE), T(TEKST_TAK), tekst_ref()};
// "Both" is reported as it is listed: the entry after the terminator is empty.
const tekst_ref ZDARZENIA_AWARII[] = {T(TEKST_ZADNE), T(TEKST_OBA), T(263),
                                      T(264),         tekst_ref(),  tekst_ref()};

// Per reaction kind (open, closed, failure): the hints of the alarm and the control choice.
constexpr int PODPOWIEDZI_WYBORU[3][2] = {{205, 206}, {196, 200}, {258, 259}};
// The alarm and control items give their own hint through Par_WybPk::podpowiedz, so their entries
// here are empty.
const tekst_ref PODPOWIEDZI_OTWARCIA[] = {"",         "", T(207), T(208), T(TEKST_PODPOWIEDZ_SMS),
                                          tekst_ref()};
const tekst_ref PODPOWIEDZI_ZAMKNIECIA[] = {"",         "", T(202), T(204), T(TEKST_PODPOWIEDZ_SMS),
                                            tekst_ref()};
const tekst_ref PODPOWIEDZI_AWARII[] = {"", "", T(260), T(TEKST_PODPOWIEDZ_SMS), tekst_ref()};
const tekst_ref* const PODPOWIEDZI_RODZAJU[] = {PODPOWIEDZI_OTWARCIA, PODPOWIEDZI_ZAMKNIECIA,
                                                PODPOWIEDZI_AWARII};
}  // namespace

Par_WybPk::Par_WybPk(const char* nazwa, bool alarm, tekst_ref podpowiedz)
    : Par_Opcja(nazwa, alarm ? OPCJE_ALARMU : OPCJE_STEROWANIA),
      stale(alarm ? 2 : 1),
      podpowiedz_(podpowiedz) {}

Par_TrPk* Par_WybPk::przekaznik(std::uint8_t i) const {
  // Fixed options and numbers past the last relay have no relay.
  if (i < stale || i >= stale + LICZBA_PRZEKAZNIKOW) return nullptr;
  return tryb_przekaznika(std::uint8_t(i - stale));
}

std::uint8_t Par_WybPk::tryb_wyboru() const {
  return stale == 2 ? Par_TrPk::ALARM : Par_TrPk::STEROWANIE;
}

bool Par_WybPk::przenies_uzycie(std::uint8_t stara) {
  if (stara == wybrana) return false;
  bool zmiana = false;
  // The decrement is guarded at zero. The result is true when the old relay drops to 0 uses or the
  // new one goes from 0 to 1; for example, an old relay with 1 use reaching 0 returns true.
  if (Par_TrPk* p = przekaznik(stara); p && p->uzycia > 0) zmiana |= --p->uzycia == 0;
  if (Par_TrPk* p = przekaznik(wybrana)) zmiana |= p->uzycia++ == 0;
  return zmiana;
}

void Par_WybPk::domyslna() {
  // The choice is read before the base reloads it, so a counted use follows the choice that was
  // loaded.
  const std::uint8_t stara = wybrana;
  Par_Opcja::domyslna();
  if (liczona) przenies_uzycie(stara);
}

int Par_WybPk::przenies(Kursor& k, std::uint8_t flagi) {
  const std::uint8_t stara = wybrana;
  Par_Opcja::przenies(k, flagi);
  if (liczona) przenies_uzycie(stara);
  return 0;
}

void Par_WybPk::przenies_rekord(Kursor& k, bool zapis) {
  Par_Opcja::przenies_rekord(k, zapis);
  // Whether the choice is counted is kept in the record right after the choice itself.
  k.bajt(liczona, zapis);
}

std::uint8_t Par_WybPk::zatwierdz() {
  const std::uint8_t stara = wybrana;
  Par_Opcja::zatwierdz();
  if (wybrana == stara) return cd_odswiez;
  // A choice not counted (its threshold or input is off) takes no use until it is counted.
  const bool przebuduj = liczona && przenies_uzycie(stara);
  // The chosen relay takes this choice's mode even when the choice is not yet counted.
  if (Par_TrPk* p = przekaznik(wybrana)) p->ustaw(tryb_wyboru());
  // A relay that gained its first use or lost its last one needs the tree rebuilt; otherwise a
  // full refresh is enough.
  return przebuduj ? cd_przebuduj : cd_odswiez_pelne;
}

std::uint8_t Par_WybPk::tryb() {
  if (wybrana < stale) return 1;
  Par_TrPk* p = przekaznik(wybrana);
  // A relay is unavailable when it has no mode object, when it is in pulse mode, or when it is
  // held in the other mode by some use. For example, a control choice on a relay in alarm mode
  // with 2 uses gives 0.
  if (!p || p->wybrana == Par_TrPk::IMPULSY) return 0;
  return p->wybrana == tryb_wyboru() || p->uzycia == 0 ? 1 : 0;
}

void Par_WybPk::tekst_wartosci(std::string& bufor, int t) {
  // An unavailable relay reads as the last fixed option.
  if (tryb() & 1)
    Par_Opcja::tekst_wartosci(bufor, t);
  else
    bufor = tekst_opcji(std::uint8_t(stale - 1));
}

bool Par_WybPk::podpowiedz() {
  U().etykieta = podpowiedz_.tekst();
  return true;
}

void Par_WybPk::licz(bool wlacz) {
  // Nothing happens when the counting state is unchanged.
  if (wlacz == (liczona != 0)) return;
  liczona = wlacz ? 1 : 0;
  Par_TrPk* p = przekaznik(wybrana);
  if (!wlacz) {
    if (p && p->uzycia > 0) --p->uzycia;
  } else if (!(tryb() & 1)) {
    // On start, a relay that has become unavailable is dropped to the last fixed option and takes
    // no use.
    wybrana = std::uint8_t(stale - 1);
  } else if (p) {
    ++p->uzycia;
    p->ustaw(tryb_wyboru());
  }
}

Par_Reak::Par_Reak(const char* nazwa, std::uint8_t r)
    : Par_Gr(nazwa, r == AWARIA ? 4 : 5, PODPOWIEDZI_RODZAJU[r]), rodzaj(r) {
  wstaw(ALARM, new Par_WybPk(tekst(TEKST_ALARM), true, T(PODPOWIEDZI_WYBORU[r][0])));
  wstaw(STEROWANIE, new Par_WybPk(tekst(TEKST_STEROWANIE), false, T(PODPOWIEDZI_WYBORU[r][1])));
  wstaw(ZDARZENIE, new Par_Opcja(tekst(TEKST_ZDARZENIE), r == AWARIA ? ZDARZENIA_AWARII : NIE_TAK));
  if (r != AWARIA) wstaw(ZAMIANA_INTERWALOW, new Par_Opcja(tekst(TEKST_ZAMIANA), NIE_TAK));
  wstaw(std::uint8_t(liczba_pozycji() - 1), new Par_Opcja(tekst(TEKST_SMS), NIE_TAK));
}

std::uint8_t Par_Reak::pozycja(std::uint8_t p) {
  if (rodzaj == AWARIA || p < ZAMIANA_INTERWALOW) return p;
  // For opening and closing, display position 3 shows item 4 and position 4 shows item 3.
  return p == ZAMIANA_INTERWALOW ? std::uint8_t(liczba_pozycji() - 1)
                                 : std::uint8_t(ZAMIANA_INTERWALOW);
}

void Par_Reak::aktywuj(bool wlacz) {
  // dynamic_cast skips any child that is not a relay choice.
  for (std::uint8_t i : {ALARM, STEROWANIE})
    if (auto* w = dynamic_cast<Par_WybPk*>(dziecko(i))) w->licz(wlacz);
}
