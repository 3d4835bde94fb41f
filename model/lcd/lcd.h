// Drawing on the 160 x 80 screen canvas of the current settings set (`ekran_lcd`: one byte per
// pixel, row x 160 + column, 0 white, 1 black), in the device's fonts and icons (czcionki.h).
// The screens show a copy of it (sett::obraz_lcd), and the model measures texts with it to see
// whether they fit on the device.
//
// Lines and rectangles set or clear pixels; text, icons and bitmaps are drawn exclusive-or, so
// drawing the same thing twice in the same place removes it. Whatever falls outside the canvas is
// left out. With no current settings set nothing is drawn, but texts are still measured.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// Every pixel white.
void lcd_czysc();

// Pixels (x .. x + dlugosc - 1, y) and (x, y .. y + dlugosc - 1) black.
void lcd_linia_pozioma(int x, int y, int dlugosc);
void lcd_linia_pionowa(int x, int y, int dlugosc);

// Rectangle modes: every pixel black, white or inverted; any other mode draws nothing.
enum tryb_prostokata : int { PROSTOKAT_CZARNY = 0, PROSTOKAT_BIALY = 1, PROSTOKAT_ODWROC = 2 };
void lcd_prostokat(int x, int y, int szerokosc, int wysokosc, int tryb);

// The current font, process-wide: 0 the text font, 1 the large bold font, 3 and 4 the small
// fonts drawn after 0 and 1 (subscripts, totaliser marks). Font 2, or a number that names no
// font, has no glyphs: texts in it measure 0 and draw nothing.
void lcd_czcionka(int numer);
int lcd_numer_czcionki();

// Texts are device texts of the current text language: a backtick and c is the glyph of code
// c + 128; in French, German, Spanish and Portuguese the letter substitution applies; the symbol
// codes 0x17-0x1D draw the sign they stand for; other control bytes and 0x7F are not drawn and
// take no room. Characters stand one pixel apart.

// The width of a text in pixels in the current font (never wrapped: a text too wide for an int
// measures INT_MAX).
int lcd_szerokosc(std::string_view tekst);
// The width in font `czcionka`; the current font stays as it is.
int lcd_szerokosc_w(int czcionka, std::string_view tekst);

// Draws a text from column x with its base line on row y (the first row under the capitals) and
// returns the column where it ends (x + its width). With y = 0 it only measures.
int lcd_tekst(int x, int y, std::string_view tekst);

// Draws a text centred in `szerokosc` pixels from x: at x + (szerokosc - text width) / 2, the
// half rounded toward zero. Returns where it ends.
int lcd_tekst_srodek(int x, int y, int szerokosc, std::string_view tekst);

// Draws icon `numer` (czcionki.h) with its hot spot at (x, y); unknown numbers draw nothing.
void lcd_ikona(int x, int y, int numer);

// Inverts every pixel whose bit is set in a bitmap (bytes per row, rows, the rows with the
// leftmost pixel in the top bit), its top left corner at (x, wiersz). Rows the bitmap's bytes
// do not hold are not drawn.
void lcd_blit(int x, int wiersz, std::span<const std::uint8_t> bitmapa);
