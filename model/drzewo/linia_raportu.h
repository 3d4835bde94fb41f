// One line of the report, "name -> value" or "name = value".
#pragma once

#include <string>
#include <string_view>

// Built in place in the line the report hands down, which keeps its room from line to line.
inline void linia_raportu(std::string& linia, std::string_view nazwa, std::string_view znak,
                          std::string_view wartosc) {
  linia.assign(nazwa);
  linia += znak;
  linia += wartosc;
}

inline void linia_raportu(std::string& linia, std::string_view nazwa, std::string_view wartosc) {
  linia_raportu(linia, nazwa, " -> ", wartosc);
}
