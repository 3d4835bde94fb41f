/*
 * Holds the tables behind formula byte code: operator priorities and characters, each node kind's
 * signature, the units of the physics functions, and the typed names of function, constant and
 * operand bytes. Every lookup guards its index. Out-of-range operators give 0, node codes past
 * W_OSTATNI clamp to the last signature, and bytes of no known kind name nothing.
 */
#include "formuly/kod.h"

#include <algorithm>
#include <array>

namespace {

//                                         +  -  *  /  <  >  ~  &  |  @
constexpr std::uint8_t UNARNE[11] = {0, 6, 6, 0, 0, 0, 0, 2, 0, 0, 0};
// Both tables are indexed by operator byte, aligned with the characters above. A byte past their
// 11 entries, or a 0 entry, has no priority in that position.
constexpr std::uint8_t BINARNE[11] = {0, 4, 4, 5, 5, 3, 3, 0, 2, 1, 1};
constexpr char ZNAKI[] = "+-*/<>~&|@";

// One signature per node code up to W_OSTATNI; the field argumenty is the argument count the
// assertion below bounds.
constexpr sygnatura SYGNATURY[W_OSTATNI + 1] = {
    {1, false, 0},
    {1, false, 0},
    {2, false, 0},
    {2, false, 0},
    {2, false, 0},
    {2, false, 0},
    {2, true, 0},
    {2, true, 0},
    {1, true, 1},
    {2, true, 3},
    {2, true, 3},
    {2, true, 3},
    {3, false, 1},
    {3, true, 7},
    {1, false, 0},
    // physics: saturation temperature and pressure
    {1, false, 0},
    {1, false, 0},
    // saturated steam, saturated water, superheated steam, water
    {2, false, 0},
    {2, false, 0},
    {2, false, 0},
    {2, false, 0},
    {2, false, 0},
    {2, false, 0},
    {2, false, 0},
    {2, false, 0},
    // the media of systems A, B, C
    {1, false, 0},
    {1, false, 0},
    {1, false, 0},
    {1, false, 0},
    {1, false, 0},
    {1, false, 0},
    // the two flow elements of systems A, B, C
    {4, false, 0},
    {4, false, 0},
    {4, false, 0},
    {4, false, 0},
    {4, false, 0},
    {4, false, 0}};
// Checked at compile time so that no node kind needs more argument slots than a node has.
static_assert(std::all_of(std::begin(SYGNATURY), std::end(SYGNATURY),
                          [](const sygnatura& s) { return s.argumenty <= NAJWIECEJ_ARGUMENTOW; }),
              "a node keeps its arguments in room for this many");

constexpr const char* GESTOSC = "kg/m\xB3";
constexpr const char* ENTALPIA = "kJ/kg";
// The unit of the result and of each argument, per group of physics functions, as jednostki_fizyki
// hands them out.
constexpr jednostki_funkcji TEMPERATURA_NASYCENIA = {
    "\xF4"
    "C",
    {"Pa"}};
constexpr jednostki_funkcji CISNIENIE_NASYCENIA = {"kPa|a", {"K"}};
constexpr jednostki_funkcji GESTOSC_PT = {GESTOSC, {"Pa", "K"}};
constexpr jednostki_funkcji ENTALPIA_PT = {ENTALPIA, {"Pa", "K"}};
constexpr jednostki_funkcji GESTOSC_T = {GESTOSC, {"K"}};
constexpr jednostki_funkcji ENTALPIA_T = {ENTALPIA, {"K"}};
constexpr jednostki_funkcji STRUMIEN = {"kg/s", {"Pa", GESTOSC, "Pa", "K"}};
constexpr jednostki_funkcji BEZ_FUNKCJI = {"", {}};

// Typed names, from byte 64 on: the functions, then the measuring-system constants.
constexpr const char* NAZWY_FUNKCJI[] = {"if",    "ifl",  "sqrt",  "tsat", "psat",  "rovap", "hvap",
                                         "roliq", "hliq", "rostm", "hstm", "rowat", "hwat",  "romA",
                                         "hmA",   "romB", "hmB",   "romC", "hmC",   "qm1A",  "qm2A",
                                         "qm1B",  "qm2B", "qm1C",  "qm2C"};
// Function bytes KF_WARUNEK through KF_OSTATNIA_FUNKCJA map one to one onto these names.
static_assert(std::size(NAZWY_FUNKCJI) == KF_OSTATNIA_FUNKCJA - KF_WARUNEK + 1);
constexpr char PRZEDROSTEK_STALEJ = 'k';
constexpr const char* PRZEDROSTEK_OPERANDU = "op";

}  // namespace

std::uint8_t priorytet_unarny(std::uint8_t b) {
  return b < std::size(UNARNE) ? UNARNE[b] : 0;
}

std::uint8_t priorytet_binarny(std::uint8_t b) {
  return b < std::size(BINARNE) ? BINARNE[b] : 0;
}

// Codes past W_OSTATNI share the last signature rather than reading past the table.
const sygnatura& sygnatura_wezla(std::uint8_t kod) {
  return SYGNATURY[std::min<int>(kod, W_OSTATNI)];
}

const jednostki_funkcji& jednostki_fizyki(std::uint8_t kod) {
  if (kod == W_FIZYKA) return TEMPERATURA_NASYCENIA;
  if (kod == W_FIZYKA + 1) return CISNIENIE_NASYCENIA;
  // Within each range the choice follows the parity of the node code itself: odd codes give
  // density, even ones enthalpy. Codes +2 to +9 take pressure and temperature, +10 to +15
  // temperature only, and the rest up to W_OSTATNI are the four-argument flows.
  if (kod >= W_FIZYKA + 2 && kod <= W_FIZYKA + 9) return kod % 2 ? GESTOSC_PT : ENTALPIA_PT;
  if (kod >= W_FIZYKA + 10 && kod <= W_FIZYKA + 15) return kod % 2 ? GESTOSC_T : ENTALPIA_T;
  if (kod >= W_FIZYKA + 16 && kod <= W_OSTATNI) return STRUMIEN;
  return BEZ_FUNKCJI;
}

// Operator byte b maps to character b - 1 of ZNAKI, the inverse of operator_znaku below.
char znak_operatora(std::uint8_t b) {
  return b >= KF_PLUS && b <= KF_LUB_2 ? ZNAKI[b - 1] : 0;
}

std::uint8_t operator_znaku(char c) {
  for (std::uint8_t b = KF_PLUS; b <= KF_LUB_2; ++b)
    if (ZNAKI[b - 1] == c) return b;
  return 0;
}

// A function is named with its opening bracket, a constant as "k" plus its index, and an operand
// as "op" plus its index. For example, KF_STALA + 3 gives "k3", and any other byte gives an empty
// string.
std::string nazwa_bajtu(std::uint8_t b) {
  if (bajt_funkcji(b)) return std::string(NAZWY_FUNKCJI[b - KF_WARUNEK]) + "(";
  if (bajt_stalej(b)) return PRZEDROSTEK_STALEJ + std::to_string(b - KF_STALA);
  if (b >= KF_OPERAND && b <= KF_OSTATNI_OPERAND)
    return PRZEDROSTEK_OPERANDU + std::to_string(b - KF_OPERAND);
  return {};
}
