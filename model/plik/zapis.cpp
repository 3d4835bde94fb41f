// Writing a settings set to bytes.
#include "bajty_le.h"
#include "plik/crc.h"
#include "plik/plik_ustawien.h"
#include "sett_fp3.h"

namespace {
// A name missing from the table gives addend 0.
std::uint16_t dodatek_wersji(const char* nazwa) {
  for (const wpis_wersji* w = tabela_wersji; w->nazwa; ++w)
    if (std::string_view(w->nazwa) == nazwa) return w->dodatek_sumy;
  return 0;
}
}  // namespace

// Writes the name, a zero, the check byte, the media length low byte first, the media, their CRC,
// the users block and the image, matching the reader's offsets.
bajty sett_fp3::zapisz() {
  biezace_ustawienia = this;
  oznacz_zapisany();
  const std::string nazwa = nazwa_wersji();
  // The image checksum goes into the image's last two bytes before the check byte is taken,
  // because the check byte covers the name and those two bytes.
  const std::uint16_t suma = suma_obrazu(obraz_ustawien.data(), dodatek_wersji(nazwa.c_str()));
  pisz16(obraz_ustawien.data() + ROZMIAR_OBRAZU - 2, suma);

  const std::uint8_t* nazwa_bajty = reinterpret_cast<const std::uint8_t*>(nazwa.data());
  const std::uint8_t kontrolny =
      crc7(obraz_ustawien.data() + ROZMIAR_OBRAZU - 2, 2, crc7(nazwa_bajty, nazwa.size()));

  // The length is clamped to the memory, so a larger count never reads past it.
  const std::size_t l = std::min<std::size_t>(dlugosc_mediow, ROZMIAR_PAMIECI_MEDIOW);
  bajty plik;
  plik.reserve(nazwa.size() + STALA_CZESC_PLIKU + l);
  plik.insert(plik.end(), nazwa_bajty, nazwa_bajty + nazwa.size());
  plik.push_back(0);
  plik.push_back(kontrolny);
  plik.push_back(std::uint8_t(l));
  plik.push_back(std::uint8_t(l >> 8));
  plik.insert(plik.end(), pamiec_mediow.begin(), pamiec_mediow.begin() + std::ptrdiff_t(l));
  const std::uint16_t suma_mediow = crc16(pamiec_mediow.data(), l);  // 0xFFFF over no bytes
  plik.push_back(std::uint8_t(suma_mediow));
  plik.push_back(std::uint8_t(suma_mediow >> 8));
  auto blok = pakuj_uzytkownikow(*this);
  // Packing leaves the checksum bytes zero; they are filled here over the 392 bytes before them.
  pisz16(blok.data() + POZYCJA_SUMY_UZYTKOWNIKOW, suma_uzytkownikow(blok.data()));
  plik.insert(plik.end(), blok.begin(), blok.end());
  plik.insert(plik.end(), obraz_ustawien.begin(), obraz_ustawien.end());
  return plik;
}
