/*
 * Supplies the leaf parameters of an input: its signal mode, the pulse weight with its unit, the
 * label of a current input's range value and its characteristic. Inputs are numbered analog first:
 * the current inputs, then the last liczba_wejsc_rez analog ones as resistive, then the digital
 * ones. An input's kind bounds which modes it may take. Mode and characteristic choices are
 * checked against the value assigned to the input (the assignment's highest value), and a refused
 * choice is put back. The pulse unit is derived from the value's unit with one more time exponent.
 */
#include "wejscia/liscie_wejscia.h"

#include "jednostki/jednostki.h"
#include "jednostki/par_jedn.h"
#include "parametry/przypisanie.h"
#include "sett_fp3.h"
#include "silnik/okna.h"
#include "teksty/komunikaty.h"
#include "teksty/liczby.h"
#include "wartosci/kanal.h"
#include "wejscia/wejscie.h"

namespace {
constexpr int TEKST_TRYB = 458, TEKST_CHARAKTERYSTYKA = 470;
constexpr int TEKST_TYLKO_TEMPERATURY = 463, TEKST_TYLKO_POMOCNICZE = 464,
              TEKST_TYLKO_PRZEPLYWY = 465;

// The signal names are the same in every language; the digital modes are device texts.
const tekst_ref TRYBY[] = {"4-20mA", "0-20mA", "Pt100", "Ni100",
                           T(461),   T(462),   T(460),  tekst_ref()};
// One name per mode plus an empty end entry.
static_assert(std::size(TRYBY) == LICZBA_TRYBOW + 1);
// The modes an input of each kind (current, resistance, digital) may take: first to last.
constexpr std::uint8_t PIERWSZY_TRYB[] = {TRYB_4_20MA, TRYB_PT100, TRYB_CZESTOTLIWOSC},
                       OSTATNI_TRYB[] = {TRYB_0_20MA, TRYB_NI100, TRYB_STAN};

// The value on input n (its highest), BRAK_WARTOSCI when none.
std::uint8_t wartosc_na(std::uint8_t n) {
  const Par_Przyp* p = U().przyp;
  // Without an assignment object there is no value on any input.
  return p ? p->najwyzsza(n) : BRAK_WARTOSCI;
}

// A differential pressure: Pa of difference kind, up to the scale and offset.
bool roznica_cisnien(std::uint8_t v) {
  Par_JednL* j = jednostka_wartosci(v);
  if (!j) return false;
  jednostka pa = jednostka_z_tabeli(szukaj_jednostki("Pa", true));
  pa.rodzaj = RODZAJ_ROZNICA;
  return porownaj_jednostki(j->daj_jednostke(), pa) < 4;
}
}  // namespace

std::uint8_t typ_wejscia(std::uint8_t n) {
  const sett_fp3& u = U();
  // With 6 analog inputs, 2 of them resistive, inputs 0-3 are current, 4-5 resistive and 6 onward
  // digital.
  if (n >= u.liczba_wejsc_analog) return WEJSCIE_CYFROWE;
  return n + u.liczba_wejsc_rez >= u.liczba_wejsc_analog ? WEJSCIE_REZYSTANCYJNE : WEJSCIE_PRADOWE;
}

std::uint8_t tryb_domyslny(std::uint8_t n) {
  return PIERWSZY_TRYB[typ_wejscia(n)];
}

int odmowa_trybu(std::uint8_t tryb, std::uint8_t v) {
  // Returns the refusal text, or 0 when allowed: resistance modes need a temperature, State mode
  // needs a non-system value, and pulses need a value whose unit is a flow.
  if ((tryb == TRYB_PT100 || tryb == TRYB_NI100) && rodzaj_pomiaru(v) != POMIAR_TEMPERATURY)
    return TEKST_TYLKO_TEMPERATURY;
  if (tryb == TRYB_STAN && (cechy_wartosci(v) & CECHA_SYSTEMOWA)) return TEKST_TYLKO_POMOCNICZE;
  Par_JednL* j = jednostka_wartosci(v);
  if (tryb == TRYB_IMPULSY && !(j && j->czy_strumien())) return TEKST_TYLKO_PRZEPLYWY;
  return 0;
}

Par_TrWej::Par_TrWej(Par_Wej1& w) : Par_Opcja(tekst(TEKST_TRYB), TRYBY), wejscie_(w) {}

void Par_TrWej::domyslna() {
  wybrana = tryb_domyslny(wejscie_.numer);
}

std::uint8_t Par_TrWej::tryb() {
  const std::uint8_t r = typ_wejscia(wejscie_.numer);
  // 1 when the chosen mode fits the input's kind, else 0; Pt100 on a current input gives 0.
  return wybrana >= PIERWSZY_TRYB[r] && wybrana <= OSTATNI_TRYB[r] ? 1 : 0;
}

