#include "teksty/liczby.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

liczba_tekstu parsuj_liczbe(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool minus = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) minus = s[i++] == '-';

  // The digits go into one wide integer. Once it is full, further digits keep their place value
  // but add no precision, far below what a 32-bit float holds: a long text never wraps round.
  std::uint64_t cyfry = 0;
  int przesuniecie = 0;  // power of ten the integer is scaled by
  bool separator = false;
  liczba_tekstu w;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (c >= '0' && c <= '9') {
      const unsigned d = static_cast<unsigned>(c - '0');
      const bool miesci = cyfry <= (std::numeric_limits<std::uint64_t>::max() - d) / 10;
      if (miesci) cyfry = cyfry * 10 + d;
      if (separator) {
        ++w.miejsca;
        if (miesci) --przesuniecie;
      } else if (!miesci) {
        ++przesuniecie;
      }
    } else if ((c == '.' || c == ',') && !separator) {
      separator = true;
    } else {
      break;
    }
  }
  if (cyfry == 0) return w;
  double x = static_cast<double>(cyfry);
  // Dividing by an exact power of ten, as the decimals ask, rounds better than multiplying by
  // an inexact negative one.
  x = przesuniecie < 0 ? x / std::pow(10.0, -przesuniecie) : x * std::pow(10.0, przesuniecie);
  // Beyond the float range the result stays the largest float, which every range check refuses.
  x = std::min(x, static_cast<double>(std::numeric_limits<float>::max()));
  w.wartosc = static_cast<float>(minus ? -x : x);
  return w;
}

float parsuj_liczbe(std::string_view tekst, int& miejsca) {
  const liczba_tekstu w = parsuj_liczbe(tekst);
  miejsca = w.miejsca;
  return w.wartosc;
}

namespace {

// Up to six decimals a float times the power of ten is exact in a double (24 + 14 significant
// bits), so rounding that to an integer, ties to even, rounds as the exact decimal form does;
// below 2^53 the integer is exact too. Reports and screens show such numbers by the hundred.
constexpr int NAJWIECEJ_MIEJSC_WPROST = 6;
constexpr double POTEGI_DZIESIECIU[NAJWIECEJ_MIEJSC_WPROST + 1] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
constexpr double GRANICA_CALKOWITYCH = 9007199254740992.0;  // 2^53

bool formatuj_wprost(float wartosc, int miejsca, std::string& w) {
  if (miejsca > NAJWIECEJ_MIEJSC_WPROST || !std::isfinite(wartosc)) return false;
  const double skalowana = std::nearbyint(double(wartosc) * POTEGI_DZIESIECIU[miejsca]);
  if (!(std::fabs(skalowana) < GRANICA_CALKOWITYCH)) return false;
  std::uint64_t n = std::uint64_t(std::fabs(skalowana));
  // Digits from the last, the point after `miejsca` of them, at least one digit before it.
  char bufor[24];
  char* p = bufor + sizeof bufor;
  int cyfry = 0;
  do {
    if (cyfry == miejsca && cyfry > 0) *--p = '.';
    *--p = char('0' + n % 10);
    n /= 10;
    ++cyfry;
  } while (n != 0 || cyfry <= miejsca);
  // A value rounding to zero shows no sign.
  if (skalowana < 0) *--p = '-';
  w.assign(p, bufor + sizeof bufor);
  return true;
}

}  // namespace

std::string formatuj_liczbe(float wartosc, int miejsca) {
  miejsca = std::clamp(miejsca, 0, 255);
  if (std::string w; formatuj_wprost(wartosc, miejsca, w)) return w;
  // The widest float (39 digits), a sign, the point and 255 decimals.
  char bufor[300];
  const auto [kon, blad] =
      std::to_chars(bufor, bufor + sizeof bufor, wartosc, std::chars_format::fixed, miejsca);
  if (blad != std::errc()) return "0";
  std::string w(bufor, kon);
  if (w.front() == '-' && w.find_first_not_of("-0.") == std::string::npos) w.erase(0, 1);
  return w;
}

std::uint32_t parsuj_calkowita(std::string_view s) {
  std::uint64_t w = 0;
  for (std::size_t i = 0; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
    w = std::min<std::uint64_t>(w * 10 + (s[i] - '0'), std::numeric_limits<std::uint32_t>::max());
  return static_cast<std::uint32_t>(w);
}

namespace {

struct przyrostek {
  std::string_view tekst;
  float mnoznik;
};
// Tested in this order.
constexpr przyrostek PRZYROSTKI[] = {{"/s", 1.0f}, {"/min", 1.0f / 60.0f}, {"/h", 1.0f / 3600.0f}};

const przyrostek* przyrostek_jednostki(std::string_view j) {
  for (const przyrostek& p : PRZYROSTKI)
    if (j.size() >= p.tekst.size() && j.substr(j.size() - p.tekst.size()) == p.tekst) return &p;
  return nullptr;
}

}  // namespace

float mnoznik_czasu(std::string_view jednostka) {
  const przyrostek* p = przyrostek_jednostki(jednostka);
  return p ? p->mnoznik : 0.0f;
}

float mnoznik_czasu(std::string& jednostka, bool obetnij) {
  const przyrostek* p = przyrostek_jednostki(jednostka);
  if (!p) return 0.0f;
  if (obetnij) jednostka.resize(jednostka.size() - p->tekst.size());
  return p->mnoznik;
}

float mnoznik_czasu(char* jednostka, bool obetnij) {
  if (!jednostka) return 0.0f;
  const std::size_t dlugosc = std::strlen(jednostka);
  const przyrostek* p = przyrostek_jednostki(std::string_view(jednostka, dlugosc));
  if (!p) return 0.0f;
  if (obetnij) jednostka[dlugosc - p->tekst.size()] = '\0';
  return p->mnoznik;
}
