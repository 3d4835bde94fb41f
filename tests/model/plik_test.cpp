// Settings-set bytes: layout, checksums, every refusal of the loader.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "komunikaty_rejestr.h"
#include "media_rekord.h"
#include "plik/crc.h"
#include "plik/plik_ustawien.h"
#include "sett_fp3.h"

namespace {

// Length of the version name "K740 v2.00"; the name's terminating zero sits at index N, so every
// field offset below is counted from N.
constexpr std::size_t N = 10;  // "K740 v2.00"
// Size of a file with no media. The offsets the tests use give the layout: name and zero, check
// byte, 2-byte media length, media, 2-byte media checksum, users block with its checksum up to N +
// 400 plus media length, then the image, whose last two bytes are its checksum.
constexpr std::size_t ROZMIAR_BEZ_MEDIOW = N + 11664;

// Reads a little-endian 16-bit field; bytes 0x34, 0x12 at i give 0x1234.
std::uint16_t czytaj16(const bajty& b, std::size_t i) {
  return std::uint16_t(b[i] | (b[i + 1] << 8));
}

// Makes a deliberately edited file consistent again: image checksum and check byte.
void popraw_sumy(bajty& plik, std::uint16_t dodatek = DODATEK_SUMY_OBRAZU) {
  // The name's length is found by scanning for its zero, so the file must contain one.
  std::size_t n = 0;
  while (plik[n] != 0) ++n;
  // The image is the last ROZMIAR_OBRAZU bytes, whatever the name and media lengths.
  const std::size_t obraz = plik.size() - ROZMIAR_OBRAZU;
  // The image checksum must be recomputed first, because the check byte covers the bytes it
  // produces.
  const std::uint16_t s = suma_obrazu(plik.data() + obraz, dodatek);
  plik[plik.size() - 2] = std::uint8_t(s);
  plik[plik.size() - 1] = std::uint8_t(s >> 8);
  // The check byte is crc7 over the name without its zero, continued over the two image-checksum
  // bytes. It therefore binds the name to the image.
  plik[n + 1] = crc7(plik.data() + plik.size() - 2, 2, crc7(plik.data(), n));
}

// The file with another version name, made consistent.
bajty z_nazwa(const bajty& plik, const std::string& nazwa) {
  bajty b(nazwa.begin(), nazwa.end());
  // The old name is assumed to be N bytes long; its zero at index N becomes the new name's
  // terminator.
  b.insert(b.end(), plik.begin() + std::ptrdiff_t(N), plik.end());
  popraw_sumy(b);
  return b;
}

bajty zapisany(int typ) {
  return nowe_ustawienia(typ)->zapisz();
}

TEST(Sumy, CheckValuesOverAbcAndContinuation) {
  const std::uint8_t abc[] = {'a', 'b', 'c'};
  EXPECT_EQ(crc7(abc, 3), 0xBE);
  EXPECT_EQ(crc16(abc, 3), 0x4957);
  // The third argument continues a checksum: crc7 over "ab" carried into "c" equals crc7 over
  // "abc".
  EXPECT_EQ(crc7(abc + 2, 1, crc7(abc, 2)), 0xBE);
  EXPECT_EQ(crc16(abc + 1, 2, crc16(abc, 1)), 0x4957);
}

// CRC-16 by its definition: one bit at a time, register in the Modbus order.
std::uint16_t crc16_bitami(const std::uint8_t* dane, std::size_t n, std::uint16_t poprzedni) {
  // The CRC value holds the register with its bytes swapped, so the bytes are swapped on entry and
  // on exit; 0xA001 is the reflected polynomial stepped one bit at a time.
  std::uint16_t r = std::uint16_t((poprzedni >> 8) | (poprzedni << 8));
  for (std::size_t i = 0; i < n; ++i) {
    r ^= dane[i];
    for (int b = 0; b < 8; ++b)
      r = (r & 1) ? std::uint16_t((r >> 1) ^ 0xA001) : std::uint16_t(r >> 1);
  }
  return std::uint16_t((r >> 8) | (r << 8));
}

TEST(Sumy, Crc16AgreesWithItsBitwiseDefinitionForEveryLengthStartAndSplit) {
  // A fixed seed keeps any failing length reproducible.
  std::mt19937 los(740);
  bajty dane(300);
  for (auto& b : dane) b = std::uint8_t(los());
  const bajty zera(300, 0), jedynki(300, 0xFF);
  // Random, all-zero and all-0xFF data, each with three start values and every length from 0 to
  // 300, including the empty run.
  for (const bajty* d : std::initializer_list<const bajty*>{&dane, &zera, &jedynki})
    for (std::uint16_t start : {std::uint16_t(0xFFFF), std::uint16_t(0), std::uint16_t(0x1D0F)})
      for (std::size_t n = 0; n <= d->size(); ++n)
        ASSERT_EQ(crc16(d->data(), n, start), crc16_bitami(d->data(), n, start))
            << n << " from " << start;
  // Continued from a piece of any length, and from an unaligned start.
  for (std::size_t n = 0; n <= 40; ++n)
    for (std::size_t k = 0; k <= n; ++k)
      ASSERT_EQ(crc16(dane.data() + 1 + k, n - k, crc16(dane.data() + 1, k)),
                crc16_bitami(dane.data() + 1, n, 0xFFFF))
          << n << " split at " << k;
}

TEST(Plik, NewSetLaysOutItsFields) {
  for (int typ : {6, 7, 8, 9}) {
    const bajty b = zapisany(typ);
    ASSERT_EQ(b.size(), ROZMIAR_BEZ_MEDIOW) << typ;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data())),
              typ < 8 ? "K740 v2.00" : "R740 v2.00");
    // With no media, the media checksum field reads 0xFFFF while the length field reads 0.
    EXPECT_EQ(b[N], 0);
    // The check byte always has its top bit set.
    EXPECT_EQ(b[N + 1] & 0x80, 0x80);
    EXPECT_EQ(czytaj16(b, N + 2), 0);       // media length
    EXPECT_EQ(czytaj16(b, N + 4), 0xFFFF);  // media checksum of no media
    const std::size_t uzytkownicy = N + 6;
    EXPECT_EQ(b[uzytkownicy], 0);  // no user
    EXPECT_EQ(b[uzytkownicy + 378] | (b[uzytkownicy + 379] << 8) | (b[uzytkownicy + 380] << 16),
              3846258);
    // The unit-system byte in the image is 1 only for types 7 and 9.
    EXPECT_EQ(b[N + 400 + 106], typ == 7 || typ == 9 ? 1 : 0);
  }
}

