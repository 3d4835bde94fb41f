// Thresholds and totalisers of the values of configured systems, through the value screens'
// sections 39 and 40, the settlement period of the outputs screen and the report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elementy.h"
#include "komunikaty_rejestr.h"
#include "kreator_testowy.h"
#include "model/sett.h"
#include "parametry/korzen_pojedyncze.h"
#include "progi/prog.h"
#include "progi/progi.h"
#include "progi/sumator.h"
#include "progi/wybor_sumatora.h"
#include "silnik/silnik.h"
#include "silnik_atrapy.h"
#include "teksty/teksty.h"
#include "wartosci/kanal_d.h"

namespace {

constexpr int TYPY[] = {K740_METRYCZNY, K740_IMPERIALNY, R740_METRYCZNY, R740_IMPERIALNY};
// Systems A, B, C measure superheated steam with a mass flowmeter: each has its power, mass flow
// and volume flow (positions 1-3) to totalise, and the distance to saturation (position 16).
constexpr std::uint8_t MOC = 1, MASA = 2, OBJETOSC = 3, CISNIENIE = 4, NASYCENIE = 16;
constexpr std::initializer_list<std::uint8_t> PARA = {4, 0, 0};

// Thresholds (1-4) and totalisers (1 2 H L as 1-4) of the value on the screen.
constexpr std::uint32_t prog(std::uint8_t n, std::uint8_t pp) {
  return A(39, 0, n, pp);
}
constexpr std::uint32_t sumator(std::uint8_t n, std::uint8_t pp) {
  return A(40, 0, n, pp);
}
constexpr std::uint8_t TRYB = 3, POZIOM = 4;
// The limit of H and L, the unit of every kind.
constexpr std::uint8_t LIMIT = 4, JEDNOSTKA = 5;
constexpr std::uint8_t SUM_1 = 1, SUM_2 = 2, SUM_H = 3, SUM_L = 4;
// Nominal month beginning on the outputs screen.
constexpr std::uint32_t DZIEN = A(54, 0, 0, 51), GODZINA = A(54, 0, 0, 52);

// The chosen entry of an element's list.
std::string wybrany(sett& s, std::uint32_t adres) {
  flagi(s, adres);
  std::uint8_t indeks = 0;
  const auto l = s.lista_wyboru(indeks);
  return indeks < l.size() ? l[indeks] : std::string();
}

std::uint8_t wpisz(sett& s, std::uint32_t adres, const std::string& tekst) {
  flagi(s, adres);
  return s.wpisz(adres, tekst, 0, 0);
}

// Sets whose systems A, B and C measure steam; `pokaz` opens the screen of a value.
struct Progi : ::testing::Test {
  void SetUp() override { ustaw_jezyk_tekstow(1); }

  std::unique_ptr<sett> zestaw(int typ = K740_METRYCZNY) {
    auto s = wczytany(typ);
    for (std::uint8_t u = 0; u < 3; ++u) EXPECT_EQ(kreator(*s, u, PARA), cd_zamknij_przebuduj);
    return s;
  }
  static void pokaz(sett& s, std::uint8_t v) { fp3_(s).idz_do(3, std::uint8_t(v / 18), v); }
  static sett_fp3& fp3_(sett& s) { return static_cast<sett_fp3&>(s); }

