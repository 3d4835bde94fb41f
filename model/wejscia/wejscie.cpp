/*
 * Describes one input of the device as a group of 19 items. Par_Wej registers itself in the
 * current set's input registry when built and clears that slot when destroyed. Par_Wej1 shows each
 * item only in the modes whose bit MASKI sets, then applies further conditions on the value's
 * unit, the characteristic and the measured kind, and pozycja reorders the display through
 * KOLEJNOSC. After a change of assignment, po_przypisaniu fixes the transmitter type and mode
 * before re-checking the characteristic and the reactions, since both depend on what the mode
 * shows.
 */
#include "wejscia/wejscie.h"

#include <cmath>

#include "jednostki/kody.h"
#include "jednostki/par_jedn.h"
#include "parametry/liczba_listy.h"
#include "parametry/przypisanie.h"
#include "sett_fp3.h"
#include "teksty/id_tekstow.h"
#include "teksty/liczby.h"
#include "wartosci/kanal.h"
#include "wejscia/liscie_wejscia.h"
#include "wejscia/reakcje.h"

namespace {
constexpr int TEKST_WEJSCIE = 456, TEKST_ZAMKNIETE = 476, TEKST_OTWARTE = 479,
              TEKST_REAKCJA_ZAMKNIECIA = 481, TEKST_REAKCJA_OTWARCIA = 482, TEKST_ODCIECIE = 137,
              TEKST_PRZETWORNIK = 466, TEKST_MNOZNIK = 124, TEKST_KOREKTA = 126, TEKST_AWARIA = 147,
              TEKST_REAKCJA_AWARII = 474;
// Used as the lower and upper bound of numbers that are effectively unbounded.
constexpr float BEZ_GRANIC = 1e30f;

// clang-format off
const tekst_ref PODPOWIEDZI[] = {
    T(459), T(TEKST_PODPOWIEDZ_JEDNOSTKI), T(475), T(477), T(480), "", "",
    "",     T(483), T(483), T(138), T(467), T(135), T(136),
    T(125), T(127), T(142), T(148), "",     tekst_ref()};
// clang-format on
static_assert(std::size(PODPOWIEDZI) == Par_Wej1::LICZBA_POZYCJI + 1);

const tekst_ref OPCJE_ODCIECIA[] = {T(139), T(140), tekst_ref()};
const tekst_ref PRZETWORNIKI[] = {T(468), T(469), tekst_ref()};
const tekst_ref FILTRY[] = {
    T(TEKST_WYLACZONY), "2 s",          "5 s",          "10 s",         "20 s",     "30 s",
    T(TEKST_1_MIN),     T(TEKST_2_MIN), T(TEKST_3_MIN), T(TEKST_5_MIN), tekst_ref()};
const tekst_ref OPCJE_AWARII[] = {T(149), T(150), T(151), tekst_ref()};

// The modes (bit m: mode m) each item is shown in.
constexpr std::uint8_t PRADOWE = 0x03, REZYSTANCYJNE = 0x0C, CZESTOTLIWOSC = 0x10, IMPULSY = 0x20,
                       STAN = 0x40;
// Bit m is mode m. For example TRYB_PT100 = 2 falls in REZYSTANCYJNE as bit 0x04, and 0x7F shows
// the mode item in all seven modes.
constexpr std::uint8_t MASKI[] = {
    0x7F,                                      // mode
    PRADOWE | CZESTOTLIWOSC | IMPULSY | STAN,  // unit
    IMPULSY,                                   // pulse weight
    STAN,                                      // closed
    STAN,                                      // open
    STAN,                                      // actions when closed
    STAN,                                      // actions when open
    PRADOWE | CZESTOTLIWOSC,                   // characteristic
    CZESTOTLIWOSC,                             // frequency conversion
    CZESTOTLIWOSC,                             // frequency conversion
    PRADOWE | CZESTOTLIWOSC | IMPULSY,         // cutoff
    PRADOWE,                                   // transmitter
    PRADOWE,                                   // range start
    PRADOWE,                                   // range end
    REZYSTANCYJNE,                             // multiplier
    REZYSTANCYJNE,                             // adjustment
    PRADOWE | REZYSTANCYJNE,                   // filter
    PRADOWE | REZYSTANCYJNE,                   // fail value
    PRADOWE | REZYSTANCYJNE,                   // actions when failure
};
static_assert(std::size(MASKI) == Par_Wej1::LICZBA_POZYCJI);

// Display position p shows item KOLEJNOSC[p]. Position 7 shows the transmitter (item 11), which
// pushes the characteristic to position 8; the range start and end (12, 13) come before the cutoff
// (10).
constexpr std::uint8_t KOLEJNOSC[] = {0, 1,  2,  3,  4,  5,  6,  11, 7, 8,
                                      9, 12, 13, 10, 14, 15, 16, 17, 18};
static_assert(std::size(KOLEJNOSC) == Par_Wej1::LICZBA_POZYCJI);

constexpr std::uint8_t REAKCJE[] = {Par_Wej1::REAKCJA_ZAMKNIECIA, Par_Wej1::REAKCJA_OTWARCIA,
                                    Par_Wej1::REAKCJA_AWARII};

Par_Liczba& liczba(const Par_Gr& g, std::uint8_t i) {
  // Callers use only items that were built as Par_Liczba or a class derived from it.
  return *static_cast<Par_Liczba*>(g.dziecko(i));
}

// The most decimals a number of 5 digits leaves room for.
std::uint8_t miejsca_w_pieciu_cyfrach(float x) {
  constexpr float GRANICE[] = {9.9999f, 99.999f, 999.99f, 9999.9f};
  std::uint8_t m = 4;
  for (float granica : GRANICE) {
    // Worked example: for 250, m = 4 fails 9.9999 and becomes 3, fails 99.999 and becomes 2, then
    // passes 999.99, giving 2 decimals ("250.00"). Anything above 9999.9 gives 0.
    if (std::fabs(x) <= granica) return m;
    --m;
  }
  return 0;
}
}  // namespace

