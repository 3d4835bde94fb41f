// The main menu's single parameters in a new set's image and report.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "model/sett.h"
#include "sett_fp3.h"

namespace {

TEST(Korzen, NewImageStartsWithTheRootSingleParametersInItemOrder) {
  ustaw_jezyk_tekstow(1);
  for (int typ : {6, 7, 8, 9}) {
    auto s = nowe_ustawienia(typ);
    const auto& obraz = static_cast<sett_fp3&>(*s).obraz_ustawien;
    const bool imperialne = typ == 7 || typ == 9;
    std::vector<std::uint8_t> oczekiwany(107, 0);
    std::fill_n(oczekiwany.begin(), 62 + 12, 255);  // nothing assigned
    std::memcpy(&oczekiwany[74], "Flow processor", 14);
    const float cisnienie = imperialne ? 1.0f : 101.33f;
    std::memcpy(&oczekiwany[100], &cisnienie, 4);  // little-endian host
    oczekiwany[104] = imperialne ? 4 : 2;          // decimals
    oczekiwany[105] = 0;                           // DST: auto adjust
    oczekiwany[106] = imperialne ? 1 : 0;          // unit system
    ASSERT_EQ(oczekiwany.size(), 107u);
    EXPECT_EQ(std::vector<std::uint8_t>(obraz.begin(), obraz.begin() + 107), oczekiwany) << typ;
  }
}

TEST(Korzen, ReportHoldsTheSingleParameterLines) {
  ustaw_jezyk_tekstow(1);
  auto s = nowe_ustawienia(6);
  const std::string r = s->raport();
  EXPECT_NE(r.find("\r\n  DST -> Auto adjust"), std::string::npos) << r;
  EXPECT_NE(r.find("\r\n  Barom pres = 101.33"), std::string::npos) << r;
  EXPECT_EQ(r.find("Imperial units"), std::string::npos);  // hidden line
}

}  // namespace
