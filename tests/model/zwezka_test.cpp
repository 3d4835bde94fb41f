// The differential-pressure flow elements: the limits of each type with their notices, the
// silent correction of the diameter ratio, the design point against the saturation line, the
// flowmeter codes and the transmitter ranges.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "jednostki/kody.h"
#include "komunikaty_rejestr.h"
#include "kreator_testowy.h"
#include "model/sett.h"
#include "parametry/przypisanie.h"
#include "silnik/silnik.h"
#include "silnik_atrapy.h"
#include "teksty/teksty.h"
#include "uklady/uklad.h"
#include "uklady/zwezka.h"

namespace {

// The flow-element panel of system A's first flow, and the panel of the flowmeters.
constexpr std::uint8_t PANEL = 28, PANEL_PRZEPLYWOMIERZA = 45;
constexpr std::uint8_t TYP = 4, CISNIENIE = 5, TEMPERATURA = 6, SREDNICA_d = 9, SREDNICA_D = 11,
                       KOD_V = 15;
constexpr std::uint32_t element(std::uint8_t panel, std::uint8_t pozycja) {
  return A(panel, 0, 1, pozycja);
}

// Water at a nominal pressure, its flow through a differential-pressure device.
const std::initializer_list<std::uint8_t> WODA_ZWEZKA = {1, 0, 2, 1};
// Superheated steam through a differential-pressure device.
const std::initializer_list<std::uint8_t> PARA_ZWEZKA = {4, 0, 2};

// The notices as the program shows them: the lines joined, the kind mark left out.
const std::string BLAD = "ERROR For this type of flowmeter, the ";

Par_Zwezka& zwezka(sett& s) {
  return *static_cast<sett_fp3&>(s).zwezki[0];
}

// The value an element shows.
std::string wartosc(sett& s, std::uint32_t adres) {
  std::uint8_t flagi = 0;
  s.opis_elementu(adres, flagi);
  return s.wartosc();
}

float liczba(sett& s, std::uint8_t i) {
  return wartosc_dziecka(&zwezka(s), i);
}

struct Zwezki : ::testing::Test {
  void SetUp() override { ustaw_jezyk_tekstow(1); }

  // A set whose system A measures its flow through an element of type `typ`.
  std::unique_ptr<sett> z_typem(int urzadzenie, std::initializer_list<std::uint8_t> wybory,
                                std::uint8_t typ) {
    auto s = wczytany(urzadzenie);
    EXPECT_EQ(kreator(*s, 0, wybory), cd_zamknij_przebuduj);
    s->wybierz(element(PANEL, TYP), typ);
    EXPECT_EQ(zwezka(*s).typ(), typ);
    return s;
  }

  // Save and load give back the same bytes.
  static void zapis_wierny(sett& s) {
    const bajty zapis = s.zapisz();
    auto w = wczytaj_ustawienia(zapis);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->zapisz(), zapis);
  }

  RejestrKomunikatow rejestr;
};

