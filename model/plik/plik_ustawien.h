// The byte layout of one settings set, shared by settings files, register records and the
// built-in typical sets: version name, check byte, media memory, users block, settings image.
#pragma once

#include <array>
#include <cstdint>

#include "model/sett.h"

class sett_fp3;

constexpr std::size_t ROZMIAR_BLOKU_UZYTKOWNIKOW = 394;
// The users block ends with its checksum over the bytes before it.
constexpr std::size_t POZYCJA_SUMY_UZYTKOWNIKOW = ROZMIAR_BLOKU_UZYTKOWNIKOW - 2;
constexpr std::size_t NAJDLUZSZA_NAZWA_WERSJI = 29;
// The file's fixed parts besides the version name: zero, check byte, media length, media
// checksum, users block, image.
constexpr std::size_t STALA_CZESC_PLIKU = 1 + 1 + 2 + 2 + ROZMIAR_BLOKU_UZYTKOWNIKOW + 11264;
// Every name of the version table is this long, and a name is retried only with its last
// characters replaced: a name of another length is never accepted.
constexpr std::size_t DLUGOSC_NAZWY_WERSJI = 10;
// The shortest set the reader accepts: such a name and the fixed parts, without media.
constexpr std::size_t NAJKROTSZY_ZESTAW = DLUGOSC_NAZWY_WERSJI + STALA_CZESC_PLIKU;

// Integrity constants that make a file this program's own; writer and reader share them.
constexpr std::uint16_t DODATEK_SUMY_OBRAZU = 0x5A17;
constexpr std::uint16_t SKLADNIK_SUMY_UZYTKOWNIKOW = 0x2C6E;

struct wpis_wersji {
  const char* nazwa;
  std::uint8_t starsza;  // written by an earlier version
  std::uint16_t dodatek_sumy;
  std::uint32_t rozmiar_obrazu;
  int typ;
};
extern const wpis_wersji tabela_wersji[];

// The users block of `u`, and back. Packing leaves the checksum bytes 0: undo snapshots pack the
// users at every change and need no checksum; the writer adds it.
std::array<std::uint8_t, ROZMIAR_BLOKU_UZYTKOWNIKOW> pakuj_uzytkownikow(const sett_fp3& u);
void rozpakuj_uzytkownikow(sett_fp3& u, const std::uint8_t* blok);
// The checksum of a users block, over the bytes before its checksum.
std::uint16_t suma_uzytkownikow(const std::uint8_t* blok);
// Defaults of a new set's users block.
void domyslni_uzytkownicy(sett_fp3& u);
// The image checksum with the addend of the set's version.
std::uint16_t suma_obrazu(const std::uint8_t* obraz, std::uint16_t dodatek);
