/*
 * Holds a value's symbol in a three-byte buffer whose last byte is always zero, moves its two
 * stored bytes to and from the settings image through a cursor, and edits it on the device.
 * Confirming an edit checks the new text for length, emptiness, sameness, a clash in the current
 * system and screen width, in that order. Only a text that passes every check is stored, and that
 * asks for a full refresh. symbol_zajety briefly switches the tree's current system while it
 * scans, then puts it back.
 */
#include "parametry/symbol.h"

#include <cstring>

#include "drzewo/linia_raportu.h"
#include "drzewo/stan_drzewa.h"
#include "lcd/lcd.h"
#include "parametry/opcja.h"
#include "sett_fp3.h"
#include "teksty/komunikaty.h"

namespace {
constexpr int TEKST_ZAJETY = 452, TEKST_DLUGOSC = 453, TEKST_ZA_SZEROKI = 454;
// The symbol stands in a narrow column in front of the reading.
constexpr int NAJSZERSZY = 12;
}  // namespace

Par_Symb::Par_Symb() : Par_Poj("Symbol") {}

std::string Par_Symb::tekst() const {
  // strnlen stops at two characters even if the buffer held no zero, so the result is 0-2 bytes
  // long.
  return std::string(bufor_, strnlen(bufor_, NAJDLUZSZY));
}

void Par_Symb::ustaw(const std::string& t) {
  std::memset(bufor_, 0, sizeof bufor_);
  // copy writes no terminator; the memset above leaves one, and a 5-character text keeps only its
  // first two.
  t.copy(bufor_, NAJDLUZSZY);
}

int Par_Symb::przenies(Kursor& k, std::uint8_t flagi) {
  // Only the write bit of the flags picks the direction; the result is always 0.
  przenies_rekord(k, flagi & PRZ_ZAPIS);
  return 0;
}

void Par_Symb::przenies_rekord(Kursor& k, bool zapis) {
  k.przenies(bufor_, NAJDLUZSZY, zapis);
  // The image holds exactly two bytes with no zero, so after reading, the terminator is restored
  // here.
  bufor_[NAJDLUZSZY] = '\0';
}

bool Par_Symb::raport(std::string& linia) {
  linia_raportu(linia, nazwa_linii, tekst());
  return true;
}

void Par_Symb::edycja() {
  sett_fp3& u = U();
  u.etykieta.clear();
  // For system 1 the label is the second letter of LITERY_UKLADOW followed by a dot; outside the
  // systems it stays empty.
  if (drzewo.biezacy_uklad < LICZBA_UKLADOW)
    u.etykieta = std::string(1, LITERY_UKLADOW[drzewo.biezacy_uklad]) + ".";
  u.wartosc_tekst = tekst();
}

std::uint8_t Par_Symb::zatwierdz() {
  // A click or a choice types nothing: only typing changes a symbol.
  const char* wpisany = U().wpisany_tekst;
  if (!wpisany) return cd_odswiez;
  const std::string nowy = wpisany;
  // Length is checked in device bytes, so "ABC" is refused with the length message.
  if (nowy.size() > NAJDLUZSZY) {
    komunikat_urzadzenia(::tekst(TEKST_DLUGOSC), KOMUNIKAT_OK);
    return cd_odswiez;
  }
  // A symbol cannot be cleared: the value would have no name on the screens.
  if (nowy.empty() || nowy == tekst()) return cd_odswiez;
  // The value being edited is skipped, so its own symbol never counts as taken.
  if (symbol_zajety(drzewo.biezacy_uklad, nowy, drzewo.biezaca_wartosc)) {
    komunikat_urzadzenia(::tekst(TEKST_ZAJETY), KOMUNIKAT_OK);
    return cd_odswiez;
  }
  // A two-character text can still be too wide in the font; width is measured with font 0 against
  // NAJSZERSZY.
  if (lcd_szerokosc_w(0, nowy) > NAJSZERSZY) {
    komunikat_urzadzenia(::tekst(TEKST_ZA_SZEROKI), KOMUNIKAT_OK);
    return cd_odswiez;
  }
  ustaw(nowy);
  // A changed symbol appears on other screens, hence the full refresh.
  return cd_odswiez_pelne;
}

bool symbol_zajety(std::uint8_t uklad, const std::string& tekst, std::uint8_t pomijana_wartosc) {
  // An additional value answers for the system being walked.
  const std::uint8_t poprzedni = drzewo.biezacy_uklad;
  // wartosc_ma_symbol reads the tree's current system, so it is switched for the walk and restored
  // before returning.
  drzewo.biezacy_uklad = uklad;
  auto ma = [&](std::uint8_t v) { return v != pomijana_wartosc && wartosc_ma_symbol(v, tekst); };
  bool zajety = false;
  // Only systems 0-2 have their own values: for uklad 1 they are WARTOSCI_UKLADU to 2 *
  // WARTOSCI_UKLADU - 1; other systems check only the additional values.
  if (uklad < 3)
    for (std::uint8_t i = 0; i < WARTOSCI_UKLADU && !zajety; ++i)
      zajety = ma(std::uint8_t(uklad * WARTOSCI_UKLADU + i));
  for (std::uint8_t i = 0; i < LICZBA_DODATKOWYCH && !zajety; ++i)
    zajety = ma(std::uint8_t(PIERWSZA_DODATKOWA + i));
  drzewo.biezacy_uklad = poprzedni;
  return zajety;
}
