/*
 * Packs a set's users into the fixed users block and back, gives the checksums of that block and
 * of the settings image, and lists the known version names with their image addends. The writer
 * and the reader both use these same functions, so each offset and addend must stay the same on
 * both sides.
 */
#include "plik/plik_ustawien.h"

#include <cstring>

#include "bajty_le.h"
#include "plik/crc.h"
#include "sett_fp3.h"

namespace {
constexpr std::uint32_t DOMYSLNY_KOD_ADMINISTRATORA = 0;
// Nonzero default access code of a new set; the administrator code defaults to 0.
constexpr std::uint32_t DOMYSLNY_KOD_DOSTEPU = 3846258;
// Ten name bytes, a three-byte code and two bytes of rights.
constexpr std::size_t ROZMIAR_WPISU_UZYTKOWNIKA = 15;
}  // namespace

// The null name ends the table for every lookup; each name is ten characters, as
// DLUGOSC_NAZWY_WERSJI requires.
const wpis_wersji tabela_wersji[] = {
    {"K740 v2.00", 0, DODATEK_SUMY_OBRAZU, ROZMIAR_OBRAZU, K740_METRYCZNY},
    {"R740 v2.00", 0, DODATEK_SUMY_OBRAZU, ROZMIAR_OBRAZU, R740_METRYCZNY},
    {nullptr, 0, 0, 0, 0},
};

std::uint16_t suma_obrazu(const std::uint8_t* obraz, std::uint16_t dodatek) {
  // The sum wraps at 16 bits: a CRC of 0xF000 with addend 0x5A17 gives 0x4A17.
  return std::uint16_t(crc16(obraz, ROZMIAR_OBRAZU - ROZMIAR_SUMY_OBRAZU) + dodatek);
}

std::array<std::uint8_t, ROZMIAR_BLOKU_UZYTKOWNIKOW> pakuj_uzytkownikow(const sett_fp3& u) {
  std::array<std::uint8_t, ROZMIAR_BLOKU_UZYTKOWNIKOW> b{};
  for (std::size_t i = 0; i < LICZBA_UZYTKOWNIKOW; ++i) {
    std::uint8_t* w = b.data() + i * ROZMIAR_WPISU_UZYTKOWNIKA;
    std::memcpy(w, u.uzytkownicy[i].nazwa, 10);
    pisz24(w + 10, u.uzytkownicy[i].kod);
    pisz16(w + 13, u.uzytkownicy[i].prawa);  // the file keeps the low 16 bits
  }
  // The administrator fields sit at fixed offsets after the user entries, not at offsets derived
  // from LICZBA_UZYTKOWNIKOW.
  pisz24(b.data() + 375, u.kod_administratora);
  pisz24(b.data() + 378, u.kod_dostepu);
  std::memcpy(b.data() + 381, u.blok_adm.data(), ROZMIAR_BLOKU_ADM);
  return b;
}

std::uint16_t suma_uzytkownikow(const std::uint8_t* blok) {
  // The same addend is used on reading and writing, so a block checksummed without it fails.
  return std::uint16_t(crc16(blok, POZYCJA_SUMY_UZYTKOWNIKOW) + SKLADNIK_SUMY_UZYTKOWNIKOW);
}

void rozpakuj_uzytkownikow(sett_fp3& u, const std::uint8_t* b) {
  for (std::size_t i = 0; i < LICZBA_UZYTKOWNIKOW; ++i) {
    const std::uint8_t* w = b + i * ROZMIAR_WPISU_UZYTKOWNIKA;
    std::memcpy(u.uzytkownicy[i].nazwa, w, 10);
    u.uzytkownicy[i].kod = czytaj24(w + 10);
    u.uzytkownicy[i].prawa = czytaj16(w + 13);
  }
  u.kod_administratora = czytaj24(b + 375);
  u.kod_dostepu = czytaj24(b + 378);
  std::memcpy(u.blok_adm.data(), b + 381, ROZMIAR_BLOKU_ADM);
}

void domyslni_uzytkownicy(sett_fp3& u) {
  // Value-initialising clears every name, code and right.
  u.uzytkownicy = {};
  u.kod_administratora = DOMYSLNY_KOD_ADMINISTRATORA;
  u.kod_dostepu = DOMYSLNY_KOD_DOSTEPU;
  u.blok_adm.fill(0);
}
