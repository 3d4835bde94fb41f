// Creating a settings set, for each device family.
#include <benchmark/benchmark.h>

#include "model/sett.h"

static void NoweUstawienia(benchmark::State& stan) {
  const int typ = int(stan.range(0));
  for (auto _ : stan) benchmark::DoNotOptimize(nowe_ustawienia(typ));
}
BENCHMARK(NoweUstawienia)->Arg(6)->Arg(8);
