// The device fonts and icons in the device's byte format, as the canvas (lcd.h) draws them.
//
// A font is 192 16-bit offsets (low byte first) from the font's start, one per glyph index, then
// the glyphs: advance width, height above the base line, bitmap (bytes per row, rows, the rows
// with the leftmost pixel in the top bit); a blank glyph is 0 and its advance width. Character
// codes 32-127 and 160-255 interleave: see indeks_glifu.
//
// There are two sets of fonts 0 and 1, one for French texts and one for the other five
// languages; fonts 3 and 4 (the small fonts drawn after 0 and 1) serve every language. The
// glyphs come from czcionki_dane.cpp, keyed by Unicode character; each set is laid out by code
// from the device character set (teksty/znaki.h) on first use:
// - the set of the other five languages shows at each code the Polish-and-English character,
//   else the character of the other group; the French set the other way round;
// - a German, Spanish or Portuguese letter whose code holds a Polish letter is drawn through the
//   letter substitution: the substitute is a code neither group uses, and both sets show that
//   letter there, so the substitution that French texts also take changes nothing for them;
// - fonts 3 and 4 show ASCII, the signs both groups hold on the same code, and the totaliser
//   marks H and L on codes 0xC8 and 0xCC.
#pragma once

#include <array>
#include <cstdint>
#include <span>

// Icons the screens draw. The hot spot (the point given to the draw call) of an instrument on a
// pipe lies on the pipe, taken as a one-pixel line: the standing ones stand on it, the inline
// ones are centred on it and let it run through them. The heat-exchanger arrow ends just left of
// its hot spot; the open-loop mark (a loop whose two flows differ) cuts the pipe between two
// strokes.
enum ikona_lcd : int {
  IKONA_CISNIENIE = 70,                // pressure transmitter, standing
  IKONA_TEMPERATURA = 71,              // temperature sensor, standing
  IKONA_PRZEPLYWOMIERZ_MASOWY = 72,    // inline
  IKONA_PRZEPLYWOMIERZ_OBJETOSC = 73,  // volumetric flowmeter, inline
  IKONA_ZWEZKA = 74,                   // differential-pressure device (orifice plate), inline
  IKONA_PRZEPLYW_OBLICZANY = 75,       // flowrate computed by a formula, inline
  IKONA_STRZALKA_CIEPLA = 76,          // heat-exchanger arrow
  IKONA_KIERUNEK_W_PRAWO = 77,         // flow direction, inline
  IKONA_OBIEG_OTWARTY = 78,            // open-loop mark
  IKONA_KIERUNEK_W_LEWO = 79,          // flow direction, inline
};
constexpr int LICZBA_IKON = 80;  // numbers below 70 are empty icons

// The glyph index of character code c: 2 x ((c mod 128) - 32), plus 1 from 128 on; -1 for the
// codes that have no place in a font (below 32 and 128-159).
int indeks_glifu(unsigned char kod);

// Font `numer` as drawn for device-text language `jezyk` (0-5). Empty for font 2, which has no
// glyphs, and for numbers that name no font.
std::span<const std::uint8_t> czcionka_lcd(int numer, int jezyk);

// The glyph of code `kod` in a font of the format above: its bytes to the font's end, empty when
// the code has no place or the font no valid entry.
std::span<const std::uint8_t> glif_kodu(std::span<const std::uint8_t> czcionka, unsigned char kod);

// The letter substitution of French, German, Spanish and Portuguese texts: code c from 192 on is
// drawn as code zamiany_liter()[c - 192] when that is not 0.
const std::array<std::uint8_t, 64>& zamiany_liter();

// The glyph of a Unicode character in font `numer` as designed, exactly its bytes; empty when the
// font has none.
std::span<const std::uint8_t> wzor_glifu(int numer, char32_t znak);

// The device icon table: 16-bit offsets (low byte first), then each icon: x offset, y offset and a
// bitmap.
std::span<const std::uint8_t> tablica_ikon();
