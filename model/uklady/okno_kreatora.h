// The installation wizard's dialog: one question at a time, its answers, back and next. It works
// on its own copy of the answers; the system changes only when the dialog completes.
#pragma once

#include <cstdint>

#include "media/media.h"
#include "silnik/okna.h"
#include "uklady/kreator.h"

class popup57 : public popup, public odbiorca_importu {
 public:
  static constexpr std::uint8_t TYP = 57;
  // Rows by kind.
  enum : std::uint8_t {
    WIERSZ_TYTUL = 0,
    WIERSZ_PYTANIE = 3,
    WIERSZ_SCHEMAT,
    WIERSZ_WSTECZ,
    WIERSZ_DALEJ
  };

  // For main system `uklad`, starting from its current answers at the first question.
  popup57(std::uint8_t uklad, const odpowiedzi_kreatora& odpowiedzi);

  void opis_wiersza(std::uint32_t wiersz) override;
  std::uint8_t akcja(std::uint32_t wiersz) override;
  std::uint8_t typ() const override { return TYP; }
  void przyjmij_import(std::uint8_t id) override;

  // The answers that lead to where the dialog stands, those past it forgotten.
  odpowiedzi_kreatora odpowiedzi_ukonczone() const;

  const std::uint8_t uklad;
  odpowiedzi_kreatora odpowiedzi;
  std::uint8_t pozycja = 0;  // answers taken before the current question
  std::uint8_t znane = 0;    // answers known, for going forward again
  std::uint8_t krok = KROK_RODZAJ_INSTALACJI, nastepny = KROK_KONIEC;
  bool import_oczekuje = false;  // the medium answer waits for a file
  instalacja rekord;

 private:
  // The current step from the answers before the position; the record and the next step with the
  // answer at it.
  void przelicz();
};
