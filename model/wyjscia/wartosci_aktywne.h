// The values and totalisers in use as the output and archive lists offer them.
#pragma once

#include <cstdint>
#include <string>

#include "model/sett.h"

// Edit mode of a list element that asks for the whole list: its element list is then the layout
// of its tiles, one byte per row holding the row's count.
constexpr std::uint8_t TRYB_LISTA_KREATORA = 248;

// True when value v is in use.
bool wartosc_aktywna(std::uint8_t v);
// The values in use in list order.
bajty wartosci_aktywne();
// The value at position m of the values-in-use grid (8 per row); 255 past its end.
std::uint8_t aktywna_na_pozycji(std::uint8_t m);
// The tile layout of the values-in-use grid: a row ends early where a page ends.
bajty wiersze_aktywnych();
// The totaliser code (4 x group + totaliser) at position m of the switched-on totalisers of the
// values in use, 8 per row; 255 past their end.
std::uint8_t sumator_na_pozycji(std::uint8_t m);
// The tile layout of the switched-on totalisers.
bajty wiersze_sumatorow();

// The short text of value v or of its totaliser t, without the padding.
std::string krotki_tekst(std::uint8_t v, std::uint8_t t);

// Totaliser groups: the 7 totalisable values of each main system, then the additional values.
constexpr std::uint8_t LICZBA_GRUP_SUMATOROW = 29;
// The value of totaliser group g; 255 for a group out of range.
std::uint8_t wartosc_grupy(std::uint8_t g);
// The group of value v; 255 when v has no totalisers.
std::uint8_t grupa_wartosci(std::uint8_t v);
