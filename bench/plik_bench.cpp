// Saving, loading and writing the report of a settings set, for each device family.
#include <benchmark/benchmark.h>

#include "model/sett.h"
#include "pelna_pamiec_mediow.h"

// Each benchmark runs once for each of the two device types, 6 and 8, given to `nowe_ustawienia`.
static void Zapisz(benchmark::State& stan) {
  auto s = nowe_ustawienia(int(stan.range(0)));
  for (auto _ : stan) benchmark::DoNotOptimize(s->zapisz());
}
BENCHMARK(Zapisz)->Arg(6)->Arg(8);

static void Wczytaj(benchmark::State& stan) {
  // The file is made once, before the loop, so only the loading is timed.
  const bajty plik = nowe_ustawienia(int(stan.range(0)))->zapisz();
  // The loaded set is a temporary, so the timing also includes deleting it at the end of each
  // turn.
  for (auto _ : stan) benchmark::DoNotOptimize(wczytaj_ustawienia(plik));
}
BENCHMARK(Wczytaj)->Arg(6)->Arg(8);

// A full media memory: the checksums then run over six times as many bytes.
static void ZapiszPelnaPamiecMediow(benchmark::State& stan) {
  const bajty plik = pelna_pamiec::plik(int(stan.range(0)));
  // A full memory gives 10 + 11664 + 65472 = 77146 bytes; any other size means the filling fell
  // short, and the benchmark is marked as skipped.
  if (plik.size() != pelna_pamiec::ROZMIAR_BEZ_MEDIOW + pelna_pamiec::PAMIEC_MEDIOW)
    stan.SkipWithError("the media memory is not full");
  // The save is timed on a set loaded from that file, just as the program holds it after opening
  // one.
  auto s = wczytaj_ustawienia(plik);
  for (auto _ : stan) benchmark::DoNotOptimize(s->zapisz());
}
BENCHMARK(ZapiszPelnaPamiecMediow)->Arg(6)->Arg(8);

static void WczytajPelnaPamiecMediow(benchmark::State& stan) {
  const bajty plik = pelna_pamiec::plik(int(stan.range(0)));
  if (plik.size() != pelna_pamiec::ROZMIAR_BEZ_MEDIOW + pelna_pamiec::PAMIEC_MEDIOW)
    stan.SkipWithError("the media memory is not full");
  for (auto _ : stan) benchmark::DoNotOptimize(wczytaj_ustawienia(plik));
}
BENCHMARK(WczytajPelnaPamiecMediow)->Arg(6)->Arg(8);

static void Raport(benchmark::State& stan) {
  auto s = nowe_ustawienia(int(stan.range(0)));
  for (auto _ : stan) benchmark::DoNotOptimize(s->raport());
}
BENCHMARK(Raport)->Arg(6)->Arg(8);
