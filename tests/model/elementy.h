// What a screen element shows, read through the set's operations as a screen reads it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/sett.h"

// The element's flags after describing it.
inline std::uint8_t flagi(sett& s, std::uint32_t adres) {
  std::uint8_t f = 0;
  s.opis_elementu(adres, f);
  return f;
}

inline std::string wartosc(sett& s, std::uint32_t adres) {
  flagi(s, adres);
  return s.wartosc();
}

// The element's choice list.
inline std::vector<std::string> lista(sett& s, std::uint32_t adres) {
  flagi(s, adres);
  std::uint8_t indeks = 0;
  return s.lista_wyboru(indeks);
}

// Chooses entry `indeks` of the element's list, as a screen does right after describing it.
inline std::uint8_t wybierz_opisany(sett& s, std::uint32_t adres, std::uint8_t indeks) {
  flagi(s, adres);
  return s.wybierz(adres, indeks);
}
