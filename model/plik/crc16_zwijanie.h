// Folding a long run of bytes for the CRC-16 of crc.h with carry-less multiplication, where the
// processor has it: a full media memory is checked twice on every load.
#pragma once

#include <cstddef>
#include <cstdint>

// Folds the bytes [dane, dane + n) with the reflected register `r` into 16 bytes `wynik` whose
// CRC from a zero register equals the register the bytes would leave. Gives the number of bytes
// folded: 0 when the processor lacks the instructions or the run is too short to gain,
// otherwise a multiple of 16.
std::size_t zwin_crc16(const std::uint8_t* dane, std::size_t n, std::uint16_t r,
                       std::uint8_t (&wynik)[16]);
