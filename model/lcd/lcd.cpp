/*
 * Draws on the canvas of the current settings set. Pixel fills go through dla_prostokata, which
 * clips them to the canvas, and texts go through przejdz, which measures and, when given a base
 * line, also draws. The current font is one process-wide value. Coordinates are widened to 64
 * bits, and do_int clamps each result back into an int.
 */
#include "lcd/lcd.h"

#include <algorithm>
#include <climits>

#include "lcd/czcionki.h"
#include "sett_fp3.h"
#include "teksty/teksty.h"
#include "teksty/znaki.h"

namespace {

// lcd_szerokosc_w saves this value and restores it around its measurement.
int biezaca_czcionka = 0;

// Coordinates are worked in 64 bits: a long text walks far past the canvas, and x + length of a
// caller's line may not fit an int.
using wsp = std::int64_t;

std::uint8_t* ekran() {
  // Null when there is no current set. blit and dla_prostokata return at once on null, while
  // przejdz goes on counting widths.
  return biezace_ustawienia ? U().ekran_lcd.data() : nullptr;
}

bool na_ekranie(wsp x, wsp y) {
  return x >= 0 && x < SZEROKOSC_LCD && y >= 0 && y < WYSOKOSC_LCD;
}

// Every pixel of the rectangle that lies on the canvas.
template <typename F>
void dla_prostokata(wsp x, wsp y, wsp szer, wsp wys, F f) {
  std::uint8_t* e = ekran();
  if (!e || szer <= 0 || wys <= 0) return;
  // Clipping: x = -3 with szer = 10 gives columns 0 to 6.
  const wsp x0 = std::max<wsp>(x, 0), x1 = std::min<wsp>(x + szer, SZEROKOSC_LCD);
  const wsp y0 = std::max<wsp>(y, 0), y1 = std::min<wsp>(y + wys, WYSOKOSC_LCD);
  for (wsp r = y0; r < y1; ++r)
    for (wsp k = x0; k < x1; ++k) f(e[r * SZEROKOSC_LCD + k]);
}

void odwroc(std::uint8_t& p) {
  // Any nonzero pixel becomes 0, and 0 becomes 1.
  p = p ? 0 : 1;
}

void blit(wsp x, wsp wiersz, std::span<const std::uint8_t> b) {
  std::uint8_t* e = ekran();
  if (!e || b.size() < 2) return;
  const std::size_t w = b[0], h = b[1];
  // Drawing stops at the first row whose bytes the span does not fully hold.
  for (std::size_t r = 0; r < h && 2 + (r + 1) * w <= b.size(); ++r) {
    const wsp y = wiersz + static_cast<wsp>(r);
    if (y < 0 || y >= WYSOKOSC_LCD) continue;
    for (std::size_t k = 0; k < w; ++k) {
      const std::uint8_t bajt = b[2 + r * w + k];
      for (int bit = 0; bit < 8; ++bit) {
        // Bit 0 is mask 0x80, the leftmost pixel: byte k = 1, bit 2 lands on x + 10.
        const wsp kol = x + static_cast<wsp>(8 * k) + bit;
        if ((bajt & (0x80 >> bit)) && na_ekranie(kol, y)) odwroc(e[y * SZEROKOSC_LCD + kol]);
      }
    }
  }
}

// The glyph code of a symbol code: the sign it stands for, on whatever code the language's
// character set gives that sign.
unsigned char kod_symbolu(unsigned char c, int jezyk) {
  char32_t znak = 0;
  switch (c) {
    case 0x17:
      znak = U'²';
      break;
    case 0x18:
      znak = U'³';
      break;
    case 0x19:
      znak = U'ρ';
      break;
    case 0x1A:
      znak = U'Δ';
      break;
    case 0x1B:
      znak = U'Σ';
      break;
    case 0x1C:
      znak = U'Ω';
      break;
    case 0x1D:
      znak = U'√';
      break;
    default:
      return 0;
  }
  // When this gives 0, przejdz skips the byte without drawing it or leaving a gap.
  return bajt_urzadzenia(znak, grupa_jezyka(jezyk));
}

// One walk measures and, with a base line other than 0, draws: the width in pixels.
wsp przejdz(std::string_view tekst, wsp x0, int y) {
  const int jezyk = jezyk_tekstow();
  const auto czcionka = czcionka_lcd(biezaca_czcionka, jezyk);
  if (czcionka.empty()) return 0;
  // Languages 2 to 5 use the letter substitution.
  const bool zamiany = jezyk >= 2 && jezyk <= 5;
  const auto& zamiana = zamiany_liter();
  wsp x = 0;
  bool pierwszy = true;
  for (std::size_t i = 0; i < tekst.size(); ++i) {
    auto c = static_cast<unsigned char>(tekst[i]);
    if (c == '`') {
      // A backtick at the end of the text ends the walk and draws nothing.
      if (++i == tekst.size()) break;
      // Wraps within unsigned char: "`A" gives 65 + 128 = 193.
      c = static_cast<unsigned char>(tekst[i] + 128);
    } else if (c < 32 || c == 0x7F) {
      c = kod_symbolu(c, jezyk);
      if (!c) continue;
    }
    if (zamiany && c >= 192 && zamiana[c - 192]) c = zamiana[c - 192];
    const auto g = glif_kodu(czcionka, c);
    // Codes with no entry take no room and add no gap.
    if (g.size() < 2) continue;
    // The gap goes before every glyph but the first, so the width has no trailing pixel: glyphs 5
    // and 6 wide measure 12.
    if (!pierwszy) ++x;
    pierwszy = false;
    if (g[0] == 0) {
      // A blank glyph advances by its stored width and still counts toward the gaps.
      x += g[1];
      continue;
    }
    // y is the base line, so the bitmap's top row is y minus the glyph's height. With y = 0 the
    // walk only measures.
    if (y != 0) blit(x0 + x, wsp{y} - g[1], g.subspan(2));
    x += g[0];
  }
  return x;
}

int do_int(wsp v) {
  return static_cast<int>(std::clamp<wsp>(v, INT_MIN, INT_MAX));
}

}  // namespace

