// Formula text: compiled with every value usable, then decompiled and compiled again, which
// must give the same bytes; any byte code is parsed and checked as well.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "formuly/formula.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  const std::string_view tekst(reinterpret_cast<const char*>(dane), rozmiar);
  static const listy_symboli listy = [] {
    listy_symboli l;
    for (std::uint8_t v = 0; v < LICZBA_WARTOSCI; ++v)
      l[v % LICZBA_UKLADOW].push_back({std::string(1, char('a' + v % 26)) + char('0' + v / 26), v});
    return l;
  }();
  static const symbole_wartosci symbole = [] {
    symbole_wartosci s;
    for (std::uint8_t v = 0; v < LICZBA_WARTOSCI; ++v)
      s[v] = {LITERY_UKLADOW[v % LICZBA_UKLADOW],
              std::string(1, char('a' + v % 26)) + char('0' + v / 26)};
    return s;
  }();
  const statusy_symboli statusy{};
  const wynik_kompilacji k = kompiluj_tekst(tekst, OBSZAR_FORMUL, statusy, listy);
  if (k.blad.pozycja > tekst.size()) std::abort();
  if (!k.blad.kod) {
    const std::string t = tekst_formuly(k.kod, symbole);
    const wynik_kompilacji z = kompiluj_tekst(t, OBSZAR_FORMUL, statusy, listy);
    if (z.blad.kod || z.kod != k.kod) std::abort();
  }
  // The bytes themselves as a stored code, up to the area's size.
  const std::string_view kod = tekst.substr(0, OBSZAR_FORMUL);
  for (const std::string_view c : {std::string_view(k.kod), kod}) {
    wynik_parsowania p = parsuj_wyrazenie(c);
    if (!p.drzewo) continue;
    for (std::uint8_t kontrola : {KONTROLA_BEZ, KONTROLA_PELNA}) {
      wynik_parsowania q = parsuj_wyrazenie(c);
      kontekst_sprawdzania s{kontrola, {}};
      jednostka j;
      sprawdz_formule(q.drzewo, s, c.size() % 2, j, WYNIK_ZNANA_JEDNOSTKA);
      if (s.blad.pozycja + s.blad.dlugosc > c.size()) std::abort();
    }
  }
  return 0;
}
