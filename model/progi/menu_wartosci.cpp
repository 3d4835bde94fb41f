#include "progi/menu_wartosci.h"

#include "wartosci/wartosci.h"

Par_MenuWartosci::Par_MenuWartosci(const char* nazwa) : Par_Gr(nazwa, LICZBA_WARTOSCI) {
  for (std::uint8_t v = 0; v < LICZBA_WARTOSCI; ++v) wstaw(v, new Par_Wirt(v));
}

Par_MenuWartosci::~Par_MenuWartosci() {
  delete grupa;
}

std::uint8_t Par_MenuWartosci::pozycja(std::uint8_t p) {
  return p < PIERWSZA_DODATKOWA ? p : dodatkowa_wartosc(std::uint8_t(p - PIERWSZA_DODATKOWA));
}
