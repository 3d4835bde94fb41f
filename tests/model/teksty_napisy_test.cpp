// Input names, sorting, joining lines and stripping national letters.
#include <gtest/gtest.h>

#include <string>

#include "model/sett.h"
#include "teksty/napisy.h"
#include "teksty/teksty.h"

namespace {

// Only the first "$" is replaced, so "$-$" with input 1 gives "IN02-$". The number is the input
// index plus one in two digits: 11 gives "12".
TEST(NazwaWejscia, DollarBecomesTheInputTextAndTwoDigits) {
  const struct {
    const char* wzor;
    int wejscie;
    const char* nazwa;
  } przypadki[] = {
      {"Input $", 0, "Input IN01"},
      {"$ x", 11, "IN12 x"},
      {"$-$", 1, "IN02-$"},
      {"No input", 3, "No input"},
  };
  ustaw_jezyk_tekstow(JEZYK_ANGIELSKI);
  for (const auto& p : przypadki) EXPECT_EQ(nazwa_wejscia(p.wzor, p.wejscie), p.nazwa);
}

TEST(NazwaWejscia, FollowsTheLanguage) {
  for (int j = 0; j < LICZBA_JEZYKOW; ++j) {
    ustaw_jezyk_tekstow(j);
    // The prefix is text 725 of the current language followed by the two digits.
    EXPECT_EQ(nazwa_wejscia("$", 0), std::string(tekst(725)) + "01") << "language " << j;
  }
  ustaw_jezyk_tekstow(JEZYK_ANGIELSKI);
}

// Bytes compare unsigned, so a national letter sorts after "z"; equal texts keep their order,
// also where a plain selection sort would swap them apart.
TEST(SortujTeksty, ByteOrderAndEqualTextsKeepTheirOrder) {
  // "\xE1" is 225 unsigned, above 'z' at 122; read as a signed char it would be negative and sort
  // first. The two "b" and two "a" entries test that equal texts keep their order, and the empty
  // text sorts first.
  std::vector<para_tekstu> pary = {{"b", 1}, {"b", 2}, {"a", 3}, {"\xE1", 4},
                                   {"z", 5}, {"a", 6}, {"", 7}};
  sortuj_teksty(pary);
  const std::vector<para_tekstu> oczekiwane = {{"", 7},  {"a", 3}, {"a", 6},   {"b", 1},
                                               {"b", 2}, {"z", 5}, {"\xE1", 4}};
  EXPECT_EQ(pary, oczekiwane);
}

// A hyphen at a line end is removed along with the break. "a-\n\nb" shows that the blank line
// after it still becomes one blank.
TEST(PolaczLinie, HyphenatedBreaksCloseOthersBecomeBlanks) {
  const struct {
    const char* tekst;
    const char* polaczony;
  } przypadki[] = {
      {"The orifice thermal expan-\nsion coefficient", "The orifice thermal expansion coefficient"},
      {"a\nb", "a b"},
      {"a-\n\nb", "a b"},
      {"-\n", ""},
      {"a - b", "a - b"},
      {"", ""},
  };
  for (const auto& p : przypadki) EXPECT_EQ(polacz_linie(p.tekst), p.polaczony) << p.tekst;
}

// Each byte from 128 up loses its top bit: 0xE1 becomes 'a' (0x61), 0xCC 'L' (0x4C) and 0xFA 'z'
// (0x7A).
TEST(UsunBit7, NationalLettersBecomePlain) {
  EXPECT_EQ(usun_bit7("\xE1\xCC"
                      "ab\xFA"),
            "aLabz");
}

}  // namespace
