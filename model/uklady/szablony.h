// The formulas of a main system's computed values: the template each position takes from the
// installation record, and its byte code for system s.
#pragma once

#include <cstdint>
#include <string>

#include "formuly/kod.h"
#include "uklady/instalacja.h"

// The template of a position: capitals A-R the system's 18 values, S and T the pressures of
// the two flows, a-v the physics functions, U-Z, w and x the system's constants. Empty for a
// position with none (a measured one, or a flow computed by the user's own formula).
std::string szablon_wartosci(const instalacja& r, std::uint8_t pozycja);

// The template of a position translated into byte code for main system s (0-2).
kod_formuly kod_szablonu(const instalacja& r, std::uint8_t s, std::uint8_t pozycja);
