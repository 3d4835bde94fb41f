// The main menu's single parameters in a new set's image and report.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "drzewo/param.h"
#include "komunikaty_rejestr.h"
#include "model/sett.h"
#include "parametry/opcja.h"
#include "parametry/opis.h"
#include "sett_fp3.h"

namespace {

TEST(Korzen, NewImageStartsWithTheRootSingleParametersInItemOrder) {
  ustaw_jezyk_tekstow(1);
  // Types 7 and 9 are the imperial ones; each of the four types gets its own fresh set.
  for (int typ : {6, 7, 8, 9}) {
    auto s = nowe_ustawienia(typ);
    const auto& obraz = static_cast<sett_fp3&>(*s).obraz_ustawien;
    const bool imperialne = typ == 7 || typ == 9;
    std::vector<std::uint8_t> oczekiwany(107, 0);
    // Bytes 0 to 73 stay 255; the name fills 74 to 87, leaving 88 to 99 zero before the pressure
    // float at 100.
    std::fill_n(oczekiwany.begin(), 62 + 12, 255);  // nothing assigned
    std::memcpy(&oczekiwany[74], "Flow processor", 14);
    const float cisnienie = imperialne ? 1.0f : 101.33f;
    std::memcpy(&oczekiwany[100], &cisnienie, 4);  // little-endian host
    // The decimals, 2 metric and 4 imperial, agree with the report's 101.33 kPa and 1.0000 atm.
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
  // Each report line starts after CRLF with two spaces of indent.
  EXPECT_NE(r.find("\r\n  DST -> Auto adjust"), std::string::npos) << r;
  EXPECT_NE(r.find("\r\n  Barom pres = 101.33 kPa\r\n"), std::string::npos) << r;
  EXPECT_EQ(r.find("Imperial units"), std::string::npos);  // hidden line
  const std::string imperialny = nowe_ustawienia(7)->raport();
  EXPECT_NE(imperialny.find("\r\n  Barom pres = 1.0000 atm\r\n"), std::string::npos) << imperialny;
}

}  // namespace

namespace {

// The device tag: 25 characters at most, and it must fit 136 pixels of the text font.
TEST(Korzen, DeviceTagChecksLengthAndWidth) {
  ustaw_jezyk_tekstow(1);
  // Registered before the commits so every message they raise is recorded and answered with true.
  RejestrKomunikatow rejestr;
  auto s = nowe_ustawienia(6);
  auto& u = static_cast<sett_fp3&>(*s);
  auto* opis = static_cast<Par_Opis*>(u.korzen->dziecko(Param::OPIS));
  struct {
    const char* tekst;
    std::uint8_t wynik;
    const char* komunikat;
  } przypadki[] = {
      {"Boiler house 2 steam", cd_odswiez_pelne, nullptr},
      {"Boiler house 2 steam", cd_odswiez, nullptr},  // unchanged
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", cd_odswiez, "The tag cannot exceed 25 characters."},
      {"mmmmmmmmmmmmmmmmmmmmmmmmm", cd_odswiez, "The tag too wide."},
      {"iiiiiiiiiiiiiiiiiiiiiiiii", cd_odswiez_pelne, nullptr},
  };
  // Cases run in order on one set, so the second, repeating the tag just stored, only refreshes.
  for (auto& p : przypadki) {
    // Cleared per case so only this commit's messages are counted.
    rejestr.komunikaty.clear();
    u.wpisany_tekst = p.tekst;
    EXPECT_EQ(opis->zatwierdz(), p.wynik) << p.tekst;
    // 26 letters break the length limit; 25 'm' fit the length but not the width, while 25 'i' fit
    // both.
    if (p.komunikat) {
      ASSERT_EQ(rejestr.komunikaty.size(), 1u) << p.tekst;
      EXPECT_EQ(rejestr.komunikaty[0].tekst, p.komunikat);
    } else {
      EXPECT_TRUE(rejestr.komunikaty.empty()) << p.tekst;
    }
  }
  // The last accepted tag is the one shown.
  EXPECT_EQ(opis->pokazywany(), "iiiiiiiiiiiiiiiiiiiiiiiii");
}

}  // namespace
