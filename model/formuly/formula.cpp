/*
 * Compiles a formula of the current settings set. Tags are gathered from the values' channels, and
 * each value gets a status from the dependency closure of the formula's owner. The typed text
 * becomes byte code through kompiluj_tekst, and sprawdz_kod then parses and checks it. Code-byte
 * error spans are mapped back to the text through the compiler's source map. policz_formule keeps
 * the reference counters and dependency sets in step as stored codes are added (delta > 0) or
 * removed (delta < 0).
 */
#include "formuly/formula.h"

#include "wartosci/kanal.h"
#include "wartosci/kanal_d.h"

namespace {

// Tags longer than three characters are cut to three, both when shown and when offered for typing.
constexpr std::size_t NAJDLUZSZY_SYMBOL = 3;

// The typed span of the bytes [p, p + d) of a code compiled from `tekst`.
blad_formuly w_tekscie(const blad_formuly& b, const wynik_kompilacji& k, std::size_t dlugosc) {
  // Each code byte's entry in zrodla is its [start, end) span in the text. An error past the map
  // lands at the text's end with length 0. For example, code bytes 2-3 with spans {5,8} and {8,10}
  // give position 5, length 10 - 5 = 5.
  blad_formuly t{b.kod, dlugosc, 0};
  if (b.pozycja >= k.zrodla.size()) return t;
  t.pozycja = k.zrodla[b.pozycja].first;
  if (b.dlugosc) {
    const std::size_t ostatni = std::min(b.pozycja + b.dlugosc, k.zrodla.size()) - 1;
    t.dlugosc = k.zrodla[ostatni].second - t.pozycja;
  }
  return t;
}

}  // namespace

symbole_wartosci zbierz_symbole() {
  symbole_wartosci s;
  for (std::uint8_t v = 0; v < LICZBA_WARTOSCI; ++v) {
    Par_Kan* k = kanal(v);
    // Values with no channel or no application keep empty tags.
    if (!k || k->uklad() >= LICZBA_UKLADOW) continue;
    s[v].litera = LITERY_UKLADOW[k->uklad()];
    s[v].symbol = k->symbol().substr(0, NAJDLUZSZY_SYMBOL);
  }
  return s;
}

listy_symboli listy_symboli_formul() {
  listy_symboli l;
  for (std::uint8_t v = 0; v < LICZBA_WARTOSCI; ++v) {
    Par_Kan* k = kanal(v);
    // Only values with a use feature are offered, each under its application's index.
    if (!k || k->uklad() >= LICZBA_UKLADOW || !(k->cechy() & (CECHA_UZYCIE_A | CECHA_UZYCIE_B)))
      continue;
    l[k->uklad()].push_back({k->symbol().substr(0, NAJDLUZSZY_SYMBOL), v});
  }
  return l;
}

// Grows the set to a fixed point: value v joins once its formula references any member, and passes
// repeat until one adds nothing. For example, owner 3, with z[5] holding bit 3 and z[7] holding
// bit 5, gives {3, 5, 7}. The 64-bit set holds all LICZBA_WARTOSCI values.
std::uint64_t zamknij_cykle(std::uint8_t wlasciciel, const zaleznosci_formul& z) {
  if (wlasciciel >= LICZBA_WARTOSCI) return 0;
  std::uint64_t zbior = std::uint64_t(1) << wlasciciel;
  for (bool zmiana = true; zmiana;) {
    zmiana = false;
    for (std::uint8_t v = 0; v < LICZBA_WARTOSCI; ++v) {
      const std::uint64_t bit = std::uint64_t(1) << v;
      if (!(zbior & bit) && (z[v] & zbior)) {
        zbior |= bit;
        zmiana = true;
      }
    }
  }
  return zbior;
}

// The owner is checked before the dependents, because the closure always contains the owner.
// Values matching no case keep the zeroed status.
statusy_symboli oznacz_symbole(std::uint8_t wlasciciel, const zaleznosci_formul& z) {
  statusy_symboli s{};
  const std::uint64_t zalezne = zamknij_cykle(wlasciciel, z);
  for (std::uint8_t v = 0; v < LICZBA_WARTOSCI; ++v) {
    Par_Kan* k = kanal(v);
    if (v == wlasciciel)
      s[v] = SYMBOL_WLASNY;
    else if (zalezne & (std::uint64_t(1) << v))
      s[v] = SYMBOL_ZALEZNY;
    else if (!k || k->klasa() == SYGNAL_BRAK)
      s[v] = SYMBOL_NIEUZYWANY;
  }
  return s;
}

std::uint8_t kontrola_wartosci(std::uint8_t wlasciciel) {
  Par_Kan* k = kanal(wlasciciel);
  // Only an additional value can ignore units, and only then are units not checked.
  if (k && (k->cechy() & CECHA_DODATKOWA) && static_cast<Par_KanD*>(k)->ignoruje_jednostki())
    return KONTROLA_BEZ;
  return KONTROLA_PELNA;
}

