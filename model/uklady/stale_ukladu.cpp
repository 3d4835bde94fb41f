#include "uklady/stale_ukladu.h"

#include "jednostki/jednostki.h"
#include "parametry/opcja.h"
#include "uklady/pozycje_ukladu.h"
#include "uklady/uklad.h"
#include "uklady/wartosci_ukladu.h"

namespace {

// A quantity in SI read in the metric entry `nazwa`, which an imperial set keeps hidden.
stala_ukladu_t w_jednostce(float si, const char* nazwa) {
  const std::uint8_t kod = szukaj_jednostki(nazwa, true);
  return {z_si(jednostka_z_tabeli(kod), si), kod};
}

}  // namespace

stala_ukladu_t stala_ukladu(std::uint8_t s, std::uint8_t stala) {
  const Par_UklP* u = uklad_glowny(s);
  if (!u) return {};
  const float suchosc = wartosc_dziecka(u, Par_UklP::SUCHOSC_PARY) * 0.01f;
  switch (stala) {
    case STALA_CISNIENIE_NOMINALNE:
      return w_jednostce(wartosc_bazowa_dziecka(u, Par_UklP::CISNIENIE_NOMINALNE), "kPa|a");
    case STALA_ENTALPIA_ODNIESIENIA:
      return w_jednostce(wlasciwosci_odniesienia(s).entalpia, "kJ/kg");
    case STALA_TEMPERATURA_GAZU:
      return w_jednostce(wartosc_bazowa_dziecka(u, Par_UklP::TEMPERATURA_GAZU), "\364C");
    case STALA_OBJETOSC_GAZU: {
      // The gas's volume at normal conditions per kilogram turns a mass flow into a normal
      // volume flow; the device names the unit "Cm3/kg", the table's normal volume entry.
      const float gestosc = gestosc_gazu(s, false);
      return w_jednostce(gestosc > 0 ? 1 / gestosc : 0, "Nm\263/kg");
    }
    case STALA_WSPOLCZYNNIK_GAZU:
      return w_jednostce(gestosc_gazu(s, true), "Kss/mm");
    case STALA_CISNIENIE_GAZU:
      return w_jednostce(wartosc_bazowa_dziecka(u, Par_UklP::CISNIENIE_GAZU), "kPa|a");
    case STALA_SUCHOSC:
      return {suchosc, 0};
    case STALA_WILGOTNOSC:
      return {1 - suchosc, 0};
    default:
      return {};
  }
}
