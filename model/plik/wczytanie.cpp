// Reading settings-set bytes: every check before anything is created.
#include <algorithm>
#include <cstring>

#include "bajty_le.h"
#include "media/media.h"
#include "plik/crc.h"
#include "plik/plik_ustawien.h"
#include "sett_fp3.h"
#include "teksty/komunikaty.h"
#include "teksty/teksty.h"

namespace {

constexpr int TEKST_NIEZNANA_WERSJA = 629, TEKST_ZLY_FORMAT = 630;
constexpr std::size_t BAJT_JEDNOSTEK = 106;  // the root's unit-system line in the image

const wpis_wersji* znajdz_wersje(const std::string& nazwa) {
  for (const wpis_wersji* w = tabela_wersji; w->nazwa; ++w)
    if (nazwa == w->nazwa) return w;
  return nullptr;
}

std::unique_ptr<sett> odmowa(int tekst_id) {
  komunikat_urzadzenia(tekst(tekst_id), KOMUNIKAT_OK);
  return nullptr;
}

}  // namespace

std::unique_ptr<sett> wczytaj_ustawienia(bajty plik) {
  // The name ends at its zero within the first 29 bytes.
  std::size_t n = 0;
  while (n < plik.size() && n < NAJDLUZSZA_NAZWA_WERSJI && plik[n] != 0) ++n;
  if (n >= plik.size() || plik[n] != 0) return odmowa(TEKST_ZLY_FORMAT);
  if (plik.size() < n + STALA_CZESC_PLIKU) return odmowa(TEKST_ZLY_FORMAT);

  const std::uint8_t* suma_obrazu_w_pliku = plik.data() + plik.size() - 2;
  const std::uint8_t kontrolny = crc7(suma_obrazu_w_pliku, 2, crc7(plik.data(), n));
  if (kontrolny != plik[n + 1]) return odmowa(TEKST_ZLY_FORMAT);

  std::string nazwa(reinterpret_cast<const char*>(plik.data()), n);
  int blad = TEKST_ZLY_FORMAT;
  const wpis_wersji* wersja = znajdz_wersje(nazwa);
  if (!wersja) {
    // A name that differs only in its version number is tried as the current version.
    if (nazwa.size() >= 4) nazwa.replace(nazwa.size() - 4, 4, "2.00");
    blad = TEKST_NIEZNANA_WERSJA;
    wersja = znajdz_wersje(nazwa);
    if (!wersja) return odmowa(blad);
  }

  const std::size_t l = czytaj16(plik.data() + n + 2);
  if (l % ROZMIAR_BLOKU_REKORDU != 0 || l > ROZMIAR_PAMIECI_MEDIOW ||
      plik.size() != n + STALA_CZESC_PLIKU + l ||
      plik.size() - n - 400 - l != wersja->rozmiar_obrazu)
    return odmowa(blad);

  const std::uint8_t* media = plik.data() + n + 4;
  if (crc16(media, l) != czytaj16(plik.data() + n + 4 + l)) return odmowa(blad);

  const std::uint8_t* blok = plik.data() + n + 6 + l;
  const std::uint8_t* obraz = blok + ROZMIAR_BLOKU_UZYTKOWNIKOW;
  if (suma_obrazu(obraz, wersja->dodatek_sumy) != czytaj16(plik.data() + plik.size() - 2) ||
      suma_uzytkownikow(blok) != czytaj16(blok + POZYCJA_SUMY_UZYTKOWNIKOW))
    return odmowa(blad);

  int typ = wersja->typ;
  if (typ != K740_METRYCZNY && typ != R740_METRYCZNY) return nullptr;
  if (obraz[BAJT_JEDNOSTEK] != 0) ++typ;

  auto u = std::make_unique<sett_fp3>(typ);
  std::memcpy(u->obraz_ustawien.data(), obraz, ROZMIAR_OBRAZU);
  rozpakuj_uzytkownikow(*u, blok);
  std::memcpy(u->pamiec_mediow.data(), media, l);
  // An empty record head ends the chain; a full memory has no room for one and needs none.
  std::fill_n(u->pamiec_mediow.begin() + std::ptrdiff_t(l),
              std::min<std::size_t>(ROZMIAR_BLOKU_REKORDU, ROZMIAR_PAMIECI_MEDIOW - l), 0);
  u->dlugosc_mediow = std::uint32_t(l);
  u->starsza_wersja_ = wersja->starsza;
  u->powiaz_drzewo();
  u->zakoncz_kreator();
  u->zeruj_historie();
  return u;
}
