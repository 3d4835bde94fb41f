// The screen of a value on the device: its number format, the graph's range, auto-browsing and
// which display elements it shows, one of them shown first (the primary one).
#pragma once

#include <cstdint>

#include "drzewo/instancje.h"
#include "parametry/opcja.h"

// A display element of a value's screen: "Hidden", "Visible" or "Primary".
class Par_UWD : public Par_Opcja {
 public:
  enum : std::uint8_t { UKRYTY = 0, WIDOCZNY, GLOWNY };

  explicit Par_UWD(const char* nazwa);

  void domyslna() override { wybrana = WIDOCZNY; }
  void edycja() override;
  // A tick: a hidden element shows, a shown one hides.
  std::uint8_t zatwierdz() override;
};

// The screens of the 62 values, one instance per value; as an element itself it is the choice
// of the primary display element.
class Par_Plan : public Par_OpKan {
 public:
  enum : std::uint8_t {
    FORMAT = 0,
    WYKRES_100,
    WYKRES_0,
    AUTO,
    PIERWSZY_ELEMENT,
    DUZE_CYFRY = PIERWSZY_ELEMENT,
    TREND,
    SLUPEK,
    SUMATORY_12,
    SUMATORY_HL,
    MIN_MAX,
    MIN_MAX_SLUPEK,
    LICZBA
  };
  static constexpr std::uint8_t LICZBA_ELEMENTOW = LICZBA - PIERWSZY_ELEMENT;

  Par_Plan();

  void domyslna() override;
  int przenies(Kursor& k, std::uint8_t flagi) override;
  void powiaz(Kursor& k, std::uint8_t flagi) override;
  bool widoczna(std::uint8_t i) override;
  void edycja() override;
  std::uint8_t zatwierdz() override;

 protected:
  void po_wyborze() override;

 private:
  Par_UWD& element(std::uint8_t e) const;
  // Element e (0-6) is shown: not hidden, and its item visible for this value.
  bool widoczny(std::uint8_t e);
  // The value keeps its format and graph range for the screens that draw it.
  void przekaz_wartosci();
};
