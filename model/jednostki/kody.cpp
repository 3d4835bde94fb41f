// A value's or an input's unit lives in its unit parameter; until a value has its object, its
// code names nothing.
#include "jednostki/kody.h"

#include "jednostki/par_jedn.h"
#include "wartosci/wartosci.h"
#include "wejscia/menu_wejsc.h"
#include "wejscia/wejscie.h"

namespace {
Par_JednL* jednostka_z_kodu(std::uint8_t kod) {
  if (kod >= KOD_WARTOSCI) return jednostka_wartosci(std::uint8_t(kod - KOD_WARTOSCI));
  return kod >= KOD_WEJSCIA ? wartosc_wejscia(std::uint8_t(kod - KOD_WEJSCIA)) : nullptr;
}
}  // namespace

std::string tekst_jednostki(std::uint8_t kod) {
  // An input names the unit its transmitter measures in.
  if (kod >= KOD_WEJSCIA && kod < KOD_WARTOSCI)
    if (Par_Wej* w = daj_wejscie(std::uint8_t(kod - KOD_WEJSCIA))) return w->tekst_jednostki();
  if (Par_JednL* j = jednostka_z_kodu(kod)) return j->tekst_jednostki();
  const wpis_jednostki* w = kod < KOD_WEJSCIA ? wpis_tabeli(kod) : nullptr;
  return w ? w->tekst : "";
}

jednostka jednostka_kodu(std::uint8_t kod) {
  if (Par_JednL* j = jednostka_z_kodu(kod)) return j->daj_jednostke();
  return kod < KOD_WEJSCIA ? jednostka_z_tabeli(kod) : jednostka{};
}

std::uint8_t kod_jednostki_wartosci(std::uint8_t v) {
  return std::uint8_t(KOD_WARTOSCI + v);
}

std::uint8_t kod_jednostki_wejscia(std::uint8_t n) {
  return std::uint8_t(KOD_WEJSCIA + n);
}
