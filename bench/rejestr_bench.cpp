// Listing the records of a register as large as the program lets one be: of the largest records,
// and of records too short to hold a settings set, which the program passes over.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/plik/plik_ustawien.h"
#include "rejestr/najwieksze_pliki.h"
#include "rejestr/rejestr_ustawien.h"

namespace {

// Records of `dlugosc` bytes each, dated, up to the largest register.
std::vector<std::uint8_t> rejestr_z_rekordow(std::size_t dlugosc) {
  std::vector<std::uint8_t> plik(NAJWIEKSZY_REJESTR, 0);
  const std::uint8_t naglowek[] = {
      std::uint8_t(dlugosc), std::uint8_t(dlugosc >> 8), 7, 0, 24, 2, 29, 12, 30};
  for (std::size_t p = 0; p + dlugosc <= plik.size(); p += dlugosc)
    std::copy(std::begin(naglowek), std::end(naglowek), plik.begin() + std::ptrdiff_t(p));
  return plik;
}

}  // namespace

static void CzytajRejestr(benchmark::State& stan) {
  const std::vector<std::uint8_t> plik = rejestr_z_rekordow(std::size_t(stan.range(0)));
  for (auto _ : stan)
    benchmark::DoNotOptimize(czytaj_rejestr(plik.data(), plik.size(), NAJKROTSZY_ZESTAW));
}
BENCHMARK(CzytajRejestr)->Arg(NAJDLUZSZY_REKORD_REJESTRU)->Arg(9)->Unit(benchmark::kMillisecond);
