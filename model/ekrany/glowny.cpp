/*
 * Builds the main-screen plan: an auto option and pages, each page with a print-size option and
 * one-byte row codes. A row decodes its code against the system the screen currently shows
 * (ekran.biezaca). It yields a value, an optional totaliser, and whether it is worth showing.
 * Par_Tab::edycja draws a page preview on the LCD from a per-print layout table. zatwierdz maps a
 * touch to a row, then either offers its removal through cont_ms or stores the selected tile's
 * code. cont_ms empties the row and brings the root's image in step.
 */
#include "ekrany/glowny.h"

#include <algorithm>
#include <iterator>

#include "drzewo/param.h"
#include "drzewo/stan_drzewa.h"
#include "jednostki/jednostki.h"
#include "jednostki/kody.h"
#include "lcd/lcd.h"
#include "parametry/opis.h"
#include "progi/progi.h"
#include "sett_fp3.h"
#include "silnik/silnik.h"
#include "teksty/id_tekstow.h"
#include "uklady/uklad.h"
#include "wartosci/kanal.h"

namespace {

constexpr int TEKST_EKRAN = 86, TEKST_PODPOWIEDZ_TABELI = 87, TEKST_PIERWSZA_STRONA = 94,
              TEKST_DRUK = 98, TEKST_PUSTY = 101, TEKST_WIERSZ = 102;

// Option lists are ended by an empty reference.
const tekst_ref NIE_TAK[] = {T(TEKST_NIE), T(TEKST_TAK), tekst_ref()};
const tekst_ref DUZY_MALY[] = {T(99), T(100), tekst_ref()};
// The second entry of NIE_TAK.
constexpr std::uint8_t AUTO_TAK = 1;

// Row codes: the entry in the low bits, the totaliser (1-4) above it.
constexpr std::uint8_t MASKA_MIEJSCA = 0x1F, PRZESUNIECIE_SUMATORA = 5;
// Places 18 to 25 are additional values; any place above 25 has none.
constexpr std::uint8_t MIEJSCE_DODATKOWEJ = 18, OSTATNIE_MIEJSCE = 25;

// Indexed by the stored format: format 2 gives "000.00", and any index past the list falls back to
// the first pattern.
const char* const FORMATY_WARTOSCI[] = {"00000", "0000.0", "000.00", "00.000", "0.0000"};
const char* const FORMATY_SUMATOROW[] = {"0000000000", "000000000.0", "00000000.00", "0000000.000",
                                         "000000.0000"};
// The totaliser marks after the "`M" glyph: 1, 2 and the device's own H and L.
const char* const ZNACZNIKI_SUMATOROW[] = {"1", "2", "\xC8", "\xCC"};

// The page's layout in its two prints.
struct uklad_strony {
  int czcionka;
  int linia_y0, krok;          // the first horizontal line and the rows' height
  int linie;                   // horizontal lines
  int pion_y, pion_dlugosc;    // the vertical line at x 141
  int kolumna, kolumna_wys;    // the inverted column: width, height (from the first line + 1)
  int tytul_y;                 // base line of the title
  int wiersz_y;                // base line of the first row
  int symbol_x, pole_x, szer;  // symbol column, digits field start, unit column limit
};
// Fields in declaration order. In large print the horizontal lines fall at y 14, 31, 48 and 65; in
// small print at 9, 20, 31, 42, 53 and 64.
constexpr uklad_strony DUZA{1, 14, 17, 4, 15, 51, 30, 50, 10, 27, 14, 30, 115};
constexpr uklad_strony MALA{0, 9, 11, 6, 10, 55, 25, 54, 6, 17, 12, 25, 110};
constexpr int DLUGOSC_LINII = 142, PION_X = 141;

// The table unit stored for totaliser t of value v, or "" when the table has no entry or text for
// it.
std::string tekst_jednostki_sumatora(std::uint8_t v, std::uint8_t t) {
  const wpis_jednostki* w = wpis_tabeli(U().wartosci[v].jednostki_sumatorow[t]);
  return w && w->tekst ? w->tekst : "";
}

std::string tekst_jednostki_wiersza(const Par_Wiersz& w) {
  const std::uint8_t v = w.wartosc();
  const std::uint8_t t = w.sumator();
  // A plain row uses the value's unit code, so it follows whatever unit the value has at the time.
  return t == BEZ_SUMATORA ? tekst_jednostki(kod_jednostki_wartosci(v))
                           : tekst_jednostki_sumatora(v, t);
}

const char* wzor_cyfr(const Par_Wiersz& w) {
  const std::uint8_t v = w.wartosc();
  const std::uint8_t t = w.sumator();
  if (t == BEZ_SUMATORA) {
    const Par_Kan* k = kanal(v);
    // A value with no channel object uses format 0.
    const std::uint8_t f = k ? k->format : 0;
    return FORMATY_WARTOSCI[f < std::size(FORMATY_WARTOSCI) ? f : 0];
  }
  const std::uint8_t f = U().wartosci[v].formaty_sumatorow[t];
  return FORMATY_SUMATOROW[f < std::size(FORMATY_SUMATOROW) ? f : 0];
}

// "A." and the application's tag as stored.
std::string tytul(std::uint8_t uklad) {
  // A system out of range gets a space and no tag. The tag is appended only when the system object
  // and its description exist.
  std::string t(1, uklad < LICZBA_UKLADOW ? LITERY_UKLADOW[uklad] : ' ');
  t += '.';
  Par_Ukl* u = uklad < LICZBA_UKLADOW ? U().uklady[uklad] : nullptr;
  if (Par_Opis* o = u ? u->opis() : nullptr) t += o->tekst_opisu();
  return t;
}

}  // namespace

