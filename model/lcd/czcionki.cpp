/*
 * Builds the device fonts on first use from the Unicode-keyed glyph patterns. uloz_znaki gives
 * each code of the two character sets and of the small fonts a character, and gives letters that
 * differ between the groups a substitute code. zloz_czcionke packs one font as an offset table
 * followed by glyph bytes. czcionki builds all six fonts once and keeps them; czcionka_lcd chooses
 * one by number and language, and glif_kodu reads an entry back.
 */
#include "lcd/czcionki.h"

#include <algorithm>
#include <map>
#include <vector>

#include "lcd/czcionki_dane.h"
#include "teksty/znaki.h"

namespace {

// 96 codes from 32 to 127 plus 96 from 160 to 255.
constexpr int LICZBA_GLIFOW = 192;
constexpr int ZESTAW_INNYCH = 0;
constexpr int ZESTAW_FRANCUSKI = 1;
constexpr int JEZYK_FRANCUSKI = 2;

// The character each set shows at each code, and the letter substitution that goes with them.
struct uklad_znakow {
  // [0] is the set of the other languages and [1] the French set. Codes 0-31 and 128-159 stay 0,
  // which wzor_glifu treats as no glyph.
  std::array<std::array<char32_t, 256>, 2> zestawy{};
  std::array<char32_t, 256> male{};  // fonts 3 and 4
  // Indexed by code - 192. A 0 means the code is drawn as itself.
  std::array<std::uint8_t, 64> zamiany{};
};

uklad_znakow uloz_znaki() {
  uklad_znakow u;
  for (int c = 32; c < 128; ++c) {
    u.zestawy[0][c] = u.zestawy[1][c] = u.male[c] = static_cast<char32_t>(c);
  }
  std::vector<int> wolne;
  for (int c = 160; c < 256; ++c) {
    const char32_t pl = znak_unicode(static_cast<unsigned char>(c), 0);
    const char32_t zach = znak_unicode(static_cast<unsigned char>(c), 1);
    u.zestawy[ZESTAW_INNYCH][c] = pl ? pl : zach;
    u.zestawy[ZESTAW_FRANCUSKI][c] = zach ? zach : pl;
    // The small fonts hold only codes where both groups agree. Every other code stays 0 and draws
    // as the empty glyph.
    if (pl == zach) u.male[c] = pl;
    // Codes that neither group uses become the slots for substitutes.
    if (!pl && !zach) wolne.push_back(c);
  }
  // Totaliser marks of the table pages: "`H" and "`L" drawn after the totaliser sign.
  u.male[0xC8] = U'H';
  u.male[0xCC] = U'L';

  auto wolny = wolne.begin();
  // Each code from 192 that holds two different characters takes the next free code, and both sets
  // show the non-Polish letter there. For c = 200 with the first free code f, zamiany[8] = f. When
  // the free codes run out, the remaining letters keep 0.
  for (int c = 192; c < 256 && wolny != wolne.end(); ++c) {
    const char32_t pl = znak_unicode(static_cast<unsigned char>(c), 0);
    const char32_t zach = znak_unicode(static_cast<unsigned char>(c), 1);
    if (!pl || !zach || pl == zach) continue;
    const int z = *wolny++;
    u.zestawy[ZESTAW_INNYCH][z] = u.zestawy[ZESTAW_FRANCUSKI][z] = zach;
    u.zamiany[c - 192] = static_cast<std::uint8_t>(z);
  }
  return u;
}

const uklad_znakow& uklad() {
  static const uklad_znakow u = uloz_znaki();
  return u;
}

// A blank glyph is 2 bytes. Any other glyph is 4 plus bytes per row times rows: g[2] = 1 and g[3]
// = 8 give 12. The result is 0 when the bytes are shorter than that, which makes wzor_glifu return
// empty.
std::size_t dlugosc_glifu(std::span<const std::uint8_t> g) {
  if (g.size() < 2) return 0;
  if (g[0] == 0) return 2;
  if (g.size() < 4) return 0;
  const std::size_t n = 4 + std::size_t{g[2]} * g[3];
  return n <= g.size() ? n : 0;
}

void dopisz16(std::vector<std::uint8_t>& w, std::size_t i, std::size_t wartosc) {
  w[i] = static_cast<std::uint8_t>(wartosc & 0xFF);
  w[i + 1] = static_cast<std::uint8_t>(wartosc >> 8);
}

std::vector<std::uint8_t> zloz_czcionke(int numer, const std::array<char32_t, 256>& znaki) {
  // First the 192 two-byte offsets. At offset 384 comes a two-byte all-zero glyph, blank with no
  // advance.
  std::vector<std::uint8_t> w(2 * LICZBA_GLIFOW);
  // An empty glyph for the codes whose character the font lacks: no width, no pixels.
  const std::size_t pusty = w.size();
  w.resize(w.size() + 2, 0);
  // Keyed by the pattern's address, so a character shown at several codes is stored once and the
  // other codes share its offset.
  std::map<const std::uint8_t*, std::size_t> polozone;
  for (int c = 0; c < 256; ++c) {
    const int i = indeks_glifu(static_cast<unsigned char>(c));
    if (i < 0) continue;
    const auto g = wzor_glifu(numer, znaki[c]);
    std::size_t gdzie = pusty;
    if (!g.empty()) {
      auto [it, nowy] = polozone.try_emplace(g.data(), w.size());
      if (nowy) w.insert(w.end(), g.begin(), g.end());
      gdzie = it->second;
    }
    // The loop covers every code, so each of the 192 indices gets an offset.
    dopisz16(w, 2 * static_cast<std::size_t>(i), gdzie);
  }
  return w;
}

struct czcionki_urzadzenia {
  // [set][0 or 1] for fonts 0 and 1; fonts 3 and 4 once for both sets.
  std::array<std::array<std::vector<std::uint8_t>, 2>, 2> duze;
  std::array<std::vector<std::uint8_t>, 2> male;
};

// A function-local static, so it is built on the first call only.
const czcionki_urzadzenia& czcionki() {
  static const czcionki_urzadzenia c = [] {
    czcionki_urzadzenia w;
    const uklad_znakow& u = uklad();
    for (int z = 0; z < 2; ++z)
      for (int n = 0; n < 2; ++n) w.duze[z][n] = zloz_czcionke(n, u.zestawy[z]);
    w.male[0] = zloz_czcionke(3, u.male);
    w.male[1] = zloz_czcionke(4, u.male);
    return w;
  }();
  return c;
}

}  // namespace

