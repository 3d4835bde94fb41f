// Type and unit checks of the expression tree, with the folding of constants and the
// conversions put in where a unit must change.
#include <algorithm>
#include <array>
#include <cmath>

#include "formuly/wyrazenie.h"
#include "jednostki/par_jedn.h"
#include "wartosci/kanal.h"

namespace {

// Size in device code: a numeric constant takes BAJTY_LICZBY bytes and a condition node
// BAJTY_WARUNKU bytes. Every other node takes one byte of its own.
constexpr int BAJTY_LICZBY = 5, BAJTY_WARUNKU = 7;

// A kind is 0 difference, 1 level or anything else: any.
bool dowolny(float rodzaj) {
  // Sums and negations can push a kind outside 0 and 1. Level+level is 2 and the negation of a
  // level is -1, and both then count as any.
  return rodzaj != 0 && rodzaj != 1;
}

// A unit is dimensionless only if every exponent is zero and it carries no user text.
bool bez_wymiaru(const jednostka& j) {
  return std::all_of(j.wykladniki.begin(), j.wykladniki.end(), [](float w) { return w == 0; }) &&
         !j.tekst[0];
}

void blad(kontekst_sprawdzania& k, std::uint8_t kod, const Wyraz& w) {
  k.blad = {kod, w.poczatek, w.koniec - w.poczatek};
}

std::unique_ptr<Wyraz> nowa_stala(const Wyraz& w, float x) {
  return std::make_unique<Wyr_St>(w.poczatek, w.koniec, x, Wyr_St::LICZBOWA);
}

// The new function node takes its span in the code from `a`, with `a` as its first argument and
// `b`, if given, as its second.
std::unique_ptr<Wyraz> wezel(std::uint8_t kod, std::unique_ptr<Wyraz> a,
                             std::unique_ptr<Wyraz> b = nullptr) {
  auto f = std::make_unique<Wyr_Fcja>(a->poczatek, a->koniec, kod);
  f->argumenty.push_back(std::move(a));
  if (b) f->argumenty.push_back(std::move(b));
  return f;
}

// The same value without the unit's offset.
void bez_przesuniecia(std::unique_ptr<Wyraz>& w, const jednostka& j) {
  // The offset is folded into the value. For degrees with scale 1 and offset 273.15, the constant
  // 20 becomes (20·1+273.15)/1 = 293.15, and any other node gets "+ 273.15" added.
  if (j.przesuniecie == 0) return;
  if (w->stala()) {
    w = nowa_stala(*w, na_si(j, w->wartosc()) / j.skala);
    return;
  }
  auto s = nowa_stala(*w, j.przesuniecie / j.skala);
  w = wezel(W_PLUS, std::move(w), std::move(s));
}

}  // namespace

bool sprawdz_wezel(std::unique_ptr<Wyraz>& w, kontekst_sprawdzania& k, bool logiczny,
                   jednostka& j) {
  // The result reads the context's error, so an error already set before this call also gives
  // false.
  if (auto z = w->sprawdz(k, logiczny, j)) w = std::move(z);
  return !k.blad.kod;
}

void Wyr_St::rozmiar(std::uint64_t&, int& bajty) const {
  bajty += (typ & LICZBOWA) ? BAJTY_LICZBY : 1;
}

std::unique_ptr<Wyraz> Wyr_St::sprawdz(kontekst_sprawdzania& k, bool logiczny, ::jednostka& j) {
  const std::uint8_t bit = logiczny ? LOGICZNA : LICZBOWA;
  if (!(typ & bit)) {
    blad(k, logiczny ? BF_OCZEKIWANA_LOGICZNA : BF_OCZEKIWANA_LICZBOWA, *this);
    return nullptr;
  }
  // A constant may be usable as both types; the check keeps only the expected bit and the JEDEN
  // flag.
  typ = std::uint8_t((typ & JEDEN) | bit);
  j = jednostka_z_tabeli(jednostka);
  return nullptr;
}

std::uint8_t Wyr_Zm::wartosc_zmiennej() const {
  // Bytes below KF_WARTOSC reference no value and give BRAK_WARTOSCI.
  return bajt >= KF_WARTOSC ? std::uint8_t(bajt - KF_WARTOSC) : BRAK_WARTOSCI;
}

