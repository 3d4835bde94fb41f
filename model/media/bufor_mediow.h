// The media memory's buffer outlives its set: a program loads and closes sets one after another,
// and giving back and taking again a block this large costs the allocator a sweep of its free
// lists each time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A zeroed buffer of `rozmiar` bytes, the one a closed set gave back when there is one.
std::vector<std::uint8_t> wez_bufor_mediow(std::size_t rozmiar);
// Keeps the buffer for the next set (one per thread; any other is freed).
void oddaj_bufor_mediow(std::vector<std::uint8_t>&& bufor);