// 'A' (65) gives 2 × 33 = 66. Code 193 gives 66 + 1 = 67, so each code from 160 sits right after
// its counterpart below 128.
int indeks_glifu(unsigned char kod) {
  if (kod < 32 || (kod >= 128 && kod < 160)) return -1;
  return 2 * ((kod % 128) - 32) + (kod >= 128 ? 1 : 0);
}

std::span<const std::uint8_t> czcionka_lcd(int numer, int jezyk) {
  const czcionki_urzadzenia& c = czcionki();
  // Only language 2 takes the French set.
  const int zestaw = jezyk == JEZYK_FRANCUSKI ? ZESTAW_FRANCUSKI : ZESTAW_INNYCH;
  switch (numer) {
    case 0:
    case 1:
      return c.duze[zestaw][numer];
    case 3:
    case 4:
      return c.male[numer - 3];
    default:
      return {};
  }
}

std::span<const std::uint8_t> glif_kodu(std::span<const std::uint8_t> czcionka, unsigned char kod) {
  const int i = indeks_glifu(kod);
  // The entry's two offset bytes must lie inside the font.
  if (i < 0 || czcionka.size() < 2 * static_cast<std::size_t>(i) + 2) return {};
  const std::size_t p = czcionka[2 * i] | (std::size_t{czcionka[2 * i + 1]} << 8);
  if (p >= czcionka.size()) return {};
  // The span runs to the font's end. The reader takes the glyph's length from its own header
  // bytes.
  return czcionka.subspan(p);
}

const std::array<std::uint8_t, 64>& zamiany_liter() {
  return uklad().zamiany;
}

std::span<const std::uint8_t> wzor_glifu(int numer, char32_t znak) {
  // A character of 0 marks a code that uloz_znaki left unset.
  if (numer < 0 || numer >= LICZBA_CZCIONEK || znak == 0) return {};
  const wzory_czcionki& f = WZORY_CZCIONEK[numer];
  // The binary search needs znaki sorted by character.
  const auto it = std::lower_bound(f.znaki.begin(), f.znaki.end(), znak,
                                   [](const wzor_znaku& w, char32_t z) { return w.znak < z; });
  if (it == f.znaki.end() || it->znak != znak || it->poczatek >= f.bajty.size()) return {};
  const auto g = f.bajty.subspan(it->poczatek);
  // A truncated glyph gives first(0), which is empty.
  return g.first(dlugosc_glifu(g));
}

std::span<const std::uint8_t> tablica_ikon() {
  return TABLICA_IKON;
}
