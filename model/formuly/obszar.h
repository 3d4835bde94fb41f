// The formula area of the settings image, right behind the tree's parameters: the codes of all
// formulas in formula order, each followed by a zero byte, then the end marker 0xFF. Codes and
// zeros together take at most OBSZAR_FORMUL bytes.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "formuly/formula.h"

constexpr std::uint8_t KONIEC_OBSZARU = 0xFF;

// The codes of up to `liczba` formulas read from `obszar` (the image from the area's start).
// The walk ends at the end marker, and at a code whose zero does not lie within the area: the
// formulas not read are missing from the result.
std::vector<kod_formuly> czytaj_obszar(std::span<const std::uint8_t> obszar, std::size_t liczba);

// The bytes of the area holding `kody`.
std::vector<std::uint8_t> upakuj_formuly(const std::vector<kod_formuly>& kody);

// How much of the area `kody` take (each code with its zero).
std::size_t zajete_miejsce(const std::vector<kod_formuly>& kody);