  RejestrKomunikatow rejestr;
};

TEST_F(Progi, ThresholdModesNameTheThresholdAndShowItsItems) {
  struct {
    std::uint8_t wybor;  // in the list without "Off"
    const char *tryb, *nazwa;
  } przypadki[] = {
      {0, "High", "Threshold 2 [ H 12.5 ]"},
      {1, "Low", "Threshold 2 [ L 12.5 ]"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tryb);
    auto s = zestaw();
    pokaz(*s, MASA);
    EXPECT_EQ(lista(*s, prog(2, TRYB)), (std::vector<std::string>{"High", "Low"}));
    // Off: only the mode is there.
    EXPECT_EQ(flagi(*s, prog(2, POZIOM)) & FLAGA_AKTYWNY, 0);
    EXPECT_EQ(s->raport().find("Threshold 2"), std::string::npos);

    EXPECT_EQ(wybierz_opisany(*s, prog(2, TRYB), p.wybor), cd_odswiez_ramke);
    EXPECT_EQ(wartosc(*s, prog(2, TRYB)), p.tryb);
    EXPECT_NE(flagi(*s, prog(2, POZIOM)) & FLAGA_AKTYWNY, 0);
    EXPECT_NE(wpisz(*s, prog(2, POZIOM), "12.5"), cd_odswiez);

    EXPECT_NE(s->raport().find(std::string(p.nazwa) + "\r\n          Mode -> " + p.tryb +
                               "\r\n          Level = 12.5 kg/h"
                               "\r\n          Hysteresis = 0.00 kg/h"
                               "\r\n          Alarm -> None"
                               "\r\n          Control -> None"
                               "\r\n          Event -> None"
                               "\r\n          Send a text -> No"
                               "\r\n          Swap intervals -> No"
                               "\r\n          Colour -> No change\r\n"),
              std::string::npos);
    // The value's line in the report leads its thresholds; the other thresholds stay out.
    EXPECT_NE(
        s->raport().find(
            "Alarms and control A\r\n      A.PD   [No tag]\r\n      A.qmD  [No tag]\r\n        " +
            std::string(p.nazwa)),
        std::string::npos);
    EXPECT_EQ(s->raport().find("Threshold 1"), std::string::npos);
  }
}

TEST_F(Progi, TheDistanceToSaturationReachesOnPastItsEmptyMiddleOption) {
  auto s = zestaw();
  pokaz(*s, NASYCENIE);
  EXPECT_EQ(s->lista_sekcji(), (bajty{33, 36, 39}));
  // The middle option has no text and cannot be chosen; "On" is the third.
  EXPECT_EQ(lista(*s, prog(1, TRYB)), (std::vector<std::string>{"~", "On"}));
  EXPECT_EQ(
      s->podpowiedz(prog(1, TRYB)),
      "This threshold activates as the distance to the satur temp drops below the given level.");
  EXPECT_EQ(wybierz_opisany(*s, prog(1, TRYB), 1), cd_odswiez_ramke);
  EXPECT_EQ(wartosc(*s, prog(1, TRYB)), "On");
  EXPECT_EQ(s->podpowiedz(prog(1, POZIOM)),
            "A distance to the saturation temperature below which the treshold is to be activated");
  // Its level is a distance: never below zero.
  EXPECT_EQ(wpisz(*s, prog(1, POZIOM), "-1"), cd_odswiez);
  ASSERT_EQ(rejestr.komunikaty.size(), 1u);
  EXPECT_EQ(wpisz(*s, prog(1, POZIOM), "3"), cd_odswiez_pelne);
  EXPECT_NE(
      s->raport().find("Threshold 1 [ L 3 ]\r\n          Mode -> On\r\n          Level = 3 K"),
      std::string::npos);
}

// A relay's formula that reads a threshold keeps it on (relay formulas are counted as they are).
TEST_F(Progi, AThresholdAFormulaReadsStaysOn) {
  auto s = zestaw();
  pokaz(*s, MASA);
  EXPECT_EQ(wybierz_opisany(*s, prog(1, TRYB), 0), cd_odswiez_ramke);
  fp3_(*s).liczniki.uzycia[MASA][1] = 1;
  wybierz_opisany(*s, prog(1, TRYB), 0);  // chosen again: off
  ASSERT_EQ(rejestr.komunikaty.size(), 1u);
  EXPECT_EQ(rejestr.komunikaty[0].tekst,
            "This treshold cannot be turned off, for it is already used in a formula.");
  EXPECT_EQ(wartosc(*s, prog(1, TRYB)), "High");
  // The other thresholds are free.
  wybierz_opisany(*s, prog(2, TRYB), 0);
  EXPECT_EQ(wybierz_opisany(*s, prog(2, TRYB), 0), cd_odswiez_ramke);
  EXPECT_EQ(wartosc(*s, prog(2, TRYB)), "Off");
  EXPECT_EQ(rejestr.komunikaty.size(), 1u);
}

// Undo takes back each threshold it passes, also one changed before the screens moved on to
// another value's thresholds.
TEST_F(Progi, UndoTakesBackThresholdsOfEveryValueItPasses) {
  auto s = zestaw();
  for (std::uint8_t v : {MASA, MOC}) {
    pokaz(*s, v);
    ASSERT_EQ(wybierz_opisany(*s, prog(1, TRYB), 0), cd_odswiez_ramke);  // High
  }
  for (int krok = 0; krok < 2; ++krok) ASSERT_EQ(s->komenda(KOM_COFNIJ), cd_przebuduj);
  for (std::uint8_t v : {MASA, MOC}) {
    pokaz(*s, v);
    EXPECT_EQ(wartosc(*s, prog(1, TRYB)), "Off") << int(v);
  }
}

TEST_F(Progi, TotaliserModesByKind) {
  auto s = zestaw();
  pokaz(*s, MASA);
  EXPECT_EQ(s->lista_sekcji(), (bajty{33, 34, 39, 40}));
  const std::vector<std::string> wszystkie = {"Off",    "Unresettable", "Resettable",
                                              "Hourly", "Daily",        "Monthly"};
  // Totaliser 1 cannot be cleared by hand.
  auto bez_kasowania = wszystkie;
  bez_kasowania.erase(bez_kasowania.begin() + 2);
  EXPECT_EQ(lista(*s, sumator(SUM_1, TRYB)), bez_kasowania);
  for (std::uint8_t n : {SUM_2, SUM_H, SUM_L}) EXPECT_EQ(lista(*s, sumator(n, TRYB)), wszystkie);

  EXPECT_EQ(maska_sumatorow(MASA), 0);
  EXPECT_EQ(flagi(*s, sumator(SUM_H, LIMIT)) & FLAGA_AKTYWNY, 0);
  EXPECT_EQ(wybierz_opisany(*s, sumator(SUM_H, TRYB), 3), cd_przebuduj);  // Hourly
  EXPECT_EQ(wybierz_opisany(*s, sumator(SUM_1, TRYB), 1), cd_przebuduj);  // Unresettable
  EXPECT_EQ(maska_sumatorow(MASA), 0b0101);
  EXPECT_NE(flagi(*s, sumator(SUM_H, LIMIT)) & FLAGA_AKTYWNY, 0);
  EXPECT_EQ(wpisz(*s, sumator(SUM_H, LIMIT), "100"), cd_odswiez_pelne);
  // The value record tells the screens each totaliser's unit and format.
  const rekord_wartosci& r = fp3_(*s).wartosci[MASA];
  EXPECT_EQ(r.jednostki_sumatorow[2], r.jednostki_sumatorow[0]);
  EXPECT_NE(r.jednostki_sumatorow[0], 0);

  const std::string raport = s->raport();
  EXPECT_NE(raport.find("Totalisers A\r\n      A.PD   [No tag]\r\n      A.qmD  [No tag]\r\n        "
                        "Totaliser 1\r\n"
                        "          Mode -> Unresettable\r\n          Unit -> g\r\n"
                        "          Format -> 00000\r\n        Totaliser H\r\n"
                        "          Mode -> Hourly\r\n          Algorytm -> Nadmiaru\r\n"
                        "          Limit = 100 kg/h\r\n          Unit -> g\r\n"
                        "          Format -> 00000"),
            std::string::npos)
      << raport;
  // A totaliser switched on can be archived from its own column.
  constexpr std::uint8_t ARCHIWUM = 7;
  std::uint8_t f = 0;
  EXPECT_EQ(s->opis_elementu(sumator(SUM_H, ARCHIWUM), f), "Archive");
  EXPECT_EQ(flagi(*s, sumator(SUM_H, ARCHIWUM)) & FLAGA_ZAZNACZONY, 0);
  EXPECT_NE(s->klik(sumator(SUM_H, ARCHIWUM), false), cd_odswiez);
  EXPECT_NE(flagi(*s, sumator(SUM_H, ARCHIWUM)) & FLAGA_ZAZNACZONY, 0);
  EXPECT_EQ(flagi(*s, sumator(SUM_2, ARCHIWUM)) & FLAGA_ZAZNACZONY, 0);
  EXPECT_NE(s->raport().find("Archived totalisers -> A.TotH:qmD\r\n"), std::string::npos);
  // Off again: the mask forgets it.
  EXPECT_EQ(wybierz_opisany(*s, sumator(SUM_H, TRYB), 0), cd_przebuduj);
  EXPECT_EQ(maska_sumatorow(MASA), 0b0001);
}

TEST_F(Progi, TotaliserUnitsIntegrateTheValuesUnit) {
  struct {
    std::uint8_t wartosc, sekcja, jednostka;  // the value's unit at this run position
    const char* oczekiwana;
  } przypadki[] = {
      {MASA, 34, 1, "kg"},       // kg/s
      {MASA, 34, 2, "g"},        // kg/h: g is 3.6 times off, kg 3600
      {OBJETOSC, 35, 6, "dm³"},  // m3/h: dm3 ties with l, and comes first
      {MOC, 35, 1, "kJ"},        // kW
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.oczekiwana);
    auto s = zestaw();
    pokaz(*s, p.wartosc);
    wybierz_opisany(*s, A(p.sekcja, 0, 0, 5), p.jednostka);
    EXPECT_EQ(wybierz_opisany(*s, sumator(SUM_2, TRYB), 1), cd_przebuduj);
    EXPECT_EQ(wybrany(*s, sumator(SUM_2, JEDNOSTKA)), p.oczekiwana);
  }
}