Par_Wiersz::Par_Wiersz(Par_PlanGl& e, std::uint8_t n) : Par_Poj(""), ekran(e), numer(n) {}

int Par_Wiersz::przenies(Kursor& k, std::uint8_t flagi) {
  k.bajt(kod, flagi & PRZ_ZAPIS);
  return 0;
}

void Par_Wiersz::przenies_rekord(Kursor& k, bool zapis) {
  k.bajt(kod, zapis);
}

std::uint8_t Par_Wiersz::wartosc() const {
  if (kod == PUSTY) return BRAK_WARTOSCI;
  // For code 0x45 the place is 0x45 & 0x1F = 5.
  const std::uint8_t miejsce = kod & MASKA_MIEJSCA;
  const std::uint8_t uklad = ekran.biezaca;
  if (miejsce > OSTATNIE_MIEJSCE) return BRAK_WARTOSCI;
  if (miejsce >= MIEJSCE_DODATKOWEJ)
    return std::uint8_t(PIERWSZA_DODATKOWA + miejsce - MIEJSCE_DODATKOWEJ);
  // Only the main systems have values by position; in X, Y, Z the count would run into the
  // additional values.
  const int v = WARTOSCI_UKLADU * uklad + miejsce;
  return v < PIERWSZA_DODATKOWA ? std::uint8_t(v) : BRAK_WARTOSCI;
}

std::uint8_t Par_Wiersz::sumator() const {
  // Code 0x45 gives 2, so totaliser 1; code 0x05 gives 0, so BEZ_SUMATORA.
  const int s = kod >> PRZESUNIECIE_SUMATORA;
  return s == 0 ? BEZ_SUMATORA : std::uint8_t(s - 1);
}

bool Par_Wiersz::wazny() const {
  const std::uint8_t v = wartosc();
  if (v == BRAK_WARTOSCI) return false;
  // A row counts only when its value is in use (either use bit) and belongs to the system shown. A
  // totaliser must also be one of the first four and enabled in the value's mask.
  if ((cechy_wartosci(v) & (CECHA_UZYCIE_A | CECHA_UZYCIE_B)) == 0) return false;
  if (uklad_wartosci(v) != ekran.biezaca) return false;
  const std::uint8_t t = sumator();
  return t == BEZ_SUMATORA || (t < 4 && (maska_sumatorow(v) >> t & 1));
}

