/*
 * Implements option parameters, which choose from a list of text references, number parameters,
 * which may also carry such a list, and a number with a second value. Editing runs in two steps
 * through the shared U() state: edycja fills the list, chosen index, text and flags for the mode
 * in U().tryb_edycji, and zatwierdz reads the user's index or typed text back and returns a
 * refresh code. Whether an option is available is asked of the virtual tryb() after wybrana is set
 * to that option for a moment, so subclasses decide availability. Par_Liczba2 edits its second
 * value by swapping it into the first value's fields around the base code.
 */
#include "parametry/opcja.h"

#include <algorithm>
#include <cmath>

#include "drzewo/linia_raportu.h"
#include "jednostki/jednostki.h"
#include "jednostki/kody.h"
#include "sett_fp3.h"
#include "teksty/id_tekstow.h"
#include "teksty/komunikaty.h"
#include "teksty/liczby.h"
#include "wejscia/menu_wejsc.h"

namespace {

// Text identifiers for the out-of-range message, which is built as the first text, the lower
// bound, the second text, the upper bound and a period.
constexpr int TEKST_POZA_ZAKRESEM = 728, TEKST_DO = 729;

// Counts entries up to the first empty reference, capped at 255 so the count fits a byte; a null
// list gives 0 options.
std::uint8_t policz_opcje(const tekst_ref* opcje) {
  std::uint8_t n = 0;
  if (opcje)
    while (n < 255 && !opcje[n].pusty()) ++n;
  return n;
}

// A bound of the range message: 4 decimals, then trailing zeros and point removed.
std::string granica(double x) {
  std::string s = formatuj_liczbe(float(x), 4);
  // Trimming only happens when there is a point, so "100" is never cut to "1": 12.5 gives
  // "12.5000" and then "12.5"; 100 gives "100.0000", then "100.", then "100".
  if (s.find('.') != std::string::npos) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
  }
  return s;
}

}  // namespace

Par_Opcja::Par_Opcja(const char* nazwa, const tekst_ref* lista)
    : Par_Poj(nazwa), liczba_opcji(policz_opcje(lista)), opcje(lista) {
  // Joining RODZINA_OPCJI is what lets opcja_dziecka cast this child to Par_Opcja.
  dolacz_do_rodziny(RODZINA_OPCJI);
}

std::string Par_Opcja::tekst_opcji(std::uint8_t i) const {
  // An index past the list gives an empty string rather than reading beyond the terminating entry.
  if (i >= liczba_opcji) return {};
  const char* t = opcje[i].tekst();
  return t[0] == '\'' ? t + 1 : t;
}

void Par_Opcja::tekst_wartosci(std::string& bufor, int) {
  bufor = tekst_opcji(wybrana);
}

bool Par_Opcja::dostepna(std::uint8_t i) {
  // tryb() reads wybrana, so the asked option is selected only for the call and the selection is
  // put back; bit 0 of the result is the answer.
  const std::uint8_t zapamietana = wybrana;
  wybrana = i;
  const bool wynik = tryb() & 1;
  wybrana = zapamietana;
  return wynik;
}

// Lists and commits both start from this index, so the positions edycja_listy shows match the ones
// zatwierdz counts; with no available marked option the walk starts at 0.
std::uint8_t Par_Opcja::opcja_startowa() {
  for (std::uint8_t i = 0; i < liczba_opcji; ++i)
    if (opcje[i].tekst()[0] == '\'' && dostepna(i)) return i;
  return 0;
}

bool Par_Opcja::raport(std::string& linia) {
  const char* opcja = "";
  if (wybrana < liczba_opcji) {
    const char* t = opcje[wybrana].tekst();
    // Texts are compared by address. When the selection is one of the two "Both" texts, the entry
    // after the terminating empty one, at liczba_opcji + 1, replaces it in the report if that
    // entry is not empty.
    if ((t == tekst(TEKST_OBA) || t == tekst(TEKST_OBA_PROGU)) && !opcje[liczba_opcji + 1].pusty())
      opcja = opcje[liczba_opcji + 1].tekst();
    else
      opcja = t[0] == '\'' ? t + 1 : t;
  }
  linia_raportu(linia, nazwa_linii, opcja);
  return true;
}

