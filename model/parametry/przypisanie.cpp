/*
 * Keeps, for each value, the input that measures it; only this table travels with the image. Per
 * input it derives the kind of quantity, the highest value and a bitmask of the systems of its
 * values; przypisz and odlacz keep these in step and odbuduj recomputes them. The constructor
 * registers the object as U().przyp, where the report reads it. Editing lists the inputs, marking
 * with "~" those powod refuses.
 */
#include "parametry/przypisanie.h"

#include <algorithm>

#include "drzewo/stan_drzewa.h"
#include "jednostki/par_jedn.h"
#include "parametry/opcja.h"
#include "sett_fp3.h"
#include "teksty/id_tekstow.h"
#include "uklady/zwezka.h"
#include "wartosci/kanal.h"
#include "wejscia/liscie_wejscia.h"
#include "wejscia/menu_wejsc.h"

namespace {
constexpr int TEKST_PRZYPISZ = 455, TEKST_PRZYPISZ_DO_WEJSCIA = 457;
constexpr std::uint8_t TRYB_WYBRANEJ = 255;  // the value on screen, not one of a list

std::uint8_t liczba_wejsc() {
  // Capping at NAJWIECEJ_WEJSC keeps every accepted input index inside the per-input arrays.
  return std::min<std::uint8_t>(U().liczba_wejsc, NAJWIECEJ_WEJSC);
}

std::uint8_t bit_ukladu(std::uint8_t v) {
  const std::uint8_t s = uklad_wartosci(v);
  // One bit per system; a system out of range adds no bit.
  return s < LICZBA_UKLADOW ? std::uint8_t(1u << s) : 0;
}
}  // namespace

Par_Przyp::Par_Przyp() : Par_Poj(tekst(TEKST_PRZYPISZ_DO_WEJSCIA)) {
  domyslna();
  U().przyp = this;
}

void Par_Przyp::wyczysc_pochodne() {
  rodzaj_wejscia.fill(0);
  najwyzsza_wartosc.fill(BRAK_WARTOSCI);
  uklady_wejscia.fill(0);
}

void Par_Przyp::domyslna() {
  wejscie_wartosci.fill(BRAK_WEJSCIA);
  wyczysc_pochodne();
}

void Par_Przyp::popraw_wejscia() {
  for (std::uint8_t& n : wejscie_wartosci)
    if (n >= liczba_wejsc()) n = BRAK_WEJSCIA;
}

int Par_Przyp::przenies(Kursor& k, std::uint8_t flagi) {
  przenies_rekord(k, flagi & PRZ_ZAPIS);
  return 0;
}

void Par_Przyp::przenies_rekord(Kursor& k, bool zapis) {
  k.przenies(wejscie_wartosci.data(), wejscie_wartosci.size(), zapis);
  // Only the assignments are read; the derived tables wait for odbuduj.
  if (!zapis) popraw_wejscia();
}

std::uint8_t Par_Przyp::wejscie(std::uint8_t v) const {
  return v < LICZBA_WARTOSCI ? wejscie_wartosci[v] : BRAK_WEJSCIA;
}

std::uint8_t Par_Przyp::najwyzsza(std::uint8_t n) const {
  return n < NAJWIECEJ_WEJSC ? najwyzsza_wartosc[n] : BRAK_WARTOSCI;
}

std::uint8_t Par_Przyp::rodzaj_na_wejsciu(std::uint8_t n) const {
  return n < NAJWIECEJ_WEJSC ? rodzaj_wejscia[n] : 0;
}

// The first reason that holds is returned: a pressure value on a resistance input is refused even
// when the input is free, and any free input is allowed for anything else.
std::uint8_t Par_Przyp::powod(std::uint8_t v, std::uint8_t n) const {
  if (v >= LICZBA_WARTOSCI || n >= liczba_wejsc()) return PRZYPISZ_BRAK_WEJSCIA;
  const std::uint8_t k = rodzaj_pomiaru(v);
  if ((k == POMIAR_INNY || k == POMIAR_CISNIENIA) && typ_wejscia(n) == WEJSCIE_REZYSTANCYJNE)
    return PRZYPISZ_REZYSTANCYJNE;
  if (najwyzsza_wartosc[n] == BRAK_WARTOSCI) return PRZYPISZ_MOZNA;
  if (k == POMIAR_INNY) return PRZYPISZ_JEDNA_NA_WEJSCIU;
  if (rodzaj_wejscia[n] != k) return PRZYPISZ_INNY_RODZAJ;
  // One pressure or temperature input may serve several systems, one value each.
  if (uklady_wejscia[n] & bit_ukladu(v)) return PRZYPISZ_TEN_SAM_UKLAD;
  return PRZYPISZ_MOZNA;
}

// The caller checks powod and takes the value off its old input first, as zatwierdz does; this
// method only adds.
void Par_Przyp::przypisz(std::uint8_t v, std::uint8_t n) {
  if (v >= LICZBA_WARTOSCI || n >= liczba_wejsc()) return;
  const std::uint8_t najwyzsza_przed = najwyzsza_wartosc[n];
  // Values on one input share one unit.
  if (najwyzsza_przed != BRAK_WARTOSCI) {
    Par_JednL* nowa = jednostka_wartosci(v);
    const Par_JednL* wzor = jednostka_wartosci(najwyzsza_przed);
    // The new value takes the unit index of the highest value already on the input.
    if (nowa && wzor) nowa->indeks = wzor->indeks;
  }
  uklady_wejscia[n] |= bit_ukladu(v);
  rodzaj_wejscia[n] = rodzaj_pomiaru(v);
  wejscie_wartosci[v] = n;
  if (najwyzsza_przed == BRAK_WARTOSCI || v > najwyzsza_przed) najwyzsza_wartosc[n] = v;
  po_przypisaniu_wejscia(n);
  // A flowmeter's differential pressure gives its input the transmitter's range.
  zakres_przetwornikow(v);
}

