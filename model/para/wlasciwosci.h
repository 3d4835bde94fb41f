// Water and steam properties as the device computes them: linear interpolation, in single
// precision, in one packed table of the properties on a grid of pressures and temperatures
// (tablica_wlasciwosci.cpp, written by generuj_tablice.py, which also describes the layout).
//
// SI throughout: absolute pressure in Pa, temperature in K, density in kg/m3, specific enthalpy
// in kJ/kg. Outside the grid the nearest cell is extrapolated linearly, as the device does. A NaN
// argument gives NaN, and so does a lookup that a malformed block cannot answer: no argument and
// no block makes a lookup read outside the block.
#pragma once

#include <cstdint>
#include <span>

// Where the table holds (the limits of pressure and temperature parameters).
constexpr float CISNIENIE_MIN = 49999.0f;
constexpr float CISNIENIE_MAX = 16529200.0f;
constexpr float TEMPERATURA_MIN = 273.15f;
constexpr float TEMPERATURA_MAX = 1073.15f;
constexpr float TEMPERATURA_NASYCENIA_MIN = 354.47f;
constexpr float TEMPERATURA_NASYCENIA_MAX = 623.15f;

float temperatura_nasycenia(float p);
float cisnienie_nasycenia(float T);
float gestosc_pary(float p, float T);
float entalpia_pary(float p, float T);
float gestosc_wody(float p, float T);
float entalpia_wody(float p, float T);

struct wlasciwosci_plynu {
  float gestosc;   // kg/m3
  float entalpia;  // kJ/kg
  bool para;       // steam rather than water
};
// Steam strictly above the saturation temperature of the pressure, water at and below it.
wlasciwosci_plynu wlasciwosci_wody_pary(float p, float T);

// The packed table: sub-tables 0-10 (0-6 two-dimensional, 7-10 one-dimensional); the pressure
// axis of each 2-D sub-table is a segment list of OSIE_CISNIEN, kept beside the block.
constexpr int LICZBA_PODTABLIC = 11;
constexpr int LICZBA_OSI_CISNIEN = 7;
constexpr int DLUGOSC_LISTY_OSI = 13;
extern const std::span<const std::uint8_t> TABLICA_WLASCIWOSCI;
extern const std::uint8_t OSIE_CISNIEN[LICZBA_OSI_CISNIEN][DLUGOSC_LISTY_OSI];

// A 1-D sub-table of `blok` at axis coordinate x.
float interpolacja_1d(std::span<const std::uint8_t> blok, int podtablica, float x);

// How a 2-D sub-table's rows count temperature from their reference temperature t.
enum class odchylenie {
  przegrzanie,  // superheat, T - t
  dochlodzenie  // subcooling, t - T
};
// A 2-D sub-table of `blok` whose pressure axis is `os_cisnien`, at pressure coordinate P and
// temperature T.
float interpolacja_2d(std::span<const std::uint8_t> blok, int podtablica,
                      std::span<const std::uint8_t> os_cisnien, float P, float T, odchylenie o);
