/*
 * Drives the installation wizard from a table of steps. Each step holds a question text and its
 * answer texts. zastosuj_odpowiedz turns the chosen answer of a step into fields of an instalacja
 * record and names the step that follows. przebieg replays a list of answers from the first step,
 * so the record and the path are always derived from the answers and never kept apart from them.
 * At the medium step the answers are media ids from the current settings, listed as water, then
 * the stored media, then an import entry.
 */
#include "uklady/kreator.h"

#include <algorithm>
#include <array>

#include "sett_fp3.h"
#include "teksty/id_tekstow.h"
#include "teksty/teksty.h"

namespace {

// One row per step from KROK_RODZAJ_INSTALACJI to KROK_TEMPERATURA_GAZU, 18 in all; KROK_KONIEC
// lies outside them and is caught by the range checks below.
constexpr std::uint8_t LICZBA_KROKOW = KROK_TEMPERATURA_GAZU + 1;

// liczba_odpowiedzi counts the non-zero entries, so a 0 must not appear between answers of a row.
struct krok {
  int pytanie;
  std::array<int, 9> odpowiedzi;  // device texts, ended by 0; none at the medium step
};

// The four ways of measuring a flow most steps offer, and the method codes of their answers.
constexpr std::array<int, 9> POMIARY{337, 338, 340, 343};
// Indexed by the answer; zastosuj_odpowiedz clamps any answer past the fourth to index 0, so steps
// with longer lists read an entry they never use.
constexpr std::uint8_t metody_pomiaru[] = {METODA_MASOWY, METODA_OBJETOSCIOWY, METODA_ZWEZKA,
                                           METODA_FORMULA};
// By step (krok_kreatora).
// clang-format off
constexpr krok kroki_kreatora[LICZBA_KROKOW] = {
    {316, {317, 318, 319, 320, 321, 322, 323, 324, 325}},  // KROK_RODZAJ_INSTALACJI
    {TEKST_WYBIERZ_MEDIUM, {}},                             // KROK_MEDIUM
    {330, POMIARY},                                         // KROK_PRZEPLYW
    {344, {345, 346}},                                      // KROK_GRZANIE_CHLODZENIE
    {330, {337, 347, 348, 350, 352, 343}},                  // KROK_PRZEPLYW_OBIEGU
    {331, POMIARY},                                         // KROK_PRZEPLYW_ZASILANIA
    {332, POMIARY},                                         // KROK_PRZEPLYW_POWROTU
    {353, {355, 356}},                                      // KROK_CISNIENIE_WODY
    {357, {358, 359, 360}},                                 // KROK_STAN_PARY
    {333, POMIARY},                                         // KROK_PRZEPLYW_PARY
    {361, {355, 362}},                                      // KROK_TEMPERATURA_KONDENSATU
    {334, POMIARY},                                         // KROK_PRZEPLYW_KONDENSATU
    {363, {355, 364}},                                      // KROK_CISNIENIE_KONDENSATU
    {335, POMIARY},                                         // KROK_PRZEPLYW_WODY_ZASILAJACEJ
    {365, {355, 366}},                                      // KROK_CISNIENIE_WODY_ZASILAJACEJ
    {336, {337, 338, 341, 342, 343}},                       // KROK_PRZEPLYW_GAZU
    {354, {355, 356}},                                      // KROK_CISNIENIE_GAZU
    {367, {355, 368}},                                      // KROK_TEMPERATURA_GAZU
};
// clang-format on

// The answers of KROK_RODZAJ_INSTALACJI.
enum : std::uint8_t {
  // Follows the order of the nine answers of the first row; zastosuj_odpowiedz compares ranges of
  // these values, so the three liquid and the three steam entries must stay consecutive.
  BRAK = 0,
  CIECZ,
  CIECZ_OBIEG,
  CIECZ_DWA,
  PARA,
  PARA_OBIEG,
  PARA_DWA,
  PARA_WYTWARZANIE,
  GAZ
};
// The first answer of the yes/no steps.
constexpr std::uint8_t TAK = 0;
// The answers of KROK_PRZEPLYW_OBIEGU.
enum : std::uint8_t {
  // Supply-line answers set metoda1 and return-line answers set metoda2.
  MASOWY_OBIEGU,
  OBJ_ZASILANIE,
  OBJ_POWROT,
  ZWEZKA_ZASILANIE,
  ZWEZKA_POWROT,
  FORMULA_OBIEGU
};
// Indexed by the five answers of KROK_PRZEPLYW_GAZU; two of them share METODA_ZWEZKA and differ
// only in the flag they set.
constexpr std::uint8_t metody_gazu[] = {METODA_MASOWY, METODA_OBJETOSCIOWY, METODA_ZWEZKA,
                                        METODA_ZWEZKA, METODA_FORMULA};
// The only gas-flow answer that sets FLAGA_OBJETOSC_SKORYGOWANA.
constexpr std::uint8_t GAZ_OBJETOSC_SKORYGOWANA = 3;

// Answer 0 at the medium step writes this code into kod1.
bool woda(const instalacja& r) {
  return r.kod1 == KOD_WODA_PRZED_CISNIENIEM;
}

// Only water gets the pressure question after its flow; every other medium ends the wizard here.
std::uint8_t po_przeplywie(const instalacja& r) {
  return woda(r) ? KROK_CISNIENIE_WODY : KROK_KONIEC;
}

// Yes (answer 0) means the pressure is measured.
std::uint8_t kod_cisnienia(std::uint8_t a) {
  return a == TAK ? KOD_WODA_Z_CISNIENIEM : KOD_WODA_CISNIENIE_NOMINALNE;
}

}  // namespace

