// The record chain of the media memory: reading it into the option lists, the lookups and the
// removal of a record.
#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

#include "bajty_le.h"
#include "jednostki/jednostki.h"
#include "media/media.h"
#include "plik/crc.h"
#include "sett_fp3.h"
#include "silnik/silnik.h"
#include "teksty/id_tekstow.h"
#include "teksty/komunikaty.h"
#include "teksty/napisy.h"
#include "teksty/teksty.h"
#include "uklady/wartosci_ukladu.h"
#include "wejscia/menu_wejsc.h"

namespace {

constexpr int TEKST_LINIOWA = 471, TEKST_PIERWIASTKOWA = 472, TEKST_Z_PLIKU = 473;
constexpr int TEKST_MEDIUM_W_UZYCIU = 659, TEKST_CHARAKTERYSTYKA_W_UZYCIU = 660;

// Bytes 18-19 hold the offset of a medium's second table count and are 0 for a characteristic, so
// any non-zero byte there marks a medium.
bool czy_medium(const std::uint8_t* rekord) {
  return rekord[18] != 0 || rekord[19] != 0;
}

// The table whose pair count is at offset `od` of the record; false when the record is too
// short to hold it.
bool czytaj_tabele(const std::uint8_t* rekord, std::size_t dlugosc, std::size_t od,
                   std::vector<para_liczb>& pary) {
  pary.clear();
  // The first test keeps dlugosc - od - 2 from wrapping. A 64-byte record with od 20 leaves 42
  // bytes: a count of 5 fits, a count of 6 does not.
  if (od + 2 > dlugosc) return false;
  const std::size_t n = czytaj16(rekord + od);
  if (n * 8 > dlugosc - od - 2) return false;
  const std::uint8_t* p = rekord + od + 2;
  for (std::size_t i = 0; i < n; ++i, p += 8)
    pary.emplace_back(czytaj_float(p), czytaj_float(p + 4));
  return true;
}

// The record of a stored id and its length; nullptr when none.
const std::uint8_t* rekord(std::uint8_t id, std::size_t& dlugosc) {
  const auto a = adres_rekordu(id);
  if (!a) return nullptr;
  const std::uint8_t* r = U().pamiec_mediow.data() + *a;
  dlugosc = czytaj16(r + 2);
  return r;
}

// A linear scan over the first liczba ids; with duplicate ids the earliest in sorted order wins.
std::uint8_t pozycja(const std::uint8_t* ids, std::uint8_t liczba, std::uint8_t id) {
  for (std::uint8_t i = 0; i < liczba; ++i)
    if (ids[i] == id) return std::uint8_t(i + 2);
  return 0;
}

// Fills one option list: two fixed options, the names, the import option, the end.
void buduj_liste(const std::vector<para_tekstu>& wpisy, int pierwsza, int druga, int ostatnia,
                 std::array<tekst_ref, DLUGOSC_LISTY_MEDIOW>& opcje,
                 std::array<std::uint8_t, NAJWIECEJ_REKORDOW>& ids,
                 std::array<std::array<char, 14>, NAJWIECEJ_REKORDOW>& nazwy) {
  // Cleared first, so the empty reference after the closing option ends the list. Names are cut to
  // 13 characters, leaving a terminating zero in each 14-byte slot, and the options point into
  // these slots.
  opcje.fill(tekst_ref());
  ids.fill(0);
  opcje[0] = T(pierwsza);
  opcje[1] = T(druga);
  std::size_t i = 0;
  for (; i < wpisy.size(); ++i) {
    nazwy[i].fill(0);
    std::copy_n(wpisy[i].first.begin(), std::min(wpisy[i].first.size(), nazwy[i].size() - 1),
                nazwy[i].begin());
    opcje[i + 2] = tekst_ref(nazwy[i].data());
    ids[i] = std::uint8_t(wpisy[i].second);
  }
  opcje[i + 2] = T(ostatnia);
}

}  // namespace

