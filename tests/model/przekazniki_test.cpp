// The relay outputs: their modes and active states on the relays screen, the alarm and control
// choices of thresholds that use them, the relays' logical formulas and the image of them all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elementy.h"
#include "formuly/par_form.h"
#include "komunikaty_rejestr.h"
#include "kreator_testowy.h"
#include "model/sett.h"
#include "przekazniki/przekazniki.h"
#include "silnik/silnik.h"
#include "silnik_atrapy.h"
#include "teksty/komunikaty.h"
#include "teksty/teksty.h"

namespace {

constexpr int TYPY[] = {K740_METRYCZNY, K740_IMPERIALNY, R740_METRYCZNY, R740_IMPERIALNY};

// The elements of relay r (1-4) on the relays screen.
constexpr std::uint32_t tryb(std::uint8_t r) {
  return A(50, 0, r, 3);
}
constexpr std::uint32_t aktywny(std::uint8_t r) {
  return A(50, 0, r, 4);
}
constexpr std::uint32_t sumator(std::uint8_t r) {
  return A(50, 0, r, 5);
}
constexpr std::uint32_t waga(std::uint8_t r) {
  return A(50, 0, r, 6);
}
// Threshold 1 of the value on the screen: its mode, alarm and control choices; totaliser 1.
constexpr std::uint32_t TRYB_PROGU = A(39, 0, 1, 3), ALARM = A(39, 0, 1, 6),
                        STEROWANIE = A(39, 0, 1, 7), SUMATOR_1 = A(40, 0, 1, 3);

const std::vector<std::string> TRYBY = {"Off", "Latched", "Non-latched", "Pulse out"};
constexpr std::uint8_t WYLACZONY = 0, ZATRZASK = 1, BEZ_ZATRZASKU = 2, IMPULSY = 3;

// An element counts as shown when its flags carry FLAGA_AKTYWNY; the tests below use this to check
// which relay fields a mode offers.
bool widoczny(sett& s, std::uint32_t adres) {
  return (flagi(s, adres) & FLAGA_AKTYWNY) != 0;
}

struct Przekazniki : ::testing::Test {
  // The expected texts in these tests are the ones produced with language 1 selected.
  void SetUp() override { ustaw_jezyk_tekstow(1); }

  // Relay r (1-4) of set `s`, which becomes the current one.
  static Par_Pk& pk(sett& s, std::uint8_t r) {
    s.typ_urzadzenia();
    // Relays are numbered from 1 but children from 0, so relay 3 is child 2. The cast assumes the
    // set is a sett_fp3.
    return *static_cast<Par_Pk*>(static_cast<sett_fp3&>(s).m_pk->dziecko(std::uint8_t(r - 1)));
  }

