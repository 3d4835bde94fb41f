#include "jednostki/par_jedn.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "drzewo/kursor.h"
#include "drzewo/linia_raportu.h"
#include "drzewo/stan_drzewa.h"
#include "lcd/lcd.h"
#include "parametry/opcja.h"
#include "parametry/przypisanie.h"
#include "progi/progi.h"
#include "sett_fp3.h"
#include "teksty/id_tekstow.h"
#include "teksty/komunikaty.h"
#include "teksty/liczby.h"
#include "uklady/zwezka.h"
#include "wartosci/kanal.h"

namespace {

constexpr int TEKST_BRAK = 130, TEKST_ZA_DLUGA = 132, TEKST_ZA_SZEROKA = 133;
// A user unit must fit where the device shows units; the widest table unit fits by definition.
constexpr int NAJSZERSZA = 37;
constexpr std::string_view NAJSZERSZA_Z_TABELI = "MMBt/m";

jednostka calka(jednostka r) {
  r.wykladniki[WYM_CZAS] += 1;
  return r;
}

// Gives every value on input n the unit index `indeks`.
void ustaw_na_wejsciu(std::uint8_t n, std::uint8_t indeks) {
  for (std::uint8_t w = 0; w < LICZBA_WARTOSCI; ++w)
    if (U().przyp->wejscie(w) == n)
      if (Par_JednL* j = jednostka_wartosci(w)) j->indeks = indeks;
}

// A temperature or a pressure measured by an input is measured in one unit for every value the
// input carries: a change of one value's unit in its own menu goes to the others.
void rozeslij(const Par_JednL& p) {
  const std::uint8_t v = drzewo.biezaca_wartosc;
  if (v >= LICZBA_WARTOSCI || jednostka_wartosci(v) != &p) return;
  if (rodzaj_pomiaru(v) < POMIAR_TEMPERATURY || !U().przyp) return;
  const std::uint8_t n = U().przyp->wejscie(v);
  if (n != BRAK_WEJSCIA) ustaw_na_wejsciu(n, p.indeks);
}

// An index read from an image that names nothing the set offers is no unit.
void popraw_indeks(std::uint8_t& indeks) {
  if (indeks >= U().liczba_jednostek && indeks < JEDNOSTKA_UZYTKOWNIKA) indeks = 0;
}

}  // namespace

Par_JednL::Par_JednL(const char* nazwa, std::uint8_t i) : Par_Poj(nazwa), indeks(i) {}

const wpis_jednostki* Par_JednL::wpis() const {
  return indeks < U().liczba_jednostek ? wpis_tabeli(indeks) : nullptr;
}

int Par_JednL::przenies(Kursor& k, std::uint8_t flagi) {
  przenies_rekord(k, flagi & PRZ_ZAPIS);
  return 0;
}

void Par_JednL::przenies_rekord(Kursor& k, bool zapis) {
  k.bajt(indeks, zapis);
  if (!zapis) popraw_indeks(indeks);
}

bool Par_JednL::raport(std::string& linia) {
  const std::string t = tekst_jednostki();
  linia_raportu(linia, nazwa_linii, t.empty() ? std::string_view(tekst(TEKST_BRAK)) : t);
  return true;
}

void Par_JednL::edycja() {
  sett_fp3& u = U();
  if (u.tryb_edycji != TRYB_LISTA) {
    u.flagi_elm = 0;
    return;
  }
  if (!(u.flagi_elm & 2) || !wpis()) {
    u.wybrany_indeks = 255;
    return;
  }
  const zakres z = zakres_jednostek(indeks);
  for (unsigned i = z.pierwszy; i <= z.ostatni; ++i) u.lista.push_back(wpis_tabeli(i)->tekst);
  u.wybrany_indeks = std::uint8_t(indeks - z.pierwszy);
}

std::uint8_t Par_JednL::zatwierdz() {
  if (!wpis()) return cd_odswiez;
  const zakres z = zakres_jednostek(indeks);
  const std::uint8_t wybrany = U().wybrany_indeks;
  // Only a unit of the same quantity may be chosen; an index past the list changes nothing.
  if (wybrany > z.ostatni - z.pierwszy) return cd_odswiez;
  const std::uint8_t nowy = std::uint8_t(z.pierwszy + wybrany);
  if (nowy == indeks) return cd_odswiez;
  indeks = nowy;
  rozeslij(*this);
  // A flowmeter's range on the input is expressed in the unit of its differential pressure.
  if (const std::uint8_t v = drzewo.biezaca_wartosc;
      v < LICZBA_WARTOSCI && jednostka_wartosci(v) == this)
    zakres_przetwornikow(v);
  return cd_odswiez_pelne;
}

jednostka Par_JednL::daj_jednostke() {
  return wpis() ? jednostka_z_tabeli(indeks) : jednostka{};
}

std::string Par_JednL::tekst_jednostki() {
  const wpis_jednostki* w = wpis();
  return w ? w->tekst : "";
}

void Par_JednL::jednostka_calki(Par_JednL& cel) {
  cel.dobierz(calka(daj_jednostke()));
}

