/*
 * Works out, from an installation record alone, the state of each of the system's 18 values and
 * the superscript letter shown beside each one. Both public paths start from opis_kodu, which
 * reads a flow code's pressure state, temperature state and medium letter. typy_wartosci combines
 * the two codes, the methods and the variant into states, and indeksy_gorne turns the two medium
 * letters into superscripts. An empty record, where kod1 is KOD_BRAK, gives all zeros from both.
 */
#include "uklady/instalacja.h"

#include "teksty/teksty.h"
#include "wartosci/kanal_u.h"

namespace {

// clang-format off
constexpr stan_kodu kody[KOD_BRAK + 1] = {
    {STAN_MIERZONA, STAN_MIERZONA, 'D'},  // superheated steam
    {STAN_MIERZONA, STAN_OBECNA, 'D'},    // saturated, from the pressure
    {STAN_OBECNA, STAN_MIERZONA, 'D'},    // saturated, from the temperature
    {STAN_MIERZONA, STAN_MIERZONA, 'W'},
    {STAN_BRAK, STAN_MIERZONA, 'W'},
    {STAN_BRAK, STAN_BRAK, 'W'},          // condensate at boiling temperature
    {STAN_BRAK, STAN_MIERZONA, ' '},
    {STAN_BRAK, STAN_BRAK, 'W'},
    {STAN_BRAK, STAN_MIERZONA, 'W'},
    {STAN_BRAK, STAN_BRAK, 'D'},
    {STAN_BRAK, STAN_BRAK, 'G'},
    {STAN_MIERZONA, STAN_BRAK, 'G'},
    {STAN_BRAK, STAN_MIERZONA, 'G'},
    {STAN_MIERZONA, STAN_MIERZONA, 'G'},
    {STAN_BRAK, STAN_BRAK, 0},
};
// clang-format on

using namespace pozycje_ukladu;

// The letters of the two flows of one medium.
char litera_zasilania() {
  // Only the first character of the literal is used. It follows the language current at the call,
  // so the letters change after a language switch.
  return pl_en("Z", "S")[0];
}
char litera_powrotu() {
  return pl_en("P", "R")[0];
}

}  // namespace

stan_kodu opis_kodu(std::uint8_t kod) {
  // Media-memory codes are not in the table: their pressure takes the nominal constant, their
  // temperature is measured, and their letter is the code itself cast to char. Every other code is
  // at most KOD_BRAK, so kody[kod] stays in range.
  if (kod_z_pamieci(kod)) return {STAN_BRAK, STAN_MIERZONA, char(kod)};
  return kody[kod];
}

bool kod_gazu(std::uint8_t kod) {
  return kod >= KOD_GAZ_NOMINALNY && kod <= KOD_GAZ_Z_CISNIENIEM_I_TEMPERATURA;
}

bool kod_z_pamieci(std::uint8_t kod) {
  return kod >= KOD_PIERWSZE_MEDIUM;
}

