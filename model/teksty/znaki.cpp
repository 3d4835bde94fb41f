#include "teksty/znaki.h"

#include <array>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "teksty/teksty.h"

namespace {

struct para {
  unsigned char bajt;
  char32_t znak;
};

// Signs of the model itself, the same code in both groups: units, value symbols and the glyph
// escapes of the texts are built by the model whatever the language. A glyph escape (a backtick
// and c) draws code c + 128, so each sign is named by the character written after the backtick.
//   0xAA  `*  ·  multiplication dot ("multiplier `* (read value - offset)")
//   0xB2  `2  ²  superscript two
//   0xB3  `3  ³  superscript three (m³/h, Cm³/kg)
//   0xB5  `5  µ  micro
//   0xC0  `@  ₀  the small index of a design or reference quantity (d₀, D₀, p₀, T₀); the device
//                draws it as one glyph, subscript zero is the nearest single character
//   0xC4  `D  Δ  delta (the value symbols Δp, ΔT)
//   0xCD  `M  Σ  the totaliser sign
//   0xD1  `Q  √  square root (the "√Δp" transmitter characteristic)
//   0xD2  `R  Ω  ohm
//   0xE4  `d  ρ  rho (density)
//   0xF0  `p  ₚ  the small second p of a value symbol ("pc") where the small font's p would reach
//                below the row: the device draws that p standing on the base line
//   0xF4  `t  °  degree
constexpr para WSPOLNE[] = {
    {0xAA, U'·'}, {0xB2, U'²'}, {0xB3, U'³'}, {0xB5, U'µ'}, {0xC0, U'₀'}, {0xC4, U'Δ'},
    {0xCD, U'Σ'}, {0xD1, U'√'}, {0xD2, U'Ω'}, {0xE4, U'ρ'}, {0xF0, U'ₚ'}, {0xF4, U'°'},
};

// Group 0, Polish and English. Each Polish letter sits on its plain letter + 128 (ź on x + 128,
// as the device spells it), so clearing bit 7 gives the plain letter, which the comparison of
// user names relies on. Codes not listed are empty.
constexpr para POLSKIE[] = {
    {0xC1, U'Ą'}, {0xC3, U'Ć'}, {0xC5, U'Ę'}, {0xCC, U'Ł'}, {0xCE, U'Ń'}, {0xCF, U'Ó'},
    {0xD3, U'Ś'}, {0xD8, U'Ź'}, {0xDA, U'Ż'}, {0xE1, U'ą'}, {0xE3, U'ć'}, {0xE5, U'ę'},
    {0xEC, U'ł'}, {0xEE, U'ń'}, {0xEF, U'ó'}, {0xF3, U'ś'}, {0xF8, U'ź'}, {0xFA, U'ż'},
};

// Group 1, French, German, Spanish and Portuguese. Letters keep their Latin-1 codes, except the
// six whose code a shared sign holds (À Ä Í Ñ ä ô) and the three Latin-1 lacks (Œ œ Ÿ): these
// take 0xA2-0xAB, signs of Latin-1 the device never shows. Codes not listed are empty.
constexpr para ZACHODNIE[] = {
    {0xA1, U'¡'}, {0xBF, U'¿'}, {0xA2, U'À'}, {0xA3, U'Ä'}, {0xA4, U'Í'}, {0xA5, U'Ñ'},
    {0xA6, U'ä'}, {0xA7, U'ô'}, {0xA8, U'Œ'}, {0xA9, U'œ'}, {0xAB, U'Ÿ'}, {0xC1, U'Á'},
    {0xC2, U'Â'}, {0xC3, U'Ã'}, {0xC6, U'Æ'}, {0xC7, U'Ç'}, {0xC8, U'È'}, {0xC9, U'É'},
    {0xCA, U'Ê'}, {0xCB, U'Ë'}, {0xCE, U'Î'}, {0xCF, U'Ï'}, {0xD3, U'Ó'}, {0xD4, U'Ô'},
    {0xD5, U'Õ'}, {0xD6, U'Ö'}, {0xD9, U'Ù'}, {0xDA, U'Ú'}, {0xDB, U'Û'}, {0xDC, U'Ü'},
    {0xDF, U'ß'}, {0xE0, U'à'}, {0xE1, U'á'}, {0xE2, U'â'}, {0xE3, U'ã'}, {0xE6, U'æ'},
    {0xE7, U'ç'}, {0xE8, U'è'}, {0xE9, U'é'}, {0xEA, U'ê'}, {0xEB, U'ë'}, {0xED, U'í'},
    {0xEE, U'î'}, {0xEF, U'ï'}, {0xF1, U'ñ'}, {0xF3, U'ó'}, {0xF5, U'õ'}, {0xF6, U'ö'},
    {0xF9, U'ù'}, {0xFA, U'ú'}, {0xFB, U'û'}, {0xFC, U'ü'}, {0xFF, U'ÿ'},
};

// Look-alikes a user may paste for a sign: taken on input, never produced.
constexpr para ZAMIENNIKI[] = {
    {0xD2, U'\u2126'},  // OHM SIGN
    {0xB5, U'\u03BC'},  // Greek small mu
    {0xC4, U'\u2206'},  // INCREMENT
    {0xAA, U'\u22C5'},  // DOT OPERATOR
};

template <std::size_t N, std::size_t M>
constexpr std::array<para, N + M> polacz(const para (&a)[N], const para (&b)[M]) {
  std::array<para, N + M> w{};
  for (std::size_t i = 0; i < N; ++i) w[i] = a[i];
  for (std::size_t i = 0; i < M; ++i) w[N + i] = b[i];
  return w;
}
constexpr auto GRUPA_PL_EN = polacz(WSPOLNE, POLSKIE);
constexpr auto GRUPA_ZACHODNIA = polacz(WSPOLNE, ZACHODNIE);

// Every listed code and character once: then the table is a bijection between its bytes and its
// characters, which the exact round trip of every text needs.
template <std::size_t N>
constexpr bool jednoznaczna(const std::array<para, N>& pary) {
  for (std::size_t i = 0; i < N; ++i) {
    if (pary[i].bajt < 128 || pary[i].znak < 128) return false;
    for (std::size_t j = i + 1; j < N; ++j)
      if (pary[i].bajt == pary[j].bajt || pary[i].znak == pary[j].znak) return false;
  }
  return true;
}
static_assert(jednoznaczna(GRUPA_PL_EN));
static_assert(jednoznaczna(GRUPA_ZACHODNIA));

using tablica = std::array<char32_t, 128>;

template <std::size_t N>
constexpr tablica zbuduj(const std::array<para, N>& pary) {
  tablica t{};
  for (const para& p : pary) t[p.bajt - 128] = p.znak;
  return t;
}

constexpr tablica TABLICE[LICZBA_GRUP_ZNAKOW] = {zbuduj(GRUPA_PL_EN), zbuduj(GRUPA_ZACHODNIA)};

int poprawna_grupa(int grupa) {
  return grupa == 1 ? 1 : 0;
}

void dopisz_utf8(std::string& w, char32_t z) {
  if (z < 0x80) {
    w += static_cast<char>(z);
  } else if (z < 0x800) {
    w += static_cast<char>(0xC0 | (z >> 6));
    w += static_cast<char>(0x80 | (z & 0x3F));
  } else if (z < 0x10000) {
    w += static_cast<char>(0xE0 | (z >> 12));
    w += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
    w += static_cast<char>(0x80 | (z & 0x3F));
  } else {
    w += static_cast<char>(0xF0 | (z >> 18));
    w += static_cast<char>(0x80 | ((z >> 12) & 0x3F));
    w += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
    w += static_cast<char>(0x80 | (z & 0x3F));
  }
}

// One character of UTF-8 from position i, which it moves past. A malformed sequence (a stray
// continuation byte, a cut sequence, an overlong form, a surrogate, beyond U+10FFFF) gives
// BLEDNY and moves past its first byte only, so no input byte is ever read twice or skipped
// unseen.
constexpr char32_t BLEDNY = 0xFFFFFFFF;

char32_t czytaj_utf8(std::string_view s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int dalsze;
  char32_t z;
  char32_t najmniejszy;
  if ((b0 & 0xE0) == 0xC0) {
    dalsze = 1, z = b0 & 0x1F, najmniejszy = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    dalsze = 2, z = b0 & 0x0F, najmniejszy = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    dalsze = 3, z = b0 & 0x07, najmniejszy = 0x10000;
  } else {
    ++i;
    return BLEDNY;
  }
  if (s.size() - i <= static_cast<std::size_t>(dalsze)) {
    ++i;
    return BLEDNY;
  }
  for (int k = 1; k <= dalsze; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return BLEDNY;
    }
    z = (z << 6) | (b & 0x3F);
  }
  if (z < najmniejszy || z > 0x10FFFF || (z >= 0xD800 && z <= 0xDFFF)) {
    ++i;
    return BLEDNY;
  }
  i += 1 + dalsze;
  return z;
}

