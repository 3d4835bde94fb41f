// The steps of the installation wizard: each asks a question, offers answers and writes the
// chosen one into the installation record, naming the step that follows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "uklady/instalacja.h"

constexpr std::uint8_t LICZBA_ODPOWIEDZI = 10;

// The steps, each named by what it asks.
enum krok_kreatora : std::uint8_t {
  KROK_RODZAJ_INSTALACJI,           // the kind of measurement and installation
  KROK_MEDIUM,                      // the liquid
  KROK_PRZEPLYW,                    // how the one flow of a liquid is measured
  KROK_GRZANIE_CHLODZENIE,          // a heating or a cooling installation
  KROK_PRZEPLYW_OBIEGU,             // how the flow of a closed loop is measured, and on which line
  KROK_PRZEPLYW_ZASILANIA,          // how the supply flow is measured
  KROK_PRZEPLYW_POWROTU,            // how the return flow is measured
  KROK_CISNIENIE_WODY,              // whether the water pressure is measured
  KROK_STAN_PARY,                   // superheated or saturated steam, and from what
  KROK_PRZEPLYW_PARY,               // how the steam flow is measured
  KROK_TEMPERATURA_KONDENSATU,      // whether the condensate temperature is measured
  KROK_PRZEPLYW_KONDENSATU,         // how the condensate flow is measured
  KROK_CISNIENIE_KONDENSATU,        // whether the condensate and steam pressures are equal
  KROK_PRZEPLYW_WODY_ZASILAJACEJ,   // how the supplied water flow is measured
  KROK_CISNIENIE_WODY_ZASILAJACEJ,  // whether the steam and supplied water pressures are equal
  KROK_PRZEPLYW_GAZU,               // how the gas flow is measured
  KROK_CISNIENIE_GAZU,              // whether the gas pressure is measured
  KROK_TEMPERATURA_GAZU,            // whether the gas temperature is measured
  KROK_KONIEC = 255,                // the next step once the wizard is done
};
// Next step of a medium step whose "add on a new medium" answer waits for the file.
constexpr std::uint8_t KROK_IMPORT = 0;

// The answer taken at each position; at the medium step the medium's id, 0 for water.
using odpowiedzi_kreatora = std::array<std::uint8_t, LICZBA_ODPOWIEDZI>;

// The question of step `krok` as a device text.
const char* pytanie_kroku(std::uint8_t krok);
// How many answers step `krok` offers; the medium step lists water, the stored media and the
// import of a new one.
std::uint8_t liczba_odpowiedzi(std::uint8_t krok);
// Answer `i` of the list of step `krok`.
std::string odpowiedz_kroku(std::uint8_t krok, std::uint8_t i);

// The medium step's list position of medium `id` and back; the position past the stored media
// is the import.
std::uint8_t pozycja_medium(std::uint8_t id);
std::uint8_t medium_pozycji(std::uint8_t pozycja);
// The name of medium `id` as the wizard lists it.
std::string nazwa_medium(std::uint8_t id);

// Answer `a` as stored for step `krok` when the step has it; otherwise the step's default (the
// first answer, water at the medium step).
std::uint8_t poprawna_odpowiedz(std::uint8_t krok, std::uint8_t a);
// Writes answer `a` of step `krok` into `r`; the step that follows (KROK_KONIEC when done).
std::uint8_t zastosuj_odpowiedz(std::uint8_t krok, std::uint8_t a, instalacja& r);

// The record built from the empty one by the answers in turn.
struct przebieg_kreatora {
  instalacja rekord;
  std::array<std::uint8_t, LICZBA_ODPOWIEDZI> kroki{};  // the step asked at each position
  std::uint8_t liczba = 0;                              // answers applied
  std::uint8_t nastepny = 0;  // the step after them; KROK_KONIEC when finished
};
// Applies at most `ile` answers, stopping where a step finishes.
przebieg_kreatora przebieg(const odpowiedzi_kreatora& o, std::uint8_t ile = LICZBA_ODPOWIEDZI);

// A wizard text on one line: a break after "-" joins the word, any other becomes a space.
std::string jedna_linia(const char* tekst);
// The same put at the end of `cel`.
void dopisz_jedna_linia(std::string& cel, std::string_view tekst);
