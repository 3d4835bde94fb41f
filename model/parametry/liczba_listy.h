// A small bounded whole number chosen from the list of its values.
#pragma once

#include <cstdint>

#include "parametry/opcja.h"

class Par_LiczLis : public Par_Liczba {
 public:
  // Kind 1 lists numbers below 10 with one digit, kind 2 always with two.
  Par_LiczLis(const char* nazwa, std::uint8_t rodzaj, std::uint8_t najmniejsza,
              std::uint8_t najwieksza);
  // A day of the month: kind 3, 1..28 or "The last one" (option 1).
  explicit Par_LiczLis(const char* nazwa);

  void domyslna() override;
  void edycja() override;
  std::uint8_t zatwierdz() override;

  const std::uint8_t rodzaj, najmniejsza, najwieksza;
};
