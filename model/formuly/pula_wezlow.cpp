// Formula nodes from a free list of the thread: a load checks every formula of the set, and each
// check builds a tree and drops it again, so the same few hundred nodes serve every load. A
// sanitizer build takes each node from the allocator, so that it still sees a node used after it
// was freed.
#include <algorithm>
#include <new>

#include "formuly/wyrazenie.h"
#include "z_sanityzerem.h"

namespace {

constexpr bool PULA_WEZLOW = !Z_SANITYZEREM;
// Room for any node; a larger one, should a kind come to be, goes to the allocator.
constexpr std::size_t ROZMIAR_WEZLA = std::max({sizeof(Wyr_Fcja), sizeof(Wyr_St), sizeof(Wyr_Zm)});

struct wolny_wezel {
  wolny_wezel* nastepny;
};
thread_local wolny_wezel* wolne = nullptr;

}  // namespace

void* Wyraz::operator new(std::size_t rozmiar) {
  if (PULA_WEZLOW && rozmiar <= ROZMIAR_WEZLA && wolne) {
    wolny_wezel* w = wolne;
    wolne = w->nastepny;
    return w;
  }
  return ::operator new(rozmiar <= ROZMIAR_WEZLA ? ROZMIAR_WEZLA : rozmiar);
}

void Wyraz::operator delete(void* p, std::size_t rozmiar) {
  if (PULA_WEZLOW && rozmiar <= ROZMIAR_WEZLA) {
    wolne = new (p) wolny_wezel{wolne};
    return;
  }
  ::operator delete(p);
}