TEST_F(Progi, TwelveTotalisersHAndLAtOnce) {
  auto s = zestaw();
  const std::uint8_t wartosci[] = {MOC, MASA, OBJETOSC, 18 + MOC, 18 + MASA, 18 + OBJETOSC};
  for (std::uint8_t v : wartosci) {
    pokaz(*s, v);
    for (std::uint8_t n : {SUM_H, SUM_L})
      EXPECT_EQ(wybierz_opisany(*s, sumator(n, TRYB), 4), cd_przebuduj) << int(v);  // Daily
  }
  const auto przydzial = fp3_(*s).prz_sum->przydzial;
  EXPECT_EQ(przydzial[0], MOC);
  EXPECT_EQ(przydzial[1], MOC + 128);
  EXPECT_TRUE(rejestr.komunikaty.empty());

  // The thirteenth is refused and stays off.
  pokaz(*s, 36 + MASA);
  EXPECT_EQ(wybierz_opisany(*s, sumator(SUM_L, TRYB), 4), cd_odswiez);
  ASSERT_EQ(rejestr.komunikaty.size(), 1u);
  EXPECT_EQ(rejestr.komunikaty[0].tekst,
            "The totaliser cannot be turned on. No more than 12 totalisers L and H can be used at "
            "once.");
  EXPECT_EQ(wartosc(*s, sumator(SUM_L, TRYB)), "Off");
  EXPECT_EQ(maska_sumatorow(36 + MASA), 0);
  // Totalisers 1 and 2 have places of their own.
  EXPECT_EQ(wybierz_opisany(*s, sumator(SUM_2, TRYB), 4), cd_przebuduj);

  // Another period for one already on keeps its place.
  pokaz(*s, MASA);
  EXPECT_EQ(wybierz_opisany(*s, sumator(SUM_H, TRYB), 5), cd_przebuduj);  // Monthly
  EXPECT_EQ(wartosc(*s, sumator(SUM_H, TRYB)), "Monthly");
  EXPECT_EQ(fp3_(*s).prz_sum->przydzial, przydzial);
  EXPECT_EQ(rejestr.komunikaty.size(), 1u);

  // One switched off makes room.
  EXPECT_EQ(wybierz_opisany(*s, sumator(SUM_H, TRYB), 0), cd_przebuduj);
  pokaz(*s, 36 + MASA);
  EXPECT_EQ(wybierz_opisany(*s, sumator(SUM_L, TRYB), 4), cd_przebuduj);
  EXPECT_EQ(fp3_(*s).prz_sum->przydzial[2], 36 + MASA + 128);
  EXPECT_EQ(rejestr.komunikaty.size(), 1u);
}

