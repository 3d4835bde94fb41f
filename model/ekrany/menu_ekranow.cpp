/*
 * Builds the screens menu. Items 0-5 are aliases of the main screen of each application, and the
 * value screens share one Par_Plan group that is walked per value. The last six items are one
 * thresholds-table option per application, each shown only while its own application is walked.
 * Par_HPlan lays the same menu out per application, followed by the interval and the screens
 * common to all applications.
 */
#include "ekrany/menu_ekranow.h"

#include "drzewo/stan_drzewa.h"
#include "ekrany/lcd.h"
#include "sett_fp3.h"
#include "teksty/id_tekstow.h"
#include "wartosci/kanal.h"

namespace {

constexpr int TEKST_EKRANY = 85, TEKST_PROGI = 90, TEKST_PODPOWIEDZ_PROGOW = 91,
              TEKST_INTERWAL = 45, TEKST_PRZEKAZNIKI = 65, TEKST_ZEGAR = 67, TEKST_ARCHIWUM = 69;

const tekst_ref UKRYTY_WIDOCZNY[] = {T(TEKST_UKRYTY), T(TEKST_WIDOCZNY), tekst_ref()};
const tekst_ref UKRYTA_WIDOCZNA[] = {T(92), T(93), tekst_ref()};
const tekst_ref INTERWALY[] = {T(47), T(48), T(49), T(50), T(51), T(52), T(53), tekst_ref()};
const tekst_ref PODPOWIEDZI_HIERARCHII[] = {T(46), tekst_ref()};

constexpr std::uint8_t WIDOCZNY = 1;

}  // namespace

Par_PlanPr::Par_PlanPr(std::uint8_t u) : Par_Opcja(tekst(TEKST_PROGI), UKRYTA_WIDOCZNA), uklad(u) {}

void Par_PlanPr::domyslna() {
  wybrana = WIDOCZNY;
}

bool Par_PlanPr::podpowiedz() {
  U().etykieta = tekst(TEKST_PODPOWIEDZ_PROGOW);
  return true;
}

// The option counts only while the tree walks this option's own application.
std::uint8_t Par_PlanPr::stan() {
  return drzewo.biezacy_uklad == uklad ? 1 : 0;
}

Par_MPlan::Par_MPlan() : Par_MenuWartosci(tekst(TEKST_EKRANY), LICZBA, WARTOSCI) {
  // Par_Plan registers itself for every value in its own constructor, so the value items of this
  // menu all lead to that one group.
  grupa = new Par_Plan();
  // The aliases take the registry position the main screens register at next.
  for (std::uint8_t u = 0; u < 6; ++u) wstaw(std::uint8_t(GLOWNE + u), new Par_WirtU(u));
  // Created right after the aliases so that it registers at the positions they take. The menu owns
  // it and deletes it in its destructor.
  glowne_ = new Par_PlanGl();
  for (std::uint8_t u = 0; u < 6; ++u) wstaw(std::uint8_t(TABELE_PROGOW + u), new Par_PlanPr(u));
}

Par_MPlan::~Par_MPlan() {
  delete glowne_;
}

bool Par_MPlan::widoczna(std::uint8_t i) {
  // Main screens, thresholds tables and the additional values (from PIERWSZA_DODATKOWA on) are
  // always listed. A main value is listed only when it has either use feature. For example, item 6
  // is value 0, which is hidden unless it is used.
  if (i < WARTOSCI || i >= WARTOSCI + PIERWSZA_DODATKOWA) return true;
  return (cechy_wartosci(std::uint8_t(i - WARTOSCI)) & (CECHA_UZYCIE_A | CECHA_UZYCIE_B)) != 0;
}

// Application positions start at PIERWSZY_UKLAD, so positions 1-6 are the six applications and
// PRZEKAZNIKI follows at 7.
Par_HPlan::Par_HPlan(Par_MPlan* plan) : Par_Hier(plan, LICZBA, PIERWSZY_UKLAD) {
  podpowiedzi_pozycji = PODPOWIEDZI_HIERARCHII;
  wstaw(INTERWAL, new Par_Opcja(tekst(TEKST_INTERWAL), INTERWALY));
  wstaw(PRZEKAZNIKI, new Par_Opcja(tekst(TEKST_PRZEKAZNIKI), UKRYTY_WIDOCZNY));
  wstaw(ZEGAR, new Par_Opcja(tekst(TEKST_ZEGAR), UKRYTY_WIDOCZNY));
  wstaw(ARCHIWUM, new Par_Opcja(tekst(TEKST_ARCHIWUM), UKRYTY_WIDOCZNY));
  wstaw(LCD, new Par_LCD());
}

void Par_HPlan::domyslna() {
  // After the base defaults, the relay, clock and archive screens start visible; the interval
  // keeps the base default.
  Par_Hier::domyslna();
  for (std::uint8_t i : {PRZEKAZNIKI, ZEGAR, ARCHIWUM})
    static_cast<Par_Opcja*>(dziecko(i))->wybrana = WIDOCZNY;
}