void Wyr_Zm::rozmiar(std::uint64_t& wartosci, int& bajty) const {
  const std::uint8_t v = wartosc_zmiennej();
  if (v < LICZBA_WARTOSCI) wartosci |= std::uint64_t(1) << v;
  // A logical reference costs one byte more. rodzaj is set during the check, so sizes counted
  // after the check include it.
  bajty += rodzaj ? 2 : 1;
}

std::unique_ptr<Wyraz> Wyr_Zm::sprawdz(kontekst_sprawdzania& k, bool logiczny, jednostka& j) {
  const std::uint8_t v = wartosc_zmiennej();
  j = jednostka{};
  // When a logical is expected, a numeric reference is turned into a logical one (rodzaj 1).
  if (logiczny && !rodzaj) {
    Par_Kan* kn = kanal(v);
    // Only a value measured by an input in "State" mode stands where a logical is expected.
    if (!kn || kn->klasa() != SYGNAL_STAN) {
      blad(k, BF_OCZEKIWANA_LOGICZNA, *this);
      return nullptr;
    }
    rodzaj = 1;
  }
  // The unit is looked up only for numeric use with unit checking on; otherwise it stays empty.
  if (!logiczny && k.kontrola != KONTROLA_BEZ)
    if (Par_JednL* p = jednostka_wartosci(v)) j = p->daj_jednostke();
  return nullptr;
}

void Wyr_Fcja::rozmiar(std::uint64_t& wartosci, int& bajty) const {
  bajty += kod == W_WARUNEK || kod == W_WARUNEK_L ? BAJTY_WARUNKU : 1;
  for (const auto& a : argumenty) a->rozmiar(wartosci, bajty);
}

