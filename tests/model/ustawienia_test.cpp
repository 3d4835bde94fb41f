// Creating settings sets: types, unit systems, limits and the current-set pointer.
#include <gtest/gtest.h>

#include "drzewo/param.h"
#include "model/sett.h"
#include "sett_fp3.h"

namespace {

TEST(NoweUstawienia, OnlyDeviceTypesSixToNineExist) {
  for (int typ : {-1, 0, 5, 10, 255}) EXPECT_EQ(nowe_ustawienia(typ), nullptr) << typ;
}

TEST(NoweUstawienia, TypeGivesUnitSystemAndLimits) {
  struct {
    int typ;
    bool imperialne;
    int jednostki;
    float cisnienie, tmin, tmax;
    const char* wersja;
  } przypadki[] = {
      {6, false, 100, 49.999f, 0, 800, "K740 v2.00"},
      {7, true, 89, 0.5f, 32, 1472, "K740 v2.00"},
      {8, false, 100, 49.999f, 0, 800, "R740 v2.00"},
      {9, true, 89, 0.5f, 32, 1472, "R740 v2.00"},
  };
  for (auto& p : przypadki) {
    auto s = nowe_ustawienia(p.typ);
    ASSERT_NE(s, nullptr);
    auto& u = static_cast<sett_fp3&>(*s);
    EXPECT_EQ(s->typ_urzadzenia(), p.typ);
    EXPECT_FALSE(s->zmieniony());
    EXPECT_FALSE(s->starsza_wersja());
    EXPECT_EQ(u.imperialne, p.imperialne);
    EXPECT_EQ(u.liczba_jednostek, p.jednostki);
    EXPECT_FLOAT_EQ(u.dolne_cisnienie, p.cisnienie);
    EXPECT_FLOAT_EQ(u.temperatura_min, p.tmin);
    EXPECT_FLOAT_EQ(u.temperatura_max, p.tmax);
    EXPECT_STREQ(u.nazwa_wersji(), p.wersja);
    EXPECT_EQ(u.tryb_kreatora, 1);
    EXPECT_TRUE(u.czy_model(1));
    EXPECT_TRUE(u.czy_model(p.typ));
    EXPECT_FALSE(u.czy_model(3));
  }
}

TEST(NoweUstawienia, CurrentSetPointerDoesNotDangle) {
  auto a = nowe_ustawienia(6);
  auto b = nowe_ustawienia(8);
  EXPECT_EQ(biezace_ustawienia, b.get());
  b.reset();
  EXPECT_EQ(biezace_ustawienia, nullptr);
  a->raport();  // an operation that runs the menu logic names its set again
  EXPECT_EQ(biezace_ustawienia, a.get());
}

TEST(NoweUstawienia, RootHidesUnitLineAndShowsAuxApplications) {
  auto s = nowe_ustawienia(6);
  auto& u = static_cast<sett_fp3&>(*s);
  EXPECT_EQ(u.korzen->liczba_pozycji(), 24);
  EXPECT_FALSE(u.korzen->widoczna(Param::JEDNOSTKI));
  EXPECT_TRUE(u.korzen->widoczna(Param::UKLADY_POM));
  EXPECT_FALSE(u.korzen->widoczna(Param::SMS));  // the port does not drive a modem
}

}  // namespace
