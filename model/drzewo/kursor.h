// A position in a byte buffer through which the tree moves values in and out.
// Positions are offsets, never raw pointers, and every access is checked: a write past the
// writable end is dropped, a read past it gives zeros, and the position still advances, so
// layouts can be measured on any buffer without ever touching memory outside it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "bajty_le.h"

class Kursor {
 public:
  // A fixed buffer of which the first `zapisywalne` bytes may be read and written.
  Kursor(std::uint8_t* dane, std::size_t zapisywalne, std::size_t pozycja = 0)
      : dane_(dane), rozmiar_(zapisywalne), poz_(pozycja) {}
  // A buffer that grows as it is written (measuring and scratch records).
  explicit Kursor(std::vector<std::uint8_t>& rosnacy, std::size_t pozycja = 0)
      : rosnacy_(&rosnacy), poz_(pozycja) {}

  std::size_t pozycja() const { return poz_; }
  void ustaw(std::size_t pozycja) { poz_ = pozycja; }
  void przesun(std::size_t n) { poz_ += n; }
  // True once anything fell outside the buffer.
  bool poza_zakresem() const { return poza_; }

  // Moves n bytes between `wartosc` and the buffer: store (zapis) writes the buffer.
  void przenies(void* wartosc, std::size_t n, bool zapis) {
    // Every parameter of a bind passes here: a fixed buffer with room for the whole value is
    // checked once and copied inline; growing, clipping and zero-filling stay out of line.
    if (!rosnacy_ && poz_ <= rozmiar_ && n <= rozmiar_ - poz_) {
      if (zapis)
        std::memcpy(dane_ + poz_, wartosc, n);
      else
        std::memcpy(wartosc, dane_ + poz_, n);
      poz_ += n;
      return;
    }
    przenies_poza_buforem(wartosc, n, zapis);
  }
  void bajt(std::uint8_t& b, bool zapis) { przenies(&b, 1, zapis); }
  // Multi-byte values are little-endian in the image, whatever the host.
  void slowo32(std::uint32_t& v, bool zapis) {
    std::uint8_t b[4];
    pisz32(b, v);
    przenies(b, 4, zapis);
    if (!zapis) v = czytaj32(b);
  }
  void liczba(float& f, bool zapis) {
    std::uint32_t v;
    std::memcpy(&v, &f, 4);
    slowo32(v, zapis);
    if (!zapis) std::memcpy(&f, &v, 4);
  }

 private:
  // The growing buffer, and any transfer that does not fit the fixed one.
  void przenies_poza_buforem(void* wartosc, std::size_t n, bool zapis);

  std::uint8_t* dane_ = nullptr;
  std::size_t rozmiar_ = 0;
  std::vector<std::uint8_t>* rosnacy_ = nullptr;
  std::size_t poz_ = 0;
  bool poza_ = false;
};

// Direction flags of a transfer: bit 0 store into the buffer, bit 2 aliases skip, bit 3 aliases
// skip the instances that have not changed since the image was last written.
constexpr std::uint8_t PRZ_ZAPIS = 1;
constexpr std::uint8_t PRZ_BEZ_ALIASOW = 4;
constexpr std::uint8_t PRZ_ZMIENIONE = 8;
