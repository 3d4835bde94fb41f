#include "rejestr/rejestr_ustawien.h"

#include <cstdio>

#include "model/bajty_le.h"

namespace {
constexpr std::size_t NAGLOWEK_DATY = 7;  // the header length when only the date follows it
constexpr char PIERWSZY_ZNAK_K740 = 'K';  // of the K740 version name

}  // namespace

rejestr_ustawien czytaj_rejestr(const std::uint8_t* dane, std::size_t rozmiar) {
  rejestr_ustawien r;
  std::size_t p = 0;
  while (p + 2 + NAGLOWEK_DATY <= rozmiar) {
    const std::size_t l = czytaj16(dane + p);
    const std::size_t h = czytaj16(dane + p + 2);
    if (h < NAGLOWEK_DATY || l < h + 2 || l > rozmiar - p) break;
    const std::uint8_t* data = dane + p + 4;
    char opis[40];
    std::snprintf(opis, sizeof opis, "%04d-%02d-%02d   %02d:%02d", 2000 + data[0], data[1], data[2],
                  data[3], data[4]);
    if (r.rekordy.empty())
      r.urzadzenie = l > 2 + NAGLOWEK_DATY && dane[p + 2 + NAGLOWEK_DATY] == PIERWSZY_ZNAK_K740
                         ? "K740"
                         : "R740";
    r.rekordy.push_back({p + h + 2, l - h - 2, opis});
    p += l;
  }
  return r;
}
