/*
 * Builds the application menus and ties them to the current set. Each Par_Ukl registers itself in
 * the set's table of systems when built and leaves it when destroyed. Its menu handling and its
 * report run with drzewo.biezacy_uklad set to its own number. Par_UklP adds the 15 items of a main
 * system, most of them shown only as the installation record needs them. Par_MUkl groups either
 * the three main systems (0-2) or the three auxiliary applications (3-5).
 */
#include "uklady/uklad.h"

#include "drzewo/stan_drzewa.h"
#include "formuly/par_form.h"
#include "jednostki/jednostki.h"
#include "parametry/opis.h"
#include "sett_fp3.h"
#include "silnik/silnik.h"
#include "uklady/pozycje_ukladu.h"
#include "uklady/schemat.h"
#include "uklady/wyb_ukl.h"
#include "uklady/zwezka.h"
#include "wartosci/kanal.h"
#include "wartosci/kanal_u.h"
#include "wartosci/menu_dodatkowych.h"

namespace {

constexpr int TEKST_UKLADY_GLOWNE = 10, TEKST_APLIKACJE = 12, TEKST_PODPOWIEDZ_INSTALACJI = 269,
              TEKST_PODPOWIEDZ_ZWEZKI = 272, TEKST_CISNIENIE_NOMINALNE = 274,
              TEKST_PODPOWIEDZ_CISNIENIA_NOMINALNEGO = 275, TEKST_CISNIENIE_ODNIESIENIA = 276,
              TEKST_PODPOWIEDZ_CISNIENIA_ODNIESIENIA = 277, TEKST_TEMPERATURA_ODNIESIENIA = 278,
              TEKST_PODPOWIEDZ_TEMPERATURY_ODNIESIENIA = 279, TEKST_CISNIENIE_GAZU = 300,
              TEKST_PODPOWIEDZ_CISNIENIA_GAZU = 301, TEKST_TEMPERATURA_GAZU = 302,
              TEKST_PODPOWIEDZ_TEMPERATURY_GAZU = 303, TEKST_SUCHOSC_PARY = 304,
              TEKST_PODPOWIEDZ_SUCHOSCI_PARY = 305, TEKST_PODPOWIEDZ_JEDNOSTEK = 307,
              TEKST_PODPOWIEDZ_DODATKOWYCH = 309;

// clang-format off
const tekst_ref podpowiedzi_ukladu[] = {
    T(TEKST_PODPOWIEDZ_INSTALACJI), "", T(TEKST_PODPOWIEDZ_ZWEZKI), "", T(TEKST_PODPOWIEDZ_ZWEZKI),
    "", T(TEKST_PODPOWIEDZ_CISNIENIA_NOMINALNEGO), T(TEKST_PODPOWIEDZ_CISNIENIA_ODNIESIENIA),
    T(TEKST_PODPOWIEDZ_TEMPERATURY_ODNIESIENIA), "", "", T(TEKST_PODPOWIEDZ_CISNIENIA_GAZU),
    T(TEKST_PODPOWIEDZ_TEMPERATURY_GAZU), T(TEKST_PODPOWIEDZ_SUCHOSCI_PARY),
    T(TEKST_PODPOWIEDZ_JEDNOSTEK), T(TEKST_PODPOWIEDZ_DODATKOWYCH), tekst_ref()};
// clang-format on
static_assert(std::size(podpowiedzi_ukladu) == Par_Ukl::POZYCJE_UKLADU_GLOWNEGO + 2);
// An auxiliary application has no own items, so its first line is DODATKOWE. The list holds only
// that line's hint, as the main list holds it after its 15 own entries.
const tekst_ref podpowiedzi_aplikacji[] = {T(TEKST_PODPOWIEDZ_DODATKOWYCH), tekst_ref()};

// Runs `f` with application `uklad` as the system being walked.
template <class F>
auto w_ukladzie(std::uint8_t uklad, F f) {
  // Restores the previous system afterwards, so a walk nested inside another system's walk returns
  // to the outer one.
  const std::uint8_t poprzedni = drzewo.biezacy_uklad;
  drzewo.biezacy_uklad = uklad;
  auto wynik = f();
  drzewo.biezacy_uklad = poprzedni;
  return wynik;
}

}  // namespace

// The lines are the `wlasne` own items followed by DODATKOWE, PRZYPISANIA and OPIS. This
// constructor fills only the first and last of those, at wlasne + 0 and wlasne + 2.
Par_Ukl::Par_Ukl(std::uint8_t u, std::uint8_t wlasne)
    : Par_Gr("", std::uint8_t(wlasne + LINIE_APLIKACJI),
             wlasne ? podpowiedzi_ukladu : podpowiedzi_aplikacji),
      uklad(u) {
  wstaw(std::uint8_t(wlasne + DODATKOWE), new Par_MKanDL());
  wstaw(std::uint8_t(wlasne + OPIS), new Par_Opis("$"));
  if (u < LICZBA_UKLADOW) U().uklady[u] = this;
}