// Saving must be deterministic, and a load must restore the set so exactly that saving it again
// reproduces the file, with no message logged.
TEST(Plik, SavingTwiceAndLoadingThenSavingGiveTheSameBytes) {
  RejestrKomunikatow rejestr;
  for (int typ : {6, 7, 8, 9}) {
    auto s = nowe_ustawienia(typ);
    const bajty pierwszy = s->zapisz();
    EXPECT_EQ(s->zapisz(), pierwszy);
    auto w = wczytaj_ustawienia(pierwszy);
    ASSERT_NE(w, nullptr) << typ;
    EXPECT_EQ(w->typ_urzadzenia(), typ);
    EXPECT_FALSE(w->zmieniony());
    EXPECT_FALSE(w->starsza_wersja());
    EXPECT_EQ(w->zapisz(), pierwszy);
  }
  EXPECT_TRUE(rejestr.komunikaty.empty());
}

TEST(Plik, LoadedSetStartsInEditorMode) {
  auto w = wczytaj_ustawienia(zapisany(8));
  auto& u = static_cast<sett_fp3&>(*w);
  EXPECT_EQ(u.tryb_kreatora, 0);
  EXPECT_EQ(u.grupa_ekranow, 1);
}

TEST(Plik, MediaAndUsersTravelWithTheSet) {
  auto s = nowe_ustawienia(6);
  auto& u = static_cast<sett_fp3&>(*s);
  for (std::size_t i = 22; i < 128; ++i) u.pamiec_mediow[i] = std::uint8_t(i * 7);
  wpisz_rekord_charakterystyki(u, 0, 128, 128);
  std::strcpy(u.uzytkownicy[3].nazwa, "Anna");
  u.uzytkownicy[3].kod = 0x123456;
  u.uzytkownicy[3].prawa = 0xABCDEF;  // the file keeps the low 16 bits
  u.kod_administratora = 42;
  const bajty b = s->zapisz();
  ASSERT_EQ(b.size(), ROZMIAR_BEZ_MEDIOW + 128);
  auto w = wczytaj_ustawienia(b);
  ASSERT_NE(w, nullptr);
  auto& v = static_cast<sett_fp3&>(*w);
  EXPECT_EQ(v.dlugosc_mediow, 128u);
  EXPECT_TRUE(
      std::equal(v.pamiec_mediow.begin(), v.pamiec_mediow.begin() + 128, u.pamiec_mediow.begin()));
  // Memory past the stored media length stays zero after a load.
  EXPECT_EQ(v.pamiec_mediow[128], 0);
  EXPECT_STREQ(v.uzytkownicy[3].nazwa, "Anna");
  EXPECT_EQ(v.uzytkownicy[3].kod, 0x123456u);
  // Only 0xCDEF of 0xABCDEF survives, the low 16 bits.
  EXPECT_EQ(v.uzytkownicy[3].prawa, 0xCDEFu);
  EXPECT_EQ(v.kod_administratora, 42u);
  EXPECT_EQ(w->zapisz(), b);
}