TEST_F(Progi, SettlementDayIsANumberOrTheLastOne) {
  auto s = zestaw();
  s->komenda(KOM_GRUPA + 8);
  const auto dni = lista(*s, DZIEN);
  ASSERT_EQ(dni.size(), 29u);
  EXPECT_EQ(dni.front(), "01");
  EXPECT_EQ(dni[8], "09");
  EXPECT_EQ(dni[9], "10");
  EXPECT_EQ(dni[27], "28");
  EXPECT_EQ(dni.back(), "The last one");
  EXPECT_EQ(lista(*s, GODZINA).back(), "23");
  EXPECT_EQ(lista(*s, GODZINA)[9], "09");
  EXPECT_NE(s->raport().find("\r\n  Nominal month beginning\r\n    Day = 1\r\n    Hour = 0"),
            std::string::npos);

  EXPECT_EQ(wybierz_opisany(*s, DZIEN, 28), cd_odswiez_pelne);
  EXPECT_EQ(wybierz_opisany(*s, GODZINA, 6), cd_odswiez_pelne);
  EXPECT_NE(s->raport().find("Nominal month beginning\r\n    Day -> The last one\r\n    Hour = 6"),
            std::string::npos);
  EXPECT_EQ(wybierz_opisany(*s, DZIEN, 27), cd_odswiez_pelne);
  EXPECT_NE(s->raport().find("Nominal month beginning\r\n    Day = 28\r\n"), std::string::npos);
}

