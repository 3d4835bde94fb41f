/*
 * Builds the totaliser menu. A Par_MMSum menu owns one Par_MSum group, and that group owns four
 * Par_Sum children (1, 2, H, L). Each child holds a mode (Par_TrSum), an optional algorithm and
 * limit, a unit and a format. H and L claim an entry in the current set's przydzial table when
 * switched on, and give it back when switched off or defaulted. After each handling, transfer or
 * bind, Par_MSum rebuilds the bit mask of switched-on totalisers in Par_MMSum::maska, and each
 * Par_Sum writes its unit and format into the value's record. The menu registers itself as
 * U().mm_sum while it lives.
 */
#include "progi/sumator.h"

#include <string>

#include "drzewo/stan_drzewa.h"
#include "jednostki/kody.h"
#include "jednostki/par_jedn.h"
#include "parametry/korzen_pojedyncze.h"
#include "progi/progi.h"
#include "sett_fp3.h"
#include "teksty/id_tekstow.h"
#include "teksty/komunikaty.h"

namespace {

constexpr int TEKST_SUMATORY = 18, TEKST_SUMATOR = 514, TEKST_TRYB = 515, TEKST_BRAK_MIEJSCA = 523;
constexpr char ZNAKI_SUMATOROW[] = "12HL";
// BRAK marks an absent item in UKLADY and a free entry in przydzial. It is also the failure result
// of wspolne_miejsce.
constexpr std::uint8_t BRAK = 255;
constexpr float BEZ_GRANICY = 1e30f;
// A shared place holds the value, with this bit for totaliser L.
constexpr std::uint8_t ZNACZNIK_L = 128;

const tekst_ref TRYBY[] = {T(517), T(518), T(519), T(520), T(521), T(522), tekst_ref()};
// KASOWALNY is the option index that tryb() singles out for totaliser 1.
constexpr std::uint8_t KASOWALNY = 2;
// These three texts are the same in every language.
const tekst_ref ALGORYTMY[] = {"Nadmiaru", "Godzinowy", tekst_ref()};
const tekst_ref FORMATY[] = {"00000", "0000.0", "000.00", "00.000", "0.0000", tekst_ref()};

// Per kind, the items in order: mode, [algorithm], [limit], unit, format.
const tekst_ref PODPOWIEDZI_12[] = {T(516), T(524), T(527), tekst_ref()};
const tekst_ref PODPOWIEDZI_H[] = {T(516), "", T(525), T(524), T(527), tekst_ref()};
const tekst_ref PODPOWIEDZI_L[] = {T(516), T(526), T(524), T(527), tekst_ref()};

struct uklad_sumatora {
  std::uint8_t liczba, algorytm, limit, jednostka, format;
  const tekst_ref* podpowiedzi;
};
// Item count and item positions per kind, with the mode always at 0. For H: 5 items, so algorithm
// 1, limit 2, unit 3, format 4. L has no algorithm, so its limit moves up to 1.
const uklad_sumatora UKLADY[LICZBA_SUMATOROW] = {
    {3, BRAK, BRAK, 1, 2, PODPOWIEDZI_12},
    {3, BRAK, BRAK, 1, 2, PODPOWIEDZI_12},
    {5, 1, 2, 3, 4, PODPOWIEDZI_H},
    {4, BRAK, 1, 2, 3, PODPOWIEDZI_L},
};

bool wspolny(std::uint8_t rodzaj) {
  return rodzaj == SUMATOR_H || rodzaj == SUMATOR_L;
}

// H and L of one value get distinct entries. For value 5, H stores 5 and L stores 5 | 128 = 133.
std::uint8_t wpis_miejsca(std::uint8_t v, std::uint8_t rodzaj) {
  return std::uint8_t(v | (rodzaj == SUMATOR_L ? ZNACZNIK_L : 0));
}

bool strumien(std::uint8_t v) {
  Par_JednL* j = jednostka_wartosci(v);
  return j && j->czy_strumien();
}

}  // namespace

// One scan returns this value's existing entry, or else claims the first free one, so a lookup can
// also allocate. With przydzial [3, 255, 133, ...], L of value 5 finds 133 at index 2 and returns
// 2. H of value 7 writes 7 at index 1 and returns 1. A full table returns 255 and writes nothing.
std::uint8_t wspolne_miejsce(std::uint8_t v, std::uint8_t rodzaj) {
  Par_PrzSum* p = biezace_ustawienia ? U().prz_sum : nullptr;
  if (!p || !wspolny(rodzaj) || v >= LICZBA_WARTOSCI) return BRAK;
  const std::uint8_t wpis = wpis_miejsca(v, rodzaj);
  std::uint8_t wolne = BRAK;
  for (std::uint8_t i = 0; i < p->przydzial.size(); ++i) {
    if (p->przydzial[i] == wpis) return i;
    if (p->przydzial[i] == BRAK && wolne == BRAK) wolne = i;
  }
  if (wolne != BRAK) p->przydzial[wolne] = wpis;
  return wolne;
}

