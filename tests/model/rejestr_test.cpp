// Reading the records of a settings register file.
#include <gtest/gtest.h>

#include "rejestr/rejestr_ustawien.h"

namespace {

// One record: length, header length 7, date, payload.
void dopisz(std::vector<std::uint8_t>& plik, std::vector<std::uint8_t> data, std::string tresc,
            int l = -1, int h = 7) {
  const int dl = l >= 0 ? l : int(2 + 7 + tresc.size());
  plik.push_back(std::uint8_t(dl));
  plik.push_back(std::uint8_t(dl >> 8));
  plik.push_back(std::uint8_t(h));
  plik.push_back(std::uint8_t(h >> 8));
  plik.insert(plik.end(), data.begin(), data.end());
  plik.insert(plik.end(), tresc.begin(), tresc.end());
}

TEST(Rejestr, ListsRecordsInFileOrderWithPayloadAndDate) {
  std::vector<std::uint8_t> plik;
  dopisz(plik, {9, 3, 1, 7, 5}, "K740 v2.00 first");
  dopisz(plik, {14, 5, 3, 9, 7}, "second");
  dopisz(plik, {99, 12, 31, 23, 59}, "third!");
  const auto r = czytaj_rejestr(plik.data(), plik.size());
  ASSERT_EQ(r.rekordy.size(), 3u);
  EXPECT_EQ(r.urzadzenie, "K740");
  EXPECT_EQ(r.rekordy[0].opis, "2009-03-01   07:05");
  EXPECT_EQ(r.rekordy[1].opis, "2014-05-03   09:07");
  EXPECT_EQ(r.rekordy[2].opis, "2099-12-31   23:59");
  const std::size_t drugi = 2 + 7 + 16;
  EXPECT_EQ(r.rekordy[1].offset, drugi + 7 + 2);
  EXPECT_EQ(r.rekordy[1].dlugosc, 6u);
  EXPECT_EQ(std::string(plik.begin() + std::ptrdiff_t(r.rekordy[1].offset),
                        plik.begin() + std::ptrdiff_t(r.rekordy[1].offset + r.rekordy[1].dlugosc)),
            "second");
}

TEST(Rejestr, DeviceIsR740UnlessTheFirstPayloadStartsLikeK740) {
  struct {
    std::string pierwszy, drugi;
  } przypadki[] = {
      {"R740 v2.00", "K740 v2.00"},
      // Empty: the byte after it is the next record's length, 75, a "K".
      {"", "K740 v2.00" + std::string(75 - 2 - 7 - 10, ' ')},
  };
  for (const auto& p : przypadki) {
    std::vector<std::uint8_t> plik;
    dopisz(plik, {9, 3, 1, 7, 5}, p.pierwszy);
    dopisz(plik, {9, 3, 1, 7, 5}, p.drugi);
    const auto r = czytaj_rejestr(plik.data(), plik.size());
    ASSERT_EQ(r.rekordy.size(), 2u) << p.pierwszy;
    EXPECT_EQ(r.rekordy[0].dlugosc, p.pierwszy.size());
    EXPECT_EQ(r.urzadzenie, "R740") << p.pierwszy;
  }
}

// One record whose date or time does not exist refuses the whole register, and the text that
// is not a date ("year-month-day") or not a time ("hour:minute") is named as it was read. The
// record under test comes second, so that a good first record lists nothing either.
TEST(Rejestr, ImpossibleDateOrTimeRefusesTheWholeRegister) {
  struct {
    std::vector<std::uint8_t> data;
    const char* opis;  // as listed when the date and time exist
    const char* zla_data;
    const char* zly_czas;
  } przypadki[] = {
      {{0, 1, 1, 0, 0}, "2000-01-01   00:00", "", ""},
      {{99, 12, 31, 23, 59}, "2099-12-31   23:59", "", ""},
      {{0, 2, 29, 12, 30}, "2000-02-29   12:30", "", ""},  // 2000 is a leap year
      {{96, 2, 29, 12, 30}, "2096-02-29   12:30", "", ""},
      {{1, 2, 28, 12, 30}, "2001-02-28   12:30", "", ""},
      {{1, 4, 30, 12, 30}, "2001-04-30   12:30", "", ""},
      {{100, 1, 1, 0, 0}, "", "100-1-1", ""},
      {{1, 0, 1, 0, 0}, "", "1-0-1", ""},
      {{1, 13, 1, 0, 0}, "", "1-13-1", ""},
      {{1, 1, 0, 0, 0}, "", "1-1-0", ""},
      {{1, 1, 32, 0, 0}, "", "1-1-32", ""},
      {{1, 2, 29, 0, 0}, "", "1-2-29", ""},
      {{1, 4, 31, 0, 0}, "", "1-4-31", ""},
      {{1, 1, 1, 24, 0}, "", "", "24:0"},
      {{1, 1, 1, 0, 60}, "", "", "0:60"},
      {{99, 13, 45, 25, 61}, "", "99-13-45", ""},  // the date is read before the time
  };
  for (const auto& p : przypadki) {
    std::string data;
    for (int pole : p.data) data += std::to_string(pole) + ' ';
    SCOPED_TRACE(data);
    std::vector<std::uint8_t> plik;
    dopisz(plik, {9, 3, 1, 7, 5}, "K740 v2.00");
    dopisz(plik, p.data, "second");
    const auto r = czytaj_rejestr(plik.data(), plik.size());
    EXPECT_EQ(r.zla_data, p.zla_data);
    EXPECT_EQ(r.zly_czas, p.zly_czas);
    if (*p.opis) {
      ASSERT_EQ(r.rekordy.size(), 2u);
      EXPECT_EQ(r.rekordy[1].opis, p.opis);
      EXPECT_EQ(r.urzadzenie, "K740");
    } else {
      EXPECT_TRUE(r.rekordy.empty());
      EXPECT_EQ(r.urzadzenie, "");
    }
  }
}

// A record whose payload is shorter than the caller can read is not there for the caller: not
// listed, its date not read, and the device decided by the first record listed.
TEST(Rejestr, RecordsTooShortForTheCallerArePassedOver) {
  constexpr std::size_t NAJKROTSZA = 10;
  std::vector<std::uint8_t> plik;
  dopisz(plik, {1, 13, 1, 0, 0}, "K");          // a date that does not exist
  dopisz(plik, {9, 3, 1, 7, 5}, "R740 v2.00");  // just long enough
  dopisz(plik, {1, 1, 1, 0, 0}, "K740 v2.0");   // a byte short
  dopisz(plik, {14, 5, 3, 9, 7}, "K740 v2.00 and more");
  dopisz(plik, {1, 1, 1, 0, 0}, "");
  const auto r = czytaj_rejestr(plik.data(), plik.size(), NAJKROTSZA);
  EXPECT_EQ(r.zla_data, "");
  EXPECT_EQ(r.urzadzenie, "R740");
  ASSERT_EQ(r.rekordy.size(), 2u);
  EXPECT_EQ(r.rekordy[0].opis, "2009-03-01   07:05");
  EXPECT_EQ(r.rekordy[0].offset, 10u + 9u);
  EXPECT_EQ(r.rekordy[0].dlugosc, NAJKROTSZA);
  EXPECT_EQ(r.rekordy[1].opis, "2014-05-03   09:07");
  EXPECT_EQ(r.rekordy[1].offset, 10u + 19u + 18u + 9u);
  EXPECT_EQ(r.rekordy[1].dlugosc, 19u);
  // With nothing long enough there is nothing to list, nor a device.
  const auto zadne = czytaj_rejestr(plik.data(), plik.size(), 20);
  EXPECT_TRUE(zadne.rekordy.empty());
  EXPECT_EQ(zadne.urzadzenie, "");
}

TEST(Rejestr, ScanStopsAtTheFirstRecordThatDoesNotFit) {
  struct {
    const char* opis;
    int l, h;
    bool ucieta;
  } przypadki[] = {
      {"length 0", 0, 7, false},
      {"length below its header", 8, 7, false},
      {"header shorter than the date", 20, 3, false},
      {"record past the end", 200, 7, false},
      {"truncated", -1, 7, true},
  };
  for (auto& p : przypadki) {
    std::vector<std::uint8_t> plik;
    dopisz(plik, {9, 3, 1, 7, 5}, "good");
    dopisz(plik, {9, 3, 1, 7, 5}, "bad record", p.l, p.h);
    dopisz(plik, {9, 3, 1, 7, 5}, "after");
    if (p.ucieta) plik.resize(2 + 7 + 4 + 5);
    const auto r = czytaj_rejestr(plik.data(), plik.size());
    EXPECT_EQ(r.rekordy.size(), 1u) << p.opis;
  }
  EXPECT_TRUE(czytaj_rejestr(nullptr, 0).rekordy.empty());
  EXPECT_EQ(czytaj_rejestr(nullptr, 0).urzadzenie, "");
}

}  // namespace
