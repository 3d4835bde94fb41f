// The largest files the program reads: what the File commands open and what it imports.
// Anything larger is not such a file, so it is refused before a byte of it is read: a file of
// gigabytes would otherwise take the memory the other windows' unsaved sets live in.
#pragma once

#include <cstdint>

#include "model/plik/plik_ustawien.h"

// The longest version name the reader looks for, the fixed parts, and a media block as long as
// its 16-bit length can say: a few bytes more than the fullest media memory a device fills.
inline constexpr std::int64_t NAJWIEKSZY_PLIK_USTAWIEN =
    NAJDLUZSZA_NAZWA_WERSJI + STALA_CZESC_PLIKU + UINT16_MAX;

// A register record says its own length in 16 bits, so no record is longer than that; how many
// records follow each other the format does not say. A thousand records of the largest size is a
// generous history of settings changes, and still reads in a moment.
inline constexpr std::int64_t NAJDLUZSZY_REKORD_REJESTRU = UINT16_MAX;
inline constexpr std::int64_t NAJWIECEJ_REKORDOW_REJESTRU = 1024;
inline constexpr std::int64_t NAJWIEKSZY_REJESTR =
    NAJDLUZSZY_REKORD_REJESTRU * NAJWIECEJ_REKORDOW_REJESTRU;

// A medium or characteristic to import is text, and its grammar lets any amount of comment go
// between the numbers; the numbers the media memory can hold take a few hundred kilobytes of it.
// Sixteen megabytes is far more than a person writes by hand or a program exports for one table.
inline constexpr std::int64_t NAJWIEKSZY_PLIK_IMPORTU = 16 * 1024 * 1024;
