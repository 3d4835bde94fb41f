#include "uklady/uklad.h"

#include "drzewo/stan_drzewa.h"
#include "sett_fp3.h"
#include "uklady/wyb_ukl.h"
#include "wartosci/kanal.h"
#include "wartosci/kanal_u.h"
#include "wartosci/menu_dodatkowych.h"

namespace {

constexpr int TEKST_UKLADY_GLOWNE = 10, TEKST_APLIKACJE = 12, TEKST_PODPOWIEDZ_INSTALACJI = 269,
              TEKST_PODPOWIEDZ_JEDNOSTEK = 307, TEKST_PODPOWIEDZ_DODATKOWYCH = 309;

// Hints of the items built so far; the system's other settings (items 1-13) bring theirs.
// clang-format off
const tekst_ref podpowiedzi_ukladu[] = {
    T(TEKST_PODPOWIEDZ_INSTALACJI), "", "", "", "", "", "", "", "", "", "", "", "", "",
    T(TEKST_PODPOWIEDZ_JEDNOSTEK), T(TEKST_PODPOWIEDZ_DODATKOWYCH), tekst_ref()};
// clang-format on
static_assert(std::size(podpowiedzi_ukladu) == Par_Ukl::POZYCJE_UKLADU_GLOWNEGO + 2);
const tekst_ref podpowiedzi_aplikacji[] = {T(TEKST_PODPOWIEDZ_DODATKOWYCH), tekst_ref()};

// Runs `f` with application `uklad` as the system being walked.
template <class F>
auto w_ukladzie(std::uint8_t uklad, F f) {
  const std::uint8_t poprzedni = drzewo.biezacy_uklad;
  drzewo.biezacy_uklad = uklad;
  auto wynik = f();
  drzewo.biezacy_uklad = poprzedni;
  return wynik;
}

}  // namespace

Par_Ukl::Par_Ukl(std::uint8_t u, std::uint8_t wlasne)
    : Par_Gr("", std::uint8_t(wlasne + LINIE_APLIKACJI),
             wlasne ? podpowiedzi_ukladu : podpowiedzi_aplikacji),
      uklad(u) {
  wstaw(std::uint8_t(wlasne + DODATKOWE), new Par_MKanDL());
  if (u < LICZBA_UKLADOW) U().uklady[u] = this;
}

Par_Ukl::~Par_Ukl() {
  if (biezace_ustawienia && uklad < LICZBA_UKLADOW && U().uklady[uklad] == this)
    U().uklady[uklad] = nullptr;
}

std::uint8_t Par_Ukl::obsluz() {
  return w_ukladzie(uklad, [this] { return Par_Gr::obsluz(); });
}

bool Par_Ukl::raport(std::string& linia) {
  return w_ukladzie(uklad, [&] { return Par_Gr::raport(linia); });
}

std::uint8_t Par_Ukl::stan() {
  return drzewo.raport_cel && !w_uzyciu() ? 0 : 1;
}

void Par_Ukl::nazwa(std::string& bufor) {
  bufor.clear();
  if (uklad < LICZBA_UKLADOW) bufor += LITERY_UKLADOW[uklad];
  bufor += '.';
}

bool Par_Ukl::w_uzyciu() {
  for (std::uint8_t v = PIERWSZA_DODATKOWA; v < LICZBA_WARTOSCI; ++v)
    if (uklad_wartosci(v) == uklad) return true;
  return false;
}

Par_UklP::Par_UklP(std::uint8_t u) : Par_Ukl(u, POZYCJE_UKLADU_GLOWNEGO) {
  wstaw(INSTALACJA, new Par_WybUkl(u));
  wstaw(JEDNOSTKI_I_OPISY, new Par_MKanU(u));
}

bool Par_UklP::widoczna(std::uint8_t i) {
  if (i != JEDNOSTKI_I_OPISY) return true;
  if (!rekord.pusta()) return true;
  // Values brought into existence without a record still have their units and tags.
  for (std::uint8_t p = 0; p < WARTOSCI_UKLADU; ++p)
    if (cechy_wartosci(std::uint8_t(uklad * WARTOSCI_UKLADU + p)) &
        (CECHA_UZYCIE_A | CECHA_UZYCIE_B | CECHA_SPECJALNA))
      return true;
  return false;
}

bool Par_UklP::w_uzyciu() {
  return Par_Ukl::w_uzyciu() || widoczna(JEDNOSTKI_I_OPISY);
}

Par_MUkl::Par_MUkl(bool glowne) : Par_Gr(tekst(glowne ? TEKST_UKLADY_GLOWNE : TEKST_APLIKACJE), 3) {
  for (std::uint8_t i = 0; i < 3; ++i) {
    if (glowne)
      wstaw(i, new Par_UklP(i));
    else
      wstaw(i, new Par_Ukl(std::uint8_t(3 + i), 0));
  }
}
