/*
 * Defines an additional value's settings group with seven children, whose type and "Ignore units"
 * options send each change through zmiana_opcji, which may rewrite the unit and formula or refuse
 * the change. The application and order position sit in two bytes just before the group's block in
 * the image. powiaz lays them out there, and przenies finds them again from poczatek_bloku. obsluz
 * snapshots the type, option, unit and formula before editing. It restores them when a unit change
 * would break formulas or the totalisers do not give way.
 */
#include "wartosci/kanal_d.h"

#include <cstring>

#include "drzewo/stan_drzewa.h"
#include "formuly/par_form.h"
#include "jednostki/par_jedn.h"
#include "lcd/lcd.h"
#include "parametry/opis.h"
#include "parametry/przypisanie.h"
#include "parametry/symbol.h"
#include "progi/progi.h"
#include "sett_fp3.h"
#include "teksty/id_tekstow.h"
#include "teksty/komunikaty.h"

namespace {

constexpr int TEKST_TYP = 434, TEKST_PODPOWIEDZ_TYPU = 435, TEKST_IGNORUJ = 440,
              TEKST_PODPOWIEDZ_IGNORUJ = 441, TEKST_NIE_IGNORUJ = 442, TEKST_TAK_IGNORUJ = 443,
              TEKST_FORMULA_BEZ_JEDNOSTEK = 444;

const tekst_ref podpowiedzi_dodatkowej[] = {T(TEKST_PODPOWIEDZ_TYPU), T(TEKST_PODPOWIEDZ_IGNORUJ),
                                            tekst_ref()};
const tekst_ref opcje_typu[] = {T(436), T(437), T(438), T(439), tekst_ref()};
const tekst_ref opcje_ignoruj[] = {T(TEKST_TAK_IGNORUJ), T(TEKST_NIE_IGNORUJ), tekst_ref()};
const tekst_ref opcje_filtra[] = {T(TEKST_WYLACZONY), "10 s",    "30 s",     "1 min",   "5 min",
                                  "10 min",           "15 min",  "20 min",   "30 min",  "40 min",
                                  "50 min",           "60 min",  "70 min",   "80 min",  "90 min",
                                  "100 min",          "120 min", "140 min",  "160 min", "180 min",
                                  "210 min",          "240 min", tekst_ref()};

}  // namespace

Par_OpD::Par_OpD(Par_KanD& w, std::uint8_t rodzaj)
    : Par_Opcja(tekst(rodzaj == RODZAJ_TYP ? TEKST_TYP : TEKST_IGNORUJ),
                rodzaj == RODZAJ_TYP ? opcje_typu : opcje_ignoruj),
      wlasciciel(w),
      rodzaj_opcji(rodzaj) {}

void Par_OpD::po_zmianie(std::uint8_t stara) {
  // A refused change puts the previous choice back, so the option never keeps a value the rules
  // rejected.
  if (!wlasciciel.zmiana_opcji(rodzaj_opcji, wybrana)) wybrana = stara;
}

Par_KanD::Par_KanD(std::uint8_t n)
    : Par_Kan(std::uint8_t(PIERWSZA_DODATKOWA + n), LICZBA_POZYCJI, podpowiedzi_dodatkowej),
      numer(n),
      kolejnosc(n) {
  // The children go in at the enum positions that the accessors later cast back from, so this
  // order and the casts must stay in step.
  wstaw(TYP, new Par_OpD(*this, Par_OpD::RODZAJ_TYP));
  wstaw(IGNORUJ_JEDNOSTKI, new Par_OpD(*this, Par_OpD::RODZAJ_IGNORUJ));
  wstaw(FORMULA, new Par_Form(indeks));
  wstaw(JEDNOSTKA, new Par_JednD(tekst(TEKST_JEDNOSTKA)));
  wstaw(OPIS, new Par_Opis(nullptr));
  wstaw(SYMBOL, new Par_Symb());
  wstaw(FILTR, new Par_Opcja(tekst(TEKST_FILTR), opcje_filtra));
}

std::uint8_t Par_KanD::typ() const {
  return opcja_dziecka(this, TYP);
}

bool Par_KanD::ignoruje_jednostki() const {
  return opcja_dziecka(this, IGNORUJ_JEDNOSTKI) == IGNORUJ_TAK;
}

Par_JednD* Par_KanD::jednostka_d() {
  return static_cast<Par_JednD*>(dziecko(JEDNOSTKA));
}

Par_Symb* Par_KanD::symbol_d() {
  return static_cast<Par_Symb*>(dziecko(SYMBOL));
}

Par_Form* Par_KanD::formula() {
  return static_cast<Par_Form*>(dziecko(FORMULA));
}

const kod_formuly& Par_KanD::wzor() {
  return formula()->kod();
}

Par_JednL* Par_KanD::jednostka() {
  return jednostka_d();
}

Par_Opis* Par_KanD::opis() {
  return static_cast<Par_Opis*>(dziecko(OPIS));
}