std::uint8_t Par_TrWej::zatwierdz() {
  const std::uint8_t stara = wybrana;
  const std::uint8_t wynik = Par_Opcja::zatwierdz();
  // A refused mode is back: nothing changed.
  return wybrana == stara ? std::uint8_t(cd_odswiez) : wynik;
}

void Par_TrWej::po_zmianie(std::uint8_t stara) {
  // A refused mode shows its message and the old mode returns; the characteristic check and
  // reaction update run only for an accepted mode.
  if (const int odmowa = odmowa_trybu(wybrana, wejscie_.wartosc())) {
    komunikat_urzadzenia(tekst(odmowa), KOMUNIKAT_OK);
    wybrana = stara;
    return;
  }
  wejscie_.sprawdz_charakterystyke();
  wejscie_.ustaw_reakcje();
}

Par_Imp::Par_Imp(const char* nazwa, std::uint8_t n) : Par_Liczba2(nazwa, 0, 1e30f), wejscie(n) {
  // The second unit starts as the pulse unit, found by its text.
  kod_jednostki2 = szukaj_jednostki("imp", false);
}

void Par_Imp::domyslna() {
  Par_Liczba2::domyslna();
  // Read as "1 imp = 1 kg".
  wartosc = 1;
  wartosc2 = 1;
  miejsca2 = 0;
  // BRAK_JEDNOSTKI makes dopisz_jednostke print the value's own unit text.
  kod_jednostki = BRAK_JEDNOSTKI;
}

int Par_Imp::przenies(Kursor& k, std::uint8_t flagi) {
  Par_Liczba2::przenies(k, flagi);
  // The unit byte follows the base data, both in a full transfer and in a record.
  przenies_jednostke(k, flagi & PRZ_ZAPIS);
  return 0;
}

void Par_Imp::przenies_rekord(Kursor& k, bool zapis) {
  Par_Liczba2::przenies_rekord(k, zapis);
  przenies_jednostke(k, zapis);
}

void Par_Imp::przenies_jednostke(Kursor& k, bool zapis) {
  k.bajt(kod_jednostki, zapis);
  // A loaded index that names no unit of the set is taken as the value's own text.
  if (!zapis && kod_jednostki >= U().liczba_jednostek) kod_jednostki = BRAK_JEDNOSTKI;
}

void Par_Imp::przelicz_jednostke() {
  Par_JednL* j = jednostka_wartosci(wartosc_na(wejscie));
  if (!j) return;
  jednostka r = j->daj_jednostke();
  // A value with a user unit text keeps BRAK_JEDNOSTKI; only table units get a derived code.
  if (r.tekst[0] != '\0') {
    kod_jednostki = BRAK_JEDNOSTKI;
    return;
  }
  // One more time exponent turns a flow into its amount: a value in kg/h (time exponent -1) gives
  // a mass unit for the pulse weight.
  r.wykladniki[WYM_CZAS] += 1;
  // The unit already chosen stays while it measures the same quantity.
  const wpis_jednostki* w =
      kod_jednostki < U().liczba_jednostek ? wpis_tabeli(kod_jednostki) : nullptr;
  if (w && porownaj_jednostki(jednostka_z_tabeli(kod_jednostki), r) < 4) return;
  kod_jednostki = znajdz_jednostke(r);
}

void Par_Imp::edycja() {
  sett_fp3& u = U();
  // Recomputed on each edit, so a newly assigned value updates the unit.
  if (wartosc_na(wejscie) != BRAK_WARTOSCI) przelicz_jednostke();
  if (u.tryb_edycji != TRYB_LISTA) return Par_Liczba2::edycja();
  u.lista.clear();
  if (wartosc_na(wejscie) == BRAK_WARTOSCI) {
    // No value on the input: an empty list with no selection (255).
    u.wybrany_indeks = 255;
    return;
  }
  if (kod_jednostki == BRAK_JEDNOSTKI) {
    std::string t;
    dopisz_jednostke(t, kod_jednostki);
    // A single entry: the user unit text without the leading space that dopisz_jednostke adds.
    u.lista.push_back(t.substr(1));
    u.wybrany_indeks = 0;
    return;
  }
  const zakres z = zakres_jednostek(kod_jednostki);
  // Lists every unit of the code's range and selects the current one; code 12 in a range starting
  // at 10 gives index 2.
  for (int i = z.pierwszy; i <= z.ostatni; ++i)
    u.lista.push_back(wpis_tabeli(std::uint8_t(i))->tekst);
  u.wybrany_indeks = std::uint8_t(kod_jednostki - z.pierwszy);
}

