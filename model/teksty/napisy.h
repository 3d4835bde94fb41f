// Small steps on device texts (bytes of the device character set).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The name of input `wejscie` (0-based) from a template: its first "$" becomes TEKST_WE
// ("IN" in English) and the two-digit input number wejscie + 1; the rest of the template stays.
std::string nazwa_wejscia(std::string_view wzor, int wejscie);

// (text, number) pairs in ascending byte order of their texts; of equal texts the earlier one
// stays in front.
using para_tekstu = std::pair<std::string, int>;
void sortuj_teksty(std::vector<para_tekstu>& pary);

// A line break after "-" goes together with the hyphen (a word split over two lines), any other
// line break becomes a blank.
std::string polacz_linie(std::string_view tekst);

// Clears bit 7 of every byte: a Polish letter becomes its plain letter.
std::string usun_bit7(std::string_view tekst);
