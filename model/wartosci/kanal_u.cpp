/*
 * Implements the fixed values of a main system. Each position is described by a row of
 * opisy_pozycji, giving its symbol, measurement kind, flag A and quantity. Par_MKanU creates one
 * Par_KanU per position, registered as value uklad * WARTOSCI_UKLADU + pozycja. The state set by
 * ustaw_stan drives the value's features, class, measurement kind and application. znaki picks two
 * symbol characters that are then written as plain text, device codes or drawn glyphs.
 */
#include "wartosci/kanal_u.h"

#include "drzewo/stan_drzewa.h"
#include "formuly/par_form.h"
#include "jednostki/par_jedn.h"
#include "lcd/lcd.h"
#include "parametry/opis.h"
#include "sett_fp3.h"
#include "teksty/id_tekstow.h"
#include "uklady/instalacja.h"
#include "uklady/wartosci_ukladu.h"

namespace {

constexpr int TEKST_PODPOWIEDZ_OPISU = 448, TEKST_JEDNOSTKI_I_OPISY = 306, TEKST_PC = 723,
              TEKST_TC = 724;
constexpr char DELTA = char(0xC4), RO = char(0xE4);

const tekst_ref podpowiedzi_wartosci[] = {T(TEKST_PODPOWIEDZ_JEDNOSTKI), T(TEKST_PODPOWIEDZ_OPISU),
                                          tekst_ref()};

// The quantity of a position, as the unit table knows it.
struct wielkosc {
  // roznica sets a difference quantity apart from one of the same dimension, as the pressure and
  // temperature pairs below show.
  wymiar w;
  bool roznica;
};
constexpr wielkosc MOC{{-3, 1, 2, 0, 0}, false}, STRUMIEN_MASY{{-1, 1, 0, 0, 0}, false},
    STRUMIEN_OBJETOSCI{{-1, 0, 3, 0, 0}, false}, CISNIENIE{{-2, 1, -1, 0, 0}, false},
    TEMPERATURA{{0, 0, 0, 1, 0}, false}, GESTOSC{{0, 1, -3, 0, 0}, false},
    ENTALPIA{{-2, 0, 2, 0, 0}, false}, ROZNICA_CISNIEN{{-2, 1, -1, 0, 0}, true},
    ROZNICA_TEMPERATUR{{0, 0, 0, 1, 0}, true}, WSPOLCZYNNIK_CIEPLA{{-2, 1, -1, -1, 0}, false},
    // What the first position of a gas system, "q", computes instead of a heat power.
    STRUMIEN_OBJETOSCI_NORMALNEJ{{-1, 0, 3, 0, 5}, false};

struct pozycja_ukladu {
  const char* symbol;  // device bytes; nullptr: the text `tekst_symbolu`
  int tekst_symbolu;
  std::uint8_t rodzaj;
  bool znacznik_a;
  wielkosc jednostka;
};

// Indexed by position, so the rows must follow the order of a system's positions.
const pozycja_ukladu opisy_pozycji[WARTOSCI_UKLADU] = {
    {"P", 0, POMIAR_OBLICZANY, true, MOC},
    {"P", 0, POMIAR_OBLICZANY, true, MOC},
    {"qm", 0, POMIAR_INNY, true, STRUMIEN_MASY},
    {"qv", 0, POMIAR_INNY, true, STRUMIEN_OBJETOSCI},
    {nullptr, TEKST_PC, POMIAR_CISNIENIA, true, CISNIENIE},
    {nullptr, TEKST_TC, POMIAR_TEMPERATURY, true, TEMPERATURA},
    {"\xE4", 0, POMIAR_OBLICZANY, false, GESTOSC},
    {"h", 0, POMIAR_OBLICZANY, false, ENTALPIA},
    {"\xC4p", 0, POMIAR_INNY, false, ROZNICA_CISNIEN},
    {"P", 0, POMIAR_OBLICZANY, true, MOC},
    {"qm", 0, POMIAR_INNY, true, STRUMIEN_MASY},
    {"qv", 0, POMIAR_INNY, true, STRUMIEN_OBJETOSCI},
    {nullptr, TEKST_TC, POMIAR_TEMPERATURY, true, TEMPERATURA},
    {"\xE4", 0, POMIAR_OBLICZANY, false, GESTOSC},
    {"h", 0, POMIAR_OBLICZANY, false, ENTALPIA},
    {"\xC4p", 0, POMIAR_INNY, false, ROZNICA_CISNIEN},
    {"\xC4T", 0, POMIAR_OBLICZANY, true, ROZNICA_TEMPERATUR},
    {"k", 0, POMIAR_OBLICZANY, false, WSPOLCZYNNIK_CIEPLA},
};

constexpr std::uint8_t POZYCJA_CIEPLA_1 = 1;

}  // namespace

