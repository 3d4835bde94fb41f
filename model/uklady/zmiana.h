// Reconfiguring a main system from a new installation record.
#pragma once

#include <cstdint>

#include "uklady/instalacja.h"

// Gives main system s the record `nowy`: its values take their new states and letters and the
// measured ones go back to their inputs where they still may. Refused, with the device notice,
// when a formula reads a value the new installation removes, or when an additional value of the
// system would share a symbol with a value of the new installation; a refused change leaves
// everything as it was. False when refused.
bool zmien_uklad(std::uint8_t s, const instalacja& nowy);
