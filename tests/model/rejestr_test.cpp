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
  std::vector<std::uint8_t> plik;
  dopisz(plik, {9, 3, 1, 7, 5}, "R740 v2.00");
  dopisz(plik, {9, 3, 1, 7, 5}, "K740 v2.00");
  EXPECT_EQ(czytaj_rejestr(plik.data(), plik.size()).urzadzenie, "R740");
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
