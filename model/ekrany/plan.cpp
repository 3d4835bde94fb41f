/*
 * Holds the screen settings of a value: its format, the graph's 100 % and 0 % points,
 * auto-browsing and seven display elements. One group instance is walked per value. Each read or
 * bind copies the format and the graph range into that value's channel. Which items show depends
 * on the value's features, its signal class and its totaliser mask. As an element itself, the
 * group edits which shown element is the primary one.
 */
#include "ekrany/plan.h"

#include "jednostki/kody.h"
#include "progi/progi.h"
#include "sett_fp3.h"
#include "teksty/id_tekstow.h"
#include "wartosci/kanal.h"

namespace {

constexpr int TEKST_GLOWNY = 60, TEKST_WYKRES_100 = 153, TEKST_WYKRES_0 = 154;
constexpr int TEKSTY_ELEMENTOW[] = {57, 61, 62, 63, 64};

const tekst_ref FORMATY[] = {"00000", "0000.0", "000.00", "00.000", "0.0000", tekst_ref()};
const tekst_ref NIE_TAK[] = {T(TEKST_NIE), T(TEKST_TAK), tekst_ref()};
const tekst_ref STANY[] = {T(TEKST_UKRYTY), T(TEKST_WIDOCZNY), T(TEKST_GLOWNY), tekst_ref()};

constexpr std::uint8_t FORMAT_DOMYSLNY = 1, AUTO_TAK = 1;
constexpr float BEZ_GRANICY = 1e30f;
// Totalisers 1 and 2, H and L in a value's totaliser mask.
constexpr std::uint8_t SUMATORY_1_2 = 0b0011, SUMATORY_H_L = 0b1100;

}  // namespace

Par_UWD::Par_UWD(const char* nazwa) : Par_Opcja(nazwa, STANY) {}

void Par_UWD::edycja() {
  Par_Opcja::edycja();
  // Visible and primary elements add bit 8 to the flags set by the option's own editing.
  if (wybrana != UKRYTY) U().flagi_elm |= 8;
}

std::uint8_t Par_UWD::zatwierdz() {
  // A tick on a primary element hides it as well, which leaves no primary element until one is
  // chosen again.
  wybrana = wybrana == UKRYTY ? WIDOCZNY : UKRYTY;
  return cd_odswiez_ramke;
}

Par_Plan::Par_Plan() : Par_OpKan("", LICZBA) {
  wstaw(FORMAT, new Par_Opcja(tekst(TEKST_FORMAT), FORMATY));
  wstaw(WYKRES_100, new Par_Liczba(tekst(TEKST_WYKRES_100), 0, 5, Par_Liczba::ZMIENNE_MIEJSCA,
                                   -BEZ_GRANICY, BEZ_GRANICY));
  wstaw(WYKRES_0, new Par_Liczba(tekst(TEKST_WYKRES_0), 0, 5, Par_Liczba::ZMIENNE_MIEJSCA,
                                 -BEZ_GRANICY, BEZ_GRANICY));
  wstaw(AUTO, new Par_Opcja(tekst(TEKST_AUTO), NIE_TAK));
  // The five translated names cover the big digits through the H/L totalisers, in enum order.
  for (std::uint8_t e = 0; e < std::size(TEKSTY_ELEMENTOW); ++e)
    wstaw(std::uint8_t(PIERWSZY_ELEMENT + e), new Par_UWD(tekst(TEKSTY_ELEMENTOW[e])));
  // The last two are named alike in every language.
  wstaw(MIN_MAX, new Par_UWD("Min,max"));
  wstaw(MIN_MAX_SLUPEK, new Par_UWD("Min,max (bar)"));
  // Defaults are set before registering for all LICZBA_WARTOSCI values.
  domyslna();
  rejestruj(LICZBA_WARTOSCI);
}

Par_UWD& Par_Plan::element(std::uint8_t e) const {
  return *static_cast<Par_UWD*>(dziecko(std::uint8_t(PIERWSZY_ELEMENT + e)));
}