TEST_F(Zwezki, DiametersOutsideTheLimitsOfTheTypeAreRefusedAndTheRatioCorrected) {
  struct {
    const char* opis;
    std::uint8_t typ, pozycja;
    const char* wpisany;
    const char* komunikat;  // nullptr: none; "" the number's own range message
    float d, D;             // afterwards, mm
  } przypadki[] = {
      {"D below the number's own range", Par_TypZw::KRYZA_KOLNIERZOWA, SREDNICA_D, "40", "", 100,
       200},
      {"D above the orifice's range", Par_TypZw::KRYZA_KOLNIERZOWA, SREDNICA_D, "1100",
       "diameter D must be in the range of 50 ... 1000", 100, 200},
      {"D above the nozzle's range", Par_TypZw::DYSZA_ISA1932, SREDNICA_D, "600",
       "diameter D must be in the range of 50 ... 500", 100, 200},
      {"d below the orifice's minimum", Par_TypZw::KRYZA_NAROZNA, SREDNICA_d, "10",
       "diameter d must not be less than 12.5", 100, 200},
      {"d below the Venturi nozzle's minimum", Par_TypZw::DYSZA_VENTURIEGO, SREDNICA_d, "40",
       "diameter d must not be less than 50.0", 100, 200},
      {"d/D 0.8 with d typed: D follows", Par_TypZw::KRYZA_KOLNIERZOWA, SREDNICA_d, "160", nullptr,
       160, 160 / 0.75f},
      {"d/D 0.8 with D typed: d follows", Par_TypZw::KRYZA_KOLNIERZOWA, SREDNICA_D, "125", nullptr,
       93.75f, 125},
      {"d/D below the rough Venturi tube's least", Par_TypZw::VENTURI_SUROWA, SREDNICA_D, "300",
       nullptr, 120, 300},
      {"the corrected D leaves the orifice's range", Par_TypZw::KRYZA_D_D2, SREDNICA_d, "800",
       "diameter D must be in the range of 50 ... 1000", 100, 200},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    auto s = z_typem(K740_METRYCZNY, WODA_ZWEZKA, p.typ);
    rejestr.komunikaty.clear();
    const std::uint8_t wynik = s->wpisz(element(PANEL, p.pozycja), p.wpisany, 0, 0);
    if (!p.komunikat) {
      EXPECT_TRUE(rejestr.komunikaty.empty());
      EXPECT_GE(wynik, cd_odswiez_ramke);
    } else {
      ASSERT_EQ(rejestr.komunikaty.size(), 1u);
      const std::string& tekst = rejestr.komunikaty[0].tekst;
      if (*p.komunikat)
        EXPECT_EQ(tekst, BLAD + p.komunikat);
      else
        EXPECT_EQ(tekst.find("VALUE OUT OF RANGE"), 0u) << tekst;
      EXPECT_EQ(wynik, cd_odswiez);
    }
    EXPECT_NEAR(liczba(*s, Par_Zwezka::SREDNICA_ZWEZKI), p.d, 0.01f);
    EXPECT_NEAR(liczba(*s, Par_Zwezka::SREDNICA_RURY), p.D, 0.01f);
    zapis_wierny(*s);
  }
}

TEST_F(Zwezki, AnImperialSetComparesItsInchesWithTheLimitsInMillimetres) {
  auto s = z_typem(K740_IMPERIALNY, WODA_ZWEZKA, Par_TypZw::KRYZA_KOLNIERZOWA);
  // 39 in is 990.6 mm, 40 in 1016 mm: only the second leaves the orifice's 1000 mm.
  s->wpisz(element(PANEL, SREDNICA_D), "39", 0, 0);
  EXPECT_TRUE(rejestr.komunikaty.empty());
  EXPECT_EQ(liczba(*s, Par_Zwezka::SREDNICA_RURY), 39.0f);
  s->wpisz(element(PANEL, SREDNICA_D), "40", 0, 0);
  ASSERT_EQ(rejestr.komunikaty.size(), 1u);
  EXPECT_EQ(rejestr.komunikaty[0].tekst, BLAD + "diameter D must be in the range of 50 ... 1000");
  EXPECT_EQ(liczba(*s, Par_Zwezka::SREDNICA_RURY), 39.0f);
  // 0.4 in is 10.16 mm, below the orifice's 12.5 mm.
  rejestr.komunikaty.clear();
  s->wpisz(element(PANEL, SREDNICA_d), "0.4", 0, 0);
  ASSERT_EQ(rejestr.komunikaty.size(), 1u);
  EXPECT_EQ(rejestr.komunikaty[0].tekst, BLAD + "diameter d must not be less than 12.5");
  EXPECT_EQ(liczba(*s, Par_Zwezka::SREDNICA_ZWEZKI), 4.0f);
  zapis_wierny(*s);
}