bool Par_Wiersz::raport(std::string& linia) {
  linia = tekst(TEKST_WIERSZ);
  // The first '0' of the template becomes the row number counted from 1: row 0 gives '1'.
  if (const auto zero = linia.find('0'); zero != std::string::npos) linia[zero] = char('1' + numer);
  linia += wazny() ? etykieta_licznika(wartosc(), sumator()) : tekst(TEKST_PUSTY);
  return true;
}

Par_Tab::Par_Tab(Par_PlanGl& e, std::uint8_t s)
    : Par_Gr(tekst(TEKST_PIERWSZA_STRONA + s), LICZBA), ekran(e), strona(s) {
  // Every row that small print can hold is built. Large print hides those past WIERSZE_DUZE
  // through widoczna.
  wstaw(DRUK, new Par_Opcja(tekst(TEKST_DRUK), DUZY_MALY));
  for (std::uint8_t w = 0; w < WIERSZE_MALE; ++w)
    wstaw(std::uint8_t(PIERWSZY_WIERSZ + w), new Par_Wiersz(e, w));
}

void Par_Tab::nazwa(std::string& bufor) {
  bufor = nazwa_linii;
  // The name is given without its last two characters.
  bufor.resize(bufor.size() >= 2 ? bufor.size() - 2 : 0);
}

bool Par_Tab::widoczna(std::uint8_t i) {
  return i < PIERWSZY_WIERSZ + WIERSZE_DUZE || maly();
}

bool Par_Tab::podpowiedz() {
  U().etykieta = tekst(TEKST_PODPOWIEDZ_TABELI);
  return true;
}

void Par_Tab::edycja() {
  // The font in use is saved and restored at the end, so the preview leaves the caller's font as
  // it was.
  const uklad_strony& u = maly() ? MALA : DUZA;
  const int poprzednia = lcd_numer_czcionki();
  lcd_czysc();
  lcd_czcionka(u.czcionka);

  for (int n = 0; n < u.linie; ++n) lcd_linia_pozioma(0, u.linia_y0 + n * u.krok, DLUGOSC_LINII);
  lcd_linia_pionowa(PION_X, u.pion_y, u.pion_dlugosc);
  lcd_prostokat(0, u.linia_y0 + 1, u.kolumna, u.kolumna_wys, PROSTOKAT_ODWROC);
  lcd_tekst(0, u.tytul_y, tytul(ekran.biezaca));

  const std::uint8_t wierszy = liczba_wierszy();
  int szer_wartosci = 0, szer_sumatorow = 0;
  // The first pass finds the widest unit text of each kind, so the units line up in columns that
  // end at u.szer.
  for (std::uint8_t w = 0; w < wierszy; ++w) {
    const Par_Wiersz& r = wiersz(w);
    if (!r.wazny()) continue;
    int& szer = r.sumator() == BEZ_SUMATORA ? szer_wartosci : szer_sumatorow;
    szer = std::max(szer, lcd_szerokosc(tekst_jednostki_wiersza(r)));
  }
  // Large print lines both kinds up on one unit column; small print gives each kind its own.
  const int kol_wartosci =
      u.szer - (maly() ? szer_wartosci : std::max(szer_wartosci, szer_sumatorow));
  const int kol_sumatorow =
      u.szer - (maly() ? szer_sumatorow : std::max(szer_wartosci, szer_sumatorow));

  for (std::uint8_t w = 0; w < wierszy; ++w) {
    const Par_Wiersz& r = wiersz(w);
    if (!r.wazny()) continue;
    // Rows keep fixed slots: a row not worth showing leaves its slot blank.
    const int y = u.wiersz_y + w * u.krok;
    const std::uint8_t v = r.wartosc();
    const std::uint8_t t = r.sumator();
    if (Par_Kan* k = kanal(v)) k->rysuj_symbol(u.symbol_x, y, std::uint8_t(u.czcionka));
    if (t != BEZ_SUMATORA) {
      // The totaliser marker follows "`M" in a font three steps on, and the row's font is restored
      // for the unit and digits.
      const int x = lcd_tekst(1, y, "`M");
      lcd_czcionka(u.czcionka + 3);
      lcd_tekst(x + 1, y, ZNACZNIKI_SUMATOROW[t]);
      lcd_czcionka(u.czcionka);
    }
    const int kol = t == BEZ_SUMATORA ? kol_wartosci : kol_sumatorow;
    lcd_tekst(u.pole_x + kol, y, tekst_jednostki_wiersza(r));
    lcd_tekst_srodek(u.pole_x, y, kol, wzor_cyfr(r));
  }
  lcd_czcionka(poprzednia);
}

