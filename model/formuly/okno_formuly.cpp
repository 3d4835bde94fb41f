/*
 * Runs the device's formula editor. The constructor turns the stored code into text, marks which
 * values this owner may use, and fills the tiles in list order, up to 56 values. opis_wiersza
 * fills the shared record from U() for one row, and akcja handles a press on it. A typed text
 * replaces the whole text and clamps the selection, OK compiles through Par_Form::zapisz, and
 * tiles and keys insert at the cursor over the selection. A row carries its kind in the low byte
 * and index + 1 in the next byte.
 */
#include "formuly/okno_formuly.h"

#include <algorithm>

#include "formuly/bledy.h"
#include "formuly/formula.h"
#include "formuly/par_form.h"
#include "parametry/opcja.h"
#include "sett_fp3.h"
#include "silnik/silnik.h"
#include "teksty/id_tekstow.h"
#include "teksty/komunikaty.h"
#include "teksty/teksty.h"

namespace {

constexpr int TEKST_WSKAZOWKA = 210, TEKST_WLASNA = 212, TEKST_ZALEZNA = 213;
constexpr std::string_view KLAWIATURA = "7894561230.e";
// The tiles behind the values: what each inserts, and its label where that differs (the
// device's square-root glyph).
constexpr const char* OPERATORY[] = {"+", "-", "*", "/", "sqrt(", "(", ")"};
constexpr const char* PIERWIASTEK = "`Q";
constexpr std::size_t KAFEL_PIERWIASTKA = 4;

// Index of the tile or key a row names; -1 when it names none.
int indeks(std::uint32_t wiersz) {
  // Example: 0x0306 is a symbol row for tile 2, and a second byte of 0 gives -1.
  return int(wiersz >> 8 & 0xFF) - 1;
}

// The operator a tile past the values inserts; none for any other index.
const char* operator_kafla(int i) {
  // Index 56 is "+" and 60 is "sqrt(". A negative index wraps k to a huge value, so the i >= 0
  // test must stay.
  const std::size_t k = std::size_t(i) - popup59::LICZBA_KAFLI;
  return i >= 0 && k < std::size(OPERATORY) ? OPERATORY[k] : nullptr;
}

// The value's tag as the text of a formula writes it.
std::string tag_wartosci(std::uint8_t v) {
  // Rendering a one-byte code makes the inserted tag match how stored codes are shown.
  return tekst_formuly(std::string(1, char(KF_WARTOSC + v)), zbierz_symbole());
}

}  // namespace

popup59::popup59(Par_Form& f) : formula_(f), tekst_(tekst_formuly(f.kod(), zbierz_symbole())) {
  sett_fp3& u = U();
  kursor_ = tekst_.size();
  statusy_ = oznacz_symbole(f.wlasciciel, u.liczniki.zaleznosci);
  // Tiles past the last listed value stay empty, and values beyond 56 are dropped.
  kafle_.fill(BRAK_WARTOSCI);
  std::size_t n = 0;
  for (const bajty& lista : u.listy.wartosci)
    for (std::uint8_t v : lista)
      if (n < LICZBA_KAFLI) kafle_[n++] = v;
}

popup59::popup59(Par_Form& f, std::string_view tekst, const blad_formuly& blad) : popup59(f) {
  // The delegated constructor set everything from the stored code. The typed text must replace it
  // before pokaz_blad, because the error's position indexes this text.
  tekst_ = tekst;
  pokaz_blad(blad);
}

void popup59::pokaz_blad(const blad_formuly& blad) {
  blad_ = blad;
  // An error at the very end gets a blank to select, so that it shows.
  const bool na_koncu = blad.pozycja >= tekst_.size();
  if (na_koncu) tekst_ += ' ';
  // Example: for "1+" with an error at 2, the blank makes the text "1+ ", so the cursor is 2 and
  // the selection is 1. For "1+2" with an error at 1 of length 5, the cursor is 1 and the
  // selection is clamped to 2.
  kursor_ = std::min(blad.pozycja, tekst_.size() - na_koncu);
  zaznaczenie_ = std::min(std::max<std::size_t>(blad.dlugosc, na_koncu), tekst_.size() - kursor_);
}

