// The byte code of a formula as the device stores it: what each byte means, the operator and
// function tables, and the names under which the bytes that have no sign of their own are shown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A compiled formula: its bytes without the terminating zero.
using kod_formuly = std::string;

enum : std::uint8_t {
  KF_KONIEC = 0,
  KF_PLUS = 1,
  KF_MINUS = 2,
  KF_RAZY = 3,
  KF_PRZEZ = 4,
  KF_MNIEJSZE = 5,
  KF_WIEKSZE = 6,
  KF_NIE = 7,
  KF_I = 8,
  KF_LUB = 9,
  KF_LUB_2 = 10,  // the logical operation of or's precedence shown as the glyph 0x40
  KF_OSTATNI_OPERATOR = 15,
  KF_OPERAND = 16,  // 16-31: operands other than the 62 values, with no unit
  KF_OSTATNI_OPERAND = 31,
  KF_WYKLADNIK = 42,  // "e" of a number
  KF_WARUNEK = 64,    // "?" with a numeric result
  KF_WARUNEK_L = 65,  // "?" with a logical result
  KF_PIERWIASTEK = 66,
  KF_FIZYKA = 67,  // 67-88: the physics functions
  KF_OSTATNIA_FUNKCJA = 88,
  KF_STALA = 89,  // 89-120: a measuring system's constant, 89 + 4 x constant + system
  KF_OSTATNIA_STALA = 120,
  KF_WARTOSC = 128,  // 128-189: the value byte - 128
};
constexpr std::uint8_t KF_OSTATNIA_WARTOSC = KF_WARTOSC + 61;

// Node codes of the expression tree: operators and functions.
enum : std::uint8_t {
  W_PLUS_1 = 0,
  W_MINUS_1 = 1,
  W_PLUS = 2,
  W_MINUS = 3,
  W_RAZY = 4,
  W_PRZEZ = 5,
  W_MNIEJSZE = 6,
  W_WIEKSZE = 7,
  W_NIE = 8,
  W_I = 9,
  W_LUB = 10,
  W_LUB_2 = 11,
  W_WARUNEK = 12,
  W_WARUNEK_L = 13,
  W_PIERWIASTEK = 14,
  W_FIZYKA = 15,  // 15-36
  W_OSTATNI = 36,
};

constexpr bool bajt_operatora(std::uint8_t b) {
  return b >= KF_PLUS && b <= KF_OSTATNI_OPERATOR;
}
constexpr bool bajt_funkcji(std::uint8_t b) {
  return b >= KF_WARUNEK && b <= KF_OSTATNIA_FUNKCJA;
}
constexpr bool bajt_cyfry(std::uint8_t b) {
  return (b >= '0' && b <= '9') || b == '.';
}
// A value (128 and above) or another operand (16-31).
constexpr bool bajt_zmiennej(std::uint8_t b) {
  return b >= KF_WARTOSC || (b >= KF_OPERAND && b <= KF_OSTATNI_OPERAND);
}
constexpr bool bajt_stalej(std::uint8_t b) {
  return b >= KF_STALA && b <= KF_OSTATNIA_STALA;
}

// Precedences of operator byte b (1-15): higher binds tighter, 0 not allowed in that place.
std::uint8_t priorytet_unarny(std::uint8_t b);
std::uint8_t priorytet_binarny(std::uint8_t b);

// The most arguments a node takes (a flow element's function).
constexpr std::uint8_t NAJWIECEJ_ARGUMENTOW = 4;

// What a node takes and gives.
struct sygnatura {
  std::uint8_t argumenty;
  bool logiczny;                    // the result
  std::uint8_t logiczne_argumenty;  // bit i: argument i is logical
};
const sygnatura& sygnatura_wezla(std::uint8_t kod_wezla);
constexpr std::uint8_t wezel_funkcji(std::uint8_t bajt) {
  return std::uint8_t(bajt - (int(KF_WARUNEK) - int(W_WARUNEK)));
}

// The unit names (device texts) of a physics function's result and of its arguments.
struct jednostki_funkcji {
  const char* wynik;
  const char* argumenty[4];
};
const jednostki_funkcji& jednostki_fizyki(std::uint8_t kod_wezla);

// The typed sign of an operator byte (1-10); 0 for the others.
char znak_operatora(std::uint8_t b);
std::uint8_t operator_znaku(char c);

// The shown name of a byte that has one: functions (shown with their "("), measuring-system
// constants and the operands 16-31. Empty for the others.
std::string nazwa_bajtu(std::uint8_t b);
