// Writes a well-formed characteristic record (no pairs) into a set's media memory, so that tests
// can fill the memory with records the set keeps when it reads its memory again.
#pragma once

#include <cstring>

#include "media/media.h"
#include "sett_fp3.h"

inline void wpisz_rekord_charakterystyki(sett_fp3& u, std::size_t gdzie, std::size_t dlugosc,
                                         std::uint8_t id, const char* nazwa = "Test") {
  std::uint8_t* r = u.pamiec_mediow.data() + gdzie;
  r[2] = std::uint8_t(dlugosc);
  r[3] = std::uint8_t(dlugosc >> 8);
  r[4] = id;
  std::memset(r + 5, 0, 13);
  std::memcpy(r + 5, nazwa, std::strlen(nazwa));
  std::memset(r + 18, 0, 4);  // no second table, no pairs
  const std::uint16_t suma = suma_rekordu(r, dlugosc);
  r[0] = std::uint8_t(suma);
  r[1] = std::uint8_t(suma >> 8);
  u.dlugosc_mediow = std::uint32_t(gdzie + dlugosc);
}
