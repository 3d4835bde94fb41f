// The name of a measuring system inside the texts that stand for any of them.
#pragma once

#include <cstdint>
#include <string>

// Completes a name that ends in "$" with the name of measuring system `uklad` (0-5).
void dopisz_nazwe_ukladu(std::string& bufor, std::uint8_t uklad);
