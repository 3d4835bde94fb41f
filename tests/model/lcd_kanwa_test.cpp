// The screen canvas: clearing, lines, rectangles, icons and bitmaps, clipping at the edges, and
// the copy the screens get.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "lcd/czcionki.h"
#include "lcd/lcd.h"
#include "lcd_obraz.h"

namespace {

using Kanwa = KanwaLcd;

bool piksel(int x, int y) {
  return U().ekran_lcd[y * SZEROKOSC_LCD + x] != 0;
}

// A canvas that is neither white nor black, to see what each drawing leaves alone.
void wzorek() {
  lcd_czysc();
  for (int y = 0; y < WYSOKOSC_LCD; y += 3) lcd_linia_pozioma(y % 7, y, 100);
  lcd_prostokat(40, 20, 60, 30, PROSTOKAT_ODWROC);
}

TEST_F(Kanwa, ClearWhitensEveryPixel) {
  lcd_prostokat(0, 0, SZEROKOSC_LCD, WYSOKOSC_LCD, PROSTOKAT_CZARNY);
  EXPECT_EQ(czarne(), SZEROKOSC_LCD * WYSOKOSC_LCD);
  lcd_czysc();
  EXPECT_TRUE(pusta());
}

TEST_F(Kanwa, LinesBlackenExactlyTheirPixels) {
  lcd_linia_pozioma(3, 4, 5);
  EXPECT_EQ(czarne(), 5);
  for (int x = 3; x < 8; ++x) EXPECT_TRUE(piksel(x, 4)) << x;
  lcd_linia_pionowa(0, 0, WYSOKOSC_LCD);
  EXPECT_EQ(czarne(), 5 + WYSOKOSC_LCD);
  // Lines set pixels, they do not invert them.
  lcd_linia_pozioma(3, 4, 5);
  lcd_linia_pionowa(0, 10, 3);
  EXPECT_EQ(czarne(), 5 + WYSOKOSC_LCD);
  lcd_linia_pozioma(10, 10, 0);
  lcd_linia_pionowa(10, 10, -4);
  EXPECT_EQ(czarne(), 5 + WYSOKOSC_LCD);
}

TEST_F(Kanwa, RectangleModes) {
  wzorek();
  const std::vector<std::uint8_t> przed(kanwa().begin(), kanwa().end());
  auto wewnatrz = [](int x, int y) { return x >= 30 && x < 70 && y >= 10 && y < 40; };
  struct {
    int tryb;
    int oczekiwany;  // -1: inverted, otherwise the pixel value inside
  } przypadki[] = {{PROSTOKAT_CZARNY, 1}, {PROSTOKAT_BIALY, 0}, {PROSTOKAT_ODWROC, -1}};
  for (const auto& p : przypadki) {
    wzorek();
    lcd_prostokat(30, 10, 40, 30, p.tryb);
    for (int y = 0; y < WYSOKOSC_LCD; ++y)
      for (int x = 0; x < SZEROKOSC_LCD; ++x) {
        const int byl = przed[y * SZEROKOSC_LCD + x];
        const int jest = piksel(x, y);
        const int ma_byc = !wewnatrz(x, y) ? byl : p.oczekiwany < 0 ? 1 - byl : p.oczekiwany;
        ASSERT_EQ(jest, ma_byc) << "mode " << p.tryb << " at " << x << ", " << y;
      }
  }
  // Mode 2 twice leaves the canvas as it was; any other mode draws nothing.
  wzorek();
  lcd_prostokat(30, 10, 40, 30, PROSTOKAT_ODWROC);
  lcd_prostokat(30, 10, 40, 30, PROSTOKAT_ODWROC);
  for (int tryb : {3, -1, 255, INT_MIN}) lcd_prostokat(0, 0, 160, 80, tryb);
  EXPECT_TRUE(std::equal(przed.begin(), przed.end(), kanwa().begin()));
}

TEST_F(Kanwa, DrawingOutsideTheCanvasIsClipped) {
  struct {
    const char* co;
    void (*rysuj)();
    int czarnych;
  } przypadki[] = {
      {"line from left of the canvas", [] { lcd_linia_pozioma(-5, 0, 10); }, 5},
      {"line past the right edge", [] { lcd_linia_pozioma(155, 79, 100); }, 5},
      {"line under the canvas", [] { lcd_linia_pozioma(0, 80, 10); }, 0},
      {"line above the canvas", [] { lcd_linia_pionowa(3, -10, 10); }, 0},
      {"column from above", [] { lcd_linia_pionowa(159, -10, 12); }, 2},
      {"longest line from the far left", [] { lcd_linia_pozioma(INT_MIN, 1, INT_MAX); }, 0},
      {"longest line", [] { lcd_linia_pozioma(INT_MAX, 1, INT_MAX); }, 0},
      {"longest column", [] { lcd_linia_pionowa(2, 0, INT_MAX); }, 80},
      {"rectangle over the corner", [] { lcd_prostokat(-10, -10, 20, 20, 0); }, 100},
      {"rectangle to the far end", [] { lcd_prostokat(150, 70, INT_MAX, INT_MAX, 2); }, 100},
      {"rectangle from the far start", [] { lcd_prostokat(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0); },
       0},
      {"text far away", [] { lcd_tekst(INT_MIN, INT_MIN, "Far away"); }, 0},
      {"text under the canvas", [] { lcd_tekst(0, 200, "Low"); }, 0},
      {"icon far away", [] { lcd_ikona(INT_MAX, INT_MIN, IKONA_CISNIENIE); }, 0},
      {"bitmap over the corner",
       [] {
         const std::uint8_t pelna[] = {1, 8, 255, 255, 255, 255, 255, 255, 255, 255};
         lcd_blit(158, 78, pelna);
       },
       4},
  };
  for (const auto& p : przypadki) {
    lcd_czysc();
    p.rysuj();
    EXPECT_EQ(czarne(), p.czarnych) << p.co;
  }
  // A text across the left edge keeps only what lies on the canvas: its part right of the edge
  // is the same as that of the text drawn whole further right.
  lcd_czysc();
  lcd_tekst(-6, 20, "HELLO");
  std::vector<int> przyciete;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) przyciete.push_back(piksel(x, y));
  lcd_czysc();
  lcd_tekst(14, 20, "HELLO");
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x)
      ASSERT_EQ(przyciete[y * 40 + x], x + 20 < 40 && piksel(x + 20, y)) << x << ", " << y;
}