bool Par_JednL::czy_strumien() {
  const wpis_jednostki* w = wpis();
  return w && w->klasa == KLASA_STRUMIEN;
}

std::uint8_t Par_JednL::stan_wyboru() {
  if (indeks == JEDNOSTKA_UZYTKOWNIKA) return 1;
  if (!wpis() || indeks == 0) return 0;
  const zakres z = zakres_jednostek(indeks);
  return z.pierwszy < z.ostatni ? 1 : 255;
}

bool Par_JednL::w_zakresie(std::uint8_t pierwszy, std::uint8_t ostatni) {
  return pierwszy <= indeks && indeks <= ostatni;
}

void Par_JednL::dobierz(const jednostka& r) {
  if (r.tekst[0] != '\0') {
    indeks = BRAK_JEDNOSTKI;
    return;
  }
  // A quantity the table has no unit for gets the run of entry 0: no unit.
  const zakres z = zakres_jednostek(znajdz_jednostke(r));
  if (w_zakresie(z.pierwszy, z.ostatni)) return;

  std::uint8_t najlepszy = z.pierwszy;
  double najlepszy_stosunek = 0;
  int najlepsze_niedopasowanie = 0;
  for (unsigned i = z.pierwszy; i <= z.ostatni; ++i) {
    const wpis_jednostki& w = *wpis_tabeli(std::uint8_t(i));
    const double a = w.skala, b = r.skala;
    const double stosunek = a > b ? a / b : b / a;
    // A unit with an offset (gauge pressure, degrees) suits a record with one, and only such.
    const bool z_przesunieciem = w.klasa >= KLASA_NADCISNIENIE;
    const int niedopasowanie = (r.przesuniecie != 0) == z_przesunieciem ? 0 : 1;
    if (i == z.pierwszy || stosunek < najlepszy_stosunek ||
        (stosunek == najlepszy_stosunek && niedopasowanie < najlepsze_niedopasowanie)) {
      najlepszy = std::uint8_t(i);
      najlepszy_stosunek = stosunek;
      najlepsze_niedopasowanie = niedopasowanie;
    }
  }
  indeks = najlepszy;
}

void Par_JednD::przenies_tekst(Kursor& k, bool zapis) {
  k.bajt(indeks, zapis);
  if (!zapis) popraw_indeks(indeks);
  k.przenies(tekst_uzytkownika, NAJDLUZSZY, zapis);
  tekst_uzytkownika[NAJDLUZSZY] = '\0';
}

int Par_JednD::przenies(Kursor& k, std::uint8_t flagi) {
  przenies_tekst(k, flagi & PRZ_ZAPIS);
  return 0;
}

void Par_JednD::przenies_rekord(Kursor& k, bool zapis) {
  przenies_tekst(k, zapis);
}

bool Par_JednD::nazwana(std::uint8_t& w) const {
  w = szukaj_jednostki(tekst_uzytkownika, false);
  return tekst_uzytkownika[0] == '\0' || w != 0;
}

jednostka Par_JednD::daj_jednostke() {
  if (!ma_tekst()) return Par_JednL::daj_jednostke();
  std::uint8_t w;
  if (nazwana(w)) return jednostka_z_tabeli(w);
  jednostka j;
  jednostka_uzytkownika(j, tekst_uzytkownika);
  return j;
}

std::string Par_JednD::tekst_jednostki() {
  return ma_tekst() ? tekst_uzytkownika : Par_JednL::tekst_jednostki();
}

void Par_JednD::jednostka_calki(Par_JednL& cel) {
  if (!ma_tekst()) return Par_JednL::jednostka_calki(cel);
  std::uint8_t w;
  if (nazwana(w) && wpis_tabeli(w)->klasa == KLASA_STRUMIEN)
    cel.dobierz(calka(jednostka_z_tabeli(w)));
  else
    cel.indeks = BRAK_JEDNOSTKI;  // shown as this text without its time suffix
}

bool Par_JednD::czy_strumien() {
  if (!ma_tekst()) return Par_JednL::czy_strumien();
  std::uint8_t w;
  if (nazwana(w)) return wpis_tabeli(w)->klasa == KLASA_STRUMIEN;
  return mnoznik_czasu(std::string_view(tekst_uzytkownika)) != 0;
}

bool Par_JednD::w_zakresie(std::uint8_t pierwszy, std::uint8_t ostatni) {
  if (!ma_tekst()) return Par_JednL::w_zakresie(pierwszy, ostatni);
  // A user text that spells a unit of the run becomes that unit.
  for (unsigned i = pierwszy; i <= ostatni; ++i) {
    const wpis_jednostki* w = wpis_tabeli(std::uint8_t(i));
    if (w && std::strcmp(w->tekst, tekst_uzytkownika) == 0) {
      indeks = std::uint8_t(i);
      return true;
    }
  }
  return false;
}

void Par_JednD::edycja() {
  if (!ma_tekst()) return Par_JednL::edycja();
  sett_fp3& u = U();
  u.wartosc_tekst = tekst_uzytkownika;
  if (u.tryb_edycji == TRYB_LISTA) u.flagi_elm = 0;  // a text is typed, not chosen
}

