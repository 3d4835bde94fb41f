// The formulas a main system's computed values get from its installation: the template of each
// position, written for the system the installation belongs to.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "formuly/formula.h"
#include "formuly/wyrazenie.h"
#include "jednostki/par_jedn.h"
#include "komunikaty_rejestr.h"
#include "kreator_testowy.h"
#include "model/sett.h"
#include "silnik/silnik.h"
#include "silnik_atrapy.h"
#include "teksty/teksty.h"
#include "uklady/szablony.h"
#include "wartosci/kanal_u.h"

namespace {

// The formula of every position of system `uklad` as its text shows it; "" where none.
std::array<std::string, 18> formuly(sett& s, std::uint8_t uklad) {
  sett_fp3& u = static_cast<sett_fp3&>(s);
  biezace_ustawienia = &u;
  const symbole_wartosci symbole = zbierz_symbole();
  std::array<std::string, 18> t;
  for (std::uint8_t p = 0; p < 18; ++p)
    t[p] = tekst_formuly(u.wartosci[uklad * 18 + p].kanal->wzor(), symbole);
  return t;
}

struct instalacja_testowa {
  const char* opis;
  std::initializer_list<std::uint8_t> wybory;
  std::array<const char*, 18> formuly;
};

// The system's constants print as k followed by 4 x constant + system; for system B (1) the
// nominal pressure is k1, the reference enthalpy k5, the gas's nominal temperature k9, its
// specific volume k13, its coefficient k17 and its nominal pressure k21. The pressure a flow's
// properties are read at is measured or nominal as the installation says.
const instalacja_testowa INSTALACJE[] = {
    {"superheated steam, mass flowmeter",
     {4, 0, 0},
     {"", "B.qmD*B.hD", "", "B.qmD/B.roD", "", "", "rostm(B.pD,B.TD)", "hstm(B.pD,B.TD)-k5", "", "",
      "", "", "", "", "", "", "B.TD-tsat(B.pD)", ""}},
    {"closed loop water heating, volumetric on the return, pressure measured",
     {2, 0, 0, 2, 0},
     {"B.qm*(B.hS-B.hR)", "", "B.qvR*B.roR", "B.qm/B.roS", "", "", "rowat(B.p,B.TS)",
      "hwat(B.p,B.TS)-k5", "", "", "", "", "", "rowat(B.p,B.TR)", "hwat(B.p,B.TR)-k5", "",
      "B.TS-B.TR", "(B.hS-B.hR)/(B.TS-B.TR)*B.roR"}},
    {"gas with pressure and temperature measured, mass flowmeter",
     {8, 0, 0, 0},
     {"", "B.qmG*k13", "", "B.qmG/B.roG", "", "", "k17*B.pG/B.TG"}},
    {"gas with pressure measured, mass flowmeter",
     {8, 0, 0, 1},
     {"", "B.qmG*k13", "", "B.qmG/B.roG", "", "", "k17*B.pG/k9"}},
    {"gas with temperature measured, mass flowmeter",
     {8, 0, 1, 0},
     {"", "B.qmG*k13", "", "B.qmG/B.roG", "", "", "k17*k21/B.TG"}},
    {"gas at nominal pressure and temperature, mass flowmeter",
     {8, 0, 1, 1},
     {"", "B.qmG*k13", "", "B.qmG/B.roG", "", "", "k17*k21/k9"}},
    {"water at its nominal pressure, mass flowmeter",
     {1, 0, 0, 1},
     {"", "B.qmW*B.hW", "", "B.qmW/B.roW", "", "", "rowat(k1,B.TW)", "hwat(k1,B.TW)-k5"}},
    {"closed loop water heating at nominal pressure, volumetric on the return",
     {2, 0, 0, 2, 1},
     {"B.qm*(B.hS-B.hR)", "", "B.qvR*B.roR", "B.qm/B.roS", "", "", "rowat(k1,B.TS)",
      "hwat(k1,B.TS)-k5", "", "", "", "", "", "rowat(k1,B.TR)", "hwat(k1,B.TR)-k5", "", "B.TS-B.TR",
      "(B.hS-B.hR)/(B.TS-B.TR)*B.roR"}},
    {"medium of the memory, differential-pressure device",
     {1, 1, 2},
     {"", "B.qmK*B.hK", "qm1B(B.dpK,B.roK,k1,B.TK)", "B.qmK/B.roK", "", "", "romB(B.TK)",
      "hmB(B.TK)"}},
    {"closed loop of a medium of the memory, differential-pressure device on the return",
     {2, 1, 0, 4},
     {"B.qm*(B.hS-B.hR)", "", "qm2B(B.dpR,B.roR,k1,B.TR)", "B.qm/B.roS", "", "", "romB(B.TS)",
      "hmB(B.TS)", "", "", "", "B.qm/B.roR", "", "romB(B.TR)", "hmB(B.TR)", "", "B.TS-B.TR"}},
};

struct Szablony : ::testing::Test {
  void SetUp() override { ustaw_jezyk_tekstow(1); }
  // A loaded metric set with one medium in its memory, second in the wizard's list of media.
  std::unique_ptr<sett> z_medium() {
    auto s = wczytany(K740_METRYCZNY);
    constexpr std::uint32_t DODAJ_MEDIUM = A(55, 0, 0, 4);
    const std::string_view plik = "#medium Oil K 20 850 100 800 # 20 40 100 200";
    EXPECT_EQ(s->klik(DODAJ_MEDIUM, false), cd_plik);
    EXPECT_EQ(s->importuj(bajty(plik.begin(), plik.end())), cd_odswiez_ramke);
    rejestr.komunikaty.clear();
    return s;
  }
  RejestrKomunikatow rejestr;
};

TEST_F(Szablony, ComputedPositionsGetTheirTemplateFormulasAndKeepThemThroughSaveAndLoad) {
  constexpr std::uint8_t UKLAD = 1;
  for (const auto& i : INSTALACJE) {
    SCOPED_TRACE(i.opis);
    auto s = z_medium();
    ASSERT_EQ(kreator(*s, UKLAD, i.wybory), cd_zamknij_przebuduj);
    const auto t = formuly(*s, UKLAD);
    for (std::uint8_t p = 0; p < 18; ++p)
      EXPECT_EQ(t[p], i.formuly[p] ? i.formuly[p] : "") << int(p);
    for (std::uint8_t p = 0; p < 18; ++p) {
      const kod_formuly& kod = static_cast<sett_fp3&>(*s).wartosci[UKLAD * 18 + p].kanal->wzor();
      if (!kod.empty()) {
        EXPECT_TRUE(parsuj_wyrazenie(kod).drzewo) << int(p);
      }
    }
    // Other systems have no formulas.
    for (const std::string& f : formuly(*s, 0)) EXPECT_EQ(f, "");

    const bajty zapis = s->zapisz();
    auto wczytane = wczytaj_ustawienia(zapis);
    ASSERT_TRUE(wczytane);
    EXPECT_EQ(wczytane->zapisz(), zapis);
    EXPECT_EQ(formuly(*wczytane, UKLAD), t);
  }
  EXPECT_TRUE(rejestr.komunikaty.empty());
}

TEST_F(Szablony, EachTemplateComputesTheQuantityOfItsPosition) {
  constexpr std::uint8_t UKLAD = 1;
  // Superheated and saturated steam, a closed water loop, gas, water at its nominal pressure
  // through a differential-pressure device, steam with its condensate.
  const std::initializer_list<std::uint8_t> odpowiedzi[] = {
      {4, 0, 0}, {4, 1, 0}, {2, 0, 0, 2, 0}, {8, 0, 0, 0}, {1, 0, 2, 1}, {6, 0, 1, 2, 0}};
  for (int typ : {K740_METRYCZNY, R740_IMPERIALNY})
    for (const auto& wybory : odpowiedzi) {
      SCOPED_TRACE(testing::Message()
                   << typ << ": " << wybory.size() << " answers, first " << int(*wybory.begin()));
      auto s = wczytany(typ);
      ASSERT_EQ(kreator(*s, UKLAD, wybory), cd_zamknij_przebuduj);
      for (std::uint8_t p = 0; p < 18; ++p) {
        Par_Kan* k = static_cast<sett_fp3&>(*s).wartosci[UKLAD * 18 + p].kanal;
        if (k->wzor().empty()) continue;
        wynik_parsowania w = parsuj_wyrazenie(k->wzor());
        ASSERT_TRUE(w.drzewo) << int(p);
        kontekst_sprawdzania kontekst{KONTROLA_WZORCA, {}};
        jednostka j;
        ASSERT_TRUE(sprawdz_formule(w.drzewo, kontekst, false, j, WYNIK_DOWOLNY)) << int(p);
        // The constants carry their units: a gas's normal volume flow is a normal volume flow.
        EXPECT_LT(porownaj_jednostki(j, k->jednostka()->daj_jednostke()), 8) << int(p);
      }
    }
}

TEST_F(Szablony, AnInstallationChangeReplacesTheFormulas) {
  constexpr std::uint8_t UKLAD = 1;
  auto s = wczytany(K740_METRYCZNY);
  ASSERT_EQ(kreator(*s, UKLAD, INSTALACJE[0].wybory), cd_zamknij_przebuduj);
  ASSERT_EQ(kreator(*s, UKLAD, INSTALACJE[2].wybory), cd_zamknij_przebuduj);
  const auto t = formuly(*s, UKLAD);
  for (std::uint8_t p = 0; p < 18; ++p)
    EXPECT_EQ(t[p], INSTALACJE[2].formuly[p] ? INSTALACJE[2].formuly[p] : "") << int(p);
}

}  // namespace