std::unique_ptr<Wyraz> Wyr_Fcja::sprawdz(kontekst_sprawdzania& k, bool logiczny, jednostka& j) {
  // A condition in a logical context is switched to its logical code before its signature is read.
  if (kod == W_WARUNEK && logiczny) kod = W_WARUNEK_L;
  const sygnatura& s = sygnatura_wezla(kod);
  std::array<jednostka, 4> ja{};
  // At most four arguments are checked. Bit i of logiczne_argumenty gives the type expected for
  // argument i, and the loop stops at the first failing argument.
  const std::size_t n = std::min(argumenty.size(), ja.size());
  for (std::size_t i = 0; i < n; ++i)
    if (!sprawdz_wezel(argumenty[i], k, (s.logiczne_argumenty >> i) & 1, ja[i])) return nullptr;
  // The arguments are checked before this node's own type, so an error inside them is reported
  // first.
  if (s.logiczny != logiczny) {
    blad(k, logiczny ? BF_OCZEKIWANA_LOGICZNA : BF_OCZEKIWANA_LICZBOWA, *this);
    return nullptr;
  }
  j = jednostka{};
  std::array<bool, 2> st{};
  std::array<float, 2> si{};
  for (std::size_t i = 0; i < std::min<std::size_t>(n, 2); ++i) {
    st[i] = argumenty[i]->stala();
    // si holds each of the first two arguments scaled to SI, without the unit's offset.
    si[i] = argumenty[i]->wartosc() * ja[i].skala;
  }

  switch (kod) {
    case W_PLUS_1:
      j = ja[0];
      return std::move(argumenty[0]);
    case W_MINUS_1:
      j = ja[0];
      // A difference (kind 0) stays a difference, since −0 == 0. A level (1) becomes −1, which
      // dowolny then treats as any.
      j.przesuniecie = -j.przesuniecie;
      if (!dowolny(j.rodzaj)) j.rodzaj = -j.rodzaj;
      return st[0] ? nowa_stala(*this, -argumenty[0]->wartosc()) : nullptr;
    case W_PLUS:
    case W_MINUS:
    case W_MNIEJSZE:
    case W_WIEKSZE:
    case W_WARUNEK: {
      // For a condition, argument 0 is the test and arguments 1 and 2 are the two branches, so x
      // skips the test.
      const std::size_t x = kod == W_WARUNEK ? 1 : 0;
      const jednostka &a = ja[x], &c = ja[x + 1];
      // A result above 7 means another quantity. Bits 1, 2 and 4 mean scale, offset and kind
      // differ, and those differences are converted rather than rejected.
      if (porownaj_jednostki(a, c) > 7) {
        blad(k,
             kod == W_WARUNEK                  ? BF_ROZNE_W_WARUNKU
             : kod == W_PLUS || kod == W_MINUS ? BF_ROZNE_W_SUMIE
                                               : BF_ROZNE_W_POROWNANIU,
             *this);
        return nullptr;
      }
      jednostka r = a;
      r.skala = std::max(a.skala, c.skala);
      if (kod == W_PLUS || kod == W_MINUS) {
        const float z = kod == W_PLUS ? 1.f : -1.f;
        // Kinds add like the values: level − level = 0, a difference; level − difference = 1, a
        // level.
        r.przesuniecie = a.przesuniecie + z * c.przesuniecie;
        r.rodzaj = dowolny(a.rodzaj) || dowolny(c.rodzaj) ? RODZAJ_REKORDU_DOWOLNY
                                                          : a.rodzaj + z * c.rodzaj;
        // Both constants fold in SI. Taking 2 at scale 1000 plus 500 at scale 1 gives
        // (2000+500)/1000 = 2.5 in the result scale 1000.
        if (st[0] && st[1]) {
          j = r;
          return nowa_stala(*this, (si[0] + z * si[1]) / r.skala);
        }
        if (!st[0] && !st[1]) {
          // An argument with a smaller scale is multiplied by its ratio; scale 1 against 1000
          // gives ×0.001.
          for (std::size_t i = 0; i < 2; ++i)
            if (ja[i].skala != r.skala) {
              auto m = nowa_stala(*argumenty[i], ja[i].skala / r.skala);
              argumenty[i] = wezel(W_RAZY, std::move(argumenty[i]), std::move(m));
            }
          j = r;
          return nullptr;
        }
        // The constant's SI value moves into the unit's offset, and the other argument stands in
        // for the node at its own scale. "x + 5" becomes x with offset +5. For "5 − x" it becomes
        // −x with the offset.
        const std::size_t o = st[0] ? 1 : 0;  // the argument that is not a constant
        r.przesuniecie += o ? si[0] : z * si[1];
        r.skala = ja[o].skala;
        j = r;
        if (o == 1 && kod == W_MINUS) return wezel(W_MINUS_1, std::move(argumenty[1]));
        return std::move(argumenty[o]);
      }
      // In a comparison or a condition, every compared argument is converted to the common unit r.
      // Only a condition passes r on; a comparison is logical and leaves j empty.
      if (argumenty.back()->stala()) r.przesuniecie = ja[n - 1].przesuniecie;
      if (porownaj_jednostki(a, c) & 4) r.rodzaj = RODZAJ_REKORDU_DOWOLNY;
      for (std::size_t i = x; i < n; ++i) przelicz_jednostke(argumenty[i], ja[i], r);
      if (kod == W_WARUNEK) j = r;
      return nullptr;
    }
    case W_RAZY:
    case W_PRZEZ:
    case W_PIERWIASTEK: {
      // Units given as user text have no exponents, so they cannot be multiplied, divided or
      // rooted.
      for (std::size_t i = 0; i < n; ++i)
        if (ja[i].tekst[0]) {
          blad(k, BF_NIEZNANA_JEDNOSTKA, *argumenty[i]);
          return nullptr;
        }
      std::array<float, 2> cv{};
      for (std::size_t i = 0; i < n; ++i) cv[i] = na_si(ja[i], argumenty[i]->wartosc());
      jednostka r;
      if (kod == W_PIERWIASTEK) {
        // A square root halves each exponent and takes the root of the scale; a non-constant
        // argument first loses its offset.
        for (std::size_t e = 0; e < r.wykladniki.size(); ++e)
          r.wykladniki[e] = ja[0].wykladniki[e] / 2;
        r.skala = std::sqrt(ja[0].skala);
        j = r;
        if (st[0]) return nowa_stala(*this, std::sqrt(cv[0]) / r.skala);
        bez_przesuniecia(argumenty[0], ja[0]);
        return nullptr;
      }
      const bool razy = kod == W_RAZY;
      for (std::size_t e = 0; e < r.wykladniki.size(); ++e)
        r.wykladniki[e] = ja[0].wykladniki[e] + (razy ? 1 : -1) * ja[1].wykladniki[e];
      r.skala = razy ? ja[0].skala * ja[1].skala : ja[0].skala / ja[1].skala;
      j = r;
      if (st[0] && st[1])
        return nowa_stala(*this, (razy ? cv[0] * cv[1] : cv[0] / cv[1]) / r.skala);
      // A constant factor, or a constant divisor, is absorbed into the other argument's unit scale
      // and offset. For example, x*3 at scale 1 gives x at scale 3. A constant dividend over a
      // variable does not take this path.
      if (st[1] || (st[0] && razy)) {
        const std::size_t c = st[1] ? 1 : 0, o = 1 - c;
        jednostka q = ja[o];
        // A constant with a unit (a system's constant) still adds its dimension.
        q.wykladniki = r.wykladniki;
        const float x = cv[c];
        q.przesuniecie = razy ? q.przesuniecie * x : q.przesuniecie / x;
        q.skala = razy ? q.skala * x : q.skala / x;
        // Only a dimensionless constant scales the kind.
        if (bez_wymiaru(ja[c]) && !dowolny(q.rodzaj)) q.rodzaj = razy ? q.rodzaj * x : q.rodzaj / x;
        j = q;
        return std::move(argumenty[o]);
      }
      for (std::size_t i = 0; i < n; ++i) bez_przesuniecia(argumenty[i], ja[i]);
      return nullptr;
    }
    default:
      break;
  }
  // For physics functions, the result is read as a metric unit. Arguments are converted to the
  // units the function expects, with metric names mapped to imperial when the set is imperial.
  if (kod >= W_FIZYKA && kod <= W_OSTATNI) {
    const jednostki_funkcji& f = jednostki_fizyki(kod);
    j = jednostka_z_tabeli(szukaj_jednostki(f.wynik, true));
    for (std::size_t i = 0; i < n; ++i)
      przelicz_jednostke(argumenty[i], ja[i],
                         jednostka_z_tabeli(szukaj_jednostki(f.argumenty[i], false)));
  }
  // The logical operators only check the types.
  return nullptr;
}