wynik_formuly sprawdz_kod(std::string_view kod, std::uint8_t wlasciciel, std::uint8_t kontrola) {
  wynik_formuly w;
  wynik_parsowania p = parsuj_wyrazenie(kod);
  if (!p.drzewo) {
    w.blad = p.blad;
    return w;
  }
  // Relay outputs need a logical result. Main values (below PIERWSZA_DODATKOWA) must give a mass
  // flow, and additional values a known unit.
  const bool logiczny = wlasciciel >= PIERWSZY_PRZEKAZNIK;
  const std::uint8_t ograniczenie =
      wlasciciel < PIERWSZA_DODATKOWA ? WYNIK_STRUMIEN_MASY : WYNIK_ZNANA_JEDNOSTKA;
  kontekst_sprawdzania s{kontrola, {}};
  if (!sprawdz_formule(p.drzewo, s, logiczny, w.jednostka, ograniczenie)) {
    w.blad = s.blad;
    return w;
  }
  p.drzewo->rozmiar(w.wartosci, w.rozmiar);
  w.kod = kod;
  return w;
}

wynik_formuly kompiluj_formule(std::string_view tekst, std::size_t miejsce, std::uint8_t wlasciciel,
                               std::uint8_t kontrola, const zaleznosci_formul& zaleznosci) {
  // One byte of `miejsce` is kept for the terminating zero, so 20 allows 19 code bytes; a
  // `miejsce` of 0 allows none.
  const wynik_kompilacji k =
      kompiluj_tekst(tekst, miejsce ? miejsce - 1 : 0, oznacz_symbole(wlasciciel, zaleznosci),
                     listy_symboli_formul());
  wynik_formuly w;
  if (k.blad.kod) {
    w.blad = k.blad;
    // Text errors are shifted by BF_TEKST into formula error codes. Running out of room concerns
    // the whole code, so it has no span.
    w.blad.kod = std::uint8_t(BF_TEKST + k.blad.kod);
    if (k.blad.kod == BT_BRAK_MIEJSCA) w.blad.pozycja = w.blad.dlugosc = 0;
    return w;
  }
  // Text that compiles to no code is an empty formula, reported at the text's end.
  if (k.kod.empty()) {
    w.blad = {BF_PUSTA, tekst.size(), 0};
    return w;
  }
  w = sprawdz_kod(k.kod, wlasciciel, kontrola);
  // Only an error about the whole result has no span.
  if (w.blad.pozycja || w.blad.dlugosc) w.blad = w_tekscie(w.blad, k, tekst.size());
  return w;
}

// Every reference counts in slot 0. A logical one also counts under its kind, capped at the last
// slot. A numeric one (kind 0) adds delta_liczbowa to the value's numeric count instead.
void Wyr_Zm::licz_uzycia(liczniki_formul& l, int delta, int delta_liczbowa) const {
  const std::uint8_t v = wartosc_zmiennej();
  if (v >= LICZBA_WARTOSCI) return;
  l.uzycia[v][0] += delta;
  if (rodzaj)
    l.uzycia[v][std::min<std::size_t>(rodzaj, l.uzycia[v].size() - 1)] += delta;
  else
    l.liczbowe[v] += delta_liczbowa;
}

void Wyr_Fcja::licz_uzycia(liczniki_formul& l, int delta, int delta_liczbowa) const {
  for (const auto& a : argumenty) a->licz_uzycia(l, delta, delta_liczbowa);
}

bool policz_formule(std::string_view kod, std::uint8_t wlasciciel, std::uint8_t kontrola, int delta,
                    liczniki_formul& l) {
  wynik_parsowania p = parsuj_wyrazenie(kod);
  if (!p.drzewo) return false;
  kontekst_sprawdzania s{kontrola, {}};
  jednostka j;
  const bool logiczny = wlasciciel >= PIERWSZY_PRZEKAZNIK;
  // Any result kind passes here, because stored codes are counted whatever their owner restricts.
  if (!sprawdz_formule(p.drzewo, s, logiczny, j, WYNIK_DOWOLNY)) return false;
  if (kontrola != KONTROLA_WZORCA)
    p.drzewo->licz_uzycia(l, delta, kontrola == KONTROLA_PELNA ? delta : 0);
  if (wlasciciel < LICZBA_WARTOSCI) {
    std::uint64_t wartosci = 0;
    int bajty = 0;
    p.drzewo->rozmiar(wartosci, bajty);
    // Removing a code (delta ≤ 0) clears the owner's dependencies instead of keeping what it
    // referenced.
    l.zaleznosci[wlasciciel] = delta > 0 ? wartosci : 0;
  }
  return true;
}
