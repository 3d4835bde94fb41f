// Any bytes as a settings set whose checksums are made to hold, so that the content itself gets
// past the loader; a set that loads is then looked through as the screens look at it: every
// screen group and page, every element of its sections (label, flags, choices, value, unit,
// hint, element list), the media records and the users.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "model/sett.h"
#include "poprawne_sumy.h"
#include "sett_fp3.h"
#include "silnik/adresy.h"
#include "silnik/silnik.h"

namespace {

constexpr std::uint8_t OSTATNIA_GRUPA = 11;
constexpr std::uint8_t PP_PRZEWODNIKA = 1;  // the guide text of any section
constexpr std::uint8_t PP_ZAKLADKI = 2;     // the page tabs of any section
constexpr int NAJWIEKSZY_PP = 95;           // the last of the second current output
constexpr int NAJWIEKSZE_II = 12;           // the inputs
constexpr int NAJDLUZSZA_LISTA = 62;        // the values

constexpr std::uint32_t A(std::uint8_t ss, std::uint8_t kk, std::uint8_t ii, std::uint8_t pp) {
  return std::uint32_t(ss) << 24 | std::uint32_t(kk) << 16 | std::uint32_t(ii) << 8 | pp;
}

// The hint, and the parts of the description that are only handed back as they were made, are
// asked for where they may answer differently: not for every entry of a list.
void opisz(sett& s, std::uint32_t adres, bool w_calosci = true) {
  std::uint8_t flagi = 0;
  s.opis_elementu(adres, flagi);
  if (!w_calosci) return;
  std::uint8_t indeks = 0;
  std::string jednostka;
  int dlugosc = 0, poczatek = 0;
  s.lista_wyboru(indeks);
  s.wartosc_jednostka(jednostka);
  s.wartosc_zaznaczenie(dlugosc, poczatek);
  s.podpowiedz(adres);
}

// The elements of a section, by parameter number: one address for each distinct thing an address
// stands for, with instances up to the inputs' count. Instances that lead the walk to the same
// element are looked at once; for the engine's own answers the instance is part of the answer,
// so each is kept. Which rule serves an address does not depend on the set: worked out once.
using elementy_sekcji = std::map<std::uint8_t, std::vector<std::uint32_t>>;

const elementy_sekcji& elementy(const sett& s, std::uint8_t ss) {
  static std::map<std::uint8_t, elementy_sekcji> znane;
  auto [miejsce, nowa] = znane.try_emplace(ss);
  if (!nowa) return miejsce->second;
  const sett_fp3& u = static_cast<const sett_fp3&>(s);
  std::set<
      std::tuple<int, std::array<std::uint8_t, 10>, std::uint8_t, std::string, std::uint8_t, int>>
      widziane;
  for (std::uint8_t pp = PP_PRZEWODNIKA; pp <= PP_ZAKLADKI; ++pp)
    miejsce->second[pp].push_back(A(ss, 0, 0, pp));
  for (int pp = PP_ZAKLADKI + 1; pp <= NAJWIEKSZY_PP; ++pp)
    for (int ii = 0; ii <= NAJWIEKSZE_II; ++ii) {
      const std::uint32_t a = A(ss, 0, std::uint8_t(ii), std::uint8_t(pp));
      const przeklad p = przeloz_adres(u, a);
      if (p.regula < 0) continue;
      const bool wlasna = p.rodzaj != obsluga::SCIEZKA;
      if (widziane.emplace(p.regula, p.sciezka, p.tryb, p.etykieta, p.selektor, wlasna ? ii : -1)
              .second)
        miejsce->second[std::uint8_t(pp)].push_back(a);
    }
  return miejsce->second;
}

// The elements of one parameter number; where one describes a list, the list's entries as well,
// for every element of the number alike, as the columns of one table. Of the entries, the first
// and the first past an element's own list are described whole.
void przejrzyj_parametr(sett& s, const std::vector<std::uint32_t>& adresy) {
  int wpisy = 0;
  std::vector<int> wlasne;
  for (std::uint32_t a : adresy) {
    opisz(s, a);
    const bajty lista = s.lista_elementow();
    wlasne.push_back(lista.empty() ? 0 : lista[0]);
    wpisy = std::max(wpisy, wlasne.back());
  }
  for (int kk = 1; kk <= std::min<int>(wpisy, NAJDLUZSZA_LISTA); ++kk)
    for (std::size_t n = 0; n < adresy.size(); ++n)
      opisz(s, adresy[n] | std::uint32_t(kk) << 16, kk == 1 || kk == wlasne[n] + 1);
}

void przejrzyj_sekcje(sett& s, std::uint8_t ss) {
  for (const auto& [pp, adresy] : elementy(s, ss)) przejrzyj_parametr(s, adresy);
}

// Groups whose sections show something else on each page: a system's screens follow the page's
// system, a value's screens the value the page moves to, the tiles the page's values. The other
// sections differ between pages in their page tabs only, so past the first page the tabs alone
// are looked at again.
bool sekcje_zaleza_od_strony(std::uint8_t grupa) {
  return grupa == 2 || grupa == 3 || grupa == 7;
}

void przejrzyj(sett& s) {
  for (std::uint8_t grupa = 1; grupa <= OSTATNIA_GRUPA; ++grupa) {
    s.komenda(std::uint8_t(KOM_GRUPA + grupa));
    const bajty sekcje = s.lista_sekcji();
    if (sekcje.empty()) continue;
    std::uint8_t flagi = 0;
    s.opis_elementu(A(sekcje[0], 0, 0, PP_ZAKLADKI), flagi);
    const bajty zakladki = s.lista_elementow();
    const int strony = zakladki.empty() ? 1 : std::max<int>(zakladki[0], 1);
    for (int strona = 1; strona <= strony; ++strona) {
      if (!zakladki.empty() && zakladki[0] > 0)
        s.nacisnij(A(sekcje[0], std::uint8_t(strona), 0, PP_ZAKLADKI));
      for (std::uint8_t ss : s.lista_sekcji())
        if (strona == 1 || sekcje_zaleza_od_strony(grupa))
          przejrzyj_sekcje(s, ss);
        else
          przejrzyj_parametr(s, elementy(s, ss).at(PP_ZAKLADKI));
      std::uint8_t tryb = 0;
      s.stan_przyciskow(tryb);
      s.obraz_lcd();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t n) {
  auto s = wczytaj_z_poprawnymi_sumami(dane, n);
  if (!s) return 0;
  przejrzyj(*s);
  s->raport();
  s->zapisz();
  return 0;
}
