// A formula as the user types and reads it: the compiler from text to byte code with the lookup
// of value tags, and the text of a byte code. The text shows every stored byte, also those of the
// systems' templates and of loaded codes that no user can type; what a user typed shows as text
// that compiles back to the same bytes (given the same tags), so it can be edited again.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formuly/kod.h"
#include "wartosci/wartosci.h"

// What went wrong with a formula: the error code (0 none) and its span in the text.
struct blad_formuly {
  std::uint8_t kod = 0;
  std::size_t pozycja = 0, dlugosc = 0;
};

// The tag of each value placed in an application: its letter and up to 3 symbol characters
// ("A.qmW" is 'A' and "qmW"). A value without a letter has no tag.
struct symbol_wartosci {
  char litera = 0;
  std::string symbol;
};
using symbole_wartosci = std::array<symbol_wartosci, LICZBA_WARTOSCI>;

// The tags a formula may use, per application letter (A, B, C, X, Y, Z).
struct wpis_symbolu {
  std::string symbol;
  std::uint8_t wartosc;
};
using listy_symboli = std::array<std::vector<wpis_symbolu>, LICZBA_UKLADOW>;

// Whether a value may be used in the formula being compiled.
enum : std::uint8_t {
  SYMBOL_DOSTEPNY = 0,
  SYMBOL_NIEUZYWANY = 1,  // a position that does not exist, an additional value not placed
  SYMBOL_WLASNY = 2,      // the value the formula defines
  SYMBOL_ZALEZNY = 3,     // a value computed, directly or not, from the one being defined
};
using statusy_symboli = std::array<std::uint8_t, LICZBA_WARTOSCI>;

// Errors of the text stage (kompiluj_tekst).
enum : std::uint8_t {
  BT_BRAK_MIEJSCA = 1,
  BT_NIEOCZEKIWANY_ZNAK = 2,
  BT_BRAK_NAWIASU = 3,
  BT_NIEZNANY_SYMBOL = 4,
  // 4 + the status of a value that cannot be used: 6 its own, 7 depending on it
  BT_BRAK_SYMBOLU = 8,  // a letter and "." with no symbol after it
};

struct wynik_kompilacji {
  kod_formuly kod;
  blad_formuly blad;
  // Per byte of the code, the span of the text it comes from.
  std::vector<std::pair<std::size_t, std::size_t>> zrodla;
};

// Compiles `tekst` into at most `miejsce` bytes (the code without its terminating zero). Only
// what a user may type compiles: numbers, "+", "-", "*", "/", "(", ")", "#", blanks, tags and
// "sqrt("; any other character or name is BT_NIEOCZEKIWANY_ZNAK.
wynik_kompilacji kompiluj_tekst(std::string_view tekst, std::size_t miejsce,
                                const statusy_symboli& statusy, const listy_symboli& listy);

// The text of a code, up to its first zero byte: operators as typed, value bytes as their
// tags, named bytes by name; any other byte as {HH} (two hex digits).
std::string tekst_formuly(std::string_view kod, const symbole_wartosci& symbole);
