// The device character set and the conversion of device texts to and from the program's UTF-8.
//
// Device texts are bytes: 0-127 are ASCII with the device's conventions (message kind after 0x08,
// symbol codes 0x17-0x1F, "&" a non-breaking blank, 0x7F a possible word break, a backtick and c
// the glyph c + 128); 128-255 are letters and signs whose meaning depends on the language group.
#pragma once

#include <string>
#include <string_view>

// Language groups share one code table: 0 Polish and English, 1 French, German, Spanish and
// Portuguese.
constexpr int LICZBA_GRUP_ZNAKOW = 2;
int grupa_jezyka(int jezyk);

// One device byte of 128-255 as a Unicode character, 0 when the group's table leaves it empty.
char32_t znak_unicode(unsigned char bajt, int grupa);
// The device byte of a Unicode character from 128 on, 0 when the group cannot hold it.
unsigned char bajt_urzadzenia(char32_t znak, int grupa);

// The character-set layer alone, exact inverses of each other on every byte the group's table
// holds: ASCII and control bytes pass unchanged, nothing of the text conventions is applied.
// Bytes the table leaves empty, characters the group cannot hold and malformed UTF-8 are dropped;
// `utracone` (when given) counts what utf8_na_znaki dropped.
std::string znaki_na_utf8(std::string_view bajty, int grupa);
std::string utf8_na_znaki(std::string_view utf8, int grupa, int* utracone = nullptr);

// Conversion modes: bits 0-2 choose the direction (0 = typed UTF-8 to device bytes, otherwise
// device bytes to UTF-8), bit 3 folds line breaks.
enum tryb_konwersji : int {
  TK_WPISANY = 0,     // typed text to device bytes; what the device cannot hold is dropped
  TK_OPIS = 1,        // labels, values, units and choice lists
  TK_RAPORT = 2,      // the settings report
  TK_PODPOWIEDZ = 9,  // hints
  TK_KOMUNIKAT = 10,  // message boxes
};

// The conversion in the given language group.
std::string konwertuj_tekst(std::string_view tekst, int tryb, int grupa);
// The conversion in the group of the current text language: in place, and as a copy.
void tekst_do_windows(std::string& tekst, int tryb);
std::string tekst_windows(std::string_view tekst, int tryb);

// The text of a file from outside (an import file) as UTF-8: as it is when the whole file is
// valid UTF-8, a leading byte-order mark dropped; otherwise every byte read in the Windows code
// page of the language group, 1250 for group 0 and 1252 for group 1, as editors save plain text
// on systems of those languages.
std::string tekst_pliku_utf8(std::string_view plik, int grupa);
