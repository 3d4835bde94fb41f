// The model operations on the eight built-in typical sets (argument: the set, 0-3 metric, 4-7
// imperial, each by fuel), which are what users open every day: loading, saving, the report, one
// edit and its undo. The budget of each is 0.1 ms.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "model/kody_sett.h"
#include "model/sett.h"
#include "pelna_pamiec_mediow.h"
#include "typowe.h"

namespace {

constexpr int LICZBA_TYPOWYCH = 8;
// Graph 100% of the value on the values screen, and the normal pressure among the device's own
// settings: an edit inside a value's own group and one in the root menu.
constexpr std::uint32_t WYKRES_100 = 0x21000004, CISNIENIE_NORMALNE = 0x36000030;
constexpr int GRUPA_WARTOSCI = 3, GRUPA_URZADZENIA = 8;

const bajty& typowy(int n) {
  static const std::array<bajty, LICZBA_TYPOWYCH> zestawy = [] {
    std::array<bajty, LICZBA_TYPOWYCH> z;
    for (int i = 0; i < LICZBA_TYPOWYCH; ++i)
      z[std::size_t(i)] = zestaw_typowy(PIERWSZE_PALIWO + i % 4, i >= 4);
    return z;
  }();
  return zestawy[std::size_t(n)];
}

void typowe(benchmark::internal::Benchmark* b) {
  for (int i = 0; i < LICZBA_TYPOWYCH; ++i) b->Arg(i);
}

// An edit (0 the value's graph, 1 the normal pressure): its element, the screen group it is on
// and the two texts it switches between, metric and imperial.
struct edycja {
  std::uint32_t adres;
  int grupa;
  const char* teksty[2][2];
};
const edycja EDYCJE[] = {
    {WYKRES_100, GRUPA_WARTOSCI, {{"150", "250"}, {"150", "250"}}},
    {CISNIENIE_NORMALNE, GRUPA_URZADZENIA, {{"99.5", "101"}, {"1.05", "1.1"}}}};

// Both texts of the edit are taken and each changes the set.
void sprawdz_zmiane(benchmark::State& stan, sett& s, const char* const* teksty, std::uint32_t a) {
  s.wpisz(a, teksty[0], 0, 0);
  const bajty pierwszy = s.zapisz();
  s.wpisz(a, teksty[1], 0, 0);
  if (s.zapisz() == pierwszy) stan.SkipWithError("the edit changes nothing");
}

// The set with the edit's screen shown, and the edit's texts for its unit system.
struct edytowany {
  std::unique_ptr<sett> s;
  std::uint32_t adres;
  const char* const* teksty;
};
edytowany przygotuj(benchmark::State& stan, const bajty& plik, bool imperialny, int e) {
  const edycja& ed = EDYCJE[e];
  edytowany w{wczytaj_ustawienia(plik), ed.adres, ed.teksty[imperialny ? 1 : 0]};
  w.s->komenda(std::uint8_t(KOM_GRUPA + ed.grupa));
  sprawdz_zmiane(stan, *w.s, w.teksty, w.adres);
  return w;
}

void edytuj(benchmark::State& stan, edytowany w) {
  int i = 0;
  for (auto _ : stan) benchmark::DoNotOptimize(w.s->wpisz(w.adres, w.teksty[++i % 2], 0, 0));
}

// Undo of one edit; the redo between the turns is not timed.
void cofaj(benchmark::State& stan, edytowany w) {
  for (auto _ : stan) {
    benchmark::DoNotOptimize(w.s->komenda(KOM_COFNIJ));
    stan.PauseTiming();
    w.s->komenda(KOM_PONOW);
    stan.ResumeTiming();
  }
}

bajty pelny_typowy(int n) {
  return pelna_pamiec::plik(wczytaj_ustawienia(typowy(n)));
}

}  // namespace

static void NowyTypowy(benchmark::State& stan) {
  const int typ = int(stan.range(0));
  for (auto _ : stan) benchmark::DoNotOptimize(nowe_ustawienia(typ));
}
BENCHMARK(NowyTypowy)->DenseRange(6, 9);

static void WczytajTypowy(benchmark::State& stan) {
  const bajty& plik = typowy(int(stan.range(0)));
  for (auto _ : stan) benchmark::DoNotOptimize(wczytaj_ustawienia(plik));
}
BENCHMARK(WczytajTypowy)->Apply(typowe);

static void ZapiszTypowy(benchmark::State& stan) {
  auto s = wczytaj_ustawienia(typowy(int(stan.range(0))));
  for (auto _ : stan) benchmark::DoNotOptimize(s->zapisz());
}
BENCHMARK(ZapiszTypowy)->Apply(typowe);

static void RaportTypowego(benchmark::State& stan) {
  auto s = wczytaj_ustawienia(typowy(int(stan.range(0))));
  for (auto _ : stan) benchmark::DoNotOptimize(s->raport());
}
BENCHMARK(RaportTypowego)->Apply(typowe);

// Second argument: the edit. Each turn changes the set.
static void EdycjaTypowego(benchmark::State& stan) {
  const int n = int(stan.range(0));
  edytuj(stan, przygotuj(stan, typowy(n), n >= 4, int(stan.range(1))));
}
BENCHMARK(EdycjaTypowego)->ArgsProduct({benchmark::CreateDenseRange(0, 7, 1), {0, 1}});

static void CofnijTypowy(benchmark::State& stan) {
  const int n = int(stan.range(0));
  cofaj(stan, przygotuj(stan, typowy(n), n >= 4, int(stan.range(1))));
}
BENCHMARK(CofnijTypowy)->ArgsProduct({benchmark::CreateDenseRange(0, 7, 1), {0, 1}});

// The typical set with a full media memory: undo snapshots then hold six times as many bytes.
static void WczytajTypowyPelnaPamiec(benchmark::State& stan) {
  const bajty plik = pelny_typowy(int(stan.range(0)));
  if (plik.size() != pelna_pamiec::ROZMIAR_BEZ_MEDIOW + pelna_pamiec::PAMIEC_MEDIOW)
    stan.SkipWithError("the media memory is not full");
  for (auto _ : stan) benchmark::DoNotOptimize(wczytaj_ustawienia(plik));
}
BENCHMARK(WczytajTypowyPelnaPamiec)->Apply(typowe);

static void EdycjaTypowegoPelnaPamiec(benchmark::State& stan) {
  const int n = int(stan.range(0));
  edytuj(stan, przygotuj(stan, pelny_typowy(n), n >= 4, 0));
}
BENCHMARK(EdycjaTypowegoPelnaPamiec)->Arg(0)->Arg(4);

static void CofnijTypowyPelnaPamiec(benchmark::State& stan) {
  const int n = int(stan.range(0));
  cofaj(stan, przygotuj(stan, pelny_typowy(n), n >= 4, 0));
}
BENCHMARK(CofnijTypowyPelnaPamiec)->Arg(0)->Arg(4);