TEST_F(Progi, ARemovedValueTakesItsThresholdsAndTotalisersAlong) {
  constexpr std::uint8_t T1 = 54;
  auto s = wczytany(K740_METRYCZNY);
  ASSERT_EQ(s->klik(A(32, 0, 0, 5), false), 58);  // a new value in application A
  s->wybierz(A(58, 0, 0, 5), TYP_OBLICZANA);
  s->wpisz(A(58, 0, 0, 4), "T1", 0, 0);
  s->klik(A(58, 0, 0, 11), false);
  ASSERT_EQ(uklad_wartosci(T1), 0);
  pokaz(*s, T1);
  EXPECT_EQ(wybierz_opisany(*s, prog(3, TRYB), 0), cd_odswiez_ramke);
  EXPECT_NE(s->raport().find("Threshold 3 [ H"), std::string::npos);

  ASSERT_EQ(s->klik(A(32, 1, 0, 4), true), cd_menu);
  EXPECT_EQ(s->komenda(KOM_KONTEKST + 0), cd_przebuduj);
  Par_MProg& progi = fp3_(*s).mm_prog->progi();
  progi.wybierz_instancje(T1);
  EXPECT_FALSE(static_cast<Par_Prog*>(progi.dziecko(2))->wlaczony());
}

// A reconfiguration that takes a value away, even for a while, switches its thresholds and
// totalisers off; one that only makes it computed keeps them.
TEST_F(Progi, AValueThatLeavesItsSystemLeavesItsThresholdsAndTotalisersOff) {
  const std::initializer_list<std::uint8_t> WODA = {1, 0, 0, 0}, BRAK = {0},
                                            WODA_OBJETOSCIOWA = {1, 0, 1, 0};
  const struct {
    std::initializer_list<std::uint8_t> przez, nowa;
    bool zostaja;
  } przypadki[] = {
      {BRAK, WODA, false},
      {WODA_OBJETOSCIOWA, WODA, true},  // the mass flow computed, then measured again
      {WODA, WODA_OBJETOSCIOWA, true},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.zostaja);
    auto s = wczytany(K740_METRYCZNY);
    ASSERT_EQ(kreator(*s, 0, WODA), cd_zamknij_przebuduj);
    pokaz(*s, MASA);
    ASSERT_EQ(wybierz_opisany(*s, sumator(SUM_1, TRYB), 1), cd_przebuduj);  // Unresettable
    ASSERT_EQ(wybierz_opisany(*s, prog(1, TRYB), 0), cd_odswiez_ramke);     // High
    kreator(*s, 0, p.przez);
    ASSERT_EQ(kreator(*s, 0, p.nowa), cd_zamknij_przebuduj);
    pokaz(*s, MASA);
    EXPECT_EQ(wartosc(*s, sumator(SUM_1, TRYB)), p.zostaja ? "Unresettable" : "Off");
    EXPECT_EQ(wartosc(*s, prog(1, TRYB)), p.zostaja ? "High" : "Off");
    const std::string r = wczytaj_ustawienia(s->zapisz())->raport();
    EXPECT_EQ(r.find("Mode -> Unresettable") != std::string::npos, p.zostaja) << r;
    EXPECT_EQ(r.find("Threshold 1 [ H") != std::string::npos, p.zostaja) << r;
  }
}

