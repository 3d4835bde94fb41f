// Codes shared by the engine and the families that answer it: what the walk through the tree is
// to do, beside the codes that cross the settings interface (kody_sett.h).
#pragma once

#include <cstdint>

#include "kody_sett.h"

class sett_fp3;

// `polecenie`: what the walk through the tree is to do.
enum : std::uint8_t {
  POLECENIE_OPISZ = 1,       // describe
  POLECENIE_PODPOWIEDZ = 2,  // hint
  POLECENIE_WYKONAJ = 3,     // act
  POLECENIE_WYNIK_OKNA = 4,  // take the result of the dialog on top
};

constexpr std::uint8_t FLAGI_OPISU = FLAGA_WIDOCZNY | FLAGA_AKTYWNY | FLAGA_EDYTOWALNY;

// The commands that the engine's parts share.
std::uint8_t cofnij_zmiane(sett_fp3& u);
std::uint8_t ponow_zmiane(sett_fp3& u);
// Takes the set back to the current undo snapshot, the screen item included.
void przywroc_biezaca_migawke(sett_fp3& u);
std::uint8_t wykonaj_kontekst(sett_fp3& u, std::uint8_t n);
// The main-screen row code (entry in the low 5 bits, totaliser 1-4 above them) of the tile of
// section 53 at `adres`: row 1 the page's values, rows 2 on their totalisers; 255 when the
// address names no tile the lists hold now.
std::uint8_t kod_kafelka(const sett_fp3& u, std::uint32_t adres);
