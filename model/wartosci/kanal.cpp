#include "wartosci/kanal.h"

#include "drzewo/stan_drzewa.h"
#include "parametry/opis.h"
#include "sett_fp3.h"

Par_Kan::Par_Kan(std::uint8_t i, std::uint8_t liczba, const tekst_ref* podpowiedzi)
    : Par_Gr("", liczba, podpowiedzi), indeks(i) {
  if (i < LICZBA_WARTOSCI) U().wartosci[i].kanal = this;
}

Par_Kan::~Par_Kan() {
  if (biezace_ustawienia && indeks < LICZBA_WARTOSCI && U().wartosci[indeks].kanal == this)
    U().wartosci[indeks].kanal = nullptr;
}

std::uint8_t Par_Kan::obsluz() {
  drzewo.biezaca_wartosc = indeks;
  return Par_Gr::obsluz();
}

void Par_Kan::nazwa(std::string& bufor) {
  const std::uint8_t u = uklad();
  bufor.clear();
  if (u < LICZBA_UKLADOW) bufor += LITERY_UKLADOW[u];
  bufor += '.';
  std::string s = symbol();
  if (s.size() < 4) s.resize(4, ' ');
  bufor += s;
  bufor += ' ';
  bufor += opis()->pokazywany();
}

std::uint8_t Par_Kan::klasa_sygnalu() {
  // Inputs carry the class of their signal; until a value can be assigned to one, every value
  // is read as computed.
  return 1;
}