void Par_KanD::domyslna() {
  Par_Gr::domyslna();
  static_cast<Par_Opcja*>(dziecko(IGNORUJ_JEDNOSTKI))->wybrana = IGNORUJ_NIE;
  jednostka_rodzaju(*jednostka_d(), TYP_TEMPERATURA);
  // Defaults leave the value unplaced and in its own order slot, with "Ignore units" set to No
  // after the group's own defaults.
  uklad_ = 255;
  kolejnosc = numer;
}

void Par_KanD::przenies_miejsce(Kursor& k, bool zapis) {
  k.bajt(uklad_, zapis);
  k.bajt(kolejnosc, zapis);
  // A place the device cannot have leaves the value free, in its own order position.
  if (!zapis && uklad_ >= LICZBA_UKLADOW) uklad_ = 255;
  // An order position of LICZBA_DODATKOWYCH or more falls back to the value's number: additional
  // value 3 reading 200 gets 3.
  if (!zapis && kolejnosc >= LICZBA_DODATKOWYCH) kolejnosc = numer;
}

void Par_KanD::powiaz(Kursor& k, std::uint8_t flagi) {
  // The two place bytes are reserved first, so the group's block starts after them. A copy of the
  // cursor then goes back to move them, while k stays at the group's end.
  const std::size_t miejsce = k.pozycja();
  k.przesun(ROZMIAR_MIEJSCA);
  Par_Gr::powiaz(k, flagi);
  Kursor m = k;
  m.ustaw(miejsce);
  przenies_miejsce(m, flagi & PRZ_ZAPIS);
}

int Par_KanD::przenies(Kursor& k, std::uint8_t flagi) {
  Kursor m = k;
  // The place bytes lie right before poczatek_bloku, as powiaz laid them out; only the copy moves
  // there.
  m.ustaw(poczatek_bloku - ROZMIAR_MIEJSCA);
  przenies_miejsce(m, flagi & PRZ_ZAPIS);
  return Par_Gr::przenies(k, flagi);
}

std::uint8_t Par_KanD::stan() {
  return umieszczona() && uklad_ == drzewo.biezacy_uklad ? 1 : 0;
}

bool Par_KanD::widoczna(std::uint8_t i) {
  // Only a computed value offers "Ignore units", the formula and the filter.
  if (typ() != TYP_OBLICZANA && (i == IGNORUJ_JEDNOSTKI || i == FORMULA || i == FILTR))
    return false;
  return true;
}

std::uint8_t Par_KanD::klasa() {
  return umieszczona() ? klasa_sygnalu() : 0;
}

std::uint8_t Par_KanD::cechy() {
  std::uint8_t c = CECHA_DODATKOWA;
  if (umieszczona()) c |= CECHA_UZYCIE_A;
  // A measurement never sets this bit; a computed value sets it unless it ignores units.
  if (typ() == TYP_OBLICZANA && !ignoruje_jednostki()) c |= CECHA_Z_JEDNOSTKA;
  return c;
}

std::uint8_t Par_KanD::rodzaj_pomiaru() {
  if (!umieszczona()) return POMIAR_OBLICZANY;
  switch (typ()) {
    case TYP_TEMPERATURA:
      return POMIAR_TEMPERATURY;
    case TYP_CISNIENIE:
      return POMIAR_CISNIENIA;
    case TYP_INNY_POMIAR:
      return POMIAR_INNY;
    default:
      return POMIAR_OBLICZANY;
  }
}

std::string Par_KanD::symbol() {
  return symbol_d()->tekst();
}

bool Par_KanD::ma_symbol(const std::string& t) {
  // Only the first two characters of t are compared, and only for a value placed in the current
  // application. For symbol "ab", t "ab3" matches.
  return umieszczona() && uklad_ == drzewo.biezacy_uklad && t.substr(0, 2) == symbol();
}

void Par_KanD::pisz_symbol(std::string& bufor) {
  bufor += symbol();
}

void Par_KanD::rysuj_symbol(int x, int y, std::uint8_t flagi) {
  // The caller's font is restored afterwards; flag 0x10 is not used here.
  const int poprzednia = lcd_numer_czcionki();
  lcd_czcionka(flagi & 3);
  lcd_tekst(x, y, symbol());
  lcd_czcionka(poprzednia);
}