std::uint8_t Par_JednD::zatwierdz() {
  if (!ma_tekst()) return Par_JednL::zatwierdz();
  // The user text changes only by typing; a click or a choice leaves it.
  const char* wpisany = U().wpisany_tekst;
  if (!wpisany) return cd_odswiez;
  const std::string_view t = wpisany;
  if (t.size() > NAJDLUZSZY) {
    komunikat_urzadzenia(tekst(TEKST_ZA_DLUGA), KOMUNIKAT_OK);
    return cd_odswiez;
  }
  if (t == tekst_uzytkownika) return cd_odswiez;
  if (lcd_szerokosc_w(0, t) > NAJSZERSZA && t != NAJSZERSZA_Z_TABELI) {
    komunikat_urzadzenia(tekst(TEKST_ZA_SZEROKA), KOMUNIKAT_OK);
    return cd_odswiez;
  }
  const std::size_t od = std::min(t.find_first_not_of(' '), t.size());
  const std::size_t do_ = t.find_last_not_of(' ') + 1;  // 0 when all blank
  const std::string_view obciety = t.substr(od, do_ > od ? do_ - od : 0);
  std::memset(tekst_uzytkownika, 0, sizeof tekst_uzytkownika);
  obciety.copy(tekst_uzytkownika, NAJDLUZSZY);
  return cd_odswiez_pelne;
}

Par_JednL* wartosc_wejscia(std::uint8_t n) {
  const Par_Przyp* p = U().przyp;
  return p ? jednostka_wartosci(p->najwyzsza(n)) : nullptr;
}

Par_JednW::Par_JednW(const char* nazwa, std::uint8_t n) : Par_Poj(nazwa), wejscie(n) {}

bool Par_JednW::raport(std::string& linia) {
  Par_JednL* p = wartosc_wejscia(wejscie);
  return p ? p->raport(linia) : Par_Poj::raport(linia);
}

std::uint8_t Par_JednW::stan() {
  Par_JednL* p = wartosc_wejscia(wejscie);
  return p ? p->stan_wyboru() : 0;
}

void Par_JednW::edycja() {
  sett_fp3& u = U();
  Par_JednL* p = wartosc_wejscia(wejscie);
  if (p && (u.flagi_elm & 2)) return p->edycja();
  if (u.tryb_edycji == TRYB_LISTA)
    u.wybrany_indeks = 255;
  else
    u.flagi_elm = 0;
}

std::uint8_t Par_JednW::zatwierdz() {
  // The input passes the change on itself, below; the value's own accept is not to.
  drzewo.biezaca_wartosc = BRAK_WARTOSCI;
  Par_JednL* p = wartosc_wejscia(wejscie);
  if (!p) return cd_odswiez;
  const jednostka stara = p->daj_jednostke();
  std::vector<std::uint8_t> przed;
  Kursor zapis(przed);
  p->przenies_rekord(zapis, true);
  const std::uint8_t wynik = p->zatwierdz();
  if (wynik == cd_odswiez) return wynik;
  const std::uint8_t porownanie = porownaj_jednostki(stara, p->daj_jednostke());
  if (porownanie == 0) return wynik;
  const Par_Przyp& przyp = *U().przyp;
  const std::uint8_t v = przyp.najwyzsza(wejscie);
  zakres_przetwornikow(v);
  // Temperatures and pressures: every value on the input is measured in the new unit.
  if (przyp.rodzaj_na_wejsciu(wejscie) >= POMIAR_TEMPERATURY) {
    ustaw_na_wejsciu(wejscie, p->indeks);
    return wynik;
  }
  if (porownanie <= 3 || v >= LICZBA_WARTOSCI) return wynik;
  // Another quantity: formulas reading the value refuse it, its totalisers go off by consent.
  const bool w_formule = U().liczniki.uzycia[v][0] != 0;
  if (w_formule) komunikat_urzadzenia(tekst(TEKST_WIELKOSC_W_FORMULE), KOMUNIKAT_OK);
  if (w_formule || !sumatory_ustepuja(v)) {
    Kursor odczyt(przed);
    p->przenies_rekord(odczyt, false);
    return cd_odswiez;
  }
  return wynik;
}

void jednostka_rodzaju(Par_JednL& p, std::uint8_t typ) {
  constexpr wymiar TEMPERATURA{0, 0, 0, 1, 0}, CISNIENIE{-2, 1, -1, 0, 0};
  switch (typ) {
    case 0:
      p.indeks = domyslna_jednostka(TEMPERATURA, false);
      break;
    case 1:
      p.indeks = domyslna_jednostka(CISNIENIE, false);
      break;
    case 2:
      p.indeks = JEDNOSTKA_UZYTKOWNIKA;
      if (auto* d = dynamic_cast<Par_JednD*>(&p)) d->tekst_uzytkownika[0] = '\0';
      break;
    default:
      p.indeks = 0;
  }
}
