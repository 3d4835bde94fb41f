/*
 * Par_WybSum keeps a value index and a totaliser kind, transferred as two bytes in that order.
 * edycja fills U().lista with labels of the pairs in U().listy.pary_sumatorow and preselects the
 * current one; zatwierdz then takes the chosen index back. The report shows the label only while
 * the pair is valid.
 */
#include "progi/wybor_sumatora.h"

#include "drzewo/linia_raportu.h"
#include "parametry/opcja.h"
#include "progi/progi.h"
#include "sett_fp3.h"
#include "wartosci/kanal.h"

namespace {
constexpr int TEKST_SUMATOR = 513, TEKST_BRAK = 120;
constexpr std::size_t DLUGOSC_ETYKIETY = 10;

// Labels are cut to DLUGOSC_ETYKIETY characters, and an out-of-range value gets the "none" text.
std::string etykieta(std::uint8_t v, std::uint8_t rodzaj) {
  if (v >= LICZBA_WARTOSCI) return tekst(TEKST_BRAK);
  return etykieta_licznika(v, rodzaj).substr(0, DLUGOSC_ETYKIETY);
}
}  // namespace

Par_WybSum::Par_WybSum() : Par_Poj(tekst(TEKST_SUMATOR)) {}

void Par_WybSum::domyslna() {
  wartosc = BRAK_WARTOSCI;
  rodzaj = 0;
}

int Par_WybSum::przenies(Kursor& k, std::uint8_t flagi) {
  przenies_rekord(k, flagi & PRZ_ZAPIS);
  return 0;
}

void Par_WybSum::przenies_rekord(Kursor& k, bool zapis) {
  k.bajt(wartosc, zapis);
  k.bajt(rodzaj, zapis);
}

// The value must carry either use flag, and bit rodzaj of its mask must be set. With mask 5, H (2)
// gives 5 >> 2 & 1 = 1, which is valid, while L (3) gives 0.
bool Par_WybSum::wazny() const {
  return wartosc < LICZBA_WARTOSCI &&
         (cechy_wartosci(wartosc) & (CECHA_UZYCIE_A | CECHA_UZYCIE_B)) && rodzaj < 4 &&
         (maska_sumatorow(wartosc) >> rodzaj & 1);
}

bool Par_WybSum::raport(std::string& linia) {
  linia_raportu(linia, nazwa_linii, wazny() ? etykieta(wartosc, rodzaj) : tekst(TEKST_BRAK));
  return true;
}

// When the current pair is not listed, the last entry is preselected. An empty list leaves
// wybrany_indeks at 255.
void Par_WybSum::edycja() {
  sett_fp3& u = U();
  const auto& pary = u.listy.pary_sumatorow;
  u.lista.clear();
  u.wybrany_indeks = 255;
  for (std::size_t n = 0; n < pary.size(); ++n) {
    u.lista.push_back(etykieta(pary[n].first, pary[n].second));
    if (pary[n].first == wartosc && pary[n].second == rodzaj) u.wybrany_indeks = std::uint8_t(n);
  }
  if (u.wybrany_indeks == 255 && !pary.empty()) u.wybrany_indeks = std::uint8_t(pary.size() - 1);
}

// An out-of-range index or the same pair gives cd_odswiez. Only a changed pair gives
// cd_odswiez_pelne.
std::uint8_t Par_WybSum::zatwierdz() {
  const auto& pary = U().listy.pary_sumatorow;
  const std::uint8_t w = U().wybrany_indeks;
  if (w >= pary.size()) return cd_odswiez;
  if (pary[w].first == wartosc && pary[w].second == rodzaj) return cd_odswiez;
  wartosc = pary[w].first;
  rodzaj = pary[w].second;
  return cd_odswiez_pelne;
}