// Symbol codes that name a glyph of the device: typed text carries them after the binders turned
// "^2" and "^3" into codes, and the device draws no glyph for a control byte, so they become the
// glyph (a unit typed "m^3/h" then matches the unit table's m³/h).
unsigned char glif_kodu_symbolu(char32_t z) {
  switch (z) {
    case 0x17:
      return 0xB2;  // superscript two
    case 0x18:
      return 0xB3;  // superscript three
    case 0x19:
      return 0xE4;  // rho
    case 0x1A:
      return 0xC4;  // Delta
    case 0x1B:
      return 0xCD;  // Sigma
    case 0x1C:
      return 0xD2;  // Omega
    case 0x1D:
      return 0xD1;  // radical sign
    default:
      return 0;
  }
}

}  // namespace

int grupa_jezyka(int jezyk) {
  return jezyk >= 2 ? 1 : 0;
}

char32_t znak_unicode(unsigned char bajt, int grupa) {
  if (bajt < 128) return 0;
  return TABLICE[poprawna_grupa(grupa)][bajt - 128];
}

unsigned char bajt_urzadzenia(char32_t znak, int grupa) {
  if (znak < 128) return 0;
  const tablica& t = TABLICE[poprawna_grupa(grupa)];
  for (std::size_t i = 0; i < t.size(); ++i)
    if (t[i] == znak) return static_cast<unsigned char>(i + 128);
  for (const para& p : ZAMIENNIKI)
    if (p.znak == znak && t[p.bajt - 128] != 0) return p.bajt;
  return 0;
}