Par_Wej::Par_Wej(std::uint8_t n, std::uint8_t liczba, const tekst_ref* podpowiedzi)
    : Par_Gr(tekst(TEKST_WEJSCIE), liczba, podpowiedzi), numer(n) {
  // A number outside the registry is simply not registered.
  if (n < U().wejscia.size()) U().wejscia[n] = this;
}

Par_Wej::~Par_Wej() {
  // The slot is cleared only while it still points to this object, so another input registered
  // there since is kept.
  if (biezace_ustawienia && numer < U().wejscia.size() && U().wejscia[numer] == this)
    U().wejscia[numer] = nullptr;
}

void Par_Wej::nazwa(std::string& bufor) {
  bufor = nazwa_linii;
  const std::size_t dolar = bufor.find('$');
  if (dolar == std::string::npos) return;
  // Only the first '$' is replaced, by the input text and the two-digit number numer + 1; numer 0
  // gives "01".
  const char cyfry[] = {char('0' + (numer + 1) / 10), char('0' + (numer + 1) % 10), '\0'};
  bufor.replace(dolar, 1, std::string(tekst(TEKST_WE)) + cyfry);
}

std::uint8_t Par_Wej::wartosc() const {
  const Par_Przyp* p = U().przyp;
  return p ? p->najwyzsza(numer) : BRAK_WARTOSCI;
}

Par_Wej1::Par_Wej1(std::uint8_t n) : Par_Wej(n, LICZBA_POZYCJI, PODPOWIEDZI) {
  // Numbers expressed in the value's unit share this unit code.
  const std::uint8_t kod = kod_jednostki_wejscia(n);
  // The mode item is passed to Par_ZakrL, which labels the range start by the current mode.
  auto* tryb = wstaw(TRYB, new Par_TrWej(*this));
  wstaw(JEDNOSTKA, new Par_JednW(tekst(TEKST_JEDNOSTKA), n));
  wstaw(IMPULS, new Par_Imp("", n));
  wstaw(ZAMKNIETE, new Par_Liczba(tekst(TEKST_ZAMKNIETE), kod, 5, Par_Liczba::ZMIENNE_MIEJSCA,
                                  -BEZ_GRANIC, BEZ_GRANIC));
  wstaw(OTWARTE, new Par_Liczba(tekst(TEKST_OTWARTE), kod, 5, Par_Liczba::ZMIENNE_MIEJSCA,
                                -BEZ_GRANIC, BEZ_GRANIC));
  wstaw(REAKCJA_ZAMKNIECIA, new Par_Reak(tekst(TEKST_REAKCJA_ZAMKNIECIA), Par_Reak::ZAMKNIECIE));
  wstaw(REAKCJA_OTWARCIA, new Par_Reak(tekst(TEKST_REAKCJA_OTWARCIA), Par_Reak::OTWARCIE));
  wstaw(CHARAKTERYSTYKA, new Par_Chka(n));
  const std::uint8_t herc = szukaj_jednostki("Hz", false);
  for (std::uint8_t i : {PRZELICZNIK_1, PRZELICZNIK_2}) {
    // Each frequency conversion number has a second unit of Hz and no lower bound.
    auto* p = wstaw(i, new Par_Liczba2("", kod, BEZ_GRANIC));
    p->minimum = -BEZ_GRANIC;
    p->kod_jednostki2 = herc;
  }
  wstaw(ODCIECIE, new Par_Liczba(tekst(TEKST_ODCIECIE), OPCJE_ODCIECIA, 1, kod, 5,
                                 Par_Liczba::ZMIENNE_MIEJSCA, 0, BEZ_GRANIC));
  wstaw(PRZETWORNIK, new Par_Opcja(tekst(TEKST_PRZETWORNIK), PRZETWORNIKI));
  wstaw(POCZATEK_ZAKRESU, new Par_ZakrL(*tryb, kod));
  wstaw(KONIEC_ZAKRESU,
        new Par_Liczba("20 mA", kod, 5, Par_Liczba::ZMIENNE_MIEJSCA, -BEZ_GRANIC, BEZ_GRANIC));
  wstaw(MNOZNIK, new Par_LiczLis(tekst(TEKST_MNOZNIK), 1, 1, 11));
  wstaw(KOREKTA, new Par_Liczba(tekst(TEKST_KOREKTA), szukaj_jednostki("`R", false), 4, 2,
                                -BEZ_GRANIC, BEZ_GRANIC));
  wstaw(FILTR, new Par_Opcja(tekst(TEKST_FILTR), FILTRY));
  wstaw(WARTOSC_AWARII, new Par_Liczba(tekst(TEKST_AWARIA), OPCJE_AWARII, 2, kod, 5,
                                       Par_Liczba::ZMIENNE_MIEJSCA, -9999, 99999));
  wstaw(REAKCJA_AWARII, new Par_Reak(tekst(TEKST_REAKCJA_AWARII), Par_Reak::AWARIA));
}

