/*
 * Reads and writes the formula area of the image. czytaj_obszar cuts the bytes at each zero into
 * codes until it has enough, reaches the area's bound or meets the end marker. upakuj_formuly does
 * the reverse, appending a zero after each code and then the marker, and reserves its buffer with
 * zajete_miejsce.
 */
#include "formuly/obszar.h"

#include <algorithm>

std::vector<kod_formuly> czytaj_obszar(std::span<const std::uint8_t> obszar, std::size_t liczba) {
  std::vector<kod_formuly> kody;
  const std::size_t granica = std::min(obszar.size(), OBSZAR_FORMUL);
  std::size_t p = 0;
  while (kody.size() < liczba && p < granica && obszar[p] != KONIEC_OBSZARU) {
    const auto poczatek = obszar.begin() + std::ptrdiff_t(p);
    const auto zero = std::find(poczatek, obszar.begin() + std::ptrdiff_t(granica), 0);
    // A code with no zero before the bound is not taken, and the walk stops there.
    if (zero == obszar.begin() + std::ptrdiff_t(granica)) break;
    kody.emplace_back(poczatek, zero);
    // The next code starts just past this zero.
    p = std::size_t(zero - obszar.begin()) + 1;
  }
  return kody;
}

std::vector<std::uint8_t> upakuj_formuly(const std::vector<kod_formuly>& kody) {
  std::vector<std::uint8_t> obszar;
  // The extra byte is the end marker.
  obszar.reserve(zajete_miejsce(kody) + 1);
  for (const kod_formuly& k : kody) {
    obszar.insert(obszar.end(), k.begin(), k.end());
    obszar.push_back(KF_KONIEC);
  }
  obszar.push_back(KONIEC_OBSZARU);
  return obszar;
}

std::size_t zajete_miejsce(const std::vector<kod_formuly>& kody) {
  std::size_t n = 0;
  for (const kod_formuly& k : kody) n += k.size() + 1;
  return n;
}