void Par_Opcja::edycja_listy(bool tekst_liczbowy) {
  sett_fp3& u = U();
  const std::uint8_t tryb_ed = u.tryb_edycji;
  const std::uint8_t zapamietana = wybrana;
  const std::uint8_t start = opcja_startowa();
  std::uint8_t pozycja = 0, wybrany = 255;
  u.lista.clear();
  for (std::uint8_t n = 0; n < liczba_opcji; ++n) {
    // Options are walked in a circle from start: with 4 options and start 2 the order is 2, 3, 0,
    // 1.
    const std::uint8_t i = std::uint8_t((start + n) % liczba_opcji);
    wybrana = i;
    const bool dost = tryb() & 1;
    // Outside the optional-choice mode unavailable options are left out; in that mode every option
    // keeps its place and unavailable ones get a "~" prefix.
    if (tryb_ed != TRYB_LISTA_OPCJ && !dost) continue;
    // In the optional-choice mode the option at position 0 is counted but not listed.
    if (!(tryb_ed == TRYB_LISTA_OPCJ && pozycja == 0)) {
      std::string t;
      // For a number's list, the numeric option is shown by its name instead of the formatted
      // number.
      if (tekst_liczbowy && (tryb() & 2))
        t = tekst_opcji(i);
      else {
        tekst_wartosci(t, 0);
        if (!t.empty() && t[0] == '\'') t.erase(0, 1);
      }
      u.lista.push_back(dost ? t : "~" + t);
    }
    // The current option's list position; it stays 255 when the current option was skipped.
    if (i == zapamietana) wybrany = pozycja;
    ++pozycja;
  }
  wybrana = zapamietana;

  switch (tryb_ed) {
    case TRYB_LISTA_OPCJ:
      // Position 0 was not listed, so a current first option wraps to 255.
      wybrany = std::uint8_t(wybrany - 1);  // the first option ("none") is not listed
      break;
    case TRYB_BIT0:
    case TRYB_CYKL2:
      // Bit value 8 of flagi_elm is set when the current position is odd.
      if (wybrany != 255 && (wybrany & 1)) u.flagi_elm |= 8;
      break;
    case TRYB_BIT0_NEG:
      if (wybrany != 255 && !(wybrany & 1)) u.flagi_elm |= 8;
      break;
    case TRYB_BIT1:
      if (wybrany == 1 || wybrany == 2) u.flagi_elm |= 8;
      break;
  }
  u.wybrany_indeks = wybrany;
}

void Par_Opcja::edycja() {
  edycja_listy(false);
  tekst_wartosci(U().wartosc_tekst, 0);
}

// Each mode turns U().wybrany_indeks back into an option; po_zmianie runs and a full refresh is
// asked only when the selection actually changed.
std::uint8_t Par_Opcja::zatwierdz() {
  sett_fp3& u = U();
  const std::uint8_t stara = wybrana;
  const std::uint8_t wybor = u.wybrany_indeks;
  switch (u.tryb_edycji) {
    case TRYB_LISTA: {
      // A chosen index beyond the available options is ignored.
      const std::uint8_t start = opcja_startowa();
      std::uint8_t licznik = 0;
      for (std::uint8_t n = 0; n < liczba_opcji; ++n) {
        const std::uint8_t i = std::uint8_t((start + n) % liczba_opcji);
        if (!dostepna(i)) continue;
        if (licznik++ == wybor) {
          wybrana = i;
          break;
        }
      }
      break;
    }
    case TRYB_LISTA_OPCJ:
      // The list started at the second option, hence the + 1. Choosing the current option again
      // clears the choice to 0: with stara 3 and wybor 2 the result is 0.
      if (wybor != 255 && wybor + 1 < liczba_opcji)
        wybrana = std::uint8_t(wybor + 1) == stara ? 0 : std::uint8_t(wybor + 1);
      break;
    case TRYB_BIT0:
    case TRYB_BIT0_NEG:
      wybrana ^= 1;
      break;
    case TRYB_CYKL2:
      // Steps through two bits: 0 becomes 3, 3 becomes 0, 1 becomes 2 and 2 becomes 1.
      wybrana = std::uint8_t(~stara & 3);
      break;
    case TRYB_BIT1:
      wybrana ^= 2;
      break;
    default:
      break;
  }
  if (wybrana == stara) return cd_odswiez;
  po_zmianie(stara);
  return cd_odswiez_pelne;
}