// The boundary case: media filling the whole media memory must still load.
TEST(Plik, SetWithAFullMediaMemoryOpensAgain) {
  auto s = nowe_ustawienia(6);
  auto& u = static_cast<sett_fp3&>(*s);
  wpisz_rekord_charakterystyki(u, 0, ROZMIAR_PAMIECI_MEDIOW, 128);
  const bajty b = s->zapisz();
  ASSERT_EQ(b.size(), ROZMIAR_BEZ_MEDIOW + ROZMIAR_PAMIECI_MEDIOW);
  auto w = wczytaj_ustawienia(b);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(static_cast<sett_fp3&>(*w).dlugosc_mediow, ROZMIAR_PAMIECI_MEDIOW);
  EXPECT_EQ(w->zapisz(), b);
}

TEST(Plik, OneChangedByteIsRefusedAndNothingOpens) {
  auto s = nowe_ustawienia(6);
  auto& u = static_cast<sett_fp3&>(*s);
  wpisz_rekord_charakterystyki(u, 0, 64, 128);
  const bajty dobry = s->zapisz();
  // Offsets assume 64 media bytes, so every field after the media shifts by 64.
  const std::size_t miejsca[] = {N + 1,                  // check byte
                                 N + 4 + 10,             // media
                                 N + 4 + 64,             // media checksum
                                 N + 6 + 64 + 20,        // users block
                                 N + 6 + 64 + 393,       // users checksum
                                 N + 400 + 64 + 500,     // image
                                 N + 400 + 64 + 11262};  // image checksum
  for (std::size_t m : miejsca) {
    RejestrKomunikatow rejestr;
    bajty zly = dobry;
    // A single bit flip in any region must be caught by that region's checksum.
    zly[m] ^= 0x10;
    EXPECT_EQ(wczytaj_ustawienia(zly), nullptr) << m;
    ASSERT_EQ(rejestr.komunikaty.size(), 1u) << m;
    EXPECT_EQ(rejestr.komunikaty[0].tekst, "Bad file format");
    EXPECT_EQ(rejestr.komunikaty[0].rodzaj, 1);
  }
}

TEST(Plik, VersionNameIsRetriedAsCurrentVersion) {
  ustaw_jezyk_tekstow(1);
  bajty b = zapisany(6);
  // Offset 6 is the start of "2.00" in the name, so the name now carries version 1.23.
  std::memcpy(b.data() + 6, "1.23", 4);
  popraw_sumy(b);
  {
    RejestrKomunikatow rejestr;
    auto w = wczytaj_ustawienia(b);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->typ_urzadzenia(), 6);
    EXPECT_TRUE(rejestr.komunikaty.empty());
  }
  {
    RejestrKomunikatow rejestr;
    bajty zly = b;
    zly[N + 400 + 300] ^= 1;
    // An image checksum computed with addend 0 fails the retry as the current version, so the
    // loader reports an unknown version.
    popraw_sumy(zly, 0);  // a checksum this program would not write
    EXPECT_EQ(wczytaj_ustawienia(zly), nullptr);
    ASSERT_EQ(rejestr.komunikaty.size(), 1u);
    EXPECT_EQ(rejestr.komunikaty[0].tekst, "Settings saved by an unknown software version.");
  }
  // Names no version has, up to the longest name a file may carry.
  for (const std::string& obca : {std::string("X740 v2.00"), std::string(29, 'K')}) {
    RejestrKomunikatow rejestr;
    EXPECT_EQ(wczytaj_ustawienia(z_nazwa(zapisany(6), obca)), nullptr) << obca;
    ASSERT_EQ(rejestr.komunikaty.size(), 1u) << obca;
    EXPECT_EQ(rejestr.komunikaty[0].tekst, "Settings saved by an unknown software version.");
  }
}