void Par_Wej1::domyslna() {
  // After the group defaults: closed reads as 1, the range ends at 100 and the multiplier is 1.
  Par_Gr::domyslna();
  liczba(*this, ZAMKNIETE).wartosc = 1;
  liczba(*this, KONIEC_ZAKRESU).wartosc = 100;
  liczba(*this, MNOZNIK).wartosc = 1;
}

std::uint8_t Par_Wej1::tryb() const {
  return opcja_dziecka(this, TRYB);
}

bool Par_Wej1::widoczna(std::uint8_t i) {
  const std::uint8_t t = tryb();
  // Hidden when the item or mode is out of range or the mode's bit is clear. For example, in
  // TRYB_IMPULSY (5) the pulse weight's mask 0x20 has bit 5 set, so it then depends only on the
  // unit check below.
  if (i >= LICZBA_POZYCJI || t >= LICZBA_TRYBOW || !((MASKI[i] >> t) & 1)) return false;
  switch (i) {
    case IMPULS:
      // A value whose unit is itself a rate needs no conversion.
      return skala_czestotliwosci() == 0;
    case PRZELICZNIK_1:
    case PRZELICZNIK_2:
      // A rate unit hides the frequency conversion; otherwise, like the range, it is hidden under
      // a characteristic from memory.
      if (skala_czestotliwosci() != 0) return false;
      [[fallthrough]];
    case POCZATEK_ZAKRESU:
    case KONIEC_ZAKRESU:
      // A characteristic of the memory converts the signal by itself.
      return !static_cast<const Par_Chka*>(dziecko(CHARAKTERYSTYKA))->z_pamieci();
    case ODCIECIE:
      // The cutoff is shown only for POMIAR_INNY and the transmitter only for pressure; with no
      // assignment both are hidden.
      return U().przyp && U().przyp->rodzaj_na_wejsciu(numer) == POMIAR_INNY;
    case PRZETWORNIK:
      return U().przyp && U().przyp->rodzaj_na_wejsciu(numer) == POMIAR_CISNIENIA;
    default:
      return true;
  }
}

std::uint8_t Par_Wej1::pozycja(std::uint8_t p) {
  return p < LICZBA_POZYCJI ? KOLEJNOSC[p] : p;
}

std::uint8_t Par_Wej1::rodzaj_sygnalu() {
  const std::uint8_t t = tryb();
  // Modes 0 and 1 are current, 2 and 3 resistance, and the rest digital.
  return t <= TRYB_0_20MA  ? WEJSCIE_PRADOWE
         : t <= TRYB_NI100 ? WEJSCIE_REZYSTANCYJNE
                           : WEJSCIE_CYFROWE;
}

Par_JednL* Par_Wej1::jednostka() {
  return wartosc_wejscia(numer);
}

