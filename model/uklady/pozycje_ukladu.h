// Settings of a main system beside its installation: the gas, the reference point and the
// detection of steam approaching saturation, with the properties derived from them.
#pragma once

#include <cstdint>
#include <string>

#include "drzewo/par.h"
#include "para/wlasciwosci.h"
#include "parametry/opcja.h"

// The gas of a system: a named gas, or "Other ..." with the density typed in.
class Par_Gaz : public Par_Liczba {
 public:
  static constexpr std::uint8_t INNY = 9;
  explicit Par_Gaz(std::uint8_t uklad);

  void domyslna() override;
  void edycja() override;

  // density x temperature / pressure of the chosen gas in kg K/J; 0 for "Other ...".
  float wspolczynnik() const;

  const std::uint8_t uklad;
};

// The properties of water or steam at the system's reference pressure and temperature; shown
// only, never stored.
class PktOdn : public Par_Poj {
 public:
  explicit PktOdn(std::uint8_t uklad);

  bool raport(std::string& linia) override;
  void edycja() override;

  const std::uint8_t uklad;
};

// Detection of superheated steam approaching its saturation curve.
class Par_NP : public Par_Gr {
 public:
  enum : std::uint8_t { WYKRYWAJ = 0, MARGINES, ALARM, STEROWANIE, ZDARZENIE, SMS, LICZBA };
  Par_NP();
  bool widoczna(std::uint8_t i) override;
};

// The density of the system's gas at its reference point in kg/m3 or, `wspolczynnik` asked,
// the gas coefficient density x temperature / pressure in kg K/J.
float gestosc_gazu(std::uint8_t s, bool wspolczynnik);

// Water or steam at the system's reference point; the enthalpy in J/kg.
wlasciwosci_plynu wlasciwosci_odniesienia(std::uint8_t s);