Par_Ukl::~Par_Ukl() {
  // Clears the slot only while it still points at this menu, so a later menu registered under the
  // same number keeps it, and only while a set exists.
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
  // Hidden from a report being written (raport_cel set) unless in use; shown in every other case.
  return drzewo.raport_cel && !w_uzyciu() ? 0 : 1;
}

void Par_Ukl::nazwa(std::string& bufor) {
  bufor.clear();
  if (uklad < LICZBA_UKLADOW) bufor += LITERY_UKLADOW[uklad];
  bufor += '.';
  if (Par_Opis* o = opis()) bufor += o->pokazywany();
}

Par_Opis* Par_Ukl::opis() const {
  const std::uint8_t n = liczba_pozycji();
  if (n < LINIE_APLIKACJI) return nullptr;
  return dynamic_cast<Par_Opis*>(dziecko(std::uint8_t(n - LINIE_APLIKACJI + OPIS)));
}

bool Par_Ukl::w_uzyciu() {
  // Only the additional values are scanned; each one names the application it is placed in.
  for (std::uint8_t v = PIERWSZA_DODATKOWA; v < LICZBA_WARTOSCI; ++v)
    if (uklad_wartosci(v) == uklad) return true;
  return false;
}

Par_UklP::Par_UklP(std::uint8_t u) : Par_Ukl(u, POZYCJE_UKLADU_GLOWNEGO) {
  const sett_fp3& ust = U();
  const std::uint8_t kpa = szukaj_jednostki("kPa|a", false),
                     st_c = szukaj_jednostki("\364C", false);
  // The upper pressure limit is CISNIENIE_MAX converted from SI into the kPa entry's unit; the
  // lower limit comes from the set.
  const float p_min = ust.dolne_cisnienie, p_max = z_si(jednostka_z_tabeli(kpa), CISNIENIE_MAX);
  const float t_min = ust.temperatura_min, t_max = ust.temperatura_max;
  constexpr std::uint8_t ZM = Par_Liczba::ZMIENNE_MIEJSCA;
  wstaw(INSTALACJA, new Par_WybUkl(u));
  wstaw(FORMULA_1, new Par_Form(std::uint8_t(u * WARTOSCI_UKLADU + pozycje_ukladu::MASA_1)));
  wstaw(FORMULA_2, new Par_Form(std::uint8_t(u * WARTOSCI_UKLADU + pozycje_ukladu::MASA_2)));
  wstaw(ZWEZKA_1, new Par_Zwezka(u, 0));
  wstaw(ZWEZKA_2, new Par_Zwezka(u, 1));
  wstaw(NASYCENIE, new Par_NP());
  wstaw(CISNIENIE_NOMINALNE,
        new Par_Liczba(tekst(TEKST_CISNIENIE_NOMINALNE), kpa, 5, ZM, p_min, p_max));
  wstaw(CISNIENIE_ODNIESIENIA,
        new Par_Liczba(tekst(TEKST_CISNIENIE_ODNIESIENIA), kpa, 5, ZM, p_min, p_max));
  wstaw(TEMPERATURA_ODNIESIENIA,
        new Par_Liczba(tekst(TEKST_TEMPERATURA_ODNIESIENIA), st_c, 5, ZM, t_min, t_max));
  wstaw(WLASCIWOSCI_ODNIESIENIA, new PktOdn(u));
  wstaw(GAZ, new Par_Gaz(u));
  // Gas pressure has no practical upper limit, and gas temperature has none in either direction;
  // steam dryness is held in percent between 70 and 100.
  wstaw(CISNIENIE_GAZU, new Par_Liczba(tekst(TEKST_CISNIENIE_GAZU), kpa, 5, ZM, p_min, 1e30f));
  wstaw(TEMPERATURA_GAZU,
        new Par_Liczba(tekst(TEKST_TEMPERATURA_GAZU), st_c, 5, ZM, -1e30f, 1e30f));
  wstaw(SUCHOSC_PARY,
        new Par_Liczba(tekst(TEKST_SUCHOSC_PARY), szukaj_jednostki("%", false), 3, 0, 70, 100));
  wstaw(JEDNOSTKI_I_OPISY, new Par_MKanU(u));
}

