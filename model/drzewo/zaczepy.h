// What the tree core asks of the groups built on it (values, measuring systems, ports).
#pragma once

#include <cstdint>
#include <string>

class Par_Kan;

constexpr int LICZBA_WARTOSCI = 62;

// One value record of the settings set.
struct rekord_wartosci {
  Par_Kan* kanal = nullptr;  // the value's object, registered by its constructor
  std::uint8_t jednostki_sumatorow[4] = {};
  std::uint8_t formaty_sumatorow[4] = {};
};

// The measuring system (0-5) value v belongs to; 255 when none or not created.
std::uint8_t uklad_wartosci(std::uint8_t v);
// Writes the report name of value v; false when the value has no object.
bool nazwa_wartosci(std::uint8_t v, std::string& bufor);
// Completes a name that ends in "$" with the name of measuring system `uklad` (0-5).
void dopisz_nazwe_ukladu(std::string& bufor, std::uint8_t uklad);
// True when the second RS-485 port drives the text-message modem.
bool port_sms();
// Text of unit code `kod` (a unit of the table, the unit of an input or of a value); "" when
// the code names nothing.
std::string tekst_jednostki(std::uint8_t kod);
// False when input n carries no value (its unit is then left blank).
bool wejscie_przypisane(std::uint8_t n);
// Width in pixels of a device text drawn in LCD font `czcionka`.
long szerokosc_opisu(const std::string& tekst, int czcionka);
