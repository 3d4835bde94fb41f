// What the engine and the other groups ask about a value by its index, and the names of values
// on the screens.
#include "parametry/opis.h"
#include "sett_fp3.h"
#include "wartosci/kanal.h"

namespace {

constexpr char KOD_SUMATORA = 27;
constexpr char ZNAKI_SUMATOROW[] = "12HL";

// Totalisers are 0-3; BEZ_SUMATORA (255) or any other number means the plain value.
bool sumator(std::uint8_t s) {
  return s < 4;
}

}  // namespace

Par_Kan* kanal(std::uint8_t v) {
  // Null when no set exists, for v of 62 or more, or when the record's object is not registered.
  return biezace_ustawienia && v < LICZBA_WARTOSCI ? U().wartosci[v].kanal : nullptr;
}

std::uint8_t uklad_wartosci(std::uint8_t v) {
  Par_Kan* k = kanal(v);
  return k ? k->uklad() : 255;
}

bool nazwa_wartosci(std::uint8_t v, std::string& bufor) {
  Par_Kan* k = kanal(v);
  if (!k) return false;
  k->nazwa(bufor);
  return true;
}

std::uint8_t cechy_wartosci(std::uint8_t v) {
  Par_Kan* k = kanal(v);
  return k ? k->cechy() : 0;
}

std::uint8_t rodzaj_pomiaru(std::uint8_t v) {
  Par_Kan* k = kanal(v);
  return k ? k->rodzaj_pomiaru() : 0;
}

std::uint64_t wartosci_stanu() {
  std::uint64_t stany = 0;
  // Each value gets bit v of the 64-bit mask; 62 values fit.
  for (std::uint8_t v = 0; v < LICZBA_WARTOSCI; ++v)
    if (Par_Kan* k = kanal(v); k && k->klasa() == SYGNAL_STAN) stany |= std::uint64_t(1) << v;
  return stany;
}

void opis_wartosci(std::uint8_t v, std::uint8_t rodzaj, std::uint8_t s, std::string& etykieta) {
  etykieta.clear();
  Par_Kan* k = kanal(v);
  if (!k) return;
  const std::uint8_t u = k->uklad();
  // The letter is added only for a known system: "A." for system 0, "X." for 3.
  if ((rodzaj & OPIS_Z_LITERA) && u < LICZBA_UKLADOW) {
    etykieta += LITERY_UKLADOW[u];
    etykieta += '.';
  }
  if (sumator(s)) {
    // The totaliser prefix, then the subscript code, then its character from "12HL".
    etykieta += KOD_SUMATORA;
    etykieta += KOD_INDEKS_DOLNY;
    etykieta += ZNAKI_SUMATOROW[s];
  }
  k->pisz_symbol(etykieta);
  if (rodzaj & OPIS_Z_TAGIEM) {
    etykieta += ' ';
    etykieta += k->opis()->pokazywany();
  }
}

std::string etykieta_licznika(std::uint8_t v, std::uint8_t s) {
  Par_Kan* k = kanal(v);
  if (!k) return {};
  const std::uint8_t u = k->uklad();
  // An unknown system gets a space instead of a letter, keeping the width.
  std::string t(1, u < LICZBA_UKLADOW ? LITERY_UKLADOW[u] : ' ');
  t += '.';
  if (sumator(s)) {
    std::string licznik = "Tot :";
    // Index 3 is the space in "Tot :", so totaliser 0 gives "Tot1:".
    licznik[3] = ZNAKI_SUMATOROW[s];
    t += licznik;
  }
  std::string symbol = k->symbol();
  // Padded or cut to exactly three characters so labels line up: "qm" becomes "qm ".
  symbol.resize(3, ' ');
  return t + symbol;
}

bool wartosc_ma_symbol(std::uint8_t v, const std::string& tekst) {
  Par_Kan* k = kanal(v);
  return k && k->ma_symbol(tekst);
}

Par_JednL* jednostka_wartosci(std::uint8_t v) {
  Par_Kan* k = kanal(v);
  return k ? k->jednostka() : nullptr;
}
