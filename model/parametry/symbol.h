// A value's symbol: one or two device characters that name the value on the device's screens
// and in formulas, so no two values of one system may share it.
#pragma once

#include <cstdint>
#include <string>

#include "drzewo/par.h"

class Par_Symb : public Par_Poj {
 public:
  static constexpr std::size_t NAJDLUZSZY = 2;  // characters; the image holds exactly these

  Par_Symb();

  void domyslna() override { ustaw(""); }
  int przenies(Kursor& k, std::uint8_t flagi) override;
  void przenies_rekord(Kursor& k, bool zapis) override;
  bool raport(std::string& linia) override;
  void edycja() override;
  std::uint8_t zatwierdz() override;
  std::uint8_t stan() override { return 255; }

  // The symbol (device bytes, 0-2 characters).
  std::string tekst() const;
  // Sets the symbol without any check (the value groups give their positions' symbols); a
  // longer text is cut to two characters.
  void ustaw(const std::string& tekst);

 private:
  char bufor_[NAJDLUZSZY + 1] = {};
};

// True when a value of measuring system `uklad` (its own values for A, B, C, then the additional
// values placed in it), other than `pomijana_wartosc`, already has the symbol `tekst`.
bool symbol_zajety(std::uint8_t uklad, const std::string& tekst, std::uint8_t pomijana_wartosc);
