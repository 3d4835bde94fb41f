#include "drzewo/hierarchia.h"

#include "drzewo/stan_drzewa.h"
#include "sett_fp3.h"
#include "uklady/uklad.h"

namespace {

// The group the application lines walk: set only while a hierarchy view runs.
Par_Gr* cel_hierarchii = nullptr;

// Runs `f` with `cel` as the hierarchy target.
template <class F>
auto z_celem(Par_Gr* cel, F f) {
  Par_Gr* poprzedni = cel_hierarchii;
  cel_hierarchii = cel;
  auto wynik = f();
  cel_hierarchii = poprzedni;
  return wynik;
}

// Runs `f` with application `uklad` as the system being walked; none afterwards.
template <class F>
auto w_ukladzie(std::uint8_t uklad, F f) {
  drzewo.biezacy_uklad = uklad;
  auto wynik = f();
  drzewo.biezacy_uklad = BRAK_UKLADU;
  return wynik;
}

}  // namespace

Par_Hier::Par_Hier(Par_Gr* c, std::uint8_t liczba, std::uint8_t pierwsza)
    : Par_Gr(c ? c->nazwa_linii : "", liczba), cel(c) {
  for (std::uint8_t u = 0; u < LICZBA_UKLADOW && pierwsza + u < liczba; ++u)
    wstaw(std::uint8_t(pierwsza + u), new Par_PMUkl(u));
}

std::uint8_t Par_Hier::obsluz() {
  return z_celem(cel, [this] { return Par_Gr::obsluz(); });
}

bool Par_Hier::raport(std::string& linia) {
  return z_celem(cel, [&] { return Par_Gr::raport(linia); });
}

void Par_Hier::nazwa(std::string& bufor) {
  if (cel)
    cel->nazwa(bufor);
  else
    Par_Gr::nazwa(bufor);
}

std::uint8_t Par_PMUkl::stan() {
  Par_Ukl* u = uklad < LICZBA_UKLADOW ? U().uklady[uklad] : nullptr;
  return u && u->w_uzyciu() ? 1 : 0;
}

std::uint8_t Par_PMUkl::obsluz() {
  if (!cel_hierarchii) return 0;
  return w_ukladzie(uklad, [] { return cel_hierarchii->obsluz(); });
}

bool Par_PMUkl::raport(std::string& linia) {
  if (!cel_hierarchii) return false;
  return w_ukladzie(uklad, [&] { return cel_hierarchii->raport(linia); });
}