  // Collects every message raised during a test. Tests check its komunikaty list and set odpowiedz
  // as the answer to yes/no questions.
  RejestrKomunikatow rejestr;
};

// Each case sets relay 3 to one mode. Only Latched and Non-latched show the active state, and only
// Pulse out shows the totaliser and weight. Every mode except Off adds its name to the output's
// name, puts that name in the report and marks a relay output as used.
TEST_F(Przekazniki, EachModeShowsItsElementsAndNamesTheOutput) {
  struct {
    std::uint8_t tryb;
    bool aktywny, sumator, nazwa_w_raporcie;
    const char* nazwa;
  } przypadki[] = {
      {WYLACZONY, false, false, false, "Output RL3"},
      {ZATRZASK, true, false, true, "Output RL3 [Latched]"},
      {BEZ_ZATRZASKU, true, false, true, "Output RL3 [Non-latched]"},
      {IMPULSY, false, true, true, "Output RL3 [Pulse out]"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    auto s = wczytany(K740_METRYCZNY);
    // The formula mode is never offered.
    EXPECT_EQ(lista(*s, tryb(3)), TRYBY);
    wybierz_opisany(*s, tryb(3), p.tryb);
    EXPECT_EQ(wartosc(*s, tryb(3)), TRYBY[p.tryb]);
    std::string nazwa;
    pk(*s, 3).nazwa(nazwa);
    EXPECT_EQ(nazwa, p.nazwa);
    EXPECT_EQ(widoczny(*s, aktywny(3)), p.aktywny);
    EXPECT_EQ(widoczny(*s, sumator(3)), p.sumator);
    EXPECT_EQ(widoczny(*s, waga(3)), p.sumator);
    EXPECT_EQ(s->raport().find(std::string(p.nazwa) + "\r\n") != std::string::npos,
              p.nazwa_w_raporcie);
    // This takes no set, and is checked right after the mode change on the fresh set s.
    EXPECT_EQ(wyjscie_pk_w_uzyciu(), p.tryb != WYLACZONY);
  }
}

TEST_F(Przekazniki, ANonLatchedOutputCannotPulse) {
  auto s = wczytany(R740_METRYCZNY);
  wybierz_opisany(*s, tryb(1), ZATRZASK);
  EXPECT_EQ(lista(*s, aktywny(1)), (std::vector<std::string>{"Closed", "Open", "Pulsing"}));
  wybierz_opisany(*s, aktywny(1), 2);
  EXPECT_EQ(wartosc(*s, aktywny(1)), "Pulsing");

  // Non-latched offers no Pulsing, so the earlier Pulsing choice falls back to Closed, and this
  // raises no message.
  wybierz_opisany(*s, tryb(1), BEZ_ZATRZASKU);
  EXPECT_EQ(lista(*s, aktywny(1)), (std::vector<std::string>{"Closed", "Open"}));
  EXPECT_EQ(wartosc(*s, aktywny(1)), "Closed");
  EXPECT_TRUE(rejestr.komunikaty.empty());
}

TEST_F(Przekazniki, AThresholdsAlarmTakesTheRelayAndKeepsItsMode) {
  auto s = zestaw_pary(K740_METRYCZNY);
  // Threshold mode position 0 gives High here.
  ASSERT_EQ(wybierz_opisany(*s, TRYB_PROGU, 0), cd_odswiez_ramke);  // High
  // A pulse output signals nothing.
  wybierz_opisany(*s, tryb(4), IMPULSY);
  // RL4 is missing because it is in pulse mode. Positions run None 0, Message only 1, RL1 2, RL2
  // 3, RL3 4, so position 3 below picks RL2.
  EXPECT_EQ(lista(*s, ALARM),
            (std::vector<std::string>{"None", "Message only", "RL1", "RL2", "RL3"}));
  EXPECT_EQ(wybierz_opisany(*s, ALARM, 3), cd_przebuduj);  // RL2, its first use
  EXPECT_EQ(wartosc(*s, ALARM), "RL2");
  // Taking an unused relay for the alarm sets its mode to Latched.
  EXPECT_EQ(wartosc(*s, tryb(2)), "Latched");
  // A relay that signals does no control.
  EXPECT_EQ(lista(*s, STEROWANIE), (std::vector<std::string>{"None", "RL1", "RL3"}));

  // The saved bytes are kept to prove that the refused mode change below leaves the set unchanged.
  const bajty przed = s->zapisz();
  wybierz_opisany(*s, tryb(2), WYLACZONY);
  ASSERT_EQ(rejestr.komunikaty.size(), 1u);
  EXPECT_EQ(rejestr.komunikaty[0].tekst,
            "The mode cannot be changed, for this output is already used for signalling. To "
            "change the mode, first unassign this output from every event.");
  EXPECT_EQ(wartosc(*s, tryb(2)), "Latched");
  EXPECT_EQ(s->zapisz(), przed);

  // Switching the threshold off frees the relay.
  wybierz_opisany(*s, TRYB_PROGU, 0);
  EXPECT_EQ(wartosc(*s, TRYB_PROGU), "Off");
  wybierz_opisany(*s, tryb(2), WYLACZONY);
  EXPECT_EQ(wartosc(*s, tryb(2)), "Off");
  // Still one message, so freeing the relay let this change through without a refusal.
  EXPECT_EQ(rejestr.komunikaty.size(), 1u);
}

TEST_F(Przekazniki, AControlChoiceCountsOnceAndIsReleasedByAnother) {
  auto s = zestaw_pary(K740_METRYCZNY);
  wybierz_opisany(*s, TRYB_PROGU, 0);
  // Taking RL1 for control makes it Non-latched and counts one use on its mode.
  EXPECT_EQ(wybierz_opisany(*s, STEROWANIE, 1), cd_przebuduj);  // RL1
  EXPECT_EQ(wartosc(*s, tryb(1)), "Non-latched");
  EXPECT_EQ(pk(*s, 1).tryb().uzycia, 1);
  // Moving to RL3 leaves RL1 unused and changeable.
  EXPECT_EQ(wybierz_opisany(*s, STEROWANIE, 3), cd_przebuduj);
  EXPECT_EQ(pk(*s, 1).tryb().uzycia, 0);
  EXPECT_EQ(pk(*s, 3).tryb().uzycia, 1);
  wybierz_opisany(*s, tryb(1), WYLACZONY);
  EXPECT_EQ(wartosc(*s, tryb(1)), "Off");
  EXPECT_EQ(rejestr.komunikaty.size(), 0u);

  // The loaded set counts the same uses.
  auto w = wczytaj_ustawienia(s->zapisz());
  ASSERT_TRUE(w);
  EXPECT_EQ(pk(*w, 1).tryb().uzycia, 0);
  EXPECT_EQ(pk(*w, 3).tryb().uzycia, 1);
  wybierz_opisany(*w, tryb(3), WYLACZONY);
  ASSERT_EQ(rejestr.komunikaty.size(), 1u);
  EXPECT_NE(rejestr.komunikaty[0].tekst.find("used for control."), std::string::npos);
}

TEST_F(Przekazniki, ARelayFormulaIsLogical) {
  auto s = wczytany(K740_METRYCZNY);
  Par_Form& f = pk(*s, 2).formula();
  // A valid formula "1" returns code 0 and is stored. The rejected "2" and empty text return
  // nonzero codes and leave the stored formula as "1".
  EXPECT_EQ(f.zapisz("1").kod, 0);
  EXPECT_EQ(f.kod(), kod_formuly("1"));
  EXPECT_EQ(f.zapisz("2").kod, 14);
  EXPECT_EQ(f.zapisz("").kod, 15);
  EXPECT_EQ(f.kod(), kod_formuly("1"));
}

// The formula mode comes only with a loaded set; leaving it drops the formula when asked.
TEST_F(Przekazniki, LeavingTheFormulaModeAsksToDropTheFormula) {
  {
    SCOPED_TRACE("the default formula");
    auto s = wczytany(K740_IMPERIALNY);
    // The formula mode is not among the four choices, so it is set on the parameter directly. The
    // root is synchronised before the set is saved and reloaded.
    pk(*s, 4).tryb().wybrana = Par_TrPk::FORMULA;
    fp3(s).korzen->synchronizuj();
    auto w = wczytaj_ustawienia(s->zapisz());
    ASSERT_TRUE(w);
    // With only the default formula "0" in place, leaving the mode asks nothing.
    ASSERT_EQ(pk(*w, 4).formula().kod(), kod_formuly("0"));
    wybierz_opisany(*w, tryb(4), ZATRZASK);
    EXPECT_TRUE(rejestr.komunikaty.empty());
    EXPECT_EQ(wartosc(*w, tryb(4)), "Latched");
  }
  for (bool tak : {false, true}) {
    SCOPED_TRACE(tak);
    auto s = wczytany(K740_IMPERIALNY);
    ASSERT_EQ(pk(*s, 4).formula().zapisz("1").kod, 0);
    pk(*s, 4).tryb().wybrana = Par_TrPk::FORMULA;
    fp3(s).korzen->synchronizuj();
    auto w = wczytaj_ustawienia(s->zapisz());
    ASSERT_TRUE(w);
    // The formula mode shows as "---", both on screen and in the report.
    EXPECT_EQ(wartosc(*w, tryb(4)), "---");
    EXPECT_NE(
        w->raport().find(
            "Relay outputs\r\n    Output RL4 [---]\r\n      Mode -> ---\r\n      Formula -> 1\r\n"),
        std::string::npos);
    // The list still holds only the four modes, so any choice leaves the formula mode.
    EXPECT_EQ(lista(*w, tryb(4)), TRYBY);

    // This is the answer given to the yes/no question. Yes switches to Latched and resets the
    // formula to "0". No keeps "---" and formula "1".
    rejestr.odpowiedz = tak;
    rejestr.komunikaty.clear();
    wybierz_opisany(*w, tryb(4), ZATRZASK);
    ASSERT_EQ(rejestr.komunikaty.size(), 1u);
    EXPECT_EQ(rejestr.komunikaty[0].rodzaj, KOMUNIKAT_TAK_NIE);
    EXPECT_EQ(wartosc(*w, tryb(4)), tak ? "Latched" : "---");
    EXPECT_EQ(pk(*w, 4).formula().kod(), kod_formuly(tak ? "0" : "1"));
  }
}

// Everything set is saved and read back as it was, on every device type.
TEST_F(Przekazniki, SaveAndLoadKeepEveryByte) {
  // Each of the four device types goes through the same settings.
  for (int typ : TYPY) {
    SCOPED_TRACE(typ);
    auto s = zestaw_pary(typ);
    wybierz_opisany(*s, TRYB_PROGU, 1);  // Low
    wybierz_opisany(*s, ALARM, 4);       // RL3
    wybierz_opisany(*s, aktywny(3), 1);  // Open
    wybierz_opisany(*s, SUMATOR_1, 2);
    wybierz_opisany(*s, tryb(1), IMPULSY);
    wybierz_opisany(*s, sumator(1), 0);
    wybierz_opisany(*s, waga(1), 5);  // 0.1
    wybierz_opisany(*s, tryb(2), BEZ_ZATRZASKU);
    ASSERT_EQ(pk(*s, 2).formula().zapisz("1").kod, 0);
    EXPECT_NE(wartosc(*s, sumator(1)), "None");

    const bajty plik = s->zapisz();
    auto w = wczytaj_ustawienia(plik);
    ASSERT_TRUE(w);
    // Saving the loaded set must give the same bytes, and its report must match too.
    EXPECT_EQ(w->zapisz(), plik);
    EXPECT_EQ(w->raport(), s->raport());
    EXPECT_EQ(wartosc(*w, aktywny(3)), "Open");
    EXPECT_EQ(wartosc(*w, waga(1)), "0.1");
    EXPECT_EQ(wartosc(*w, sumator(1)), wartosc(*s, sumator(1)));
    // After loading, the alarm's use of RL3 is counted once.
    EXPECT_EQ(pk(*w, 3).tryb().uzycia, 1);
  }
}

}  // namespace
