/*
 * Turns the values-in-use grid and the totaliser pairs of the current set into the element lists,
 * tile layouts and codes the output and archive lists use. Positions run eight to a row, so
 * position m is row m / 8, column m % 8. A totaliser code is 4 times its group plus the totaliser
 * index, and groups map to values through MIEJSCA_SUMOWALNE for the main systems and then to the
 * additional values in order.
 */
#include "wyjscia/wartosci_aktywne.h"

#include <algorithm>

#include "sett_fp3.h"

namespace {
// The places among a system's 18 values that carry totalisers.
constexpr std::uint8_t MIEJSCA_SUMOWALNE[] = {0, 1, 2, 3, 9, 10, 11};
constexpr std::uint8_t SUMOWALNYCH_UKLADU = std::size(MIEJSCA_SUMOWALNE);
}  // namespace

bool wartosc_aktywna(std::uint8_t v) {
  // Either of the two lowest feature bits marks the value as in use.
  return (cechy_wartosci(v) & 3) != 0;
}

bajty wartosci_aktywne() {
  bajty wynik;
  for (const bajty& wiersz : U().listy.siatka)
    wynik.insert(wynik.end(), wiersz.begin(), wiersz.end());
  return wynik;
}

std::uint8_t aktywna_na_pozycji(std::uint8_t m) {
  const auto& siatka = U().listy.siatka;
  const std::size_t w = m / 8, k = m % 8;
  // Rows can be shorter than 8: for m = 10 on a grid whose second row holds two values, column 2
  // is past it and BRAK_WARTOSCI comes back.
  return w < siatka.size() && k < siatka[w].size() ? siatka[w][k] : BRAK_WARTOSCI;
}

bajty wiersze_aktywnych() {
  bajty wiersze;
  for (const bajty& wiersz : U().listy.siatka) wiersze.push_back(std::uint8_t(wiersz.size()));
  return wiersze;
}

std::uint8_t sumator_na_pozycji(std::uint8_t m) {
  const auto& pary = U().listy.pary_sumatorow;
  if (m >= U().listy.liczba_par()) return 255;
  const std::uint8_t g = grupa_wartosci(pary[m].first);
  // A pair whose value has no group gives 255; a value of group 5 with totaliser 2 gives 22.
  return g == 255 ? 255 : std::uint8_t(4 * g + pary[m].second);
}

bajty wiersze_sumatorow() {
  bajty wiersze;
  // 19 pairs give rows of 8, 8 and 3; no pairs give an empty layout.
  for (std::size_t reszta = U().listy.liczba_par(); reszta > 0; reszta -= wiersze.back())
    wiersze.push_back(std::uint8_t(std::min<std::size_t>(reszta, 8)));
  return wiersze;
}

std::uint8_t wartosc_grupy(std::uint8_t g) {
  if (g >= LICZBA_GRUP_SUMATOROW) return BRAK_WARTOSCI;
  if (g >= 3 * SUMOWALNYCH_UKLADU)
    return std::uint8_t(g - 3 * SUMOWALNYCH_UKLADU + PIERWSZA_DODATKOWA);
  // Groups 0 to 20 cover three systems of seven; group 9 is system 1, place MIEJSCA_SUMOWALNE[2],
  // so value WARTOSCI_UKLADU + 2. Groups 21 to 28 follow from PIERWSZA_DODATKOWA.
  return std::uint8_t(WARTOSCI_UKLADU * (g / SUMOWALNYCH_UKLADU) +
                      MIEJSCA_SUMOWALNE[g % SUMOWALNYCH_UKLADU]);
}

std::uint8_t grupa_wartosci(std::uint8_t v) {
  for (std::uint8_t g = 0; g < LICZBA_GRUP_SUMATOROW; ++g)
    if (wartosc_grupy(g) == v) return g;
  return 255;
}

std::string krotki_tekst(std::uint8_t v, std::uint8_t t) {
  std::string tekst = etykieta_licznika(v, t);
  while (!tekst.empty() && tekst.back() == ' ') tekst.pop_back();
  return tekst;
}