bool Par_KanD::zmiana_opcji(std::uint8_t rodzaj, std::uint8_t nowa) {
  Par_JednD& j = *jednostka_d();
  if (rodzaj == Par_OpD::RODZAJ_TYP) {
    // A measurement keeps no formula.
    if (nowa != TYP_OBLICZANA && !formula()->kod().empty()) formula()->ustaw({});
    if (nowa == TYP_OBLICZANA)
      static_cast<Par_Opcja*>(dziecko(IGNORUJ_JEDNOSTKI))->wybrana = IGNORUJ_NIE;
    // Any new type drops the user's unit text and takes that type's default unit.
    j.tekst_uzytkownika[0] = '\0';
    jednostka_rodzaju(j, nowa);
    return true;
  }
  if (nowa == IGNORUJ_TAK) {
    // Numbers only: the unit stays as a text when it fits one.
    const std::string t = j.tekst_jednostki();
    // The buffer is zeroed first, so a text that fits ends terminated, and one longer than
    // NAJDLUZSZY leaves it empty.
    std::memset(j.tekst_uzytkownika, 0, sizeof j.tekst_uzytkownika);
    if (t.size() <= Par_JednD::NAJDLUZSZY) std::memcpy(j.tekst_uzytkownika, t.data(), t.size());
    j.indeks = JEDNOSTKA_UZYTKOWNIKA;
    // Its references no longer count as numeric uses.
    przelicz_formuly(U());
    return true;
  }
  // Units count again: the unit becomes the dimension the formula computes, and a formula that
  // cannot compute one goes, when the user agrees.
  Par_Form& f = *formula();
  // The stored code itself: its text need not be one a user could type.
  const wynik_formuly w = sprawdz_kod(f.kod(), indeks, KONTROLA_PELNA);
  // An empty formula always fits; otherwise the full check must return no error code.
  const bool pasuje = f.kod().empty() || !w.blad.kod;
  if (!pasuje && !komunikat_urzadzenia(tekst(TEKST_FORMULA_BEZ_JEDNOSTEK), KOMUNIKAT_TAK_NIE))
    return false;
  j.tekst_uzytkownika[0] = '\0';
  j.indeks = 0;
  if (!pasuje) {
    f.ustaw({});
    return true;
  }
  przelicz_formuly(U());
  // The unit is chosen from the dimension the check computed; with no formula it stays at index 0.
  if (!f.kod().empty()) j.dobierz(w.jednostka);
  return true;
}

void Par_KanD::przypisz_ponownie() {
  Par_Przyp* p = U().przyp;
  if (!p) return;
  // A value of another type may no longer fit its input: it goes back only where it still may.
  const std::uint8_t n = p->odlacz(indeks);
  // odlacz always detaches the value, but a computed value is never put back.
  if (n != BRAK_WEJSCIA && typ() != TYP_OBLICZANA && p->powod(indeks, n) == PRZYPISZ_MOZNA)
    p->przypisz(indeks, n);
}

std::uint8_t Par_KanD::obsluz() {
  drzewo.biezaca_wartosc = indeks;
  // A snapshot of all that the child editors may change. The unit record is serialized into a byte
  // buffer so it can be replayed whole.
  const ::jednostka przed = jednostka_d()->daj_jednostke();
  const std::uint8_t typ_przed = typ();
  const bool z_jednostka_przed = cechy() & CECHA_Z_JEDNOSTKA;
  const std::uint8_t ignoruj_przed = opcja_dziecka(this, IGNORUJ_JEDNOSTKI);
  const kod_formuly formula_przed = formula()->kod();
  std::vector<std::uint8_t> jednostka_przed;
  Kursor zapis(jednostka_przed);
  jednostka_d()->przenies_rekord(zapis, true);
  std::uint8_t wynik = Par_Gr::obsluz();
  const ::jednostka po = jednostka_d()->daj_jednostke();
  // A change counts when comparing the old and new units gives more than 3, when the unit text
  // differs, or when the value joins or leaves the unit checks.
  if (porownaj_jednostki(przed, po) > 3 || std::strcmp(przed.tekst, po.tekst) != 0 ||
      z_jednostka_przed != bool(cechy() & CECHA_Z_JEDNOSTKA)) {
    // Formulas computing with this value's quantity would no longer hold; totalisers counting
    // it go off only with the user's consent.
    const bool w_formule = U().liczniki.liczbowe[indeks] != 0;
    if (w_formule) komunikat_urzadzenia(tekst(TEKST_WIELKOSC_W_FORMULE), KOMUNIKAT_OK);
    // sumatory_ustepuja is asked only when no formula uses the quantity. A false answer undoes the
    // edit as well.
    if (w_formule || !sumatory_ustepuja(indeks)) {
      static_cast<Par_Opcja*>(dziecko(TYP))->wybrana = typ_przed;
      static_cast<Par_Opcja*>(dziecko(IGNORUJ_JEDNOSTKI))->wybrana = ignoruj_przed;
      Kursor odczyt(jednostka_przed);
      jednostka_d()->przenies_rekord(odczyt, false);
      formula()->ustaw(formula_przed);
      return cd_odswiez;
    }
    wynik = cd_przebuduj;
  }
  // Reassignment follows the type that was kept, so an undone edit never reaches it.
  if (typ() != typ_przed) przypisz_ponownie();
  // Switching into or out of "computed" changes which children are visible, so the screen is
  // rebuilt.
  if ((typ_przed == TYP_OBLICZANA) != (typ() == TYP_OBLICZANA)) wynik = cd_przebuduj;
  return wynik;
}
