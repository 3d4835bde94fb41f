#include "rejestr/rejestr_ustawien.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "model/bajty_le.h"

namespace {
constexpr std::size_t NAGLOWEK_DATY = 7;  // the header length when only the date follows it
constexpr char PIERWSZY_ZNAK_K740 = 'K';  // of the K740 version name
constexpr int STULECIE = 2000;            // of the two-digit years

bool data_istnieje(const std::uint8_t* data) {
  using namespace std::chrono;
  return data[0] <= 99 &&
         year_month_day(year(STULECIE + data[0]), month(data[1]), day(data[2])).ok();
}

bool czas_istnieje(const std::uint8_t* data) {
  return data[3] <= 23 && data[4] <= 59;
}

}  // namespace

rejestr_ustawien czytaj_rejestr(const std::uint8_t* dane, std::size_t rozmiar,
                                std::size_t najkrotsza_tresc) {
  rejestr_ustawien r;
  std::size_t p = 0;
  while (p + 2 + NAGLOWEK_DATY <= rozmiar) {
    const std::size_t l = czytaj16(dane + p);
    const std::size_t h = czytaj16(dane + p + 2);
    if (h < NAGLOWEK_DATY || l < h + 2 || l > rozmiar - p) break;
    // A file of the largest size made of records this short would list millions of them.
    if (l - h - 2 < najkrotsza_tresc) {
      p += l;
      continue;
    }
    const std::uint8_t* data = dane + p + 4;
    // A register with one impossible date is not trusted for any record. The fields are named
    // unpadded, as they were read.
    if (!data_istnieje(data)) {
      rejestr_ustawien blad;
      blad.zla_data =
          std::to_string(data[0]) + '-' + std::to_string(data[1]) + '-' + std::to_string(data[2]);
      return blad;
    }
    if (!czas_istnieje(data)) {
      rejestr_ustawien blad;
      blad.zly_czas = std::to_string(data[3]) + ':' + std::to_string(data[4]);
      return blad;
    }
    char opis[40];
    std::snprintf(opis, sizeof opis, "%04d-%02d-%02d   %02d:%02d", STULECIE + data[0], data[1],
                  data[2], data[3], data[4]);
    if (r.rekordy.empty())
      r.urzadzenie = l > 2 + NAGLOWEK_DATY && dane[p + 2 + NAGLOWEK_DATY] == PIERWSZY_ZNAK_K740
                         ? "K740"
                         : "R740";
    r.rekordy.push_back({p + h + 2, l - h - 2, opis});
    p += l;
  }
  return r;
}
