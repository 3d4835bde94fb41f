/*
 * Registers a value's settings group with the current set, selects it as the tree's current value
 * when it is handled, and builds its list name. Its signal class comes from the mode of the input
 * it is assigned to, or is continuous when it has none.
 */
#include "wartosci/kanal.h"

#include "drzewo/stan_drzewa.h"
#include "parametry/opcja.h"
#include "parametry/opis.h"
#include "parametry/przypisanie.h"
#include "sett_fp3.h"
#include "wejscia/liscie_wejscia.h"
#include "wejscia/menu_wejsc.h"
#include "wejscia/wejscie.h"

Par_Kan::Par_Kan(std::uint8_t i, std::uint8_t liczba, const tekst_ref* podpowiedzi)
    : Par_Gr("", liczba, podpowiedzi), indeks(i) {
  if (i < LICZBA_WARTOSCI) U().wartosci[i].kanal = this;
}

Par_Kan::~Par_Kan() {
  // The slot is cleared only while it still points here, so a group registered later at the same
  // index stays registered.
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
  // A value with no application (255) gets no letter, so its name starts with '.'.
  if (u < LICZBA_UKLADOW) bufor += LITERY_UKLADOW[u];
  bufor += '.';
  std::string s = symbol();
  if (s.size() < 4) s.resize(4, ' ');
  bufor += s;
  bufor += ' ';
  bufor += opis()->pokazywany();
}

std::uint8_t Par_Kan::klasa_sygnalu() {
  // Per input mode: currents, resistance thermometers and frequencies are continuous.
  static constexpr std::uint8_t KLASY[LICZBA_TRYBOW] = {
      SYGNAL_CIAGLY, SYGNAL_CIAGLY,    SYGNAL_CIAGLY, SYGNAL_CIAGLY,
      SYGNAL_CIAGLY, SYGNAL_IMPULSOWY, SYGNAL_STAN};
  const Par_Przyp* p = U().przyp;
  if (!p || rodzaj_pomiaru() == POMIAR_OBLICZANY) return SYGNAL_CIAGLY;
  const Par_Wej* w = daj_wejscie(p->wejscie(indeks));
  const std::uint8_t tryb = w ? opcja_dziecka(w, Par_Wej1::TRYB) : std::uint8_t(LICZBA_TRYBOW);
  return tryb < LICZBA_TRYBOW ? KLASY[tryb] : std::uint8_t(SYGNAL_CIAGLY);
}
