/*
 * Builds the formula of each computed value of a main system from its installation record in two
 * steps. szablon_wartosci picks a letter template by position, medium codes, flow methods and
 * heating or cooling. kod_szablonu then maps each letter to a byte for system s. Capitals become
 * the system's values or constants, lowercase letters become physics functions, and the helpers
 * resolve the pressure letters S and T per medium. The enthalpy templates are built from the
 * density templates through entalpia.
 */
#include "uklady/szablony.h"

#include <string_view>

#include "uklady/stale_ukladu.h"

namespace {

// Each constant takes a block of four bytes, one per system; e.g. STALA_CISNIENIE_GAZU (5) for s =
// 1 gives KF_STALA + 21.
constexpr std::uint8_t bajt_stalej_ukladu(std::uint8_t stala, std::uint8_t s) {
  return std::uint8_t(KF_STALA + 4 * stala + s);
}

// The position of value E, so a pressure resolved to the measured value reads the same byte as the
// letter E.
constexpr std::uint8_t POZYCJA_CISNIENIA = 4;

bool grzanie(const instalacja& r) {
  return r.flaga != FLAGA_CHLODZENIE;
}

// Density of the medium of flow 1 (the density position of the record).
std::string gestosc_1(const instalacja& r) {
  const std::uint8_t k = r.kod1;
  // For gas, the W constant times pressure S, divided by the gas-temperature constant U for the
  // two codes shown and by value F otherwise.
  if (kod_gazu(k)) return k == KOD_GAZ_NOMINALNY || k == KOD_GAZ_Z_CISNIENIEM ? "W*S/U" : "W*S/F";
  if (kod_z_pamieci(k)) return "kF)";
  if (k == KOD_PARA_PRZEGRZANA) return "gE,F)";
  if (k >= KOD_WODA_Z_CISNIENIEM && k <= KOD_PARA) return "iS,F)";
  // Combines two function values, weighted by the wetness constant Z and the dryness constant Y.
  return "cE,F)*eE,F)/(Z*cE,F)+Y*eE,F))";
}

std::string gestosc_2(const instalacja& r) {
  if (kod_z_pamieci(r.kod2)) return "kM)";
  if (r.kod2 == KOD_KONDENSAT_WRZACY) return r.kod1 == KOD_PARA_PRZEGRZANA ? "iE,M)" : "eE,F)";
  return "iT,M)";
}

// The enthalpy that goes with a density template: each density function is followed by its
// enthalpy function, and a real medium's enthalpy counts from the reference point.
std::string entalpia(std::string gestosc, std::uint8_t kod) {
  // Steps a density function's letter to its enthalpy function (c to d, e to f, g to h, i to j, k
  // to l), so iS,F) becomes jS,F), and a code below KOD_BRAK appends -x. A template starting with
  // any other letter keeps its letters.
  if (!gestosc.empty() && std::string_view("cegik").find(gestosc[0]) != std::string_view::npos)
    ++gestosc[0];
  if (kod < KOD_BRAK) gestosc += "-x";
  return gestosc;
}

std::uint8_t bajt_cisnienia_1(const instalacja& r, std::uint8_t s) {
  const std::uint8_t k = r.kod1;
  const std::uint8_t cisnienie = std::uint8_t(KF_WARTOSC + WARTOSCI_UKLADU * s + POZYCJA_CISNIENIA);
  // Gas with a pressure in its code reads value E and other gas the gas-pressure constant X;
  // nominal-pressure water or stored media read the nominal-pressure constant w.
  if (kod_gazu(k))
    return k == KOD_GAZ_Z_CISNIENIEM || k == KOD_GAZ_Z_CISNIENIEM_I_TEMPERATURA
               ? cisnienie
               : bajt_stalej_ukladu(STALA_CISNIENIE_GAZU, s);
  if (k == KOD_WODA_CISNIENIE_NOMINALNE || kod_z_pamieci(k))
    return bajt_stalej_ukladu(STALA_CISNIENIE_NOMINALNE, s);
  return cisnienie;
}

std::uint8_t bajt_cisnienia_2(const instalacja& r, std::uint8_t s) {
  if (kod_z_pamieci(r.kod1) || r.kod2 == KOD_WODA_CISNIENIE_NOMINALNE)
    return bajt_stalej_ukladu(STALA_CISNIENIE_NOMINALNE, s);
  return std::uint8_t(KF_WARTOSC + WARTOSCI_UKLADU * s + POZYCJA_CISNIENIA);
}

}  // namespace

