// Numbers as the device writes them: a decimal point or comma, a fixed count of decimals, and
// nothing taken from the process's locale (the program sets it from the environment).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct liczba_tekstu {
  float wartosc = 0.0f;
  int miejsca = 0;  // digits written after the separator
};

// Leading blanks, an optional sign, digits with at most one "." or ","; stops at the first other
// character. A text without digits is 0.
liczba_tekstu parsuj_liczbe(std::string_view tekst);
// The same, the count of decimals given back through `miejsca`.
float parsuj_liczbe(std::string_view tekst, int& miejsca);

// Fixed point with exactly `miejsca` decimals (0-255); a value that rounds to zero has no sign.
std::string formatuj_liczbe(float wartosc, int miejsca);

// The number of the leading decimal digits; too many digits give the largest value.
std::uint32_t parsuj_calkowita(std::string_view tekst);

// The factor of a unit's time suffix: 1 for "/s", 1/60 for "/min", 1/3600 for "/h", 0 without
// one. With `obetnij` the suffix is removed from the text.
float mnoznik_czasu(std::string_view jednostka);
float mnoznik_czasu(std::string& jednostka, bool obetnij);
// The same on a zero-terminated buffer.
float mnoznik_czasu(char* jednostka, bool obetnij);
