// The parser: precedence climbing over the byte code.
#include <cmath>

#include "formuly/wyrazenie.h"
#include "uklady/stale_ukladu.h"

namespace {

// Caps on the mantissa digits and on the exponent's magnitude that liczba enforces.
constexpr int NAJWIECEJ_CYFR = 7;
constexpr int NAJWIEKSZY_WYKLADNIK = 20;
// No stored code nests deeper than the area is long; a deeper one is refused, not followed.
constexpr int NAJGLEBSZE = 256;

class Parser {
 public:
  explicit Parser(std::string_view kod) : k_(kod) {}

  // The whole code is parsed at precedence 0. Bytes left after a complete expression, such as a
  // stray ')', give BF_ZNAK at the first of them, and a tree is returned only when there is no
  // error.
  wynik_parsowania parsuj() {
    wynik_parsowania w;
    auto d = wyrazenie(0);
    if (d && !b_.kod && i_ < k_.size()) blad(BF_ZNAK, i_, 1);
    if (!b_.kod) w.drzewo = std::move(d);
    w.blad = b_;
    return w;
  }

 private:
  std::uint8_t biezacy() const {
    // Reading past the end yields KF_KONIEC, which ends every loop without separate bounds checks.
    return i_ < k_.size() ? std::uint8_t(k_[i_]) : std::uint8_t{KF_KONIEC};
  }
  void blad(std::uint8_t kod, std::size_t p, std::size_t d) {
    // Only the first error is kept, so the failures reported while callers unwind do not overwrite
    // it.
    if (!b_.kod) b_ = {kod, p, d};
  }
  // A terminator other than the ones allowed.
  void zly_koniec() {
    if (i_ >= k_.size())
      blad(BF_KONIEC, i_, 0);
    else
      blad(BF_ZNAK, i_, 1);
  }

  // Operands and operators up to an operator of precedence `m` or less, or a byte that is
  // neither; that byte is left for the caller.
  std::unique_ptr<Wyraz> wyrazenie(std::uint8_t m) {
    // At 256 nested calls the parser reports BF_ZNAK at the current byte instead of recursing
    // further.
    if (glebokosc_ == NAJGLEBSZE) return blad(BF_ZNAK, i_, 1), nullptr;
    ++glebokosc_;
    auto w = wyrazenie_w(m);
    --glebokosc_;
    return w;
  }
  std::unique_ptr<Wyraz> wyrazenie_w(std::uint8_t m) {
    // A null operand means an operator found next is read as unary.
    std::unique_ptr<Wyraz> lewy = operand();
    while (!b_.kod) {
      const std::uint8_t b = biezacy();
      if (!bajt_operatora(b)) break;
      const std::size_t p = i_;
      if (!lewy) {
        const std::uint8_t pr = priorytet_unarny(b);
        // A byte with unary precedence 0 cannot open an expression. The operand then binds at the
        // unary's own precedence, and any unary other than plus or minus becomes W_NIE.
        if (!pr) return blad(BF_BRAK_LEWEGO, p, 1), nullptr;
        ++i_;
        auto prawy = wyrazenie(pr);
        if (!prawy) return nullptr;
        auto w = std::make_unique<Wyr_Fcja>(p, prawy->koniec,
                                            b == KF_PLUS    ? W_PLUS_1
                                            : b == KF_MINUS ? W_MINUS_1
                                                            : W_NIE);
        w->argumenty.push_back(std::move(prawy));
        lewy = std::move(w);
        continue;
      }
      const std::uint8_t pr = priorytet_binarny(b);
      if (!pr) return blad(BF_OPERATOR_UNARNY, p, 1), nullptr;
      // Stopping on equal precedence makes operators left-associative: "1-2-3" parses as (1-2)-3.
      if (pr <= m) break;
      ++i_;
      auto prawy = wyrazenie(pr);
      if (!prawy) return nullptr;
      // A binary node code is the byte + 1, so KF_PLUS (1) becomes W_PLUS (2) and KF_LUB_2 (10)
      // becomes W_LUB_2 (11).
      auto w = std::make_unique<Wyr_Fcja>(lewy->poczatek, prawy->koniec, std::uint8_t(b + 1));
      w->argumenty.push_back(std::move(lewy));
      w->argumenty.push_back(std::move(prawy));
      lewy = std::move(w);
    }
    if (b_.kod) return nullptr;
    if (!lewy) {
      // This covers an empty code or "()". The span is 0 at the end and 1 on a byte.
      blad(BF_BRAK_WYRAZENIA, i_, i_ < k_.size() ? 1 : 0);
      return nullptr;
    }
    return lewy;
  }

