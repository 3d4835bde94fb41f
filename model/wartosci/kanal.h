// A value: the group of its own settings (unit, tag and, for an additional value, its
// definition) and what the rest of the model asks of it.
#pragma once

#include <cstdint>
#include <string>

#include "drzewo/par.h"
#include "formuly/kod.h"
#include "wartosci/wartosci.h"

class Par_JednL;
class Par_Opis;

// Feature bits of `Par_Kan::cechy`.
enum : std::uint8_t {
  CECHA_UZYCIE_A = 1,      // in use: placed, or a present system value with flag A
  CECHA_UZYCIE_B = 2,      // in use: a present system value without flag A
  CECHA_SPECJALNA = 4,     // distance to the saturation temperature
  CECHA_SYSTEMOWA = 8,     // one of a main system's 18
  CECHA_DODATKOWA = 16,    // one of the eight additional values
  CECHA_Z_JEDNOSTKA = 32,  // its unit takes part in the formulas' unit checks
};

// Signal classes (`Par_Kan::klasa`): how a value's signal reaches the device.
enum : std::uint8_t {
  SYGNAL_BRAK = 0,       // a value not in use
  SYGNAL_CIAGLY = 1,     // computed, on no input, or a current, resistance or frequency input
  SYGNAL_IMPULSOWY = 2,  // an input counting pulses
  SYGNAL_STAN = 3,       // an input read as open or closed
};

// Measurement kinds.
enum : std::uint8_t {
  POMIAR_OBLICZANY = 0,
  POMIAR_INNY = 1,  // flow, differential pressure, any other measurement
  POMIAR_TEMPERATURY = 2,
  POMIAR_CISNIENIA = 3,
};

class Par_Kan : public Par_Gr {
 public:
  // Registers as value `indeks` of the current set.
  Par_Kan(std::uint8_t indeks, std::uint8_t liczba, const tekst_ref* podpowiedzi);
  ~Par_Kan() override;

  std::uint8_t obsluz() override;
  // "A.qm   [No tag]": letter, symbol in 4 characters, tag.
  void nazwa(std::string& bufor) override;

  // The signal class; SYGNAL_BRAK for a value not in use.
  virtual std::uint8_t klasa() = 0;
  virtual std::uint8_t cechy() = 0;
  virtual bool znacznik_a() { return true; }
  // Nothing in this program calls it: kept as part of the value's interface; no check reads it.
  virtual bool znacznik_b() { return false; }
  virtual std::uint8_t rodzaj_pomiaru() = 0;
  // The application 0-5 the value belongs to; 255 none.
  virtual std::uint8_t uklad() = 0;
  virtual Par_JednL* jednostka() = 0;
  virtual Par_Opis* opis() = 0;
  // Draws the symbol on the screen canvas; flags & 3 the size, 0x10 the compact form.
  virtual void rysuj_symbol(int x, int y, std::uint8_t flagi) = 0;
  // The symbol in plain characters ("dp", "ro"), as names and reports show it.
  virtual std::string symbol() = 0;
  // True when `tekst` is what this value shows as its symbol where it is compared.
  virtual bool ma_symbol(const std::string& tekst) = 0;
  // The symbol as a device string, with the sub- and superscript codes.
  virtual void pisz_symbol(std::string& bufor) = 0;
  // The compiled formula the value is computed by; empty when it has none.
  virtual const kod_formuly& wzor() = 0;

  // The signal class of a value in use: that of its input's mode when it is measured by one.
  std::uint8_t klasa_sygnalu();

  const std::uint8_t indeks;
  // Copied from the value's screen: its display format and graph limits.
  std::uint8_t format = 0;
  float wykres_0 = 0, wykres_100 = 0;
};

// Device codes of the labels: subscript and superscript of the next character.
constexpr char KOD_INDEKS_DOLNY = 30, KOD_INDEKS_GORNY = 31;
