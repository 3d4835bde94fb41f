/*
 * Builds the current-output settings: a parent group of two outputs, each with its assigned value,
 * the 4 mA and 20 mA scale ends and a failure current. Par_Wyn holds the assigned value and calls
 * back into its Par_Wyj after every load or change, so the scale ends always carry that value's
 * unit code. Visibility of the scale follows whether the value is in use, and the parent shows
 * only as many outputs as the current set reports. The parent registers in the set current at
 * construction, as the port groups do.
 */
#include "wyjscia/wyjscia_pradowe.h"

#include "drzewo/linia_raportu.h"
#include "jednostki/jednostki.h"
#include "jednostki/kody.h"
#include "parametry/opcja.h"
#include "sett_fp3.h"
#include "wyjscia/wartosci_aktywne.h"

namespace {
constexpr int TEKST_WYJSCIA = 22, TEKST_WYJSCIE_1 = 532, TEKST_WARTOSC = 534,
              TEKST_BRAK_WARTOSCI = 536, TEKST_AWARIA = 539;
constexpr float BEZ_GRANIC = 1e30f;

const tekst_ref PODPOWIEDZI[] = {T(535), T(537), T(538), T(540), tekst_ref()};
const tekst_ref OPCJE_AWARII[] = {T(541), T(542), tekst_ref()};
}  // namespace

int Par_Wyn::przenies(Kursor& k, std::uint8_t flagi) {
  przenies_rekord(k, flagi & PRZ_ZAPIS);
  return 0;
}

void Par_Wyn::przenies_rekord(Kursor& k, bool zapis) {
  k.bajt(wartosc, zapis);
  // An out-of-range byte from the image becomes BRAK; the unit refresh runs in both directions.
  if (!zapis && wartosc >= LICZBA_WARTOSCI) wartosc = BRAK;
  wyjscie_.przyjmij_wartosc();
}

bool Par_Wyn::raport(std::string& linia) {
  linia_raportu(linia, nazwa_linii, "");
  // A stored value that is no longer in use is kept, but reported as no value.
  if (wartosc < LICZBA_WARTOSCI && wartosc_aktywna(wartosc))
    linia += krotki_tekst(wartosc, BEZ_SUMATORA);
  else
    linia += tekst(TEKST_BRAK_WARTOSCI);
  return true;
}

void Par_Wyn::edycja() {
  sett_fp3& u = U();
  if (u.tryb_edycji == TRYB_LISTA_KREATORA) {
    u.elementy = wiersze_aktywnych();
    return;
  }
  const std::uint8_t v = aktywna_na_pozycji(u.tryb_edycji);
  if (v == BRAK_WARTOSCI) {
    // A position past the grid shows as an empty tile with no flags.
    u.flagi_elm = 0;
    return;
  }
  opis_wartosci(v, OPIS_Z_LITERA, BEZ_SUMATORA, u.etykieta);
  if (v == wartosc) u.flagi_elm |= 4;
}

std::uint8_t Par_Wyn::zatwierdz() {
  const std::uint8_t v = aktywna_na_pozycji(U().tryb_edycji);
  if (v == BRAK_WARTOSCI) return cd_odswiez;
  // Choosing the assigned value again clears it; any other value replaces it.
  wartosc = v == wartosc ? BRAK : v;
  wyjscie_.przyjmij_wartosc();
  return cd_odswiez_pelne;
}

Par_Wyj::Par_Wyj(std::uint8_t n)
    : Par_Gr(tekst(TEKST_WYJSCIE_1 + n), LICZBA_POZYCJI, PODPOWIEDZI), numer(n) {
  wstaw(WARTOSC, new Par_Wyn(tekst(TEKST_WARTOSC), *this));
  // Both scale ends accept any value within plus or minus 1e30, with a variable number of
  // decimals.
  wstaw(DOLNA, new Par_Liczba("4 mA", 0, 5, Par_Liczba::ZMIENNE_MIEJSCA, -BEZ_GRANIC, BEZ_GRANIC));
  wstaw(GORNA, new Par_Liczba("20 mA", 0, 5, Par_Liczba::ZMIENNE_MIEJSCA, -BEZ_GRANIC, BEZ_GRANIC));
  wstaw(AWARIA, new Par_Liczba(tekst(TEKST_AWARIA), OPCJE_AWARII, 1, szukaj_jednostki("mA", false),
                               4, 2, 3.6f, 22));
}

void Par_Wyj::domyslna() {
  Par_Gr::domyslna();
  // The default scale runs up to 100, the failure current is 22 mA, and the unit codes follow the
  // cleared value.
  static_cast<Par_Liczba*>(dziecko(GORNA))->wartosc = 100;
  static_cast<Par_Liczba*>(dziecko(AWARIA))->wartosc = 22;
  przyjmij_wartosc();
}

std::uint8_t Par_Wyj::wartosc() const {
  return static_cast<const Par_Wyn*>(dziecko(WARTOSC))->wartosc;
}

void Par_Wyj::przyjmij_wartosc() {
  const std::uint8_t v = wartosc();
  // With no value assigned, the scale ends get unit code 0.
  const std::uint8_t kod = v < LICZBA_WARTOSCI ? kod_jednostki_wartosci(v) : 0;
  for (std::uint8_t i : {DOLNA, GORNA})
    if (auto* l = dynamic_cast<Par_Liczba*>(dziecko(i))) l->kod_jednostki = kod;
}

bool Par_Wyj::widoczna(std::uint8_t i) {
  if (i == WARTOSC) return true;
  // The scale means nothing without a value in use.
  const std::uint8_t v = wartosc();
  return v < LICZBA_WARTOSCI && wartosc_aktywna(v);
}

Par_MWyj::Par_MWyj() : Par_Gr(tekst(TEKST_WYJSCIA), 2), ustawienia_(biezace_ustawienia) {
  for (std::uint8_t i = 0; i < 2; ++i) wstaw(i, new Par_Wyj(i));
  ustawienia_->m_wyj = this;
}

Par_MWyj::~Par_MWyj() {
  if (ustawienia_->m_wyj == this) ustawienia_->m_wyj = nullptr;
}

bool Par_MWyj::widoczna(std::uint8_t i) {
  // Both outputs always exist; the count in the current set only limits how many are shown.
  return i < U().liczba_wyjsc_pradowych;
}

Par_Wyj* Par_MWyj::wyjscie(std::uint8_t i) const {
  // Unchecked: i must be 0 or 1.
  return static_cast<Par_Wyj*>(dziecko(i));
}
