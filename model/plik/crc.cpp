#include "plik/crc.h"

#include <array>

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

constexpr std::array<std::uint16_t, 256> tablica_crc16() {
  std::array<std::uint16_t, 256> t{};
  for (int i = 0; i < 256; ++i) {
    std::uint16_t r = std::uint16_t(i);
    for (int b = 0; b < 8; ++b)
      r = (r & 1) ? std::uint16_t((r >> 1) ^ 0xA001) : std::uint16_t(r >> 1);
    t[i] = r;
  }
  return t;
}

constexpr auto CRC7 = tablica_crc7();
constexpr auto CRC16 = tablica_crc16();

std::uint16_t zamien_bajty(std::uint16_t v) {
  return std::uint16_t((v >> 8) | (v << 8));
}

}  // namespace

std::uint8_t crc7(const std::uint8_t* dane, std::size_t n, std::uint8_t poprzedni) {
  std::uint8_t r = poprzedni & 0x7F;
  for (std::size_t i = 0; i < n; ++i) r = CRC7[std::uint8_t((r << 1) ^ dane[i])];
  return std::uint8_t(r | 0x80);
}

std::uint16_t crc16(const std::uint8_t* dane, std::size_t n, std::uint16_t poprzedni) {
  std::uint16_t r = zamien_bajty(poprzedni);
  for (std::size_t i = 0; i < n; ++i) r = std::uint16_t((r >> 8) ^ CRC16[(r ^ dane[i]) & 0xFF]);
  return zamien_bajty(r);
}