std::string znaki_na_utf8(std::string_view bajty, int grupa) {
  std::string w;
  w.reserve(bajty.size() + bajty.size() / 4);
  for (char c : bajty) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 128) {
      w += c;
    } else if (const char32_t z = znak_unicode(b, grupa)) {
      dopisz_utf8(w, z);
    }
  }
  return w;
}

std::string utf8_na_znaki(std::string_view utf8, int grupa, int* utracone) {
  std::string w;
  w.reserve(utf8.size());
  int stracone = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t z = czytaj_utf8(utf8, i);
    if (z < 128) {
      w += static_cast<char>(z);
    } else if (const unsigned char b = z == BLEDNY ? 0 : bajt_urzadzenia(z, grupa)) {
      w += static_cast<char>(b);
    } else {
      ++stracone;
    }
  }
  if (utracone) *utracone = stracone;
  return w;
}

namespace {
// A device character that the conversion from the device's table leaves as it is, looked up
// by [skladaj][byte]: a report is converted a character at a time.
using tablica_przejsc = std::array<std::array<bool, 256>, 2>;
constexpr tablica_przejsc tablica_przechodzacych() {
  tablica_przejsc t{};
  for (int skladaj = 0; skladaj < 2; ++skladaj)
    for (int b = 0; b < 256; ++b)
      t[skladaj][b] =
          b < 128 && b != '`' && b != '&' && b != 0x7F && !(skladaj && (b == '\n' || b == '\t'));
  return t;
}
constexpr tablica_przejsc PRZECHODZACE = tablica_przechodzacych();

// The length of the run at the start of `s` that passes unchanged outside the folding mode,
// sixteen characters at a time where the processor allows: a report is mostly such runs.
std::size_t przechodzace_bez_skladania(const char* s, std::size_t n) {
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i odwrotny = _mm_set1_epi8('`'), ampersand = _mm_set1_epi8('&'),
                usun = _mm_set1_epi8(0x7F);
  for (; i + 16 <= n; i += 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    const __m128i stop =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, odwrotny), _mm_cmpeq_epi8(x, ampersand)),
                     _mm_cmpeq_epi8(x, usun));
    // The sign bit marks the bytes from 128 on.
    if (_mm_movemask_epi8(_mm_or_si128(stop, x)) != 0) break;
  }
