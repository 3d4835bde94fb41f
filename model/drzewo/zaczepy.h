// What the tree core asks of the groups built on it (values, measuring systems, ports).
#pragma once

#include <cstdint>
#include <string>

#include "wartosci/wartosci.h"

struct jednostka;

// Completes a name that ends in "$" with the name of measuring system `uklad` (0-5).
void dopisz_nazwe_ukladu(std::string& bufor, std::uint8_t uklad);
// Text of unit code `kod` (a unit of the table, the unit of an input or of a value); "" when
// the code names nothing.
std::string tekst_jednostki(std::uint8_t kod);
// The unit record of unit code `kod`; one without unit when the code names nothing.
jednostka jednostka_kodu(std::uint8_t kod);
// The unit code that stands for the unit of value v, whichever it is at the time.
std::uint8_t kod_jednostki_wartosci(std::uint8_t v);
// The unit code that stands for the unit of input n: that of the value it carries.
std::uint8_t kod_jednostki_wejscia(std::uint8_t n);
// False when input n carries no value (its unit is then left blank).
bool wejscie_przypisane(std::uint8_t n);

// What the menu engine asks about the media memory.

// An entry of the media or characteristics list.
struct wpis_bazy {
  std::string nazwa;  // device text
  std::uint8_t id = 0;
  std::uint32_t dlugosc = 0;  // bytes of its record
};
// How many media (or characteristics) are stored.
std::uint8_t liczba_w_bazie(bool charakterystyki);
// Entry n of the sorted media (or characteristics) list; false past its end.
bool wpis_w_bazie(bool charakterystyki, std::uint8_t n, wpis_bazy& wpis);

// Offers the removal of the media record `id` as a context menu.
void kontekst_rekordu(std::uint8_t id);