void popup59::opis_wiersza(std::uint32_t wiersz) {
  sett_fp3& u = U();
  const int i = indeks(wiersz);
  switch (std::uint8_t(wiersz)) {
    case WIERSZ_TEKST:
      if (formula_.przekaznik())
        u.etykieta = formula_.nazwa_linii;
      else
        opis_wartosci(formula_.wlasciciel, OPIS_Z_LITERA, BEZ_SUMATORA, u.etykieta);
      u.etykieta += " =";
      u.wartosc_tekst = tekst_;
      u.poczatek_zaznaczenia = int(kursor_);
      u.dlugosc_zaznaczenia = int(zaznaczenie_);
      return;
    case WIERSZ_BLAD:
      // With no error the row gets flagi_elm cleared.
      if (blad_.kod)
        u.etykieta = tekst_bledu_formuly(blad_.kod, formula_.przekaznik());
      else
        u.flagi_elm = 0;
      return;
    case WIERSZ_OK:
      u.etykieta = "OK";
      return;
    case WIERSZ_WSKAZOWKA:
      u.etykieta = ::tekst(TEKST_WSKAZOWKA);
      return;
    case WIERSZ_SYMBOL:
      // The index is first tried as a value tile and then as an operator tile past the values. The
      // square-root tile shows the device glyph instead of its text.
      if (const std::uint8_t v = wartosc_kafla(i); v != BRAK_WARTOSCI)
        opis_wartosci(v, OPIS_Z_LITERA, BEZ_SUMATORA, u.etykieta);
      else if (const char* op = operator_kafla(i))
        u.etykieta = op == OPERATORY[KAFEL_PIERWIASTKA] ? PIERWIASTEK : op;
      else
        u.flagi_elm = 0;
      return;
    default:
      // Keys index KLAWIATURA: 0 is '7', 10 is '.' and 11 is 'e'.
      if (i >= 0 && std::size_t(i) < KLAWIATURA.size())
        u.etykieta = KLAWIATURA[i];
      else
        u.flagi_elm = 0;
  }
}

std::uint8_t popup59::akcja(std::uint32_t wiersz) {
  sett_fp3& u = U();
  const int i = indeks(wiersz);
  switch (std::uint8_t(wiersz)) {
    case WIERSZ_TEKST: {
      if (!u.wpisany_tekst) return cd_odswiez;
      tekst_ = u.wpisany_tekst;
      // The window's selection may not fit the text as the device holds it.
      kursor_ = std::min(std::size_t(std::max(u.poczatek_zaznaczenia, 0)), tekst_.size());
      zaznaczenie_ =
          std::min(std::size_t(std::max(u.dlugosc_zaznaczenia, 0)), tekst_.size() - kursor_);
      return cd_odswiez_pelne;
    }
    case WIERSZ_OK: {
      // On success zapisz has already stored the code and recomputed the counters, so the window
      // closes. On failure the text stays as typed, with the error selected.
      const blad_formuly b = formula_.zapisz(tekst_);
      if (!b.kod) return cd_zamknij;
      pokaz_blad(b);
      return cd_odswiez_ramke;
    }
    case WIERSZ_BLAD:
    case WIERSZ_WSKAZOWKA:
      return cd_odswiez;
    case WIERSZ_SYMBOL:
      if (const std::uint8_t v = wartosc_kafla(i); v != BRAK_WARTOSCI) {
        // A value that is its own owner or depends on it is refused with a message naming why, and
        // nothing is inserted.
        if (statusy_[v] != SYMBOL_DOSTEPNY) {
          std::string t = ::tekst(TEKST_NIE_DO_UZYCIA);
          if (statusy_[v] == SYMBOL_WLASNY) t += ::tekst(TEKST_WLASNA);
          if (statusy_[v] == SYMBOL_ZALEZNY) t += ::tekst(TEKST_ZALEZNA);
          komunikat_urzadzenia(t, KOMUNIKAT_OK);
          return cd_odswiez;
        }
        return wstaw(tag_wartosci(v));
      }
      if (const char* op = operator_kafla(i)) return wstaw(op);
      return cd_odswiez;
    default:
      if (i >= 0 && std::size_t(i) < KLAWIATURA.size()) return wstaw(KLAWIATURA.substr(i, 1));
      return cd_odswiez;
  }
}

std::uint8_t popup59::wartosc_kafla(int i) const {
  return i >= 0 && std::size_t(i) < LICZBA_KAFLI ? kafle_[i] : BRAK_WARTOSCI;
}

std::uint8_t popup59::wstaw(std::string_view s) {
  // Example: "1+2" with the cursor at 2 and a selection of 1, inserting "*", gives "1+*" with the
  // cursor at 3. Any edit clears the shown error.
  tekst_.replace(kursor_, zaznaczenie_, s);
  kursor_ += s.size();
  zaznaczenie_ = 0;
  blad_ = {};
  return cd_odswiez_ramke;
}