// The distance to saturation is a class of its own: a value that becomes it, or stops being it,
// while staying present has its thresholds switched off.
TEST_F(Progi, AValueBecomingOrLeavingTheDistanceToSaturationLeavesItsThresholdsOff) {
  const std::initializer_list<std::uint8_t> OBIEG = {2, 0, 0, 2, 0},  // dT present
      PARA_I_KONDENSAT = {6, 0, 1, 2, 0};                             // dT the distance
  const struct {
    std::initializer_list<std::uint8_t> przed, po;
    std::uint8_t wybor;  // Low, in the list of the value before
    const char* wlaczony;
  } przypadki[] = {
      {OBIEG, PARA_I_KONDENSAT, 1, "Low"},
      {PARA_I_KONDENSAT, OBIEG, 1, "On"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.wlaczony);
    auto s = wczytany(K740_METRYCZNY);
    ASSERT_EQ(kreator(*s, 0, p.przed), cd_zamknij_przebuduj);
    pokaz(*s, NASYCENIE);
    ASSERT_EQ(wybierz_opisany(*s, prog(1, TRYB), p.wybor), cd_odswiez_ramke);
    ASSERT_EQ(wartosc(*s, prog(1, TRYB)), p.wlaczony);
    ASSERT_EQ(kreator(*s, 0, p.po), cd_zamknij_przebuduj);
    pokaz(*s, NASYCENIE);
    EXPECT_EQ(wartosc(*s, prog(1, TRYB)), "Off");
    EXPECT_EQ(s->raport().find("Threshold 1 ["), std::string::npos);
  }
}

// A value whose quantity changes leaves totalisers counting the old one behind only with the
// user's consent: "No" changes nothing, "Yes" switches them off.
TEST_F(Progi, AQuantityChangeSwitchesTheTotalisersOffOnlyByConsent) {
  constexpr std::uint8_t Q1 = 54;
  constexpr std::uint32_t TYP = A(38, 0, 0, 8), FORMULA = A(38, 0, 0, 10);
  auto s = zestaw();
  ASSERT_EQ(s->klik(A(32, 0, 0, 5), false), 58);  // a computed mass flow in application A
  s->wybierz(A(58, 0, 0, 5), TYP_OBLICZANA);
  s->wpisz(A(58, 0, 0, 4), "Q1", 0, 0);
  s->klik(A(58, 0, 0, 11), false);
  pokaz(*s, Q1);
  ASSERT_EQ(wpisz(*s, FORMULA, "A.qmD * 2"), cd_przebuduj);
  ASSERT_EQ(wybierz_opisany(*s, sumator(SUM_2, TRYB), 1), cd_przebuduj);
  ASSERT_NE(maska_sumatorow(Q1), 0);
  rejestr.komunikaty.clear();
  const bajty przed = s->zapisz();
  const std::string pytanie =
      "Changing the unit will cause switching the totalisers of this process value off. Do you "
      "want to continue?";

  rejestr.odpowiedz = false;
  EXPECT_EQ(wybierz_opisany(*s, TYP, TYP_TEMPERATURA), cd_odswiez);
  ASSERT_EQ(rejestr.komunikaty.size(), 1u);
  EXPECT_EQ(rejestr.komunikaty[0].tekst, pytanie);
  EXPECT_EQ(s->zapisz(), przed);

  rejestr.odpowiedz = true;
  EXPECT_EQ(wybierz_opisany(*s, TYP, TYP_TEMPERATURA), cd_przebuduj);
  EXPECT_EQ(rejestr.komunikaty.size(), 2u);
  EXPECT_EQ(maska_sumatorow(Q1), 0);
  EXPECT_EQ(wartosc(*s, TYP), "Temp measurement");
}

