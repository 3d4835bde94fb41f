// The two checksums of a settings file. Both can be continued over a file in pieces.
#pragma once

#include <cstddef>
#include <cstdint>

// CRC-7 of the memory-card standard (x^7 + x^3 + 1), register from 0; the result is the 7-bit
// CRC with bit 7 set. To continue, pass the previous result.
std::uint8_t crc7(const std::uint8_t* dane, std::size_t n, std::uint8_t poprzedni = 0);

// CRC-16 of the Modbus line (reflected 0xA001, start 0xFFFF) with its two bytes exchanged, so
// that stored little-endian its high byte comes first. To continue, pass the previous result.
std::uint16_t crc16(const std::uint8_t* dane, std::size_t n, std::uint16_t poprzedni = 0xFFFF);
