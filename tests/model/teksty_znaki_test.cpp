// The device character set and the conversions of device texts to and from UTF-8.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "model/sett.h"
#include "teksty/teksty.h"
#include "teksty/znaki.h"

namespace {

using namespace std::string_literals;

constexpr int PL_EN = 0, ZACHODNIA = 1;

bool poprawny_utf8(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int n = b < 0x80             ? 0
                  : (b & 0xE0) == 0xC0 ? 1
                  : (b & 0xF0) == 0xE0 ? 2
                  : (b & 0xF8) == 0xF0 ? 3
                                       : -1;
    if (n < 0 || i + n >= s.size()) return false;
    for (int k = 1; k <= n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += 1 + n;
  }
  return true;
}

// A glyph escape (a backtick and c) stands for the single byte c + 128, and UTF-8 has one form for
// both: the round trip is defined on the text with its escapes turned into those bytes.
std::string bez_escape(const std::string& t) {
  std::string w;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '`' && i + 1 < t.size()) {
      w += static_cast<char>(static_cast<unsigned char>(t[++i]) + 128);
    } else {
      w += t[i];
    }
  }
  return w;
}

TEST(ZnakiUrzadzenia, EveryTextOfEveryLanguageSurvivesTheRoundTripThroughUtf8) {
  for (int j = 0; j < LICZBA_JEZYKOW; ++j) {
    const int g = grupa_jezyka(j);
    const char* const* t = teksty_urzadzenia(j);
    for (int k = 0; k < LICZBA_TEKSTOW; ++k) {
      const std::string bajty = bez_escape(t[k]);
      const std::string utf8 = znaki_na_utf8(bajty, g);
      ASSERT_TRUE(poprawny_utf8(utf8)) << "language " << j << ", id " << k;
      int utracone = -1;
      EXPECT_EQ(utf8_na_znaki(utf8, g, &utracone), bajty) << "language " << j << ", id " << k;
      EXPECT_EQ(utracone, 0);
    }
  }
}

TEST(ZnakiUrzadzenia, EachTableMapsItsBytesOneToOne) {
  for (int g : {PL_EN, ZACHODNIA}) {
    int zajete = 0;
    for (int b = 128; b < 256; ++b) {
      const char32_t z = znak_unicode(static_cast<unsigned char>(b), g);
      if (!z) continue;
      ++zajete;
      EXPECT_EQ(bajt_urzadzenia(z, g), b) << "group " << g << ", byte " << b;
    }
    EXPECT_GT(zajete, 20) << "group " << g;
  }
}

// The user-name rule and the stripped texts read a Polish letter's low 7 bits as its plain letter.
TEST(ZnakiUrzadzenia, PolishLettersSitOnTheirPlainLetterPlus128) {
  const std::string litery = "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ", proste = "acelnosxzACELNOSXZ";
  int utracone = -1;
  const std::string bajty = utf8_na_znaki(litery, PL_EN, &utracone);
  EXPECT_EQ(utracone, 0);
  ASSERT_EQ(bajty.size(), proste.size());
  for (std::size_t i = 0; i < proste.size(); ++i)
    EXPECT_EQ(static_cast<unsigned char>(bajty[i]), static_cast<unsigned char>(proste[i]) + 128)
        << "letter " << i;
}

TEST(ZnakiUrzadzenia, WesternGroupHoldsEveryLetterOfItsFourLanguages) {
  const std::string litery =
      "àâæçéèêëîïôœùûüÿÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸ"  // French
      "äöüßÄÖÜ"                           // German
      "áéíóúñüÁÉÍÓÚÑÜ¿¡"                  // Spanish
      "ãõâêôàçÃÕÂÊÔÀÇ"                    // Portuguese
      "°²³µ";
  int utracone = -1;
  const std::string bajty = utf8_na_znaki(litery, ZACHODNIA, &utracone);
  EXPECT_EQ(utracone, 0);
  EXPECT_EQ(znaki_na_utf8(bajty, ZACHODNIA), litery);
}

// The model's glyphs mean the same in both groups: units and value symbols do not change with the
// language.
TEST(ZnakiUrzadzenia, GlyphEscapesAndSignsAreTheSameInBothGroups) {
  const struct {
    const char* urzadzenie;
    const char* utf8;
  } przypadki[] = {
      {"20`tC", "20°C"},
      {"m`*s", "m·s"},
      {"d`@", "d₀"},
      {"Transm `Q`Dp", "Transm √Δp"},
      {"`R", "Ω"},
      {"Cm\xB3/kg", "Cm³/kg"},
      {"\xE4", "ρ"},
      {"\xC4T", "ΔT"},
      {"`M", "Σ"},
      {"p`p", "pₚ"},  // the second p of a value symbol that stands on the base line
      {"\xF4"
       "F",
       "°F"},
  };
  for (int g : {PL_EN, ZACHODNIA})
    for (const auto& p : przypadki)
      EXPECT_EQ(konwertuj_tekst(p.urzadzenie, TK_OPIS, g), p.utf8) << "group " << g;
}

