// The built-in typical R740 sets: a boiler house configured for one fuel in one unit system, built
// through the set's public operations exactly as a user builds it on the screens.
#pragma once

#include <stdexcept>
#include <string>

#include "model/sett.h"

// Fuel codes as the new-settings fuel dialog gives them.
enum paliwo_typowe : int {
  PALIWO_GAZ_QS = 1,  // gas, quick start
  PALIWO_GAZ = 2,
  PALIWO_OLEJ = 3,
  PALIWO_WEGIEL = 4,
};
constexpr int PIERWSZE_PALIWO = PALIWO_GAZ_QS, OSTATNIE_PALIWO = PALIWO_WEGIEL;

// A step the model refused, or a device message it showed while the set was being built.
struct blad_typowego : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The settings-set bytes of the typical set; throws `blad_typowego` naming the refused step.
// Leaves the device texts in English and the model's default message handler installed.
bajty zestaw_typowy(int paliwo, bool imperialny);

// The file (and resource) name: r740_met_N.set or r740_imp_N.set.
std::string nazwa_typowego(int paliwo, bool imperialny);