void Par_UklP::edycja() {
  sett_fp3& u = U();
  std::string etykieta(1, LITERY_UKLADOW[uklad]);
  etykieta += ". ";
  if (Par_Opis* o = opis()) etykieta += o->pokazywany();
  u.etykieta = etykieta;
  // Passing this menu makes the schematic's notes show the nominal values held here.
  rysuj_schemat(rekord, this);
  // The set's wizard configures a system from its installation line, not from here.
  if (u.tryb_kreatora) u.flagi_elm &= std::uint8_t(~FLAGA_AKTYWNY);
}

std::uint8_t Par_UklP::zatwierdz() {
  sett_fp3& u = U();
  return u.tryb_kreatora ? 0 : u.idz_do(2, uklad, 255);
}

void Par_UklP::domyslna() {
  // The base defaults come first and are then overridden. A metric set gets pressures of 101.33
  // and temperatures of 0, an imperial set 1.0 and 32.0, and dryness is 100 in both.
  Par_Ukl::domyslna();
  const bool imperialne = U().imperialne;
  for (std::uint8_t i : {CISNIENIE_NOMINALNE, CISNIENIE_ODNIESIENIA, CISNIENIE_GAZU})
    static_cast<Par_Liczba*>(dziecko(i))->wartosc = imperialne ? 1.0f : 101.33f;
  for (std::uint8_t i : {TEMPERATURA_ODNIESIENIA, TEMPERATURA_GAZU})
    static_cast<Par_Liczba*>(dziecko(i))->wartosc = imperialne ? 32.0f : 0.0f;
  static_cast<Par_Liczba*>(dziecko(SUCHOSC_PARY))->wartosc = 100;
}

// Every item except the units line follows the record. For example, a flow's formula shows only
// when that flow is computed by formula, and its flow element only when it is measured with one.
bool Par_UklP::widoczna(std::uint8_t i) {
  const std::uint8_t k1 = rekord.kod1;
  switch (i) {
    case FORMULA_1:
      return rekord.metoda1 == METODA_FORMULA;
    case FORMULA_2:
      return rekord.metoda2 == METODA_FORMULA;
    case ZWEZKA_1:
      return rekord.metoda1 == METODA_ZWEZKA;
    case ZWEZKA_2:
      return rekord.metoda2 == METODA_ZWEZKA;
    case NASYCENIE:
      return k1 == KOD_PARA_PRZEGRZANA;
    case CISNIENIE_NOMINALNE:
      return k1 == KOD_WODA_CISNIENIE_NOMINALNE || rekord.kod2 == KOD_WODA_CISNIENIE_NOMINALNE;
    case CISNIENIE_ODNIESIENIA:
    case TEMPERATURA_ODNIESIENIA:
      return k1 < KOD_BRAK;
    case WLASCIWOSCI_ODNIESIENIA:
      return k1 < KOD_GAZ_NOMINALNY;
    case GAZ:
      return kod_gazu(k1);
    case CISNIENIE_GAZU:
      return k1 == KOD_GAZ_NOMINALNY || k1 == KOD_GAZ_Z_TEMPERATURA;
    case TEMPERATURA_GAZU:
      return k1 == KOD_GAZ_NOMINALNY || k1 == KOD_GAZ_Z_CISNIENIEM;
    case SUCHOSC_PARY:
      return k1 == KOD_PARA_NASYCONA_Z_CISNIENIA || k1 == KOD_PARA_NASYCONA_Z_TEMPERATURY;
    case JEDNOSTKI_I_OPISY:
      break;
    default:
      return true;
  }
  // Any non-empty record shows the units line.
  if (!rekord.pusta()) return true;
  // Values brought into existence without a record still have their units and tags.
  for (std::uint8_t p = 0; p < WARTOSCI_UKLADU; ++p)
    if (cechy_wartosci(std::uint8_t(uklad * WARTOSCI_UKLADU + p)) &
        (CECHA_UZYCIE_A | CECHA_UZYCIE_B | CECHA_SPECJALNA))
      return true;
  return false;
}

bool Par_UklP::w_uzyciu() {
  // Because stan calls this virtually, a system whose units line is visible also stays in the
  // report.
  return Par_Ukl::w_uzyciu() || widoczna(JEDNOSTKI_I_OPISY);
}

Par_MUkl::Par_MUkl(bool glowne) : Par_Gr(tekst(glowne ? TEKST_UKLADY_GLOWNE : TEKST_APLIKACJE), 3) {
  // A main menu holds systems 0-2 as Par_UklP. The auxiliary menu holds applications 3-5 with no
  // own items, so each has only the three application lines.
  for (std::uint8_t i = 0; i < 3; ++i) {
    if (glowne)
      wstaw(i, new Par_UklP(i));
    else
      wstaw(i, new Par_Ukl(std::uint8_t(3 + i), 0));
  }
}