Par_KanU::Par_KanU(std::uint8_t uklad, std::uint8_t pozycja)
    : Par_Kan(std::uint8_t(uklad * WARTOSCI_UKLADU + pozycja), LICZBA_POZYCJI,
              podpowiedzi_wartosci),
      uklad_(uklad),
      pozycja_(pozycja < WARTOSCI_UKLADU ? pozycja : 0) {
  wstaw(JEDNOSTKA, new Par_JednL(tekst(TEKST_JEDNOSTKA)));
  wstaw(OPIS, new Par_Opis(nullptr));
}

void Par_KanU::domyslna() {
  Par_Gr::domyslna();
  ustaw_domyslna_jednostke();
}

void Par_KanU::ustaw_domyslna_jednostke() {
  // Position 1 of a system whose medium has a gas code takes a normal volume flow unit instead of
  // a heat power unit.
  const wielkosc& w = pozycja_ == POZYCJA_CIEPLA_1 && kod_gazu(kod_medium(uklad_))
                          ? STRUMIEN_OBJETOSCI_NORMALNEJ
                          : opisy_pozycji[pozycja_].jednostka;
  static_cast<Par_JednL*>(dziecko(JEDNOSTKA))->indeks = domyslna_jednostka(w.w, w.roznica);
}

std::uint8_t Par_KanU::stan() {
  return (cechy() & (CECHA_UZYCIE_A | CECHA_UZYCIE_B)) ? 1 : 0;
}

void Par_KanU::ustaw_stan(std::uint8_t stan, std::uint8_t gorny) {
  // The tag returns to its default only when a value comes into use from STAN_BRAK; a change
  // between used states keeps it.
  if (stan != STAN_BRAK && stan_ == STAN_BRAK) opis()->domyslna();
  stan_ = stan;
  indeks_gorny = gorny;
}

std::uint8_t Par_KanU::klasa() {
  return stan_ == STAN_BRAK ? 0 : klasa_sygnalu();
}

std::uint8_t Par_KanU::cechy() {
  switch (stan_) {
    case STAN_BRAK:
      return CECHA_SYSTEMOWA | CECHA_Z_JEDNOSTKA;
    case STAN_UKRYTA_LINIA:
      return CECHA_SYSTEMOWA | CECHA_Z_JEDNOSTKA | CECHA_SPECJALNA;
    default:
      // The position's flag A picks one of the two in-use bits; stan() counts either as in use.
      return CECHA_SYSTEMOWA | CECHA_Z_JEDNOSTKA | (znacznik_a() ? CECHA_UZYCIE_A : CECHA_UZYCIE_B);
  }
}

bool Par_KanU::znacznik_a() {
  return opisy_pozycji[pozycja_].znacznik_a;
}

bool Par_KanU::znacznik_b() {
  const std::uint8_t r = opisy_pozycji[pozycja_].rodzaj;
  return (r == POMIAR_OBLICZANY || r == POMIAR_INNY) && pozycja_ != 2 && pozycja_ != 10;
}

std::uint8_t Par_KanU::rodzaj_pomiaru() {
  return stan_ == STAN_MIERZONA ? opisy_pozycji[pozycja_].rodzaj : std::uint8_t(POMIAR_OBLICZANY);
}

std::uint8_t Par_KanU::uklad() {
  return stan_ == STAN_BRAK ? BRAK_UKLADU : uklad_;
}

Par_JednL* Par_KanU::jednostka() {
  return static_cast<Par_JednL*>(dziecko(JEDNOSTKA));
}

Par_Opis* Par_KanU::opis() {
  return static_cast<Par_Opis*>(dziecko(OPIS));
}

