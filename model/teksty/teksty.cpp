/*
 * Loads the device texts of every language from the compiled-in files into per-language tables,
 * and collects a note for each malformed, repeated or lossy line. A text that a language lacks is
 * filled with a copy of its English text. The tables are built once, by dane(), on the first call
 * that needs them, and they live for the rest of the program. biezace_teksty holds the current
 * language's pointers: tekst and tekst_ref::tekst trigger loading before reading it, and
 * ustaw_jezyk_tekstow switches languages by copying another table over it.
 */
#include "teksty/teksty.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "sett.h"
#include "teksty/pliki_tekstow.h"
#include "teksty/znaki.h"

// Zero until the texts are loaded; constant-initialised, so slots can be taken before main.
const char* biezace_teksty[LICZBA_TEKSTOW];

namespace {

// English until a language is chosen.
std::uint8_t biezacy_jezyk = JEZYK_ANGIELSKI;

constexpr const char* NAZWY_PLIKOW[LICZBA_JEZYKOW] = {"pl.txt", "en.txt", "fr.txt",
                                                      "de.txt", "es.txt", "pt.txt"};

bool cyfra_szesnastkowa(char c, int& v) {
  // The digit's value is set in v only when true is returned.
  if (c >= '0' && c <= '9') return v = c - '0', true;
  if (c >= 'A' && c <= 'F') return v = c - 'A' + 10, true;
  if (c >= 'a' && c <= 'f') return v = c - 'a' + 10, true;
  return false;
}

bool bialy(char c) {
  return c == ' ' || c == '\t';
}

class dane_tekstow {
 public:
  dane_tekstow() {
    for (int j = 0; j < LICZBA_JEZYKOW; ++j) {
      jezyki_[j].teksty.resize(LICZBA_TEKSTOW);
      jezyki_[j].obecny.assign(LICZBA_TEKSTOW, false);
      wczytaj_plik(j);
    }
    const jezyk& en = jezyki_[JEZYK_ANGIELSKI];
    for (int k = 0; k < LICZBA_TEKSTOW; ++k)
      if (!en.obecny[k]) uwaga(NAZWY_PLIKOW[JEZYK_ANGIELSKI], 0, k, "missing");
    for (int j = 0; j < LICZBA_JEZYKOW; ++j) {
      jezyk& t = jezyki_[j];
      for (int k = 0; k < LICZBA_TEKSTOW; ++k) {
        // A copy of its own rather than the English pointer: a reference that follows a switch
        // to this language must point into this language's table.
        if (!t.obecny[k]) t.teksty[k] = en.teksty[k];
        // The pointers stay valid because no string or vector is changed once the tables have been
        // filled.
        t.wskazniki[k] = t.teksty[k].c_str();
      }
    }
    std::copy(jezyki_[biezacy_jezyk].wskazniki.begin(), jezyki_[biezacy_jezyk].wskazniki.end(),
              biezace_teksty);
  }

  const char* const* tabela(int j) const { return jezyki_[j].wskazniki.data(); }
  bool obecny(int j, int k) const { return jezyki_[j].obecny[k]; }
  const std::vector<std::string>& uwagi() const { return uwagi_; }

 private:
  struct jezyk {
    std::vector<std::string> teksty;
    std::vector<bool> obecny;
    std::array<const char*, LICZBA_TEKSTOW> wskazniki{};
  };

  void uwaga(const char* plik, int linia, int id, const std::string& co) {
    std::string u = plik;
    if (linia > 0) u += ":" + std::to_string(linia);
    if (id >= 0) u += ": id " + std::to_string(id);
    uwagi_.push_back(u + ": " + co);
  }

  // Format: "#" comment lines, blank lines, and lines `ID: "text"`, the text running from the
  // first to the last double quote.
  void wczytaj_plik(int j) {
    std::string_view tresc = pliki_tekstow[j];
    // A leading UTF-8 byte-order mark is skipped.
    if (tresc.substr(0, 3) == "\xEF\xBB\xBF") tresc.remove_prefix(3);
    int nr = 0;
    while (!tresc.empty()) {
      const std::size_t kon = tresc.find('\n');
      std::string_view linia = tresc.substr(0, kon);
      tresc.remove_prefix(kon == std::string_view::npos ? tresc.size() : kon + 1);
      ++nr;
      // Trailing blanks and a CR are trimmed, so a line ending in CRLF still ends in its closing
      // quote.
      while (!linia.empty() && (bialy(linia.back()) || linia.back() == '\r'))
        linia.remove_suffix(1);
      while (!linia.empty() && bialy(linia.front())) linia.remove_prefix(1);
      if (linia.empty() || linia.front() == '#') continue;
      wczytaj_linie(j, nr, linia);
    }
  }