Par_Liczba::Par_Liczba(const char* nazwa, std::uint8_t kod, std::uint8_t c, std::uint8_t m,
                       float mn, float mx)
    : Par_Liczba(nazwa, nullptr, 0, kod, c, m, mn, mx) {}

Par_Liczba::Par_Liczba(const char* nazwa, const tekst_ref* lista, std::uint8_t opcja_l,
                       std::uint8_t kod, std::uint8_t c, std::uint8_t m, float mn, float mx)
    : Par_Opcja(nazwa, lista),
      minimum(mn),
      maksimum(mx),
      cyfry(c),
      miejsca(m == ZMIENNE_MIEJSCA ? 2 : m),
      zmienne_miejsca(m == ZMIENNE_MIEJSCA),
      opcja_liczby(opcja_l),
      kod_jednostki(kod) {
  dolacz_do_rodziny(RODZINA_LICZB);
}

void Par_Liczba::domyslna() {
  wybrana = 0;
  wartosc = 0;
  if (zmienne_miejsca) miejsca = 2;
}

std::uint8_t Par_Liczba::dozwolone_miejsca(std::uint8_t m) const {
  // Caps the decimals at one less than the digits: 5 digits and 6 decimals give 4; 0 digits leave
  // m as it is.
  return cyfry > 0 ? std::min<std::uint8_t>(m, std::uint8_t(cyfry - 1)) : m;
}

void Par_Liczba::przenies_liczbe(Kursor& k, bool zapis) {
  // The image layout follows this order: the value, then a decimals byte only with variable
  // decimals, then an option byte only when there is a list.
  k.liczba(wartosc, zapis);
  if (zmienne_miejsca) {
    k.bajt(miejsca, zapis);
    // A loaded image may hold any byte here: more decimals than the digits take are never shown.
    if (!zapis) miejsca = dozwolone_miejsca(miejsca);
  }
  if (liczba_opcji) przenies_opcje(k, zapis);
}

int Par_Liczba::przenies(Kursor& k, std::uint8_t flagi) {
  przenies_liczbe(k, flagi & PRZ_ZAPIS);
  return 0;
}

void Par_Liczba::przenies_rekord(Kursor& k, bool zapis) {
  przenies_liczbe(k, zapis);
}

std::uint8_t Par_Liczba::tryb() {
  // 3 (available and numeric) when there is no list or the numeric option is selected, otherwise 1
  // (available, not numeric).
  return liczba_opcji == 0 || wybrana == opcja_liczby ? 3 : 1;
}

std::string Par_Liczba::sformatowana() const {
  return formatuj_liczbe(wartosc, miejsca);
}

float Par_Liczba::wartosc_bazowa() const {
  return na_si(jednostka_kodu(kod_jednostki), wartosc);
}

void Par_Liczba::ustaw_wartosc_bazowa(float x) {
  wartosc = z_si(jednostka_kodu(kod_jednostki), x);
}

void Par_Liczba::dopisz_jednostke(std::string& bufor, std::uint8_t kod) {
  // The space is always added; for codes in the input range the unit text is left out while that
  // input is not assigned.
  bufor += ' ';
  if (kod >= KOD_WEJSCIA && kod < KOD_WARTOSCI && !wejscie_przypisane(kod - KOD_WEJSCIA)) return;
  bufor += tekst_jednostki(kod);
}

