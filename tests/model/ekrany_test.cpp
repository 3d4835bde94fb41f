// The screens of the values: their format, graph range and display elements with the primary
// one, walked per application by the screens menu, and the image of them all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ekrany/menu_ekranow.h"
#include "elementy.h"
#include "komunikaty_rejestr.h"
#include "kreator_testowy.h"
#include "model/sett.h"
#include "parametry/opcja.h"
#include "progi/sumator.h"
#include "silnik/silnik.h"
#include "silnik_atrapy.h"
#include "teksty/teksty.h"

namespace {

constexpr int TYPY[] = {K740_METRYCZNY, K740_IMPERIALNY, R740_METRYCZNY, R740_IMPERIALNY};

// The screen of the value shown: format, graph range, primary element, auto-browse.
constexpr std::uint32_t FORMAT = A(33, 0, 0, 3), WYKRES_100 = A(33, 0, 0, 4),
                        GLOWNY = A(33, 0, 0, 6), AUTO = A(33, 0, 0, 7);
// Display element e (0 large digits ... 6 min,max (bar)).
constexpr std::uint32_t element(std::uint8_t e) {
  return A(33, 0, 0, std::uint8_t(16 + e));
}
constexpr std::uint8_t DUZE_CYFRY = 0, TREND = 1, SLUPEK = 2, SUMATORY_12 = 3, MIN_MAX = 5,
                       MIN_MAX_SLUPEK = 6;

std::uint8_t wybrany(sett& s, std::uint32_t adres) {
  flagi(s, adres);
  std::uint8_t indeks = 0;
  s.lista_wyboru(indeks);
  return indeks;
}

struct Ekrany : ::testing::Test {
  void SetUp() override { ustaw_jezyk_tekstow(1); }

