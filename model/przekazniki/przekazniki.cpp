/*
 * Builds the relay outputs. Par_MPk holds four Par_Pk groups, each with a mode (Par_TrPk), an
 * active state, a formula, a totaliser choice and a pulse weight. The mode decides which items
 * show. Par_Pk::dopasuj_aktywny trims the active-state list to fit the mode, and runs after the
 * mode's transfer, on mode changes, in ustaw and before each handling. Par_MPk registers as
 * U().m_pk so tryb_przekaznika can reach any relay's mode.
 */
#include "przekazniki/przekazniki.h"

#include <iterator>

#include "formuly/formula.h"
#include "formuly/par_form.h"
#include "progi/wybor_sumatora.h"
#include "sett_fp3.h"
#include "teksty/komunikaty.h"

namespace {

constexpr int TEKST_WYJSCIA = 4, TEKST_WYJSCIE = 103, TEKST_TRYB = 104, TEKST_W_UZYCIU = 110,
              TEKST_STEROWANIA = 111, TEKST_SYGNALIZACJI = 112, TEKST_ODLACZ = 113,
              TEKST_AKTYWNY = 114, TEKST_WAGA = 122, TEKST_USUNIE_FORMULE = 748;

// The positions match the Par_TrPk enum, so entry 3 is FORMULA.
const tekst_ref TRYBY[] = {T(106), T(107), T(108), "---", T(109), tekst_ref()};
const tekst_ref STANY_AKTYWNE[] = {T(116), T(117), T(118), tekst_ref()};
const tekst_ref WAGI_IMPULSU[] = {"10&000", "1&000", "100",   "10",     "1",
                                  "0.1",    "0.01",  "0.001", "0.0001", tekst_ref()};
const tekst_ref PODPOWIEDZI[] = {T(105), T(115), T(746), "", "", tekst_ref()};
// Five items plus the terminating empty entry.
static_assert(std::size(PODPOWIEDZI) == Par_Pk::LICZBA + 1);

// "Pulsing" is the last active state.
constexpr std::uint8_t PULSUJACY = 2;

}  // namespace

Par_TrPk::Par_TrPk(Par_Pk& p) : Par_Opcja(tekst(TEKST_TRYB), TRYBY), pk(p) {}

int Par_TrPk::przenies(Kursor& k, std::uint8_t flagi) {
  Par_Opcja::przenies(k, flagi);
  // The active state is read right after the mode, and must find its list fitting the mode.
  pk.dopasuj_aktywny();
  return 0;
}

// A relay with uses gets a message naming the old mode as signalling or control, and its mode is
// put back. Leaving FORMULA with a formula other than "0" asks first: Yes resets the formula, No
// restores FORMULA. For example, FORMULA to IMPULSY, refused, ends in FORMULA.
void Par_TrPk::po_zmianie(std::uint8_t stara) {
  if (uzycia != 0) {
    std::string t = tekst(TEKST_W_UZYCIU);
    t += tekst(stara == ALARM ? TEKST_SYGNALIZACJI : TEKST_STEROWANIA);
    t += tekst(TEKST_ODLACZ);
    komunikat_urzadzenia(t, KOMUNIKAT_OK);
    wybrana = stara;
  }
  if (wybrana != FORMULA) pk.dopasuj_aktywny();
  if (stara != FORMULA || wybrana == FORMULA) return;
  // Leaving the formula mode drops the formula, unless it says nothing anyway.
  Par_Form& f = pk.formula();
  if (f.kod() == kod_formuly("0")) return;
  if (komunikat_urzadzenia(tekst(TEKST_USUNIE_FORMULE), KOMUNIKAT_TAK_NIE))
    f.domyslna();
  else
    wybrana = FORMULA;
}

// Nothing is refitted when the mode is unchanged.
void Par_TrPk::ustaw(std::uint8_t t) {
  if (wybrana == t) return;
  wybrana = t;
  pk.dopasuj_aktywny();
}

