/*
 * Keeps the differential-pressure element of each flow of a main system as a group of items, in
 * the order of the Par_Zwezka enum, and registers it in U().zwezki at index 2*uklad+przeplyw so
 * the free functions at the end can reach every element. For an execute or window-result command,
 * obsluz first saves the records of all items, runs the group handler, and then checks the result
 * by type. A standard type checks the diameter ratio and the pipe and throat limits. The
 * square-root type checks the design point against saturation. A flowmeter type pushes its
 * transmitter range onto the input when the type changes. A refused change reads the saved records
 * back into every item.
 */
#include "uklady/zwezka.h"

#include <algorithm>
#include <string_view>

#include "drzewo/kursor.h"
#include "drzewo/linia_raportu.h"
#include "jednostki/jednostki.h"
#include "jednostki/kody.h"
#include "media/media.h"
#include "para/wlasciwosci.h"
#include "parametry/przypisanie.h"
#include "sett_fp3.h"
#include "silnik/silnik.h"
#include "teksty/komunikaty.h"
#include "teksty/liczby.h"
#include "uklady/uklad.h"
#include "uklady/wartosci_ukladu.h"
#include "wartosci/kanal.h"
#include "wejscia/menu_wejsc.h"

namespace {

// Device text ids; TEKST_KRYZA and TEKST_INNY begin runs of consecutive ids that the lists below
// reach by offset.
constexpr int TEKST_ZWEZKA = 271, TEKST_TYP = 382, TEKST_PODPOWIEDZ_TYPU = 383,
              TEKST_PIERWIASTEK = 384, TEKST_KRYZA = 385, TEKST_PIERWIASTEK_RAPORT = 394,
              TEKST_PODPOWIEDZ_CISNIENIA = 395, TEKST_PODPOWIEDZ_TEMPERATURY = 396,
              TEKST_PODPOWIEDZ_PRZELICZNIKA = 397, TEKST_SREDNICA_ZWEZKI = 398,
              TEKST_PODPOWIEDZ_SREDNICY_ZWEZKI = 399, TEKST_ROZSZERZALNOSC_ZWEZKI = 400,
              TEKST_PODPOWIEDZ_ROZSZERZALNOSCI_ZWEZKI = 401, TEKST_INNY = 402,
              TEKST_SREDNICA_RURY = 408, TEKST_PODPOWIEDZ_SREDNICY_RURY = 409,
              TEKST_ROZSZERZALNOSC_RURY = 410, TEKST_PODPOWIEDZ_ROZSZERZALNOSCI_RURY = 411,
              TEKST_BLAD_TYPU = 412, TEKST_ZAKRES_RURY = 413, TEKST_MINIMUM_ZWEZKI = 414,
              TEKST_BLAD_TEMPERATURY = 416;

// clang-format off
const tekst_ref opcje_typu[] = {
    "KOBA", "TARVEN", T(TEKST_KRYZA), T(TEKST_KRYZA + 1), T(TEKST_KRYZA + 2), T(TEKST_KRYZA + 3),
    T(TEKST_KRYZA + 4), T(TEKST_KRYZA + 5), T(TEKST_KRYZA + 6), T(TEKST_KRYZA + 7),
    T(TEKST_KRYZA + 8), T(TEKST_PIERWIASTEK), tekst_ref()};
// Option 0 means a number typed in; option n from 1 to 6 picks WSPOLCZYNNIKI_MATERIALOW[n-1], so
// "Aluminium" at 6 takes the last coefficient.
const tekst_ref opcje_materialu[] = {
    T(TEKST_INNY), T(TEKST_INNY + 1), T(TEKST_INNY + 2), T(TEKST_INNY + 3), T(TEKST_INNY + 4),
    T(TEKST_INNY + 5), "Aluminium", tekst_ref()};
// The sizes offered by the ROZMIAR item, which widoczna shows only for KOBA.
const tekst_ref opcje_rozmiaru[] = {
    "DN50 - 2in", "DN80 - 3in", "DN100 - 4in", "DN150 - 6in", "DN200 - 8in", "DN250 - 10in",
    "DN300 - 12in", tekst_ref()};
// One hint per item, from TYP through ROZSZERZALNOSC_RURY, ended by an empty entry.
const tekst_ref podpowiedzi_zwezki[] = {
    T(TEKST_PODPOWIEDZ_TYPU), T(TEKST_PODPOWIEDZ_CISNIENIA), T(TEKST_PODPOWIEDZ_TEMPERATURY),
    T(TEKST_PODPOWIEDZ_PRZELICZNIKA), T(TEKST_PODPOWIEDZ_SREDNICY_ZWEZKI),
    T(TEKST_PODPOWIEDZ_ROZSZERZALNOSCI_ZWEZKI), T(TEKST_PODPOWIEDZ_SREDNICY_RURY),
    T(TEKST_PODPOWIEDZ_ROZSZERZALNOSCI_RURY), tekst_ref()};
// clang-format on
static_assert(std::size(opcje_typu) == Par_TypZw::PIERWIASTEK + 2);

// Coefficients of the materials of the list, per kelvin.
constexpr float WSPOLCZYNNIKI_MATERIALOW[] = {16.7e-6f, 11.2e-6f, 10.0e-6f,
                                              10.6e-6f, 20.0e-6f, 22.4e-6f};
// Two more than the coefficients: option 0 and the empty entry that ends the list.
static_assert(std::size(WSPOLCZYNNIKI_MATERIALOW) + 2 == std::size(opcje_materialu));

// What the standards allow a type, diameters in mm.
struct granice_typu {
  // Bore limits of the pipe, smallest throat diameter (0 sets no minimum) and the allowed range of
  // throat-to-pipe ratio. For flange taps with D = 200 mm, the ratio allows d from 20 to 150 mm.
  float rura_min, rura_max, zwezka_min, beta_min, beta_max;
};
// clang-format off
constexpr granice_typu GRANICE[] = {
    {50, 1000, 12.5f, 0.1f, 0.75f},   // orifice, flange taps
    {50, 1000, 12.5f, 0.1f, 0.75f},   // orifice, D-D/2 taps
    {50, 1000, 12.5f, 0.1f, 0.75f},   // orifice, corner taps
    {50, 500, 0, 0.3f, 0.8f},         // ISA1932 nozzle
    {50, 630, 0, 0.2f, 0.8f},         // long radius nozzle
    {65, 500, 50, 0.316f, 0.775f},    // Venturi nozzle
    {100, 800, 0, 0.3f, 0.75f},       // Venturi tube, cast
    {50, 250, 0, 0.4f, 0.75f},        // Venturi tube, machined
    {200, 1200, 0, 0.4f, 0.7f},       // Venturi tube, rough
};
// clang-format on
static_assert(std::size(GRANICE) == Par_TypZw::VENTURI_SUROWA - Par_TypZw::KRYZA_KOLNIERZOWA + 1);

// Ranges the transmitters of the two flowmeters are made for, in Pa.
constexpr float ZAKRES_KOBA = 49818.0f, ZAKRES_TARVEN = 34872.6f;

// Base values of the diameters divided by this give mm, the unit of GRANICE.
constexpr float MM = 1e-3f;

std::uint8_t kod_metryczny(const char* nazwa) {
  return szukaj_jednostki(nazwa, false);
}

// A flowmeter's code is made of digits only.
bool kod_przeplywomierza(std::string_view t) {
  // Both length and content must match: "12345" (five digits) and "12a456" are refused, and so is
  // the empty string.
  return t.size() == Par_SXS::DLUGOSC &&
         std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A device text ending in "$" with the bounds put in its place.
std::string z_granicami(int id, const std::string& granice) {
  // For a text ending in '$', the '$' is dropped. The result is TEKST_BLAD_TYPU's text, then the
  // shortened text, then the bounds, e.g. "... 50 ... 1000".
  std::string t = tekst(id);
  if (!t.empty() && t.back() == '$') t.pop_back();
  return tekst(TEKST_BLAD_TYPU) + t + granice;
}

}  // namespace

// True for the nine types from flange-tap orifice to rough Venturi tube; false for KOBA, TARVEN
// and PIERWIASTEK.
bool typ_normowy(std::uint8_t typ) {
  return typ >= Par_TypZw::KRYZA_KOLNIERZOWA && typ <= Par_TypZw::VENTURI_SUROWA;
}

// Keeps the element so that tryb can ask for the flow's medium.
Par_TypZw::Par_TypZw(Par_Zwezka& z) : Par_Opcja(tekst(TEKST_TYP), opcje_typu), zwezka(z) {}

// Every non-standard type answers 1; a standard type answers 1 only for steam or water, and 0 for
// gas or a medium of the memory.
std::uint8_t Par_TypZw::tryb() {
  if (!typ_normowy(wybrana)) return 1;
  const std::uint8_t m = zwezka.rodzaj_medium();
  return m == MEDIUM_PARA || m == MEDIUM_WODA ? 1 : 0;
}

// The square-root type reports its own report text in place of its option name.
bool Par_TypZw::raport(std::string& linia) {
  if (wybrana != PIERWIASTEK) return Par_Opcja::raport(linia);
  linia_raportu(linia, nazwa_linii, tekst(TEKST_PIERWIASTEK_RAPORT));
  return true;
}

// Starts on option 0 with unit ppm/K, allowing values from 0 up to 50, or up to 25 with imperial
// units.
Par_Rozsz::Par_Rozsz(const char* nazwa)
    : Par_Liczba(nazwa, opcje_materialu, 0, kod_metryczny("ppm/K"), 5, ZMIENNE_MIEJSCA, 0,
                 U().imperialne ? 25.0f : 50.0f) {}

// Option 0 and anything past the list are left as they are. Option 2, for example, sets the base
// value to 11.2e-6 and returns the item to option 0, so the number is what is shown and edited
// from then on.
void Par_Rozsz::material_na_liczbe() {
  if (wybrana == 0 || wybrana > std::size(WSPOLCZYNNIKI_MATERIALOW)) return;
  ustaw_wartosc_bazowa(WSPOLCZYNNIKI_MATERIALOW[wybrana - 1]);
  wybrana = 0;
}

// The base transfer runs first so that the option just read or written is the one converted; the
// answer is 0 whatever the base returned.
int Par_Rozsz::przenies(Kursor& k, std::uint8_t flagi) {
  Par_Liczba::przenies(k, flagi);
  material_na_liczbe();
  return 0;
}

// Also used by Par_Zwezka's snapshots, so a restored material option comes back as its coefficient
// too.
void Par_Rozsz::przenies_rekord(Kursor& k, bool zapis) {
  Par_Liczba::przenies_rekord(k, zapis);
  material_na_liczbe();
}

// Fills the code with '0' characters from the start, so an unread code is still six digits.
Par_SXS::Par_SXS(Par_Zwezka& z, std::uint8_t n) : Par_Poj(""), zwezka(z), numer(n) {
  domyslna();
}

void Par_SXS::domyslna() {
  kod.fill('0');
}

// Moves the six characters raw, with no terminator. After a read, content that is not six digits
// is replaced by zeros.
void Par_SXS::przenies_kod(Kursor& k, bool zapis) {
  k.przenies(kod.data(), kod.size(), zapis);
  // A damaged image may hold anything here.
  if (!zapis && !kod_przeplywomierza(tekst_kodu())) domyslna();
}

// PRZ_ZAPIS in the flags selects writing; without it the code is read.
int Par_SXS::przenies(Kursor& k, std::uint8_t flagi) {
  przenies_kod(k, flagi & PRZ_ZAPIS);
  return 0;
}

void Par_SXS::przenies_rekord(Kursor& k, bool zapis) {
  przenies_kod(k, zapis);
}

// Numbers 0 to 4 give 'A'..'E' for TARVEN and 'V'..'Z' for any other type; for example number 2
// gives 'C' under TARVEN.
char Par_SXS::litera() const {
  return char((zwezka.typ() == Par_TypZw::TARVEN ? 'A' : 'V') + numer);
}

// Gives a line of the letter, " -> " and the six digits. It always answers true, so the line is
// always used.
bool Par_SXS::raport(std::string& linia) {
  linia = std::string(1, litera()) + " -> " + tekst_kodu();
  return true;
}

// The edit field shows the code's letter as its label and the current six digits as its value.
void Par_SXS::edycja() {
  sett_fp3& u = U();
  u.etykieta = std::string(1, litera());
  u.wartosc_tekst = tekst_kodu();
}

// No typed text, text that is not six digits, or the same code all give only a plain refresh. A
// valid new code has exactly DLUGOSC characters, so the copy fills the array completely.
std::uint8_t Par_SXS::zatwierdz() {
  const char* wpisany = U().wpisany_tekst;
  if (!wpisany) return cd_odswiez;
  const std::string_view t(wpisany);
  if (!kod_przeplywomierza(t) || t == tekst_kodu()) return cd_odswiez;
  std::copy(t.begin(), t.end(), kod.begin());
  return cd_odswiez_pelne;
}

// Items are inserted in enum order and the five codes take PIERWSZY_KOD onward. Numeric ranges
// switch to imperial bounds when U().imperialne is set.
Par_Zwezka::Par_Zwezka(std::uint8_t s, std::uint8_t p)
    : Par_Gr(tekst(TEKST_ZWEZKA), LICZBA_POZYCJI, podpowiedzi_zwezki), uklad(s), przeplyw(p) {
  const sett_fp3& ust = U();
  const bool imp = ust.imperialne;
  constexpr std::uint8_t ZM = Par_Liczba::ZMIENNE_MIEJSCA;
  const std::uint8_t kpa = kod_metryczny("kPa|a"), mm = kod_metryczny("mm");
  wstaw(TYP, new Par_TypZw(*this));
  wstaw(CISNIENIE_PROJEKTOWE, new Par_Liczba("p`@", kpa, 5, ZM, ust.dolne_cisnienie,
                                             z_si(jednostka_z_tabeli(kpa), CISNIENIE_MAX)));
  wstaw(TEMPERATURA_PROJEKTOWA, new Par_Liczba("T`@", kod_metryczny("\364C"), 5, ZM,
                                               ust.temperatura_min, ust.temperatura_max));
  // The conversion factor has two unit codes, which ustaw_jednostki fills in before each report
  // and each event.
  wstaw(PRZELICZNIK, new Par_Liczba2("", 0, 1e30f));
  wstaw(SREDNICA_ZWEZKI, new Par_Liczba(tekst(TEKST_SREDNICA_ZWEZKI), mm, 5, ZM, imp ? 0.2f : 5.0f,
                                        imp ? 33.0f : 840.0f));
  wstaw(ROZSZERZALNOSC_ZWEZKI, new Par_Rozsz(tekst(TEKST_ROZSZERZALNOSC_ZWEZKI)));
  wstaw(SREDNICA_RURY, new Par_Liczba(tekst(TEKST_SREDNICA_RURY), mm, 5, ZM, imp ? 2.0f : 50.0f,
                                      imp ? 47.0f : 1200.0f));
  wstaw(ROZSZERZALNOSC_RURY, new Par_Rozsz(tekst(TEKST_ROZSZERZALNOSC_RURY)));
  wstaw(ROZMIAR, new Par_Opcja("Size", opcje_rozmiaru));
  constexpr wymiar STRUMIEN_MASY{-1, 1, 0, 0, 0};
  wstaw(PRZEPLYW_MAKSYMALNY,
        new Par_Liczba("Max F", domyslna_jednostka(STRUMIEN_MASY, false), 7, 0, 400, 2e6f));
  // Code n goes to position PIERWSZY_KOD + n and takes n as its letter offset.
  for (std::uint8_t n = 0; n < LICZBA_POZYCJI - PIERWSZY_KOD; ++n)
    wstaw(std::uint8_t(PIERWSZY_KOD + n), new Par_SXS(*this, n));
  // The element of system 1, flow 1 registers at index 3. An index past the table's size is not
  // registered, so zakres_przetwornikow and dopasuj_zwezki never see that element.
  if (std::size_t i = 2u * s + p; i < U().zwezki.size()) U().zwezki[i] = this;
}

// Clears the slot only while it still points to this element, so an element registered later at
// the same index keeps its place.
Par_Zwezka::~Par_Zwezka() {
  const std::size_t i = 2u * uklad + przeplyw;
  if (biezace_ustawienia && i < U().zwezki.size() && U().zwezki[i] == this) U().zwezki[i] = nullptr;
}

// The group defaults come first; the design point and diameters are then overwritten with their
// metric or imperial defaults.
void Par_Zwezka::domyslna() {
  Par_Gr::domyslna();
  const bool imp = U().imperialne;
  liczba(CISNIENIE_PROJEKTOWE).wartosc = imp ? 5.0f : 500.0f;
  liczba(TEMPERATURA_PROJEKTOWA).wartosc = imp ? 666.0f : 350.0f;
  liczba(SREDNICA_ZWEZKI).wartosc = imp ? 4.0f : 100.0f;
  liczba(SREDNICA_RURY).wartosc = imp ? 8.0f : 200.0f;
  // A fresh element starts within its own range, so that it can be stored as it is.
  liczba(PRZEPLYW_MAKSYMALNY).wartosc = liczba(PRZEPLYW_MAKSYMALNY).minimum;
}

// Without a main system the element counts as water. Flow 1 reads kod2 and flow 0 reads kod1. The
// steam range is tested before gas and memory, and a medium of the memory is returned as its own
// code.
std::uint8_t Par_Zwezka::rodzaj_medium() const {
  const Par_UklP* u = uklad_glowny(uklad);
  if (!u) return MEDIUM_WODA;
  const std::uint8_t kod = przeplyw ? u->rekord.kod2 : u->rekord.kod1;
  if (kod <= KOD_PARA_NASYCONA_Z_TEMPERATURY) return MEDIUM_PARA;
  if (kod_gazu(kod)) return MEDIUM_GAZ;
  if (kod_z_pamieci(kod)) return kod;
  return MEDIUM_WODA;
}

// Each system owns WARTOSCI_UKLADU consecutive values. Flow 1 takes ROZNICA_CISNIEN_2 of that
// block and flow 0 takes ROZNICA_CISNIEN_1.
std::uint8_t Par_Zwezka::wartosc_roznicy() const {
  return std::uint8_t(uklad * WARTOSCI_UKLADU + (przeplyw ? pozycje_ukladu::ROZNICA_CISNIEN_2
                                                          : pozycje_ukladu::ROZNICA_CISNIEN_1));
}

// The numerator unit is MOC_1's when kod1 is a gas with FLAGA_OBJETOSC_SKORYGOWANA, whichever flow
// this is; otherwise it is the flow's mass value. The denominator unit is always the
// differential-pressure value's.
void Par_Zwezka::ustaw_jednostki() {
  const Par_UklP* u = uklad_glowny(uklad);
  const bool objetosc_gazu =
      u && kod_gazu(u->rekord.kod1) && u->rekord.flaga == FLAGA_OBJETOSC_SKORYGOWANA;
  const std::uint8_t p = objetosc_gazu ? pozycje_ukladu::MOC_1
                         : przeplyw    ? pozycje_ukladu::MASA_2
                                       : pozycje_ukladu::MASA_1;
  auto& przelicznik = static_cast<Par_Liczba2&>(liczba(PRZELICZNIK));
  przelicznik.kod_jednostki = kod_jednostki_wartosci(std::uint8_t(uklad * WARTOSCI_UKLADU + p));
  przelicznik.kod_jednostki2 = kod_jednostki_wartosci(wartosc_roznicy());
}

// Items past ROZMIAR (the maximum flow and the five codes) fall to the default case, shown only
// for KOBA and TARVEN.
bool Par_Zwezka::widoczna(std::uint8_t i) {
  const std::uint8_t t = typ();
  switch (i) {
    case TYP:
      return true;
    case CISNIENIE_PROJEKTOWE:
      return t == Par_TypZw::PIERWIASTEK && !kod_z_pamieci(rodzaj_medium());
    case TEMPERATURA_PROJEKTOWA:
    case PRZELICZNIK:
      return t == Par_TypZw::PIERWIASTEK;
    case SREDNICA_ZWEZKI:
    case ROZSZERZALNOSC_ZWEZKI:
    case SREDNICA_RURY:
    case ROZSZERZALNOSC_RURY:
      return typ_normowy(t);
    case ROZMIAR:
      return t == Par_TypZw::KOBA;
    default:
      return t <= Par_TypZw::TARVEN;
  }
}

// Appends the symbol of the channel carrying the differential pressure, when there is one.
void Par_Zwezka::nazwa(std::string& bufor) {
  bufor = nazwa_linii;
  if (Par_Kan* k = kanal(wartosc_roznicy())) bufor += ' ' + k->symbol();
}

// The label carries the differential-pressure value's description, and the element is marked not
// active as an entry.
void Par_Zwezka::edycja() {
  sett_fp3& u = U();
  std::string wartosc;
  opis_wartosci(wartosc_roznicy(), 0, BEZ_SUMATORA, wartosc);
  u.etykieta = std::string(nazwa_linii) + ' ' + wartosc;
  u.flagi_elm &= std::uint8_t(~FLAGA_AKTYWNY);
}

// Units are refreshed first so that the conversion factor reports in the system's current units.
bool Par_Zwezka::raport(std::string& linia) {
  ustaw_jednostki();
  return Par_Gr::raport(linia);
}

// Only the two commands that can change items get the snapshot and the type checks; any other
// command goes straight to the group.
std::uint8_t Par_Zwezka::obsluz() {
  ustaw_jednostki();
  const std::uint8_t polecenie = U().polecenie;
  if (polecenie != POLECENIE_WYKONAJ && polecenie != POLECENIE_WYNIK_OKNA) return Par_Gr::obsluz();
  const przed_zdarzeniem przed = zapamietaj();
  return sprawdz_zwezke(Par_Gr::obsluz(), przed);
}

// Writes every item's record into one buffer, in child order. The type, throat diameter and
// temperature are kept in displayed units so the checks can tell which one was just edited.
Par_Zwezka::przed_zdarzeniem Par_Zwezka::zapamietaj() {
  przed_zdarzeniem p{
      {}, typ(), liczba(SREDNICA_ZWEZKI).wartosc, liczba(TEMPERATURA_PROJEKTOWA).wartosc};
  Kursor k(p.zapis);
  for (Par* d : dzieci)
    if (d) d->przenies_rekord(k, true);
  return p;
}

// Works on a copy so the snapshot stays intact, and reads the records back in the order zapamietaj
// wrote them. The answer is a plain refresh.
std::uint8_t Par_Zwezka::przywroc(const przed_zdarzeniem& przed) {
  std::vector<std::uint8_t> zapis = przed.zapis;
  Kursor k(zapis);
  for (Par* d : dzieci)
    if (d) d->przenies_rekord(k, false);
  return cd_odswiez;
}

// For KOBA or TARVEN, a changed type sets the transmitter range for the element's own value and
// asks at least for a full refresh.
std::uint8_t Par_Zwezka::sprawdz_zwezke(std::uint8_t wynik, const przed_zdarzeniem& przed) {
  const std::uint8_t t = typ();
  if (typ_normowy(t)) return sprawdz_srednice(wynik, przed);
  if (t == Par_TypZw::PIERWIASTEK) return sprawdz_punkt_projektowy(wynik, przed);
  if (t != przed.typ) {
    zakres_przetwornika(*this, KAZDA_WARTOSC);
    return std::max<std::uint8_t>(wynik, cd_odswiez_pelne);
  }
  return wynik;
}

// Subtracting KRYZA_KOLNIERZOWA maps the nine standard types onto GRANICE rows 0 to 8.
std::uint8_t Par_Zwezka::sprawdz_srednice(std::uint8_t wynik, const przed_zdarzeniem& przed) {
  const granice_typu& g = GRANICE[typ() - Par_TypZw::KRYZA_KOLNIERZOWA];
  Par_Liczba &zwezka = liczba(SREDNICA_ZWEZKI), &rura = liczba(SREDNICA_RURY);
  // The limits are in mm whatever unit the diameters are shown in.
  const float d = zwezka.wartosc_bazowa() / MM, D = rura.wartosc_bazowa() / MM;
  // D > 0 avoids dividing by zero. With an orifice, d = 160 and D = 200 give a ratio of 0.8, above
  // 0.75. If d is unchanged, d becomes 150; if d was the edit, D becomes 160 / 0.75 ≈ 213 mm.
  if (D > 0 && (d / D < g.beta_min || d / D > g.beta_max)) {
    const float beta = d / D < g.beta_min ? g.beta_min : g.beta_max;
    if (zwezka.wartosc == przed.srednica_zwezki)
      zwezka.ustaw_wartosc_bazowa(D * beta * MM);
    else
      rura.ustaw_wartosc_bazowa(d / beta * MM);
    wynik = std::max<std::uint8_t>(wynik, cd_odswiez_ramke);
  }
  // A diameter the ratio corrected answers to the limits like one typed in.
  const float D_po = rura.wartosc_bazowa() / MM, d_po = zwezka.wartosc_bazowa() / MM;
  // Machined Venturi allows 50 to 250 mm, so a pipe of 300 mm is refused and every item goes back
  // to its saved record.
  if (D_po < g.rura_min || D_po > g.rura_max) {
    komunikat_urzadzenia(z_granicami(TEKST_ZAKRES_RURY, formatuj_liczbe(g.rura_min, 0) + " ... " +
                                                            formatuj_liczbe(g.rura_max, 0)),
                         KOMUNIKAT_OK);
    return przywroc(przed);
  }
  // Only types with a non-zero zwezka_min can fail here.
  if (d_po < g.zwezka_min) {
    komunikat_urzadzenia(z_granicami(TEKST_MINIMUM_ZWEZKI, formatuj_liczbe(g.zwezka_min, 1)),
                         KOMUNIKAT_OK);
    return przywroc(przed);
  }
  return wynik;
}

// A medium of the memory checks a copy of the temperature, so the item is not changed. A false
// answer shows the device notice and restores every item. Gas passes unchecked.
std::uint8_t Par_Zwezka::sprawdz_punkt_projektowy(std::uint8_t wynik,
                                                  const przed_zdarzeniem& przed) {
  const std::uint8_t m = rodzaj_medium();
  Par_Liczba &cisnienie = liczba(CISNIENIE_PROJEKTOWE),
             &temperatura = liczba(TEMPERATURA_PROJEKTOWA);
  if (kod_z_pamieci(m)) {
    float t = temperatura.wartosc;
    if (sprawdz_temperature(m, t)) return wynik;
    komunikat_urzadzenia(tekst(TEKST_BLAD_TEMPERATURY), KOMUNIKAT_OK);
    return przywroc(przed);
  }
  if (m != MEDIUM_PARA && m != MEDIUM_WODA) return wynik;
  const float p = cisnienie.wartosc_bazowa(), T = temperatura.wartosc_bazowa();
  const float nasycenie = temperatura_nasycenia(p);
  // Steam needs T at or above the saturation temperature at p; water needs T below it.
  if (m == MEDIUM_PARA ? T >= nasycenie : T < nasycenie) return wynik;
  // An unchanged temperature means the pressure was the edit, so the temperature moves to
  // saturation. Otherwise the pressure follows the temperature and is clamped into the item's own
  // range.
  if (temperatura.wartosc == przed.temperatura) {
    temperatura.ustaw_wartosc_bazowa(nasycenie);
  } else {
    cisnienie.ustaw_wartosc_bazowa(cisnienie_nasycenia(T));
    cisnienie.wartosc = std::clamp(cisnienie.wartosc, cisnienie.minimum, cisnienie.maksimum);
  }
  return std::max<std::uint8_t>(wynik, cd_odswiez_ramke);
}

// Gas and media of the memory cannot use a standard type, so any type but PIERWIASTEK becomes
// KOBA. Here sprawdz_temperature gets the item's value itself, not a copy.
void Par_Zwezka::dopasuj_punkt_projektowy() {
  const std::uint8_t m = rodzaj_medium();
  const bool imp = U().imperialne;
  Par_Liczba &cisnienie = liczba(CISNIENIE_PROJEKTOWE),
             &temperatura = liczba(TEMPERATURA_PROJEKTOWA);
  if (m == MEDIUM_GAZ || kod_z_pamieci(m)) {
    if (typ() != Par_TypZw::PIERWIASTEK)
      static_cast<Par_Opcja*>(dziecko(TYP))->wybrana = Par_TypZw::KOBA;
    if (kod_z_pamieci(m)) sprawdz_temperature(m, temperatura.wartosc);
    return;
  }
  const float nasycenie = temperatura_nasycenia(cisnienie.wartosc_bazowa());
  const float T = temperatura.wartosc_bazowa();
  // A design point that still suits steam or water is kept. Otherwise it falls back to fixed
  // defaults: 500 kPa with 350 for steam or 50 for water (metric), or 5, 670 and 120 (imperial).
  if (m == MEDIUM_PARA ? T >= nasycenie : T < nasycenie) return;
  cisnienie.wartosc = imp ? 5.0f : 500.0f;
  if (m == MEDIUM_PARA)
    temperatura.wartosc = imp ? 670.0f : 350.0f;
  else
    temperatura.wartosc = imp ? 120.0f : 50.0f;
}

// Answers 0 without touching any input for a standard or square-root type, a different value, no
// assignment table, or a value with no input. The fixed range in Pa is converted into the value's
// unit before it is set.
float zakres_przetwornika(Par_Zwezka& z, std::uint8_t wartosc) {
  const std::uint8_t t = z.typ(), v = z.wartosc_roznicy();
  if (t > Par_TypZw::TARVEN || (wartosc != KAZDA_WARTOSC && wartosc != v)) return 0;
  const Par_Przyp* przyp = U().przyp;
  if (!przyp || przyp->wejscie(v) == BRAK_WEJSCIA) return 0;
  const float zakres = z_si(jednostka_kodu(kod_jednostki_wartosci(v)),
                            t == Par_TypZw::KOBA ? ZAKRES_KOBA : ZAKRES_TARVEN);
  ustaw_zakres_wejscia(v, zakres);
  return zakres;
}

// Does nothing without current settings; otherwise visits every registered element.
void zakres_przetwornikow(std::uint8_t wartosc) {
  if (!biezace_ustawienia) return;
  for (Par_Zwezka* z : U().zwezki)
    if (z) zakres_przetwornika(*z, wartosc);
}

// Flows 0 and 1 of system s sit at indexes 2s and 2s+1.
void dopasuj_zwezki(std::uint8_t s) {
  for (std::uint8_t p = 0; p < 2; ++p)
    if (std::size_t i = 2u * s + p; i < U().zwezki.size() && U().zwezki[i])
      U().zwezki[i]->dopasuj_punkt_projektowy();
}