std::uint8_t Par_Przyp::odlacz(std::uint8_t v) {
  const std::uint8_t n = wejscie(v);
  if (n >= NAJWIECEJ_WEJSC) return BRAK_WEJSCIA;
  wejscie_wartosci[v] = BRAK_WEJSCIA;
  uklady_wejscia[n] &= std::uint8_t(~bit_ukladu(v));
  // The highest value left on the input, or none: then the input is free.
  najwyzsza_wartosc[n] = BRAK_WARTOSCI;
  // The scan keeps the last match, so najwyzsza_wartosc ends with the highest value left.
  for (std::uint8_t w = 0; w < LICZBA_WARTOSCI; ++w)
    if (wejscie_wartosci[w] == n) najwyzsza_wartosc[n] = w;
  if (najwyzsza_wartosc[n] == BRAK_WARTOSCI) {
    rodzaj_wejscia[n] = 0;
    uklady_wejscia[n] = 0;
  }
  po_przypisaniu_wejscia(n);
  return n;
}

void Par_Przyp::odbuduj() {
  popraw_wejscia();
  wyczysc_pochodne();
  // Values go in rising order, so each input ends with its highest value in najwyzsza_wartosc.
  for (std::uint8_t v = 0; v < LICZBA_WARTOSCI; ++v) {
    const std::uint8_t n = wejscie_wartosci[v];
    if (n == BRAK_WEJSCIA) continue;
    rodzaj_wejscia[n] = rodzaj_pomiaru(v);
    najwyzsza_wartosc[n] = v;
    uklady_wejscia[n] |= bit_ukladu(v);
  }
}

std::uint8_t Par_Przyp::edytowana() {
  const sett_fp3& u = U();
  // TRYB_WYBRANEJ means the value on screen; any other mode indexes the list wartosci_wejsc.
  if (u.tryb_edycji == TRYB_WYBRANEJ)
    return u.pozycja < LICZBA_WARTOSCI ? u.pozycja : BRAK_WARTOSCI;
  const bajty& lista = u.listy.wartosci_wejsc;
  return u.tryb_edycji < lista.size() ? lista[u.tryb_edycji] : BRAK_WARTOSCI;
}

void Par_Przyp::edycja() {
  sett_fp3& u = U();
  const std::uint8_t v = edytowana();
  u.etykieta = nazwa_linii;
  u.lista.clear();
  if (v >= LICZBA_WARTOSCI) {
    u.wybrany_indeks = 255;
    return;
  }
  const std::uint8_t wlasne = wejscie_wartosci[v];
  for (std::uint8_t n = 0; n < liczba_wejsc(); ++n) {
    // The first entry is the TEKST_WE text with "1"; the others are only numbers.
    std::string t = n == 0 ? std::string(tekst(TEKST_WE)) + "1" : std::to_string(n + 1);
    // The value's own input is never marked, so it can be chosen to take the value off.
    if (n != wlasne && powod(v, n) != PRZYPISZ_MOZNA) t.insert(0, "~");
    u.lista.push_back(t);
  }
  // The own input is the chosen index, BRAK_WEJSCIA when the value has none.
  u.wybrany_indeks = wlasne;
  u.flagi_elm |= 2;
}

std::uint8_t Par_Przyp::zatwierdz() {
  const std::uint8_t v = edytowana();
  const std::uint8_t n = U().wybrany_indeks;
  if (v >= LICZBA_WARTOSCI || n >= liczba_wejsc()) return cd_odswiez;
  const std::uint8_t stare = wejscie_wartosci[v];
  // What the list marks as not allowed stays so when its index is sent all the same.
  if (n != stare && powod(v, n) != PRZYPISZ_MOZNA) return cd_odswiez;
  // Choosing the value's own input again takes the value off it.
  odlacz(v);
  // A value on input 2 (index 1) with index 1 chosen again ends on no input.
  if (n != stare) przypisz(v, n);
  return cd_odswiez_pelne;
}

Par_PrzypL::Par_PrzypL() : Par_Poj(tekst(TEKST_PRZYPISZ)) {}

std::uint8_t Par_PrzypL::stan() {
  // 1 when no system is current, otherwise 255.
  return drzewo.biezacy_uklad == BRAK_UKLADU ? 1 : 255;
}

bool Par_PrzypL::raport(std::string& linia) {
  const Par_Przyp* p = U().przyp;
  linia = nazwa_linii;
  // Systems are the outer loop, so values are grouped by system; values of kind 0 are left out.
  for (std::uint8_t s = 0; s < LICZBA_UKLADOW; ++s)
    for (std::uint8_t v = 0; v < LICZBA_WARTOSCI; ++v) {
      if (uklad_wartosci(v) != s || rodzaj_pomiaru(v) == 0) continue;
      std::string t;
      opis_wartosci(v, OPIS_Z_LITERA, BEZ_SUMATORA, t);
      linia += "\r\n      -> " + t;
      // Without a registered Par_Przyp no input is shown.
      const std::uint8_t n = p ? p->wejscie(v) : BRAK_WEJSCIA;
      if (n != BRAK_WEJSCIA) linia += " " + std::string(tekst(TEKST_WE)) + std::to_string(n + 1);
    }
  return true;
}