// Any step out of range, KROK_KONIEC included, gives an empty question.
const char* pytanie_kroku(std::uint8_t k) {
  return k < LICZBA_KROKOW ? tekst(kroki_kreatora[k].pytanie) : "";
}

std::uint8_t liczba_odpowiedzi(std::uint8_t k) {
  // Water, each stored medium and the import entry, e.g. 3 stored media give 5 answers; without
  // loaded settings only water and the import entry remain.
  if (k == KROK_MEDIUM) return std::uint8_t((biezace_ustawienia ? U().liczba_mediow : 0) + 2);
  if (k >= LICZBA_KROKOW) return 0;
  std::uint8_t n = 0;
  // E.g. the row {344, {345, 346}} gives 2.
  for (int t : kroki_kreatora[k].odpowiedzi) n = std::uint8_t(n + (t != 0));
  return n;
}

std::string odpowiedz_kroku(std::uint8_t k, std::uint8_t i) {
  if (i >= liczba_odpowiedzi(k)) return {};
  // Position 0 maps to id 0 and so to the water name, positions 1 to n map to the stored media,
  // and the last position gives the import text.
  if (k == KROK_MEDIUM)
    return i + 1 == liczba_odpowiedzi(k) ? tekst(TEKST_NOWE_MEDIUM)
                                         : nazwa_medium(medium_pozycji(i));
  return tekst(kroki_kreatora[k].odpowiedzi[i]);
}

// Positions start at 1 because position 0 is water; an id not among the stored media also yields
// 0, so it reads as water.
std::uint8_t pozycja_medium(std::uint8_t id) {
  if (id == 0 || !biezace_ustawienia) return 0;
  const sett_fp3& u = U();
  for (std::uint8_t i = 0; i < u.liczba_mediow; ++i)
    if (u.id_mediow[i] == id) return std::uint8_t(i + 1);
  return 0;
}

// The position past the stored media, the import entry, also yields 0, like water.
std::uint8_t medium_pozycji(std::uint8_t p) {
  if (p == 0 || !biezace_ustawienia || p > U().liczba_mediow) return 0;
  return U().id_mediow[p - 1];
}

// An unknown id falls back to the water name; U() is read only when pozycja_medium found the id,
// which requires loaded settings.
std::string nazwa_medium(std::uint8_t id) {
  const std::uint8_t p = pozycja_medium(id);
  return p ? std::string(U().nazwy_mediow[p - 1].data()) : std::string(tekst(TEKST_WODA));
}

// Medium answers are ids checked against the stored media, while other answers are list indices;
// e.g. answer 4 at a two-answer step becomes 0, the first answer.
std::uint8_t poprawna_odpowiedz(std::uint8_t k, std::uint8_t a) {
  if (k == KROK_MEDIUM) return pozycja_medium(a) ? a : 0;
  return a < liczba_odpowiedzi(k) ? a : 0;
}

