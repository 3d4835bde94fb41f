#include "plik/crc.h"

#include <array>
#include <utility>

#include "plik/crc16_zwijanie.h"

namespace {

// Indexed by (register << 1) ^ byte; the register holds the 7 CRC bits.
constexpr std::array<std::uint8_t, 256> tablica_crc7() {
  std::array<std::uint8_t, 256> t{};
  for (int i = 0; i < 256; ++i) {
    int r = (i & 0x80) ? i ^ 0x89 : i;
    for (int b = 1; b < 8; ++b) {
      r <<= 1;
      if (r & 0x80) r ^= 0x89;
    }
    t[i] = std::uint8_t(r & 0x7F);
  }
  return t;
}

// Sixteen bytes a step, one table for each: table k holds table 0's value carried on over k more
// zero bytes, so the lookups of a step do not wait for one another.
constexpr std::size_t KROK_CRC16 = 16;
using tablice_crc16 = std::array<std::array<std::uint16_t, 256>, KROK_CRC16>;

constexpr tablice_crc16 tablica_crc16() {
  tablice_crc16 t{};
  for (int i = 0; i < 256; ++i) {
    std::uint16_t r = std::uint16_t(i);
    for (int b = 0; b < 8; ++b)
      r = (r & 1) ? std::uint16_t((r >> 1) ^ 0xA001) : std::uint16_t(r >> 1);
    t[0][i] = r;
  }
  for (std::size_t k = 1; k < KROK_CRC16; ++k)
    for (int i = 0; i < 256; ++i)
      t[k][i] = std::uint16_t((t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF]);
  return t;
}

constexpr auto CRC7 = tablica_crc7();
constexpr auto CRC16 = tablica_crc16();

// A step's lookups of the bytes after the two the register falls on: they need not wait for the
// register, so a step waits for two lookups only. Spelled out whole, as the compiler would not
// unroll a loop here.
template <std::size_t... K>
std::uint16_t dalsze_bajty(const std::uint8_t* p, std::index_sequence<K...>) {
  return std::uint16_t((CRC16[KROK_CRC16 - 3 - K][p[K + 2]] ^ ...));
}

std::uint16_t zamien_bajty(std::uint16_t v) {
  return std::uint16_t((v >> 8) | (v << 8));
}

// The reflected register carried over the bytes [p, p + n).
std::uint16_t przez_tablice(std::uint16_t r, const std::uint8_t* p, std::size_t n) {
  for (; n >= KROK_CRC16; n -= KROK_CRC16, p += KROK_CRC16)
    r = std::uint16_t(dalsze_bajty(p, std::make_index_sequence<KROK_CRC16 - 2>()) ^
                      CRC16[KROK_CRC16 - 1][(r ^ p[0]) & 0xFF] ^
                      CRC16[KROK_CRC16 - 2][(r >> 8) ^ p[1]]);
  for (; n > 0; --n, ++p) r = std::uint16_t((r >> 8) ^ CRC16[0][(r ^ *p) & 0xFF]);
  return r;
}

}  // namespace

std::uint8_t crc7(const std::uint8_t* dane, std::size_t n, std::uint8_t poprzedni) {
  std::uint8_t r = poprzedni & 0x7F;
  for (std::size_t i = 0; i < n; ++i) r = CRC7[std::uint8_t((r << 1) ^ dane[i])];
  return std::uint8_t(r | 0x80);
}

std::uint16_t crc16(const std::uint8_t* dane, std::size_t n, std::uint16_t poprzedni) {
  std::uint16_t r = zamien_bajty(poprzedni);
  std::uint8_t zwiniete[16];
  if (const std::size_t z = zwin_crc16(dane, n, r, zwiniete)) {
    r = przez_tablice(0, zwiniete, sizeof zwiniete);
    dane += z;
    n -= z;
  }
  return zamien_bajty(przez_tablice(r, dane, n));
}
