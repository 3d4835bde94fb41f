/*
 * Runs the wizard as a dialog over its own copy of the answers and a position within them. After
 * each change, przelicz replays the answers with przebieg to find the step asked at the position,
 * the record drawn in the picture and the step that Next leads to. Choosing an answer clears the
 * answers after it. Back keeps them, so Next can walk over them again while znane allows. The
 * import entry at the medium step opens a file dialog, and przyjmij_import later stores the
 * imported medium's id.
 */
#include "uklady/okno_kreatora.h"

#include "lcd/lcd.h"
#include "parametry/opcja.h"
#include "sett_fp3.h"
#include "silnik/silnik.h"
#include "uklady/nazwa_ukladu.h"
#include "uklady/schemat.h"

namespace {
constexpr int TEKST_TYTUL = 312, TEKST_WSTECZ = 313, TEKST_DALEJ = 314, TEKST_KONIEC = 315,
              TEKST_DODAJ = 329;
}  // namespace

popup57::popup57(std::uint8_t u, const odpowiedzi_kreatora& o) : uklad(u), odpowiedzi(o) {
  // Counts the answers the given set carries through, so Next can walk over them without clearing
  // them.
  znane = przebieg(odpowiedzi).liczba;
  przelicz();
}

void popup57::przelicz() {
  // The step asked now is the one after the first pozycja answers.
  krok = przebieg(odpowiedzi, pozycja).nastepny;
  const przebieg_kreatora p = przebieg(odpowiedzi, std::uint8_t(pozycja + 1));
  rekord = p.rekord;
  // zastosuj_odpowiedz never returns step 0, so with at least one answer applied nastepny equals
  // KROK_IMPORT only while an import is pending.
  nastepny = import_oczekuje ? KROK_IMPORT : p.nastepny;
}

odpowiedzi_kreatora popup57::odpowiedzi_ukonczone() const {
  odpowiedzi_kreatora o{};
  // Entries up to and including the current position are copied and the rest stay 0.
  for (std::uint8_t i = 0; i <= pozycja && i < LICZBA_ODPOWIEDZI; ++i) o[i] = odpowiedzi[i];
  return o;
}

void popup57::opis_wiersza(std::uint32_t wiersz) {
  sett_fp3& u = U();
  switch (std::uint8_t(wiersz)) {
    case WIERSZ_TYTUL:
      u.etykieta = tekst(TEKST_TYTUL);
      dopisz_nazwe_ukladu(u.etykieta, uklad);
      return;
    case WIERSZ_PYTANIE: {
      u.etykieta = jedna_linia(pytanie_kroku(krok));
      for (std::uint8_t i = 0; i < liczba_odpowiedzi(krok); ++i)
        u.lista.push_back(jedna_linia(odpowiedz_kroku(krok, i).c_str()));
      // The stored answer is a list index, except at the medium step, where it is an id mapped
      // back to its list row.
      const std::uint8_t a = odpowiedzi[pozycja];
      if (krok != KROK_MEDIUM)
        u.wybrany_indeks = a;
      else
        u.wybrany_indeks =
            import_oczekuje ? std::uint8_t(liczba_odpowiedzi(krok) - 1) : pozycja_medium(a);
      return;
    }
    case WIERSZ_SCHEMAT:
      // While the medium's file is awaited the record names no medium to draw.
      if (import_oczekuje)
        lcd_czysc();
      else
        rysuj_schemat(rekord, nullptr);
      return;
    case WIERSZ_WSTECZ:
      u.etykieta = tekst(TEKST_WSTECZ);
      // Back is inactive at the first question.
      if (pozycja == 0) u.flagi_elm &= std::uint8_t(~FLAGA_AKTYWNY);
      return;
    case WIERSZ_DALEJ:
      u.etykieta = tekst(nastepny == KROK_KONIEC   ? TEKST_KONIEC
                         : nastepny == KROK_IMPORT ? TEKST_DODAJ
                                                   : TEKST_DALEJ);
      return;
    default:
      u.flagi_elm = 0;
  }
}

std::uint8_t popup57::akcja(std::uint32_t wiersz) {
  sett_fp3& u = U();
  switch (std::uint8_t(wiersz)) {
    case WIERSZ_PYTANIE: {
      const std::uint8_t wybor = u.wybrany_indeks;
      if (wybor >= liczba_odpowiedzi(krok)) return cd_odswiez;
      // The last row of the medium list is the import entry; its stored id becomes 0 until
      // przyjmij_import supplies one.
      import_oczekuje = krok == KROK_MEDIUM && wybor + 1 == liczba_odpowiedzi(krok);
      odpowiedzi[pozycja] = krok == KROK_MEDIUM ? medium_pozycji(wybor) : wybor;
      // Later answers may belong to a different path now, so they are cleared and znane drops back
      // to the current answer.
      for (std::uint8_t i = std::uint8_t(pozycja + 1); i < LICZBA_ODPOWIEDZI; ++i)
        odpowiedzi[i] = 0;
      znane = std::uint8_t(pozycja + 1);
      przelicz();
      return cd_odswiez_ramke;
    }
    case WIERSZ_WSTECZ:
      if (pozycja == 0) return cd_odswiez;
      --pozycja;
      import_oczekuje = false;
      przelicz();
      return cd_odswiez_ramke;
    case WIERSZ_DALEJ:
      if (nastepny == KROK_KONIEC) return cd_zamknij;
      if (nastepny == KROK_IMPORT) {
        new open_file(open_file::MEDIUM, nullptr, this);
        return cd_odswiez;
      }
      // Stays where it is when the next answer would pass the ten-entry array.
      if (pozycja + 1 >= LICZBA_ODPOWIEDZI) return cd_odswiez;
      ++pozycja;
      // A position not yet answered starts at the first answer, which is water at the medium step.
      if (pozycja >= znane) {
        odpowiedzi[pozycja] = 0;
        znane = std::uint8_t(pozycja + 1);
      }
      przelicz();
      return cd_odswiez_ramke;
    default:
      return cd_odswiez;
  }
}

void popup57::przyjmij_import(std::uint8_t id) {
  // An import that arrives after the dialog has left the medium step is ignored.
  if (krok != KROK_MEDIUM) return;
  import_oczekuje = false;
  odpowiedzi[pozycja] = id;
  przelicz();
}