// Each relay's formula gets its own number, PIERWSZY_PRZEKAZNIK + n.
Par_Pk::Par_Pk(std::uint8_t n) : Par_Gr(tekst(TEKST_WYJSCIE), LICZBA, PODPOWIEDZI), numer(n) {
  wstaw(TRYB, new Par_TrPk(*this));
  wstaw(AKTYWNY, new Par_Opcja(tekst(TEKST_AKTYWNY), STANY_AKTYWNE));
  wstaw(FORMULA, new Par_Form(std::uint8_t(PIERWSZY_PRZEKAZNIK + n)));
  wstaw(SUMATOR, new Par_WybSum());
  wstaw(WAGA, new Par_Opcja(tekst(TEKST_WAGA), WAGI_IMPULSU));
}

Par_Form& Par_Pk::formula() const {
  return *static_cast<Par_Form*>(dziecko(FORMULA));
}

// Non-latched mode offers 2 states and every other mode offers 3. A non-latched relay that had
// pulsing (2) chosen falls back to state 0.
void Par_Pk::dopasuj_aktywny() {
  auto* aktywny = static_cast<Par_Opcja*>(dziecko(AKTYWNY));
  const bool sterowanie = tryb().wybrana == Par_TrPk::STEROWANIE;
  aktywny->liczba_opcji = sterowanie ? PULSUJACY : PULSUJACY + 1;
  if (sterowanie && aktywny->wybrana == PULSUJACY) aktywny->wybrana = 0;
}

std::uint8_t Par_Pk::obsluz() {
  dopasuj_aktywny();
  return Par_Gr::obsluz();
}

// The last '0' of the name becomes the relay number, so numer 2 gives '3'. The mode is appended in
// brackets unless the relay is off.
void Par_Pk::nazwa(std::string& bufor) {
  bufor = nazwa_linii;
  if (const auto p = bufor.rfind('0'); p != std::string::npos) bufor[p] = char('1' + numer);
  const std::uint8_t t = tryb().wybrana;
  if (t == Par_TrPk::WYLACZONY) return;
  bufor += " [";
  bufor += tryb().tekst_opcji(t);
  bufor += "]";
}

// Off, and any mode not listed, shows only the mode.
bool Par_Pk::widoczna(std::uint8_t i) {
  switch (tryb().wybrana) {
    case Par_TrPk::ALARM:
    case Par_TrPk::STEROWANIE:
      return i == TRYB || i == AKTYWNY;
    case Par_TrPk::FORMULA:
      return i == TRYB || i == FORMULA;
    case Par_TrPk::IMPULSY:
      return i == TRYB || i == SUMATOR || i == WAGA;
    default:
      return i == TRYB;
  }
}

Par_MPk::Par_MPk() : Par_Gr(tekst(TEKST_WYJSCIA), LICZBA_PRZEKAZNIKOW) {
  for (std::uint8_t n = 0; n < LICZBA_PRZEKAZNIKOW; ++n) wstaw(n, new Par_Pk(n));
  U().m_pk = this;
}

Par_MPk::~Par_MPk() {
  if (biezace_ustawienia && U().m_pk == this) U().m_pk = nullptr;
}

// Null with no current set or menu, or when child r is absent.
Par_TrPk* tryb_przekaznika(std::uint8_t r) {
  if (!biezace_ustawienia || !U().m_pk) return nullptr;
  auto* pk = static_cast<Par_Pk*>(U().m_pk->dziecko(r));
  return pk ? &pk->tryb() : nullptr;
}

// Stops at the first relay that is not off, and gives false with no current set.
bool wyjscie_pk_w_uzyciu() {
  for (std::uint8_t r = 0; r < LICZBA_PRZEKAZNIKOW; ++r)
    if (Par_TrPk* t = tryb_przekaznika(r); t && t->wybrana != Par_TrPk::WYLACZONY) return true;
  return false;
}
