// Device message boxes: the model's refusals, notices and questions, answered by the handler
// the program installs with ustaw_obsluge_komunikatow (sett.h).
#pragma once

#include <string_view>

enum rodzaj_komunikatu : int {
  KOMUNIKAT_OK = 1,       // a notice with an OK button
  KOMUNIKAT_TAK_NIE = 3,  // a Yes/No question
};

// Shows device text `tekst` (an optional leading 0x08 and message-kind letter are not shown) and
// returns true when OK or Yes was pressed.
bool komunikat_urzadzenia(std::string_view tekst, int rodzaj);
