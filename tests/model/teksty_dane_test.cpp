// The compiled-in device texts: every id of every language, read through the model's own tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "teksty/teksty.h"

namespace {

const char* const NAZWY_JEZYKOW[LICZBA_JEZYKOW] = {"Polish", "English", "French",
                                                   "German", "Spanish", "Portuguese"};

int ile(const std::string& t, const std::string& co) {
  int n = 0;
  for (std::size_t p = t.find(co); p != std::string::npos; p = t.find(co, p + co.size())) ++n;
  return n;
}

// What code and the device read in a text and a translation must keep: the message kind, the
// line and paragraph breaks the device's boxes are laid out by, the "$" the code fills in, the
// blanks and breaks at either end that join texts, glyph escapes and other control bytes.
std::vector<std::pair<const char*, std::string>> budowa(const std::string& t) {
  std::vector<std::string> escapes;
  std::vector<int> kody;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const auto b = static_cast<unsigned char>(t[i]);
    if (b == '`' && i + 1 < t.size()) {
      escapes.push_back(t.substr(i, 2));
      ++i;
    } else if ((b < 0x20 && b != '\n' && b != '\t' && b != '\r') || b == 0x7F) {
      kody.push_back(b);
    }
  }
  std::sort(escapes.begin(), escapes.end());
  std::sort(kody.begin(), kody.end());
  std::string glify, sterujace;
  for (const std::string& e : escapes) glify += e + " ";
  for (int k : kody) sterujace += std::to_string(k) + " ";
  const std::size_t przed = std::min(t.find_first_not_of(' '), t.size());
  const std::size_t po = t.size() - 1 - std::min(t.find_last_not_of(' '), t.size() - 1);
  return {
      {"message kind", t.size() >= 2 && t[0] == '\x08' ? t.substr(0, 2) : ""},
      {"line breaks", std::to_string(ile(t, "\n"))},
      {"paragraphs", std::to_string(ile(t, "\n\n"))},
      {"tabs", std::to_string(ile(t, "\t"))},
      {"carriage returns", std::to_string(ile(t, "\r"))},
      {"$", std::to_string(ile(t, "$"))},
      {"& (unbreakable blank)", std::to_string(ile(t, "&"))},
      {"leading blanks", std::to_string(t.empty() ? 0 : przed)},
      {"trailing blanks", std::to_string(t.empty() ? 0 : po)},
      {"leading break", t.empty() || t.front() != '\n' ? "no" : "yes"},
      {"trailing break", t.empty() || t.back() != '\n' ? "no" : "yes"},
      {"ends in $", t.empty() || t.back() != '$' ? "no" : "yes"},
      {"glyph escapes", glify},
      {"control bytes", sterujace},
  };
}

std::string zakresy(const std::vector<int>& ids) {
  std::string w;
  for (std::size_t i = 0; i < ids.size();) {
    std::size_t k = i;
    while (k + 1 < ids.size() && ids[k + 1] == ids[k] + 1) ++k;
    w += (w.empty() ? "" : ", ") + std::to_string(ids[i]);
    if (k > i) w += "-" + std::to_string(ids[k]);
    i = k + 1;
  }
  return w;
}

TEST(TekstyUrzadzenia, EveryIdOfEveryLanguageIsPresentAndKeepsTheEnglishStructure) {
  const char* const* en = teksty_urzadzenia(JEZYK_ANGIELSKI);
  ASSERT_NE(en, nullptr);
  for (int j = 0; j < LICZBA_JEZYKOW; ++j) {
    SCOPED_TRACE(NAZWY_JEZYKOW[j]);
    const char* const* t = teksty_urzadzenia(j);
    ASSERT_NE(t, nullptr);
    std::vector<int> brak;
    std::string bledy;
    int liczba_bledow = 0;
    for (int k = 0; k < LICZBA_TEKSTOW; ++k) {
      ASSERT_NE(t[k], nullptr) << "id " << k;
      if (!tekst_przetlumaczony(j, k)) {
        brak.push_back(k);
        continue;
      }
      const std::string a = en[k], b = t[k];
      // An empty English entry is a placeholder and stays empty in every language.
      if (a.empty() != b.empty()) {
        bledy += "id " + std::to_string(k) + (b.empty() ? ": empty\n" : ": not empty\n");
        ++liczba_bledow;
        continue;
      }
      const auto ca = budowa(a), cb = budowa(b);
      for (std::size_t c = 0; c < ca.size(); ++c) {
        if (ca[c].second == cb[c].second) continue;
        if (++liczba_bledow <= 60)
          bledy += "id " + std::to_string(k) + ": " + ca[c].first + " \"" + cb[c].second +
                   "\", English \"" + ca[c].second + "\"\n";
      }
    }
    EXPECT_TRUE(brak.empty()) << brak.size() << " ids missing: " << zakresy(brak);
    EXPECT_EQ(liczba_bledow, 0) << bledy;
  }
}

TEST(TekstyUrzadzenia, DataFilesHaveNoFaults) {
  std::string uwagi;
  for (const std::string& u : uwagi_do_tekstow()) uwagi += u + "\n";
  EXPECT_TRUE(uwagi_do_tekstow().empty()) << uwagi;
}

// Each escape of the data files, as the English table holds it.
TEST(TekstyUrzadzenia, EnglishEscapesBecomeDeviceBytes) {
  const struct {
    int id;
    const char* bajty;
  } przypadki[] = {
      {110, "\x08NThe mode cannot be changed, for this output is already used for "},
      {191, "Result = multiplier `*\n`* (read value - offset)"},
      {412, "\x08X\tERROR\nFor this type of flowmeter, the\n"},
      {472, "Transm `Q`Dp"},
      {722, "Cm\xB3/kg"},
      {729, " to "},
      {731, "Settings and administrative data\r\nFirmware version: "},
      {153, "Graph&100%"},
      {218, "\")\" expected"},
  };
  const char* const* en = teksty_urzadzenia(JEZYK_ANGIELSKI);
  for (const auto& p : przypadki) EXPECT_EQ(std::string(en[p.id]), p.bajty) << "id " << p.id;
}

// The port's password (the Ethernet panel's button and the port-password prompt) is named as the
// users' password prompt names it, in every language: never the SIM card's PIN beside it.
TEST(TekstyUrzadzenia, ThePortPasswordIsCalledAPassword) {
  constexpr int HASLO_PORTU = 595, WPISZ_HASLO = 704, PIN_KARTY = 596;
  const auto male = [](std::string t) {
    for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t;
  };
  for (int j = 0; j < LICZBA_JEZYKOW; ++j) {
    const char* const* t = teksty_urzadzenia(j);
    const std::string haslo = male(t[HASLO_PORTU]);
    EXPECT_NE(male(t[WPISZ_HASLO]).find(haslo), std::string::npos)
        << NAZWY_JEZYKOW[j] << ": \"" << t[HASLO_PORTU] << "\", \"" << t[WPISZ_HASLO] << '"';
    EXPECT_EQ(male(t[PIN_KARTY]).find(haslo), std::string::npos) << NAZWY_JEZYKOW[j];
  }
}

TEST(TekstyUrzadzenia, TablesOutOfRangeAreAbsent) {
  EXPECT_EQ(teksty_urzadzenia(-1), nullptr);
  EXPECT_EQ(teksty_urzadzenia(LICZBA_JEZYKOW), nullptr);
  EXPECT_FALSE(tekst_przetlumaczony(JEZYK_ANGIELSKI, LICZBA_TEKSTOW));
}

}  // namespace
