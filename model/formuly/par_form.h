// The formula of a value or relay as a parameter: its text on the menu line, typing it, and the
// formula area of the image through which all formulas of a set are stored.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "drzewo/par.h"
#include "formuly/formula.h"

class sett_fp3;

class Par_Form : public Par_Poj {
 public:
  // Registers as the next formula of the current set: its place in the formula area.
  explicit Par_Form(std::uint8_t wlasciciel);

  void domyslna() override;
  // The code lives in the formula area, not in the owner's block.
  int przenies(Kursor& /*k*/, std::uint8_t /*flagi*/) override { return 0; }
  bool raport(std::string& linia) override;
  void edycja() override;
  std::uint8_t zatwierdz() override;

  const kod_formuly& kod() const { return kod_; }
  // Compiles and, when it passes, takes `tekst` as the formula; the counters follow.
  blad_formuly zapisz(std::string_view tekst);
  // Takes a code as it is (putting a formula back, clearing one); the counters follow.
  void ustaw(const kod_formuly& kod);
  // Takes a code read from the image as it is stored; the caller rebuilds the counters.
  void wczytaj(const kod_formuly& kod);
  // A relay's logical formula rather than a value's.
  bool przekaznik() const { return wlasciciel >= PIERWSZY_PRZEKAZNIK; }
  // Whether the owner computes with its formula, so its references count.
  bool w_uzyciu() const;
  // A code read from an image that does not pass the device's check; it is kept as stored.
  bool bledna() const { return bledna_; }
  // Marks the code as failing its check or not; used when the counters are rebuilt.
  void oznacz(bool bledna) { bledna_ = bledna; }

  const std::uint8_t wlasciciel;

 private:
  kod_formuly kod_;
  bool bledna_ = false;
};

// The counters and dependency sets of all formulas of the set, and the free room of the area,
// from the codes as they are. A code that does not pass is marked and counts nothing.
void przelicz_formuly(sett_fp3& u);
// The formula area: written right behind the tree's parameters, read from there (a walk that
// ends at the end marker or the area's bound; formulas not found take their defaults).
void zapisz_formuly(sett_fp3& u);
void czytaj_formuly(sett_fp3& u);
