// The records of a settings register file: dated settings sets one after another.
// Plain C++ so that it can be tested and fuzzed on its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct rekord_rejestru {
  std::size_t offset;   // of the payload in the file
  std::size_t dlugosc;  // of the payload
  std::string opis;     // date and time, "yyyy-mm-dd   hh:nn"
};

struct rejestr_ustawien {
  std::vector<rekord_rejestru> rekordy;
  std::string urzadzenie;  // "K740" or "R740"; empty without records
  // A record whose date or time does not exist refuses the whole register (nothing is listed):
  // one of these then holds the text that is not a date ("99-13-45", year-month-day) or not a
  // time ("25:61"), as read from the record. The date is read first.
  std::string zla_data;
  std::string zly_czas;
};

// Reads the record headers of a whole register file. The scan ends at the first record that does
// not fit: a length of 0, a header longer than the record, or a record past the end of the file;
// records past that end are not read, so their dates do not count. A record whose payload is
// shorter than `najkrotsza_tresc` bytes cannot hold what the caller reads from it: it is passed
// over as if it were not there, unlisted, its date unread, and it does not decide the device.
rejestr_ustawien czytaj_rejestr(const std::uint8_t* dane, std::size_t rozmiar,
                                std::size_t najkrotsza_tresc = 0);
