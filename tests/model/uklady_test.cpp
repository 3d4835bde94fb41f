// Main measuring systems: the installation wizard, the record its answers give, the values the
// record brings into existence, and the reconfiguration of a system.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

#include "komunikaty_rejestr.h"
#include "kreator_testowy.h"
#include "model/sett.h"
#include "parametry/przypisanie.h"
#include "silnik/silnik.h"
#include "silnik_atrapy.h"
#include "teksty/teksty.h"
#include "uklady/kreator.h"
#include "uklady/uklad.h"
#include "uklady/wyb_ukl.h"
#include "wartosci/kanal_u.h"

namespace {

// The same four device types as in the settings tests. The metric and imperial variants of both
// models are run where a test loops.
constexpr int TYPY[] = {K740_METRYCZNY, K740_IMPERIALNY, R740_METRYCZNY, R740_IMPERIALNY};
// Short name for the wizard's title address, used as the element address in opis.
constexpr std::uint32_t TYTUL = TYTUL_KREATORA;

// Returns the label of an element. Its flags are written only when the caller passes somewhere to
// put them.
std::string opis(sett& s, std::uint32_t adres, std::uint8_t* flagi = nullptr) {
  std::uint8_t f = 0;
  std::string e = s.opis_elementu(adres, f);
  if (flagi) *flagi = f;
  return e;
}

// Returns the installation record of system uklad by reference, so the tests see changes the model
// makes after the call.
instalacja& rekord(sett& s, std::uint8_t uklad) {
  return static_cast<Par_UklP*>(static_cast<sett_fp3&>(s).uklady[uklad])->rekord;
}

// Each system owns 18 consecutive value slots, so system u's position p is slot u × 18 + p. For
// example, system 1 position 2 is slot 20. p must be below 18.
Par_KanU* wartosc(sett& s, std::uint8_t uklad, std::uint8_t p) {
  return static_cast<Par_KanU*>(static_cast<sett_fp3&>(s).wartosci[uklad * 18 + p].kanal);
}

// numer is the position, 0 to 17, within a system's 18 values. A stan of 0, the state of a
// default-built entry, marks a position that is not in use.
struct pozycja {
  std::uint8_t numer, stan;
  const char* symbol;
};

struct Uklady : ::testing::Test {
  void SetUp() override { ustaw_jezyk_tekstow(1); }
  RejestrKomunikatow rejestr;
};

// For each device type and case: run the wizard on system B, check the record, check that undo and
// redo restore the exact bytes, then reload and check both sets' 18 value positions.
TEST_F(Uklady, WizardAnswersGiveTheRecordAndTheValuesInUse) {
  struct {
    const char* opis;
    std::initializer_list<std::uint8_t> wybory;
    instalacja rekord;
    std::initializer_list<pozycja> pozycje;  // every position in use; the others do not exist
  } przypadki[] = {
      {"superheated steam, mass flowmeter",
       {4, 0, 0},
       {KOD_PARA_PRZEGRZANA, KOD_BRAK, METODA_MASOWY, METODA_BRAK, JEDEN_PRZEPLYW, FLAGA_PARA},
       {{1, STAN_OBECNA, "PD"},
        {2, STAN_MIERZONA, "qmD"},
        {3, STAN_OBECNA, "qvD"},
        {4, STAN_MIERZONA, "pD"},
        {5, STAN_MIERZONA, "TD"},
        {6, STAN_OBECNA, "roD"},
        {7, STAN_OBECNA, "hD"},
        {16, STAN_UKRYTA_LINIA, "dT"}}},
      {"saturated steam from the pressure, mass flowmeter",
       {4, 1, 0},
       {KOD_PARA_NASYCONA_Z_CISNIENIA, KOD_BRAK, METODA_MASOWY, METODA_BRAK, JEDEN_PRZEPLYW,
        FLAGA_PARA},
       {{1, STAN_OBECNA, "PD"},
        {2, STAN_MIERZONA, "qmD"},
        {3, STAN_OBECNA, "qvD"},
        {4, STAN_MIERZONA, "pD"},
        {5, STAN_OBECNA, "TcD"},
        {6, STAN_OBECNA, "roD"},
        {7, STAN_OBECNA, "hD"}}},
      {"closed loop liquid, heating, volumetric on the return, pressure measured",
       {2, 0, 0, 2, 0},
       {KOD_WODA_Z_CISNIENIEM, KOD_WODA_Z_CISNIENIEM, METODA_BRAK, METODA_OBJETOSCIOWY,
        OBIEG_ZAMKNIETY, FLAGA_GRZANIE},
       {{0, STAN_OBECNA, "P"},
        {2, STAN_OBECNA, "qm"},
        {3, STAN_OBECNA, "qvS"},
        {4, STAN_MIERZONA, "p"},
        {5, STAN_MIERZONA, "TS"},
        {6, STAN_OBECNA, "roS"},
        {7, STAN_OBECNA, "hS"},
        {11, STAN_MIERZONA, "qvR"},
        {12, STAN_MIERZONA, "TR"},
        {13, STAN_OBECNA, "roR"},
        {14, STAN_OBECNA, "hR"},
        {16, STAN_OBECNA, "dT"},
        {17, STAN_OBECNA, "kR"}}},
      {"gas with pressure and temperature measured, mass flowmeter",
       {8, 0, 0, 0},
       {KOD_GAZ_Z_CISNIENIEM_I_TEMPERATURA, KOD_BRAK, METODA_MASOWY, METODA_BRAK, JEDEN_PRZEPLYW,
        0},
       {{1, STAN_OBECNA, "qG"},
        {2, STAN_MIERZONA, "qmG"},
        {3, STAN_OBECNA, "qvG"},
        {4, STAN_MIERZONA, "pG"},
        {5, STAN_MIERZONA, "TG"},
        {6, STAN_OBECNA, "roG"}}},
      {"gas at its nominal pressure and temperature, mass flowmeter",
       {8, 0, 1, 1},
       {KOD_GAZ_NOMINALNY, KOD_BRAK, METODA_MASOWY, METODA_BRAK, JEDEN_PRZEPLYW, 0},
       {{1, STAN_OBECNA, "qG"},
        {2, STAN_MIERZONA, "qmG"},
        {3, STAN_OBECNA, "qvG"},
        {6, STAN_OBECNA, "roG"}}},
      {"one water flow, differential-pressure device, nominal pressure",
       {1, 0, 2, 1},
       {KOD_WODA_CISNIENIE_NOMINALNE, KOD_BRAK, METODA_ZWEZKA, METODA_BRAK, JEDEN_PRZEPLYW,
        FLAGA_PUSTA},
       {{1, STAN_OBECNA, "PW"},
        {2, STAN_OBECNA, "qmW"},
        {3, STAN_OBECNA, "qvW"},
        {5, STAN_MIERZONA, "TW"},
        {6, STAN_OBECNA, "roW"},
        {7, STAN_OBECNA, "hW"},
        {8, STAN_MIERZONA, "dpW"}}},
      {"steam and condensate with different flowrates, pressures equal",
       {6, 0, 1, 2, 0},
       {KOD_PARA_PRZEGRZANA, KOD_WODA_Z_CISNIENIEM, METODA_OBJETOSCIOWY, METODA_ZWEZKA,
        DWA_PRZEPLYWY, FLAGA_PARA},
       {{0, STAN_OBECNA, "P"},
        {1, STAN_OBECNA, "PD"},
        {2, STAN_OBECNA, "qmD"},
        {3, STAN_MIERZONA, "qvD"},
        {4, STAN_MIERZONA, "p"},
        {5, STAN_MIERZONA, "TD"},
        {6, STAN_OBECNA, "roD"},
        {7, STAN_OBECNA, "hD"},
        {9, STAN_OBECNA, "PW"},
        {10, STAN_OBECNA, "qmW"},
        {11, STAN_OBECNA, "qvW"},
        {12, STAN_MIERZONA, "TW"},
        {13, STAN_OBECNA, "roW"},
        {14, STAN_OBECNA, "hW"},
        {15, STAN_MIERZONA, "dpW"},
        {16, STAN_UKRYTA_LINIA, "dT"}}},
  };
  for (int typ : TYPY) {
    for (const auto& p : przypadki) {
      SCOPED_TRACE(testing::Message() << typ << ": " << p.opis);
      auto s = wczytany(typ);
      constexpr std::uint8_t UKLAD = 1;
      const bajty przed = s->zapisz();
      // ASSERT, because cd_zamknij_przebuduj is the result of a changed installation. Without it,
      // the record and value checks below would test nothing.
      ASSERT_EQ(kreator(*s, UKLAD, p.wybory), cd_zamknij_przebuduj);
      EXPECT_EQ(rekord(*s, UKLAD), p.rekord);
      const bajty zapis = s->zapisz();
      // One undo must give back the bytes from before the wizard, and one redo the bytes right
      // after it.
      EXPECT_NE(s->komenda(KOM_COFNIJ), 0);
      EXPECT_EQ(s->zapisz(), przed);
      EXPECT_NE(s->komenda(KOM_PONOW), 0);
      EXPECT_EQ(s->zapisz(), zapis);
      auto wczytane = wczytaj_ustawienia(zapis);
      ASSERT_TRUE(wczytane);
      EXPECT_EQ(wczytane->zapisz(), zapis);
      EXPECT_EQ(rekord(*wczytane, UKLAD), p.rekord);
      for (sett* z : {s.get(), wczytane.get()}) {
        // Positions a case does not list keep the zero state of the default-built entry, so they
        // must not exist in the model.
        std::array<pozycja, 18> oczekiwane{};
        for (const pozycja& q : p.pozycje) oczekiwane[q.numer] = q;
        for (std::uint8_t n = 0; n < 18; ++n) {
          Par_KanU* k = wartosc(*z, UKLAD, n);
          EXPECT_EQ(k->stan_, oczekiwane[n].stan) << int(n);
          // Symbols are checked only for listed positions, since a position not in use has none to
          // compare.
          if (oczekiwane[n].stan) {
            EXPECT_EQ(k->symbol(), oczekiwane[n].symbol) << int(n);
          }
        }
        // Other systems stay unconfigured.
        EXPECT_TRUE(rekord(*z, 0).pusta());
      }
      // No case may raise a message on any type, so the register is never cleared in this loop.
      EXPECT_TRUE(rejestr.komunikaty.empty());
    }
  }
}

TEST_F(Uklady, TheReportListsEachQuestionWithItsAnswer) {
  for (int typ : TYPY) {
    auto s = wczytany(typ);
    // Saturated steam computed from the pressure, with a mass flowmeter, in system A.
    ASSERT_EQ(kreator(*s, 0, {4, 1, 0}), cd_zamknij_przebuduj);
    const std::string raport = s->raport();
    // Each wizard question sits on one line followed by " -> " and the chosen answer, in the order
    // asked. The settings, starting with "Ref pres", come right after the installation block.
    EXPECT_NE(raport.find("    A.[No tag]\r\n"
                          "      Installation\r\n"
                          "        Choose the type of measurement and installation. -> The flow "
                          "and heat of steam\r\n"
                          "        Is the steam superheated or saturated? -> SATURATED, its "
                          "properties computed based on the PRESSURE\r\n"
                          "        How the steam flowrate is measured? -> With a MASS "
                          "flowmeter\r\n"
                          "      Ref pres = "),
              std::string::npos)
        << raport;
  }
}

// A wizard text goes on one report line after what the line holds already.
TEST(JednaLinia, BreaksJoinAHyphenatedWordOrBecomeSpaces) {
  // The cases: a newline becomes a space, a hyphen right before a newline joins the word halves,
  // leading, trailing and doubled newlines each give a space, and a hyphen already in the target
  // is kept.
  const struct {
    std::string przed;
    const char* tekst;
    std::string wynik;
  } przypadki[] = {
      {"", "How the steam\nflowrate is measured?", "How the steam flowrate is measured?"},
      {"", "super-\nheated", "superheated"},
      {"", "\nA\n", " A "},
      {"-> ", "A\n\nB", "-> A  B"},
      {"Q -", "\nA", "Q - A"},  // a hyphen the line held before the text stays
  };
  for (const auto& p : przypadki) {
    std::string cel = p.przed;
    dopisz_jedna_linia(cel, p.tekst);
    EXPECT_EQ(cel, p.wynik) << p.tekst;
    // jedna_linia has no existing line to append to, so it is compared only for the cases that
    // start from an empty target.
    if (p.przed.empty()) {
      EXPECT_EQ(jedna_linia(p.tekst), p.wynik) << p.tekst;
    }
  }
}

TEST_F(Uklady, TheDialogShowsTheQuestionAnswersAndButtons) {
  auto s = wczytany(K740_METRYCZNY);
  // instalacja_ukladu(2) is the installation line of system C. Its label and hint are shown before
  // the wizard opens.
  EXPECT_EQ(opis(*s, instalacja_ukladu(2)), "Configure the installation");
  EXPECT_EQ(s->podpowiedz(instalacja_ukladu(2)),
            "Enter basic information on the installation using a wizzard.");
  ASSERT_EQ(s->klik(instalacja_ukladu(2), false), OKNO_KREATORA);
  EXPECT_EQ(opis(*s, TYTUL), "MAIN APPLICATION C");
  EXPECT_EQ(opis(*s, PYTANIE), "Choose the type of measurement and installation.");
  // 255 is a marker: seeing 0 afterwards proves that lista_wyboru wrote the selected index.
  std::uint8_t indeks = 255;
  const auto lista = s->lista_wyboru(indeks);
  ASSERT_EQ(lista.size(), 9u);
  EXPECT_EQ(lista[3],
            "The flows and delta heat of a liquid in an installation with different supply and "
            "return flowrates");
  EXPECT_EQ(indeks, 0);
  std::uint8_t flagi = 0;
  EXPECT_EQ(opis(*s, WSTECZ, &flagi), "BACK");
  // BACK is shown but inactive on the first question, and becomes active from the second question
  // on.
  EXPECT_EQ(flagi & FLAGA_AKTYWNY, 0);
  // "None" finishes at once; any other first answer has a next step.
  EXPECT_EQ(opis(*s, DALEJ), "COMPLETE");
  // Answer 8 is gas. Answer 0 at the flow step is the mass flowmeter, which leads to the question
  // about measuring pressure.
  s->wybierz(PYTANIE, 8);
  EXPECT_EQ(opis(*s, DALEJ), "NEXT");
  s->klik(DALEJ, false);
  EXPECT_EQ(opis(*s, WSTECZ, &flagi), "BACK");
  EXPECT_EQ(flagi & FLAGA_AKTYWNY, FLAGA_AKTYWNY);
  EXPECT_EQ(opis(*s, PYTANIE), "How the gas flowrate is measured?");
  s->wybierz(PYTANIE, 0);
  s->klik(DALEJ, false);
  EXPECT_EQ(opis(*s, PYTANIE), "Is the gas pressure measured?");
  EXPECT_EQ(s->lista_wyboru(indeks),
            (std::vector<std::string>{"Yes.", "No. A NOMINAL value is to be assumed."}));
}

TEST_F(Uklady, BackThenAnotherAnswerForgetsTheLaterOnes) {
  auto s = wczytany(R740_METRYCZNY);
  ASSERT_EQ(s->klik(instalacja_ukladu(0), false), OKNO_KREATORA);
  // Steam, saturated from the temperature, and at the flow step volumetric.
  s->wybierz(PYTANIE, 4);
  s->klik(DALEJ, false);
  s->wybierz(PYTANIE, 2);
  s->klik(DALEJ, false);
  s->wybierz(PYTANIE, 1);
  // Back without a new answer keeps the later answers for going forward again.
  s->klik(WSTECZ, false);
  s->klik(WSTECZ, false);
  s->klik(DALEJ, false);
  EXPECT_EQ(opis(*s, PYTANIE), "Is the steam superheated or saturated?");
  std::uint8_t indeks = 255;
  s->lista_wyboru(indeks);
  EXPECT_EQ(indeks, 2);
  s->klik(DALEJ, false);
  EXPECT_EQ(opis(*s, PYTANIE), "How the steam flowrate is measured?");
  s->lista_wyboru(indeks);
  // The flow step also kept its answer 1, chosen before going back.
  EXPECT_EQ(indeks, 1);
  s->klik(WSTECZ, false);
  // A different first answer forgets them.
  s->klik(WSTECZ, false);
  // A new first answer, gas instead of steam, drops the stored steam answers. The gas flow step
  // starts again at its default 0.
  s->wybierz(PYTANIE, 8);
  s->klik(DALEJ, false);
  EXPECT_EQ(opis(*s, PYTANIE), "How the gas flowrate is measured?");
  s->lista_wyboru(indeks);
  EXPECT_EQ(indeks, 0);
  // Three Nexts accept the defaults at the flow, pressure and temperature steps and finish the
  // wizard.
  for (int i = 0; i < 3; ++i) s->klik(DALEJ, false);
  EXPECT_EQ(rekord(*s, 0), (instalacja{KOD_GAZ_Z_CISNIENIEM_I_TEMPERATURA, KOD_BRAK, METODA_MASOWY,
                                       METODA_BRAK, JEDEN_PRZEPLYW, 0}));
  // The stored answers hold only the gas path, {8, 0, 0, 0}, with nothing left from the steam
  // answers.
  EXPECT_EQ(static_cast<Par_WybUkl*>(fp3(s).uklady[0]->dziecko(0))->odpowiedzi,
            (odpowiedzi_kreatora{8, 0, 0, 0}));
}

TEST_F(Uklady, CancellingOrCompletingUnchangedLeavesTheSetAsItWas) {
  for (int typ : TYPY) {
    auto s = wczytany(typ);
    // Water at its defaults is installed first, so later runs have a configured system to compare
    // against.
    ASSERT_EQ(kreator(*s, 0, {1, 0, 0, 0}), cd_zamknij_przebuduj);
    const bajty przed = s->zapisz();
    ASSERT_EQ(s->klik(instalacja_ukladu(0), false), OKNO_KREATORA);
    s->wybierz(PYTANIE, 8);
    s->klik(DALEJ, false);
    s->wybierz(PYTANIE, 1);
    // Closing the window in the middle of new answers returns cd_zamknij and leaves every byte as
    // it was.
    EXPECT_EQ(s->komenda(KOM_ZAMKNIJ_OKNO), cd_zamknij);
    EXPECT_EQ(s->zapisz(), przed);
    // The same answers again change nothing either.
    EXPECT_EQ(kreator(*s, 0, {1, 0, 0, 0}), cd_zamknij);
    EXPECT_EQ(s->zapisz(), przed);
  }
}

TEST_F(Uklady, AWizardRunIsOneUndoStep) {
  auto s = wczytany(K740_IMPERIALNY);
  const bajty przed = s->zapisz();
  // Gas at its nominal pressure and temperature, in system B, on an imperial K740.
  ASSERT_EQ(kreator(*s, 1, {8, 1, 1, 1}), cd_zamknij_przebuduj);
  const bajty po = s->zapisz();
  EXPECT_EQ(rekord(*s, 1).kod1, KOD_GAZ_NOMINALNY);
  // One undo takes back the whole run: the bytes, the empty record and the absent value at
  // position 1 together.
  EXPECT_NE(s->komenda(KOM_COFNIJ), 0);
  EXPECT_EQ(s->zapisz(), przed);
  EXPECT_TRUE(rekord(*s, 1).pusta());
  EXPECT_EQ(wartosc(*s, 1, 1)->stan_, STAN_BRAK);
  EXPECT_NE(s->komenda(KOM_PONOW), 0);
  EXPECT_EQ(s->zapisz(), po);
  EXPECT_EQ(wartosc(*s, 1, 1)->symbol(), "qG");
}

TEST_F(Uklady, MeasuredValuesKeepTheirInputsThroughAReconfiguration) {
  for (int typ : TYPY) {
    auto s = wczytany(typ);
    ASSERT_EQ(kreator(*s, 0, {4, 0, 0}), cd_zamknij_przebuduj);  // superheated, mass
    Par_Przyp& przyp = *fp3(s).przyp;
    // Value positions within the system: mass flow 2, pressure 4 and temperature 5, as in the
    // superheated-steam row of the first test.
    constexpr std::uint8_t QM = 2, P = 4, T = 5;
    przyp.przypisz(QM, 0);
    przyp.przypisz(P, 1);
    // Each measured value gets its own input (0, 1 and 6) before the reconfigurations.
    przyp.przypisz(T, 6);
    // Saturated from the pressure: the temperature is computed now and leaves its input.
    ASSERT_EQ(kreator(*s, 0, {4, 1, 0}), cd_zamknij_przebuduj);
    EXPECT_EQ(przyp.wejscie(QM), 0);
    EXPECT_EQ(przyp.wejscie(P), 1);
    EXPECT_EQ(przyp.wejscie(T), BRAK_WEJSCIA);
    // A volumetric flowmeter: the mass flow is computed.
    ASSERT_EQ(kreator(*s, 0, {4, 1, 1}), cd_zamknij_przebuduj);
    // The mass flow is computed with a volumetric flowmeter, so it loses input 0, while the
    // pressure keeps input 1.
    EXPECT_EQ(przyp.wejscie(QM), BRAK_WEJSCIA);
    EXPECT_EQ(przyp.wejscie(P), 1);
    const bajty zapis = s->zapisz();
    // The reloaded assignments must save to the same bytes.
    EXPECT_EQ(wczytaj_ustawienia(zapis)->zapisz(), zapis);
  }
}

TEST_F(Uklady, AnAuxiliaryValueWhoseSymbolTheNewInstallationTakesRefusesTheChange) {
  for (int typ : TYPY) {
    auto s = wczytany(typ);
    // An additional value "TD" in application A, through the add-value dialog.
    ASSERT_EQ(s->klik(A(32, 0, 0, 5), false), 58);
    s->wpisz(A(58, 0, 0, 4), "TD", 0, 0);
    ASSERT_EQ(s->klik(A(58, 0, 0, 11), false), cd_zamknij_przebuduj);
    const bajty przed = s->zapisz();
    // Superheated steam in A would create a value named TD, as in the first test. The run is
    // refused with cd_zamknij and exactly one message, and the set and A's record stay unchanged.
    EXPECT_EQ(kreator(*s, 0, {4, 0, 0}), cd_zamknij);
    ASSERT_EQ(rejestr.komunikaty.size(), 1u);
    EXPECT_EQ(rejestr.komunikaty[0].tekst,
              "The symbol of the auxiliary value\nnow overlaps with the symbol of a value in the "
              "new installation.");
    EXPECT_EQ(s->zapisz(), przed);
    EXPECT_TRUE(rekord(*s, 0).pusta());
    // In another system the symbol is free.
    EXPECT_EQ(kreator(*s, 1, {4, 0, 0}), cd_zamknij_przebuduj);
    EXPECT_EQ(rejestr.komunikaty.size(), 1u);
    rejestr.komunikaty.clear();
  }
}

TEST_F(Uklady, AMediumOfTheMemoryIsChosenOrImportedAtTheMediumStep) {
  auto s = wczytany(K740_METRYCZNY);
  ASSERT_EQ(s->klik(instalacja_ukladu(0), false), OKNO_KREATORA);
  // A liquid, whose next step chooses the medium from the memory.
  s->wybierz(PYTANIE, 1);  // a liquid
  s->klik(DALEJ, false);
  EXPECT_EQ(opis(*s, PYTANIE), "Choose a medium.");
  std::uint8_t indeks = 255;
  auto lista = s->lista_wyboru(indeks);
  ASSERT_EQ(lista, (std::vector<std::string>{"Water", "Add on a new medium from a file."}));
  // Choosing the last entry changes Next to ADD ON, and clicking it returns cd_plik, asking for a
  // file to import.
  s->wybierz(PYTANIE, 1);
  EXPECT_EQ(opis(*s, DALEJ), "ADD ON");
  ASSERT_EQ(s->klik(DALEJ, false), cd_plik);
  // The header line names the medium Oil with the id K. The record stores that id, and the
  // temperature symbol carries it.
  const std::string plik = "#medium Oil K\n20 850.5  100 800\n#\n20 40 100 200\n";
  s->importuj(bajty(plik.begin(), plik.end()));
  EXPECT_EQ(opis(*s, PYTANIE), "Choose a medium.");
  lista = s->lista_wyboru(indeks);
  ASSERT_EQ(lista, (std::vector<std::string>{"Water", "Oil", "Add on a new medium from a file."}));
  // After the import the list gains Oil before the add entry, and Oil is selected.
  EXPECT_EQ(indeks, 1);
  EXPECT_EQ(opis(*s, DALEJ), "NEXT");
  s->klik(DALEJ, false);
  s->wybierz(PYTANIE, 1);  // volumetric: a medium other than water finishes here
  EXPECT_EQ(opis(*s, DALEJ), "COMPLETE");
  ASSERT_EQ(s->klik(DALEJ, false), cd_zamknij_przebuduj);
  // The first record code holds the medium id 'K'. The temperature symbol becomes TK, where water
  // gave TW, and a medium other than water has no pressure value at position 4.
  EXPECT_EQ(rekord(*s, 0), (instalacja{'K', KOD_BRAK, METODA_OBJETOSCIOWY, METODA_BRAK,
                                       JEDEN_PRZEPLYW, FLAGA_PUSTA}));
  EXPECT_EQ(wartosc(*s, 0, 5)->symbol(), "TK");
  EXPECT_EQ(wartosc(*s, 0, 4)->stan_, STAN_BRAK);
  EXPECT_NE(s->raport().find("Choose a medium. -> Oil\r\n"), std::string::npos);
  // A medium a system uses stays in the memory.
  const bajty przed = s->zapisz();
  rejestr.komunikaty.clear();
  // A right-click on the medium's entry returns cd_menu. The context command then tries to remove
  // it and must be refused with one message and no change.
  ASSERT_EQ(s->klik(A(55, 1, 1, 3), true), cd_menu);
  s->komenda(KOM_KONTEKST);
  ASSERT_EQ(rejestr.komunikaty.size(), 1u);
  EXPECT_EQ(rejestr.komunikaty[0].tekst,
            "This medium cannot be removed, for it is currently in use.");
  EXPECT_EQ(s->zapisz(), przed);
}

TEST_F(Uklady, StoredAnswersAStepDoesNotHaveReadAsItsDefault) {
  struct {
    odpowiedzi_kreatora zapisane, poprawione;
    instalacja rekord;
  } przypadki[] = {
      // Steam whose state answer is past the list: superheated.
      {{4, 9, 0, 7},
       {4, 0, 0},
       {KOD_PARA_PRZEGRZANA, KOD_BRAK, METODA_MASOWY, METODA_BRAK, JEDEN_PRZEPLYW, FLAGA_PARA}},
      // A first answer past the list: no installation.
      {{200, 3, 3}, {}, {}},
      // A medium id the memory does not hold: water.
      {{1, 'Q', 1, 0, 5},
       {1, 0, 1, 0},
       {KOD_WODA_Z_CISNIENIEM, KOD_BRAK, METODA_OBJETOSCIOWY, METODA_BRAK, JEDEN_PRZEPLYW,
        FLAGA_PUSTA}},
  };
  for (const auto& p : przypadki) {
    // Each case writes its answers over the start of system C's block in the loaded image, then
    // powiaz reads the image again as a load would.
    auto s = wczytany(R740_IMPERIALNY);
    s->typ_urzadzenia();  // the set the model works on
    // The answers lead the system's block of the image, which is read as a load reads it.
    sett_fp3& u = fp3(s);
    std::copy(p.zapisane.begin(), p.zapisane.end(),
              u.obraz_ustawien.begin() + std::ptrdiff_t(u.uklady[2]->poczatek_bloku));
    u.powiaz();
    auto* w = static_cast<Par_WybUkl*>(u.uklady[2]->dziecko(0));
    EXPECT_EQ(rekord(*s, 2), p.rekord);
    // Value position 2 exists exactly when the corrected answers give an installation.
    EXPECT_EQ(wartosc(*s, 2, 2)->stan_ != STAN_BRAK, !p.rekord.pusta());
    // The stored answers are corrected to the ones the steps read: {4, 9, 0, 7} becomes {4, 0, 0},
    // and {1, 'Q', 1, 0, 5} becomes {1, 0, 1, 0}, with medium 0, water.
    EXPECT_EQ(w->odpowiedzi, p.poprawione);
    // Completing the wizard on those answers is no change (the result of a change is 7).
    ASSERT_EQ(s->klik(instalacja_ukladu(2), false), OKNO_KREATORA);
    std::uint8_t wynik = 0;
    // At most ten Nexts are tried, so a wizard that never finishes fails the check below instead
    // of looping forever.
    for (int i = 0; i < 10 && wynik != cd_zamknij && wynik != cd_zamknij_przebuduj; ++i)
      wynik = s->klik(DALEJ, false);
    EXPECT_EQ(wynik, cd_zamknij);
    EXPECT_EQ(rekord(*s, 2), p.rekord);
  }
}

}  // namespace

