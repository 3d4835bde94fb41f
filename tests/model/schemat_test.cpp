// The schematic of a main system's installation: stored pictures of a few installations, and
// every installation the wizard can lead to drawn inside the canvas.
#include <gtest/gtest.h>

#include <vector>

#include "komunikaty_rejestr.h"
#include "kreator_testowy.h"
#include "lcd_obraz.h"
#include "silnik/silnik.h"
#include "silnik_atrapy.h"
#include "uklady/kreator.h"
#include "uklady/schemat.h"
#include "uklady/uklad.h"

namespace {

using Schemat = KanwaLcd;

// The record the wizard builds from answers given in turn.
instalacja z_odpowiedzi(std::initializer_list<std::uint8_t> a) {
  odpowiedzi_kreatora o{};
  std::copy(a.begin(), a.end(), o.begin());
  const przebieg_kreatora p = przebieg(o);
  EXPECT_EQ(p.liczba, a.size());
  EXPECT_EQ(p.nastepny, KROK_KONIEC);
  return p.rekord;
}

TEST_F(Schemat, StoredPicturesOfInstallations) {
  const struct {
    const char* obraz;
    std::initializer_list<std::uint8_t> odpowiedzi;
  } przypadki[] = {
      // Superheated steam, mass flowmeter.
      {"schemat_para_przegrzana", {4, 0, 0}},
      // Water heating in a closed loop, volumetric flowmeter on the supply, pressure measured.
      {"schemat_obieg_zamkniety", {2, 0, 0, 1, 0}},
      // Gas through an orifice, its pressure and temperature measured.
      {"schemat_gaz", {8, 2, 0, 0}},
      // Saturated steam and its condensate measured apart, the condensate at nominal pressure.
      {"schemat_para_kondensat", {6, 1, 0, 1, 1}},
      // Superheated steam generated from supplied water measured by an orifice.
      {"schemat_wytwarzanie_pary", {7, 0, 2, 0}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.obraz);
    lcd_czcionka(1);
    rysuj_schemat(z_odpowiedzi(p.odpowiedzi), nullptr);
    EXPECT_TRUE(zgodny_z_obrazem(kanwa(), p.obraz));
    EXPECT_EQ(lcd_numer_czcionki(), 1);
  }
}

TEST_F(Schemat, BoilingCondensateNoteInFrench) {
  ustaw_jezyk_tekstow(2);
  rysuj_schemat(z_odpowiedzi({5, 1, 3, 1}), nullptr);
  EXPECT_TRUE(zgodny_z_obrazem(kanwa(), "schemat_kondensat_wrzacy_fr"));
}

// The wizard of system A open in a loaded set.
class SchematKreatora : public Schemat {
 protected:
  void SetUp() override {
    Schemat::SetUp();
    ASSERT_EQ(s.klik(instalacja_ukladu(0), false), OKNO_KREATORA);
  }
  // Takes the answers at these list positions, NEXT between them; the dialog stays on the last.
  void odpowiedz(std::initializer_list<std::uint8_t> wybory) {
    for (const std::uint8_t* w = wybory.begin(); w != wybory.end(); ++w) {
      if (w != wybory.begin()) s.klik(DALEJ, false);
      s.wybierz(PYTANIE, *w);
    }
  }
  // The dialog's picture as the screen binds it.
  bajty obraz() {
    std::uint8_t flagi = 0;
    s.opis_elementu(OBRAZ, flagi);
    return s.obraz_lcd();
  }
  static bajty pusty() { return bajty(160 * 80, 0); }

  std::unique_ptr<sett> u = wczytany(K740_METRYCZNY);
  sett& s = *u;
};

TEST_F(SchematKreatora, ShowsTheInstallationAsAnswered) {
  EXPECT_EQ(obraz(), pusty());  // "None"
  odpowiedz({4, 0, 0});         // superheated steam measured by a mass flowmeter
  EXPECT_TRUE(zgodny_z_obrazem(obraz(), "schemat_para_przegrzana"));
}

TEST_F(SchematKreatora, AMediumOfTheMemoryIsNamedOnItsPipeAndAPendingImportShowsNothing) {
  odpowiedz({1, 1});  // a liquid, a new medium from a file
  EXPECT_EQ(obraz(), pusty());
  ASSERT_EQ(s.klik(DALEJ, false), cd_plik);
  const std::string plik = "#medium Oil K\n20 850.5  100 800\n#\n20 40 100 200\n";
  RejestrKomunikatow potwierdzenia;
  s.importuj(bajty(plik.begin(), plik.end()));
  std::uint8_t flagi = 0;
  ASSERT_EQ(s.opis_elementu(DALEJ, flagi), "NEXT");
  s.klik(DALEJ, false);
  s.wybierz(PYTANIE, 1);  // volumetric
  EXPECT_TRUE(zgodny_z_obrazem(obraz(), "schemat_medium_z_pamieci"));
}

TEST_F(SchematKreatora, TheSystemsMenuGivesTheNominalValuesAndTheGasName) {
  odpowiedz({8, 1, 1, 1});  // a gas through a volumetric flowmeter, p and T nominal
  ASSERT_EQ(s.klik(DALEJ, false), cd_zamknij_przebuduj);
  auto* uklad = static_cast<Par_UklP*>(static_cast<sett_fp3&>(s).uklady[0]);
  ASSERT_EQ(uklad->rekord.kod1, KOD_GAZ_NOMINALNY);
  rysuj_schemat(uklad->rekord, uklad);
  EXPECT_TRUE(zgodny_z_obrazem(s.obraz_lcd(), "schemat_gaz_nominalny"));
}

// Every record a wizard run passes through, finished or not, with water as the medium.
void zbierz(std::uint8_t krok, const instalacja& r, std::vector<instalacja>& wynik) {
  for (std::uint8_t a = 0; a < liczba_odpowiedzi(krok); ++a) {
    if (krok == KROK_MEDIUM && a + 1 == liczba_odpowiedzi(krok)) continue;  // the import
    instalacja n = r;
    const std::uint8_t dalej = zastosuj_odpowiedz(krok, krok == KROK_MEDIUM ? 0 : a, n);
    wynik.push_back(n);
    if (dalej != KROK_KONIEC) zbierz(dalej, n, wynik);
  }
}

TEST_F(Schemat, EveryInstallationOfTheWizardDrawsInsideTheCanvas) {
  rysuj_schemat(instalacja{}, nullptr);
  EXPECT_TRUE(pusta());

  std::vector<instalacja> rekordy;
  zbierz(0, instalacja{}, rekordy);
  ASSERT_GT(rekordy.size(), 40u);
  for (const instalacja& r : rekordy) {
    SCOPED_TRACE(testing::Message()
                 << int(r.kod1) << ',' << int(r.kod2) << ',' << int(r.metoda1) << ','
                 << int(r.metoda2) << ',' << int(r.wariant) << ',' << int(r.flaga));
    // Whatever was on the canvas goes.
    lcd_prostokat(0, 0, 160, 80, PROSTOKAT_CZARNY);
    rysuj_schemat(r, nullptr);
    if (r.pusta()) {
      EXPECT_TRUE(pusta());
      continue;
    }
    EXPECT_FALSE(pusta());
    // Nothing reaches the edges: the picture keeps a margin, so no part of it was cut off.
    const auto k = kanwa();
    for (int x = 0; x < 160; ++x) {
      EXPECT_EQ(k[x], 0) << "top row, x " << x;
      EXPECT_EQ(k[79 * 160 + x], 0) << "bottom row, x " << x;
    }
  }
}

}  // namespace
