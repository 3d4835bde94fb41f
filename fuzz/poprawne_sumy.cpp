/*
 * Turns arbitrary bytes into a settings file whose media length, checksums and check byte agree,
 * then hands it to the loader with its messages answered unseen. Each sum is written only after
 * the bytes it covers are final.
 */
#include "poprawne_sumy.h"

#include <algorithm>

#include "bajty_le.h"
#include "plik/crc.h"
#include "plik/plik_ustawien.h"
#include "sett_fp3.h"

namespace {

bajty z_poprawnymi_sumami(const std::uint8_t* dane, std::size_t n) {
  bajty plik(dane, dane + n);
  std::size_t dl_nazwy = 0;
  while (dl_nazwy < plik.size() && dl_nazwy < NAJDLUZSZA_NAZWA_WERSJI && plik[dl_nazwy] != 0)
    ++dl_nazwy;
  // Without a name that ends inside the bytes, or with too few bytes behind it for the fixed part,
  // the bytes go to the loader unchanged.
  if (dl_nazwy >= plik.size() || plik.size() < dl_nazwy + STALA_CZESC_PLIKU) return plik;
  const std::size_t nadmiar = plik.size() - dl_nazwy - STALA_CZESC_PLIKU;
  // Example: 200 surplus bytes give a 192-byte media area, capped at ROZMIAR_PAMIECI_MEDIOW; the
  // other 8 bytes are erased next.
  const std::size_t l = std::min<std::size_t>(nadmiar / 64 * 64, ROZMIAR_PAMIECI_MEDIOW);
  plik.erase(plik.begin() + std::ptrdiff_t(dl_nazwy + 4 + l),
             plik.begin() + std::ptrdiff_t(dl_nazwy + 4 + nadmiar));
  std::uint8_t* media = plik.data() + dl_nazwy + 4;
  pisz16(media - 2, std::uint32_t(l));
  pisz16(media + l, crc16(media, l));
  std::uint8_t* uzytkownicy = media + l + 2;
  pisz16(uzytkownicy + POZYCJA_SUMY_UZYTKOWNIKOW, suma_uzytkownikow(uzytkownicy));
  std::uint8_t* obraz = uzytkownicy + ROZMIAR_BLOKU_UZYTKOWNIKOW;
  pisz16(obraz + ROZMIAR_OBRAZU - 2, suma_obrazu(obraz, DODATEK_SUMY_OBRAZU));
  // Runs last because it covers the image sum written just above, chained after a crc7 of the
  // name.
  plik[dl_nazwy + 1] = crc7(obraz + ROZMIAR_OBRAZU - 2, 2, crc7(plik.data(), dl_nazwy));
  return plik;
}

}  // namespace

std::unique_ptr<sett> wczytaj_z_poprawnymi_sumami(const std::uint8_t* dane, std::size_t n) {
  static const bool cicho = [] {
    ustaw_obsluge_komunikatow([](const std::string&, int) { return true; });
    return true;
  }();
  (void)cicho;
  return wczytaj_ustawienia(z_poprawnymi_sumami(dane, n));
}
