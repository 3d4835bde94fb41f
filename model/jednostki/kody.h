// Unit codes: one byte that names a unit of the table, the unit of an input or the unit of a
// value. A parameter that stores the code of an input's or a value's unit follows that unit as
// it changes.
#pragma once

#include <cstdint>
#include <string>

#include "jednostki/jednostki.h"

// Codes from KOD_WEJSCIA on stand for the unit of an input, which is that of the value it
// carries, from KOD_WARTOSCI on for the unit of a value.
constexpr std::uint8_t KOD_WEJSCIA = 128, KOD_WARTOSCI = KOD_WEJSCIA + 12;

// Text of unit code `kod` (a unit of the table, the unit of an input or of a value); "" when
// the code names nothing.
std::string tekst_jednostki(std::uint8_t kod);
// The unit record of unit code `kod`; one without unit when the code names nothing.
jednostka jednostka_kodu(std::uint8_t kod);
// The unit code that stands for the unit of value v, whichever it is at the time.
std::uint8_t kod_jednostki_wartosci(std::uint8_t v);
// The unit code that stands for the unit of input n: that of the value it carries.
std::uint8_t kod_jednostki_wejscia(std::uint8_t n);