TEST_F(Zwezki, TheDesignPointStaysOnTheMediumsSideOfTheSaturationLine) {
  struct wpis {
    std::uint8_t pozycja;
    const char* tekst;
  };
  struct {
    const char* opis;
    std::initializer_list<std::uint8_t> wybory;
    std::initializer_list<wpis> wpisy;
    float cisnienie, temperatura;  // kPa, degC afterwards
  } przypadki[] = {
      // 120 degC is below the saturation at 500 kPa: the pressure drops to that of 120 degC.
      {"steam, temperature typed", PARA_ZWEZKA, {{TEMPERATURA, "120"}}, 198.5f, 120},
      {"saturated steam by its temperature", {4, 2, 2}, {{TEMPERATURA, "120"}}, 198.5f, 120},
      // At 5 MPa steam saturates at 263.9 degC: the temperature that was not typed rises.
      {"steam, pressure typed",
       PARA_ZWEZKA,
       {{TEMPERATURA, "250"}, {CISNIENIE, "5000"}},
       5000,
       263.9f},
      // Water at 200 degC and 500 kPa would boil.
      {"water, temperature typed", WODA_ZWEZKA, {{TEMPERATURA, "200"}}, 1554.9f, 200},
      {"water, pressure typed",
       WODA_ZWEZKA,
       {{TEMPERATURA, "120"}, {CISNIENIE, "150"}},
       150,
       111.4f},
      {"water on its side", WODA_ZWEZKA, {{TEMPERATURA, "120"}}, 500, 120},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    auto s = z_typem(K740_METRYCZNY, p.wybory, Par_TypZw::PIERWIASTEK);
    for (const wpis& w : p.wpisy) s->wpisz(element(PANEL, w.pozycja), w.tekst, 0, 0);
    EXPECT_TRUE(rejestr.komunikaty.empty());
    EXPECT_NEAR(liczba(*s, Par_Zwezka::CISNIENIE_PROJEKTOWE), p.cisnienie, p.cisnienie * 0.005f);
    EXPECT_NEAR(liczba(*s, Par_Zwezka::TEMPERATURA_PROJEKTOWA), p.temperatura, 1.0f);
    zapis_wierny(*s);
  }
}

TEST_F(Zwezki, AConfigurationChangeMovesTheDesignPointToTheNewMedium) {
  for (int typ : {K740_METRYCZNY, R740_IMPERIALNY}) {
    SCOPED_TRACE(typ);
    const bool imperialne = typ == R740_IMPERIALNY;
    auto s = wczytany(typ);
    // The default design point is steam's.
    ASSERT_EQ(kreator(*s, 0, PARA_ZWEZKA), cd_zamknij_przebuduj);
    EXPECT_EQ(liczba(*s, Par_Zwezka::TEMPERATURA_PROJEKTOWA), imperialne ? 666.0f : 350.0f);
    ASSERT_EQ(kreator(*s, 0, WODA_ZWEZKA), cd_zamknij_przebuduj);
    EXPECT_EQ(liczba(*s, Par_Zwezka::CISNIENIE_PROJEKTOWE), imperialne ? 5.0f : 500.0f);
    EXPECT_EQ(liczba(*s, Par_Zwezka::TEMPERATURA_PROJEKTOWA), imperialne ? 120.0f : 50.0f);
    // A gas cannot go through a standard element.
    s->wybierz(element(PANEL, TYP), Par_TypZw::VENTURI_LANA);
    ASSERT_EQ(zwezka(*s).typ(), Par_TypZw::VENTURI_LANA);
    ASSERT_EQ(kreator(*s, 0, {8, 2, 0, 0}), cd_zamknij_przebuduj);
    EXPECT_EQ(zwezka(*s).typ(), Par_TypZw::KOBA);
    std::uint8_t indeks = 255;
    s->opis_elementu(element(PANEL_PRZEPLYWOMIERZA, TYP), indeks);
    EXPECT_EQ(s->lista_wyboru(indeks),
              (std::vector<std::string>{"KOBA", "TARVEN", "Square root approx"}));
    zapis_wierny(*s);
  }
}

TEST_F(Zwezki, ADesignTemperatureOutsideTheMediumsRangeIsRefused) {
  auto s = wczytany(K740_METRYCZNY);
  ASSERT_EQ(s->klik(instalacja_ukladu(0), false), OKNO_KREATORA);
  s->wybierz(PYTANIE, 1);  // a liquid
  s->klik(DALEJ, false);
  s->wybierz(PYTANIE, 1);
  ASSERT_EQ(s->klik(DALEJ, false), cd_plik);
  const std::string plik = "#medium Oil K\n20 850.5  100 800\n#\n20 40 100 200\n";
  s->importuj(bajty(plik.begin(), plik.end()));
  rejestr.komunikaty.clear();
  s->klik(DALEJ, false);
  s->wybierz(PYTANIE, 2);  // a differential-pressure device
  ASSERT_EQ(s->klik(DALEJ, false), cd_zamknij_przebuduj);
  ASSERT_EQ(zwezka(*s).rodzaj_medium(), 'K');
  // The design temperature came into the medium's range.
  EXPECT_EQ(liczba(*s, Par_Zwezka::TEMPERATURA_PROJEKTOWA), 20.0f);
  s->wybierz(element(PANEL, TYP), 2);  // the square-root approximation, third of three
  ASSERT_EQ(zwezka(*s).typ(), Par_TypZw::PIERWIASTEK);
  EXPECT_FALSE(zwezka(*s).widoczna(Par_Zwezka::CISNIENIE_PROJEKTOWE));
  s->wpisz(element(PANEL, TEMPERATURA), "80", 0, 0);
  EXPECT_TRUE(rejestr.komunikaty.empty());
  s->wpisz(element(PANEL, TEMPERATURA), "150", 0, 0);
  ASSERT_EQ(rejestr.komunikaty.size(), 1u);
  EXPECT_EQ(rejestr.komunikaty[0].tekst,
            "ERROR The design temperature falls outside the range defined for this medium.");
  EXPECT_EQ(liczba(*s, Par_Zwezka::TEMPERATURA_PROJEKTOWA), 80.0f);
  zapis_wierny(*s);
}