void Par_Plan::domyslna() {
  Par_Gr::domyslna();
  static_cast<Par_Opcja*>(dziecko(FORMAT))->wybrana = FORMAT_DOMYSLNY;
  static_cast<Par_Liczba*>(dziecko(WYKRES_100))->wartosc = 100;
  static_cast<Par_Opcja*>(dziecko(AUTO))->wybrana = AUTO_TAK;
  // The big digits become primary only while a settings set is current and the value's channel has
  // mark a.
  Par_Kan* k = biezace_ustawienia ? kanal(biezaca) : nullptr;
  if (k && k->znacznik_a()) element(0).wybrana = Par_UWD::GLOWNY;
}

void Par_Plan::przekaz_wartosci() {
  Par_Kan* k = kanal(biezaca);
  if (!k) return;
  k->format = opcja_dziecka(this, FORMAT);
  k->wykres_100 = wartosc_dziecka(this, WYKRES_100);
  k->wykres_0 = wartosc_dziecka(this, WYKRES_0);
}

// Whatever the base read or write returns, the group reports 0 after copying its values to the
// channel.
int Par_Plan::przenies(Kursor& k, std::uint8_t flagi) {
  Par_OpKan::przenies(k, flagi);
  przekaz_wartosci();
  return 0;
}

void Par_Plan::powiaz(Kursor& k, std::uint8_t flagi) {
  Par_OpKan::powiaz(k, flagi);
  przekaz_wartosci();
}

void Par_Plan::po_wyborze() {
  // Both graph limits take the value's unit code, so they are entered and shown in that unit.
  const std::uint8_t kod = kod_jednostki_wartosci(biezaca);
  for (std::uint8_t i : {WYKRES_100, WYKRES_0})
    static_cast<Par_Liczba*>(dziecko(i))->kod_jednostki = kod;
}

bool Par_Plan::widoczna(std::uint8_t i) {
  // The format, graph range, auto-browsing and big digits always show. A value with use feature B
  // shows nothing more. Bars and min/max are hidden for a state signal, and a totaliser item needs
  // its bits in the mask. For example, mask 0b0100 (only H) hides 1/2 and shows H/L.
  if (i <= DUZE_CYFRY) return true;
  if (cechy_wartosci(biezaca) & CECHA_UZYCIE_B) return false;
  switch (i) {
    case SLUPEK:
    case MIN_MAX:
    case MIN_MAX_SLUPEK: {
      Par_Kan* k = kanal(biezaca);
      return !k || k->klasa() != SYGNAL_STAN;
    }
    case SUMATORY_12:
      return (maska_sumatorow(biezaca) & SUMATORY_1_2) != 0;
    case SUMATORY_HL:
      return (maska_sumatorow(biezaca) & SUMATORY_H_L) != 0;
    default:
      return true;
  }
}

bool Par_Plan::widoczny(std::uint8_t e) {
  return element(e).wybrana != Par_UWD::UKRYTY && widoczna(std::uint8_t(PIERWSZY_ELEMENT + e));
}

// The list marks hidden elements with "~". The selected index is the primary element, or 255 when
// none is primary.
void Par_Plan::edycja() {
  sett_fp3& u = U();
  u.etykieta = tekst(TEKST_GLOWNY);
  u.lista.clear();
  u.wybrany_indeks = 255;
  int widoczne = 0;
  for (std::uint8_t e = 0; e < LICZBA_ELEMENTOW; ++e) {
    const bool w = widoczny(e);
    widoczne += w;
    u.lista.push_back(w ? "" : "~");
    if (element(e).wybrana == Par_UWD::GLOWNY) u.wybrany_indeks = e;
  }
  // With one element there is nothing to put first.
  if (widoczne < 2) u.flagi_elm = 0;
}

// Choosing the element that is already primary, a hidden one, or an index past the seven elements
// changes nothing and asks only for a plain refresh.
std::uint8_t Par_Plan::zatwierdz() {
  const std::uint8_t wybor = U().wybrany_indeks;
  // An element that is not shown cannot be the one shown first.
  if (wybor >= LICZBA_ELEMENTOW || !widoczny(wybor) || element(wybor).wybrana == Par_UWD::GLOWNY)
    return cd_odswiez;
  // The old primary element is demoted to visible first, so exactly one primary remains.
  for (std::uint8_t e = 0; e < LICZBA_ELEMENTOW; ++e)
    if (element(e).wybrana == Par_UWD::GLOWNY) element(e).wybrana = Par_UWD::WIDOCZNY;
  element(wybor).wybrana = Par_UWD::GLOWNY;
  return cd_odswiez_pelne;
}
