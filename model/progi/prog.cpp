/*
 * Builds the four thresholds of each value, each a group of mode, level, hysteresis, output
 * choices and options, and the menu that reaches them per value. Choosing a value's instance gives
 * every threshold that value's unit, its lower limit and its mode list; a value with the special
 * feature gets a level no lower than 0, the saturation mode list and its hints. Any change of mode
 * or reading of a record refreshes the output-use counts of the alarm and control choices.
 */
#include "progi/prog.h"

#include <iterator>

#include "drzewo/stan_drzewa.h"
#include "jednostki/kody.h"
#include "progi/progi.h"
#include "sett_fp3.h"
#include "teksty/id_tekstow.h"
#include "teksty/komunikaty.h"
#include "wartosci/kanal.h"
#include "wejscia/reakcje.h"

namespace {

constexpr int TEKST_PROGI = 16, TEKST_PROG = 484, TEKST_TRYB = 485, TEKST_WYSOKI = 489,
              TEKST_NISKI = 490, TEKST_PODPOWIEDZ_NASYCENIA = 487, TEKST_POZIOM = 492,
              TEKST_HISTEREZA = 494, TEKST_KOLOR = 505, TEKST_W_FORMULE = 747;

const tekst_ref TRYBY[] = {T(488), T(489), T(490), tekst_ref()};
// The middle entry is there but empty: "On" keeps its stored option 2.
const tekst_ref TRYBY_NASYCENIA[] = {T(488), "", T(491), tekst_ref()};
// Swapping one list for the other must keep the option count.
static_assert(std::size(TRYBY) == std::size(TRYBY_NASYCENIA));
const tekst_ref ZDARZENIA[] = {T(498), T(TEKST_OBA_PROGU), T(500),
                               T(501), tekst_ref(),        tekst_ref()};
const tekst_ref NIE_TAK[] = {T(TEKST_NIE), T(TEKST_TAK), tekst_ref()};
const tekst_ref KOLORY[] = {T(507), T(508), T(509), T(510), tekst_ref()};

// Per item; the alarm and control choices give their own hints.
const tekst_ref PODPOWIEDZI[] = {
    T(486), "", "", "", "", T(497), T(504), T(506), T(TEKST_PODPOWIEDZ_SMS), tekst_ref()};
const tekst_ref PODPOWIEDZI_NASYCENIA[] = {
    T(486), T(493), "", "", "", T(497), T(504), T(506), T(TEKST_PODPOWIEDZ_SMS), tekst_ref()};
// One hint per item plus the terminator.
static_assert(std::size(PODPOWIEDZI) == Par_Prog::LICZBA + 1);
static_assert(std::size(PODPOWIEDZI_NASYCENIA) == Par_Prog::LICZBA + 1);

// Stands for no limit on a level or hysteresis.
constexpr float BEZ_GRANICY = 1e30f;

bool nasycenie(std::uint8_t v) {
  return (cechy_wartosci(v) & CECHA_SPECJALNA) != 0;
}

}  // namespace

Par_TrProg::Par_TrProg(Par_Prog& p) : Par_Opcja(tekst(TEKST_TRYB), TRYBY), prog(p) {}

void Par_TrProg::ustaw_liste(bool nasyc) {
  // Both lists hold the same number of options, so the count stays.
  opcje = nasyc ? TRYBY_NASYCENIA : TRYBY;
}

int Par_TrProg::przenies(Kursor& k, std::uint8_t flagi) {
  Par_Opcja::przenies(k, flagi);
  prog.odswiez();
  return 0;
}

std::uint8_t Par_TrProg::tryb() {
  // Only the empty middle option of the saturation list gives 0; every other option, Off included,
  // gives 1.
  return wybrana == 1 && opcje == TRYBY_NASYCENIA ? 0 : 1;
}

bool Par_TrProg::podpowiedz() {
  if (opcje != TRYBY_NASYCENIA) return false;
  U().etykieta = tekst(TEKST_PODPOWIEDZ_NASYCENIA);
  return true;
}

void Par_TrProg::po_zmianie(std::uint8_t stara) {
  const std::uint8_t v = drzewo.biezaca_instancja;
  // Turning a threshold off is refused while a formula still uses it: column numer + 1 of the
  // current value's use counts.
  if (wybrana == 0 && v < LICZBA_WARTOSCI && U().liczniki.uzycia[v][prog.numer + 1] != 0) {
    komunikat_urzadzenia(tekst(TEKST_W_FORMULE), KOMUNIKAT_OK);
    wybrana = stara;
  }
  // Runs even after a refused change, so the output counts follow the mode that is kept.
  prog.odswiez();
}

Par_Prog::Par_Prog(std::uint8_t n) : Par_Gr(tekst(TEKST_PROG), LICZBA, PODPOWIEDZI), numer(n) {
  wstaw(TRYB, new Par_TrProg(*this));
  // The level may be of either sign; the hysteresis range below starts at 0.
  wstaw(POZIOM, new Par_Liczba(tekst(TEKST_POZIOM), 0, 5, Par_Liczba::ZMIENNE_MIEJSCA, -BEZ_GRANICY,
                               BEZ_GRANICY));
  wstaw(HISTEREZA,
        new Par_Liczba(tekst(TEKST_HISTEREZA), 0, 5, Par_Liczba::ZMIENNE_MIEJSCA, 0, BEZ_GRANICY));
  wstaw(ALARM, new Par_WybPk(tekst(TEKST_ALARM), true, T(495)));
  wstaw(STEROWANIE, new Par_WybPk(tekst(TEKST_STEROWANIE), false, T(496)));
  wstaw(ZDARZENIE, new Par_Opcja(tekst(TEKST_ZDARZENIE), ZDARZENIA));
  wstaw(ZAMIANA_INTERWALOW, new Par_Opcja(tekst(TEKST_ZAMIANA), NIE_TAK));
  wstaw(KOLOR, new Par_Opcja(tekst(TEKST_KOLOR), KOLORY));
  wstaw(SMS, new Par_Opcja(tekst(TEKST_SMS), NIE_TAK));
}

