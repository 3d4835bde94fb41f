// The built-in typical R740 sets: the shipped files are exactly what the generator builds today,
// and each is a boiler house for its fuel and unit system.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "model/sett.h"
#include "silnik_atrapy.h"
#include "teksty/teksty.h"
#include "typowe.h"

namespace {

// Each shipped set is 11,674 bytes long. The settings image starts at byte 410, and the
// unit-system flag is its byte 106, which is byte 516 of the file.
constexpr std::size_t ROZMIAR_ZESTAWU = 11'674, POCZATEK_OBRAZU = 410;
constexpr std::size_t BAJT_JEDNOSTEK = POCZATEK_OBRAZU + 106;

// Reads the whole file in binary mode from TYPOWE_ZASOBY under the name nazwa_typowego gives for
// that fuel and unit system.
bajty zapisany(int paliwo, bool imperialny) {
  std::ifstream plik(std::string(TYPOWE_ZASOBY) + "/" + nazwa_typowego(paliwo, imperialny),
                     std::ios::binary);
  return bajty(std::istreambuf_iterator<char>(plik), {});
}

// Each row holds one shipped set's fuel and unit system, plus what its report must show as the
// fuel supply's tag and unit.
struct typowy {
  int paliwo;
  bool imperialny;
  const char* nazwa;  // the fuel supply's tag
  const char* jednostka;
};

// Four fuels times two unit systems give eight rows. The tags are matched exactly as written,
// blanks included.
const typowy TYPOWE[] = {
    {PALIWO_GAZ_QS, false, "Fuel Supply", "m³/h"},   {PALIWO_GAZ, false, "Fuel Supply", "m³/h"},
    {PALIWO_OLEJ, false, "Fuel Oil Supply", "l/h"},  {PALIWO_WEGIEL, false, "CoalSupply", "t/h"},
    {PALIWO_GAZ_QS, true, "Fuel Supply", "ft³/h"},   {PALIWO_GAZ, true, "Fuel Supply", "ft³/h"},
    {PALIWO_OLEJ, true, "Fuel Oil Supply", "gal/m"}, {PALIWO_WEGIEL, true, "Coal Supply", "lbs/h"},
};

struct Typowe : ::testing::Test {
  // The report texts below are compared with English words, so the language is set before each
  // test whatever an earlier test left.
  void SetUp() override { ustaw_jezyk_tekstow(JEZYK_ANGIELSKI); }
};

TEST_F(Typowe, TheShippedSetsAreWhatTheGeneratorBuilds) {
  for (const typowy& t : TYPOWE) {
    const std::string nazwa = nazwa_typowego(t.paliwo, t.imperialny);
    bajty zbudowany;
    // Asserting stops the test at the first set the generator throws on, before comparing against
    // an unset buffer.
    ASSERT_NO_THROW(zbudowany = zestaw_typowy(t.paliwo, t.imperialny)) << nazwa;
    // EXPECT_TRUE on == keeps a failure from printing two 11,674-byte vectors, and the message
    // names the command that rebuilds the sets.
    EXPECT_TRUE(zbudowany == zapisany(t.paliwo, t.imperialny))
        << "resources/typowe/" << nazwa
        << " no longer matches the model's settings image; regenerate the eight sets with:\n  "
        << TYPOWE_POLECENIE;
  }
}

TEST_F(Typowe, EachSetIsABoilerHouseForItsFuel) {
  const std::string wartosci[] = {
      "A.PD   Power",     "X.Ef   Efficiency",   "X.Eb   Boiler Efficiency",
      "Y.Bd   Blowdown",  "Y.Bt   TDS Blowdown", "Y.Bb   Bottom Blowdown",
      "Y.Vt   TDS Valve", "Y.Vb   Bottom Valve"};
  const char* uklady[] = {"A. Steam Output", "B. Feed Water", "C. Condensate Return"};
  for (const typowy& t : TYPOWE) {
    SCOPED_TRACE(nazwa_typowego(t.paliwo, t.imperialny));
    const bajty b = zapisany(t.paliwo, t.imperialny);
    ASSERT_EQ(b.size(), ROZMIAR_ZESTAWU);
    // The 11-byte string includes the terminating zero of "R740 v2.00", so the zero after the
    // version text is checked too.
    EXPECT_EQ(std::string(b.begin(), b.begin() + 11), std::string("R740 v2.00", 11));
    // Bytes 12–13 and 14–15 are read as little-endian 16-bit words: a media count of 0, then
    // 0xFFFF.
    EXPECT_EQ(b[12] | b[13] << 8, 0);       // no media
    EXPECT_EQ(b[14] | b[15] << 8, 0xFFFF);  // and the empty media block's check
    EXPECT_EQ(b[BAJT_JEDNOSTEK], t.imperialny ? 1 : 0);

    auto s = wczytaj_ustawienia(b);
    ASSERT_NE(s, nullptr);
    // Type 8 is expected for metric sets and 9 for imperial ones.
    EXPECT_EQ(s->typ_urzadzenia(), t.imperialny ? 9 : 8);
    const std::string raport = s->raport();
    for (const std::string& w : wartosci) EXPECT_NE(raport.find(w), std::string::npos) << w;
    // The fuel supply line is followed by indented Type and Unit lines, each ended by CRLF.
    const std::string paliwo = std::string("X.Fs   ") + t.nazwa +
                               "\r\n          Type -> Other measurement\r\n          Unit -> " +
                               t.jednostka + "\r\n";
    EXPECT_NE(raport.find(paliwo), std::string::npos) << paliwo;
    // The report heads a system with its letter and name, as the overview shows it.
    for (std::uint8_t u = 0; u < 3; ++u) {
      std::uint8_t flagi = 0;
      EXPECT_EQ(s->opis_elementu(A(22, 0, std::uint8_t(u + 1), 4), flagi), uklady[u]);
      std::string naglowek = uklady[u];
      // Erasing index 2 drops the blank after the letter and point, so "A. Steam Output" becomes
      // "A.Steam Output". That is the heading the report puts on its own line, indented by four
      // blanks.
      naglowek.erase(2, 1);
      EXPECT_NE(raport.find("\r\n    " + naglowek + "\r\n"), std::string::npos) << naglowek;
    }
  }
}

// Quick start and the custom sets of one unit system are different sets.
TEST_F(Typowe, TheFuelsOfOneUnitSystemDiffer) {
  // Each pair of fuels is compared once (b > a) within a unit system. Sets of different unit
  // systems are not compared.
  for (bool imperialny : {false, true})
    for (int a = PIERWSZE_PALIWO; a <= OSTATNIE_PALIWO; ++a)
      for (int b = a + 1; b <= OSTATNIE_PALIWO; ++b)
        EXPECT_NE(zapisany(a, imperialny), zapisany(b, imperialny))
            << nazwa_typowego(a, imperialny) << " " << nazwa_typowego(b, imperialny);
}

TEST_F(Typowe, AFuelWithoutATypicalSetIsRefused) {
  // Fuel 0 and the number one past OSTATNIE_PALIWO are both refused with blad_typowego instead of
  // producing a set.
  EXPECT_THROW(zestaw_typowy(0, false), blad_typowego);
  EXPECT_THROW(zestaw_typowy(OSTATNIE_PALIWO + 1, true), blad_typowego);
}

}  // namespace
