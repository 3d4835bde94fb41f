#include "progi/menu_wartosci.h"

#include "wartosci/wartosci.h"

Par_MenuWartosci::Par_MenuWartosci(const char* nazwa, std::uint8_t liczba, std::uint8_t p)
    : Par_Gr(nazwa, liczba), pierwsza(p) {
  for (std::uint8_t v = 0; v < LICZBA_WARTOSCI; ++v)
    wstaw(std::uint8_t(pierwsza + v), new Par_Wirt(v));
}

Par_MenuWartosci::~Par_MenuWartosci() {
  delete grupa;
}

std::uint8_t Par_MenuWartosci::pozycja(std::uint8_t p) {
  const int v = p - pierwsza;
  if (v < PIERWSZA_DODATKOWA || v >= LICZBA_WARTOSCI) return p;
  return std::uint8_t(pierwsza + dodatkowa_wartosc(std::uint8_t(v - PIERWSZA_DODATKOWA)));
}
