#include "jednostki/jednostki.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "sett_fp3.h"
#include "teksty/liczby.h"

namespace {

constexpr float ZERO_NADCISNIENIA = 101330;  // Pa: the atmosphere a gauge pressure counts from
constexpr float ZERO_CELSJUSZA = 273.15f, ZERO_FAHRENHEITA = 255.37222f;  // K

struct biezaca_tabela {
  std::span<const wpis_jednostki> wpisy;
  std::size_t widoczne;  // the offered entries come first
  bool imperialne;
};

biezaca_tabela tabela() {
  if (!biezace_ustawienia) return {tabela_ukladu(false), WIDOCZNE_METRYCZNE, false};
  const sett_fp3& u = *biezace_ustawienia;
  return {u.tabela_jednostek, std::min<std::size_t>(u.liczba_jednostek, u.tabela_jednostek.size()),
          u.imperialne};
}

// Each text's code among a table's first `granica` entries: the highest one, so that "any"
// kinds, which follow the others, are met first. Trees look the same few units up for many
// parameters, and the tables never change, so each index is built once per thread.
const std::unordered_map<std::string_view, std::uint8_t>& indeks_tekstow(
    std::span<const wpis_jednostki> wpisy, std::size_t granica) {
  struct indeks {
    const wpis_jednostki* tabela;
    std::size_t granica;
    std::unordered_map<std::string_view, std::uint8_t> kody;
  };
  thread_local std::vector<indeks> indeksy;
  for (const indeks& i : indeksy)
    if (i.tabela == wpisy.data() && i.granica == granica) return i.kody;
  indeks& nowy = indeksy.emplace_back(indeks{wpisy.data(), granica, {}});
  for (std::size_t i = 0; i < granica && i < wpisy.size(); ++i)
    nowy.kody[wpisy[i].tekst] = std::uint8_t(i);
  return nowy.kody;
}

// A record's kind as a table entry states it.
std::uint8_t rodzaj_wpisu(float rodzaj) {
  if (rodzaj == 0) return RODZAJ_ROZNICA;
  if (rodzaj == 1) return RODZAJ_POZIOM;
  return RODZAJ_DOWOLNY;
}

bool ten_sam_wymiar(const wymiar& w, const jednostka& j) {
  for (std::size_t k = 0; k < w.size(); ++k)
    if (float(w[k]) != j.wykladniki[k]) return false;
  return true;
}

std::string_view tekst_rekordu(const jednostka& j) {
  return std::string_view(j.tekst, strnlen(j.tekst, sizeof j.tekst));
}

// Metric names of the quantities the device defines in metric units, and what an imperial set
// shows for them.
constexpr std::pair<std::string_view, std::string_view> NAZWY_IMPERIALNE[] = {
    {"kPa", "atm"},
    {"kPa|a", "atm|a"},
    {"\364C", "\364F"},
    {"K", "\364R"},
    {"kg/m\263", "lb/ft\263"},
    {"kJ/kg", "Btu/lb"},
    {"ppm/K", "ppm/\364F"},
    {"mm", "in"},
};

}  // namespace

const wpis_jednostki* wpis_tabeli(std::uint8_t indeks) {
  const auto wpisy = tabela().wpisy;
  return indeks < wpisy.size() ? &wpisy[indeks] : nullptr;
}

jednostka jednostka_z_tabeli(std::uint8_t indeks) {
  jednostka j;
  const wpis_jednostki* w = wpis_tabeli(indeks);
  if (!w) return j;
  std::copy(w->wykladniki.begin(), w->wykladniki.end(), j.wykladniki.begin());
  j.skala = w->skala;
  j.rodzaj = w->rodzaj == RODZAJ_DOWOLNY ? RODZAJ_REKORDU_DOWOLNY : float(w->rodzaj);
  if (w->klasa == KLASA_NADCISNIENIE)
    j.przesuniecie = ZERO_NADCISNIENIA;
  else if (w->klasa == KLASA_SKALA_PRZESUNIETA)
    // The zero follows the entry's own degree, not the set's unit system: the imperial table
    // also holds degrees Celsius for the computations done in metric units.
    j.przesuniecie = w->skala == 1.0f ? ZERO_CELSJUSZA : ZERO_FAHRENHEITA;
  return j;
}

float na_si(const jednostka& j, float x) {
  return x * j.skala + j.przesuniecie;
}

float z_si(const jednostka& j, float x) {
  return (x - j.przesuniecie) / j.skala;
}

std::uint8_t znajdz_jednostke(const jednostka& j) {
  const biezaca_tabela t = tabela();
  const std::uint8_t rodzaj = rodzaj_wpisu(j.rodzaj);
  for (std::size_t i = 0; i < t.widoczne; ++i) {
    const wpis_jednostki& w = t.wpisy[i];
    if (ten_sam_wymiar(w.wykladniki, j) && (w.rodzaj == RODZAJ_DOWOLNY || w.rodzaj == rodzaj))
      return std::uint8_t(i);
  }
  return BRAK_JEDNOSTKI;
}

