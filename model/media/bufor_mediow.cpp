/*
 * Keeps one spare media buffer per thread in zapasowy. wez_bufor_mediow takes it and zero-fills
 * it, reallocating when the size differs; oddaj_bufor_mediow refills the slot only when it is
 * empty.
 */
#include "media/bufor_mediow.h"

#include <algorithm>
#include <utility>

namespace {
thread_local std::vector<std::uint8_t> zapasowy;
}

std::vector<std::uint8_t> wez_bufor_mediow(std::size_t rozmiar) {
  std::vector<std::uint8_t> bufor;
  bufor.swap(zapasowy);
  if (bufor.size() == rozmiar)
    std::fill(bufor.begin(), bufor.end(), 0);
  else
    bufor.assign(rozmiar, 0);
  return bufor;
}

void oddaj_bufor_mediow(std::vector<std::uint8_t>&& bufor) {
  if (zapasowy.empty()) zapasowy = std::move(bufor);
}