TEST(TekstDoWindows, TypedCharactersTheGroupCannotHoldAreDropped) {
  const struct {
    int grupa;
    std::string wpisany, bajty;
    std::size_t widok = std::string::npos;  // the text is the first bytes of `wpisany` only
  } przypadki[] = {
      {PL_EN, "Zürich", "Zrich"},
      {ZACHODNIA, "Zürich", "Z\xFCrich"},
      {PL_EN, "Łódź",
       "\xCC\xEF"
       "d\xF8"},
      {ZACHODNIA, "Łódź",
       "\xF3"
       "d"},
      {PL_EN, "a€b漢c😀", "abc"},
      {ZACHODNIA, "Äa",
       "\xA3"
       "a"},
      // Malformed UTF-8: a cut sequence, an overlong slash, a surrogate, a stray continuation
      // byte, a code beyond U+10FFFF.
      {PL_EN, "a\xC3", "a"},
      {PL_EN, "\xC3(", "("},
      {PL_EN, "\xC0\xAFx", "x"},
      {PL_EN, "\xED\xA0\x80y", "y"},
      {PL_EN, "\x80z", "z"},
      {PL_EN, "\xF4\x90\x80\x80", ""},
      // A sequence cut by the end of the text, whose next byte in memory would complete it.
      {ZACHODNIA, "a\xC3\xA9", "a", 2},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(konwertuj_tekst(std::string_view(p.wpisany).substr(0, p.widok), TK_WPISANY, p.grupa),
              p.bajty)
        << p.wpisany << " in group " << p.grupa;
}

TEST(TekstDoWindows, TypedControlBytesAndSigns) {
  const struct {
    std::string wpisany, bajty;
  } przypadki[] = {
      {"a\tb\nc\r\x08"
       "d",
       "abcd"},                // below 16: dropped
      {"m\x18/h", "m\xB3/h"},  // "^3" as the binders pass it
      {"m\x17", "m\xB2"},      // "^2"
      {"\x19\x1A\x1B\x1C\x1D", "\xE4\xC4\xCD\xD2\xD1"},
      {"x\x1Ey\x1Fz", "x\x1Ey\x1Fz"},  // subscript and superscript marks pass
      {"m³/h 20°C",
       "m\xB3/h 20\xF4"
       "C"},
      {"\u2126 \u03BC", "\xD2 \xB5"},  // pasted look-alikes of ohm and micro
      {"a&b`c\x7F", "a&bc\x7F"},       // a backtick would make c another glyph
      {"a`b c", "ab c"},
  };
  for (int g : {PL_EN, ZACHODNIA})
    for (const auto& p : przypadki)
      EXPECT_EQ(konwertuj_tekst(p.wpisany, TK_WPISANY, g), p.bajty) << "group " << g;
}

TEST(TekstDoWindows, DeviceTextConventions) {
  const struct {
    int tryb;
    std::string urzadzenie, utf8;
  } przypadki[] = {
      {TK_PODPOWIEDZ, "A\nB", "A B"},
      {TK_PODPOWIEDZ, "A\n\nB", "A\nB"},
      {TK_PODPOWIEDZ, "A\n\n\nB", "A\n B"},
      {TK_PODPOWIEDZ, "\tA\tB", "AB"},
      {TK_KOMUNIKAT, "A\nB\n\nC", "A B\nC"},
      {TK_PODPOWIEDZ, "atmo-\nspheric", "atmospheric"},  // a word split by the display's line
      {TK_KOMUNIKAT, "Ereignisproto-\nkoll", "Ereignisprotokoll"},
      {TK_PODPOWIEDZ, "A -\nB", "A - B"},  // a dash on its own splits no word
      {TK_PODPOWIEDZ, "A-\n\nB", "A-\nB"},
      {TK_OPIS, "atmo-\nspheric", "atmo-\nspheric"},
      {TK_OPIS, "A\nB\tC", "A\nB\tC"},
      {TK_RAPORT, "Graph&100%", "Graph 100%"},
      // Long plain runs pass many characters at once; the signs behind them are still read.
      {TK_RAPORT, "Archived process values&A.PD, B.qmW", "Archived process values A.PD, B.qmW"},
      {TK_RAPORT, "Flow unit -> tonnes per hour, m`3/h", "Flow unit -> tonnes per hour, m³/h"},
      {TK_RAPORT, "Density of the medium = 1000 kg/m\xB3 at 20 degrees",
       "Density of the medium = 1000 kg/m³ at 20 degrees"},
      {TK_RAPORT,
       "Rec interval I -> 5 s, rec interval II\x7F"
       " -> 5 seconds",
       "Rec interval I -> 5 s, rec interval II -> 5 seconds"},
      {TK_OPIS,
       "break\x7F"
       "able",
       "breakable"},
      {TK_OPIS,
       "\x08N"
       "x",
       "\x08N"
       "x"},
      {TK_OPIS, "end`", "end"},       // a backtick with nothing after it names no glyph
      {TK_OPIS, "\x90\x9F\xC8", ""},  // empty codes, 128-159 too
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(konwertuj_tekst(p.urzadzenie, p.tryb, PL_EN), p.utf8)
        << "mode " << p.tryb << ": " << p.urzadzenie;
}

// Any bytes in, in any mode: UTF-8 out of the device-to-text modes, and only bytes the device
// reads out of typed text.
TEST(TekstDoWindows, ArbitraryInputGivesWellFormedOutput) {
  std::mt19937 los(740);
  std::uniform_int_distribution<int> bajt(0, 255), dlugosc(0, 12);
  for (int n = 0; n < 20000; ++n) {
    std::string s(dlugosc(los), '\0');
    for (char& c : s) c = static_cast<char>(bajt(los));
    for (int g : {PL_EN, ZACHODNIA}) {
      for (int tryb : {TK_OPIS, TK_RAPORT, TK_PODPOWIEDZ, TK_KOMUNIKAT})
        ASSERT_TRUE(poprawny_utf8(konwertuj_tekst(s, tryb, g))) << "mode " << tryb;
      for (char c : konwertuj_tekst(s, TK_WPISANY, g)) {
        const auto b = static_cast<unsigned char>(c);
        ASSERT_GE(b, 16);
        ASSERT_NE(c, '`');
        if (b >= 128) {
          ASSERT_NE(znak_unicode(b, g), 0U) << int(b);
        }
      }
    }
  }
}

TEST(TekstDoWindows, FollowsTheGroupOfTheCurrentLanguage) {
  const struct {
    int jezyk;
    const char* utf8;
  } przypadki[] = {{0, "Ą"}, {1, "Ą"}, {2, "Á"}, {3, "Á"}, {4, "Á"}, {5, "Á"}};
  for (const auto& p : przypadki) {
    ustaw_jezyk_tekstow(p.jezyk);
    std::string s = "\xC1";
    tekst_do_windows(s, TK_OPIS);
    EXPECT_EQ(s, p.utf8) << "language " << p.jezyk;
    EXPECT_EQ(tekst_windows(p.utf8, TK_WPISANY), "\xC1");
  }
  ustaw_jezyk_tekstow(JEZYK_ANGIELSKI);
}

// A file from outside is UTF-8 when the whole of it is; otherwise every byte is read in the
// Windows code page of the group: 1250 for Polish and English, 1252 for the others.
TEST(TekstPliku, Utf8WhenValidOtherwiseTheGroupsCodePage) {
  const struct {
    int grupa;
    std::string plik, utf8;
  } przypadki[] = {
      {PL_EN, "#char Flow", "#char Flow"},
      {PL_EN, "Zażółć Öl", "Zażółć Öl"},
      {ZACHODNIA, "Zażółć Öl", "Zażółć Öl"},
      {ZACHODNIA, "\xEF\xBB\xBF#char", "#char"},  // a byte-order mark is no part of the text
      {PL_EN, "\x8C\x9F\xA3\xB3\xF1\xD3", "ŚźŁłńÓ"},
      {ZACHODNIA, "\x8C\x9F\xA3\xB3\xF1\xD3", "ŒŸ£³ñÓ"},
      {PL_EN, "\x80\xE8\xFF", "€č˙"},
      {ZACHODNIA, "\x80\xE8\xFF", "€èÿ"},
      // Codes a page leaves undefined read as the control character of the same code.
      {PL_EN, "\x81\x83\x88\x90\x98", "\u0081\u0083\u0088\u0090\u0098"},
      {ZACHODNIA, "\x81\x8D\x8F\x90\x9D", "\u0081\u008D\u008F\u0090\u009D"},
      // One byte that is not UTF-8 puts the whole file in the code page.
      {PL_EN, "\xC5\x81\xB3", "Ĺ\u0081ł"},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(tekst_pliku_utf8(p.plik, p.grupa), p.utf8) << p.plik << " in group " << p.grupa;
}

}  // namespace