bool jednostka_w_tabeli(const jednostka& j) {
  return znajdz_jednostke(j) < tabela().widoczne;
}

std::uint8_t porownaj_jednostki(const jednostka& a, const jednostka& b) {
  constexpr std::uint8_t INNA_WIELKOSC = 8;
  const std::string_view ta = tekst_rekordu(a), tb = tekst_rekordu(b);
  if ((!ta.empty() || !tb.empty()) && ta != tb) {
    // Two user texts may still name one quantity per different time: "t/h" and "t/s".
    std::string sa(ta), sb(tb);
    if (mnoznik_czasu(sa, true) == 0 || mnoznik_czasu(sb, true) == 0 || sa != sb)
      return INNA_WIELKOSC;
  } else if (ta.empty() && tb.empty()) {
    if (a.wykladniki != b.wykladniki) return INNA_WIELKOSC;
  }
  std::uint8_t wynik = 0;
  if (a.skala != b.skala) wynik |= 1;
  if (a.przesuniecie != b.przesuniecie) wynik |= 2;
  if (rodzaj_wpisu(a.rodzaj) != rodzaj_wpisu(b.rodzaj)) wynik |= 4;
  return wynik;
}

void jednostka_uzytkownika(jednostka& j, std::string_view tekst) {
  const std::size_t n = std::min(tekst.find('\0'), sizeof j.tekst - 1);
  std::memset(j.tekst, 0, sizeof j.tekst);
  tekst.substr(0, n).copy(j.tekst, n);
  const float mnoznik = mnoznik_czasu(tekst_rekordu(j));
  j.skala = mnoznik != 0 ? mnoznik : 1.0f;
  j.przesuniecie = 0;
  j.rodzaj = RODZAJ_REKORDU_DOWOLNY;
}

std::uint8_t szukaj_jednostki(std::string_view tekst, bool metryczna) {
  const biezaca_tabela t = tabela();
  if (t.imperialne && !metryczna) {
    for (const auto& [metryczna_nazwa, imperialna] : NAZWY_IMPERIALNE)
      if (tekst == metryczna_nazwa) {
        tekst = imperialna;
        break;
      }
  }
  const auto& kody =
      indeks_tekstow(t.wpisy, t.imperialne && metryczna ? t.wpisy.size() : t.widoczne);
  const auto it = kody.find(tekst);
  return it == kody.end() ? 0 : it->second;
}

std::uint8_t domyslna_jednostka(const wymiar& w, bool roznica) {
  const biezaca_tabela t = tabela();
  std::uint8_t ostatnia = 0;
  for (std::size_t i = 0; i < t.widoczne; ++i) {
    const wpis_jednostki& e = t.wpisy[i];
    if (e.wykladniki != w || (e.rodzaj == RODZAJ_ROZNICA) != roznica) continue;
    if (e.domyslna) return std::uint8_t(i);
    ostatnia = std::uint8_t(i);
  }
  return ostatnia;
}

zakres zakres_jednostek(std::uint8_t indeks) {
  const biezaca_tabela t = tabela();
  if (indeks >= t.wpisy.size()) return {0, 0};
  // A run never reaches across the end of the offered entries: what lies behind is not for the
  // user to choose.
  const std::size_t od = indeks < t.widoczne ? 0 : t.widoczne;
  const std::size_t do_ = indeks < t.widoczne ? t.widoczne : t.wpisy.size();
  const wpis_jednostki& w = t.wpisy[indeks];
  auto ten_sam = [&](std::size_t i) {
    return t.wpisy[i].wykladniki == w.wykladniki && t.wpisy[i].rodzaj == w.rodzaj;
  };
  std::size_t pierwszy = indeks, ostatni = indeks;
  while (pierwszy > od && ten_sam(pierwszy - 1)) --pierwszy;
  while (ostatni + 1 < do_ && ten_sam(ostatni + 1)) ++ostatni;
  return {std::uint8_t(pierwszy), std::uint8_t(ostatni)};
}

std::uint8_t odpowiednik_cisnienia(std::uint8_t indeks, bool nadcisnienie) {
  const wpis_jednostki* w = wpis_tabeli(indeks);
  if (!w || (w->klasa == KLASA_NADCISNIENIE) == nadcisnienie) return indeks;
  const std::uint8_t klasa = nadcisnienie ? KLASA_NADCISNIENIE : KLASA_ZWYKLA;
  const zakres z = zakres_jednostek(indeks);
  for (std::size_t i = z.pierwszy; i <= z.ostatni; ++i) {
    const wpis_jednostki* e = wpis_tabeli(std::uint8_t(i));
    if (e->skala == w->skala && e->klasa == klasa) return std::uint8_t(i);
  }
  return indeks;
}
