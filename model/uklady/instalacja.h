// The installation record of a main system and what follows from it alone: the states of the
// system's 18 values and the medium letters of its two flows.
#pragma once

#include <array>
#include <cstdint>

#include "wartosci/wartosci.h"

// Medium-state codes of a flow. Codes from KOD_PIERWSZE_MEDIUM on are media of the media
// memory, by their id.
enum : std::uint8_t {
  KOD_PARA_PRZEGRZANA = 0,
  KOD_PARA_NASYCONA_Z_CISNIENIA = 1,
  KOD_PARA_NASYCONA_Z_TEMPERATURY = 2,
  KOD_WODA_Z_CISNIENIEM = 3,
  KOD_WODA_CISNIENIE_NOMINALNE = 4,
  KOD_KONDENSAT_WRZACY = 5,
  KOD_CIECZ = 6,  // a liquid whose medium is not chosen yet
  KOD_WODA = 7,
  KOD_WODA_PRZED_CISNIENIEM = 8,  // water before the pressure question
  KOD_PARA = 9,                   // steam before the steam-state question
  KOD_GAZ_NOMINALNY = 10,
  KOD_GAZ_Z_CISNIENIEM = 11,
  KOD_GAZ_Z_TEMPERATURA = 12,
  KOD_GAZ_Z_CISNIENIEM_I_TEMPERATURA = 13,
  KOD_BRAK = 14,
  KOD_PIERWSZE_MEDIUM = 15,
};

// How a flow is measured.
enum : std::uint8_t {
  METODA_BRAK = 0,
  METODA_FORMULA = 1,
  METODA_MASOWY = 2,
  METODA_OBJETOSCIOWY = 3,
  METODA_ZWEZKA = 4,  // a differential-pressure device
};

// The positions of a main system's 18 values.
namespace pozycje_ukladu {
enum : std::uint8_t {
  MOC = 0,
  MOC_1,
  MASA_1,
  OBJETOSC_1,
  CISNIENIE_1,
  TEMPERATURA_1,
  GESTOSC_1,
  ENTALPIA_1,
  ROZNICA_CISNIEN_1,
  MOC_2,
  MASA_2,
  OBJETOSC_2,
  TEMPERATURA_2,
  GESTOSC_2,
  ENTALPIA_2,
  ROZNICA_CISNIEN_2,
  ROZNICA_TEMPERATUR,
  WSPOLCZYNNIK
};
}  // namespace pozycje_ukladu

// Variants of an installation.
enum : std::uint8_t { JEDEN_PRZEPLYW = 0, OBIEG_ZAMKNIETY = 1, DWA_PRZEPLYWY = 2 };

// Flags: heating or cooling for liquids, the kind of a steam installation, the corrected volume
// unit of a gas.
enum : std::uint8_t {
  FLAGA_CHLODZENIE = 0,
  FLAGA_GRZANIE = 1,
  FLAGA_PARA = 1,
  FLAGA_WYTWARZANIE_PARY = 2,
  FLAGA_OBJETOSC_SKORYGOWANA = 1,
  FLAGA_PUSTA = 3,
};

struct instalacja {
  std::uint8_t kod1 = KOD_BRAK, kod2 = KOD_BRAK;
  std::uint8_t metoda1 = METODA_BRAK, metoda2 = METODA_BRAK;
  std::uint8_t wariant = JEDEN_PRZEPLYW;
  std::uint8_t flaga = FLAGA_PUSTA;

  bool operator==(const instalacja&) const = default;
  bool pusta() const { return kod1 == KOD_BRAK; }
};

// States of the pressure and temperature of a flow with a medium code (STAN_BRAK: the nominal
// constant stands in, STAN_MIERZONA, or STAN_OBECNA: from the saturation line), and the medium
// letter (a space for a liquid whose medium is not chosen, 0 for code KOD_BRAK).
struct stan_kodu {
  std::uint8_t cisnienie, temperatura;
  char litera;
};
stan_kodu opis_kodu(std::uint8_t kod);

bool kod_gazu(std::uint8_t kod);
bool kod_z_pamieci(std::uint8_t kod);

using stany_ukladu = std::array<std::uint8_t, WARTOSCI_UKLADU>;
// The states (STAN_BRAK .. STAN_UKRYTA_LINIA) the record gives the system's 18 values.
stany_ukladu typy_wartosci(const instalacja& r);
// The medium letter of flow 1 or 2 (przeplyw 0 or 1) as its code gives it.
char litera_medium(const instalacja& r, std::uint8_t przeplyw);
// The superscripts of the 18 values: the medium letters, or the language's supply and return
// letters when both flows carry the same medium; 0 where a position has none.
std::array<char, WARTOSCI_UKLADU> indeksy_gorne(const instalacja& r);
