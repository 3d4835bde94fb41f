// A settings set whose media memory is full, as a user fills it through the media screen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/sett.h"

namespace pelna_pamiec {

constexpr std::uint32_t DODAJ_MEDIUM = 0x37000004, DODAJ_CHARAKTERYSTYKE = 0x37000006;
constexpr std::size_t ROZMIAR_BEZ_MEDIOW = 10 + 11664, PAMIEC_MEDIOW = 65472;

// One table of `pary` pairs with ascending temperatures, as the import reads it.
inline std::string tabela(int pary) {
  std::string t;
  for (int i = 0; i < pary; ++i) t += std::to_string(i - 40) + " " + std::to_string(900 - i) + "\n";
  return t;
}

// The file of set `s` with such a memory: 16 media and 16 characteristics of 32 blocks each, the
// last characteristic one block shorter so that the records take all of the memory. Its size is
// ROZMIAR_BEZ_MEDIOW + PAMIEC_MEDIOW.
inline bajty plik(std::unique_ptr<sett> s) {
  ustaw_obsluge_komunikatow([](const std::string&, int) { return true; });
  const std::string symbole = "ABCEFHIJKLMNOQTU";
  // 8 x 253 pairs + 24 = 2048 bytes; 8 x 245 + 24 = 1984.
  for (std::size_t i = 0; i < symbole.size(); ++i) {
    s->klik(DODAJ_MEDIUM, false);
    const std::string p = "#medium Medium" + std::to_string(i) + " " + symbole[i] + "\n" +
                          tabela(127) + "#\n" + tabela(126);
    s->importuj(bajty(p.begin(), p.end()));
  }
  for (int i = 0; i < 16; ++i) {
    s->klik(DODAJ_CHARAKTERYSTYKE, false);
    const std::string p = "#char Char" + std::to_string(i) + "\n" + tabela(i < 15 ? 253 : 245);
    s->importuj(bajty(p.begin(), p.end()));
  }
  ustaw_obsluge_komunikatow({});
  return s->zapisz();
}

// The same for a new set of device type `typ`.
inline bajty plik(int typ) {
  return plik(nowe_ustawienia(typ));
}

}  // namespace pelna_pamiec
