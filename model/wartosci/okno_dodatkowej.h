// The device dialog that defines a new additional value: its rows are the value's own items,
// and closing it without adding the value takes the set back to where it was.
#pragma once

#include <cstdint>

#include "silnik/okna.h"

class popup58 : public popup {
 public:
  static constexpr std::uint8_t TYP = 58;
  enum : std::uint8_t { WIERSZ_DODAJ = 11 };

  // For additional value `numer` (0-7) just placed in application `uklad`.
  popup58(std::uint8_t uklad, std::uint8_t numer);
  ~popup58() override;

  void opis_wiersza(std::uint32_t wiersz) override;
  std::uint8_t akcja(std::uint32_t wiersz) override;
  std::uint8_t typ() const override { return TYP; }

  const std::uint8_t uklad, numer;
  bool przyjete = false;

 private:
  // Points the menu path and edit mode at the row's item; false for a row not shown.
  bool ustaw_wiersz(std::uint8_t wiersz);
};

// Opens the dialog for additional value `numer` placed in application `uklad`.
void nowe_okno_dodatkowej(std::uint8_t uklad, std::uint8_t numer);
