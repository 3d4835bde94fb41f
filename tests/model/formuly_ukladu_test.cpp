// The flows a main system computes by the user's own formula: typing it on the system's formula
// panel, what it may read, how it is kept, and the reconfigurations it stands in the way of.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "formuly/formula.h"
#include "formuly/par_form.h"
#include "komunikaty_rejestr.h"
#include "kreator_testowy.h"
#include "model/sett.h"
#include "parametry/opcja.h"
#include "silnik/silnik.h"
#include "silnik_atrapy.h"
#include "teksty/teksty.h"
#include "uklady/uklad.h"
#include "wartosci/kanal.h"

namespace {

constexpr std::uint8_t A_ = 0, B_ = 1;
// The formula of flow 1 on the formula panel of the system shown; typed, or by its button.
constexpr std::uint32_t FORMULA_PRZEPLYWU = A(29, 0, 0, 4);
constexpr std::uint8_t OKNO_FORMULY = 59;
constexpr std::uint32_t BLAD_W_OKNIE = A(OKNO_FORMULY, 0, 0, 4);
// Value indices: system x 18 + position.
constexpr std::uint8_t QM_A = 2, QM2_A = 10, QM_B = 18 + 2;

const char* const WARTOSC_W_FORMULE =
    "This new configuration cannot be accepted, for it would result in removing a value which is "
    "used in a formula.";

// Answers: water with its pressure measured and a mass flowmeter, or its flow computed by a
// formula; superheated steam with a mass flowmeter; steam with its condensate measured apart.
const std::initializer_list<std::uint8_t> WODA_MASOWY = {1, 0, 0, 0}, WODA_FORMULA = {1, 0, 3, 0},
                                          PARA = {4, 0, 0}, PARA_I_KONDENSAT = {6, 0, 1, 2, 0};

struct FormulyUkladu : ::testing::Test {
  void SetUp() override {
    ustaw_jezyk_tekstow(JEZYK_ANGIELSKI);
    s = wczytany(K740_METRYCZNY);
  }
  // Types the formula of flow 1 of system `uklad` on its screen.
  std::uint8_t formula(std::uint8_t uklad, const std::string& tekst) {
    s->klik(A(20, 0, std::uint8_t(uklad + 1), 4), false);  // the system's settings
    return s->wpisz(FORMULA_PRZEPLYWU, tekst, 0, 0);
  }
  std::string tekst(std::uint8_t v) {
    return tekst_formuly(fp3(s).wartosci[v].kanal->wzor(), zbierz_symbole());
  }
  const liczniki_formul& liczniki() { return fp3(s).liczniki; }

  RejestrKomunikatow rejestr;
  std::unique_ptr<sett> s;
};

TEST_F(FormulyUkladu, AComputedFlowIsTheUsersFormulaKeptThroughSaveLoadAndUndo) {
  ASSERT_EQ(kreator(*s, B_, WODA_MASOWY), cd_zamknij_przebuduj);
  ASSERT_EQ(kreator(*s, A_, WODA_FORMULA), cd_zamknij_przebuduj);
  EXPECT_EQ(tekst(QM_A), "0");
  const bajty przed = s->zapisz();
  ASSERT_EQ(formula(A_, "B.qmW * 0.5"), cd_przebuduj);
  EXPECT_EQ(tekst(QM_A), "B.qmW*0.5");
  EXPECT_EQ(liczniki().uzycia[QM_B][0], 1);
  EXPECT_EQ(liczniki().zaleznosci[QM_A], std::uint64_t(1) << QM_B);

  const bajty plik = s->zapisz();
  auto w = wczytaj_ustawienia(plik);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->zapisz(), plik);
  EXPECT_EQ(fp3(w).liczniki.uzycia, liczniki().uzycia);
  biezace_ustawienia = &fp3(s);

  EXPECT_EQ(s->komenda(KOM_COFNIJ), cd_przebuduj);
  EXPECT_EQ(s->zapisz(), przed);
  EXPECT_EQ(liczniki().uzycia[QM_B][0], 0);
  EXPECT_EQ(s->komenda(KOM_PONOW), cd_przebuduj);
  EXPECT_EQ(s->zapisz(), plik);
  EXPECT_TRUE(rejestr.komunikaty.empty());
}

// The panel says which flow its formula computes; an additional value's line needs no such words.
TEST_F(FormulyUkladu, AFlowsFormulaIsLabelledWithItsFlow) {
  ASSERT_EQ(kreator(*s, A_, WODA_FORMULA), cd_zamknij_przebuduj);
  struct {
    int jezyk;
    const char* etykieta;
  } przypadki[] = {
      {JEZYK_ANGIELSKI, "Formula for q\x1Em\x1FW"},
      {JEZYK_POLSKI, "Formuła dla q\x1Em\x1FW"},
      {3, "Formula for q\x1Em\x1FW"},  // German: no words of its own
  };
  for (const auto& p : przypadki) {
    ustaw_jezyk_tekstow(p.jezyk);
    s->klik(A(20, 0, A_ + 1, 4), false);
    std::uint8_t flagi = 0;
    EXPECT_EQ(s->opis_elementu(FORMULA_PRZEPLYWU, flagi), p.etykieta) << p.jezyk;
  }
  ustaw_jezyk_tekstow(JEZYK_ANGIELSKI);
}

TEST_F(FormulyUkladu, AFlowCannotReadWhatTheSystemComputesFromIt) {
  ASSERT_EQ(kreator(*s, A_, WODA_FORMULA), cd_zamknij_przebuduj);
  const bajty przed = s->zapisz();
  // The heat power of A is computed from its mass flow by the system's own template.
  EXPECT_EQ(formula(A_, "A.PW / 1000"), OKNO_FORMULY);
  std::uint8_t flagi = 0;
  EXPECT_EQ(s->opis_elementu(BLAD_W_OKNIE, flagi), "This value cannot be used");
  EXPECT_EQ(s->komenda(KOM_ZAMKNIJ_OKNO), cd_zamknij);
  EXPECT_EQ(s->zapisz(), przed);
}

TEST_F(FormulyUkladu, AReconfigurationRemovingAValueAFormulaReadsChangesNothing) {
  ASSERT_EQ(kreator(*s, A_, PARA_I_KONDENSAT), cd_zamknij_przebuduj);
  ASSERT_EQ(kreator(*s, B_, WODA_FORMULA), cd_zamknij_przebuduj);
  ASSERT_EQ(formula(B_, "A.qmW * 0.5"), cd_przebuduj);  // the condensate's flow
  ASSERT_EQ(liczniki().uzycia[QM2_A][0], 1);
  const bajty przed = s->zapisz();
  // Steam alone has no condensate flow.
  EXPECT_EQ(kreator(*s, A_, PARA), cd_zamknij);
  ASSERT_EQ(rejestr.komunikaty.size(), 1u);
  EXPECT_EQ(rejestr.komunikaty[0].tekst, WARTOSC_W_FORMULE);
  EXPECT_EQ(s->zapisz(), przed);
  // Measured again, B's flow keeps no formula, so nothing reads the condensate any more.
  ASSERT_EQ(kreator(*s, B_, WODA_MASOWY), cd_zamknij_przebuduj);
  EXPECT_EQ(liczniki().uzycia[QM2_A][0], 0);
  EXPECT_EQ(kreator(*s, A_, PARA), cd_zamknij_przebuduj);
  EXPECT_EQ(rejestr.komunikaty.size(), 1u);
}

}  // namespace
