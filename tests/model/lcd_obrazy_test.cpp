// Stored pictures of known drawings: the fonts, the icons and the two table pages whose grid
// decides the font sizes. A changed glyph or icon shows here as a changed picture to look at.
#include <gtest/gtest.h>

#include <string>

#include "lcd/czcionki.h"
#include "lcd/lcd.h"
#include "lcd_obraz.h"
#include "teksty/znaki.h"

namespace {

using Obrazy = KanwaLcd;

// Device bytes of a UTF-8 text in a language group.
std::string urz(const char* utf8, int grupa = 0) {
  return utf8_na_znaki(utf8, grupa);
}

TEST_F(Obrazy, Font0) {
  lcd_czcionka(0);
  lcd_tekst(0, 7, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  lcd_tekst(0, 17, "abcdefghijklmnopqrstuvwxyz");
  lcd_tekst(0, 27, "0123456789 +-*/=<>()[]{}%.,:;!?'\"#$@_|\\^~");
  lcd_tekst(0, 37, "Steam boiler house main 2");
  lcd_tekst(0, 47, "20`tC m`3/h `D`d `Q`Dp `M 5`R d`@ 3`*4");
  lcd_tekst(0, 57, "Graph&100% qm Tc MMBt/m kg/m`3");
  ustaw_jezyk_tekstow(0);
  lcd_tekst(0, 67, urz("ZAŻÓŁĆ GĘŚLĄ JAŹŃ zażółć gęślą jaźń"));
  ustaw_jezyk_tekstow(2);
  lcd_tekst(0, 77, urz("Ébullition à température Œuvre", 1));
  EXPECT_TRUE(zgodny_z_obrazem(kanwa(), "czcionka0"));
}

TEST_F(Obrazy, Font1) {
  lcd_czcionka(1);
  lcd_tekst(0, 10, "ABCDEFGHIJKLMNOPQRSTU");
  lcd_tekst(0, 23, "abcdefghijklmnopqrstuvw");
  lcd_tekst(0, 36, "0123456789 +-*/=%.,:()");
  lcd_tekst(0, 49, "A.Boiler house 1 `M`D`d`t");
  ustaw_jezyk_tekstow(0);
  lcd_tekst(0, 63, urz("ŻÓŁĆ Ś żółć gęślą jaźń"));
  ustaw_jezyk_tekstow(4);
  lcd_tekst(0, 77, urz("¿Señal? Ñandú Óleo ágil", 1));
  EXPECT_TRUE(zgodny_z_obrazem(kanwa(), "czcionka1"));
}

TEST_F(Obrazy, SmallFonts3And4) {
  lcd_czcionka(3);
  lcd_tekst(0, 6, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  lcd_tekst(0, 13, "abcdefghijklmnopqrstuvwxyz");
  lcd_tekst(0, 20, "0123456789 +-*/=%.,:() `H `L `3`t`D`d");
  lcd_czcionka(4);
  lcd_tekst(0, 30, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  lcd_tekst(0, 39, "abcdefghijklmnopqrstuvwxyz");
  lcd_tekst(0, 48, "0123456789 +-*/=%.,:() `H `L `3`t`D`d");
  // Symbols as the table pages draw them: a letter and its small second character.
  int x = 2;
  for (const char* s : {"m", "v", "S", "R", "c"}) {
    lcd_czcionka(0);
    x = lcd_tekst(x, 62, "q") + 1;
    lcd_czcionka(3);
    x = lcd_tekst(x, 62, s) + 6;
  }
  x = 2;
  for (const char* s : {"m", "v", "S", "R", "c"}) {
    lcd_czcionka(1);
    x = lcd_tekst(x, 76, "q") + 1;
    lcd_czcionka(4);
    x = lcd_tekst(x, 76, s) + 6;
  }
  EXPECT_TRUE(zgodny_z_obrazem(kanwa(), "czcionki34"));
}

TEST_F(Obrazy, Icons) {
  // Each pipe icon on a pipe (a line through its hot spot), then every icon on blank ground.
  lcd_linia_pozioma(0, 20, 160);
  for (int n = IKONA_CISNIENIE; n < LICZBA_IKON; ++n) {
    const int x = 8 + (n - IKONA_CISNIENIE) * 15;
    if (n != IKONA_STRZALKA_CIEPLA) lcd_ikona(x, 20, n);
    lcd_ikona(x, 45, n);
  }
  // A heat exchanger as the measuring-system schematic draws it: the box at x 137-155 between
  // the supply and return pipes, three arrows 14 pixels apart along its left side.
  lcd_linia_pozioma(0, 55, 138);
  lcd_linia_pozioma(0, 77, 138);
  lcd_linia_pionowa(137, 55, 23);
  lcd_linia_pionowa(155, 55, 23);
  lcd_linia_pozioma(137, 55, 19);
  lcd_linia_pozioma(137, 77, 19);
  for (int i = 0; i < 3; ++i) lcd_ikona(137, 59 + 7 * i, IKONA_STRZALKA_CIEPLA);
  lcd_ikona(117, 55, IKONA_OBIEG_OTWARTY);
  lcd_ikona(117, 77, IKONA_OBIEG_OTWARTY);
  lcd_ikona(60, 55, IKONA_KIERUNEK_W_PRAWO);
  lcd_ikona(60, 77, IKONA_KIERUNEK_W_LEWO);
  EXPECT_TRUE(zgodny_z_obrazem(kanwa(), "ikony"));
}

// One row of a table page: the value's symbol (a letter and its small second character), its
// unit right-aligned to the unit column and a digit pattern centred in front of it.
void wiersz(int y, int x_symbolu, int duzy, int maly, const char* litera, const char* indeks,
            int pole, int kolumna, const char* jednostka, const char* wzor) {
  lcd_czcionka(duzy);
  const int x = lcd_tekst(x_symbolu, y, litera) + 1;
  lcd_czcionka(maly);
  lcd_tekst(x, y, indeks);
  lcd_czcionka(duzy);
  lcd_tekst(pole + kolumna, y, jednostka);
  lcd_tekst_srodek(pole, y, kolumna, wzor);
}

TEST_F(Obrazy, LargeTablePage) {
  lcd_czcionka(1);
  for (int y : {14, 31, 48, 65}) lcd_linia_pozioma(0, y, 142);
  lcd_linia_pionowa(141, 15, 51);
  lcd_prostokat(0, 15, 30, 50, PROSTOKAT_ODWROC);
  lcd_tekst(0, 10, "A.Boiler house 1");
  const int kolumna = 115 - lcd_szerokosc("MWh");
  wiersz(27, 14, 1, 4, "q", "m", 30, kolumna, "t/h", "0000.0");
  wiersz(44, 14, 1, 4, "T", "S", 30, kolumna, "`tC", "000.00");
  // A totaliser row: the totaliser sign and its mark before the symbol.
  lcd_tekst(1, 61, "`M");
  lcd_czcionka(4);
  lcd_tekst(1 + lcd_szerokosc("`M") + 1, 61, "`H");
  wiersz(61, 14, 1, 4, "P", "", 30, kolumna, "MWh", "000000000.0");
  EXPECT_TRUE(zgodny_z_obrazem(kanwa(), "tabela_duza"));
}

TEST_F(Obrazy, SmallTablePage) {
  lcd_czcionka(0);
  for (int y : {9, 20, 31, 42, 53, 64}) lcd_linia_pozioma(0, y, 142);
  lcd_linia_pionowa(141, 10, 55);
  lcd_prostokat(0, 10, 25, 54, PROSTOKAT_ODWROC);
  lcd_tekst(0, 6, "B.Steam boiler house main 2");
  const int kolumna = 110 - lcd_szerokosc("m`3/h");
  wiersz(17, 12, 0, 3, "q", "m", 25, kolumna, "t/h", "0000.0");
  wiersz(28, 12, 0, 3, "q", "v", 25, kolumna, "m`3/h", "000.00");
  wiersz(39, 12, 0, 3, "p", "", 25, kolumna, "MPa", "00.000");
  wiersz(50, 12, 0, 3, "T", "c", 25, kolumna, "`tC", "0000.0");
  lcd_tekst(1, 61, "`M");
  lcd_czcionka(3);
  lcd_tekst(1 + lcd_szerokosc("`M") + 1, 61, "`L");
  wiersz(61, 12, 0, 3, "P", "", 25, kolumna, "GJ", "00000000.00");
  EXPECT_TRUE(zgodny_z_obrazem(kanwa(), "tabela_mala"));
}

// Every character above ASCII of a language group, in fonts 0 and 1.
void znaki_grupy(int grupa) {
  std::string wszystkie;
  for (int c = 128; c < 256; ++c)
    if (znak_unicode(static_cast<unsigned char>(c), grupa)) wszystkie += static_cast<char>(c);
  int y = 7;
  lcd_czcionka(0);
  for (std::size_t i = 0; i < wszystkie.size(); i += 26, y += 9)
    lcd_tekst(0, y, wszystkie.substr(i, 26));
  lcd_czcionka(1);
  y += 4;
  for (std::size_t i = 0; i < wszystkie.size(); i += 20, y += 13)
    lcd_tekst(0, y, wszystkie.substr(i, 20));
}

TEST_F(Obrazy, PolishAndEnglishCharacters) {
  ustaw_jezyk_tekstow(0);
  znaki_grupy(0);
  EXPECT_TRUE(zgodny_z_obrazem(kanwa(), "znaki_pl"));
}

// French draws with its own fonts, German, Spanish and Portuguese with those of Polish and
// English through the letter substitution: the characters look the same in all four.
TEST_F(Obrazy, WesternCharactersLookTheSameInAllFourLanguages) {
  for (int jezyk : {2, 3, 4, 5}) {
    ustaw_jezyk_tekstow(jezyk);
    lcd_czysc();
    znaki_grupy(1);
    EXPECT_TRUE(zgodny_z_obrazem(kanwa(), "znaki_zach")) << "language " << jezyk;
  }
}

}  // namespace
