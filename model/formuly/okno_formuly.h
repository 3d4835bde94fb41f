// The device's formula editor: the text of one formula with a keypad, operator keys and a tile
// for each listed value, and the error that refused the text last, shown with its span selected.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "formuly/tekst.h"
#include "silnik/okna.h"

class Par_Form;

class popup59 : public popup {
 public:
  static constexpr std::uint8_t TYP = 59;
  // Row kinds (the row's low byte); the next byte is the index + 1 of a tile or key.
  enum : std::uint8_t {
    WIERSZ_TEKST = 3,
    WIERSZ_BLAD = 4,
    WIERSZ_OK = 5,
    WIERSZ_SYMBOL = 6,
    WIERSZ_WSKAZOWKA = 7,
  };
  static constexpr std::size_t LICZBA_KAFLI = 56;

  // On the formula as it is now.
  explicit popup59(Par_Form& formula);
  // On a text typed for the formula and refused with `blad`, its span selected.
  popup59(Par_Form& formula, std::string_view tekst, const blad_formuly& blad);

  void opis_wiersza(std::uint32_t wiersz) override;
  std::uint8_t akcja(std::uint32_t wiersz) override;
  std::uint8_t typ() const override { return TYP; }

 private:
  void pokaz_blad(const blad_formuly& blad);
  // The value of tile `i`; BRAK_WARTOSCI for an empty tile or any other index.
  std::uint8_t wartosc_kafla(int i) const;
  std::uint8_t wstaw(std::string_view s);

  Par_Form& formula_;
  std::string tekst_;
  std::size_t kursor_ = 0, zaznaczenie_ = 0;
  blad_formuly blad_;
  statusy_symboli statusy_{};
  // The values of the tiles; BRAK_WARTOSCI where none.
  std::array<std::uint8_t, LICZBA_KAFLI> kafle_{};
};