std::uint8_t Par_Wej1::rodzaj_przetwornika() const {
  // 0 when the mode is not a current mode or the value is not a pressure; otherwise ABSOLUTNE
  // gives 1 and NADCISNIENIE gives 2.
  if (tryb() > TRYB_0_20MA || !U().przyp || U().przyp->rodzaj_na_wejsciu(numer) != POMIAR_CISNIENIA)
    return 0;
  return std::uint8_t(opcja_dziecka(this, PRZETWORNIK) + 1);
}

std::string Par_Wej1::tekst_jednostki() {
  Par_JednL* j = jednostka();
  if (!j) return {};
  const std::uint8_t p = rodzaj_przetwornika();
  // A unit index at or past U().liczba_jednostek has no table entry, so its own text is used.
  if (p == 0 || j->indeks >= U().liczba_jednostek) return j->tekst_jednostki();
  // What the transmitter measures: the absolute or the gauge pressure of the same scale.
  const wpis_jednostki* w = wpis_tabeli(odpowiednik_cisnienia(j->indeks, p == 2));
  return w ? w->tekst : j->tekst_jednostki();
}

void Par_Wej1::ustal_czujnik() {
  Par_JednL* j = jednostka();
  const wpis_jednostki* w =
      j && j->indeks < U().liczba_jednostek ? wpis_tabeli(j->indeks) : nullptr;
  // Only a unit of the gauge pressure class selects NADCISNIENIE; user units and missing units
  // select absolute.
  static_cast<Par_Opcja*>(dziecko(PRZETWORNIK))->wybrana =
      w && w->klasa == KLASA_NADCISNIENIE ? NADCISNIENIE : ABSOLUTNE;
}

void Par_Wej1::ustaw_reakcje() {
  const bool przypisane = wartosc() != BRAK_WARTOSCI;
  for (std::uint8_t i : REAKCJE)
    static_cast<Par_Reak*>(dziecko(i))->aktywuj(przypisane && widoczna(i));
}

void Par_Wej1::sprawdz_charakterystyke() {
  static_cast<Par_Chka*>(dziecko(CHARAKTERYSTYKA))->sprawdz();
}

void Par_Wej1::po_przypisaniu() {
  const std::uint8_t v = wartosc();
  // The transmitter follows the unit only when the new value is a pressure.
  if (rodzaj_pomiaru(v) == POMIAR_CISNIENIA) ustal_czujnik();
  // A mode the new value cannot be measured in gives way to the first mode of the input's own
  // kind. A free input keeps its mode for the next value.
  auto& t = *static_cast<Par_Opcja*>(dziecko(TRYB));
  if (v != BRAK_WARTOSCI && odmowa_trybu(t.wybrana, v)) t.wybrana = tryb_domyslny(numer);
  sprawdz_charakterystyke();
  ustaw_reakcje();
}

void Par_Wej1::odswiez() {
  // The pulse weight's unit is re-derived only for an assigned input in pulse mode.
  if (wartosc() != BRAK_WARTOSCI && tryb() == TRYB_IMPULSY)
    static_cast<Par_Imp*>(dziecko(IMPULS))->przelicz_jednostke();
}

float Par_Wej1::skala_czestotliwosci() {
  Par_JednL* j = jednostka();
  if (!j) return 0;
  const ::jednostka r = j->daj_jednostke();
  // A rate has a time exponent of -1 and zero exponents for the four other dimensions checked
  // here; its scale is returned as it is.
  const bool czestotliwosc = r.wykladniki[WYM_CZAS] == -1 && r.wykladniki[WYM_MASA] == 0 &&
                             r.wykladniki[WYM_DLUGOSC] == 0 && r.wykladniki[WYM_TEMPERATURA] == 0 &&
                             r.wykladniki[WYM_PRAD] == 0;
  return czestotliwosc ? r.skala : 0;
}

bool Par_Wej1::uzywa_charakterystyki(std::uint8_t id) {
  // A characteristic hidden by the mode does not count as in use, so its record can be removed.
  return widoczna(CHARAKTERYSTYKA) &&
         static_cast<const Par_Chka*>(dziecko(CHARAKTERYSTYKA))->numer == id;
}

void Par_Wej1::ustaw_zakres(float zakres) {
  Par_Liczba& poczatek = liczba(*this, POCZATEK_ZAKRESU);
  // The start becomes 0 with no decimals. The end goes through text so it holds what 5 digits
  // show: 123.4567 gets 2 decimals and becomes 123.46.
  poczatek.wartosc = 0;
  poczatek.miejsca = 0;
  Par_Liczba& koniec = liczba(*this, KONIEC_ZAKRESU);
  koniec.miejsca = miejsca_w_pieciu_cyfrach(zakres);
  int m = 0;
  koniec.wartosc = parsuj_liczbe(formatuj_liczbe(zakres, koniec.miejsca), m);
}