void lcd_czysc() {
  // A full clear, without clipping, over all 160 × 80 bytes.
  if (std::uint8_t* e = ekran()) std::fill_n(e, SZEROKOSC_LCD * WYSOKOSC_LCD, 0);
}

void lcd_linia_pozioma(int x, int y, int dlugosc) {
  dla_prostokata(x, y, dlugosc, 1, [](std::uint8_t& p) { p = 1; });
}

void lcd_linia_pionowa(int x, int y, int dlugosc) {
  dla_prostokata(x, y, 1, dlugosc, [](std::uint8_t& p) { p = 1; });
}

void lcd_prostokat(int x, int y, int szerokosc, int wysokosc, int tryb) {
  switch (tryb) {
    case PROSTOKAT_CZARNY:
      dla_prostokata(x, y, szerokosc, wysokosc, [](std::uint8_t& p) { p = 1; });
      break;
    case PROSTOKAT_BIALY:
      dla_prostokata(x, y, szerokosc, wysokosc, [](std::uint8_t& p) { p = 0; });
      break;
    case PROSTOKAT_ODWROC:
      dla_prostokata(x, y, szerokosc, wysokosc, odwroc);
      break;
    default:
      break;
  }
}

void lcd_czcionka(int numer) {
  biezaca_czcionka = numer;
}
int lcd_numer_czcionki() {
  return biezaca_czcionka;
}

int lcd_szerokosc(std::string_view tekst) {
  return do_int(przejdz(tekst, 0, 0));
}

int lcd_szerokosc_w(int czcionka, std::string_view tekst) {
  const int poprzednia = lcd_numer_czcionki();
  lcd_czcionka(czcionka);
  const int w = lcd_szerokosc(tekst);
  lcd_czcionka(poprzednia);
  return w;
}

int lcd_tekst(int x, int y, std::string_view tekst) {
  return do_int(x + przejdz(tekst, x, y));
}

int lcd_tekst_srodek(int x, int y, int szerokosc, std::string_view tekst) {
  // The first walk measures the text. x = 10, szerokosc = 50 and a width of 21 give 10 + 29 / 2 =
  // 24.
  const wsp od = x + (wsp{szerokosc} - przejdz(tekst, 0, 0)) / 2;
  return do_int(od + przejdz(tekst, od, y));
}

void lcd_ikona(int x, int y, int numer) {
  const auto t = tablica_ikon();
  if (numer < 0 || numer >= LICZBA_IKON || t.size() < 2 * static_cast<std::size_t>(numer) + 2)
    return;
  // The icon's offset is read low byte first.
  const std::size_t p = t[2 * numer] | (std::size_t{t[2 * numer + 1]} << 8);
  // The two bytes of the hot-spot offset must lie inside the table.
  if (p + 2 > t.size()) return;
  // The hot spot minus the stored offsets gives the top-left corner. Offsets 3 and 8 at (40, 20)
  // draw from (37, 12).
  blit(wsp{x} - t[p], wsp{y} - t[p + 1], t.subspan(p + 2));
}

void lcd_blit(int x, int wiersz, std::span<const std::uint8_t> bitmapa) {
  blit(x, wiersz, bitmapa);
}
