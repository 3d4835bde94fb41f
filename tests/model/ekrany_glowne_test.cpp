// The main screen of an application: values and totalisers placed in the rows of its table pages
// by clicking a tile and then the page's picture, removed by the row's context menu, reported
// through the screens' hierarchy and drawn as the device shows them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ekrany/glowny.h"
#include "ekrany/menu_ekranow.h"
#include "elementy.h"
#include "komunikaty_rejestr.h"
#include "kreator_testowy.h"
#include "lcd_obraz.h"
#include "model/sett.h"
#include "parametry/opcja.h"
#include "progi/progi.h"
#include "silnik/silnik.h"
#include "silnik_atrapy.h"
#include "teksty/teksty.h"
#include "wartosci_dodatkowe.h"

namespace {

constexpr std::uint8_t EKRANY = 53;
// Page n (1-4) of the main screen: its print and its picture.
constexpr std::uint32_t druk(std::uint8_t n) {
  return A(EKRANY, 0, n, 3);
}
constexpr std::uint32_t podglad(std::uint8_t n) {
  return A(EKRANY, 0, n, 4);
}
constexpr std::uint8_t DUZY = 0, MALY = 1;
// Canvas rows inside row w of a page: the first row starts under line 14 (large print) or 9
// (small), rows are 17 or 11 pixels high.
constexpr std::uint8_t y_duzy(int w) {
  return std::uint8_t(14 + 17 * w + 8);
}
constexpr std::uint8_t y_maly(int w) {
  return std::uint8_t(9 + 11 * w + 5);
}
constexpr std::uint32_t TOTALISER_1_TRYB = A(40, 0, 1, 3);
constexpr std::uint8_t SUM_1 = 0;

// System A measures steam; its mass flow (value 2) has totaliser 1 switched on; the screens'
// section of A is open.
struct EkranGlowny : ::testing::Test {
  void SetUp() override {
    ustaw_jezyk_tekstow(JEZYK_ANGIELSKI);
    lcd_czcionka(0);
    s = zestaw_pary(K740_METRYCZNY);
    EXPECT_EQ(wybierz_opisany(*s, TOTALISER_1_TRYB, 1), cd_przebuduj);
    fp3(s).idz_do(7, 0, 255);
  }
  void TearDown() override { lcd_czcionka(0); }

  // The tile of value v in the first row of section 53.
  std::uint32_t kafelek_wartosci(std::uint8_t v) {
    const bajty& l = fp3(s).listy.wartosci[0];
    const auto it = std::find(l.begin(), l.end(), v);
    EXPECT_NE(it, l.end());
    return A(EKRANY, std::uint8_t(it - l.begin() + 1), 1, 5);
  }
  // The tile of totaliser t of system value v of A.
  std::uint32_t kafelek_sumatora(std::uint8_t v, std::uint8_t t) {
    const auto& wiersze = fp3(s).listy.elementy_ekranu;
    const std::uint8_t kod = std::uint8_t(v + 32 * (t + 1));
    for (std::size_t r = 0; r < wiersze.size(); ++r)
      for (std::size_t k = 0; k < wiersze[r].size(); ++k)
        if (wiersze[r][k] == kod) return A(EKRANY, std::uint8_t(k + 1), std::uint8_t(r + 2), 5);
    ADD_FAILURE() << "no tile of totaliser " << int(t);
    return 0;
  }
  // Click the tile, then the page's picture at canvas row y.
  std::uint8_t umiesc(std::uint32_t kafelek, std::uint8_t strona, std::uint8_t y) {
    EXPECT_EQ(s->klik(kafelek, false), cd_odswiez_ramke);
    return s->klik_lcd(podglad(strona), false, 60, y);
  }
  // The lines under page n of A's main screen in the report, without their indentation.
  std::string strona(std::uint8_t n) {
    const std::string r = s->raport() + "\r\n";
    const std::string naglowek = "Page " + std::to_string(n) + "\r\n";
    auto od = r.find(naglowek);
    if (od == std::string::npos) return "(no page)";
    const std::size_t wciecie = od - r.rfind('\n', od) - 1;
    std::string blok;
    for (od += naglowek.size(); od < r.size();) {
      const auto koniec = r.find("\r\n", od);
      const std::string linia = r.substr(od, koniec - od);
      const auto tekst = linia.find_first_not_of(' ');
      if (tekst == std::string::npos || tekst <= wciecie) break;
      blok += linia.substr(tekst) + "\n";
      od = koniec + 2;
    }
    return blok;
  }
  bajty obraz(std::uint8_t n) {
    flagi(*s, podglad(n));
    return s->obraz_lcd();
  }