std::uint16_t suma_rekordu(const std::uint8_t* rekord, std::size_t dlugosc) {
  // Block 0 is summed last, starting from the sum of the later blocks, with the stored checksum in
  // its first two bytes left out.
  const std::size_t dalsze = dlugosc > ROZMIAR_BLOKU_REKORDU ? dlugosc - ROZMIAR_BLOKU_REKORDU : 0;
  const std::uint16_t bloki_dalsze = crc16(rekord + ROZMIAR_BLOKU_REKORDU, dalsze);
  return crc16(rekord + 2, ROZMIAR_BLOKU_REKORDU - 2, bloki_dalsze);
}

void czytaj_media(sett_fp3& u) {
  std::vector<para_tekstu> media, charakterystyki;
  const std::uint8_t* m = u.pamiec_mediow.data();
  const std::size_t rozmiar = u.pamiec_mediow.size();
  std::size_t poz = 0;
  // Each pass needs a whole block left. The length tests come before the checksum, so the sum
  // never reads past the memory; poz + 64 <= rozmiar keeps rozmiar - poz from wrapping.
  while (poz + ROZMIAR_BLOKU_REKORDU <= rozmiar) {
    const std::uint8_t* r = m + poz;
    const std::size_t dlugosc = czytaj16(r + 2);
    if (dlugosc == 0 || dlugosc % ROZMIAR_BLOKU_REKORDU != 0 || dlugosc > rozmiar - poz) break;
    if (suma_rekordu(r, dlugosc) != czytaj16(r)) break;
    auto& lista = czy_medium(r) ? media : charakterystyki;
    // More records of a kind than the lists hold cannot come from the device or the import; the
    // chain is cut there as at a damaged record.
    if (lista.size() >= NAJWIECEJ_REKORDOW) break;
    const char* nazwa = reinterpret_cast<const char*>(r + 5);
    lista.emplace_back(std::string(nazwa, strnlen(nazwa, DLUGOSC_NAZWY_REKORDU)), r[4]);
    poz += dlugosc;
  }
  // The end of the last accepted record; adres_rekordu, wolna_pamiec and the removal work only up
  // to here.
  u.dlugosc_mediow = std::uint32_t(poz);
  sortuj_teksty(media);
  sortuj_teksty(charakterystyki);
  u.liczba_mediow = std::uint8_t(media.size());
  u.liczba_charakterystyk = std::uint8_t(charakterystyki.size());
  buduj_liste(media, TEKST_WYBIERZ_MEDIUM, TEKST_WODA, TEKST_NOWE_MEDIUM, u.opcje_mediow,
              u.id_mediow, u.nazwy_mediow);
  buduj_liste(charakterystyki, TEKST_LINIOWA, TEKST_PIERWIASTKOWA, TEKST_Z_PLIKU,
              u.opcje_charakterystyk, u.id_charakterystyk, u.nazwy_charakterystyk);
}

std::uint8_t znajdz_medium(std::uint8_t id) {
  return pozycja(U().id_mediow.data(), U().liczba_mediow, id);
}

std::uint8_t znajdz_charakterystyke(std::uint8_t id) {
  return pozycja(U().id_charakterystyk.data(), U().liczba_charakterystyk, id);
}

std::uint8_t charakterystyka_opcji(std::uint8_t opcja) {
  const sett_fp3& u = U();
  // Options 0 and 1 are the fixed ones, and the option after the stored ones is the import; all
  // give 0. With 3 stored, option 4 gives the third id and option 5 gives 0.
  return opcja >= 2 && opcja - 2 < u.liczba_charakterystyk ? u.id_charakterystyk[opcja - 2] : 0;
}

std::optional<std::size_t> adres_rekordu(std::uint8_t id) {
  const sett_fp3& u = U();
  // Only the chain czytaj_media accepted: its records have sound lengths.
  const std::size_t koniec = std::min<std::size_t>(u.dlugosc_mediow, u.pamiec_mediow.size());
  for (std::size_t poz = 0; poz < koniec && poz + ROZMIAR_BLOKU_REKORDU <= koniec;) {
    const std::uint8_t* r = u.pamiec_mediow.data() + poz;
    // The id at byte 4 is compared before the length is read; the first record with that id wins,
    // and a zero length stops the walk instead of looping forever.
    if (r[4] == id) return poz;
    const std::size_t dlugosc = czytaj16(r + 2);
    if (dlugosc == 0) break;
    poz += dlugosc;
  }
  return std::nullopt;
}