TEST_F(Zwezki, AFlowmeterCodeIsSixDigits) {
  auto s = z_typem(R740_METRYCZNY, WODA_ZWEZKA, Par_TypZw::KOBA);
  const std::uint32_t kod = element(PANEL_PRZEPLYWOMIERZA, KOD_V);
  for (const char* odrzucony : {"12345", "12a456", "1234567"}) {
    EXPECT_EQ(s->wpisz(kod, odrzucony, 0, 0), cd_odswiez) << odrzucony;
    EXPECT_EQ(wartosc(*s, kod), "000000") << odrzucony;
  }
  EXPECT_NE(s->wpisz(kod, "123456", 0, 0), cd_odswiez);
  std::uint8_t flagi = 0;
  EXPECT_EQ(s->opis_elementu(kod, flagi), "V");
  EXPECT_EQ(wartosc(*s, kod), "123456");
  EXPECT_NE(s->raport().find("V -> 123456\r\n"), std::string::npos);
  EXPECT_NE(s->raport().find("Size -> "), std::string::npos);
  // A TARVEN flowmeter names its codes from A and has no size to choose.
  s->wybierz(element(PANEL_PRZEPLYWOMIERZA, TYP), Par_TypZw::TARVEN);
  EXPECT_EQ(s->opis_elementu(kod, flagi), "A");
  EXPECT_EQ(s->raport().find("Size -> "), std::string::npos);
  zapis_wierny(*s);
}

TEST_F(Zwezki, TheFlowmetersGiveTheirTransmitterRangeInTheUnitOfTheValue) {
  for (std::uint8_t typ : {Par_TypZw::KOBA, Par_TypZw::TARVEN}) {
    auto s = z_typem(K740_METRYCZNY, WODA_ZWEZKA, typ);
    Par_Zwezka& z = zwezka(*s);
    const std::uint8_t dp = z.wartosc_roznicy();
    // Without an input there is no range to set.
    EXPECT_EQ(zakres_przetwornika(z, KAZDA_WARTOSC), 0.0f);
    fp3(s).przyp->przypisz(dp, 0);
    ASSERT_EQ(tekst_jednostki(kod_jednostki_wartosci(dp)), "kPa");
    EXPECT_NEAR(zakres_przetwornika(z, KAZDA_WARTOSC), typ == Par_TypZw::KOBA ? 49.818f : 34.8726f,
                1e-4f);
    EXPECT_EQ(zakres_przetwornika(z, dp), zakres_przetwornika(z, KAZDA_WARTOSC));
    EXPECT_EQ(zakres_przetwornika(z, std::uint8_t(dp + 1)), 0.0f);
  }
}

TEST_F(Zwezki, TheElementIsReportedByItsType) {
  auto s = z_typem(K740_METRYCZNY, WODA_ZWEZKA, Par_TypZw::KRYZA_KOLNIERZOWA);
  std::uint8_t flagi = 0;
  EXPECT_EQ(s->opis_elementu(element(PANEL, 3), flagi), "Diff pres device for \xce\x94\x1ep\x1fW");
  EXPECT_EQ(flagi & FLAGA_AKTYWNY, 0);
  EXPECT_EQ(s->podpowiedz(element(PANEL, SREDNICA_d)),
            "The orifice diameter at temperature of 20\xc2\xb0"
            "C");
  const std::string raport = s->raport();
  EXPECT_NE(raport.find("Diff pres device for dpW\r\n"
                        "        Type -> Orifice, flange taps\r\n"),
            std::string::npos)
      << raport;
  s->wybierz(element(PANEL, TYP), Par_TypZw::PIERWIASTEK);
  EXPECT_NE(s->raport().find("Type -> Square root approx\r\n"), std::string::npos);
}

