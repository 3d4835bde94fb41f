#include "formuly/tekst.h"

#include <cstring>

namespace {

constexpr std::size_t NAJDLUZSZY_SYMBOL = 3;
constexpr std::size_t NAJDLUZSZA_NAZWA = 10;
constexpr char CYFRY_SZESNASTKOWE[] = "0123456789ABCDEF";
// The one name a formula is typed with.
constexpr std::string_view PIERWIASTEK = "sqrt";

bool litera(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool cyfra(char c) {
  return c >= '0' && c <= '9';
}
bool znak_symbolu(char c) {
  return litera(c) || cyfra(c);
}
bool znak_nazwy(char c) {
  return znak_symbolu(c) || c == '_';
}
// The application of a tag letter; -1 for a letter that starts no tag.
int uklad_litery(char c) {
  const char* p = c ? std::strchr(LITERY_UKLADOW, c) : nullptr;
  return p ? int(p - LITERY_UKLADOW) : -1;
}
// Characters a code shows as they are.
bool znak_wprost(char c) {
  return c == '(' || c == ')' || c == ',' || c == '#';
}
// Of those, the ones a user types: the argument separator only stands between the arguments of
// functions that are not typed.
bool wpisywany_wprost(char c) {
  return c == '(' || c == ')' || c == '#';
}
// Operators a user types: the comparisons and logical operations come only with the systems'
// templates and stored codes.
std::uint8_t wpisywany_operator(char c) {
  const std::uint8_t op = operator_znaku(c);
  return op <= KF_PRZEZ ? op : 0;
}

class Kompilator {
 public:
  Kompilator(std::string_view t, std::size_t m, const statusy_symboli& s, const listy_symboli& l)
      : t_(t), miejsce_(m), statusy_(s), listy_(l) {}

  wynik_kompilacji kompiluj() {
    bool liczba = false;  // the character before was part of a number
    while (i_ < t_.size() && !w_.blad.kod) {
      const char c = t_[i_];
      const bool po_cyfrze = liczba;
      liczba = false;
      if (c == ' ') {
        ++i_;
      } else if (cyfra(c) || c == '.') {
        pisz(std::uint8_t(c), i_ + 1);
        liczba = true;
      } else if (c == 'e' && po_cyfrze) {
        pisz(KF_WYKLADNIK, i_ + 1);
      } else if (wpisywany_wprost(c)) {
        pisz(std::uint8_t(c), i_ + 1);
      } else if (std::uint8_t op = wpisywany_operator(c)) {
        pisz(op, i_ + 1);
      } else if (uklad_litery(c) >= 0) {
        symbol(uklad_litery(c));
      } else if (litera(c) || c == '_') {
        nazwa();
      } else {
        blad(BT_NIEOCZEKIWANY_ZNAK, i_ + 1);
      }
    }
    return std::move(w_);
  }

 private:
  // The token from i_ to `koniec` (exclusive) becomes byte b.
  void pisz(std::uint8_t b, std::size_t koniec) {
    if (w_.kod.size() >= miejsce_) return blad(BT_BRAK_MIEJSCA, koniec);
    w_.kod.push_back(char(b));
    w_.zrodla.emplace_back(i_, koniec);
    i_ = koniec;
  }
  void blad(std::uint8_t kod, std::size_t koniec) { w_.blad = {kod, i_, koniec - i_}; }
  // A value byte of the given status.
  void wartosc(std::uint8_t v, std::size_t koniec) {
    const std::uint8_t s = statusy_[v];
    if (s == SYMBOL_DOSTEPNY) return pisz(std::uint8_t(KF_WARTOSC + v), koniec);
    blad(std::uint8_t(s == SYMBOL_NIEUZYWANY ? BT_NIEZNANY_SYMBOL : BT_NIEZNANY_SYMBOL + s),
         koniec);
  }

  // A tag: the application letter, "." and 1-3 letters or digits.
  void symbol(int uklad) {
    std::size_t k = i_ + 1;
    if (k >= t_.size() || t_[k] != '.') return blad(BT_NIEOCZEKIWANY_ZNAK, k + 1);
    const std::size_t poczatek = ++k;
    while (k < t_.size() && znak_symbolu(t_[k])) {
      if (k - poczatek == NAJDLUZSZY_SYMBOL) return blad(BT_NIEZNANY_SYMBOL, k + 1);
      ++k;
    }
    if (k == poczatek) return blad(BT_BRAK_SYMBOLU, k + 1);
    const std::string_view s = t_.substr(poczatek, k - poczatek);
    for (const wpis_symbolu& w : listy_[std::size_t(uklad)])
      if (w.symbol == s && w.wartosc < LICZBA_WARTOSCI) return wartosc(w.wartosc, k);
    blad(BT_NIEZNANY_SYMBOL, k);
  }

  // The square root with its "(", which the code implies. The names of the other functions,
  // constants and operands are only shown, for codes that hold them.
  void nazwa() {
    std::size_t k = i_;
    while (k < t_.size() && znak_nazwy(t_[k])) {
      if (k - i_ == NAJDLUZSZA_NAZWA) return blad(BT_NIEOCZEKIWANY_ZNAK, k + 1);
      ++k;
    }
    if (t_.substr(i_, k - i_) != PIERWIASTEK) return blad(BT_NIEOCZEKIWANY_ZNAK, k);
    while (k < t_.size() && t_[k] == ' ') ++k;
    if (k >= t_.size() || t_[k] != '(') return blad(BT_BRAK_NAWIASU, k + 1);
    pisz(KF_PIERWIASTEK, k + 1);
  }

  std::string_view t_;
  std::size_t miejsce_;
  const statusy_symboli& statusy_;
  const listy_symboli& listy_;
  std::size_t i_ = 0;
  wynik_kompilacji w_;
};

bool symbol_do_wpisania(const symbol_wartosci& s) {
  if (uklad_litery(s.litera) < 0 || s.symbol.empty() || s.symbol.size() > NAJDLUZSZY_SYMBOL)
    return false;
  for (char c : s.symbol)
    if (!znak_symbolu(c)) return false;
  return true;
}

}  // namespace

wynik_kompilacji kompiluj_tekst(std::string_view tekst, std::size_t miejsce,
                                const statusy_symboli& statusy, const listy_symboli& listy) {
  return Kompilator(tekst, miejsce, statusy, listy).kompiluj();
}

std::string tekst_formuly(std::string_view kod, const symbole_wartosci& symbole) {
  std::string t;
  bool slowo = false;  // what was written last would take a following letter or digit in
  std::uint8_t poprzedni = KF_KONIEC;
  for (const char z : kod) {
    const auto b = std::uint8_t(z);
    if (b == KF_KONIEC) break;
    std::string s;
    bool nowe_slowo = false;
    if (const char op = znak_operatora(b)) {
      s = op;
    } else if (bajt_cyfry(b) || znak_wprost(char(b))) {
      s = char(b);
    } else if (b == KF_WYKLADNIK && bajt_cyfry(poprzedni)) {
      s = "e";
    } else if (s = nazwa_bajtu(b); !s.empty()) {
      nowe_slowo = s.back() != '(';
    } else if (b >= KF_WARTOSC && b <= KF_OSTATNIA_WARTOSC &&
               symbol_do_wpisania(symbole[b - KF_WARTOSC])) {
      const symbol_wartosci& sw = symbole[b - KF_WARTOSC];
      s = std::string(1, sw.litera) + "." + sw.symbol;
      nowe_slowo = true;
    } else {
      s = {'{', CYFRY_SZESNASTKOWE[b >> 4], CYFRY_SZESNASTKOWE[b & 15], '}'};
    }
    if (slowo && znak_nazwy(s[0])) t += ' ';
    t += s;
    slowo = nowe_slowo;
    poprzedni = b;
  }
  return t;
}
