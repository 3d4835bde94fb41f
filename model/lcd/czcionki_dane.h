// The glyph patterns of the LCD fonts and the icon table, written by generuj_czcionki.py into
// czcionki_dane.cpp. Glyphs come from the public-domain "Fixed" bitmap fonts of Debian's package
// xfonts-base, cut to their ink; the icons, the small indices and the letters of font 0 whose
// widths follow the device's text font are drawn in the script.
//
// Glyphs are keyed by Unicode character, not by device code: which code shows which character
// is the device character set's business (teksty/znaki.h), and czcionki.cpp lays the glyphs out
// by code from it.
#pragma once

#include <cstdint>
#include <span>

// One character of a font: where its glyph starts in the font's bytes.
struct wzor_znaku {
  char32_t znak;
  std::uint16_t poczatek;
};

// The glyphs of one font, sorted by character. A glyph is in the device format: advance width,
// height above the base line, then a bitmap (bytes per row, rows, the rows with the leftmost
// pixel in the top bit); a blank glyph (space) is 0 and its advance width.
struct wzory_czcionki {
  std::span<const wzor_znaku> znaki;
  std::span<const std::uint8_t> bajty;
};

// Fonts 0 to 4 by number; number 2 has no glyphs.
constexpr int LICZBA_CZCIONEK = 5;
extern const wzory_czcionki WZORY_CZCIONEK[LICZBA_CZCIONEK];

// The device icon table: 16-bit offsets (low byte first) from the table's start, one per icon
// number, then the icons, each x offset, y offset and a bitmap.
extern const std::span<const std::uint8_t> TABLICA_IKON;