void Par_Prog::dla_wartosci(std::uint8_t v, bool nasyc) {
  const std::uint8_t kod = kod_jednostki_wartosci(v);
  auto* poziom = static_cast<Par_Liczba*>(dziecko(POZIOM));
  poziom->kod_jednostki = kod;
  // A value with the special feature is limited to levels of 0 and above.
  poziom->minimum = nasyc ? 0 : -BEZ_GRANICY;
  static_cast<Par_Liczba*>(dziecko(HISTEREZA))->kod_jednostki = kod;
  static_cast<Par_TrProg*>(dziecko(TRYB))->ustaw_liste(nasyc);
}

void Par_Prog::odswiez() {
  // Binding calls this for every threshold of every value: the mode is looked up once.
  const bool wlaczony_prog = wlaczony();
  for (std::uint8_t i : {ALARM, STEROWANIE})
    static_cast<Par_WybPk*>(dziecko(i))->licz(wlaczony_prog);
}

std::uint8_t Par_Prog::obsluz() {
  // The hints are picked on each entry, since the current instance may have changed since the last
  // one.
  podpowiedzi_pozycji = nasycenie(drzewo.biezaca_instancja) ? PODPOWIEDZI_NASYCENIA : PODPOWIEDZI;
  odswiez();
  return Par_Gr::obsluz();
}

void Par_Prog::nazwa(std::string& bufor) {
  bufor = nazwa_linii;
  // Threshold 0 is named with a '1', so the four read 1-4.
  bufor += char('1' + numer);
  const std::uint8_t tryb = opcja_dziecka(this, TRYB);
  if (tryb == 0) return;
  bufor += " [ ";
  // Mode 1 shows the first character of the high text; any other nonzero mode shows that of the
  // low text. For example, mode 2, threshold 2, level "4.5" gives the name, '3', and " [ L 4.5 ]"
  // when the low text starts with 'L'.
  bufor += tekst(tryb == 1 ? TEKST_WYSOKI : TEKST_NISKI)[0];
  bufor += ' ';
  bufor += static_cast<Par_Liczba*>(dziecko(POZIOM))->sformatowana();
  bufor += " ]";
}

bool Par_Prog::widoczna(std::uint8_t i) {
  // While the threshold is off, only its mode is shown.
  return i == TRYB || wlaczony();
}

std::uint8_t Par_Prog::pozycja(std::uint8_t p) {
  // "Send a text" comes before "Swap intervals" and "Colour".
  constexpr std::uint8_t KOLEJNOSC[LICZBA] = {
      TRYB, POZIOM, HISTEREZA, ALARM, STEROWANIE, ZDARZENIE, SMS, ZAMIANA_INTERWALOW, KOLOR};
  // Positions past the items are passed through unchanged.
  return p < LICZBA ? KOLEJNOSC[p] : p;
}

Par_MProg::Par_MProg() : Par_OpKan("", 4) {
  for (std::uint8_t n = 0; n < 4; ++n) wstaw(n, new Par_Prog(n));
  // One instance per value.
  rejestruj(LICZBA_WARTOSCI);
}

void Par_MProg::po_wyborze() {
  const bool nasyc = nasycenie(biezaca);
  for (Par* p : dzieci) static_cast<Par_Prog*>(p)->dla_wartosci(biezaca, nasyc);
}

std::uint8_t Par_MProg::stan() {
  // 0 for a value with neither use A nor the special feature, 1 when any threshold is on, and 255
  // otherwise.
  if (!(cechy_wartosci(biezaca) & (CECHA_UZYCIE_A | CECHA_SPECJALNA))) return 0;
  for (Par* p : dzieci)
    if (static_cast<Par_Prog*>(p)->wlaczony()) return 1;
  return 255;
}

Par_MMProg::Par_MMProg() : Par_MenuWartosci(tekst(TEKST_PROGI)) {
  // Deleted by Par_MenuWartosci's destructor.
  grupa = new Par_MProg();
  U().mm_prog = this;
}

Par_MMProg::~Par_MMProg() {
  // The pointer is cleared only if it is still this menu and a set is current.
  if (biezace_ustawienia && U().mm_prog == this) U().mm_prog = nullptr;
}

bool Par_MMProg::widoczna(std::uint8_t i) {
  return progi_wartosci(i);
}

bool progi_wartosci(std::uint8_t v) {
  Par_Kan* k = kanal(v);
  // A value has thresholds only if it has a channel, has use A or the special feature, and its
  // class is not SYGNAL_STAN.
  return k && (k->cechy() & (CECHA_UZYCIE_A | CECHA_SPECJALNA)) && k->klasa() != SYGNAL_STAN;
}