#endif
  while (i < n && PRZECHODZACE[0][static_cast<unsigned char>(s[i])]) ++i;
  return i;
}

// Whether the text so far ends in a hyphen right after a letter: a line break there splits a word.
bool dzieli_slowo(const std::string& w) {
  if (w.size() < 2 || w.back() != '-') return false;
  const char przed = w[w.size() - 2];
  return przed != ' ' && przed != '\n' && przed != '-';
}
}  // namespace

std::string konwertuj_tekst(std::string_view s, int tryb, int grupa) {
  const bool z_tablica = (tryb & 7) != 0;
  const bool skladaj = (tryb & 8) != 0;
  std::string w;
  w.reserve(s.size() + s.size() / 4);
  std::size_t i = 0;
  while (i < s.size()) {
    char32_t c;
    if (z_tablica) {
      // A run of characters that pass unchanged is copied at once: a report is mostly such.
      std::size_t j = i;
      if (skladaj) {
        while (j < s.size() && PRZECHODZACE[1][static_cast<unsigned char>(s[j])]) ++j;
      } else {
        j += przechodzace_bez_skladania(s.data() + i, s.size() - i);
      }
      if (j > i) {
        w.append(s.data() + i, j - i);
        i = j;
        continue;
      }
      c = static_cast<unsigned char>(s[i++]);
      if (c == '`') {
        // A backtick at the very end has no glyph to name; it is dropped, not read past.
        if (i == s.size()) break;
        c = (static_cast<unsigned char>(s[i++]) + 128) & 0xFF;
      }
    } else {
      c = czytaj_utf8(s, i);
      if (c == BLEDNY) continue;
    }
    if (skladaj && c == '\n') {
      if (i < s.size() && s[i] == '\n') {
        ++i;
        w += '\n';
      } else if (dzieli_slowo(w)) {
        // A word the display split over two lines with a hyphen is one word again on one line.
        w.pop_back();
      } else {
        w += ' ';
      }
      continue;
    }
    if (skladaj && c == '\t') continue;
    if (z_tablica) {
      // The table covers 128-159 too: a byte passed on unchanged there would not be UTF-8.
      if (c >= 128) {
        if (const char32_t z = znak_unicode(static_cast<unsigned char>(c), grupa))
          dopisz_utf8(w, z);
      } else if (c == '&') {
        w += ' ';
      } else if (c != 0x7F) {
        w += static_cast<char>(c);
      }
    } else if (c >= 128) {
      // A character the device set cannot hold is dropped: any byte put in its place would
      // mean another character on the device.
      if (const unsigned char b = bajt_urzadzenia(c, grupa)) w += static_cast<char>(b);
    } else if (const unsigned char b = glif_kodu_symbolu(c)) {
      w += static_cast<char>(b);
    } else if (c >= 16 && c != '`') {
      // A backtick is dropped too: on the device it would turn the next character into the
      // glyph of that code + 128, so the device cannot hold it as typed.
      w += static_cast<char>(c);
    }
  }
  return w;
}

void tekst_do_windows(std::string& tekst, int tryb) {
  tekst = konwertuj_tekst(tekst, tryb, grupa_jezyka(jezyk_tekstow()));
}

std::string tekst_windows(std::string_view tekst, int tryb) {
  return konwertuj_tekst(tekst, tryb, grupa_jezyka(jezyk_tekstow()));
}