  RejestrKomunikatow rejestr;
  std::unique_ptr<sett> s;
};

TEST_F(EkranGlowny, TheReportShowsEachPageOfTheApplicationsMainScreen) {
  const std::string r = s->raport();
  EXPECT_NE(r.find("    Screens A\r\n      Main screen\r\n        Auto-browse -> Yes\r\n"
                   "        Page 1\r\n          Print -> Large\r\n          Row 1 -> Empty\r\n"
                   "          Row 2 -> Empty\r\n          Row 3 -> Empty\r\n        Page 2\r\n"),
            std::string::npos)
      << r;
  // One main screen per application, in its own application's block only.
  EXPECT_EQ(r.find("Main screen"), r.rfind("Main screen"));
  EXPECT_NE(s->podpowiedz(podglad(1)).find("Choose the process values"), std::string::npos);
}

// The lines under the main screen's pages: their hints, and none where a line has no hint.
TEST_F(EkranGlowny, TheScreensLinesOfTheApplicationGiveTheirHints) {
  const struct {
    std::uint8_t pp;
    const char* podpowiedz;
  } linie[] = {
      {8, "An overall table indicating which thresholds are active."},
      {9, ""},
      {12, "A period of time to present one screen in the \"Auto-browse\" mode"},
  };
  for (const auto& l : linie)
    EXPECT_EQ(s->podpowiedz(A(EKRANY, 0, 0, l.pp)), l.podpowiedz) << int(l.pp);
}

struct Umieszczenie {
  const char* nazwa;
  std::uint8_t druk;
  bool sumator;
  std::uint8_t y;
  const char* oczekiwana;
};

TEST_F(EkranGlowny, ATileClickedThenARowPlacesItThere) {
  const Umieszczenie przypadki[] = {
      {"value, large, first row", DUZY, false, y_duzy(0), "Row 1 -> A.qmD"},
      {"value, large, last pixel of the last row", DUZY, false, 64, "Row 3 -> A.qmD"},
      {"totaliser, large, second row", DUZY, true, y_duzy(1), "Row 2 -> A.Tot1:qmD"},
      {"value, small, row 4", MALY, false, y_maly(3), "Row 4 -> A.qmD"},
      {"totaliser, small, row 5", MALY, true, y_maly(4), "Row 5 -> A.Tot1:qmD"},
      {"value, small, first pixel of row 1", MALY, false, 9, "Row 1 -> A.qmD"},
  };
  for (const Umieszczenie& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    SetUp();
    if (p.druk == MALY) {
      EXPECT_NE(wybierz_opisany(*s, druk(1), MALY), cd_odswiez);
    }
    const std::uint32_t kafelek =
        p.sumator ? kafelek_sumatora(MASA_PARY, SUM_1) : kafelek_wartosci(MASA_PARY);
    EXPECT_EQ(umiesc(kafelek, 1, p.y), cd_odswiez_ramke);
    // The tile is used up.
    EXPECT_EQ(flagi(*s, kafelek) & FLAGA_WYROZNIONY, 0);
    const std::string blok = strona(1);
    EXPECT_NE(blok.find(std::string(p.oczekiwana) + "\n"), std::string::npos) << blok;
    // Only that row took it.
    EXPECT_EQ(std::count(blok.begin(), blok.end(), '.'), 1) << blok;
    EXPECT_EQ(strona(2).find("A."), std::string::npos);

    const bajty plik = s->zapisz();
    auto w = wczytaj_ustawienia(plik);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->zapisz(), plik);
    EXPECT_EQ(w->raport(), s->raport());
  }
}

