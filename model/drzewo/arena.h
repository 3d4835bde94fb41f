// Memory of one set's parameter tree. A set builds its tree of a thousand and more nodes at once
// and frees it at once; the nodes and their item lists take their memory from a few large blocks
// of the set instead of one heap call each, and the blocks go back with the set.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "z_sanityzerem.h"

class arena_drzewa {
 public:
  arena_drzewa();
  ~arena_drzewa();
  arena_drzewa(const arena_drzewa&) = delete;
  arena_drzewa& operator=(const arena_drzewa&) = delete;

  // Alignments are powers of two.
  void* przydziel(std::size_t rozmiar, std::size_t wyrownanie) {
    std::byte* p = wyrownany(wolne_, wyrownanie);
    if (p && std::size_t(koniec_ - p) >= rozmiar + ODSTEP) {
      wolne_ = p + rozmiar + ODSTEP;
      udostepnij(p, rozmiar);
      return p;
    }
    return z_nowego_bloku(rozmiar, wyrownanie);
  }
  bool zawiera(const void* p) const;
  // The live arena that gave p, nullptr when none did.
  static arena_drzewa* wlascicielka(const void* p);

 private:
  struct blok;
  // Poisoned bytes behind each piece, so that the sanitizer sees a node overrun into the next one.
  static constexpr std::size_t ODSTEP = Z_SANITYZEREM ? 16 : 0;
  static std::byte* wyrownany(std::byte* p, std::size_t wyrownanie) {
    return p + ((std::uintptr_t(0) - reinterpret_cast<std::uintptr_t>(p)) & (wyrownanie - 1));
  }
  // Lets the sanitizer see the piece as in use.
  static void udostepnij(std::byte* p, std::size_t rozmiar) {
    if constexpr (Z_SANITYZEREM) odtruj(p, rozmiar);
  }
  static void odtruj(std::byte* p, std::size_t rozmiar);
  void* z_nowego_bloku(std::size_t rozmiar, std::size_t wyrownanie);

  blok* bloki_ = nullptr;  // the newest first
  std::byte* wolne_ = nullptr;
  std::byte* koniec_ = nullptr;
  // Live arenas, for memory given back while another set is being worked on.
  arena_drzewa* poprzednia_ = nullptr;
  arena_drzewa* nastepna_ = nullptr;
};

// Memory for a node or a node's list: from the arena of the set being worked on, from the heap
// while no set is. Alignments up to the heap's default only.
void* przydziel_w_drzewie(std::size_t rozmiar, std::size_t wyrownanie);
// Memory from an arena stays with its set until the set goes (the destructors have run, nothing
// reuses it); memory from the heap goes back to it.
void zwolnij_w_drzewie(void* p, std::size_t rozmiar);

// Storage of the tree's lists, which are sized once when their node is built.
template <class T>
struct przydzielacz_drzewa {
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
  using value_type = T;
  przydzielacz_drzewa() = default;
  template <class U>
  przydzielacz_drzewa(const przydzielacz_drzewa<U>&) {}
  T* allocate(std::size_t n) {
    return static_cast<T*>(przydziel_w_drzewie(n * sizeof(T), alignof(T)));
  }
  void deallocate(T* p, std::size_t n) { zwolnij_w_drzewie(p, n * sizeof(T)); }
  // Any instance frees what any other gave: the owner is found from the address.
  friend bool operator==(const przydzielacz_drzewa&, const przydzielacz_drzewa&) { return true; }
};

template <class T>
using wektor_drzewa = std::vector<T, przydzielacz_drzewa<T>>;