namespace {

// The set's own wizard: a new set whose system A is configured at the first step walks, with
// Next, through A's settings and each of its values before the steps after them.
TEST_F(Uklady, TheSetsWizardVisitsAConfiguredSystemAndItsValues) {
  for (int typ : TYPY) {
    SCOPED_TRACE(typ);
    auto s = nowe_ustawienia(typ);
    // Water with a differential-pressure device is installed in system A of a new set, before the
    // set's own wizard steps forward.
    ASSERT_EQ(kreator(*s, 0, {1, 0, 2, 0}), cd_zamknij_przebuduj);  // water, dp device
    // The first step's sections are recorded first. Each Next that returns non-zero adds the
    // sections of the step it reaches.
    std::vector<bajty> kroki{s->lista_sekcji()};
    while (s->komenda(KOM_KREATOR_DALEJ) != 0) kroki.push_back(s->lista_sekcji());
    // Water's settings and its flow element (a KOBA at first); the values, those in use with
    // thresholds, flows and powers with totalisers too; the inputs, archives and display.
    // clang-format off
    const std::vector<bajty> oczekiwane = {
        {20}, {22}, {25, 45},
        {33, 35, 39, 40}, {33, 35, 39, 40}, {33, 35, 39, 40}, {33, 34, 39}, {33, 34, 39},
        {33, 35}, {33, 35}, {33, 34},
        {41, 42}, {52}, {53}, {54}, {55}};
    // clang-format on
    EXPECT_EQ(kroki, oczekiwane);
  }
}

}  // namespace