  void wczytaj_linie(int j, int nr, std::string_view linia) {
    const char* plik = NAZWY_PLIKOW[j];
    std::size_t i = 0;
    int id = 0;
    for (; i < linia.size() && linia[i] >= '0' && linia[i] <= '9'; ++i)
      id = std::min(id * 10 + (linia[i] - '0'), LICZBA_TEKSTOW);
    const std::size_t pierwszy = linia.find('"');
    const std::size_t ostatni = linia.rfind('"');
    bool dobra = i > 0 && i < linia.size() && linia[i] == ':' &&
                 pierwszy != std::string_view::npos && ostatni > pierwszy &&
                 ostatni + 1 == linia.size();
    for (std::size_t p = i + 1; dobra && p < pierwszy; ++p) dobra = bialy(linia[p]);
    if (!dobra) return uwaga(plik, nr, -1, "not a line of the form ID: \"text\"");
    if (id >= LICZBA_TEKSTOW) return uwaga(plik, nr, -1, "id out of range");
    jezyk& t = jezyki_[j];
    // A repeated id keeps its first text.
    if (t.obecny[id]) return uwaga(plik, nr, id, "repeated; the first one is kept");
    t.teksty[id] = rozkoduj(linia.substr(pierwszy + 1, ostatni - pierwszy - 1), j, nr, id);
    t.obecny[id] = true;
  }

  // Escapes to bytes, letters from UTF-8 to the device bytes of the language's group.
  std::string rozkoduj(std::string_view s, int j, int nr, int id) {
    const char* plik = NAZWY_PLIKOW[j];
    std::string w;
    for (std::size_t i = 0; i < s.size();) {
      const char c = s[i];
      int h1, h2;
      if (c == '\\' && i + 1 < s.size()) {
        const char e = s[i + 1];
        const char z = e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e == '\\' ? '\\' : 0;
        if (z) {
          w += z;
          i += 2;
          continue;
        }
        // After the note, the backslash is copied as it is and the next character is read
        // normally, so \q gives a backslash and q.
        uwaga(plik, nr, id, std::string("unknown escape \\") + e);
      } else if (c == '{' && i + 3 < s.size() && cyfra_szesnastkowa(s[i + 1], h1) &&
                 cyfra_szesnastkowa(s[i + 2], h2) && s[i + 3] == '}') {
        if (h1 == 0 && h2 == 0) {
          // A zero byte would end the C string that c_str hands out, so {00} is dropped.
          uwaga(plik, nr, id, "{00} would end the text");
        } else {
          w += static_cast<char>(h1 * 16 + h2);
        }
        i += 4;
        continue;
      } else if (static_cast<unsigned char>(c) >= 0x80) {
        // A whole run of non-ASCII bytes is converted at once, so no multi-byte letter is split.
        std::size_t k = i;
        while (k < s.size() && static_cast<unsigned char>(s[k]) >= 0x80) ++k;
        int utracone = 0;
        w += utf8_na_znaki(s.substr(i, k - i), grupa_jezyka(j), &utracone);
        if (utracone)
          uwaga(plik, nr, id,
                std::to_string(utracone) + " character(s) the device character set cannot hold");
        i = k;
        continue;
      }
      w += c;
      ++i;
    }
    return w;
  }

  std::array<jezyk, LICZBA_JEZYKOW> jezyki_;
  std::vector<std::string> uwagi_;
};

// Loaded on first use, whichever code asks first: no dependence on the order in which
// namespace-scope objects of other files are initialised.
const dane_tekstow& dane() {
  static const dane_tekstow d;
  return d;
}

bool jezyk_poprawny(int j) {
  return j >= 0 && j < LICZBA_JEZYKOW;
}
bool id_poprawny(int id) {
  return id >= 0 && id < LICZBA_TEKSTOW;
}

}  // namespace

const char* tekst(int id) {
  dane();
  // An id out of range gives an empty string instead of reading past the table.
  return id_poprawny(id) ? biezace_teksty[id] : "";
}

int jezyk_tekstow() {
  return biezacy_jezyk;
}

const char* const* teksty_urzadzenia(int jezyk) {
  return jezyk_poprawny(jezyk) ? dane().tabela(jezyk) : nullptr;
}

bool tekst_przetlumaczony(int jezyk, int id) {
  return jezyk_poprawny(jezyk) && id_poprawny(id) && dane().obecny(jezyk, id);
}

const std::vector<std::string>& uwagi_do_tekstow() {
  return dane().uwagi();
}

const char* pl_en(const char* polski, const char* angielski) {
  return biezacy_jezyk == JEZYK_POLSKI ? polski : angielski;
}

const char* tekst_ref::tekst() const {
  if (slot_) {
    dane();
    // The slot is read only after loading, so a reference taken before main sees the text; a null
    // gives an empty string.
    return *slot_ ? *slot_ : "";
  }
  return staly_ ? staly_ : "";
}

void ustaw_jezyk_tekstow(int jezyk) {
  if (!jezyk_poprawny(jezyk)) return;
  // Loading happens before the language changes. Pointers handed out earlier stay valid, each
  // pointing into its own language's table.
  const char* const* t = dane().tabela(jezyk);
  biezacy_jezyk = static_cast<std::uint8_t>(jezyk);
  std::copy(t, t + LICZBA_TEKSTOW, biezace_teksty);
}
