// Answers the tree gets about values and measuring systems. The value and measuring-system
// objects register in the settings set; until a value has its object, it belongs to no system.
#include "drzewo/zaczepy.h"

#include "bajty_le.h"
#include "jednostki/jednostki.h"
#include "jednostki/par_jedn.h"
#include "media/media.h"
#include "parametry/przypisanie.h"
#include "sett_fp3.h"
#include "uzytkownicy/uzytkownicy.h"
#include "wejscia/menu_wejsc.h"
#include "wejscia/wejscie.h"

void dopisz_nazwe_ukladu(std::string& bufor, std::uint8_t uklad) {
  // The "$" stands for the application letter.
  if (!bufor.empty() && bufor.back() == '$' && uklad < 6) bufor.back() = "ABCXYZ"[uklad];
}

// Codes from KOD_WEJSCIA on stand for the unit of an input, which is that of the value it
// carries, from KOD_WARTOSCI on for the unit of a value.
constexpr std::uint8_t KOD_WEJSCIA = 128, KOD_WARTOSCI = KOD_WEJSCIA + 12;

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

bool wejscie_przypisane(std::uint8_t n) {
  return biezace_ustawienia && U().przyp && U().przyp->najwyzsza(n) != BRAK_WARTOSCI;
}

std::uint8_t liczba_w_bazie(bool charakterystyki) {
  if (!biezace_ustawienia) return 0;
  return charakterystyki ? U().liczba_charakterystyk : U().liczba_mediow;
}

bool wpis_w_bazie(bool charakterystyki, std::uint8_t n, wpis_bazy& wpis) {
  if (n >= liczba_w_bazie(charakterystyki)) return false;
  const sett_fp3& u = U();
  wpis.nazwa = (charakterystyki ? u.nazwy_charakterystyk : u.nazwy_mediow)[n].data();
  wpis.id = (charakterystyki ? u.id_charakterystyk : u.id_mediow)[n];
  const auto a = adres_rekordu(wpis.id);
  wpis.dlugosc = a ? czytaj16(u.pamiec_mediow.data() + *a + 2) : 0;
  return true;
}

void kontekst_rekordu(std::uint8_t id) {
  new cont_man(id);
}
