/*
 * Builds the month-beginning group of two number-list items: a day, and an hour limited to 0-23.
 */
#include "progi/okres.h"

#include "parametry/liczba_listy.h"
#include "teksty/id_tekstow.h"

namespace {
constexpr int TEKST_POCZATEK_MIESIACA = 20;
}  // namespace

Par_RSum::Par_RSum() : Par_Gr(tekst(TEKST_POCZATEK_MIESIACA), 2) {
  wstaw(DZIEN, new Par_LiczLis(tekst(TEKST_DZIEN)));
  wstaw(GODZINA, new Par_LiczLis(tekst(TEKST_GODZINA), 2, 0, 23));
}
