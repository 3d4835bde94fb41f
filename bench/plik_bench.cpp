// Saving, loading and writing the report of a settings set, for each device family.
#include <benchmark/benchmark.h>

#include "model/sett.h"

static void Zapisz(benchmark::State& stan) {
  auto s = nowe_ustawienia(int(stan.range(0)));
  for (auto _ : stan) benchmark::DoNotOptimize(s->zapisz());
}
BENCHMARK(Zapisz)->Arg(6)->Arg(8);

static void Wczytaj(benchmark::State& stan) {
  const bajty plik = nowe_ustawienia(int(stan.range(0)))->zapisz();
  for (auto _ : stan) benchmark::DoNotOptimize(wczytaj_ustawienia(plik));
}
BENCHMARK(Wczytaj)->Arg(6)->Arg(8);

static void Raport(benchmark::State& stan) {
  auto s = nowe_ustawienia(int(stan.range(0)));
  for (auto _ : stan) benchmark::DoNotOptimize(s->raport());
}
BENCHMARK(Raport)->Arg(6)->Arg(8);