void Par_Liczba::tekst_wartosci(std::string& bufor, int) {
  if (!liczbowa()) {
    bufor = tekst_opcji(wybrana);
    return;
  }
  bufor = sformatowana();
  if (kod_jednostki != 0) dopisz_jednostke(bufor, kod_jednostki);
}

bool Par_Liczba::raport(std::string& linia) {
  std::string w;
  tekst_wartosci(w, 0);
  // " = " introduces a number, " -> " an option name.
  linia_raportu(linia, nazwa_linii, liczbowa() ? " = " : " -> ", w);
  return true;
}

void Par_Liczba::edycja() {
  sett_fp3& u = U();
  // Modes below TRYB_LICZBA edit the list of options, numeric option included, by name.
  if (u.tryb_edycji < TRYB_LICZBA) {
    edycja_listy(true);
    tekst_wartosci(u.wartosc_tekst, 0);
    return;
  }
  if (liczba_opcji && !liczbowa()) u.flagi_elm &= ~2;
  u.wartosc_tekst = sformatowana();
  u.jednostka = kod_jednostki ? tekst_jednostki(kod_jednostki) : std::string();
}

std::uint8_t Par_Liczba::zatwierdz() {
  if (U().tryb_edycji < TRYB_LICZBA) {
    const bool byla_liczbowa = liczbowa();
    const std::uint8_t wynik = Par_Opcja::zatwierdz();
    // Switching between a number and an option asks for a frame refresh instead of the base
    // result.
    if (wynik != cd_odswiez && liczbowa() != byla_liczbowa) return cd_odswiez_ramke;
    return wynik;
  }
  return zatwierdz_liczbe();
}

std::uint8_t Par_Liczba::zatwierdz_liczbe() {
  // A click or a choice types nothing: it neither changes the number nor checks its range.
  const char* wpisany = U().wpisany_tekst;
  if (!wpisany) return cd_odswiez;
  // The bound comes from the digits, and fixed decimals take some of them: 5 digits with 2 fixed
  // decimals give 99999 / 100 = 999.99. minimum and maksimum can only narrow it further.
  double limit = std::pow(10.0, cyfry) - 1;
  if (!zmienne_miejsca && miejsca != 0) limit /= std::pow(10.0, miejsca);
  const double dolna = std::max(-limit, double(minimum));
  const double gorna = std::min(limit, double(maksimum));

  int d = 0;
  const float x = parsuj_liczbe(wpisany, d);
  // d is the count of decimals typed, capped at one less than the digits.
  if (cyfry > 0) d = std::min(d, int(cyfry) - 1);

  // The factor lets a value above gorna by at most about 2 parts in 10 million pass, so float
  // rounding of a typed upper bound is not refused.
  if (x < dolna || double(x) * 0.9999998 > gorna) {
    const std::string komunikat = std::string(tekst(TEKST_POZA_ZAKRESEM)) + granica(dolna) +
                                  tekst(TEKST_DO) + granica(gorna) + ".";
    komunikat_urzadzenia(komunikat, 1);
    return cd_odswiez;
  }

  if (!zmienne_miejsca) d = miejsca;
  std::string s = formatuj_liczbe(x, d);
  // With variable decimals, decimals are dropped until the digits, not counting a sign and with a
  // point counted off, fit: 5 digits and "123.456" give "123.46".
  if (zmienne_miejsca) {
    auto dlugosc = [&](const std::string& t) {
      std::size_t n = t.size();
      if (!t.empty() && t[0] == '-') --n;
      if (miejsca != 0 && n > 0) --n;
      return n;
    };
    while (d > 0 && dlugosc(s) > cyfry) s = formatuj_liczbe(x, --d);
  }
  int dy = 0;
  // The value is parsed back from its formatted text, so it is stored rounded to the decimals
  // kept.
  const float y = parsuj_liczbe(s.c_str(), dy);
  if (y != wartosc || (zmienne_miejsca && d != miejsca)) {
    wartosc = y;
    if (zmienne_miejsca) miejsca = std::uint8_t(d);
    return cd_odswiez_pelne;
  }
  return cd_odswiez;
}