void Par_KanU::znaki(char& pierwszy, char& drugi) {
  const pozycja_ukladu& p = opisy_pozycji[pozycja_];
  const char* s = p.symbol ? p.symbol : tekst(p.tekst_symbolu);
  // A gas system's heat flow of flow 1 is its flow at normal conditions.
  if (pozycja_ == POZYCJA_CIEPLA_1 && kod_gazu(kod_medium(uklad_))) s = "q";
  pierwszy = s[0];
  // A one-character symbol ends at its terminator, so drugi becomes 0; an empty one leaves both 0.
  drugi = pierwszy ? s[1] : 0;
  // A measured pressure or temperature is "p" or "T": the letter marking a computed one goes.
  const char* tc = tekst(TEKST_TC);
  // Applies only when the TEKST_TC text is non-empty and the value is measured; any second
  // character equal to that text's second one goes.
  if (drugi && stan_ == STAN_MIERZONA && tc[0] && drugi == tc[1]) drugi = 0;
}

const kod_formuly& Par_KanU::wzor() {
  if (Par_Form* f = formula_przeplywu(indeks)) return f->kod();
  return wzor_;
}

std::string Par_KanU::symbol() {
  char a, b;
  znaki(a, b);
  std::string s;
  // The bytes named DELTA and RO are spelt out, so the differential pressure symbol reads "dp".
  if (a == DELTA)
    s = "d";
  else if (a == RO)
    s = "ro";
  else if (a)
    s = a;
  if (b) s += b;
  // A superscript is appended plainly: 'x' turns "qm" into "qmx".
  if (indeks_gorny) s += char(indeks_gorny);
  return s;
}

void Par_KanU::pisz_symbol(std::string& bufor) {
  char a, b;
  znaki(a, b);
  if (a) bufor += a;
  if (b) {
    bufor += KOD_INDEKS_DOLNY;
    bufor += b;
  }
  if (indeks_gorny) {
    bufor += KOD_INDEKS_GORNY;
    bufor += char(indeks_gorny);
  }
}

bool Par_KanU::ma_symbol(const std::string& tekst) {
  // The whole text must match, and unlike an additional value the application is not checked.
  return tekst == symbol();
}

void Par_KanU::rysuj_symbol(int x, int y, std::uint8_t flagi) {
  char a, b;
  znaki(a, b);
  const int rozmiar = flagi & 3;
  const bool zwarty = flagi & 0x10;
  static constexpr int male[] = {3, 4, 1};
  // The small font depends on the size: 0 uses 3, 1 uses 4 and 2 uses 1. Size 3 is treated as 0.
  const int mala = male[rozmiar < 3 ? rozmiar : 0];
  const int poprzednia = lcd_numer_czcionki();
  lcd_czcionka(rozmiar);
  lcd_tekst(x, y, std::string(1, a));
  x += lcd_szerokosc(std::string(1, a)) + 1 + (rozmiar == 2 ? 1 : 0);
  if (b == 'T') {
    // A second 'T' stays in the main font, drawn 2 pixels left of the next position (4 in size 2).
    lcd_tekst(x - (rozmiar == 2 ? 4 : 2), y, "T");
  } else if (b) {
    lcd_czcionka(mala);
    // In compact size 0, a subscript 'p' becomes character 240. In size 2, subscripts other than
    // 'p' are drawn 2 pixels lower.
    const char znak = rozmiar == 0 && zwarty && b == 'p' ? char(240) : b;
    lcd_tekst(x, rozmiar == 2 && b != 'p' ? y + 2 : y, std::string(1, znak));
  }
  if (indeks_gorny) {
    lcd_czcionka(mala);
    int yg = zwarty ? y - 1 : y;
    // The superscript rises one pixel in compact form and 11 more in size 2.
    if (rozmiar == 2) yg -= 11;
    lcd_tekst(x, yg, std::string(1, char(indeks_gorny)));
  }
  lcd_czcionka(poprzednia);
}

Par_MKanU::Par_MKanU(std::uint8_t uklad) : Par_Gr(tekst(TEKST_JEDNOSTKI_I_OPISY), WARTOSCI_UKLADU) {
  // Each position gets its own value, inserted at the child index equal to its position.
  for (std::uint8_t p = 0; p < WARTOSCI_UKLADU; ++p) wstaw(p, new Par_KanU(uklad, p));
}
