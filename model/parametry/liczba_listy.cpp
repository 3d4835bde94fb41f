#include "parametry/liczba_listy.h"

#include <string>

#include "sett_fp3.h"

Par_LiczLis::Par_LiczLis(const char* nazwa, std::uint8_t r, std::uint8_t od, std::uint8_t do_)
    : Par_Liczba(nazwa, 0, 2, 0, od, do_), rodzaj(r), najmniejsza(od), najwieksza(do_) {}

void Par_LiczLis::edycja() {
  sett_fp3& u = U();
  u.lista.clear();
  for (int n = najmniejsza; n <= najwieksza; ++n) {
    u.lista.push_back((n < 10 && rodzaj != 1 ? "0" : "") + std::to_string(n));
  }
  // The stored number may lie a little below a whole one.
  const int wybrany = int(wartosc - najmniejsza + 0.1f);
  u.wybrany_indeks = wybrany >= 0 && wybrany < int(u.lista.size()) ? std::uint8_t(wybrany) : 255;
  u.wartosc_tekst = sformatowana();
}

std::uint8_t Par_LiczLis::zatwierdz() {
  const std::uint8_t w = U().wybrany_indeks;
  if (w > najwieksza - najmniejsza) return CD_ODSWIEZ;
  const float stara = wartosc;
  wartosc = float(najmniejsza + w);
  return wartosc == stara ? CD_ODSWIEZ : CD_ODSWIEZ_PELNE;
}
