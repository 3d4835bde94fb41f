// What the rest of the model asks of the thresholds and totalisers of a value.
#pragma once

#include <cstdint>

// True when thresholds can be set for value v.
bool progi_wartosci(std::uint8_t v);
// True when totalisers can be set for value v.
bool sumatory_wartosci(std::uint8_t v);
// Bit t set: totaliser t (1, 2, H, L) of value v is switched on.
std::uint8_t maska_sumatorow(std::uint8_t v);
// Thresholds and totalisers of value v back to their defaults (a removed value keeps none).
void domyslne_progi_i_sumatory(std::uint8_t v);
// Thresholds of value v back to their defaults.
void domyslne_progi(std::uint8_t v);
// Before value v takes a unit of another quantity: totalisers counting in the old one go off
// once the user agrees. False when the user refuses, and the caller puts the unit back.
bool sumatory_ustepuja(std::uint8_t v);