std::size_t wolna_pamiec() {
  return ROZMIAR_PAMIECI_MEDIOW - std::min<std::size_t>(U().dlugosc_mediow, ROZMIAR_PAMIECI_MEDIOW);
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

bool tabele_medium_id(std::uint8_t id, tabele_medium& tabele) {
  std::size_t dlugosc = 0;
  const std::uint8_t* r = rekord(id, dlugosc);
  if (!r || !czy_medium(r)) return false;
  // The density count sits at 20, right after the header's offset field, and the enthalpy count at
  // the offset stored in bytes 18-19; both tables must fit in the record.
  return czytaj_tabele(r, dlugosc, 20, tabele.gestosc) &&
         czytaj_tabele(r, dlugosc, czytaj16(r + 18), tabele.entalpia);
}

bool pary_charakterystyki(std::uint8_t id, std::vector<para_liczb>& pary) {
  std::size_t dlugosc = 0;
  const std::uint8_t* r = rekord(id, dlugosc);
  return r && !czy_medium(r) && czytaj_tabele(r, dlugosc, 20, pary);
}

bool sprawdz_temperature(std::uint8_t id, float& temperatura) {
  tabele_medium t;
  if (!tabele_medium_id(id, t) || t.gestosc.empty()) return true;
  // The value is taken to kelvin through the unit and checked against the first and last kelvin of
  // the density table. With a table of 273.15 to 373.15 K, a value giving 393.15 K is out of range
  // and becomes the unit's value of 273.15 K.
  const jednostka c = jednostka_z_tabeli(szukaj_jednostki("\364C", false));
  const float k = na_si(c, temperatura);
  if (k >= t.gestosc.front().first && k <= t.gestosc.back().first) return true;
  temperatura = z_si(c, t.gestosc.front().first);
  return false;
}

cont_man::cont_man(std::uint8_t id_rekordu) : context(tekst(TEKST_USUN)), id(id_rekordu) {}

std::uint8_t cont_man::wykonaj(std::uint8_t n) {
  // Only item 0, the title, removes; the result is 0 when nothing changed and 2 after a removal.
  if (n != 0) return 0;
  sett_fp3& u = U();
  const auto a = adres_rekordu(id);
  if (!a) return 0;
  // Both in-use checks run before the memory is touched, so a refused removal leaves the chain as
  // it was.
  if (medium_w_uzyciu(id)) {
    komunikat_urzadzenia(tekst(TEKST_MEDIUM_W_UZYCIU), KOMUNIKAT_OK);
    return 0;
  }
  if (charakterystyka_w_uzyciu(id)) {
    komunikat_urzadzenia(tekst(TEKST_CHARAKTERYSTYKA_W_UZYCIU), KOMUNIKAT_OK);
    return 0;
  }
  // The chain stays contiguous; the freed tail reads as its end.
  std::uint8_t* m = u.pamiec_mediow.data();
  const std::size_t dlugosc = czytaj16(m + *a + 2);
  const std::size_t koniec = u.dlugosc_mediow;
  // With the chain ending at 320 and a 128-byte record at 64, the 128 bytes at 192 move down to 64
  // and bytes 192-319 are zeroed. The zero length at 192 then ends the chain when czytaj_media
  // rebuilds the lists and sets the length to 192.
  std::memmove(m + *a, m + *a + dlugosc, koniec - *a - dlugosc);
  std::fill(m + koniec - dlugosc, m + koniec, 0);
  czytaj_media(u);
  u.zapamietaj_zmiane();
  return 2;
}

void kontekst_rekordu(std::uint8_t id) {
  new cont_man(id);
}
