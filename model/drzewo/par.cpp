/*
 * Holds the out-of-line methods of the tree core: menu hints, and the group's transfer, record,
 * report and menu walk. A group's powiaz records where its block starts, transferring single
 * children first and then the nested groups and aliases. przenies later goes back to that start,
 * so binding must come before any transfer. Reports and walks share the global `drzewo` state, and
 * commands follow the menu path held in the settings set.
 */
#include "drzewo/par.h"

#include "drzewo/instancje.h"
#include "drzewo/stan_drzewa.h"
#include "sett_fp3.h"
#include "uklady/nazwa_ukladu.h"

stan_drzewa drzewo;

Menu::~Menu() {
  for (auto it = pozycje.rbegin(); it != pozycje.rend(); ++it) delete *it;
}

const char* Menu::podpowiedz_pozycji(std::uint8_t i) const {
  if (!podpowiedzi_pozycji) return nullptr;
  // The list ends at its first empty reference; items past it have no hint.
  for (std::uint8_t j = 0;; ++j) {
    const tekst_ref& r = podpowiedzi_pozycji[j];
    if (r.pusty()) return nullptr;
    // An item whose reference holds an empty text has no hint either.
    if (j == i) return *r.tekst() ? r.tekst() : nullptr;
  }
}

bool Par_Poj::raport(std::string& linia) {
  // A nameless single parameter reports as "----", and a single parameter's line is always
  // printed.
  linia = *nazwa_linii ? nazwa_linii : "----";
  return true;
}

void Par_Gr::domyslna() {
  for (Par* d : dzieci)
    if (d) d->domyslna();
}

void Par_Gr::powiaz(Kursor& k, std::uint8_t flagi) {
  poczatek_bloku = k.pozycja();
  // Most groups hold only single parameters: they need no second walk over their children.
  bool podrzedne = false;
  // The first pass lays the single children out one after another from the block start. Nested
  // groups and aliases then place their own blocks behind them.
  for (Par* d : dzieci) {
    if (!d) continue;
    if (d->rodzaj() == RODZAJ_POJ)
      d->przenies(k, flagi);
    else
      podrzedne = true;
  }
  if (!podrzedne) return;
  for (Par* d : dzieci) {
    if (!d) continue;
    if (d->rodzaj() == RODZAJ_GR) {
      static_cast<Par_Gr*>(d)->powiaz(k, flagi);
    } else if (d->rodzaj() == RODZAJ_ALIAS) {
      static_cast<Par_Wirt*>(d)->powiaz(k, flagi);
    }
  }
}

int Par_Gr::przenies(Kursor& k, std::uint8_t flagi) {
  // Works on a copy set to the block start, so the caller's cursor does not move and the values
  // are found wherever the caller stands.
  Kursor lokalny = k;
  lokalny.ustaw(poczatek_bloku);
  for (Par* d : dzieci)
    if (d) d->przenies(lokalny, flagi);
  return 0;
}

void Par_Gr::przenies_rekord(Kursor& k, bool zapis) {
  for (Par* d : dzieci)
    if (d) d->przenies_rekord(k, zapis);
  // Each child's record is followed by the block start as 32 bits. Reading it back lets przenies
  // find the block without a new bind.
  std::uint32_t start = std::uint32_t(poczatek_bloku);
  k.slowo32(start, zapis);
  if (!zapis) poczatek_bloku = start;
}

void Par_Gr::nazwa(std::string& bufor) {
  bufor = nazwa_linii;
}

bool Par_Gr::raport(std::string& linia) {
  // The header has already gone into the report, so false stops the caller printing it again. The
  // indentation is restored after the items.
  const std::uint8_t wciecie = raport_naglowka(linia);
  for (std::uint8_t p = 0; p < liczba_pozycji(); ++p) raport_pozycji(pozycja(p), linia);
  drzewo.raport_wciecie = wciecie;
  return false;
}

std::uint8_t Par_Gr::raport_naglowka(std::string& linia) {
  const std::uint8_t wciecie = drzewo.raport_wciecie;
  drzewo.raport_wciecie = std::uint8_t(wciecie + 2);
  nazwa(linia);
  // For a name ending in "$", a system above 5 (such as BRAK_UKLADU) drops the last two
  // characters. Otherwise the "$" becomes the system's letter.
  if (!linia.empty() && linia.back() == '$') {
    if (drzewo.biezacy_uklad > 5)
      linia.resize(linia.size() >= 2 ? linia.size() - 2 : 0);
    else
      dopisz_nazwe_ukladu(linia, drzewo.biezacy_uklad);
  }
  *drzewo.raport_cel += linia;
  return wciecie;
}

void Par_Gr::raport_pozycji(std::uint8_t i, std::string& linia) {
  if (i >= liczba_pozycji() || !dzieci[i]) return;
  // An alias tells cheaply whether its instance belongs to the system walked, which most of a
  // value menu's lines do not: the menu's own rule is asked only for the rest.
  const bool alias = dzieci[i]->rodzaj() == RODZAJ_ALIAS;
  if (!alias && !widoczna(i)) return;
  const std::uint8_t s = pozycje[i]->stan();
  if (s == 0 || s == 255) return;
  if (alias && !widoczna(i)) return;
  std::string& cel = *drzewo.raport_cel;
  // Each printed item starts a new line, indented to the current depth.
  cel += "\r\n";
  cel.append(drzewo.raport_wciecie, ' ');
  linia.clear();
  if (dzieci[i]->raport(linia)) cel += linia;
}

std::uint8_t Par_Gr::obsluz() {
  sett_fp3& u = U();
  std::uint8_t* sciezka = u.sciezka_menu;
  constexpr int dlugosc = sizeof(u.sciezka_menu);

  int j = 0;
  while (j + 1 < dlugosc && (sciezka[j] & 0x80) && sciezka[j + 1] != 255) ++j;
  const std::uint8_t i = sciezka[j] & 0x7F;
  const bool absent = i >= liczba_pozycji() || !dzieci[i];

  if (u.polecenie == 1 && (u.flagi_elm & 2)) {
    if (absent || !widoczna(i) || pozycje[i]->stan() == 0) u.flagi_elm &= ~2;
  }
  if (absent) return 0;

  Par* d = dzieci[i];
  // The path ends here, so the command acts on item i.
  if (j + 1 >= dlugosc || sciezka[j + 1] == 255) {
    switch (u.polecenie) {
      case 1:
        u.etykieta = pozycje[i]->nazwa_linii;
        d->edycja();
        return 0;
      case 2:
        if (!d->podpowiedz()) {
          if (const char* h = podpowiedz_pozycji(i)) u.etykieta = h;
        }
        return 0;
      case 3:
        return d->zatwierdz();
      case 4:
        return d->wynik_popup(u.stos_popup.empty() ? nullptr : u.stos_popup.back());
      default:
        return 0;
    }
  }
  sciezka[j] = i | 0x80;
  return d->obsluz();
}