Par_Liczba2::Par_Liczba2(const char* nazwa, std::uint8_t kod, float mx)
    : Par_Liczba(nazwa, kod, 5, ZMIENNE_MIEJSCA, 0, mx) {}

void Par_Liczba2::domyslna() {
  Par_Liczba::domyslna();
  wartosc2 = 0;
  miejsca2 = 2;
}

int Par_Liczba2::przenies(Kursor& k, std::uint8_t flagi) {
  Par_Liczba::przenies(k, flagi);
  // The second value and its decimals follow the first number in the image.
  przenies_druga(k, flagi & PRZ_ZAPIS);
  return 0;
}

void Par_Liczba2::przenies_rekord(Kursor& k, bool zapis) {
  Par_Liczba::przenies_rekord(k, zapis);
  przenies_druga(k, zapis);
}

void Par_Liczba2::przenies_druga(Kursor& k, bool zapis) {
  k.liczba(wartosc2, zapis);
  k.bajt(miejsca2, zapis);
  if (!zapis) miejsca2 = dozwolone_miejsca(miejsca2);
}

bool Par_Liczba2::raport(std::string& linia) {
  std::string druga = formatuj_liczbe(wartosc2, miejsca2);
  if (kod_jednostki2 != 0) dopisz_jednostke(druga, kod_jednostki2);
  Par_Liczba::raport(linia);
  // The second value's text is put before the first's report line.
  linia = druga + linia;
  return true;
}

void Par_Liczba2::zamien() {
  // Calling this twice restores every field, so the base methods run on the second value between
  // two calls.
  std::swap(wartosc, wartosc2);
  std::swap(miejsca, miejsca2);
  std::swap(kod_jednostki, kod_jednostki2);
}

void Par_Liczba2::edycja() {
  if (U().tryb_edycji != TRYB_LICZBA2) return Par_Liczba::edycja();
  zamien();
  Par_Liczba::edycja();
  zamien();
}

std::uint8_t Par_Liczba2::zatwierdz() {
  if (U().tryb_edycji != TRYB_LICZBA2) return Par_Liczba::zatwierdz();
  const float stare_minimum = minimum;
  // The second value is checked with a minimum of 0 and the shared maksimum; the first value's
  // minimum is put back afterwards.
  minimum = 0;
  zamien();
  const std::uint8_t wynik = zatwierdz_liczbe();
  zamien();
  minimum = stare_minimum;
  return wynik;
}

namespace {

// Child i of g when it is of `rodzina`, else nullptr.
Par* dziecko_z_rodziny(const Par_Gr* g, std::uint8_t i, std::uint8_t rodzina) {
  Par* d = g ? g->dziecko(i) : nullptr;
  // The family check is what makes the static_casts below valid; a missing group or child, or one
  // of another family, gives nullptr.
  return d && d->z_rodziny(rodzina) ? d : nullptr;
}

}  // namespace

std::uint8_t opcja_dziecka(const Par_Gr* g, std::uint8_t i) {
  auto* o = static_cast<Par_Opcja*>(dziecko_z_rodziny(g, i, RODZINA_OPCJI));
  return o ? o->wybrana : 0;
}

float wartosc_dziecka(const Par_Gr* g, std::uint8_t i) {
  auto* l = static_cast<Par_Liczba*>(dziecko_z_rodziny(g, i, RODZINA_LICZB));
  return l ? l->wartosc : 0;
}

float wartosc_bazowa_dziecka(const Par_Gr* g, std::uint8_t i) {
  auto* l = static_cast<Par_Liczba*>(dziecko_z_rodziny(g, i, RODZINA_LICZB));
  return l ? l->wartosc_bazowa() : 0;
}
