// Physical units: the unit tables of the two unit systems, the unit record the model computes
// with, and the conversions between a unit and SI.
//
// A number holds its value in its own unit; formulas, steam properties and flow elements work in
// SI. Unit texts are device texts (the device character set).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

// Exponents of time (s), mass (kg), length (m), temperature (K) and electric current (A).
// Current exponents 5 to 10 mark quantities that are not physical and never combine with real
// currents: 5 normal volume, 6 pulses, 7 percent, 8 seconds as a count, 9 bytes, 10 milliseconds.
using wymiar = std::array<std::int8_t, 5>;
enum : std::size_t { WYM_CZAS = 0, WYM_MASA, WYM_DLUGOSC, WYM_TEMPERATURA, WYM_PRAD };

// Kind of a table entry; it only matters for pressure and temperature.
enum rodzaj_jednostki : std::uint8_t {
  RODZAJ_ROZNICA = 0,    // differential pressure, temperature difference
  RODZAJ_POZIOM = 1,     // absolute or gauge pressure, absolute temperature
  RODZAJ_DOWOLNY = 255,  // any
};

enum klasa_jednostki : std::uint8_t {
  KLASA_ZWYKLA = 0,
  KLASA_STRUMIEN = 1,           // per unit of time: a totaliser can integrate it
  KLASA_NADCISNIENIE = 2,       // gauge pressure
  KLASA_SKALA_PRZESUNIETA = 3,  // a temperature whose zero is not 0 K
};

struct wpis_jednostki {
  wymiar wykladniki;
  std::uint8_t rodzaj;
  std::uint8_t klasa;
  float skala;            // SI value of one unit
  std::uint8_t domyslna;  // 1: the preferred unit of its dimension and kind
  const char* tekst;
};

// The kind of a record that may be either.
constexpr float RODZAJ_REKORDU_DOWOLNY = 1e30f;
constexpr std::size_t DLUGOSC_TEKSTU_JEDNOSTKI = 8;  // with its terminator

// A unit as the model computes with it: a table entry or a unit named by a user text.
struct jednostka {
  std::array<float, 5> wykladniki{};
  float skala = 1;
  float przesuniecie = 0;                     // SI value of the unit's zero
  float rodzaj = RODZAJ_REKORDU_DOWOLNY;      // 0 difference, 1 level, RODZAJ_REKORDU_DOWOLNY any
  char tekst[DLUGOSC_TEKSTU_JEDNOSTKI] = {};  // empty for a table unit
};

// Unit indices beyond the table.
constexpr std::uint8_t JEDNOSTKA_UZYTKOWNIKA = 254;  // named by a user text
constexpr std::uint8_t BRAK_JEDNOSTKI = 255;

// The whole table of a unit system and how many of its entries the user is offered. The imperial
// table ends with metric entries that only the lookup by name reaches.
std::span<const wpis_jednostki> tabela_ukladu(bool imperialne);
constexpr std::uint8_t WIDOCZNE_METRYCZNE = 100, WIDOCZNE_IMPERIALNE = 89;

// Everything below works on the table of the current settings set (metric while none is
// current). Indices beyond the table name no entry.

const wpis_jednostki* wpis_tabeli(std::uint8_t indeks);
// The record of an entry; one without unit for an index that names no entry.
jednostka jednostka_z_tabeli(std::uint8_t indeks);

float na_si(const jednostka& j, float x);
float z_si(const jednostka& j, float x);

// The first offered entry of the record's dimension whose kind is "any" or the record's; 255
// when none.
std::uint8_t znajdz_jednostke(const jednostka& j);
bool jednostka_w_tabeli(const jednostka& j);

// 0 the same unit; bit 0 other scale, bit 1 other offset, bit 2 other kind; 8 another quantity.
// Above 3 therefore means another physical quantity.
std::uint8_t porownaj_jednostki(const jednostka& a, const jednostka& b);

// Makes `j` the unit of a user text (7 characters at most are kept): scaled by its time suffix,
// no offset, any kind. The exponents stay as the caller set them.
void jednostka_uzytkownika(jednostka& j, std::string_view tekst);

// The entry named exactly `tekst`, searched from the last offered entry down; 0 when none. In an
// imperial set a metric name is first translated to its imperial counterpart, unless
// `metryczna` asks for the metric entries kept at the end of the imperial table.
std::uint8_t szukaj_jednostki(std::string_view tekst, bool metryczna);

// The preferred offered unit of a dimension: of difference kind, or of any other kind. Without
// a preferred one the last that fits; 0 when none fits.
std::uint8_t domyslna_jednostka(const wymiar& w, bool roznica);

// The run holding an entry: the longest stretch of neighbouring entries of equal exponents and
// kind. The user always chooses within one run. An index that names no entry gets the run of
// entry 0 (no unit).
struct zakres {
  std::uint8_t pierwszy, ostatni;
};
zakres zakres_jednostek(std::uint8_t indeks);

// The gauge (or absolute) pressure entry of the same scale in the run; the index itself when
// the entry already is what is asked, or the run has none.
std::uint8_t odpowiednik_cisnienia(std::uint8_t indeks, bool nadcisnienie);