TEST_F(Zwezki, TheConversionFactorIsInTheUnitsOfTheSystemsValues) {
  struct {
    const char* opis;
    std::initializer_list<std::uint8_t> wybory;
    std::uint8_t panel, typ;  // the index of "Square root approx" in the panel's list
    const char *roznica, *przeplyw;
  } przypadki[] = {
      {"steam", PARA_ZWEZKA, PANEL, Par_TypZw::PIERWIASTEK, "kPa", "kg/h"},
      {"gas, mass unit", {8, 2, 0, 0}, PANEL_PRZEPLYWOMIERZA, 2, "kPa", "kg/h"},
      {"gas, corrected volume unit", {8, 3, 0, 0}, PANEL_PRZEPLYWOMIERZA, 2, "kPa", "Nm\xc2\xb3/h"},
      {"condensate, the second flow", {6, 0, 1, 2, 0}, 46, 2, "kPa", "kg/h"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    auto s = wczytany(K740_METRYCZNY);
    ASSERT_EQ(kreator(*s, 0, p.wybory), cd_zamknij_przebuduj);
    s->wybierz(element(p.panel, TYP), p.typ);
    const std::uint8_t panel = p.panel == 46 ? 30 : PANEL;
    std::uint8_t flagi = 0;
    std::string jednostka;
    s->opis_elementu(element(panel, 7), flagi);
    s->wartosc_jednostka(jednostka);
    EXPECT_EQ(jednostka, p.roznica);
    s->opis_elementu(element(panel, 8), flagi);
    s->wartosc_jednostka(jednostka);
    EXPECT_EQ(jednostka, p.przeplyw);
  }
}

// With "Other..." chosen, as it is unless a material was just picked, the expansion coefficients of
// the orifice and the pipe are numbers the user types.
TEST_F(Zwezki, TheExpansionsTakeATypedNumber) {
  constexpr std::uint8_t ROZSZERZALNOSC_d = 10, ROZSZERZALNOSC_D = 12;
  auto s = z_typem(K740_METRYCZNY, WODA_ZWEZKA, Par_TypZw::KRYZA_KOLNIERZOWA);
  for (std::uint8_t p : {ROZSZERZALNOSC_d, ROZSZERZALNOSC_D}) {
    SCOPED_TRACE(int(p));
    const std::uint32_t a = element(PANEL, p);
    std::uint8_t flagi = 0;
    s->opis_elementu(a, flagi);
    // A number the user can type in, not a material's name.
    EXPECT_EQ(flagi & (FLAGA_AKTYWNY | FLAGA_EDYTOWALNY), FLAGA_AKTYWNY | FLAGA_EDYTOWALNY);
    EXPECT_NE(s->wpisz(a, "12.5", 0, 0), cd_odswiez);
    EXPECT_EQ(wartosc(*s, a), "12.5");
  }
}

TEST_F(Zwezki, AMaterialIsStoredOnceAndReadBackAsItsCoefficient) {
  for (int typ : {K740_METRYCZNY, K740_IMPERIALNY}) {
    SCOPED_TRACE(typ);
    auto s = z_typem(typ, WODA_ZWEZKA, Par_TypZw::KRYZA_KOLNIERZOWA);
    constexpr std::uint8_t MOSIADZ = 5;
    static_cast<Par_Opcja*>(zwezka(*s).dziecko(Par_Zwezka::ROZSZERZALNOSC_RURY))->wybrana = MOSIADZ;
    // The next event stores the set with the material as chosen.
    s->wybierz(element(PANEL, TYP), Par_TypZw::DYSZA_ISA1932);
    auto w = wczytaj_ustawienia(s->zapisz());
    ASSERT_TRUE(w);
    EXPECT_EQ(opcja_dziecka(&zwezka(*w), Par_Zwezka::ROZSZERZALNOSC_RURY), 0);
    // 20 ppm/K, or per degree Fahrenheit 20 / 1.8.
    EXPECT_NEAR(liczba(*w, Par_Zwezka::ROZSZERZALNOSC_RURY),
                typ == K740_METRYCZNY ? 20.0f : 11.111f, 1e-3f);
    zapis_wierny(*w);
  }
}

}  // namespace