stany_ukladu typy_wartosci(const instalacja& r) {
  stany_ukladu s{};
  if (r.pusta()) return s;
  const bool te_same = r.kod1 == r.kod2;
  const bool gaz = kod_gazu(r.kod1);
  const auto jesli = [](bool warunek, std::uint8_t tak, std::uint8_t nie) {
    return warunek ? tak : nie;
  };
  s[MOC] = jesli(r.wariant != JEDEN_PRZEPLYW, STAN_OBECNA, STAN_BRAK);
  s[MOC_1] = jesli(te_same, STAN_BRAK, STAN_OBECNA);
  // In a closed loop, a mass meter on flow 2 also makes mass 1 measured.
  s[MASA_1] = jesli(
      r.metoda1 == METODA_MASOWY || (r.metoda2 == METODA_MASOWY && r.wariant == OBIEG_ZAMKNIETY),
      STAN_MIERZONA, STAN_OBECNA);
  s[OBJETOSC_1] = jesli(r.metoda1 == METODA_OBJETOSCIOWY, STAN_MIERZONA, STAN_OBECNA);
  const stan_kodu k1 = opis_kodu(r.kod1);
  s[CISNIENIE_1] = k1.cisnienie;
  s[TEMPERATURA_1] = k1.temperatura;
  s[GESTOSC_1] = STAN_OBECNA;
  s[ENTALPIA_1] = jesli(gaz, STAN_BRAK, STAN_OBECNA);
  s[ROZNICA_CISNIEN_1] = jesli(r.metoda1 == METODA_ZWEZKA, STAN_MIERZONA, STAN_BRAK);
  s[MOC_2] = jesli(te_same, STAN_BRAK, STAN_OBECNA);
  s[MASA_2] = r.wariant != DWA_PRZEPLYWY   ? STAN_BRAK
              : r.metoda2 == METODA_MASOWY ? STAN_MIERZONA
                                           : STAN_OBECNA;
  s[OBJETOSC_2] = jesli(r.metoda2 == METODA_OBJETOSCIOWY, STAN_MIERZONA, STAN_OBECNA);
  // Example: superheated steam on flow 1 and boiling condensate on flow 2 give TEMPERATURA_2
  // STAN_OBECNA, and below, since the codes differ, ROZNICA_TEMPERATUR STAN_UKRYTA_LINIA.
  if (r.kod2 == KOD_KONDENSAT_WRZACY)
    s[TEMPERATURA_2] = jesli(r.kod1 == KOD_PARA_PRZEGRZANA, STAN_OBECNA, STAN_BRAK);
  else
    s[TEMPERATURA_2] = STAN_MIERZONA;
  s[GESTOSC_2] = s[ENTALPIA_2] = STAN_OBECNA;
  s[ROZNICA_CISNIEN_2] = jesli(r.metoda2 == METODA_ZWEZKA, STAN_MIERZONA, STAN_BRAK);
  if (te_same)
    s[ROZNICA_TEMPERATUR] = STAN_OBECNA;
  else
    s[ROZNICA_TEMPERATUR] = jesli(r.kod1 == KOD_PARA_PRZEGRZANA, STAN_UKRYTA_LINIA, STAN_BRAK);
  s[WSPOLCZYNNIK] =
      jesli(r.wariant == OBIEG_ZAMKNIETY && te_same && r.kod1 <= KOD_WODA_CISNIENIE_NOMINALNE &&
                (r.metoda1 == METODA_OBJETOSCIOWY || r.metoda2 == METODA_OBJETOSCIOWY),
            STAN_OBECNA, STAN_BRAK);
  // This runs last so that it overrides what was set above for flow 2. ROZNICA_TEMPERATUR and
  // WSPOLCZYNNIK lie past ROZNICA_CISNIEN_2 and keep their states.
  if (r.wariant == JEDEN_PRZEPLYW)
    for (std::uint8_t p = MOC_2; p <= ROZNICA_CISNIEN_2; ++p) s[p] = STAN_BRAK;
  return s;
}

char litera_medium(const instalacja& r, std::uint8_t przeplyw) {
  return opis_kodu(przeplyw ? r.kod2 : r.kod1).litera;
}

std::array<char, WARTOSCI_UKLADU> indeksy_gorne(const instalacja& r) {
  std::array<char, WARTOSCI_UKLADU> g{};
  if (r.pusta()) return g;
  char l1 = litera_medium(r, 0), l2 = litera_medium(r, 1);
  // Equal letters cannot tell the flows apart. For example, water on both sides gives W and W,
  // which is shown as Z and P in Polish and as S and R otherwise.
  if (l1 == l2) {
    l1 = litera_zasilania();
    l2 = litera_powrotu();
  }
  // A liquid whose medium is not chosen yet has no letter to show.
  if (l1 == ' ') l1 = 0;
  if (l2 == ' ') l2 = 0;
  g[MOC_1] = l1;
  g[MASA_1] = r.wariant == OBIEG_ZAMKNIETY ? 0 : l1;
  g[OBJETOSC_1] = l1;
  g[CISNIENIE_1] = r.kod2 == KOD_WODA_Z_CISNIENIEM || r.kod2 == KOD_KONDENSAT_WRZACY ? 0 : l1;
  g[TEMPERATURA_1] = r.kod2 == KOD_KONDENSAT_WRZACY && r.kod1 != KOD_PARA_PRZEGRZANA ? 0 : l1;
  g[GESTOSC_1] = g[ENTALPIA_1] = g[ROZNICA_CISNIEN_1] = l1;
  for (std::uint8_t p = MOC_2; p <= ROZNICA_CISNIEN_2; ++p) g[p] = l2;
  // The coefficient is marked with the supply letter when flow 1 is measured by volume, and with
  // the return letter otherwise.
  g[WSPOLCZYNNIK] = r.metoda1 == METODA_OBJETOSCIOWY ? litera_zasilania() : litera_powrotu();
  return g;
}
