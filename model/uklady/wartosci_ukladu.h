// What a main system's installation record does to the rest of the set: the states and letters
// of its 18 values, and the medium it reports.
#pragma once

#include <cstdint>

#include "uklady/instalacja.h"

class Par_Form;
class Par_UklP;

// Main system s (0-2) of the current set; nullptr when it does not exist.
Par_UklP* uklad_glowny(std::uint8_t s);

// Gives each of the 18 values of main system s its state (from the record, or `stany` when
// given) and its medium letter; a value coming into existence starts from its defaults.
void ustaw_wartosci_ukladu(const instalacja& r, std::uint8_t s,
                           const stany_ukladu* stany = nullptr);

// Gives each computed value of main system s the formula of its position's template; the other
// values have none.
void zainstaluj_formuly_ukladu(const instalacja& r, std::uint8_t s);

// The user's formula by which value v, the mass flow of a flow of a main system, is computed;
// nullptr for any other value, or while the flow is measured.
Par_Form* formula_przeplywu(std::uint8_t v);

// Medium code of main system s: 0-13 water, steam and gas states, 14 none, 15 on stored media.
std::uint8_t kod_medium(std::uint8_t s);
// True when a main measuring system uses the medium `id`; a record in use is not removed.
bool medium_w_uzyciu(std::uint8_t id);
