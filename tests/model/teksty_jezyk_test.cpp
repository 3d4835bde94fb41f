// The language switch and the text references that follow it.
#include <gtest/gtest.h>

#include "model/sett.h"
#include "teksty/teksty.h"

namespace {

// A list as the parameter tree builds them: at namespace scope, before main and before any
// language is chosen. constinit proves nothing runs to build it.
constinit const tekst_ref LISTA[] = {T(55), T(56), "fixed", tekst_ref()};

struct Jezyk : ::testing::Test {
  void TearDown() override { ustaw_jezyk_tekstow(JEZYK_ANGIELSKI); }
};

TEST_F(Jezyk, AListBuiltBeforeMainReadsTheTextsOnFirstUse) {
  EXPECT_STREQ(LISTA[0].tekst(), "No");
  EXPECT_STREQ(LISTA[1].tekst(), "Yes");
  EXPECT_STREQ(LISTA[2].tekst(), "fixed");
  EXPECT_TRUE(LISTA[3].pusty());
  EXPECT_FALSE(LISTA[2].pusty());
}

TEST_F(Jezyk, ReferencesMadeBeforeASwitchGiveTheNewLanguageFixedTextsDoNot) {
  const tekst_ref slot = T(56);
  const char* angielski = tekst(56);
  const tekst_ref staly(angielski);  // a text pointer, not a slot: fixed
  for (int j : {3, 0, 5, 2, 4, 1}) {
    ustaw_jezyk_tekstow(j);
    EXPECT_EQ(jezyk_tekstow(), j);
    EXPECT_EQ(slot.tekst(), teksty_urzadzenia(j)[56]) << "language " << j;
    EXPECT_EQ(LISTA[1].tekst(), teksty_urzadzenia(j)[56]) << "language " << j;
    EXPECT_EQ(tekst(56), teksty_urzadzenia(j)[56]) << "language " << j;
    EXPECT_EQ(staly.tekst(), angielski) << "language " << j;
    EXPECT_STREQ(LISTA[2].tekst(), "fixed");
  }
  EXPECT_STREQ(staly.tekst(), "Yes");
}

TEST_F(Jezyk, ALanguageOutOfRangeChangesNothing) {
  ustaw_jezyk_tekstow(3);
  for (int zly : {-1, LICZBA_JEZYKOW, 255}) {
    ustaw_jezyk_tekstow(zly);
    EXPECT_EQ(jezyk_tekstow(), 3);
    EXPECT_EQ(tekst(0), teksty_urzadzenia(3)[0]);
  }
}

TEST_F(Jezyk, IdsOutOfRangeGiveEmptyTextsNotTerminators) {
  EXPECT_STREQ(tekst(-1), "");
  EXPECT_STREQ(tekst(LICZBA_TEKSTOW), "");
  EXPECT_FALSE(T(LICZBA_TEKSTOW).pusty());
  EXPECT_STREQ(T(LICZBA_TEKSTOW).tekst(), "");
  EXPECT_STREQ(tekst_ref().tekst(), "");
}

TEST_F(Jezyk, PolishOrEnglishChoice) {
  for (int j = 0; j < LICZBA_JEZYKOW; ++j) {
    ustaw_jezyk_tekstow(j);
    EXPECT_STREQ(pl_en("pl", "en"), j == JEZYK_POLSKI ? "pl" : "en") << "language " << j;
  }
}

}  // namespace
