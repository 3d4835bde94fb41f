// Multi-byte numbers as the device stores them: little-endian, whatever the host.
#pragma once

#include <bit>
#include <cstdint>

// Low byte first: the bytes 0x34 0x12 read as 0x1234.
inline std::uint16_t czytaj16(const std::uint8_t* b) {
  return std::uint16_t(b[0] | (b[1] << 8));
}
inline std::uint32_t czytaj24(const std::uint8_t* b) {
  // Three bytes give at most 0xFFFFFF, so the result's top byte stays 0.
  return b[0] | (b[1] << 8) | (std::uint32_t(b[2]) << 16);
}
inline std::uint32_t czytaj32(const std::uint8_t* b) {
  return czytaj24(b) | (std::uint32_t(b[3]) << 24);
}
// The bits of the four bytes become the float's bits unchanged, with no numeric conversion.
inline float czytaj_float(const std::uint8_t* b) {
  return std::bit_cast<float>(czytaj32(b));
}

// Only the low 16 bits of v are kept: 0x12345 is written as 0x45 0x23.
inline void pisz16(std::uint8_t* b, std::uint32_t v) {
  b[0] = std::uint8_t(v);
  b[1] = std::uint8_t(v >> 8);
}
inline void pisz24(std::uint8_t* b, std::uint32_t v) {
  pisz16(b, v);
  b[2] = std::uint8_t(v >> 16);
}
inline void pisz32(std::uint8_t* b, std::uint32_t v) {
  pisz24(b, v);
  b[3] = std::uint8_t(v >> 24);
}
inline void pisz_float(std::uint8_t* b, float f) {
  pisz32(b, std::bit_cast<std::uint32_t>(f));
}