TEST_F(EkranGlowny, ClicksBesideTheShownRowsChangeNothing) {
  struct Klik {
    const char* nazwa;
    std::uint8_t druk, y;
  };
  const Klik przypadki[] = {
      {"above the first line, large", DUZY, 0},        {"on the title, large", DUZY, 13},
      {"hidden row 4, large", DUZY, y_duzy(3)},        {"hidden row 5, large", DUZY, 79},
      {"first pixel under the rows, large", DUZY, 65}, {"above the first line, small", MALY, 8},
      {"below the last row, small", MALY, 64},         {"bottom of the canvas, small", MALY, 79},
  };
  for (const Klik& k : przypadki) {
    SCOPED_TRACE(k.nazwa);
    SetUp();
    if (k.druk == MALY) {
      EXPECT_NE(wybierz_opisany(*s, druk(1), MALY), cd_odswiez);
    }
    const std::uint32_t kafelek = kafelek_wartosci(MASA_PARY);
    EXPECT_EQ(s->klik(kafelek, false), cd_odswiez_ramke);
    const bajty przed = s->zapisz();
    const std::string raport = s->raport();
    EXPECT_EQ(s->klik_lcd(podglad(1), false, 60, k.y), cd_odswiez);
    EXPECT_EQ(s->klik_lcd(podglad(1), true, 60, k.y), cd_odswiez);
    EXPECT_TRUE(s->menu_kontekstowe().empty());
    EXPECT_EQ(s->zapisz(), przed);
    EXPECT_EQ(s->raport(), raport);
    // The chosen tile waits for a row that takes it.
    EXPECT_NE(flagi(*s, kafelek) & FLAGA_WYROZNIONY, 0);
    EXPECT_EQ(s->klik_lcd(podglad(1), false, 60, y_duzy(0)), cd_odswiez_ramke);
  }
}

TEST_F(EkranGlowny, ARowWithoutAChosenTileTakesNothing) {
  const bajty przed = s->zapisz();
  EXPECT_EQ(s->klik_lcd(podglad(1), false, 60, y_duzy(0)), cd_odswiez);
  EXPECT_EQ(s->zapisz(), przed);
  // Nor does a right click on an empty row offer anything.
  EXPECT_EQ(s->klik_lcd(podglad(1), true, 60, y_duzy(0)), cd_odswiez);
  EXPECT_TRUE(s->menu_kontekstowe().empty());
}

TEST_F(EkranGlowny, RemoveEmptiesTheRowClickedWithTheOtherButton) {
  ASSERT_EQ(umiesc(kafelek_wartosci(MASA_PARY), 1, y_duzy(0)), cd_odswiez_ramke);
  ASSERT_EQ(umiesc(kafelek_sumatora(MASA_PARY, SUM_1), 1, y_duzy(1)), cd_odswiez_ramke);
  const bajty pelny = s->zapisz();

  EXPECT_EQ(s->klik_lcd(podglad(1), true, 60, y_duzy(1)), cd_menu);
  EXPECT_EQ(s->menu_kontekstowe(), (std::vector<std::string>{"Remove"}));
  EXPECT_EQ(s->komenda(KOM_KONTEKST), cd_odswiez_pelne);
  const std::string blok = strona(1);
  EXPECT_NE(blok.find("Row 1 -> A.qmD\nRow 2 -> Empty\n"), std::string::npos) << blok;
  const bajty bez = s->zapisz();
  EXPECT_NE(bez, pelny);
  EXPECT_EQ(wczytaj_ustawienia(bez)->raport(), s->raport());
}

TEST_F(EkranGlowny, SmallPrintKeepsTheRowsLargePrintHides) {
  EXPECT_NE(wybierz_opisany(*s, druk(2), MALY), cd_odswiez);
  ASSERT_EQ(umiesc(kafelek_wartosci(MASA_PARY), 2, y_maly(4)), cd_odswiez_ramke);
  EXPECT_NE(strona(2).find("Row 5 -> A.qmD"), std::string::npos);
  EXPECT_NE(wybierz_opisany(*s, druk(2), DUZY), cd_odswiez);
  EXPECT_EQ(strona(2).find("Row 4"), std::string::npos) << strona(2);
  EXPECT_EQ(strona(2).find("Row 5"), std::string::npos);
  EXPECT_NE(wybierz_opisany(*s, druk(2), MALY), cd_odswiez);
  EXPECT_NE(strona(2).find("Row 5 -> A.qmD"), std::string::npos);
}

