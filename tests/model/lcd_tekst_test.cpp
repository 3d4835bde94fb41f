// Text on the screen canvas: measuring, drawing, the glyph escape, the font sets and letter
// substitution, and the sizes the screens ask of the fonts.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "jednostki/jednostki.h"
#include "lcd/czcionki.h"
#include "lcd/lcd.h"
#include "lcd_obraz.h"
#include "teksty/teksty.h"
#include "teksty/znaki.h"

namespace {

using Tekst = KanwaLcd;

constexpr int FONTY[] = {0, 1, 3, 4};

// The advance of a character's glyph as designed (a blank glyph keeps it in its second byte).
int przesuw(int czcionka, char32_t znak) {
  const auto g = wzor_glifu(czcionka, znak);
  if (g.size() < 2) return -1;
  return g[0] ? g[0] : g[1];
}

std::string u_plus(char32_t z) {
  char b[16];
  std::snprintf(b, sizeof b, "U+%04X", static_cast<unsigned>(z));
  return b;
}

TEST_F(Tekst, EmptyTextMeasuresZeroAndDrawsNothing) {
  for (int f : FONTY) {
    lcd_czcionka(f);
    EXPECT_EQ(lcd_szerokosc(""), 0) << "font " << f;
    EXPECT_EQ(lcd_tekst(7, 40, ""), 7) << "font " << f;
  }
  EXPECT_TRUE(pusta());
}

TEST_F(Tekst, WidthIsTheAdvancesWithOnePixelBetweenCharacters) {
  struct {
    int czcionka;
    const char* tekst;
    int szerokosc;
  } przypadki[] = {
      {0, "A", przesuw(0, U'A')},
      {0, "i", przesuw(0, U'i')},
      {0, " ", przesuw(0, U' ')},
      {1, "W", przesuw(1, U'W')},
      {3, "7", przesuw(3, U'7')},
      {4, "m", przesuw(4, U'm')},
      {0, "AB", przesuw(0, U'A') + 1 + przesuw(0, U'B')},
      {1, "A B", przesuw(1, U'A') + 1 + przesuw(1, U' ') + 1 + przesuw(1, U'B')},
      // "&" is the device's non-breaking blank: as wide as a space, and no pixels.
      {0, "a&b", przesuw(0, U'a') + 1 + przesuw(0, U' ') + 1 + przesuw(0, U'b')},
  };
  for (const auto& p : przypadki) {
    lcd_czcionka(p.czcionka);
    EXPECT_GT(p.szerokosc, 0);
    EXPECT_EQ(lcd_szerokosc(p.tekst), p.szerokosc) << p.czcionka << " \"" << p.tekst << '"';
    EXPECT_EQ(lcd_tekst(3, 0, p.tekst), 3 + p.szerokosc) << p.czcionka << " \"" << p.tekst << '"';
  }
  lcd_czcionka(0);
  lcd_tekst(10, 20, "&&& ");
  EXPECT_TRUE(pusta());
}

TEST_F(Tekst, BaseLineZeroMeasuresWithoutDrawing) {
  for (int f : FONTY) {
    lcd_czcionka(f);
    const int w = lcd_szerokosc("Steam 25");
    EXPECT_GT(w, 0);
    EXPECT_EQ(lcd_tekst(4, 0, "Steam 25"), 4 + w);
    EXPECT_EQ(lcd_tekst_srodek(0, 0, 160, "Steam 25"), (160 - w) / 2 + w);
  }
  EXPECT_TRUE(pusta());
}

TEST_F(Tekst, TextDrawnTwiceVanishes) {
  lcd_prostokat(20, 10, 40, 20, PROSTOKAT_CZARNY);
  const int tlo = czarne();
  for (int f : FONTY) {
    lcd_czcionka(f);
    lcd_tekst(15, 22, "Hg 1`D`t");
    EXPECT_NE(czarne(), tlo) << "font " << f;
    lcd_tekst(15, 22, "Hg 1`D`t");
    EXPECT_EQ(czarne(), tlo) << "font " << f;
  }
  lcd_prostokat(20, 10, 40, 20, PROSTOKAT_BIALY);
  EXPECT_TRUE(pusta());
}

TEST_F(Tekst, CentredTextStartsHalfTheSpareWidthInRoundedTowardZero) {
  lcd_czcionka(0);
  const int w = lcd_szerokosc("AB");  // 9: letters of 4 and a pixel between
  struct {
    int pole;
    int poczatek;
  } przypadki[] = {
      {w + 10, 5},               // spare 10
      {w + 11, 5},               // spare 11: 5.5 rounds to 5
      {w, 0},      {w - 3, -1},  // spare -3: -1.5 rounds toward zero, not down to -2
      {w - 4, -2},
  };
  for (const auto& p : przypadki) {
    lcd_czysc();
    EXPECT_EQ(lcd_tekst_srodek(50, 30, p.pole, "AB"), 50 + p.poczatek + w) << p.pole;
    lcd_tekst(50 + p.poczatek, 30, "AB");
    EXPECT_TRUE(pusta()) << "field " << p.pole << " did not draw at " << 50 + p.poczatek;
  }
}

TEST_F(Tekst, FontsWithoutGlyphsDrawNothing) {
  for (int f : {2, -1, 5, 255, INT_MAX}) {
    lcd_czcionka(f);
    EXPECT_EQ(lcd_numer_czcionki(), f);
    EXPECT_EQ(lcd_szerokosc("ABC"), 0) << "font " << f;
    EXPECT_EQ(lcd_tekst(10, 20, "ABC"), 10) << "font " << f;
    lcd_tekst_srodek(0, 40, 160, "ABC");
  }
  EXPECT_TRUE(pusta());
}

TEST_F(Tekst, WidthNeverWrapsAtAByte) {
  lcd_czcionka(0);
  // 40 capitals M are 40 x 7 + 39 = 319 pixels: a byte would keep 63 and pass a 136-pixel check.
  const std::string m(40, 'M');
  EXPECT_EQ(lcd_szerokosc(m), 40 * przesuw(0, U'M') + 39);
  EXPECT_GT(lcd_szerokosc(m), 255);
  const std::string dlugi(100000, 'W');
  EXPECT_EQ(lcd_szerokosc(dlugi), 100000 * przesuw(0, U'W') + 99999);
  // An end beyond the largest int stays the largest int.
  EXPECT_EQ(lcd_tekst(INT_MAX - 5, 0, "MMM"), INT_MAX);
  EXPECT_EQ(lcd_tekst(INT_MAX - 5, 40, "MMM"), INT_MAX);
  EXPECT_TRUE(pusta());
}

// Two device texts that must show the same glyphs: drawn over each other they cancel.
void rysuja_to_samo(const std::string& a, const std::string& b, const char* opis) {
  EXPECT_EQ(lcd_szerokosc(a), lcd_szerokosc(b)) << opis;
  lcd_tekst(20, 40, a);
  lcd_tekst(20, 40, b);
  int czarne = 0;
  for (auto p : U().ekran_lcd) czarne += p;
  EXPECT_EQ(czarne, 0) << opis;
  lcd_czysc();
}

TEST_F(Tekst, GlyphEscapeAndSymbolCodesDrawTheirSigns) {
  for (int f : {0, 1}) {
    lcd_czcionka(f);
    rysuja_to_samo("20`tC",
                   "20\xF4"
                   "C",
                   "backtick t is code 0xF4");
    rysuja_to_samo("`Q`Dp", "\xD1\xC4p", "two escapes in a row");
    rysuja_to_samo("m\x18/h", "m`3/h", "symbol code 0x18 is superscript three");
    rysuja_to_samo("\x1A\x19\x1B\x1C\x1D", "`D`d`M`R`Q", "symbol codes 0x1A-0x1D and 0x19");
    rysuja_to_samo("AB`", "AB", "a backtick at the end has nothing to name");
    rysuja_to_samo(
        "A\nB\x7F\x1E"
        "C\t",
        "ABC", "control bytes take no room");
  }
}

// Every character of the device character set, in every language of its group, draws exactly
// its own designed glyph in fonts 0 and 1: the layout by code, the choice of the French set and
// the letter substitution all come out right.
TEST_F(Tekst, EveryCharacterOfTheSetHasItsGlyphInFonts0And1) {
  for (int jezyk = 0; jezyk < 6; ++jezyk) {
    ustaw_jezyk_tekstow(jezyk);
    const int grupa = grupa_jezyka(jezyk);
    for (int kod = 33; kod < 256; ++kod) {
      char32_t znak = kod < 128 ? static_cast<char32_t>(kod)
                                : znak_unicode(static_cast<unsigned char>(kod), grupa);
      if (!znak || znak == U'&' || kod == 0x60 || kod == 0x7F) continue;
      for (int f : {0, 1}) {
        lcd_czcionka(f);
        const auto g = wzor_glifu(f, znak);
        ASSERT_GE(g.size(), 4u) << "font " << f << " has no glyph for " << u_plus(znak);
        ASSERT_GT(g[0], 0) << "font " << f << ": " << u_plus(znak) << " is blank";
        const std::string t(1, static_cast<char>(kod));
        EXPECT_EQ(lcd_szerokosc(t), g[0]) << "language " << jezyk << ", " << u_plus(znak);
        lcd_tekst(30, 40, t);
        lcd_blit(30, 40 - g[1], g.subspan(2));
        ASSERT_TRUE(pusta()) << "language " << jezyk << ", font " << f << ": code " << kod
                             << " does not draw " << u_plus(znak);
      }
    }
  }
}

// A letter with a mark must not come out as its plain letter or as another character: each
// glyph of a group's characters differs from every other one and from every ASCII glyph.
TEST_F(Tekst, CharactersOfAGroupHaveDistinctGlyphs) {
  for (int grupa = 0; grupa < LICZBA_GRUP_ZNAKOW; ++grupa) {
    std::vector<char32_t> znaki;
    for (int kod = 160; kod < 256; ++kod)
      if (char32_t z = znak_unicode(static_cast<unsigned char>(kod), grupa)) znaki.push_back(z);
    for (int f : {0, 1}) {
      for (std::size_t i = 0; i < znaki.size(); ++i) {
        const auto a = wzor_glifu(f, znaki[i]);
        auto rowne = [&](char32_t z) {
          const auto b = wzor_glifu(f, z);
          return std::equal(a.begin(), a.end(), b.begin(), b.end());
        };
        for (char32_t z = 33; z < 127; ++z)
          EXPECT_FALSE(rowne(z)) << "font " << f << ": " << u_plus(znaki[i]) << " as " << u_plus(z);
        for (std::size_t j = i + 1; j < znaki.size(); ++j)
          EXPECT_FALSE(rowne(znaki[j]))
              << "font " << f << ": " << u_plus(znaki[i]) << " as " << u_plus(znaki[j]);
      }
    }
  }
}

// Code 240, the second p of a value symbol where the small font's p would reach below the row:
// that small p, standing on the base line, in fonts 0 and 1 of every language.
TEST_F(Tekst, SmallSecondPOfASymbolStandsOnTheBaseLine) {
  const struct { int czcionka, mala; } przypadki[] = {{0, 3}, {1, 4}};
  for (int jezyk = 0; jezyk < LICZBA_JEZYKOW; ++jezyk) {
    ustaw_jezyk_tekstow(jezyk);
    for (const auto& p : przypadki) {
      lcd_czcionka(p.mala);
      const int szer = lcd_szerokosc("p");
      lcd_czcionka(p.czcionka);
      EXPECT_EQ(lcd_szerokosc("`p"), szer) << "language " << jezyk << ", font " << p.czcionka;
      lcd_tekst(30, 40, "\xF0");
      EXPECT_GT(czarne(), 0) << "language " << jezyk << ", font " << p.czcionka;
      lcd_czcionka(p.mala);
      lcd_tekst(30, 39, "p");
      EXPECT_TRUE(pusta()) << "language " << jezyk << ", font " << p.czcionka;
      lcd_czysc();
    }
  }
}

TEST_F(Tekst, TotaliserMarksOfTheSmallFontsInEveryLanguage) {
  for (int jezyk = 0; jezyk < 6; ++jezyk) {
    ustaw_jezyk_tekstow(jezyk);
    for (int f : {3, 4}) {
      lcd_czcionka(f);
      rysuja_to_samo("`H", "H", "mark H");
      rysuja_to_samo("`L", "L", "mark L");
    }
  }
}

// The rows each font takes around its base line, over ASCII, against the room the screens give:
// the Small table page (font 0) has its title on base line 6 and rows 11 pixels apart whose base
// line is 3 pixels above the next grid line; the Large page (font 1) its title on base line 10
// and rows whose base line is 4 pixels above the next grid line; the small fonts 3 and 4 follow
// 0 and 1 on the same base line and must stay lower than them.
TEST_F(Tekst, FontsFitTheRowsOfTheScreens) {
  struct {
    int czcionka;
    int nad;  // rows above the base line at most
    int pod;  // rows from the base line down at most
  } przypadki[] = {{0, 7, 3}, {1, 10, 4}, {3, 5, 2}, {4, 6, 2}};
  std::string ascii;
  for (char c = '!'; c < 127; ++c) ascii += c == '`' ? ' ' : c;
  for (const auto& p : przypadki) {
    lcd_czcionka(p.czcionka);
    lcd_czysc();
    for (std::size_t i = 0; i < ascii.size(); i += 20) lcd_tekst(0, 40, ascii.substr(i, 20));
    int gora = 80, dol = -1;
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 160; ++x)
        if (kanwa()[y * 160 + x]) gora = std::min(gora, y), dol = std::max(dol, y);
    EXPECT_LE(40 - gora, p.nad) << "font " << p.czcionka;
    EXPECT_LE(dol - 40 + 1, p.pod) << "font " << p.czcionka;
  }
  // Capitals: 6 rows in font 0, so the Small title on base line 6 keeps them whole.
  lcd_czcionka(0);
  lcd_czysc();
  lcd_tekst(0, 6, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_TRUE(kanwa()[0 * 160 + 1]);  // the top of the A
}

// Unit texts of both unit tables, all of them or only the rates a totaliser integrates.
std::vector<std::string> teksty_jednostek(bool tylko_strumienie) {
  std::vector<std::string> w;
  for (bool imperialne : {false, true})
    for (const wpis_jednostki& j : tabela_ukladu(imperialne))
      if (*j.tekst && (!tylko_strumienie || j.klasa == KLASA_STRUMIEN)) w.push_back(j.tekst);
  return w;
}

std::vector<std::string> bez(std::vector<std::string> teksty, const std::string& pomin) {
  std::erase(teksty, pomin);
  return teksty;
}

int szerokosc(int czcionka, const std::string& tekst) {
  lcd_czcionka(czcionka);
  return lcd_szerokosc(tekst);
}

int najszerszy(int czcionka, const std::vector<std::string>& teksty) {
  int w = 0;
  for (const std::string& t : teksty) w = std::max(w, szerokosc(czcionka, t));
  return w;
}

// What the device's own fonts give the model's width checks and the table pages: each check
// lets the typical text through and stops the wide one, and what the table pages draw fits them.
TEST_F(Tekst, WidthFactsOfTheDeviceFonts) {
  const std::vector<std::string> jednostki = teksty_jednostek(false);
  const std::vector<std::string> wzory_wartosci = {"00000", "0000.0", "000.00", "00.000", "0.0000"};
  const std::vector<std::string> wzory_licznika = {"0000000000", "000000000.0", "00000000.00",
                                                   "0000000.000", "000000.0000"};
  struct {
    const char* co;
    int czcionka;
    std::vector<std::string> teksty;
    int granica;  // the widest that fits
    bool miesci;
  } fakty[] = {
      {"the widest table unit, the one wider than a unit may be", 0, {"MMBt/m"}, 37, false},
      {"every other unit of both tables", 0, bez(jednostki, "MMBt/m"), 37, true},
      {"a unit", 0, {"kg/m`3"}, 37, true},
      {"medium names of 12 wide letters", 0, {"Mmmmmmmmmmmm", "Wwwwwwwwwwww"}, 90, false},
      {"typical medium names",
       0,
       {"Ethylene gly", "Ethyleneglyc", "Methanol", "Therminol66", "Syltherm800", "Oil"},
       90,
       true},
      {"user names of 9 wide letters",
       0,
       {"MMMMMMMMM", "WWWWWWWWW", "mmmmmmmmm", "wwwwwwwww"},
       49,
       false},
      {"typical user names", 0, {"Kowalski9", "Operator", "Admin"}, 49, true},
      {"device tag, 25 characters", 0, {"Steam boiler house main 2"}, 136, true},
      {"device tag, 25 widest", 0, {"mmmmmmmmmmmmmmmmmmmmmmmmm"}, 136, false},
      {"system tag, about 16 characters", 1, {"Boiler house 1 A"}, 122, true},
      {"system tag, 18 widest", 1, {"WWWWWWWWWWWWWWWWWW"}, 122, false},
      {"value tag", 1, {"Flow to heater 2"}, 111, true},
      {"symbol", 0, {"qm", "Tc", "pc"}, 12, true},
      {"symbol of two wide letters", 0, {"WW", "mm"}, 12, false},
      // Table pages: the digits are centred in the field left of the unit column, which starts
      // at 115 (Large, font 1) or 110 (Small, font 0) less the widest unit of the page. On a
      // Large page a flow value and its totaliser share the column.
      {"Large page: value digits beside the widest unit", 1, wzory_wartosci,
       115 - najszerszy(1, jednostki), true},
      {"Large page: totaliser digits beside the widest rate unit", 1, wzory_licznika,
       115 - najszerszy(1, teksty_jednostek(true)), true},
      {"Small page: value digits beside the widest unit", 0, wzory_wartosci,
       110 - najszerszy(0, jednostki), true},
      {"Small page: totaliser digits beside the widest unit", 0, wzory_licznika,
       110 - najszerszy(0, jednostki), true},
  };
  for (const auto& f : fakty) {
    ASSERT_FALSE(f.teksty.empty()) << f.co;
    for (const std::string& t : f.teksty) {
      const int w = szerokosc(f.czcionka, t);
      EXPECT_EQ(w <= f.granica, f.miesci)
          << f.co << ": \"" << t << "\" is " << w << " pixels in font " << f.czcionka
          << ", the limit " << f.granica;
    }
  }
  // A value tag of 25 characters within 111 pixels of font 1 is within 136 pixels of font 0 as a
  // device tag: no character is more than one pixel wider in font 0 than in font 1.
  for (int jezyk = 0; jezyk < LICZBA_JEZYKOW; ++jezyk) {
    ustaw_jezyk_tekstow(jezyk);
    for (int kod = 32; kod < 256; ++kod) {
      if (indeks_glifu(static_cast<unsigned char>(kod)) < 0 || kod == '`') continue;
      const std::string t(1, static_cast<char>(kod));
      EXPECT_LE(szerokosc(0, t), szerokosc(1, t) + 1) << "language " << jezyk << ", code " << kod;
    }
  }
}

}  // namespace
