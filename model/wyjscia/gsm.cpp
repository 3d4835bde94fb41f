/*
 * Builds the text-message group: the SIM PIN, a gapless list of up to ten phone numbers and the
 * periodic report with its archived values, totalisers and schedule. Par_SIM and Par_NrTel turn
 * the shared edit text into their stored values in edycja and zatwierdz, checking the typed text
 * and showing a notice when it is refused. Par_NrTel keeps the numbers in one fixed block, 16
 * bytes per row followed by spare bytes, and moves the whole block through the Kursor. Par_Raport
 * shows the day and hour items only for the sending option that uses them.
 */
#include "wyjscia/gsm.h"

#include <algorithm>
#include <cstring>

#include "parametry/liczba_listy.h"
#include "sett_fp3.h"
#include "teksty/id_tekstow.h"
#include "teksty/komunikaty.h"

namespace {
constexpr int TEKST_WIADOMOSCI_SMS = 33, TEKST_PIN_4_CYFRY = 599, TEKST_NUMERY = 600,
              TEKST_NIEZNANE = 602, TEKST_LACZENIE = 604, TEKST_NAGLOWEK = 606, TEKST_RAPORT = 608,
              TEKST_NUMER_ZA_DLUGI = 610, TEKST_TYLKO_CYFRY = 611, TEKST_WARTOSCI = 612,
              TEKST_SUMATORY = 613, TEKST_WYSYLANIE = 614, TEKST_DZIEN_TYGODNIA = 619;
constexpr std::uint8_t OPCJA_PIN = 1;
constexpr std::size_t NAJDLUZSZY_NUMER = 15;

const tekst_ref PODPOWIEDZI_GSM[] = {T(596), T(601), T(603), T(605), T(607), T(609), tekst_ref()};
static_assert(std::size(PODPOWIEDZI_GSM) == Par_GSM::LICZBA_POZYCJI + 1);
const tekst_ref OPCJE_PIN[] = {T(598), T(597), tekst_ref()};
const tekst_ref TAK_NIE[] = {T(TEKST_TAK_PORTU), T(TEKST_NIE_PORTU), tekst_ref()};
const tekst_ref OPCJE_WYSYLANIA[] = {T(615), T(616), T(617), T(618), tekst_ref()};
const tekst_ref DNI_TYGODNIA[] = {T(620), T(621), T(622), T(623),
                                  T(624), T(625), T(626), tekst_ref()};

// The start is clamped to the length, so an offset past the end checks an empty range, which
// counts as all digits.
bool same_cyfry(const std::string& t, std::size_t od) {
  return std::all_of(t.begin() + std::ptrdiff_t(std::min(od, t.size())), t.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}
}  // namespace

Par_SIM::Par_SIM() : Par_Liczba("PIN", OPCJE_PIN, OPCJA_PIN, 0, 4, 0, 0, 9999) {}

void Par_SIM::edycja() {
  sett_fp3& u = U();
  // Modes below TRYB_LICZBA are left to Par_Liczba; only the number entry is handled here.
  if (u.tryb_edycji < TRYB_LICZBA) return Par_Liczba::edycja();
  if (wybrana == OPCJA_PIN) {
    // A stored PIN is shown masked, never as its digits.
    u.wartosc_tekst = "****";
  } else {
    // With no PIN option chosen the field shows empty and drops flag 2, as Par_NrTel does for rows
    // that take no number.
    u.flagi_elm &= ~2;
    u.wartosc_tekst.clear();
  }
}

std::uint8_t Par_SIM::zatwierdz() {
  sett_fp3& u = U();
  if (u.tryb_edycji < TRYB_LICZBA) return Par_Liczba::zatwierdz();
  const char* wpisany = u.wpisany_tekst;
  if (!wpisany) return cd_odswiez;
  const std::string pin = wpisany;
  // Exactly four digits, so std::stoi cannot fail; "0042" is stored as 42.
  if (pin.size() != 4 || !same_cyfry(pin, 0)) {
    komunikat_urzadzenia(tekst(TEKST_PIN_4_CYFRY), 1);
    return cd_odswiez;
  }
  const float stara = wartosc;
  wartosc = float(std::stoi(pin));
  return wartosc == stara ? cd_odswiez : cd_odswiez_pelne;
}

void Par_NrTel::domyslna() {
  // The spare bytes are cleared with the numbers.
  blok_.fill(0);
  liczba = 0;
}

int Par_NrTel::przenies(Kursor& k, std::uint8_t flagi) {
  przenies_rekord(k, flagi & PRZ_ZAPIS);
  return 0;
}

void Par_NrTel::przenies_rekord(Kursor& k, bool zapis) {
  k.przenies(blok_.data(), blok_.size(), zapis);
  k.bajt(liczba, zapis);
  // A damaged image may count more numbers than there are rows.
  if (!zapis) liczba = std::min<std::uint8_t>(liczba, LICZBA_NUMEROW);
}

std::string Par_NrTel::numer(std::size_t r) const {
  if (r >= liczba) return {};
  const char* p = blok_.data() + r * DLUGOSC_NUMERU;
  // The slot is 16 bytes and at most 15 are read, so a slot without a terminator still ends inside
  // its own row.
  return std::string(p, strnlen(p, NAJDLUZSZY_NUMER));
}

void Par_NrTel::ustaw_numer(std::size_t r, const std::string& t) {
  char* p = blok_.data() + r * DLUGOSC_NUMERU;
  // Clearing the whole slot before copying at most 15 characters keeps its last byte zero.
  std::memset(p, 0, DLUGOSC_NUMERU);
  std::memcpy(p, t.data(), std::min(t.size(), NAJDLUZSZY_NUMER));
}

bool Par_NrTel::raport(std::string& linia) {
  linia = std::string(nazwa_linii) + " -> ";
  for (std::size_t r = 0; r < liczba; ++r) linia += (r ? ", " : "") + numer(r);
  return true;
}

void Par_NrTel::edycja() {
  sett_fp3& u = U();
  const std::uint8_t r = u.tryb_edycji;
  u.wartosc_tekst = numer(r);
  // Only the rows holding a number and the first empty one take a number.
  if (r > liczba || r >= LICZBA_NUMEROW) u.flagi_elm &= ~2;
}

std::uint8_t Par_NrTel::zatwierdz() {
  sett_fp3& u = U();
  const char* wpisany = u.wpisany_tekst;
  if (!wpisany || u.tryb_edycji >= LICZBA_NUMEROW) return cd_odswiez;
  const std::string t = wpisany;
  if (t.size() > NAJDLUZSZY_NUMER) {
    komunikat_urzadzenia(tekst(TEKST_NUMER_ZA_DLUGI), 1);
    return cd_odswiez;
  }
  if (!same_cyfry(t, !t.empty() && t[0] == '+' ? 1 : 0)) {
    komunikat_urzadzenia(tekst(TEKST_TYLKO_CYFRY), 1);
    return cd_odswiez;
  }
  // A number typed beyond the list joins it, so the list never has gaps.
  const std::size_t r = std::min<std::size_t>(u.tryb_edycji, liczba);
  const std::uint8_t stara_liczba = liczba;
  if (t.empty()) {
    if (r == liczba) return cd_odswiez;
    // Deleting row 1 of three moves row 2 up and then clears the old last row; numer(n + 1) still
    // reads it because liczba drops only afterwards.
    for (std::size_t n = r; n + 1 < liczba; ++n) ustaw_numer(n, numer(n + 1));
    ustaw_numer(--liczba, "");
  } else {
    // A new number at the end of a full list is ignored.
    if (r == liczba && liczba == LICZBA_NUMEROW) return cd_odswiez;
    if (r == liczba) ++liczba;
    ustaw_numer(r, t);
  }
  // An edit that keeps the count gets the full refresh; one that adds or removes a row gets the
  // frame refresh.
  return liczba == stara_liczba ? cd_odswiez_pelne : cd_odswiez_ramke;
}

Par_Raport::Par_Raport() : Par_Gr(tekst(TEKST_RAPORT), LICZBA_POZYCJI) {
  // Values use the first 16 bytes of pola and totalisers the bytes after them; neither list caps
  // how many items are chosen.
  wstaw(WARTOSCI, new Par_ArWyn(tekst(TEKST_WARTOSCI), pola.data(), Par_ArPola::BEZ_LIMITU));
  wstaw(SUMATORY, new Par_ArSum(tekst(TEKST_SUMATORY), pola.data() + Par_ArPola::ROZMIAR,
                                Par_ArPola::BEZ_LIMITU));
  wstaw(WYSYLANIE, new Par_Opcja(tekst(TEKST_WYSYLANIE), OPCJE_WYSYLANIA));
  wstaw(DZIEN_TYGODNIA, new Par_Opcja(tekst(TEKST_DZIEN_TYGODNIA), DNI_TYGODNIA));
  wstaw(DZIEN, new Par_LiczLis(tekst(TEKST_DZIEN)));
  wstaw(GODZINA, new Par_LiczLis(tekst(TEKST_GODZINA), 2, 0, 23));
}

bool Par_Raport::widoczna(std::uint8_t i) {
  // Day of week shows only for weekly sending, day only for monthly, and hour for every option
  // except on demand.
  const std::uint8_t w = opcja_dziecka(this, WYSYLANIE);
  switch (i) {
    case DZIEN_TYGODNIA:
      return w == CO_TYDZIEN;
    case DZIEN:
      return w == CO_MIESIAC;
    case GODZINA:
      return w != NA_ZADANIE;
    default:
      return i < LICZBA_POZYCJI;
  }
}

Par_GSM::Par_GSM() : Par_Gr(tekst(TEKST_WIADOMOSCI_SMS), LICZBA_POZYCJI, PODPOWIEDZI_GSM) {
  wstaw(PIN, new Par_SIM());
  wstaw(NUMERY, new Par_NrTel(tekst(TEKST_NUMERY)));
  wstaw(NIEZNANE, new Par_Opcja(tekst(TEKST_NIEZNANE), TAK_NIE));
  wstaw(LACZENIE, new Par_Opcja(tekst(TEKST_LACZENIE), TAK_NIE));
  wstaw(NAGLOWEK, new Par_Opcja(tekst(TEKST_NAGLOWEK), TAK_NIE));
  wstaw(RAPORT, new Par_Raport());
}
