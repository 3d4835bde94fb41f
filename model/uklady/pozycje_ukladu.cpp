/*
 * Defines the settings of a main system beside its installation: the gas with its density, the
 * reference point shown as water or steam properties, and the group that detects steam approaching
 * saturation. gestosc_gazu and wlasciwosci_odniesienia derive values from the system's reference
 * pressure and temperature. The gas and reference-point entries call them while editing or
 * reporting instead of storing the results. Named gases carry a fixed coefficient, so their
 * density follows from the reference point, while the Other entry keeps a typed density.
 */
#include "uklady/pozycje_ukladu.h"

#include "drzewo/stan_drzewa.h"
#include "jednostki/jednostki.h"
#include "jednostki/kody.h"
#include "sett_fp3.h"
#include "silnik/silnik.h"
#include "teksty/id_tekstow.h"
#include "teksty/liczby.h"
#include "uklady/uklad.h"
#include "uklady/wartosci_ukladu.h"
#include "wejscia/reakcje.h"

namespace {

constexpr int TEKST_NASYCENIE = 273, TEKST_WLASCIWOSCI = 280, TEKST_ENTALPIA = 281,
              TEKST_GESTOSC = 282, TEKST_STAN_SKUPIENIA = 283, TEKST_STAN_PARA = 284,
              TEKST_STAN_WODA = 285, TEKST_GESTOSC_RAPORT = 286, TEKST_ENTALPIA_RAPORT = 287,
              TEKST_GAZ = 288, TEKST_GESTOSC_GAZU = 289, TEKST_POWIETRZE = 290,
              TEKST_WYKRYWAJ = 417, TEKST_PODPOWIEDZ_WYKRYWANIA = 418, TEKST_MARGINES = 419,
              TEKST_PODPOWIEDZ_MARGINESU = 420, TEKST_PODPOWIEDZ_ZDARZENIA = 423,
              TEKST_NASYCENIE_PARY = 424, TEKST_PRZEGRZANIE = 425, TEKST_PODPOWIEDZ_ALARMU = 421,
              TEKST_PODPOWIEDZ_STEROWANIA = 422;

// clang-format off
const tekst_ref opcje_gazu[] = {
    T(TEKST_POWIETRZE), T(TEKST_POWIETRZE + 1), T(TEKST_POWIETRZE + 2), T(TEKST_POWIETRZE + 3),
    T(TEKST_POWIETRZE + 4), T(TEKST_POWIETRZE + 5), T(TEKST_POWIETRZE + 6),
    T(TEKST_POWIETRZE + 7), T(TEKST_POWIETRZE + 8), T(TEKST_POWIETRZE + 9), tekst_ref()};
// clang-format on
static_assert(std::size(opcje_gazu) == Par_Gaz::INNY + 2);

// density x temperature / pressure of each named gas, kg K/J, in the order of the list.
constexpr float WSPOLCZYNNIKI_GAZOW[Par_Gaz::INNY] = {0.0034855f, 0.0038519f, 0.0033709f,
                                                      0.0053293f, 0.0002423f, 0.0004812f,
                                                      0.0086638f, 0.0019322f, 0.0031563f};

// No comes first, so option value 0 means off, which Par_NP::widoczna relies on.
const tekst_ref opcje_nie_tak[] = {T(TEKST_NIE), T(TEKST_TAK), tekst_ref()};
// The option lists' reader looks one entry past the end of a list holding "Both".
const tekst_ref opcje_zdarzenia[] = {T(TEKST_ZADNE),       T(TEKST_OBA), T(TEKST_NASYCENIE_PARY),
                                     T(TEKST_PRZEGRZANIE), tekst_ref(),  tekst_ref()};
// One hint per child in the order of Par_NP's enum; ALARM and STEROWANIE get empty entries here
// because their pickers carry their own hints.
const tekst_ref podpowiedzi_nasycenia[] = {
    T(TEKST_PODPOWIEDZ_WYKRYWANIA), T(TEKST_PODPOWIEDZ_MARGINESU), "",         "",
    T(TEKST_PODPOWIEDZ_ZDARZENIA),  T(TEKST_PODPOWIEDZ_SMS),       tekst_ref()};

// Table entry of a unit named in metric terms; the imperial counterpart in an imperial set.
std::uint8_t kod_jednostki_metrycznej(const char* nazwa) {
  return szukaj_jednostki(nazwa, false);
}

// A quantity in SI shown in the unit of the table entry `kod`, with its unit text.
std::string w_jednostce(float si, std::uint8_t kod, int miejsca) {
  // Converts from SI into the table entry's unit, then appends a space and the unit text.
  return formatuj_liczbe(z_si(jednostka_z_tabeli(kod), si), miejsca) + ' ' + tekst_jednostki(kod);
}

float bazowa(const Par_UklP* u, std::uint8_t i) {
  return wartosc_bazowa_dziecka(u, i);
}

std::uint8_t kod_gestosci() {
  return kod_jednostki_metrycznej("kg/m\263");
}

std::uint8_t kod_entalpii() {
  return kod_jednostki_metrycznej("kJ/kg");
}

}  // namespace

