// Number parsing and formatting, time-unit suffixes.
#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "teksty/liczby.h"

namespace {

// Leading blanks are skipped and a comma counts as the decimal point. Reading stops at the first
// character that cannot continue the number, so "1.2.3" gives 1.2 with 1 place. A point with no
// digits after it adds no places, and text without digits gives 0 with 0 places. Places count
// every digit typed, 25 for the last case, though a float keeps far fewer.
TEST(ParsujLiczbe, Cases) {
  const struct {
    const char* tekst;
    float wartosc;
    int miejsca;
  } przypadki[] = {
      {"12.345", 12.345f, 3},
      {"  -50,0", -50.0f, 1},
      {"+7", 7.0f, 0},
      {"999.9901", 999.9901f, 4},
      {"1.2.3", 1.2f, 1},
      {"12abc", 12.0f, 0},
      {".5", 0.5f, 1},
      {"5.", 5.0f, 0},
      {"", 0.0f, 0},
      {"abc", 0.0f, 0},
      {"-", 0.0f, 0},
      {"- 5", 0.0f, 0},
      {"0.000000000000000000000000000001", 1e-30f, 30},
      {"0.1234567890123456789012345", 0.12345679f, 25},
  };
  for (const auto& p : przypadki) {
    const liczba_tekstu w = parsuj_liczbe(p.tekst);
    EXPECT_FLOAT_EQ(w.wartosc, p.wartosc) << p.tekst;
    EXPECT_EQ(w.miejsca, p.miejsca) << p.tekst;
  }
}

TEST(ParsujLiczbe, MinusZeroIsZero) {
  // A lone "-" also parses to zero. signbit is needed because -0.0f == 0.0f would pass an equality
  // check.
  for (const char* t : {"-0", "-0.000", "-"})
    EXPECT_FALSE(std::signbit(parsuj_liczbe(t).wartosc)) << t;
}

// The digits never wrap round, however many there are.
TEST(ParsujLiczbe, ManyDigitsKeepTheirMagnitude) {
  // 2^64 is one past the largest 64-bit unsigned integer, so an accumulator of that width would
  // wrap to 0 here.
  EXPECT_FLOAT_EQ(parsuj_liczbe("18446744073709551616").wartosc, 1.8446744e19f);  // 2^64
  EXPECT_FLOAT_EQ(parsuj_liczbe("123456789012345678901234567890").wartosc, 1.2345679e29f);
  EXPECT_FLOAT_EQ(parsuj_liczbe("-99999999999999999999.5").wartosc, -1e20f);
  const std::string ogromna = "1" + std::string(60, '0');
  // Past the float range the value saturates at the largest finite float, keeping its sign, and
  // 500 zeros after the point underflow to plain zero.
  EXPECT_EQ(parsuj_liczbe(ogromna).wartosc, std::numeric_limits<float>::max());
  EXPECT_EQ(parsuj_liczbe("-" + ogromna).wartosc, -std::numeric_limits<float>::max());
  EXPECT_EQ(parsuj_liczbe("0." + std::string(500, '0') + "1").wartosc, 0.0f);
}

// A negative value that rounds to zero loses its minus sign. Negative places act as 0. Large
// values print every integer digit the float holds: 1e15f is stored as 999999986991104.
TEST(FormatujLiczbe, Cases) {
  const struct {
    float wartosc;
    int miejsca;
    const char* tekst;
  } przypadki[] = {
      {999.99f, 2, "999.99"},
      {12.3456f, 3, "12.346"},
      {-1.5f, 1, "-1.5"},
      {-0.001f, 2, "0.00"},
      {0.0f, 0, "0"},
      {7.0f, 4, "7.0000"},
      {1e10f, 0, "10000000000"},
      {std::numeric_limits<float>::max(), 0, "340282346638528859811704183484516925440"},
      {1.25f, -3, "1"},
      // Halves round to the even digit, as the exact decimal form of the float does.
      {0.125f, 2, "0.12"},
      {0.375f, 2, "0.38"},
      {2.5f, 0, "2"},
      {3.5f, 0, "4"},
      {-2.5f, 0, "-2"},
      {101.325f, 2, "101.32"},  // stored a little below the half
      {-0.0000004f, 6, "0.000000"},
      {0.1f, 6, "0.100000"},
      {1e15f, 0, "999999986991104"},
      {0.1f, 7, "0.1000000"},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(formatuj_liczbe(p.wartosc, p.miejsca), p.tekst) << p.wartosc << ", " << p.miejsca;
}

// Any float with any usual number of decimals reads as its exact decimal form rounded, ties to
// even, which std::to_chars writes.
TEST(FormatujLiczbe, AsTheExactDecimalFormRounded) {
  // The fixed seed 740 makes every run draw the same values, so a failure reproduces.
  std::mt19937 los(740);
  std::uniform_real_distribution<double> ustawienie(-1e6, 1e6);
  for (int n = 0; n < 60000; ++n) {
    // Any bits; the magnitudes settings hold; eighths, whose halves are exact ties.
    std::uint32_t bity = los();
    float x;
    std::memcpy(&x, &bity, sizeof x);
    if (n % 3 == 1) x = float(ustawienie(los));
    // bity % 200000 - 100000 spans -100000 to 99999. Dividing by 8 gives values whose halves are
    // exact ties, as 0.125 is at 2 places.
    if (n % 3 == 2) x = float(int(bity % 200000) - 100000) / 8.0f;
    // Raw bit patterns include NaN and the infinities, which have no fixed decimal form.
    if (!std::isfinite(x)) continue;
    for (int m = 0; m <= 8; ++m) {
      char bufor[400];
      // 400 bytes is enough, since the largest float has 39 integer digits, plus a sign, a point
      // and at most 8 decimals.
      const auto w = std::to_chars(bufor, bufor + sizeof bufor, x, std::chars_format::fixed, m);
      std::string oczekiwany(bufor, w.ptr);
      // std::to_chars keeps the minus of a value that rounds to zero ("-0.00"). The expected text
      // drops it when only '-', '0' and '.' remain, matching the formatter's rule.
      if (oczekiwany.find_first_not_of("-0.") == std::string::npos && oczekiwany[0] == '-')
        oczekiwany.erase(0, 1);
      ASSERT_EQ(formatuj_liczbe(x, m), oczekiwany) << x << ", " << m;
    }
  }
}

// Typed 999.9901 with 2 decimals is stored as the 999.99 it shows.
TEST(FormatujLiczbe, ParsingTheShownTextGivesTheShownValue) {
  // The float nearest 999.9901, shown at 2 places, reads "999.99". Parsing that text back must
  // give exactly 999.99f.
  const std::string pokazany = formatuj_liczbe(parsuj_liczbe("999.9901").wartosc, 2);
  EXPECT_EQ(pokazany, "999.99");
  EXPECT_EQ(parsuj_liczbe(pokazany).wartosc, 999.99f);
}

// A Qt program takes LC_NUMERIC from the environment; a decimal comma there must not leak in.
TEST(Liczby, IndependentOfTheProcessLocale) {
  // Each name is tried in turn, since systems install these locales under different spellings, and
  // the first one accepted is kept.
  const char* przecinkowe[] = {"pl_PL.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "pl_PL.utf8",
                               "de_DE.utf8",  "fr_FR.utf8",  "pl_PL",       "de_DE"};
  const char* ustawione = nullptr;
  for (const char* l : przecinkowe)
    if ((ustawione = std::setlocale(LC_ALL, l))) break;
  if (!ustawione) GTEST_SKIP() << "no locale with a decimal comma is installed";
  // This confirms the comma is really in effect, so the checks below test something.
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  EXPECT_EQ(formatuj_liczbe(1234.5f, 2), "1234.50");
  EXPECT_FLOAT_EQ(parsuj_liczbe("1.5").wartosc, 1.5f);
  EXPECT_EQ(parsuj_liczbe("1.5").miejsca, 1);
  std::setlocale(LC_ALL, "C");
}

// Only leading digits are read, so a leading blank gives 0. Values past 4294967295 saturate at
// that maximum rather than wrap.
TEST(ParsujCalkowita, LeadingDigitsOnly) {
  const struct {
    const char* tekst;
    std::uint32_t wartosc;
  } przypadki[] = {
      {"123abc", 123},
      {"007", 7},
      {"", 0},
      {" 12", 0},
      {"4294967295", 4294967295U},
      {"99999999999999999999", 4294967295U},
  };
  for (const auto& p : przypadki) EXPECT_EQ(parsuj_calkowita(p.tekst), p.wartosc) << p.tekst;
}

// The multiplier turns a per-time unit into per second: "/min" gives 1/60, "/h" 1/3600 and "/s" 1.
// Units without one of these suffixes, such as "kg/m", give 0. The cut text loses the "/suffix"
// only where the multiplier is nonzero.
TEST(MnoznikCzasu, SuffixesAndCutting) {
  const struct {
    const char* jednostka;
    float mnoznik;
    const char* obcieta;
  } przypadki[] = {
      {"kg/min", 1.0f / 60.0f, "kg"},
      {"kg/s", 1.0f, "kg"},
      {"m3/h", 1.0f / 3600.0f, "m3"},
      {"/h", 1.0f / 3600.0f, ""},
      {"kg", 0.0f, "kg"},
      {"kg/m", 0.0f, "kg/m"},
      {"", 0.0f, ""},
      {"s", 0.0f, "s"},
  };
  for (const auto& p : przypadki) {
    EXPECT_EQ(mnoznik_czasu(std::string_view(p.jednostka)), p.mnoznik) << p.jednostka;

    std::string s = p.jednostka;
    // With false the string overload leaves the text as it was. Only true cuts it.
    EXPECT_EQ(mnoznik_czasu(s, false), p.mnoznik) << p.jednostka;
    EXPECT_EQ(s, p.jednostka);
    EXPECT_EQ(mnoznik_czasu(s, true), p.mnoznik) << p.jednostka;
    EXPECT_EQ(s, p.obcieta);

    // Of the 8 bytes, strncpy fills at most 7 and the last stays zero, so the buffer is always
    // terminated. No unit here is longer than 6 characters.
    char bufor[8] = {};
    std::strncpy(bufor, p.jednostka, sizeof bufor - 1);
    EXPECT_EQ(mnoznik_czasu(bufor, true), p.mnoznik) << p.jednostka;
    EXPECT_STREQ(bufor, p.obcieta);
  }
}

}  // namespace