  RejestrKomunikatow rejestr;
};

TEST_F(Ekrany, AValueScreenStartsWithItsDefaults) {
  auto s = zestaw_pary(K740_METRYCZNY);
  EXPECT_EQ(wartosc(*s, FORMAT), "0000.0");
  EXPECT_EQ(wartosc(*s, WYKRES_100), "100.00");
  EXPECT_EQ(wartosc(*s, AUTO), "Yes");
  EXPECT_EQ(lista(*s, element(TREND)), (std::vector<std::string>{"Hidden", "Visible", "Primary"}));
  // The large digits lead on the screen of a value the system measures.
  EXPECT_EQ(wybrany(*s, GLOWNY), DUZE_CYFRY);
  EXPECT_EQ(wartosc(*s, element(DUZE_CYFRY)), "Primary");
}

// Each totalisers element shows while one of its two totalisers is on.
TEST_F(Ekrany, ATotalisersElementFollowsItsTotalisers) {
  constexpr std::uint8_t SUMATORY_HL = 4;
  const struct {
    std::uint8_t maska;
    bool sumatory_12, sumatory_hl;
  } przypadki[] = {{0b0001, true, false}, {0b0100, false, true}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(int(p.maska));
    auto s = zestaw_pary(K740_METRYCZNY);
    fp3(s).mm_sum->maska[MASA_PARY] = p.maska;
    EXPECT_EQ((flagi(*s, element(SUMATORY_12)) & FLAGA_AKTYWNY) != 0, p.sumatory_12);
    EXPECT_EQ((flagi(*s, element(SUMATORY_HL)) & FLAGA_AKTYWNY) != 0, p.sumatory_hl);
  }
}

// The screens of the additional values are listed whether or not a value is placed: their own
// lines decide.
TEST_F(Ekrany, TheScreensMenuKeepsEveryAdditionalValuesItem) {
  auto s = wczytany(K740_METRYCZNY);
  auto& plan = *static_cast<Par_MPlan*>(fp3(s).korzen->dziecko(Param::EKRANY));
  for (std::uint8_t v = PIERWSZA_DODATKOWA; v < LICZBA_WARTOSCI; ++v)
    EXPECT_TRUE(plan.widoczna(std::uint8_t(Par_MPlan::WARTOSCI + v))) << int(v);
}

TEST_F(Ekrany, APrimaryElementIsChosenAmongTheVisibleOnes) {
  auto s = zestaw_pary(K740_METRYCZNY);
  // The totalisers are off, so their element is not shown.
  EXPECT_EQ(lista(*s, GLOWNY), (std::vector<std::string>{"", "", "", "~", "~", "", ""}));
  EXPECT_EQ(wybierz_opisany(*s, GLOWNY, TREND), cd_odswiez_pelne);
  EXPECT_EQ(wybrany(*s, GLOWNY), TREND);
  EXPECT_EQ(wartosc(*s, element(TREND)), "Primary");
  EXPECT_EQ(wartosc(*s, element(DUZE_CYFRY)), "Visible");

  // A hidden element is refused as a list would refuse it, and nothing changes.
  const bajty przed = s->zapisz();
  wybierz_opisany(*s, element(SLUPEK), 0);
  EXPECT_EQ(wartosc(*s, element(SLUPEK)), "Hidden");
  EXPECT_EQ(lista(*s, GLOWNY), (std::vector<std::string>{"", "", "~", "~", "~", "", ""}));
  const bajty ukryty = s->zapisz();
  EXPECT_NE(ukryty, przed);
  for (std::uint8_t e : {SLUPEK, SUMATORY_12, std::uint8_t(7), std::uint8_t(255)}) {
    SCOPED_TRACE(int(e));
    EXPECT_EQ(wybierz_opisany(*s, GLOWNY, e), cd_odswiez);
    EXPECT_EQ(wybrany(*s, GLOWNY), TREND);
    EXPECT_EQ(s->zapisz(), ukryty);
  }
}

TEST_F(Ekrany, ASingleVisibleElementShowsNoPrimaryChoice) {
  auto s = zestaw_pary(K740_METRYCZNY);
  EXPECT_NE(flagi(*s, GLOWNY) & FLAGA_AKTYWNY, 0);
  // Ticking a shown element hides it.
  for (std::uint8_t e : {TREND, SLUPEK, MIN_MAX, MIN_MAX_SLUPEK})
    EXPECT_EQ(wybierz_opisany(*s, element(e), 0), cd_odswiez_ramke);
  EXPECT_EQ(flagi(*s, GLOWNY), 0);
  EXPECT_EQ(wybierz_opisany(*s, element(MIN_MAX), 0), cd_odswiez_ramke);
  EXPECT_EQ(wartosc(*s, element(MIN_MAX)), "Visible");
  EXPECT_NE(flagi(*s, GLOWNY) & FLAGA_AKTYWNY, 0);
}

TEST_F(Ekrany, TheScreensMenuWalksEachApplicationInUse) {
  auto s = zestaw_pary(K740_METRYCZNY);
  wybierz_opisany(*s, FORMAT, 3);
  const std::string r = s->raport();
  EXPECT_NE(r.find("\r\n  Screens\r\n    Auto interval -> 2 secs\r\n    Screens A\r\n"),
            std::string::npos)
      << r;
  EXPECT_NE(r.find("Format -> 00.000"), std::string::npos);
  EXPECT_NE(r.find("Thresholds -> Visible\r\n    Relay outputs -> Visible\r\n"
                   "    Date and time -> Visible\r\n    Main Archive -> Visible\r\n"),
            std::string::npos);
  EXPECT_EQ(r.find("Screens B"), std::string::npos);
}

// Everything set is saved and read back as it was, on every device type.
// The display's backlight: full brightness offers only 50-100 %, dimmed only 0-45 %.
TEST_F(Ekrany, TheBacklightLevelsKeepToTheirHalves) {
  auto s = zestaw_pary(K740_METRYCZNY);
  constexpr std::uint32_t TLO = A(53, 0, 0, 65), CZAS = A(53, 0, 0, 66), JASNOSC = A(53, 0, 0, 67),
                          PRZYCIEMNIENIE = A(53, 0, 0, 68);
  EXPECT_EQ(wartosc(*s, TLO), "White");
  EXPECT_EQ(wartosc(*s, CZAS), "3 mins");
  EXPECT_EQ(wartosc(*s, JASNOSC), "90%");
  EXPECT_EQ(wartosc(*s, PRZYCIEMNIENIE), "35%");
  EXPECT_EQ(lista(*s, JASNOSC), (std::vector<std::string>{"50%", "55%", "60%", "65%", "70%", "75%",
                                                          "80%", "85%", "90%", "95%", "100%"}));
  EXPECT_EQ(lista(*s, PRZYCIEMNIENIE),
            (std::vector<std::string>{"0%", "5%", "10%", "15%", "20%", "25%", "30%", "35%", "40%",
                                      "45%"}));
  EXPECT_NE(wybierz_opisany(*s, JASNOSC, 0), cd_odswiez);
  EXPECT_EQ(wartosc(*s, JASNOSC), "50%");
  EXPECT_NE(wybierz_opisany(*s, PRZYCIEMNIENIE, 9), cd_odswiez);
  EXPECT_EQ(wartosc(*s, PRZYCIEMNIENIE), "45%");
  const bajty po = s->zapisz();
  EXPECT_EQ(wczytaj_ustawienia(po)->zapisz(), po);
}

TEST_F(Ekrany, SaveAndLoadKeepEveryByte) {
  for (int typ : TYPY) {
    SCOPED_TRACE(typ);
    auto s = zestaw_pary(typ);
    wybierz_opisany(*s, FORMAT, 4);
    wybierz_opisany(*s, GLOWNY, MIN_MAX);
    wybierz_opisany(*s, element(TREND), 0);
    wybierz_opisany(*s, AUTO, 0);
    EXPECT_LE(fp3(s).koniec_obrazu, ROZMIAR_OBRAZU - ROZMIAR_SUMY_OBRAZU);

    const bajty plik = s->zapisz();
    auto w = wczytaj_ustawienia(plik);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->zapisz(), plik);
    EXPECT_EQ(w->raport(), s->raport());
    fp3(w).idz_do(3, 0, MASA_PARY);
    EXPECT_EQ(wartosc(*w, FORMAT), "0.0000");
    EXPECT_EQ(wybrany(*w, GLOWNY), MIN_MAX);
    EXPECT_EQ(wartosc(*w, element(TREND)), "Hidden");
  }
}

}  // namespace