// Positions without a case, such as 8 and 15, get an empty template and so an empty code.
std::string szablon_wartosci(const instalacja& r, std::uint8_t pozycja) {
  const bool gaz = kod_gazu(r.kod1);
  switch (pozycja) {
    case 0:
      if (r.kod1 != r.kod2) return "B-J";
      if (r.wariant == DWA_PRZEPLYWY) return grzanie(r) ? "C*H-K*O" : "K*O-C*H";
      return grzanie(r) ? "C*(H-O)" : "C*(O-H)";
    case 1:
      return gaz ? "C*V" : "C*H";
    case 2:
      switch (r.metoda1) {
        case METODA_OBJETOSCIOWY:
          return "D*G";
        case METODA_ZWEZKA:
          return r.kod1 == KOD_GAZ_NOMINALNY || r.kod1 == KOD_GAZ_Z_CISNIENIEM ? "qI,G,S,U)"
                                                                               : "qI,G,S,F)";
        case METODA_BRAK:
          return r.metoda2 == METODA_ZWEZKA ? "rP,N,T,M)" : "L*N";
        default:
          return {};
      }
    case 3:
      return "C/G";
    case 4:
      return "bF)";
    case 5:
    case 12:
      return "aE)";
    case 6:
      return gestosc_1(r);
    case 7:
      if (r.kod1 == KOD_PARA_NASYCONA_Z_CISNIENIA || r.kod1 == KOD_PARA_NASYCONA_Z_TEMPERATURY)
        return entalpia("Y*dE,F)+Z*fE,F)", r.kod1);
      return entalpia(gestosc_1(r), r.kod1);
    case 9:
      return r.wariant == DWA_PRZEPLYWY ? "K*O" : "C*O";
    case 10:
      if (r.metoda2 == METODA_FORMULA) return {};
      return r.metoda2 == METODA_ZWEZKA ? "rP,N,T,M)" : "L*N";
    case 11:
      return r.wariant == DWA_PRZEPLYWY ? "K/N" : "C/N";
    case 13:
      return gestosc_2(r);
    case 14:
      return entalpia(gestosc_2(r), r.kod2);
    case 16:
      if (r.kod1 == KOD_PARA_PRZEGRZANA) return "F-aE)";
      return grzanie(r) ? "F-M" : "M-F";
    case 17:
      return r.metoda1 == METODA_OBJETOSCIOWY ? "(H-O)/(F-M)*G" : "(H-O)/(F-M)*N";
    default:
      return {};
  }
}

kod_formuly kod_szablonu(const instalacja& r, std::uint8_t s, std::uint8_t pozycja) {
  kod_formuly kod;
  for (char c : szablon_wartosci(r, pozycja)) {
    std::uint8_t b = std::uint8_t(c);
    if (c >= 'A' && c <= 'R')
      b = std::uint8_t(KF_WARTOSC + WARTOSCI_UKLADU * s + (c - 'A'));
    else if (c == 'S')
      b = bajt_cisnienia_1(r, s);
    else if (c == 'T')
      b = bajt_cisnienia_2(r, s);
    else if (c >= 'U' && c <= 'Z')
      b = bajt_stalej_ukladu(std::uint8_t(STALA_TEMPERATURA_GAZU + (c - 'U')), s);
    else if (c == 'w')
      b = bajt_stalej_ukladu(STALA_CISNIENIE_NOMINALNE, s);
    else if (c == 'x')
      b = bajt_stalej_ukladu(STALA_ENTALPIA_ODNIESIENIA, s);
    else if (c >= 'a' && c <= 'j')
      b = std::uint8_t(KF_FIZYKA + (c - 'a'));
    else if (c >= 'k' && c <= 'v')
      b = std::uint8_t(KF_FIZYKA + 10 + (c - 'k') + 2 * s);
    else if (const std::uint8_t op = operator_znaku(c))
      b = op;
    // A character matching no range and no operator goes in as its own code.
    kod += char(b);
  }
  return kod;
}