void przelicz_jednostke(std::unique_ptr<Wyraz>& w, const jednostka& z, const jednostka& na) {
  if (porownaj_jednostki(z, na) == 0) return;
  // The value is multiplied first and the offset added after. From °C to K this is ×1 then
  // +273.15, so 20 becomes 293.15.
  const float mnoznik = z.skala / na.skala;
  const float przesuniecie = (z.przesuniecie - na.przesuniecie) / na.skala;
  if (w->stala()) {
    w = nowa_stala(*w, w->wartosc() * mnoznik + przesuniecie);
    return;
  }
  if (mnoznik != 1) {
    auto m = nowa_stala(*w, mnoznik);
    w = wezel(W_RAZY, std::move(w), std::move(m));
  }
  if (przesuniecie != 0) {
    auto p = nowa_stala(*w, przesuniecie);
    w = wezel(W_PLUS, std::move(p), std::move(w));
  }
}

bool sprawdz_formule(std::unique_ptr<Wyraz>& drzewo, kontekst_sprawdzania& k, bool logiczny,
                     jednostka& j, std::uint8_t ograniczenie) {
  if (!sprawdz_wezel(drzewo, k, logiczny, j)) return false;
  // Result restrictions apply only to numeric formulas with units checked.
  if (k.kontrola == KONTROLA_BEZ || logiczny) return true;
  // A mass flow in another scale or offset (result ≤ 3) passes; a different kind or quantity
  // fails. The error has position and length zero.
  if (ograniczenie == WYNIK_STRUMIEN_MASY &&
      porownaj_jednostki(j, jednostka_z_tabeli(szukaj_jednostki("kg/s", true))) > 3)
    k.blad = {BF_NIE_STRUMIEN_MASY, 0, 0};
  else if (ograniczenie == WYNIK_ZNANA_JEDNOSTKA && !j.tekst[0] && !jednostka_w_tabeli(j))
    k.blad = {BF_BRAK_JEDNOSTKI_WYNIKU, 0, 0};
  return !k.blad.kod;
}