std::uint8_t Par_Imp::zatwierdz() {
  const sett_fp3& u = U();
  if (u.tryb_edycji != TRYB_LISTA) return Par_Liczba2::zatwierdz();
  if (kod_jednostki == BRAK_JEDNOSTKI) return cd_odswiez;
  const zakres z = zakres_jednostek(kod_jednostki);
  // An index past the range is ignored, and picking the same unit only refreshes.
  if (u.wybrany_indeks > z.ostatni - z.pierwszy) return cd_odswiez;
  const std::uint8_t stary = kod_jednostki;
  kod_jednostki = std::uint8_t(z.pierwszy + u.wybrany_indeks);
  return kod_jednostki == stary ? cd_odswiez : cd_odswiez_pelne;
}

void Par_Imp::dopisz_jednostke(std::string& bufor, std::uint8_t kod) {
  if (kod != BRAK_JEDNOSTKI) return Par_Liczba::dopisz_jednostke(bufor, kod);
  // A user unit per time: its quantity is the text without the time.
  Par_JednL* j = jednostka_wartosci(wartosc_na(wejscie));
  std::string t = j ? j->tekst_jednostki() : std::string();
  mnoznik_czasu(t, true);
  bufor += ' ' + t;
}

Par_ZakrL::Par_ZakrL(const Par_Opcja& tryb, std::uint8_t kod)
    : Par_Liczba("", kod, 5, ZMIENNE_MIEJSCA, -100000, 100000), tryb_(tryb) {}

const char* Par_ZakrL::etykieta() const {
  // "0 mA" only in 0-20mA mode, "4 mA" otherwise.
  return tryb_.wybrana == TRYB_0_20MA ? "0 mA" : "4 mA";
}

bool Par_ZakrL::raport(std::string& linia) {
  Par_Liczba::raport(linia);
  linia.insert(0, etykieta());
  return true;
}

void Par_ZakrL::edycja() {
  Par_Liczba::edycja();
  U().etykieta = etykieta();
}

Par_Chka::Par_Chka(std::uint8_t n)
    : Par_Opcja(tekst(TEKST_CHARAKTERYSTYKA), U().opcje_charakterystyk.data()), wejscie(n) {}

int Par_Chka::przenies(Kursor& k, std::uint8_t flagi) {
  // Only the characteristic number is stored; wybrana is rebuilt from it by odswiez_opcje.
  przenies_rekord(k, flagi & PRZ_ZAPIS);
  return 0;
}

void Par_Chka::przenies_rekord(Kursor& k, bool zapis) {
  k.bajt(numer, zapis);
}

void Par_Chka::odswiez_opcje() {
  liczba_opcji = 0;
  while (liczba_opcji < DLUGOSC_LISTY_MEDIOW && !opcje[liczba_opcji].pusty()) ++liczba_opcji;
  // A characteristic from memory is shown at its position in the list, and a built-in one by its
  // own number.
  wybrana = z_pamieci() ? znajdz_charakterystyke(numer) : numer;
}

bool Par_Chka::raport(std::string& linia) {
  odswiez_opcje();
  return Par_Opcja::raport(linia);
}

void Par_Chka::edycja() {
  odswiez_opcje();
  sett_fp3& u = U();
  // Without bit 2 of flagi_elm no list is offered: no selection.
  if (!(u.flagi_elm & 2)) {
    u.wybrany_indeks = 255;
    return;
  }
  Par_Opcja::edycja();
}

std::uint8_t Par_Chka::zatwierdz() {
  // The memory may have changed since the list was shown.
  odswiez_opcje();
  return Par_Opcja::zatwierdz();
}

std::uint8_t Par_Chka::tryb() {
  // The square-root characteristic fits only a differential pressure.
  if (wybrana == PIERWIASTKOWA) return roznica_cisnien(wartosc_na(wejscie)) ? 1 : 0;
  return 1;
}

void Par_Chka::po_zmianie(std::uint8_t stara) {
  if (wybrana + 1 == liczba_opcji) {
    // The last option imports a characteristic from a file; the import chooses it.
    new open_file(open_file::CHARAKTERYSTYKA, this);
    // The old choice stays until the import reports its id through przyjmij_import.
    wybrana = stara;
    return;
  }
  // Options past PIERWIASTKOWA map to a stored characteristic id; the others are their own number.
  numer = wybrana > PIERWIASTKOWA ? charakterystyka_opcji(wybrana) : wybrana;
}

void Par_Chka::przyjmij_import(std::uint8_t id) {
  numer = id;
}

void Par_Chka::sprawdz() {
  // Falls back to linear when the square root no longer fits the value or the memory
  // characteristic is gone.
  if ((numer == PIERWIASTKOWA && !roznica_cisnien(wartosc_na(wejscie))) ||
      (z_pamieci() && znajdz_charakterystyke(numer) == 0))
    numer = LINIOWA;
}