// Validating first makes stored answers that no longer fit (a removed medium, a shorter list)
// replay as the default; the method is looked up for every step but used only by the flow steps.
std::uint8_t zastosuj_odpowiedz(std::uint8_t k, std::uint8_t a, instalacja& r) {
  a = poprawna_odpowiedz(k, a);
  const std::uint8_t metoda = metody_pomiaru[a < 4 ? a : 0];
  switch (k) {
    case KROK_RODZAJ_INSTALACJI:
      // BRAK ends the wizard and leaves the record untouched.
      if (a == BRAK) return KROK_KONIEC;
      if (a <= CIECZ_DWA) {
        // The variant is the answer's offset within its group of three, e.g. CIECZ_DWA (3) gives
        // 2; for the two-pipe variants the medium step later overwrites kod2 with the medium.
        r.wariant = std::uint8_t(a - CIECZ);
        r.kod1 = KOD_CIECZ;
        if (a != CIECZ) r.kod2 = KOD_CIECZ;
        return KROK_MEDIUM;
      }
      if (a <= PARA_DWA) {
        r.wariant = std::uint8_t(a - PARA);
        r.kod1 = KOD_PARA;
        // PARA_OBIEG (5) and PARA_DWA (6) store 7 and 8 in kod2.
        if (a != PARA) r.kod2 = std::uint8_t(a + 2);
        r.flaga = FLAGA_PARA;
        return KROK_STAN_PARY;
      }
      if (a == PARA_WYTWARZANIE) {
        r.wariant = OBIEG_ZAMKNIETY;
        r.kod1 = KOD_PARA;
        r.kod2 = KOD_WODA_PRZED_CISNIENIEM;
        r.flaga = FLAGA_WYTWARZANIE_PARY;
        return KROK_STAN_PARY;
      }
      r.wariant = JEDEN_PRZEPLYW;
      r.kod1 = KOD_GAZ_NOMINALNY;
      return KROK_PRZEPLYW_GAZU;
    case KROK_MEDIUM:
      // a is a validated media id here; 0 becomes the water code, which po_przeplywie later
      // follows to the pressure question.
      r.kod1 = a ? a : std::uint8_t(KOD_WODA_PRZED_CISNIENIEM);
      if (r.wariant == JEDEN_PRZEPLYW) return KROK_PRZEPLYW;
      // Both pipes carry the same medium.
      r.kod2 = r.kod1;
      return KROK_GRZANIE_CHLODZENIE;
    case KROK_PRZEPLYW:
      r.metoda1 = metoda;
      return po_przeplywie(r);
    case KROK_GRZANIE_CHLODZENIE:
      // Answer 0 is heating and any other is cooling.
      r.flaga = a == 0 ? FLAGA_GRZANIE : FLAGA_CHLODZENIE;
      // A closed loop asks one combined question; the other two-pipe variant asks about supply and
      // return separately.
      return r.wariant == OBIEG_ZAMKNIETY ? KROK_PRZEPLYW_OBIEGU : KROK_PRZEPLYW_ZASILANIA;
    case KROK_PRZEPLYW_OBIEGU:
      switch (a) {
        case MASOWY_OBIEGU:
          r.metoda1 = METODA_MASOWY;
          break;
        case OBJ_ZASILANIE:
          r.metoda1 = METODA_OBJETOSCIOWY;
          break;
        case ZWEZKA_ZASILANIE:
          r.metoda1 = METODA_ZWEZKA;
          break;
        case FORMULA_OBIEGU:
          r.metoda1 = METODA_FORMULA;
          break;
        case OBJ_POWROT:
          r.metoda2 = METODA_OBJETOSCIOWY;
          break;
        case ZWEZKA_POWROT:
          r.metoda2 = METODA_ZWEZKA;
          break;
      }
      // Only the method field of the chosen line changes, and the other keeps the value it had.
      return po_przeplywie(r);
    case KROK_PRZEPLYW_ZASILANIA:
      r.metoda1 = metoda;
      return KROK_PRZEPLYW_POWROTU;
    case KROK_PRZEPLYW_POWROTU:
      r.metoda2 = metoda;
      return po_przeplywie(r);
    case KROK_CISNIENIE_WODY:
      r.kod1 = kod_cisnienia(a);
      // A single-pipe installation has no second code to keep in step.
      if (r.wariant != JEDEN_PRZEPLYW) r.kod2 = r.kod1;
      return KROK_KONIEC;
    case KROK_STAN_PARY:
      // The answer index itself is stored as the steam code, so reordering this step's three
      // answers changes the codes written.
      r.kod1 = a;
      return r.flaga == FLAGA_WYTWARZANIE_PARY ? KROK_PRZEPLYW_WODY_ZASILAJACEJ
                                               : KROK_PRZEPLYW_PARY;
    case KROK_PRZEPLYW_PARY:
      r.metoda1 = metoda;
      // A closed loop goes on to the condensate temperature, two open flows to the condensate
      // flow, and a single flow ends here.
      return r.wariant == OBIEG_ZAMKNIETY ? KROK_TEMPERATURA_KONDENSATU
             : r.wariant == DWA_PRZEPLYWY ? KROK_PRZEPLYW_KONDENSATU
                                          : KROK_KONIEC;
    case KROK_TEMPERATURA_KONDENSATU:
      // A measured temperature leads to the pressure question; otherwise the condensate is taken
      // as boiling and the wizard ends.
      if (a == TAK) {
        r.kod2 = KOD_WODA_PRZED_CISNIENIEM;
        return KROK_CISNIENIE_KONDENSATU;
      }
      r.kod2 = KOD_KONDENSAT_WRZACY;
      return KROK_KONIEC;
    case KROK_PRZEPLYW_KONDENSATU:
      r.metoda2 = metoda;
      return KROK_CISNIENIE_KONDENSATU;
    case KROK_PRZEPLYW_WODY_ZASILAJACEJ:
      r.metoda2 = metoda;
      return KROK_CISNIENIE_WODY_ZASILAJACEJ;
    case KROK_CISNIENIE_KONDENSATU:
    case KROK_CISNIENIE_WODY_ZASILAJACEJ:
      r.kod2 = kod_cisnienia(a);
      return KROK_KONIEC;
    case KROK_PRZEPLYW_GAZU:
      // After validation a is below 5, which stays within metody_gazu.
      r.metoda1 = metody_gazu[a];
      r.flaga = a == GAZ_OBJETOSC_SKORYGOWANA ? FLAGA_OBJETOSC_SKORYGOWANA : 0;
      return KROK_CISNIENIE_GAZU;
    case KROK_CISNIENIE_GAZU:
      r.kod1 = a == TAK ? KOD_GAZ_Z_CISNIENIEM : KOD_GAZ_NOMINALNY;
      return KROK_TEMPERATURA_GAZU;
    case KROK_TEMPERATURA_GAZU:
      // A measured temperature raises the code by 2, e.g. from KOD_GAZ_Z_CISNIENIEM to
      // KOD_GAZ_Z_CISNIENIEM + 2, which depends on how those codes are laid out.
      if (a == TAK) r.kod1 = std::uint8_t(r.kod1 + 2);
      return KROK_KONIEC;
    default:
      return KROK_KONIEC;
  }
}