std::uint8_t Par_Tab::wiersz_pod(int y) const {
  const uklad_strony& u = maly() ? MALA : DUZA;
  // In large print y = 40 gives (40 - 14) / 17 = 1, so row 1. Touches above the first line, or
  // past the last row, give 255.
  if (y < u.linia_y0) return 255;
  const int w = (y - u.linia_y0) / u.krok;
  return w < liczba_wierszy() ? std::uint8_t(w) : 255;
}

std::uint8_t Par_Tab::zatwierdz() {
  sett_fp3& u = U();
  const std::uint8_t w = wiersz_pod(u.y_lcd);
  if (w == 255) return cd_odswiez;
  Par_Wiersz& r = wiersz(w);
  // With the other button, only a row worth showing gets the removal menu. Nothing is stored
  // either way.
  if (u.flagi_elm & FLAGA_INNY_PRZYCISK) {
    if (r.wazny()) new cont_ms(r, ekran.biezaca);
    return cd_odswiez;
  }
  // Stores the code of the tile selected elsewhere into the row. When there is none, the row is
  // left as it was. The selection is cleared once it is used.
  const std::uint8_t kod = kod_kafelka(u, u.wybrany_element);
  if (kod == Par_Wiersz::PUSTY) return cd_odswiez;
  r.kod = kod;
  u.wybrany_element = 0;
  return cd_odswiez_ramke;
}

Par_PlanGl::Par_PlanGl() : Par_OpKan(tekst(TEKST_EKRAN), LICZBA) {
  wstaw(AUTO, new Par_Opcja(tekst(TEKST_AUTO), NIE_TAK));
  for (std::uint8_t s = 0; s < LICZBA_STRON_EKRANU; ++s)
    wstaw(std::uint8_t(PIERWSZA_STRONA + s), new Par_Tab(*this, s));
  // Runs after all children are installed, so the auto option exists to be set.
  domyslna();
  rejestruj(LICZBA_UKLADOW);
}

void Par_PlanGl::domyslna() {
  Par_Gr::domyslna();
  // After every child takes its default, auto is set to the second entry of NIE_TAK.
  static_cast<Par_Opcja*>(dziecko(AUTO))->wybrana = AUTO_TAK;
}

void Par_PlanGl::nazwa(std::string& bufor) {
  bufor = nazwa_linii;
  bufor.resize(bufor.size() >= 2 ? bufor.size() - 2 : 0);
}

std::uint8_t Par_WirtU::stan() {
  // Shown only while its own system is the one being walked.
  return drzewo.biezacy_uklad == instancja ? 1 : 0;
}

// Keeps the row and the system it was offered for until an entry is chosen.
cont_ms::cont_ms(Par_Wiersz& w, std::uint8_t u) : context(tekst(TEKST_USUN)), wiersz(w), uklad(u) {}

std::uint8_t cont_ms::wykonaj(std::uint8_t n) {
  // Only the first entry, the removal, acts.
  if (n != 0) return cd_odswiez;
  sett_fp3& u = U();
  // The screen may have been switched to another application since the menu was offered.
  wiersz.ekran.wybierz_instancje(uklad);
  wiersz.kod = Par_Wiersz::PUSTY;
  // After the row is emptied, the root (when built) writes the change into the image, and then the
  // lists are refreshed.
  if (u.korzen) u.korzen->synchronizuj();
  u.odswiez_listy();
  return cd_odswiez_pelne;
}