// Clears every entry equal to this value's H or L entry, so a duplicate would also be freed.
void zwolnij_sumator(std::uint8_t v, std::uint8_t rodzaj) {
  Par_PrzSum* p = biezace_ustawienia ? U().prz_sum : nullptr;
  if (!p || !wspolny(rodzaj)) return;
  for (std::uint8_t& m : p->przydzial)
    if (m == wpis_miejsca(v, rodzaj)) m = BRAK;
}

Par_TrSum::Par_TrSum(std::uint8_t r, Par_JednL& j)
    : Par_Opcja(tekst(TEKST_TRYB), TRYBY), rodzaj(r), jednostka(j) {}

// After the option returns to its default, the current instance's shared place is given back.
void Par_TrSum::domyslna() {
  Par_Opcja::domyslna();
  zwolnij_sumator(drzewo.biezaca_instancja, rodzaj);
}

// Gives 0 only for totaliser 1 with option KASOWALNY chosen, and 1 for every other kind and mode.
std::uint8_t Par_TrSum::tryb() {
  return rodzaj == SUMATOR_1 && wybrana == KASOWALNY ? 0 : 1;
}

std::uint8_t Par_TrSum::zatwierdz() {
  const std::uint8_t stara = wybrana;
  const std::uint8_t wynik = Par_Opcja::zatwierdz();
  // A refused mode is no change.
  return wybrana == stara ? std::uint8_t(cd_odswiez) : wynik;
}

// Switching off frees the shared place. For H or L, a place is claimed here; with none free the
// user is told and the mode drops back to 0. Otherwise the value's unit receives this totaliser's
// unit parameter through jednostka_calki.
void Par_TrSum::po_zmianie(std::uint8_t) {
  const std::uint8_t v = drzewo.biezaca_instancja;
  if (wybrana == 0) {
    zwolnij_sumator(v, rodzaj);
    return;
  }
  if (wspolny(rodzaj) && wspolne_miejsce(v, rodzaj) == BRAK) {
    komunikat_urzadzenia(tekst(TEKST_BRAK_MIEJSCA), KOMUNIKAT_OK);
    wybrana = 0;
    return;
  }
  if (Par_JednL* j = jednostka_wartosci(v)) j->jednostka_calki(jednostka);
}

// The unit parameter is made first because the mode keeps a reference to it. Each item is inserted
// at its position from UKLADY.
Par_Sum::Par_Sum(std::uint8_t r)
    : Par_Gr(tekst(TEKST_SUMATOR), UKLADY[r].liczba, UKLADY[r].podpowiedzi),
      rodzaj(r),
      jednostka(UKLADY[r].jednostka),
      format(UKLADY[r].format),
      limit(UKLADY[r].limit) {
  auto* j = new Par_JednL(tekst(TEKST_JEDNOSTKA));
  wstaw(TRYB, new Par_TrSum(r, *j));
  if (UKLADY[r].algorytm != BRAK) wstaw(UKLADY[r].algorytm, new Par_Opcja("Algorytm", ALGORYTMY));
  if (limit != BRAK)
    wstaw(limit, new Par_Liczba("Limit", 0, 5, Par_Liczba::ZMIENNE_MIEJSCA, 0, BEZ_GRANICY));
  wstaw(jednostka, j);
  wstaw(format, new Par_Opcja(tekst(TEKST_FORMAT), FORMATY));
}

// Only H and L have a limit; its unit code follows value v.
void Par_Sum::dla_wartosci(std::uint8_t v) {
  if (limit != BRAK)
    static_cast<Par_Liczba*>(dziecko(limit))->kod_jednostki = kod_jednostki_wartosci(v);
}

// Stores this kind's unit index and chosen format in the current value's record; an out-of-range
// instance is skipped.
void Par_Sum::do_rekordu() {
  const std::uint8_t v = drzewo.biezaca_instancja;
  if (v >= LICZBA_WARTOSCI) return;
  rekord_wartosci& r = U().wartosci[v];
  r.jednostki_sumatorow[rodzaj] = static_cast<Par_JednL*>(dziecko(jednostka))->indeks;
  r.formaty_sumatorow[rodzaj] = opcja_dziecka(this, format);
}