// Starts from an empty record at step 0 and stops at ile answers, at ten, or once a step returns
// KROK_KONIEC. E.g. answers {GAZ, 0, 0, 1} ask steps 0, 15, 16 and 17, the last yields KROK_KONIEC
// and liczba is 4; with ile 2 it stops after two answers and nastepny is KROK_CISNIENIE_GAZU.
przebieg_kreatora przebieg(const odpowiedzi_kreatora& o, std::uint8_t ile) {
  przebieg_kreatora p;
  std::uint8_t k = 0;
  while (p.liczba < ile && p.liczba < LICZBA_ODPOWIEDZI && k != KROK_KONIEC) {
    p.kroki[p.liczba] = k;
    k = zastosuj_odpowiedz(k, o[p.liczba], p.rekord);
    ++p.liczba;
  }
  p.nastepny = k;
  return p;
}

// Appends each newline-separated segment; between segments a trailing '-' is dropped, otherwise a
// space goes in. E.g. the lines ab-, cd and ef give abcd ef, and a final newline leaves a trailing
// space.
void dopisz_jedna_linia(std::string& cel, std::string_view t) {
  const std::size_t poczatek = cel.size();
  for (std::size_t i = 0; i < t.size();) {
    const std::size_t koniec = std::min(t.find('\n', i), t.size());
    cel.append(t, i, koniec - i);
    if (koniec == t.size()) break;
    // Only characters appended by this call are checked, so a '-' that already ended cel is kept.
    if (cel.size() > poczatek && cel.back() == '-')
      cel.pop_back();
    else
      cel += ' ';
    i = koniec + 1;
  }
}

std::string jedna_linia(const char* t) {
  std::string s;
  dopisz_jedna_linia(s, t);
  return s;
}