TEST(Plik, UnitSystemByteMakesImperialType) {
  for (int typ : {6, 8}) {
    bajty b = zapisany(typ);
    // Setting the unit byte on a metric type makes the loaded type the next one: 6 becomes 7, 8
    // becomes 9.
    b[N + 400 + 106] = 1;
    popraw_sumy(b);
    auto w = wczytaj_ustawienia(b);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->typ_urzadzenia(), typ + 1);
  }
}

TEST(Plik, BrokenFilesAreRefusedWithoutReadingOutside) {
  const bajty dobry = zapisany(6);
  std::vector<bajty> zle;
  // Truncations at every field boundary up to one byte short, each of which must be refused before
  // any read past the end.
  for (std::size_t dl :
       {std::size_t(0), std::size_t(1), N, N + 1, N + 2, N + 5, N + 400, ROZMIAR_BEZ_MEDIOW - 1})
    zle.emplace_back(dobry.begin(), dobry.begin() + std::ptrdiff_t(dl));
  bajty dluzszy = dobry;
  dluzszy.push_back(0);
  zle.push_back(dluzszy);
  zle.push_back(bajty(40, 'K'));                        // no zero within the name's limit
  zle.push_back(z_nazwa(dobry, std::string(30, 'K')));  // a name longer than the limit
  // The file is sized for no media, so any nonzero stored length disagrees with the file size;
  // 65472 is 0xFFC0, the length used below.
  for (std::uint16_t l : {1, 63, 64, 65472, 65535}) {   // media lengths that cannot be
    bajty b = dobry;
    b[N + 2] = std::uint8_t(l);
    b[N + 3] = std::uint8_t(l >> 8);
    zle.push_back(b);
  }
  {
    // 100 media bytes: the file's size and media checksum agree with that length.
    bajty b = dobry;
    // The media bytes are inserted, and the length and media checksum updated to match, yet the
    // file must still be refused.
    b.insert(b.begin() + std::ptrdiff_t(N + 4), 100, 0x5A);
    b[N + 2] = 100;
    const std::uint16_t suma = crc16(b.data() + N + 4, 100);
    b[N + 4 + 100] = std::uint8_t(suma);
    b[N + 4 + 101] = std::uint8_t(suma >> 8);
    zle.push_back(b);
  }
  // This buffer is sized to match the largest media length, with no valid checksums, so the loader
  // must reject it without reading outside the buffer.
  bajty duzo(ROZMIAR_BEZ_MEDIOW + 65472, 0);  // the largest media length, checksums wrong
  std::copy(dobry.begin(), dobry.begin() + N + 2, duzo.begin());
  duzo[N + 2] = 0xC0;
  duzo[N + 3] = 0xFF;
  zle.push_back(duzo);
  // Each refusal must log exactly one "Bad file format" message.
  for (const bajty& b : zle) {
    RejestrKomunikatow rejestr;
    EXPECT_EQ(wczytaj_ustawienia(b), nullptr) << b.size();
    ASSERT_EQ(rejestr.komunikaty.size(), 1u) << b.size();
    EXPECT_EQ(rejestr.komunikaty[0].tekst, "Bad file format") << b.size();
  }
}

}  // namespace

namespace {

TEST(Raport, StartsWithHeaderAndEndsEveryLineWithCrLf) {
  ustaw_jezyk_tekstow(1);
  const std::string r = nowe_ustawienia(8)->raport();
  EXPECT_EQ(
      r.rfind("Settings and administrative data\r\nFirmware version: R740 v2.00\r\n\r\nSettings",
              0),
      0u)
      << r;
  // Every line feed in the report must be preceded by a carriage return; the final two characters
  // are checked separately.
  for (std::size_t i = r.find('\n'); i != std::string::npos; i = r.find('\n', i + 1))
    EXPECT_EQ(r[i - 1], '\r') << i;
  EXPECT_EQ(r.substr(r.size() - 2), "\r\n");
}

}  // namespace