// Relay outputs count on a totaliser chosen among those switched on.
TEST_F(Progi, ATotaliserChoiceHoldsWhileItsTotaliserIsOn) {
  auto s = zestaw();
  pokaz(*s, MASA);
  wybierz_opisany(*s, sumator(SUM_H, TRYB), 3);
  sett_fp3& u = fp3_(*s);
  Par_WybSum wybor;
  std::string linia;
  wybor.raport(linia);
  EXPECT_EQ(linia, "Totaliser -> None");

  wybor.edycja();
  EXPECT_EQ(u.lista, (std::vector<std::string>{"A.TotH:qmD", "None"}));
  EXPECT_EQ(u.wybrany_indeks, 1);  // nothing chosen yet: the last entry
  u.wybrany_indeks = 0;
  EXPECT_EQ(wybor.zatwierdz(), cd_odswiez_pelne);
  wybor.raport(linia);
  EXPECT_EQ(linia, "Totaliser -> A.TotH:qmD");
  wybor.edycja();
  EXPECT_EQ(u.wybrany_indeks, 0);

  // A totaliser switched off is no choice, though the choice is kept.
  wybierz_opisany(*s, sumator(SUM_H, TRYB), 0);
  wybor.raport(linia);
  EXPECT_EQ(linia, "Totaliser -> None");
  EXPECT_EQ(wybor.wartosc, MASA);
}

// Everything set is saved and read back as it was, on every device type.
TEST_F(Progi, SaveAndLoadKeepEveryByte) {
  for (int typ : TYPY) {
    SCOPED_TRACE(typ);
    auto s = zestaw(typ);
    pokaz(*s, MASA);
    wybierz_opisany(*s, prog(1, TRYB), 1);
    wpisz(*s, prog(1, POZIOM), "7.25");
    wybierz_opisany(*s, sumator(SUM_L, TRYB), 3);
    wybierz_opisany(*s, sumator(SUM_1, TRYB), 2);
    pokaz(*s, 18 + CISNIENIE);
    wybierz_opisany(*s, prog(4, TRYB), 0);
    pokaz(*s, NASYCENIE);
    wybierz_opisany(*s, prog(3, TRYB), 1);
    s->komenda(KOM_GRUPA + 8);
    wybierz_opisany(*s, DZIEN, 28);

    // The whole tree fits the image.
    EXPECT_LE(fp3_(*s).koniec_obrazu, ROZMIAR_OBRAZU - ROZMIAR_SUMY_OBRAZU);
    const bajty plik = s->zapisz();
    auto w = wczytaj_ustawienia(plik);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->zapisz(), plik);
    EXPECT_EQ(w->raport(), s->raport());
    w->typ_urzadzenia();  // the loaded set answers below
    EXPECT_EQ(maska_sumatorow(MASA), 0b1001);
    EXPECT_EQ(fp3_(*w).prz_sum->przydzial[0], MASA + 128);
  }
}

}  // namespace