namespace {

// The Windows code pages from 0x80 on: 1250 (Central European) whole, 1252 (Western) up to 0x9F,
// above which it agrees with Unicode. A code the page leaves undefined (0 here) reads as the
// control character of the same code, as Windows reads it; the device holds none of them.
constexpr char16_t STRONA_1250[128] = {
    u'€', 0,    u'‚', 0,    u'„', u'…', u'†', u'‡',  // 0x80
    0,    u'‰', u'Š', u'‹', u'Ś', u'Ť', u'Ž', u'Ź',  // 0x88
    0,    u'‘', u'’', u'“', u'”', u'•', u'–', u'—',  // 0x90
    0,    u'™', u'š', u'›', u'ś', u'ť', u'ž', u'ź',  // 0x98
    0xA0, u'ˇ', u'˘', u'Ł', u'¤', u'Ą', u'¦', u'§',  // 0xA0
    u'¨', u'©', u'Ş', u'«', u'¬', 0xAD, u'®', u'Ż',  // 0xA8
    u'°', u'±', u'˛', u'ł', u'´', u'µ', u'¶', u'·',  // 0xB0
    u'¸', u'ą', u'ş', u'»', u'Ľ', u'˝', u'ľ', u'ż',  // 0xB8
    u'Ŕ', u'Á', u'Â', u'Ă', u'Ä', u'Ĺ', u'Ć', u'Ç',  // 0xC0
    u'Č', u'É', u'Ę', u'Ë', u'Ě', u'Í', u'Î', u'Ď',  // 0xC8
    u'Đ', u'Ń', u'Ň', u'Ó', u'Ô', u'Ő', u'Ö', u'×',  // 0xD0
    u'Ř', u'Ů', u'Ú', u'Ű', u'Ü', u'Ý', u'Ţ', u'ß',  // 0xD8
    u'ŕ', u'á', u'â', u'ă', u'ä', u'ĺ', u'ć', u'ç',  // 0xE0
    u'č', u'é', u'ę', u'ë', u'ě', u'í', u'î', u'ď',  // 0xE8
    u'đ', u'ń', u'ň', u'ó', u'ô', u'ő', u'ö', u'÷',  // 0xF0
    u'ř', u'ů', u'ú', u'ű', u'ü', u'ý', u'ţ', u'˙',  // 0xF8
};
constexpr char16_t STRONA_1252[32] = {
    u'€', 0,    u'‚', u'ƒ', u'„', u'…', u'†', u'‡',  // 0x80
    u'ˆ', u'‰', u'Š', u'‹', u'Œ', 0,    u'Ž', 0,     // 0x88
    0,    u'‘', u'’', u'“', u'”', u'•', u'–', u'—',  // 0x90
    u'˜', u'™', u'š', u'›', u'œ', 0,    u'ž', u'Ÿ',  // 0x98
};

char32_t znak_strony_kodowej(unsigned char b, int grupa) {
  if (b < 0x80) return b;
  char32_t z = b;
  if (poprawna_grupa(grupa) == 0) {
    z = STRONA_1250[b - 0x80];
  } else if (b < 0xA0) {
    z = STRONA_1252[b - 0x80];
  }
  return z ? z : b;
}

}  // namespace

std::string tekst_pliku_utf8(std::string_view plik, int grupa) {
  bool utf8 = true;
  for (std::size_t i = 0; utf8 && i < plik.size();) utf8 = czytaj_utf8(plik, i) != BLEDNY;
  if (utf8) {
    constexpr std::string_view ZNACZNIK_KOLEJNOSCI = "\xEF\xBB\xBF";
    if (plik.starts_with(ZNACZNIK_KOLEJNOSCI)) plik.remove_prefix(ZNACZNIK_KOLEJNOSCI.size());
    return std::string(plik);
  }
  std::string w;
  w.reserve(plik.size() + plik.size() / 2);
  for (char c : plik) dopisz_utf8(w, znak_strony_kodowej(static_cast<unsigned char>(c), grupa));
  return w;
}
