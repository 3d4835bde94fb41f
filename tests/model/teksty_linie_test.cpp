// The line breaks of the device texts in every language: what a text joined into one line reads,
// and whether the lines the wizard lays out still fit the device's screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lcd/lcd.h"
#include "model/sett.h"
#include "teksty/napisy.h"
#include "teksty/teksty.h"
#include "uklady/kreator.h"

namespace {

const char* const NAZWY_JEZYKOW[LICZBA_JEZYKOW] = {"Polish", "English", "French",
                                                   "German", "Spanish", "Portuguese"};

struct Linie : ::testing::Test {
  void TearDown() override { ustaw_jezyk_tekstow(JEZYK_ANGIELSKI); }
};

// The word as the join leaves it when its hyphen stood at a line end: the hyphen gone, and with
// it the blank after a hyphen left for "and" or "or".
std::string zlaczone(std::string slowo) {
  const std::size_t p = slowo.find('-');
  slowo.erase(p, p + 1 < slowo.size() && slowo[p + 1] == ' ' ? 2 : 1);
  return slowo;
}

std::vector<std::string> linie(const std::string& t) {
  std::vector<std::string> w;
  std::size_t p = 0;
  for (std::size_t q = t.find('\n'); q != std::string::npos; q = t.find('\n', p)) {
    w.push_back(t.substr(p, q - p));
    p = q + 1;
  }
  w.push_back(t.substr(p));
  return w;
}

// A break after "-" is joined away with the hyphen (the wizard, the report), so a hyphen at a
// line end may only split one word. The hyphen of a compound or of a word left hanging for
// "and" or "or" keeps its place, and the break moves: each word below is read whole somewhere,
// and nowhere joined.
TEST_F(Linie, JoinedTextsKeepTheHyphensThatAreNotWordSplits) {
  const struct {
    int jezyk;
    const char* slowo;
  } slowa[] = {
      {0, "para-kondensat"},     {1, "steam-condensate"}, {2, "vapeur-condensat"},
      {2, "est-elle"},           {2, "Voulez-vous"},      {3, "Leitungs- oder"},
      {3, "Max- und"},           {3, "Dampf- und"},       {3, "Vor- und"},
      {3, "VOLUMEN-Durchfluss"}, {4, "vapor-condensado"}, {5, "vapor-condensado"},
      {5, "configure-as"},       {5, "atribua-lhes"},     {5, "referir-se"},
  };
  for (const auto& s : slowa) {
    const char* const* t = teksty_urzadzenia(s.jezyk);
    const std::string zle = zlaczone(s.slowo);
    int calych = 0;
    for (int k = 0; k < LICZBA_TEKSTOW; ++k) {
      const std::string jedna = polacz_linie(t[k]);
      EXPECT_EQ(jedna.find(zle), std::string::npos)
          << NAZWY_JEZYKOW[s.jezyk] << " id " << k << " joins \"" << s.slowo << "\": " << jedna;
      calych += jedna.find(s.slowo) != std::string::npos;
    }
    EXPECT_GT(calych, 0) << NAZWY_JEZYKOW[s.jezyk] << " has no \"" << s.slowo << '"';
  }
}

// A line that begins with "and" or "or" after a line ending in "-" follows a hanging hyphen, never
// the first half of a word.
TEST_F(Linie, NoLineEndHyphenHangsBeforeAConjunction) {
  const std::vector<std::string> spojniki[LICZBA_JEZYKOW] = {
      {"i", "lub", "oraz", "albo"}, {"and", "or"},        {"et", "ou"},
      {"und", "oder", "bzw."},      {"y", "e", "o", "u"}, {"e", "ou"},
  };
  for (int j = 0; j < LICZBA_JEZYKOW; ++j) {
    const char* const* t = teksty_urzadzenia(j);
    for (int k = 0; k < LICZBA_TEKSTOW; ++k) {
      const std::vector<std::string> l = linie(t[k]);
      for (std::size_t i = 1; i < l.size(); ++i) {
        if (l[i - 1].empty() || l[i - 1].back() != '-') continue;
        const std::string pierwsze = l[i].substr(0, l[i].find(' '));
        for (const std::string& s : spojniki[j])
          EXPECT_NE(pierwsze, s) << NAZWY_JEZYKOW[j] << " id " << k << ": \"" << l[i - 1]
                                 << "\" before \"" << l[i] << '"';
      }
    }
  }
}

// The device lays out each question and answer of the wizard by its line breaks on its
// 160-pixel screen in the text font: a moved break must leave every line within it. (The long
// answers written on one line are the program's own, beside the device's shorter ones.)
TEST_F(Linie, EveryLineOfTheWizardFitsTheScreen) {
  constexpr int EKRAN = 160, CZCIONKA_TEKSTU = 0;
  for (int j = 0; j < LICZBA_JEZYKOW; ++j) {
    ustaw_jezyk_tekstow(j);
    for (int krok = 0; krok < KROK_KONIEC; ++krok) {
      std::vector<std::string> teksty = {pytanie_kroku(std::uint8_t(krok))};
      for (int i = 0; i < liczba_odpowiedzi(std::uint8_t(krok)); ++i)
        teksty.push_back(odpowiedz_kroku(std::uint8_t(krok), std::uint8_t(i)));
      for (const std::string& t : teksty) {
        if (t.find('\n') == std::string::npos) continue;
        for (const std::string& l : linie(t))
          EXPECT_LE(lcd_szerokosc_w(CZCIONKA_TEKSTU, l), EKRAN)
              << NAZWY_JEZYKOW[j] << ", step " << krok << ": \"" << l << '"';
      }
    }
  }
}

}  // namespace
