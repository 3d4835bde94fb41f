// Units: the tables of both unit systems, conversions to SI, the lookups and the unit
// parameters.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "jednostki/jednostki.h"
#include "jednostki/kody.h"
#include "jednostki/par_jedn.h"
#include "komunikaty_rejestr.h"
#include "lcd/lcd.h"
#include "parametry/opcja.h"
#include "sett_fp3.h"
#include "teksty/komunikaty.h"
#include "teksty/teksty.h"
#include "teksty/znaki.h"

namespace {

constexpr bool MET = false, IMP = true;
constexpr wymiar TEMPERATURA{0, 0, 0, 1, 0}, CISNIENIE{-2, 1, -1, 0, 0}, MASA{0, 1, 0, 0, 0};

struct Jednostki : ::testing::Test {
  sett_fp3 metryczny{K740_METRYCZNY};
  sett_fp3 imperialny{K740_IMPERIALNY};
  RejestrKomunikatow rejestr;

  void SetUp() override { ustaw_jezyk_tekstow(JEZYK_ANGIELSKI); }
  void TearDown() override { biezace_ustawienia = nullptr; }

  sett_fp3& w(bool imperialne) {
    biezace_ustawienia = imperialne ? &imperialny : &metryczny;
    return *biezace_ustawienia;
  }
  static jednostka uzytkownika(const char* tekst) {
    jednostka j;
    jednostka_uzytkownika(j, tekst);
    return j;
  }
  void opisz(Par_JednL& p, std::uint8_t tryb, std::uint8_t flagi = 3) {
    U().tryb_edycji = tryb;
    U().flagi_elm = flagi;
    U().lista.clear();
    U().wybrany_indeks = 0;
    p.edycja();
  }
  std::uint8_t wybierz(Par_JednL& p, std::uint8_t indeks) {
    U().tryb_edycji = TRYB_LISTA;
    U().wybrany_indeks = indeks;
    return p.zatwierdz();
  }
  std::uint8_t wpisz(Par_JednL& p, const char* tekst) {
    U().tryb_edycji = TRYB_POKAZ;
    U().wpisany_tekst = tekst;
    return p.zatwierdz();
  }
};

TEST_F(Jednostki, UnitSystemChoosesTableAndOfferedCount) {
  EXPECT_EQ(w(MET).tabela_jednostek.size(), 100u);
  EXPECT_EQ(w(MET).liczba_jednostek, 100);
  // The imperial table keeps nine metric units behind the offered ones.
  EXPECT_EQ(w(IMP).tabela_jednostek.size(), 98u);
  EXPECT_EQ(w(IMP).liczba_jednostek, 89);
}

// Every unit of both tables with its text and its factor to SI, as the device defines them to
// seven digits; a value converts by these factors, so one wrong factor misreads every value in it.
TEST_F(Jednostki, EveryUnitHasItsTextAndFactorToSi) {
  struct jednostka_tabeli {
    const char* tekst;
    double skala;
  };
  // One line per quantity and kind, in table order.
  // clang-format off
  const std::vector<jednostka_tabeli> metryczne = {
      {"", 1},
      {"W", 1}, {"kW", 1000}, {"MW", 1e6}, {"GW", 1e9}, {"kJ/h", 0.2777778}, {"MJ/h", 277.7778},
      {"GJ/h", 277777.8}, {"J/m", 0.01666667}, {"kJ/m", 16.66667}, {"MJ/m", 16666.67},
      {"GJ/m", 16666667},
      {"kJ", 1000}, {"MJ", 1e6}, {"GJ", 1e9}, {"kWh", 3.6e6}, {"MWh", 3.6e9},
      {"g/s", 0.001}, {"kg/s", 1}, {"kg/h", 0.0002777778}, {"t/h", 0.2777778}, {"g/m", 1.666667e-5},
      {"kg/m", 0.01666667}, {"t/m", 16.66667},
      {"g", 0.001}, {"kg", 1}, {"t", 1000},
      {"cm\263/s", 1e-6}, {"dm\263/s", 0.001}, {"m\263/s", 1}, {"l/s", 0.001},
      {"cm\263/h", 2.777778e-10}, {"dm\263/h", 2.777778e-7}, {"m\263/h", 0.0002777778},
      {"l/h", 2.777778e-7}, {"cm\263/m", 1.666667e-8}, {"dm\263/m", 1.666667e-5},
      {"m\263/m", 0.01666667}, {"l/m", 1.666667e-5},
      {"cm\263", 1e-6}, {"dm\263", 0.001}, {"m\263", 1}, {"l", 0.001},
      {"kPa|a", 1000}, {"MPa|a", 1e6}, {"bar|a", 1e5}, {"ksc|a", 98066.5},
      {"kPa|g", 1000}, {"MPa|g", 1e6}, {"bar|g", 1e5}, {"ksc|g", 98066.5},
      {"Pa", 1}, {"kPa", 1000}, {"MPa", 1e6}, {"mbar", 100}, {"bar", 1e5}, {"ksc", 98066.5},
      {"inAq", 249.09},
      {"Pa", 1}, {"kPa", 1000}, {"MPa", 1e6}, {"mbar", 100}, {"bar", 1e5}, {"ksc", 98066.5},
      {"inAq", 249.09},
      {"K", 1}, {"\364C", 1},
      {"\364C", 1}, {"K", 1}, {"K", 1},
      {"kJ/kg", 1000},
      {"kg/m\263", 1}, {"g/cm\263", 1000},
      {"m\263/kg", 1},
      {"MJ/m\263K", 1e6},
      {"Hz", 1}, {"kHz", 1000},
      {"`R", 1},
      {"mm", 0.001},
      {"ppm/K", 1e-6},
      {"mA", 0.001},
      {"Kss/mm", 1},
      {"Nm\263/kg", 1},
      {"Ndm\263/s", 0.001}, {"Nm\263/s", 1}, {"Nl/s", 0.001}, {"Ndm\263/h", 2.777778e-7},
      {"Nm\263/h", 0.0002777778}, {"Nl/h", 2.777778e-7}, {"Ndm\263/m", 1.666667e-5},
      {"Nm\263/m", 0.01666667}, {"Nl/m", 1.666667e-5},
      {"Ndm\263", 0.001}, {"Nm\263", 1}, {"Nl", 0.001},
      {"imp", 1}, {"%", 1}, {"s", 1}, {"B", 1}, {"ms", 1},
  };
  const std::vector<jednostka_tabeli> imperialne = {
      {"", 1},
      {"Btu/s", 1055.056}, {"MBtu/s", 1055056}, {"cal/s", 4.184}, {"kcal/s", 4184},
      {"Btu/h", 0.2930711}, {"MBtu/h", 293.0711}, {"MMBt/h", 293071.1}, {"kcal/h", 1.162222},
      {"Mcal/h", 1162.222}, {"Btu/m", 17.58427}, {"MBtu/m", 17584.27}, {"MMBt/m", 17584266},
      {"cal/m", 0.06973334}, {"kcal/m", 69.73333}, {"Mcal/m", 69733.34},
      {"Btu", 1055.056}, {"MBtu", 1055056}, {"MMBt", 1.055056e9}, {"kcal", 4184}, {"Mcal", 4.184e6},
      {"Gcal", 4.184e9},
      {"lb/s", 0.4535924}, {"lb/h", 0.0001259979}, {"ton/h", 0.2519958}, {"lb/m", 0.007559873},
      {"ton/m", 15.11975},
      {"lb", 0.4535924}, {"ton", 907.1848},
      {"in\263/s", 1.638706e-5}, {"ft\263/s", 0.02831685}, {"gal/s", 0.003785412},
      {"dbbl/s", 0.1156271}, {"in\263/h", 4.551962e-9}, {"ft\263/h", 7.86579e-6},
      {"gal/h", 1.051503e-6}, {"dbbl/h", 3.211864e-5}, {"in\263/m", 2.731177e-7},
      {"ft\263/m", 0.0004719475}, {"gal/m", 6.30902e-5}, {"dbbl/m", 0.001927118},
      {"in\263", 1.638706e-5}, {"ft\263", 0.02831685}, {"gal", 0.003785412}, {"dbbl", 0.1156271},
      {"psi|a", 6894.757}, {"Torr|a", 133.3224}, {"atm|a", 101325},
      {"psi|g", 6894.757}, {"Torr|g", 133.3224}, {"atm|g", 101325},
      {"psi", 6894.757}, {"Torr", 133.3224}, {"atm", 101325}, {"inAq", 249.09},
      {"psi", 6894.757}, {"Torr", 133.3224}, {"atm", 101325}, {"inAq", 249.09},
      {"\364F", 0.5555556}, {"\364R", 0.5555556}, {"\364F", 0.5555556}, {"\364R", 0.5555556},
      {"\364R", 0.5555556},
      {"Btu/lb", 2326.0}, {"lb/ft\263", 16.01846}, {"ft\263/lb", 0.06242796},
      {"Btu/ft\263R", 67066.11}, {"Hz", 1}, {"kHz", 1000}, {"`R", 1}, {"in", 0.0254},
      {"ppm/\364F", 1.8e-6}, {"mA", 0.001}, {"Kss/mm", 1}, {"Nm\263/kg", 1},
      {"scf/s", 0.02831685}, {"mcf/s", 28.31685}, {"scf/h", 7.86579e-6}, {"mcf/h", 0.00786579},
      {"scf/m", 0.0004719475}, {"mcf/m", 0.4719475},
      {"scf", 0.02831685}, {"mcf", 28.31685},
      {"imp", 1}, {"%", 1}, {"s", 1}, {"B", 1}, {"ms", 1},
      {"\364C", 1}, {"Pa", 1}, {"K", 1}, {"kPa|a", 1000}, {"kJ/kg", 1000}, {"kg/m\263", 1},
      {"kg/s", 1}, {"kg/h", 0.0002777778}, {"Nm\263/kg", 1},
  };
  // clang-format on
  for (const auto& [uklad, oczekiwane] : {std::pair{MET, &metryczne}, {IMP, &imperialne}}) {
    SCOPED_TRACE(uklad == IMP ? "imperial" : "metric");
    const auto tabela = w(uklad).tabela_jednostek;
    ASSERT_EQ(tabela.size(), oczekiwane->size());
    for (std::size_t i = 0; i < tabela.size(); ++i) {
      const jednostka_tabeli& o = (*oczekiwane)[i];
      EXPECT_STREQ(tabela[i].tekst, o.tekst) << i;
      EXPECT_NEAR(tabela[i].skala, o.skala, 1e-6 * o.skala) << i;
    }
  }
}

// The texts are device bytes: what the user sees passes through the device character set.
TEST_F(Jednostki, UnitCodeTextsShowTheDeviceSigns) {
  struct {
    bool uklad;
    std::uint8_t kod;
    const char* widoczny;
  } przypadki[] = {
      {MET, 67, "°C"},       {MET, 33, "m³/h"},  {MET, 77, "Ω"},
      {MET, 74, "MJ/m³K"},   {IMP, 61, "°F"},    {IMP, 72, "ppm/°F"},
      {IMP, 67, "Btu/ft³R"}, {IMP, 92, "kPa|a"},                  // behind the offered entries
      {MET, 100, ""},        {IMP, 98, ""},                       // past the tables
      {MET, 128, ""},        {MET, 140, ""},     {MET, 255, ""},  // an input's, a value's, none
  };
  for (const auto& p : przypadki) {
    w(p.uklad);
    EXPECT_EQ(tekst_windows(tekst_jednostki(p.kod), TK_OPIS), p.widoczny) << int(p.kod);
  }
}

TEST_F(Jednostki, ConvertsToAndFromSi) {
  struct {
    bool uklad;
    std::uint8_t indeks;
    float x, si;
  } przypadki[] = {
      {MET, 47, 100, 201330},       // kPa|g counts from the atmosphere
      {MET, 67, 20, 293.15f},       // degrees Celsius
      {MET, 68, 293.15f, 293.15f},  // kelvin
      {MET, 33, 3600, 1},           // m³/h
      {IMP, 61, 68, 293.15f},       // degrees Fahrenheit
      {IMP, 62, 527.67f, 293.15f},  // degrees Rankine
      {IMP, 50, 0, 101330},         // atm|g
      // Degrees Celsius kept in the imperial table for the computations done in metric units
      // keep their own zero, not that of degrees Fahrenheit.
      {IMP, 89, 20, 293.15f},
  };
  for (const auto& p : przypadki) {
    w(p.uklad);
    const jednostka j = jednostka_z_tabeli(p.indeks);
    EXPECT_NEAR(na_si(j, p.x), p.si, 1e-6 * p.si + 1e-4) << int(p.indeks);
    EXPECT_NEAR(z_si(j, p.si), p.x, 1e-6 * p.x + 1e-4) << int(p.indeks);
  }
}

TEST_F(Jednostki, NumberGivesAndTakesItsValueInSi) {
  w(MET);
  Par_Liczba t("T", 67, 5, 1, -50, 500);
  t.wartosc = 20;
  EXPECT_NEAR(t.wartosc_bazowa(), 293.15f, 1e-4);
  t.ustaw_wartosc_bazowa(373.15f);
  EXPECT_NEAR(t.wartosc, 100, 1e-4);
  Par_Liczba p("P", 48, 5, 2, 0, 10);  // MPa|g
  p.wartosc = 1;
  EXPECT_FLOAT_EQ(p.wartosc_bazowa(), 1101330);
}

TEST_F(Jednostki, SearchByNameTranslatesMetricNamesInImperialSets) {
  struct {
    bool uklad;
    const char* tekst;
    bool metryczna;
    std::uint8_t indeks;
  } przypadki[] = {
      {MET, "kPa", false, 59},  // from the top: the kPa of any kind comes first
      {IMP, "kPa", false, 57},  // atm of any kind
      {IMP, "kPa", true, 0},    // no metric entry of the imperial table bears it
      {IMP, "kPa|a", true, 92},     {IMP, "kPa|a", false, 47},   {MET, "\364C", false, 67},
      {IMP, "\364C", false, 61},    {IMP, "\364C", true, 89},    {IMP, "mm", false, 71},
      {IMP, "kg/m\263", false, 65}, {IMP, "kg/m\263", true, 94}, {MET, "furlong", false, 0},
      {MET, "", false, 0},
  };
  for (const auto& p : przypadki) {
    w(p.uklad);
    EXPECT_EQ(szukaj_jednostki(p.tekst, p.metryczna), p.indeks) << p.tekst << p.uklad;
  }
}

TEST_F(Jednostki, RunsHoldOneQuantityAndKind) {
  struct {
    bool uklad;
    std::uint8_t indeks, pierwszy, ostatni;
  } przypadki[] = {
      {MET, 55, 51, 57},  // differential pressure
      {MET, 44, 43, 50},  // absolute and gauge pressure together
      {MET, 67, 67, 68}, {MET, 0, 0, 0},   {MET, 77, 77, 77},
      {IMP, 88, 88, 88},  // the last offered entry does not reach into the hidden ones
      {IMP, 95, 95, 96}, {MET, 150, 0, 0},  // no entry: the run of "no unit"
  };
  for (const auto& p : przypadki) {
    w(p.uklad);
    const zakres z = zakres_jednostek(p.indeks);
    EXPECT_EQ(z.pierwszy, p.pierwszy) << int(p.indeks);
    EXPECT_EQ(z.ostatni, p.ostatni) << int(p.indeks);
  }
  // Every offered unit's record leads back to its own run: choosing the closest unit relies on
  // it.
  for (bool uklad : {MET, IMP}) {
    for (std::uint8_t i = 0; i < w(uklad).liczba_jednostek; ++i) {
      const zakres z = zakres_jednostek(znajdz_jednostke(jednostka_z_tabeli(i)));
      EXPECT_TRUE(z.pierwszy <= i && i <= z.ostatni) << int(i) << uklad;
      EXPECT_TRUE(jednostka_w_tabeli(jednostka_z_tabeli(i)));
    }
  }
  jednostka sekunda;
  sekunda.wykladniki[WYM_CZAS] = 1;
  EXPECT_EQ(znajdz_jednostke(sekunda), BRAK_JEDNOSTKI);
  EXPECT_FALSE(jednostka_w_tabeli(sekunda));
}

TEST_F(Jednostki, PreferredUnitAndPressureCounterpart) {
  struct {
    bool uklad;
    wymiar wym;
    bool roznica;
    std::uint8_t indeks;
  } domyslne[] = {
      {MET, TEMPERATURA, false, 67}, {MET, TEMPERATURA, true, 65}, {IMP, TEMPERATURA, false, 61},
      {IMP, TEMPERATURA, true, 60},  {MET, CISNIENIE, false, 44},  {MET, CISNIENIE, true, 52},
      {IMP, CISNIENIE, false, 47},   {MET, MASA, false, 26},  // none preferred: the last
      {MET, MASA, true, 0},                                   // no mass is a difference
  };
  for (const auto& p : domyslne) {
    w(p.uklad);
    EXPECT_EQ(domyslna_jednostka(p.wym, p.roznica), p.indeks) << int(p.indeks);
  }
  struct {
    bool uklad;
    std::uint8_t indeks;
    bool nadcisnienie;
    std::uint8_t wynik;
  } odpowiedniki[] = {
      {MET, 44, true, 48}, {MET, 48, false, 44}, {MET, 44, false, 44},
      {MET, 48, true, 48}, {MET, 52, true, 52},  // differential pressure has no gauge variant
      {IMP, 47, true, 50}, {MET, 67, true, 67},  {MET, 200, true, 200},
  };
  for (const auto& p : odpowiedniki) {
    w(p.uklad);
    EXPECT_EQ(odpowiednik_cisnienia(p.indeks, p.nadcisnienie), p.wynik) << int(p.indeks);
  }
}

TEST_F(Jednostki, ComparisonTellsScaleOffsetKindOrQuantity) {
  w(MET);
  jednostka inny_wymiar = uzytkownika("abc");
  inny_wymiar.wykladniki[WYM_MASA] = 1;
  struct {
    jednostka a, b;
    std::uint8_t wynik;
  } przypadki[] = {
      {jednostka_z_tabeli(59), jednostka_z_tabeli(59), 0},
      {jednostka_z_tabeli(59), jednostka_z_tabeli(60), 1},  // kPa, MPa
      {jednostka_z_tabeli(67), jednostka_z_tabeli(68), 2},  // degrees Celsius, kelvin
      {jednostka_z_tabeli(43), jednostka_z_tabeli(52), 4},  // absolute, differential
      {jednostka_z_tabeli(47), jednostka_z_tabeli(52), 6},  // gauge, differential
      {jednostka_z_tabeli(25), jednostka_z_tabeli(41), 8},  // kg, m³
      {uzytkownika("t/h"), uzytkownika("t/s"), 1},          // one quantity per other time
      {uzytkownika("t/s"), uzytkownika("t/h"), 1},
      {uzytkownika("t"), uzytkownika("t/h"), 8},  // an amount and its rate
      {uzytkownika("t/h"), uzytkownika("t"), 8},
      {uzytkownika("t/h"), uzytkownika("kg/s"), 8},  // per time, yet other quantities
      {uzytkownika("abc"), uzytkownika("abd"), 8},
      {uzytkownika("abc"), inny_wymiar, 0},  // user texts decide, not exponents
      {uzytkownika("kg/h"), jednostka_z_tabeli(19), 8},
  };
  for (const auto& p : przypadki) EXPECT_EQ(porownaj_jednostki(p.a, p.b), p.wynik) << p.a.tekst;

  const jednostka dluga = uzytkownika("abcdefghij");
  EXPECT_STREQ(dluga.tekst, "abcdefg");
  EXPECT_FLOAT_EQ(uzytkownika("m/min").skala, 1.0f / 60);
  EXPECT_FLOAT_EQ(uzytkownika("abc").skala, 1);
}

TEST_F(Jednostki, TotaliserTakesTheClosestUnitOfTheRatesQuantity) {
  struct {
    bool uklad;
    std::uint8_t wartosci, sumatora, wynik;
  } przypadki[] = {
      {MET, 18, 0, 25},   // kg/s: kg, a ratio of 1
      {MET, 33, 0, 40},   // m³/h: dm³ (3.6) ahead of l (3.6 too) and m³ (3600)
      {MET, 2, 0, 12},    // kW: kJ
      {MET, 33, 42, 42},  // a totaliser already in litres keeps them
      {MET, 87, 0, 92},   // Nm³/h: Ndm³
      {MET, 75, 12, 0},   // Hz counts without unit
      {IMP, 23, 0, 27},   // lb/h: lb
      {IMP, 1, 0, 16},    // Btu/s: Btu
  };
  for (const auto& p : przypadki) {
    w(p.uklad);
    Par_JednL wartosc("Unit", p.wartosci), sumator("Unit", p.sumatora);
    wartosc.jednostka_calki(sumator);
    EXPECT_EQ(sumator.indeks, p.wynik) << int(p.wartosci);
  }
}

TEST_F(Jednostki, ClosestUnitWeighsOffsetsWhenScalesTie) {
  w(MET);
  Par_JednL p("Unit", 2);
  p.dobierz(jednostka_z_tabeli(47));  // kPa|g: the gauge kPa, not the absolute one
  EXPECT_EQ(p.indeks, 47);
  p.indeks = 2;
  p.dobierz(jednostka_z_tabeli(68));  // kelvin: not degrees Celsius
  EXPECT_EQ(p.indeks, 68);
  p.indeks = 2;
  p.dobierz(uzytkownika("abc"));
  EXPECT_EQ(p.indeks, BRAK_JEDNOSTKI);
  // A quantity the table has no unit for gets none rather than a unit of another quantity.
  jednostka sekunda;
  sekunda.wykladniki[WYM_CZAS] = 1;
  p.indeks = 2;
  p.dobierz(sekunda);
  EXPECT_EQ(p.indeks, 0);
}

TEST_F(Jednostki, ChoiceStateDecidesTheUnitLine) {
  struct {
    bool uklad;
    std::uint8_t indeks, stan;
  } przypadki[] = {
      {MET, 0, 0},
      {MET, 77, 255},
      {MET, 2, 1},
      {MET, JEDNOSTKA_UZYTKOWNIKA, 1},
      {MET, BRAK_JEDNOSTKI, 0},
      {MET, 120, 0},  // an index no entry has, read from a file
      {IMP, 92, 0},   // never offered
  };
  for (const auto& p : przypadki) {
    w(p.uklad);
    Par_JednL j("Unit", p.indeks);
    EXPECT_EQ(j.stan_wyboru(), p.stan) << int(p.indeks);
    EXPECT_EQ(j.stan(), p.stan);
  }
  w(MET);
  std::string linia;
  Par_JednL("Unit", 2).raport(linia);
  EXPECT_EQ(linia, "Unit -> kW");
  Par_JednL("Unit", 0).raport(linia);
  EXPECT_EQ(linia, "Unit -> [None]");
}

TEST_F(Jednostki, UnitIsChosenWithinItsRun) {
  w(MET);
  Par_JednL p("Unit", 52);
  opisz(p, TRYB_LISTA);
  EXPECT_EQ(U().lista,
            (std::vector<std::string>{"Pa", "kPa", "MPa", "mbar", "bar", "ksc", "inAq"}));
  EXPECT_EQ(U().wybrany_indeks, 1);
  EXPECT_EQ(wybierz(p, 3), cd_odswiez_pelne);
  EXPECT_EQ(p.indeks, 54);
  EXPECT_EQ(wybierz(p, 3), cd_odswiez);
  // A chosen index past the run would name another quantity's unit.
  EXPECT_EQ(wybierz(p, 7), cd_odswiez);
  EXPECT_EQ(wybierz(p, 255), cd_odswiez);
  EXPECT_EQ(p.indeks, 54);
  // The run's last unit is still its own.
  EXPECT_EQ(wybierz(p, 6), cd_odswiez_pelne);
  EXPECT_EQ(p.indeks, 57);

  opisz(p, TRYB_LISTA, 1);  // not enabled
  EXPECT_TRUE(U().lista.empty());
  EXPECT_EQ(U().wybrany_indeks, 255);
  opisz(p, TRYB_POKAZ);
  EXPECT_EQ(U().flagi_elm, 0);

  Par_JednL brak("Unit", BRAK_JEDNOSTKI);
  opisz(brak, TRYB_LISTA);
  EXPECT_TRUE(U().lista.empty());
  EXPECT_EQ(wybierz(brak, 0), cd_odswiez);
  EXPECT_EQ(brak.indeks, BRAK_JEDNOSTKI);
}

TEST_F(Jednostki, ImageHoldsIndexAndUserText) {
  w(MET);
  Par_JednL l("Unit", 33);
  Par_JednD d("Unit", JEDNOSTKA_UZYTKOWNIKA);
  std::memcpy(d.tekst_uzytkownika, "abc", 3);
  std::vector<std::uint8_t> obraz;
  Kursor k(obraz);
  l.przenies(k, PRZ_ZAPIS);
  d.przenies(k, PRZ_ZAPIS);
  EXPECT_EQ(obraz, (std::vector<std::uint8_t>{33, 254, 'a', 'b', 'c', 0, 0, 0}));

  // Six text bytes without a terminator still read as a text of six characters.
  std::vector<std::uint8_t> pelny{254, 'u', 'v', 'w', 'x', 'y', 'z', 77};
  Kursor r(pelny);
  Par_JednD e("Unit");
  e.przenies(r, 0);
  EXPECT_EQ(r.pozycja(), 7u);
  EXPECT_STREQ(e.tekst_uzytkownika, "uvwxyz");
  Kursor rekord(obraz);
  e.przenies_rekord(rekord, true);
  EXPECT_EQ(rekord.pozycja(), 7u);
}

int szerokosc(const char* t) {
  lcd_czcionka(0);
  return lcd_szerokosc(t);
}

TEST_F(Jednostki, UserTextMustBeShortAndNarrow) {
  w(MET);
  // Subscript zeros are the widest signs of the text font.
  constexpr const char* SZEROKI = "mm\300\300mm";
  constexpr const char* DLUGI_I_SZEROKI = "\300\300\300\300\300\300\300";
  ASSERT_GT(szerokosc(SZEROKI), 37);
  ASSERT_GT(szerokosc(DLUGI_I_SZEROKI), 37);
  // The widest a user unit may be, and one pixel more.
  constexpr const char* NAJSZERSZY = "MMMaac";
  constexpr const char* O_PIKSEL_SZERSZY = "MMMaaa";
  ASSERT_EQ(szerokosc(NAJSZERSZY), 37);
  ASSERT_EQ(szerokosc(O_PIKSEL_SZERSZY), 38);
  struct {
    const char* wpisany;
    std::uint8_t wynik;
    const char* tekst;      // the user text afterwards
    const char* komunikat;  // nullptr: none
  } przypadki[] = {
      {DLUGI_I_SZEROKI, cd_odswiez, "kg", "The unit cannot exceed 6 characters."},
      {SZEROKI, cd_odswiez, "kg", "The unit too wide."},
      {O_PIKSEL_SZERSZY, cd_odswiez, "kg", "The unit too wide."},
      {NAJSZERSZY, cd_odswiez_pelne, "MMMaac", nullptr},
      {"kg", cd_odswiez, "kg", nullptr},
      {"MMBt/m", cd_odswiez_pelne, "MMBt/m", nullptr},
      {" ab  ", cd_odswiez_pelne, "ab", nullptr},
      {"", cd_odswiez_pelne, "", nullptr},
      {nullptr, cd_odswiez, "kg", nullptr},  // an event that types nothing
  };
  for (const auto& p : przypadki) {
    Par_JednD d("Unit", JEDNOSTKA_UZYTKOWNIKA);
    std::memcpy(d.tekst_uzytkownika, "kg", 3);
    rejestr.komunikaty.clear();
    EXPECT_EQ(wpisz(d, p.wpisany), p.wynik) << p.wpisany;
    EXPECT_STREQ(d.tekst_uzytkownika, p.tekst);
    if (p.komunikat) {
      ASSERT_EQ(rejestr.komunikaty.size(), 1u) << p.wpisany;
      EXPECT_EQ(rejestr.komunikaty[0].tekst, p.komunikat);
      EXPECT_EQ(rejestr.komunikaty[0].rodzaj, KOMUNIKAT_OK);
    } else {
      EXPECT_TRUE(rejestr.komunikaty.empty()) << p.wpisany;
    }
  }
}

TEST_F(Jednostki, UserTextActsAsTheUnitItNames) {
  w(MET);
  struct {
    const char* tekst;
    bool strumien;
    std::uint8_t sumator;  // the totaliser's unit afterwards
  } przypadki[] = {
      {"abc/h", true, BRAK_JEDNOSTKI},  // shown as "abc" by the totaliser
      {"abc", false, BRAK_JEDNOSTKI},
      {"kg/h", true, 24},  // names entry 19: its quantity, closest g
      {"kg", false, BRAK_JEDNOSTKI},
      {"", false, BRAK_JEDNOSTKI},
  };
  for (const auto& p : przypadki) {
    Par_JednD d("Unit", JEDNOSTKA_UZYTKOWNIKA);
    std::strcpy(d.tekst_uzytkownika, p.tekst);
    EXPECT_EQ(d.czy_strumien(), p.strumien) << p.tekst;
    EXPECT_EQ(d.tekst_jednostki(), p.tekst);
    Par_JednL sumator("Unit", 0);
    d.jednostka_calki(sumator);
    EXPECT_EQ(sumator.indeks, p.sumator) << p.tekst;
  }

  Par_JednD d("Unit", JEDNOSTKA_UZYTKOWNIKA);
  std::strcpy(d.tekst_uzytkownika, "kg/h");
  EXPECT_EQ(porownaj_jednostki(d.daj_jednostke(), jednostka_z_tabeli(19)), 0);
  std::strcpy(d.tekst_uzytkownika, "abc/h");
  const jednostka j = d.daj_jednostke();
  EXPECT_STREQ(j.tekst, "abc/h");
  EXPECT_FLOAT_EQ(j.skala, 1.0f / 3600);

  // A text that spells a unit of the quantity the value takes becomes that unit.
  std::strcpy(d.tekst_uzytkownika, "kW");
  d.dobierz(jednostka_z_tabeli(3));
  EXPECT_EQ(d.indeks, 2);
  EXPECT_EQ(d.tekst_jednostki(), "kW");
}

TEST_F(Jednostki, UserTextIsTypedNotChosen) {
  w(MET);
  Par_JednD d("Unit", JEDNOSTKA_UZYTKOWNIKA);
  std::strcpy(d.tekst_uzytkownika, "abc");
  opisz(d, TRYB_LISTA);
  EXPECT_EQ(U().flagi_elm, 0);
  EXPECT_EQ(U().wartosc_tekst, "abc");
  opisz(d, TRYB_POKAZ);
  EXPECT_EQ(U().flagi_elm, 3);
  EXPECT_TRUE(U().lista.empty());
  d.indeks = 2;  // a table unit: a list as for any unit
  opisz(d, TRYB_LISTA);
  EXPECT_EQ(U().lista.size(), 11u);
}

TEST_F(Jednostki, QuantityTypeSetsTheUnit) {
  struct {
    bool uklad;
    std::uint8_t typ, indeks;
  } przypadki[] = {
      {MET, 0, 67}, {MET, 1, 44}, {MET, 2, JEDNOSTKA_UZYTKOWNIKA},
      {MET, 3, 0},  {IMP, 0, 61}, {IMP, 1, 47},
  };
  for (const auto& p : przypadki) {
    w(p.uklad);
    Par_JednD d("Unit", 5);
    std::strcpy(d.tekst_uzytkownika, "abc");
    jednostka_rodzaju(d, p.typ);
    EXPECT_EQ(d.indeks, p.indeks) << int(p.typ);
    if (p.typ == 2) {
      EXPECT_STREQ(d.tekst_uzytkownika, "");
    }
  }
}

}  // namespace
