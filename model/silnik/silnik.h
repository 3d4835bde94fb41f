// Codes shared by the engine and the families that answer it: element flags, action codes and
// command bytes.
#pragma once

#include <cstdint>

class sett_fp3;

// `polecenie`: what the walk through the tree is to do.
enum : std::uint8_t {
  POLECENIE_OPISZ = 1,       // describe
  POLECENIE_PODPOWIEDZ = 2,  // hint
  POLECENIE_WYKONAJ = 3,     // act
  POLECENIE_WYNIK_OKNA = 4,  // take the result of the dialog on top
};

// `flagi_elm`.
enum : std::uint8_t {
  FLAGA_WIDOCZNY = 1,
  FLAGA_AKTYWNY = 2,
  FLAGA_WYROZNIONY = 4,
  FLAGA_ZAZNACZONY = 8,
  FLAGA_EDYTOWALNY = 16,
  FLAGA_INNY_PRZYCISK = 0x80,  // the event came from a mouse button other than the left one
};
constexpr std::uint8_t FLAGI_OPISU = FLAGA_WIDOCZNY | FLAGA_AKTYWNY | FLAGA_EDYTOWALNY;

// `co_dalej` beyond the refreshes of an accept (parametry/opcja.h): dialogs, menus, imports.
enum : std::uint8_t {
  CD_ZAMKNIJ = 4,
  CD_ZAMKNIJ_ODSWIEZ = 6,
  CD_ZAMKNIJ_PRZEBUDUJ = 7,
  CD_MENU = 8,
  CD_PLIK = 9,
};

// `komenda` bytes. In the editor:
enum : std::uint8_t {
  KOM_COFNIJ = 0,          // undo
  KOM_PONOW = 1,           // redo
  KOM_WSTECZ = 2,          // back in the place history
  KOM_NAPRZOD = 3,         // forward in the place history
  KOM_GRUPA = 3,           // 3 + g: go to screen group g (1-11)
  KOM_KONTEKST = 128,      // 128 + n: item n of the pending context (both modes)
  KOM_ZAMKNIJ_OKNO = 255,  // close the top dialog (both modes)
};
// In the wizard; any other byte below 128 is next.
enum : std::uint8_t { KOM_KREATOR_WSTECZ = 0, KOM_KREATOR_DALEJ = 1, KOM_KREATOR_KONIEC = 2 };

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