// The value is kept in the density unit that kod_gestosci finds, in metric or imperial terms.
Par_Gaz::Par_Gaz(std::uint8_t u)
    : Par_Liczba(tekst(TEKST_GAZ), opcje_gazu, INNY, kod_gestosci(), 7, 5,
                 U().imperialne ? 0.0001f : 0.001f, U().imperialne ? 10.0f : 100.0f),
      uklad(u) {}

void Par_Gaz::domyslna() {
  Par_Liczba::domyslna();
  // After the base reset the default density is 1 in metric sets and 0.1 in imperial ones.
  wartosc = U().imperialne ? 0.1f : 1.0f;
}

float Par_Gaz::wspolczynnik() const {
  // Any index from INNY up gives 0, which marks Other.
  return wybrana < INNY ? WSPOLCZYNNIKI_GAZOW[wybrana] : 0.0f;
}

void Par_Gaz::edycja() {
  sett_fp3& u = U();
  if (u.tryb_edycji == TRYB_LICZBA) u.etykieta = tekst(TEKST_GESTOSC_GAZU);
  // Outside number mode, or with Other chosen, the base editor handles the row as usual.
  if (u.tryb_edycji != TRYB_LICZBA || liczbowa()) {
    Par_Liczba::edycja();
    return;
  }
  // A named gas's density follows from the reference point: shown, not typed.
  u.flagi_elm &= std::uint8_t(~FLAGA_EDYTOWALNY);
  // The density is computed at the reference point and shown in the entry's own unit.
  u.wartosc_tekst =
      formatuj_liczbe(z_si(jednostka_z_tabeli(kod_jednostki), gestosc_gazu(uklad, false)), 5);
  u.jednostka = tekst_jednostki(kod_jednostki);
}

PktOdn::PktOdn(std::uint8_t u) : Par_Poj(tekst(TEKST_WLASCIWOSCI)), uklad(u) {}

bool PktOdn::raport(std::string& linia) {
  const wlasciwosci_plynu w = wlasciwosci_odniesienia(uklad);
  // CRLF followed by the current report indent plus two spaces, which puts enthalpy and density on
  // their own lines under the name.
  const std::string wciecie = "\r\n" + std::string(drzewo.raport_wciecie + 2u, ' ');
  *drzewo.raport_cel += std::string(nazwa_linii) + wciecie + tekst(TEKST_ENTALPIA_RAPORT) +
                        w_jednostce(w.entalpia, kod_entalpii(), 2) + wciecie +
                        tekst(TEKST_GESTOSC_RAPORT) + w_jednostce(w.gestosc, kod_gestosci(), 4);
  // The entry has already written its whole text into the report, so the line it hands back is
  // empty.
  linia.clear();
  return false;
}

