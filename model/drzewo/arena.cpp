#include "drzewo/arena.h"

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <new>

#include "sett_fp3.h"

namespace {

// A set's tree takes 106 KB, the same in every set: it fits one block, which stays under the
// size the heap would map and unmap for each set.
constexpr std::size_t WYROWNANIE_BLOKU = alignof(std::max_align_t);
constexpr std::size_t ROZMIAR_BLOKU = 112 * 1024;
static_assert(ROZMIAR_BLOKU % WYROWNANIE_BLOKU == 0);

arena_drzewa* zywe = nullptr;  // the newest first

}  // namespace

struct alignas(WYROWNANIE_BLOKU) arena_drzewa::blok {
  blok* nastepny;
  std::byte* koniec;
  std::byte* dane() { return reinterpret_cast<std::byte*>(this + 1); }
};

arena_drzewa::arena_drzewa() : nastepna_(zywe) {
  if (zywe) zywe->poprzednia_ = this;
  zywe = this;
}

arena_drzewa::~arena_drzewa() {
  (poprzednia_ ? poprzednia_->nastepna_ : zywe) = nastepna_;
  if (nastepna_) nastepna_->poprzednia_ = poprzednia_;
  // Back to the system, so that the sanitizer reports any node still used after its set.
  while (blok* b = bloki_) {
    bloki_ = b->nastepny;
    ASAN_UNPOISON_MEMORY_REGION(b->dane(), std::size_t(b->koniec - b->dane()));
    ::operator delete(b);
  }
}

void* arena_drzewa::z_nowego_bloku(std::size_t rozmiar, std::size_t wyrownanie) {
  // Whole units of the block's alignment, so that aligning the free space never passes the end.
  const std::size_t dane =
      std::max(ROZMIAR_BLOKU, (rozmiar + ODSTEP + wyrownanie + WYROWNANIE_BLOKU - 1) /
                                  WYROWNANIE_BLOKU * WYROWNANIE_BLOKU);
  blok* b = new (::operator new(sizeof(blok) + dane)) blok{bloki_, nullptr};
  b->koniec = b->dane() + dane;
  bloki_ = b;
  ASAN_POISON_MEMORY_REGION(b->dane(), dane);
  std::byte* p = wyrownany(b->dane(), wyrownanie);
  wolne_ = p + rozmiar + ODSTEP;
  koniec_ = b->koniec;
  udostepnij(p, rozmiar);
  return p;
}

void arena_drzewa::odtruj([[maybe_unused]] std::byte* p, [[maybe_unused]] std::size_t rozmiar) {
  ASAN_UNPOISON_MEMORY_REGION(p, rozmiar);
}

bool arena_drzewa::zawiera(const void* p) const {
  const auto* b = static_cast<const std::byte*>(p);
  for (blok* k = bloki_; k; k = k->nastepny)
    if (b >= k->dane() && b < k->koniec) return true;
  return false;
}

arena_drzewa* arena_drzewa::wlascicielka(const void* p) {
  arena_drzewa* a = zywe;
  while (a && !a->zawiera(p)) a = a->nastepna_;
  return a;
}

void* przydziel_w_drzewie(std::size_t rozmiar, std::size_t wyrownanie) {
  if (biezace_ustawienia) return biezace_ustawienia->wezly.przydziel(rozmiar, wyrownanie);
  return ::operator new(rozmiar);
}

void zwolnij_w_drzewie(void* p, std::size_t rozmiar) {
  if (!p) return;
  if (arena_drzewa::wlascicielka(p)) {
    ASAN_POISON_MEMORY_REGION(p, rozmiar);
    return;
  }
  ::operator delete(p);
}
