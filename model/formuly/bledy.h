// The texts of a formula's errors: a title and a detail, device texts of the current language.
#pragma once

#include <cstdint>
#include <string>

// The title; empty for a code without one.
std::string tytul_bledu_formuly(std::uint8_t kod);
// The detail; empty for a code without one. An empty relay formula has its own.
std::string opis_bledu_formuly(std::uint8_t kod, bool przekaznik = false);
// The title, an empty line and the detail, as notices and the formula editor show an error.
std::string tekst_bledu_formuly(std::uint8_t kod, bool przekaznik = false);
