/*
 * Gives a menu one alias line per value and owns the group those lines stand for, which the
 * derived menu creates. Display positions of additional values go through dodatkowa_wartosc, and a
 * report shows only the lines of values in the current system, using one table of value systems
 * built once per report.
 */
#include "progi/menu_wartosci.h"

#include <array>

#include "drzewo/stan_drzewa.h"
#include "wartosci/wartosci.h"

namespace {

// The system of each value, as the value lines' own state tells it; a report changes none, so
// each report asks once for all its walks.
using uklady_wartosci = std::array<std::uint8_t, LICZBA_WARTOSCI>;
const uklady_wartosci& uklady_wartosci_raportu() {
  static raz_na_raport<uklady_wartosci> uklady;
  return uklady.daj([] {
    uklady_wartosci u;
    // Built on the first call of a report, then reused by every walk of that same report.
    for (std::uint8_t v = 0; v < LICZBA_WARTOSCI; ++v) u[v] = uklad_wartosci(v);
    return u;
  });
}

}  // namespace

Par_MenuWartosci::Par_MenuWartosci(const char* nazwa, std::uint8_t liczba, std::uint8_t p)
    : Par_Gr(nazwa, liczba), pierwsza(p) {
  for (std::uint8_t v = 0; v < LICZBA_WARTOSCI; ++v)
    wstaw(std::uint8_t(pierwsza + v), new Par_Wirt(v));
}

Par_MenuWartosci::~Par_MenuWartosci() {
  // The derived constructor creates grupa; the base deletes it.
  delete grupa;
}

std::uint8_t Par_MenuWartosci::pozycja(std::uint8_t p) {
  const int v = p - pierwsza;
  // Positions before the additional values, and items other than value lines, pass through
  // unchanged: with pierwsza 0, position PIERWSZA_DODATKOWA becomes item dodatkowa_wartosc(0).
  if (v < PIERWSZA_DODATKOWA || v >= LICZBA_WARTOSCI) return p;
  return std::uint8_t(pierwsza + dodatkowa_wartosc(std::uint8_t(v - PIERWSZA_DODATKOWA)));
}

bool Par_MenuWartosci::raport(std::string& linia) {
  const auto& uklady = uklady_wartosci_raportu();
  const std::uint8_t wciecie = raport_naglowka(linia);
  for (std::uint8_t p = 0; p < liczba_pozycji(); ++p) {
    const std::uint8_t i = pozycja(p);
    const int v = i - pierwsza;
    // Items outside the value lines are always reported; value lines only for their own system.
    if (v >= 0 && v < LICZBA_WARTOSCI && uklady[std::size_t(v)] != drzewo.biezacy_uklad) continue;
    raport_pozycji(i, linia);
  }
  // Restores the indentation that raport_naglowka returned after the items are written.
  drzewo.raport_wciecie = wciecie;
  return false;
}