TEST_F(EkranGlowny, ARowWhoseTotaliserIsSwitchedOffReadsEmptyAndIsNotDrawn) {
  const bajty pusta = obraz(1);
  ASSERT_EQ(umiesc(kafelek_sumatora(MASA_PARY, SUM_1), 1, y_duzy(0)), cd_odswiez_ramke);
  EXPECT_NE(obraz(1), pusta);

  fp3(s).idz_do(3, 0, MASA_PARY);
  EXPECT_EQ(wybierz_opisany(*s, TOTALISER_1_TRYB, 0), cd_przebuduj);
  fp3(s).idz_do(7, 0, 255);
  EXPECT_NE(strona(1).find("Row 1 -> Empty"), std::string::npos) << strona(1);
  EXPECT_EQ(obraz(1), pusta);
  // Nothing is there to remove.
  EXPECT_EQ(s->klik_lcd(podglad(1), true, 60, y_duzy(0)), cd_odswiez);
  EXPECT_TRUE(s->menu_kontekstowe().empty());
}

// Row codes 18-25 name the additional values 54-61; a code past them names none.
TEST_F(EkranGlowny, RowCodesEndWithTheLastAdditionalValue) {
  auto& plan = *static_cast<Par_MPlan*>(fp3(s).korzen->dziecko(Param::EKRANY));
  Par_Wiersz& w = plan.glowne().tabela(0).wiersz(0);
  for (const auto& [kod, wartosc] :
       {std::pair<std::uint8_t, std::uint8_t>{18, 54}, {25, 61}, {26, BRAK_WARTOSCI}}) {
    w.kod = kod;
    EXPECT_EQ(w.wartosc(), wartosc) << int(kod);
  }
}

TEST_F(ZWartosciamiA, AMainScreenRowOfARemovedValueReadsEmpty) {
  dodaj_przyklad({});
  fp3(s).idz_do(7, 0, 255);
  // T1 is the first value listed on A's page.
  ASSERT_EQ(s->klik(A(EKRANY, 1, 1, 5), false), cd_odswiez_ramke);
  ASSERT_EQ(s->klik_lcd(podglad(1), false, 60, y_duzy(0)), cd_odswiez_ramke);
  const std::string placed = s->raport();
  EXPECT_NE(placed.find("Row 1 -> A.T1 "), std::string::npos) << placed;

  // Removed from A's page.
  fp3(s).idz_do(2, 0, 255);
  ASSERT_EQ(s->klik(A(32, 1, 0, 4), true), cd_menu);
  s->komenda(KOM_KONTEKST);
  const std::string r = s->raport();
  EXPECT_NE(r.find("Row 1 -> Empty"), std::string::npos) << r;
  EXPECT_EQ(r.find("Row 1 -> A.T1"), std::string::npos) << r;
}

TEST_F(EkranGlowny, PicturesOfTablePages) {
  // Large print: the mass flow and its totaliser 1, with the value shown with three decimals.
  fp3(s).idz_do(3, 0, MASA_PARY);
  EXPECT_NE(wybierz_opisany(*s, A(33, 0, 0, 3), 2), cd_odswiez);
  fp3(s).idz_do(7, 0, 255);
  ASSERT_EQ(umiesc(kafelek_wartosci(MASA_PARY), 1, y_duzy(0)), cd_odswiez_ramke);
  ASSERT_EQ(umiesc(kafelek_sumatora(MASA_PARY, SUM_1), 1, y_duzy(2)), cd_odswiez_ramke);
  EXPECT_TRUE(zgodny_z_obrazem(obraz(1), "ekran_glowny_duzy"));

  // Small print: the same in rows 2 and 5, the first row empty.
  EXPECT_NE(wybierz_opisany(*s, druk(2), MALY), cd_odswiez);
  ASSERT_EQ(umiesc(kafelek_wartosci(MASA_PARY), 2, y_maly(1)), cd_odswiez_ramke);
  ASSERT_EQ(umiesc(kafelek_sumatora(MASA_PARY, SUM_1), 2, y_maly(4)), cd_odswiez_ramke);
  EXPECT_TRUE(zgodny_z_obrazem(obraz(2), "ekran_glowny_maly"));
}

}  // namespace
