/*
 * A whole-number parameter picked from a list. edycja fills the settings set's shared list with
 * najmniejsza to najwieksza and marks the current entry; zatwierdz turns the index chosen there
 * back into the value. The day kind adds a last-day entry, stored as option 1 instead of a number.
 */
#include "parametry/liczba_listy.h"

#include <string>

#include "sett_fp3.h"

namespace {
constexpr int TEKST_WPISZ_DZIEN = 529, TEKST_OSTATNI = 530;
const tekst_ref opcje_dnia[] = {T(TEKST_WPISZ_DZIEN), T(TEKST_OSTATNI), tekst_ref()};
constexpr std::uint8_t DZIEN = 3, OSTATNI_DZIEN = 1;
}  // namespace

Par_LiczLis::Par_LiczLis(const char* nazwa, std::uint8_t r, std::uint8_t od, std::uint8_t do_)
    : Par_Liczba(nazwa, 0, 2, 0, od, do_), rodzaj(r), najmniejsza(od), najwieksza(do_) {}

Par_LiczLis::Par_LiczLis(const char* nazwa)
    : Par_Liczba(nazwa, opcje_dnia, 0, 0, 2, 0, 1, 28),
      rodzaj(DZIEN),
      najmniejsza(1),
      najwieksza(28) {}

void Par_LiczLis::domyslna() {
  Par_Liczba::domyslna();
  wartosc = najmniejsza;
}

void Par_LiczLis::edycja() {
  sett_fp3& u = U();
  u.lista.clear();
  for (int n = najmniejsza; n <= najwieksza; ++n) {
    u.lista.push_back((n < 10 && rodzaj != 1 ? "0" : "") + std::to_string(n));
  }
  if (rodzaj == DZIEN) u.lista.push_back(tekst_opcji(OSTATNI_DZIEN));
  // The stored number may lie a little below a whole one, or, read from a damaged file, be any
  // number at all: one off the list selects nothing.
  const float pozycja = rodzaj == DZIEN && wybrana == OSTATNI_DZIEN ? float(u.lista.size() - 1)
                                                                    : wartosc - najmniejsza + 0.1f;
  // With najmniejsza 1, a value of 5 gives 4.1 and so entry 4, "05"; a negative or too large
  // position gives 255.
  u.wybrany_indeks = pozycja >= 0 && pozycja < float(u.lista.size()) ? std::uint8_t(pozycja) : 255;
  if (liczbowa())
    u.wartosc_tekst = sformatowana();
  else
    tekst_wartosci(u.wartosc_tekst, 0);
}

std::uint8_t Par_LiczLis::zatwierdz() {
  const std::uint8_t w = U().wybrany_indeks;
  const float stara = wartosc;
  const std::uint8_t stara_opcja = wybrana;
  // With days 1 to 28, index 28 is the entry after the numbers, the last-day option; a larger
  // index, such as 255, changes nothing.
  if (rodzaj == DZIEN && w == najwieksza - najmniejsza + 1) {
    wybrana = OSTATNI_DZIEN;
  } else {
    if (w > najwieksza - najmniejsza) return cd_odswiez;
    wartosc = float(najmniejsza + w);
    wybrana = opcja_liczby;
  }
  return wartosc == stara && wybrana == stara_opcja ? cd_odswiez : cd_odswiez_pelne;
}