TEST_F(Kanwa, BlitInvertsTheSetBitsAndReadsNoFurtherThanItsBytes) {
  lcd_prostokat(10, 10, 4, 1, PROSTOKAT_CZARNY);
  // Two bytes a row from column 10: 10000001 01000000 and 11110000 00000000.
  const std::uint8_t b[] = {2, 2, 0x81, 0x40, 0xF0, 0x00};
  lcd_blit(10, 10, b);
  EXPECT_FALSE(piksel(10, 10));  // black before, inverted
  EXPECT_TRUE(piksel(11, 10));   // black before, bit clear
  EXPECT_TRUE(piksel(17, 10));
  EXPECT_TRUE(piksel(19, 10));
  EXPECT_FALSE(piksel(18, 10));
  EXPECT_EQ(czarne(), 3 + 2 + 4);
  // A bitmap that claims more rows or bytes than it holds draws the rows it has.
  lcd_czysc();
  const std::uint8_t krotka[] = {1, 200, 0xFF, 0x80, 0xFF};
  lcd_blit(0, 0, krotka);
  EXPECT_EQ(czarne(), 8 + 1 + 8);
  lcd_czysc();
  lcd_blit(0, 0, std::span<const std::uint8_t>{krotka, 1});
  lcd_blit(0, 0, {});
  const std::uint8_t szeroka[] = {255, 255, 0xFF};
  lcd_blit(0, 0, szeroka);
  EXPECT_TRUE(pusta());
}

TEST_F(Kanwa, IconsDrawOnceAndVanishWhenDrawnAgain) {
  for (int n = IKONA_CISNIENIE; n < LICZBA_IKON; ++n) {
    lcd_ikona(80, 40, n);
    EXPECT_GT(czarne(), 3) << "icon " << n;
    lcd_ikona(80, 40, n);
    EXPECT_TRUE(pusta()) << "icon " << n;
  }
  for (int n : {-1, 0, 69, LICZBA_IKON, 1000, INT_MIN}) lcd_ikona(80, 40, n);
  EXPECT_TRUE(pusta());
}

// The hot spot of a standing instrument is the pipe pixel under it; of an inline one, the pipe
// pixel at its middle: drawn on a pipe, neither cuts the pipe outside its own width.
TEST_F(Kanwa, InstrumentsKeepThePipeWhole) {
  for (int n : {IKONA_CISNIENIE, IKONA_TEMPERATURA, IKONA_PRZEPLYWOMIERZ_MASOWY,
                IKONA_PRZEPLYWOMIERZ_OBJETOSC, IKONA_ZWEZKA, IKONA_PRZEPLYW_OBLICZANY,
                IKONA_KIERUNEK_W_PRAWO, IKONA_KIERUNEK_W_LEWO}) {
    lcd_czysc();
    lcd_linia_pozioma(0, 40, SZEROKOSC_LCD);
    lcd_ikona(80, 40, n);
    for (int x = 0; x < SZEROKOSC_LCD; ++x) ASSERT_TRUE(piksel(x, 40)) << "icon " << n << ", " << x;
    EXPECT_GT(czarne(), SZEROKOSC_LCD) << "icon " << n;
  }
}

TEST_F(Kanwa, WithoutACurrentSetNothingIsDrawnButTextsAreMeasured) {
  lcd_czcionka(1);
  const int w = lcd_szerokosc("Boiler");
  sett_fp3* zachowane = biezace_ustawienia;
  biezace_ustawienia = nullptr;
  lcd_czysc();
  lcd_linia_pozioma(0, 0, 10);
  lcd_linia_pionowa(0, 0, 10);
  lcd_prostokat(0, 0, 10, 10, PROSTOKAT_CZARNY);
  EXPECT_EQ(lcd_tekst(5, 20, "Boiler"), 5 + w);
  EXPECT_EQ(lcd_szerokosc("Boiler"), w);
  lcd_ikona(20, 20, IKONA_ZWEZKA);
  const std::uint8_t b[] = {1, 1, 0xFF};
  lcd_blit(0, 0, b);
  biezace_ustawienia = zachowane;
  EXPECT_TRUE(pusta());
}

TEST_F(Kanwa, ScreensGetACopyOfTheCanvas) {
  lcd_tekst(2, 10, "Copy");
  lcd_prostokat(100, 50, 10, 10, PROSTOKAT_CZARNY);
  const bajty obraz = ustawienia_->obraz_lcd();
  ASSERT_EQ(obraz.size(), 12800u);
  EXPECT_TRUE(std::equal(obraz.begin(), obraz.end(), kanwa().begin()));
  lcd_czysc();
  EXPECT_GT(std::count(obraz.begin(), obraz.end(), 1), 100);
}

}  // namespace