  std::unique_ptr<Wyraz> operand() {
    const std::uint8_t b = biezacy();
    const std::size_t p = i_;
    if (bajt_cyfry(b)) return liczba();
    if (bajt_stalej(b)) {
      ++i_;
      const std::uint8_t n = std::uint8_t(b - KF_STALA);
      // Byte 89 + 4 x constant + system; the fourth "system" of each constant names none.
      const stala_ukladu_t c = stala_ukladu(n % 4, std::uint8_t(n / 4));
      return std::make_unique<Wyr_St>(p, i_, c.wartosc, Wyr_St::LICZBOWA, c.jednostka);
    }
    if (bajt_zmiennej(b)) {
      ++i_;
      return std::make_unique<Wyr_Zm>(p, i_, b);
    }
    if (b == '(') {
      ++i_;
      auto w = wyrazenie(0);
      if (!w) return nullptr;
      // A missing ')' gives BF_KONIEC at the end and BF_ZNAK on any other byte.
      if (biezacy() != ')') return zly_koniec(), nullptr;
      ++i_;
      return w;
    }
    if (bajt_funkcji(b)) return funkcja();
    return nullptr;
  }

  std::unique_ptr<Wyraz> funkcja() {
    const std::size_t p = i_;
    // Examples: byte 64 becomes node 12, 66 becomes 14 and 67 becomes 15. The function byte itself
    // stands for the opening parenthesis.
    const std::uint8_t kod = wezel_funkcji(biezacy());
    ++i_;
    auto f = std::make_unique<Wyr_Fcja>(p, p, kod);
    const std::uint8_t n = sygnatura_wezla(kod).argumenty;
    for (std::uint8_t a = 0; a < n; ++a) {
      auto w = wyrazenie(0);
      if (!w) return nullptr;
      f->argumenty.push_back(std::move(w));
      const std::uint8_t t = biezacy();
      const bool ostatni = a + 1 == n;
      // Each argument but the last must end in ',' and the last in ')'. Any other byte is reported
      // by zly_koniec.
      if (t == ',' && ostatni) return blad(BF_ZA_DUZO_ARGUMENTOW, i_, 1), nullptr;
      if (t == ')' && !ostatni) return blad(BF_ZA_MALO_ARGUMENTOW, i_, 1), nullptr;
      if (t != ',' && t != ')') return zly_koniec(), nullptr;
      ++i_;
    }
    f->koniec = i_;
    return f;
  }

  // Up to 7 digits with one point, then "e", an optional sign and 1 or 2 digits up to 20.
  std::unique_ptr<Wyraz> liczba() {
    const std::size_t p = i_;
    double mantysa = 0;
    int cyfry = 0, po_kropce = 0;
    bool kropka = false;
    for (std::uint8_t b = biezacy(); bajt_cyfry(b); b = biezacy()) {
      if (b == '.') {
        // A second point ends the number and is left for the caller.
        if (kropka) break;
        kropka = true;
      } else {
        // The eighth digit fails, with the span running up to and including it.
        if (++cyfry > NAJWIECEJ_CYFR) return blad(BF_ZA_DLUGA_LICZBA, p, i_ + 1 - p), nullptr;
        mantysa = mantysa * 10 + (b - '0');
        if (kropka) ++po_kropce;
      }
      ++i_;
    }
    // A point with no digits, such as ".", is BF_ZLA_LICZBA.
    if (!cyfry) return blad(BF_ZLA_LICZBA, p, i_ - p), nullptr;
    int wykladnik = 0;
    if (biezacy() == KF_WYKLADNIK) {
      ++i_;
      int znak = 1;
      if (biezacy() == KF_PLUS || biezacy() == KF_MINUS) {
        znak = biezacy() == KF_MINUS ? -1 : 1;
        ++i_;
      }
      int n = 0;
      while (biezacy() >= '0' && biezacy() <= '9') {
        // A third exponent digit fails at once.
        if (++n > 2) return blad(BF_ZLY_WYKLADNIK, p, i_ + 1 - p), nullptr;
        wykladnik = wykladnik * 10 + (biezacy() - '0');
        ++i_;
      }
      if (!n) return blad(BF_BRAK_WYKLADNIKA, p, i_ - p), nullptr;
      if (wykladnik > NAJWIEKSZY_WYKLADNIK)
        return blad(BF_WYKLADNIK_POZA_ZAKRESEM, p, i_ - p), nullptr;
      wykladnik *= znak;
    }
    // Example: "12.5e1" gives a mantissa of 125 with 1 digit after the point, so 125 x 10^(1-1) =
    // 125. The value is computed in double and stored as float.
    const auto w = float(mantysa * std::pow(10.0, wykladnik - po_kropce));
    // Only a bare 0 or 1 is also false or true.
    const std::string_view tekst = k_.substr(p, i_ - p);
    std::uint8_t typ = Wyr_St::LICZBOWA;
    // "0" and "1" may stand for false and true, but "1.0" or "0e0" stay numeric only.
    if (tekst == "0") typ |= Wyr_St::LOGICZNA;
    if (tekst == "1") typ |= Wyr_St::LOGICZNA | Wyr_St::JEDEN;
    return std::make_unique<Wyr_St>(p, i_, w, typ);
  }

  std::string_view k_;
  std::size_t i_ = 0;
  int glebokosc_ = 0;
  blad_formuly b_;
};

}  // namespace

wynik_parsowania parsuj_wyrazenie(std::string_view kod) {
  return Parser(kod).parsuj();
}