void PktOdn::edycja() {
  sett_fp3& u = U();
  // All three rows are display only.
  u.flagi_elm &= std::uint8_t(~FLAGA_EDYTOWALNY);
  const wlasciwosci_plynu w = wlasciwosci_odniesienia(uklad);
  switch (u.tryb_edycji) {
    // Edit modes 1 to 3 show state, enthalpy and density; any other mode sets nothing.
    case 1:
      u.etykieta = tekst(TEKST_STAN_SKUPIENIA);
      u.wartosc_tekst = tekst(w.para ? TEKST_STAN_PARA : TEKST_STAN_WODA);
      break;
    case 2:
      u.etykieta = tekst(TEKST_ENTALPIA);
      u.wartosc_tekst = formatuj_liczbe(z_si(jednostka_z_tabeli(kod_entalpii()), w.entalpia), 2);
      u.jednostka = tekst_jednostki(kod_entalpii());
      break;
    case 3:
      u.etykieta = tekst(TEKST_GESTOSC);
      u.wartosc_tekst = formatuj_liczbe(z_si(jednostka_z_tabeli(kod_gestosci()), w.gestosc), 4);
      u.jednostka = tekst_jednostki(kod_gestosci());
      break;
    default:
      break;
  }
}

Par_NP::Par_NP() : Par_Gr(tekst(TEKST_NASYCENIE), LICZBA, podpowiedzi_nasycenia) {
  wstaw(WYKRYWAJ, new Par_Opcja(tekst(TEKST_WYKRYWAJ), opcje_nie_tak));
  wstaw(MARGINES, new Par_Liczba(tekst(TEKST_MARGINES), kod_jednostki_metrycznej("K"), 5,
                                 Par_Liczba::ZMIENNE_MIEJSCA, 0, 100));
  wstaw(ALARM, new Par_WybPk(tekst(TEKST_ALARM), true, T(TEKST_PODPOWIEDZ_ALARMU)));
  wstaw(STEROWANIE, new Par_WybPk(tekst(TEKST_STEROWANIE), false, T(TEKST_PODPOWIEDZ_STEROWANIA)));
  wstaw(ZDARZENIE, new Par_Opcja(tekst(TEKST_ZDARZENIE), opcje_zdarzenia));
  wstaw(SMS, new Par_Opcja(tekst(TEKST_SMS), opcje_nie_tak));
}

bool Par_NP::widoczna(std::uint8_t i) {
  // With detection off, only the detection switch stays visible.
  return i == WYKRYWAJ || opcja_dziecka(this, WYKRYWAJ) != 0;
}

float gestosc_gazu(std::uint8_t s, bool wspolczynnik) {
  const Par_UklP* u = uklad_glowny(s);
  const auto* gaz = u ? dynamic_cast<const Par_Gaz*>(u->dziecko(Par_UklP::GAZ)) : nullptr;
  // With no system or no Par_Gaz child the result is 0.
  if (!gaz) return 0;
  const float k = gaz->wspolczynnik();
  const float p = bazowa(u, Par_UklP::CISNIENIE_ODNIESIENIA),
              T = bazowa(u, Par_UklP::TEMPERATURA_ODNIESIENIA);
  // A set without its reference point (a damaged image) has no density to derive.
  if (!(p > 0 && T > 0)) return 0;
  // In coefficient mode a named gas returns its fixed k, while Other derives k = density x T / p
  // from the typed density.
  if (wspolczynnik) return gaz->wybrana < Par_Gaz::INNY ? k : gaz->wartosc_bazowa() * T / p;
  // In density mode a named gas gives k x p / T, e.g. the first listed gas at 101325 Pa and 273.15
  // K gives 0.0034855 x 101325 / 273.15, about 1.293 kg/m3; Other returns its typed density.
  return gaz->wybrana < Par_Gaz::INNY ? k * p / T : gaz->wartosc_bazowa();
}

wlasciwosci_plynu wlasciwosci_odniesienia(std::uint8_t s) {
  const Par_UklP* u = uklad_glowny(s);
  wlasciwosci_plynu w = wlasciwosci_wody_pary(bazowa(u, Par_UklP::CISNIENIE_ODNIESIENIA),
                                              bazowa(u, Par_UklP::TEMPERATURA_ODNIESIENIA));
  // The factor 1000 puts the enthalpy in J/kg, e.g. 419 becomes 419000.
  w.entalpia *= 1000;
  return w;
}
