// Compiling a formula of the current settings set: the tags its values are typed with, which
// values it may use, and the whole way from the typed text to checked byte code.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "formuly/tekst.h"
#include "formuly/wyrazenie.h"

// The formulas' bytes and terminating zeros together.
constexpr std::size_t OBSZAR_FORMUL = 249;
// Owners of formulas: values 0-61, then the four relay outputs.
constexpr std::uint8_t PIERWSZY_PRZEKAZNIK = 62;

// Per value, the set of values its formula references (bit v).
using zaleznosci_formul = std::array<std::uint64_t, LICZBA_WARTOSCI>;

// The bookkeeping of the formulas of a settings set.
struct liczniki_formul {
  // Per value: 0 every reference, 1-4 logical references of kinds 1-4 (threshold k - 1 of the
  // value reads counter k).
  std::array<std::array<int, 5>, LICZBA_WARTOSCI> uzycia{};
  // Per value: numeric references made while units are checked; a value so used cannot change
  // its physical quantity.
  std::array<int, LICZBA_WARTOSCI> liczbowe{};
  std::size_t wolne = OBSZAR_FORMUL;
  zaleznosci_formul zaleznosci{};
};

// Parses and checks a stored code and adds `delta` to the counters of what it references
// (numeric references only while units are checked, never for a template); for a value owner
// its dependency set becomes what the code references (none when `delta` is negative). False
// when the code does not pass, which leaves the counters as they were.
bool policz_formule(std::string_view kod, std::uint8_t wlasciciel, std::uint8_t kontrola, int delta,
                    liczniki_formul& l);

// The tags of the values placed in an application, as the texts of formulas show them.
symbole_wartosci zbierz_symbole();
// The tags a formula may be typed with: the values in use, per application letter.
listy_symboli listy_symboli_formul();
// The owner and every value whose formula depends on it, directly or through other formulas.
std::uint64_t zamknij_cykle(std::uint8_t wlasciciel, const zaleznosci_formul& zaleznosci);
// Which values the formula of `wlasciciel` may use.
statusy_symboli oznacz_symbole(std::uint8_t wlasciciel, const zaleznosci_formul& zaleznosci);
// How the units of the formula of value `wlasciciel` are checked: not at all when the value
// ignores units.
std::uint8_t kontrola_wartosci(std::uint8_t wlasciciel);

struct wynik_formuly {
  kod_formuly kod;
  blad_formuly blad;           // position and length in the typed text (or code)
  ::jednostka jednostka;       // of the result
  std::uint64_t wartosci = 0;  // the values referenced
  int rozmiar = 0;             // bytes of the device code
};
// Parses and checks the code of the formula of `wlasciciel` as the device would; the error's span
// is in the code's bytes.
wynik_formuly sprawdz_kod(std::string_view kod, std::uint8_t wlasciciel, std::uint8_t kontrola);
// Compiles the text of the formula of `wlasciciel` into at most `miejsce` bytes with its
// terminating zero, and checks it as the device would.
wynik_formuly kompiluj_formule(std::string_view tekst, std::size_t miejsce, std::uint8_t wlasciciel,
                               std::uint8_t kontrola, const zaleznosci_formul& zaleznosci);