// Refreshing the record after the group's transfer keeps it matching the items just read or
// written.
int Par_Sum::przenies(Kursor& k, std::uint8_t flagi) {
  Par_Gr::przenies(k, flagi);
  do_rekordu();
  return 0;
}

void Par_Sum::powiaz(Kursor& k, std::uint8_t flagi) {
  Par_Gr::powiaz(k, flagi);
  do_rekordu();
}

// The last character of the line name becomes '1', '2', 'H' or 'L' by kind; an empty name stays
// empty.
void Par_Sum::nazwa(std::string& bufor) {
  bufor = nazwa_linii;
  if (!bufor.empty()) bufor.back() = ZNAKI_SUMATOROW[rodzaj];
}

// The mode stays visible so a switched-off totaliser can be switched on again.
bool Par_Sum::widoczna(std::uint8_t i) {
  if (i == TRYB) return true;
  // The algorithm of H is kept and reported, never shown.
  if (i == UKLADY[rodzaj].algorytm) return drzewo.raport_cel && wlaczony();
  return wlaczony();
}

Par_MSum::Par_MSum() : Par_OpKan("", LICZBA_SUMATOROW) {
  for (std::uint8_t r = 0; r < LICZBA_SUMATOROW; ++r) wstaw(r, new Par_Sum(r));
  rejestruj(LICZBA_WARTOSCI);
}

// After an instance is chosen, every limit takes that value's unit.
void Par_MSum::po_wyborze() {
  for (Par* p : dzieci) static_cast<Par_Sum*>(p)->dla_wartosci(biezaca);
}

// Sets bit r for each switched-on kind: with 1 and H on, bity = 1 | 4 = 5. wlaczone keeps 5
// whatever the value measures, while maska gets 5 only for a stream and 0 otherwise.
void Par_MSum::do_maski() {
  sett_fp3& u = U();
  const std::uint8_t v = drzewo.biezaca_instancja;
  if (!u.mm_sum || v >= LICZBA_WARTOSCI) return;
  std::uint8_t bity = 0;
  for (std::uint8_t r = 0; r < LICZBA_SUMATOROW; ++r)
    if (static_cast<Par_Sum*>(dzieci[r])->wlaczony()) bity |= std::uint8_t(1 << r);
  wlaczone[v] = bity;
  u.mm_sum->maska[v] = strumien(v) ? bity : 0;
}

// Rebuilds maska[n] from the stored wlaczone[n] under the current stream test, without reading the
// children.
void Par_MSum::bez_zmian(std::uint8_t n) {
  sett_fp3& u = U();
  if (u.mm_sum && n < LICZBA_WARTOSCI) u.mm_sum->maska[n] = strumien(n) ? wlaczone[n] : 0;
}

std::uint8_t Par_MSum::obsluz() {
  // The totalisers act for their instance, not for a value whose menu is open.
  drzewo.biezaca_wartosc = BRAK_WARTOSCI;
  const std::uint8_t wynik = Par_OpKan::obsluz();
  // Recomputing the mask after handling makes an edit count at once.
  do_maski();
  return wynik;
}

int Par_MSum::przenies(Kursor& k, std::uint8_t flagi) {
  Par_OpKan::przenies(k, flagi);
  do_maski();
  return 0;
}

void Par_MSum::powiaz(Kursor& k, std::uint8_t flagi) {
  Par_OpKan::powiaz(k, flagi);
  do_maski();
}

// 1 when any totaliser is on and 255 when none is, the same convention as Par_Sum::stan.
std::uint8_t Par_MSum::stan() {
  for (Par* p : dzieci)
    if (static_cast<Par_Sum*>(p)->wlaczony()) return 1;
  return 255;
}

Par_MMSum::Par_MMSum() : Par_MenuWartosci(tekst(TEKST_SUMATORY)) {
  grupa = new Par_MSum();
  U().mm_sum = this;
}

// Clears the registration only while a set is current and it still points at this menu.
Par_MMSum::~Par_MMSum() {
  if (biezace_ustawienia && U().mm_sum == this) U().mm_sum = nullptr;
}

bool Par_MMSum::widoczna(std::uint8_t i) {
  return sumatory_wartosci(i);
}

bool sumatory_wartosci(std::uint8_t v) {
  return strumien(v);
}

// Gives 0 with no current set, no menu, or an out-of-range value.
std::uint8_t maska_sumatorow(std::uint8_t v) {
  const Par_MMSum* m = biezace_ustawienia ? U().mm_sum : nullptr;
  return m && v < LICZBA_WARTOSCI ? m->maska[v] : 0;
}
