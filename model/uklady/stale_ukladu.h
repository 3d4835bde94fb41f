// The constants of a main system that its formula templates read: nominal and reference
// conditions, the gas data and the steam dryness, each with the unit it is read in.
#pragma once

#include <cstdint>

// The system's constants, as the templates name them.
enum : std::uint8_t {
  STALA_CISNIENIE_NOMINALNE = 0,  // w
  STALA_ENTALPIA_ODNIESIENIA,     // x
  STALA_TEMPERATURA_GAZU,         // U
  STALA_OBJETOSC_GAZU,            // V
  STALA_WSPOLCZYNNIK_GAZU,        // W
  STALA_CISNIENIE_GAZU,           // X
  STALA_SUCHOSC,                  // Y
  STALA_WILGOTNOSC,               // Z
  LICZBA_STALYCH
};

struct stala_ukladu_t {
  float wartosc = 0;           // in the unit below
  std::uint8_t jednostka = 0;  // table entry; 0 for a plain number
};

// Constant `stala` of main system s (0-2) as it stands now; a plain 0 for a system or constant
// that does not exist.
stala_ukladu_t stala_ukladu(std::uint8_t s, std::uint8_t stala);
