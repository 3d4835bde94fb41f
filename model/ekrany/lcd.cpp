/*
 * Builds the display's settings group: a background choice, a backlight time choice and two
 * backlight levels. Each level is an option over the 21 steps of POZIOMY, from 0 % to 100 % in
 * steps of 5 %. The bright and the dimmed level share that list and differ only in their default
 * step and in their mode.
 */
#include "ekrany/lcd.h"

#include "teksty/teksty.h"

namespace {

constexpr int TEKST_LCD = 44, TEKST_TLO = 71, TEKST_BIALE = 72, TEKST_CZARNE = 73,
              TEKST_PODSWIETLENIE = 74, TEKST_PODPOWIEDZ_PODSWIETLENIA = 75, TEKST_3_MIN = 76,
              TEKST_JASNOSC = 83, TEKST_PRZYCIEMNIENIE = 84;

const tekst_ref TLA[] = {T(TEKST_BIALE), T(TEKST_CZARNE), tekst_ref()};
const tekst_ref CZASY[] = {T(TEKST_3_MIN),     T(TEKST_3_MIN + 1), T(TEKST_3_MIN + 2),
                           T(TEKST_3_MIN + 3), T(TEKST_3_MIN + 4), T(TEKST_3_MIN + 5),
                           T(TEKST_3_MIN + 6), tekst_ref()};
const tekst_ref POZIOMY[] = {"0%",  "5%",  "10%", "15%", "20%",  "25%",      "30%", "35%",
                             "40%", "45%", "50%", "55%", "60%",  "65%",      "70%", "75%",
                             "80%", "85%", "90%", "95%", "100%", tekst_ref()};
// One hint per child position of Par_LCD, matching its four items; only the backlight time has a
// text.
const tekst_ref PODPOWIEDZI[] = {"", T(TEKST_PODPOWIEDZ_PODSWIETLENIA), "", "", tekst_ref()};

// The first option of the bright levels; the dimmed ones lie below it.
constexpr std::uint8_t POLOWA = 10;
// A level's step index times 5 gives its percent, so step 18 is 90 % and step 7 is 35 %.
constexpr std::uint8_t DOMYSLNA_JASNOSC = 18, DOMYSLNE_PRZYCIEMNIENIE = 7;  // 90 %, 35 %

}  // namespace

Par_BL::Par_BL(const char* nazwa, std::uint8_t r) : Par_Opcja(nazwa, POZIOMY), rodzaj(r) {}

void Par_BL::domyslna() {
  wybrana = rodzaj == JASNOSC ? DOMYSLNA_JASNOSC : DOMYSLNE_PRZYCIEMNIENIE;
}

// 1 when the chosen step lies in the level's own half: the bright level at step 10 (50 %) or
// above, the dimmed one below it. For example, the bright level at step 8 (40 %) gives (true ==
// false), so 0.
std::uint8_t Par_BL::tryb() {
  return (rodzaj == JASNOSC) == (wybrana >= POLOWA) ? 1 : 0;
}

Par_LCD::Par_LCD() : Par_Gr(tekst(TEKST_LCD), LICZBA, PODPOWIEDZI) {
  wstaw(TLO, new Par_Opcja(tekst(TEKST_TLO), TLA));
  wstaw(PODSWIETLENIE, new Par_Opcja(tekst(TEKST_PODSWIETLENIE), CZASY));
  wstaw(JASNOSC, new Par_BL(tekst(TEKST_JASNOSC), Par_BL::JASNOSC));
  wstaw(PRZYCIEMNIENIE, new Par_BL(tekst(TEKST_PRZYCIEMNIENIE), Par_BL::PRZYCIEMNIONE));
}
