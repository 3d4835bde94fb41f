// The inputs: the menu of the assigned ones, the items each mode shows, the mode refusals, the
// range a flow element gives an input and the image of all twelve.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include <string>
#include <vector>

#include "elementy.h"
#include "jednostki/jednostki.h"
#include "jednostki/par_jedn.h"
#include "komunikaty_rejestr.h"
#include "kreator_testowy.h"
#include "model/sett.h"
#include "parametry/przypisanie.h"
#include "silnik/silnik.h"
#include "silnik_atrapy.h"
#include "teksty/teksty.h"
#include "uklady/zwezka.h"
#include "wartosci/wartosci.h"
#include "wejscia/liscie_wejscia.h"
#include "wejscia/menu_wejsc.h"
#include "wejscia/wejscie.h"

namespace {

constexpr int TYPY[] = {K740_METRYCZNY, K740_IMPERIALNY, R740_METRYCZNY, R740_IMPERIALNY};
// Values of system A measuring superheated steam with a mass flowmeter.
constexpr std::uint8_t QM = 2, P = 4, T = 5;
// Inputs 1, 7 and 10: a current, a resistance and a digital one.
constexpr std::uint8_t WE1 = 0, WE7 = 6, WE10 = 9;

// Elements of the inputs screen; its page is the input's number from 1.
constexpr std::uint32_t litera(std::uint8_t n) {
  return A(42, 0, std::uint8_t(n + 1), 0);
}
constexpr std::uint32_t tryb(std::uint8_t n) {
  return A(42, 0, std::uint8_t(n + 1), 3);
}
constexpr std::uint32_t poczatek_zakresu(std::uint8_t n) {
  return A(42, 0, std::uint8_t(n + 1), 17);
}
constexpr std::uint32_t koniec_zakresu(std::uint8_t n) {
  return A(42, 0, std::uint8_t(n + 1), 18);
}

std::string opis(sett& s, std::uint32_t adres) {
  std::uint8_t flagi = 0;
  return s.opis_elementu(adres, flagi);
}

// The report lines of one input, from its name to the next line as little indented.
std::string blok(const std::string& raport, const std::string& nazwa) {
  const std::size_t poczatek = raport.find("\r\n    " + nazwa + "\r\n");
  if (poczatek == std::string::npos) return {};
  std::size_t koniec = poczatek + 2;
  while ((koniec = raport.find("\r\n", koniec)) != std::string::npos &&
         raport.compare(koniec + 2, 6, "      ") == 0)
    koniec += 2;
  return raport.substr(poczatek + 6, koniec - poczatek - 6);
}

Par_Opcja& tryb_wejscia(std::uint8_t n) {
  return *static_cast<Par_Opcja*>(daj_wejscie(n)->dziecko(Par_Wej1::TRYB));
}

struct Wejscia : ::testing::Test {
  void SetUp() override { ustaw_jezyk_tekstow(1); }

  std::unique_ptr<sett> skonfigurowany(int typ) {
    auto s = wczytany(typ);
    EXPECT_EQ(kreator(*s, 0, {4, 0, 0}), cd_zamknij_przebuduj);
    return s;
  }

  RejestrKomunikatow rejestr;
};

TEST_F(Wejscia, AnAssignedInputIsReportedWithItsModeAndTheItemsOfItsQuantity) {
  for (int typ : TYPY) {
    SCOPED_TRACE(typ);
    auto s = skonfigurowany(typ);
    Par_Przyp& przyp = *fp3(s).przyp;
    przyp.przypisz(P, WE1);
    przyp.przypisz(QM, 1);
    const std::string r = s->raport();

    const std::string cisnienie = blok(r, "Input IN01");
    EXPECT_EQ(cisnienie.rfind("Input IN01\r\n      Mode -> 4-20mA\r\n      Unit -> ", 0), 0u)
        << cisnienie;
    EXPECT_NE(cisnienie.find("\r\n      Transmitter -> Absolute\r\n      Char -> Linear\r\n"
                             "      4 mA = 0.00 "),
              std::string::npos)
        << cisnienie;
    EXPECT_EQ(cisnienie.find("Cutoff"), std::string::npos);
    // A flow shows its cutoff instead of the transmitter.
    const std::string przeplyw = blok(r, "Input IN02");
    EXPECT_NE(przeplyw.find("\r\n      Cutoff -> None"), std::string::npos) << przeplyw;
    EXPECT_EQ(przeplyw.find("Transmitter"), std::string::npos);
    // Inputs without a value are not in the menu.
    EXPECT_EQ(r.find("Input IN03"), std::string::npos);
  }
}

TEST_F(Wejscia, APressureTransmitterShowsTheRangeInTheUnitsOfWhatItMeasures) {
  auto s = skonfigurowany(K740_METRYCZNY);
  Par_JednL& jednostka = *jednostka_wartosci(P);
  const std::uint8_t absolutna = jednostka.indeks;
  const std::uint8_t nadcisnienie = odpowiednik_cisnienia(absolutna, true);
  ASSERT_NE(nadcisnienie, absolutna);
  const std::string tekst_absolutnej = wpis_tabeli(absolutna)->tekst;
  const std::string tekst_nadcisnienia = wpis_tabeli(nadcisnienie)->tekst;
  std::string j;

  // A value in a gauge unit comes with a gauge transmitter.
  jednostka.indeks = nadcisnienie;
  fp3(s).przyp->przypisz(P, WE1);
  EXPECT_EQ(wartosc(*s, A(42, 0, 1, 16)), "Gauge");
  wartosc(*s, koniec_zakresu(WE1));
  s->wartosc_jednostka(j);
  EXPECT_EQ(j, tekst_nadcisnienia);

  // The value's unit is absolute again; the transmitter still measures gauge pressure.
  fp3(s).przyp->odlacz(P);
  jednostka.indeks = absolutna;
  fp3(s).przyp->przypisz(P, WE1);
  EXPECT_EQ(wartosc(*s, A(42, 0, 1, 16)), "Absolute");
  EXPECT_NE(s->wybierz(A(42, 0, 1, 16), 1), cd_odswiez);
  wartosc(*s, koniec_zakresu(WE1));
  s->wartosc_jednostka(j);
  EXPECT_EQ(j, tekst_nadcisnienia);
  EXPECT_NE(blok(s->raport(), "Input IN01").find("Unit -> " + tekst_absolutnej), std::string::npos);
}

TEST_F(Wejscia, EachKindOfInputOffersItsOwnModesAndLetter) {
  const struct {
    std::uint8_t wejscie, wartosc;
    const char* litera;
    std::vector<std::string> tryby;
    int jezyk = 1;
  } przypadki[] = {
      {WE1, P, "B", {"4-20mA", "0-20mA"}},
      {WE7, T, "A", {"Pt100", "Ni100"}},
      {WE10, QM, "C", {"Frequency", "Pulse", "State"}},
      // The signal names read the same in every language, the digital modes in the user's own.
      {WE1, P, "B", {"4-20mA", "0-20mA"}, 3},
      {WE10, QM, "C", {"Frequenz", "Impuls", "Zustand"}, 3},
      {WE10, QM, "C", {"Częstotliwość", "Impulsy", "Stan"}, 0},
  };
  auto s = skonfigurowany(K740_METRYCZNY);
  for (const auto& p : przypadki) {
    SCOPED_TRACE(int(p.wejscie));
    SCOPED_TRACE(p.jezyk);
    ustaw_jezyk_tekstow(p.jezyk);
    fp3(s).przyp->przypisz(p.wartosc, p.wejscie);
    EXPECT_EQ(opis(*s, litera(p.wejscie)), p.litera);
    EXPECT_EQ(lista(*s, tryb(p.wejscie)), p.tryby);
  }
  ustaw_jezyk_tekstow(1);
  // Pulses: the letter follows the mode.
  EXPECT_NE(s->wybierz(tryb(WE10), 1), cd_odswiez);
  EXPECT_EQ(opis(*s, litera(WE10)), "D");
}

TEST_F(Wejscia, PulseAndStateAreRefusedForAValueThatCannotUseThem) {
  const struct {
    std::uint8_t indeks;
    const char* komunikat;
  } przypadki[] = {
      {1, "Only the inputs assigned to a flow value may be set to the \"Pulse\" mode."},
      {2,
       "Only the inputs assigned to an auxiliary process value may be set to the \"State\" "
       "mode."},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.indeks);
    auto s = skonfigurowany(K740_METRYCZNY);
    fp3(s).przyp->przypisz(P, WE10);
    const bajty przed = s->zapisz();
    const std::string raport = s->raport();
    EXPECT_EQ(s->wybierz(tryb(WE10), p.indeks), cd_odswiez);
    ASSERT_EQ(rejestr.komunikaty.size(), 1u);
    EXPECT_EQ(rejestr.komunikaty[0].tekst, p.komunikat);
    rejestr.komunikaty.clear();
    EXPECT_EQ(s->raport(), raport);
    EXPECT_EQ(s->zapisz(), przed);
    EXPECT_EQ(opis(*s, litera(WE10)), "C");
  }
}

TEST_F(Wejscia, TheRangeStartIsNamedByTheCurrentRange) {
  auto s = skonfigurowany(K740_METRYCZNY);
  fp3(s).przyp->przypisz(P, WE1);
  EXPECT_EQ(opis(*s, poczatek_zakresu(WE1)), "4 mA");
  // The range a new input starts from.
  EXPECT_EQ(wartosc(*s, koniec_zakresu(WE1)), "100.00");
  EXPECT_NE(s->wybierz(tryb(WE1), 1), cd_odswiez);
  EXPECT_EQ(opis(*s, poczatek_zakresu(WE1)), "0 mA");
  EXPECT_NE(blok(s->raport(), "Input IN01").find("\r\n      0 mA = 0.00 "), std::string::npos);
}

TEST_F(Wejscia, ARangeFromAFlowElementTakesTheDecimalsThatFitFiveDigits) {
  const struct {
    float zakres;
    const char* tekst;
  } przypadki[] = {
      {2.5f, "2.5000"}, {9.9999f, "9.9999"}, {10, "10.000"},      {62.5f, "62.500"},
      {250, "250.00"},  {1000, "1000.0"},    {9999.9f, "9999.9"}, {25000, "25000"},
  };
  auto s = skonfigurowany(K740_METRYCZNY);
  fp3(s).przyp->przypisz(P, WE1);
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    ustaw_zakres_wejscia(P, p.zakres);
    EXPECT_EQ(wartosc(*s, koniec_zakresu(WE1)), p.tekst);
    EXPECT_EQ(wartosc(*s, poczatek_zakresu(WE1)), "0");
  }
  // A value on no input has no range to give.
  ustaw_zakres_wejscia(T, 5);
  EXPECT_EQ(wartosc(*s, koniec_zakresu(WE1)), "25000");
}

TEST_F(Wejscia, AFlowmeterOfFixedRangeGivesItToTheInputOfItsDifferentialPressure) {
  // Water through a differential-pressure device; the flow-element panel of system A.
  constexpr std::uint32_t TYP_ZWEZKI = A(28, 0, 1, 4);
  const struct {
    std::uint8_t typ;
    const char* zakres;
  } przypadki[] = {{Par_TypZw::KOBA, "49.818"}, {Par_TypZw::TARVEN, "34.873"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.zakres);
    auto s = wczytany(K740_METRYCZNY);
    ASSERT_EQ(kreator(*s, 0, {1, 0, 2, 1}), cd_zamknij_przebuduj);
    s->wybierz(TYP_ZWEZKI, Par_TypZw::KRYZA_KOLNIERZOWA);
    fp3(s).przyp->przypisz(fp3(s).zwezki[0]->wartosc_roznicy(), WE1);
    s->wybierz(TYP_ZWEZKI, p.typ);
    EXPECT_EQ(wartosc(*s, koniec_zakresu(WE1)), p.zakres);
    EXPECT_EQ(wartosc(*s, poczatek_zakresu(WE1)), "0");
  }
}

TEST_F(Wejscia, AFlowmetersRangeFollowsTheAssignmentAndTheUnitOfItsDifferentialPressure) {
  auto s = wczytany(K740_METRYCZNY);
  ASSERT_EQ(kreator(*s, 0, {1, 0, 2, 1}), cd_zamknij_przebuduj);  // a KOBA element at first
  const std::uint8_t dp = fp3(s).zwezki[0]->wartosc_roznicy();
  fp3(s).przyp->przypisz(dp, WE1);
  EXPECT_EQ(wartosc(*s, koniec_zakresu(WE1)), "49.818");
  // The value's own screen: its unit becomes bar.
  constexpr std::uint32_t JEDNOSTKA = A(34, 0, 0, 5);
  fp3(s).idz_do(3, 0, dp);
  std::uint8_t flagi = 0, wybrany = 0;
  s->opis_elementu(JEDNOSTKA, flagi);
  const std::vector<std::string> jednostki = s->lista_wyboru(wybrany);
  const auto bar = std::find(jednostki.begin(), jednostki.end(), "bar");
  ASSERT_NE(bar, jednostki.end());
  s->wybierz(JEDNOSTKA, std::uint8_t(bar - jednostki.begin()));
  EXPECT_EQ(wartosc(*s, koniec_zakresu(WE1)), "0.4982");
}

TEST_F(Wejscia, AModeTheNewValueCannotHaveGivesWayToTheFirstModeOfTheInputsKind) {
  const struct {
    std::uint8_t wejscie, tryb, wartosc, oczekiwany;
  } przypadki[] = {
      {WE10, TRYB_STAN, QM, TRYB_CZESTOTLIWOSC},    // a system value is not a state
      {WE10, TRYB_IMPULSY, P, TRYB_CZESTOTLIWOSC},  // a pressure is not a rate
      {WE10, TRYB_IMPULSY, QM, TRYB_IMPULSY},      {WE7, TRYB_NI100, T, TRYB_NI100},
      {WE1, TRYB_0_20MA, P, TRYB_0_20MA},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(int(p.wejscie) * 100 + p.tryb);
    auto s = skonfigurowany(K740_METRYCZNY);
    tryb_wejscia(p.wejscie).wybrana = p.tryb;
    fp3(s).przyp->przypisz(p.wartosc, p.wejscie);
    EXPECT_EQ(tryb_wejscia(p.wejscie).wybrana, p.oczekiwany);
    // A value taken off leaves the input's mode as it is.
    fp3(s).przyp->odlacz(p.wartosc);
    EXPECT_EQ(tryb_wejscia(p.wejscie).wybrana, p.oczekiwany);
  }
}

// Only pulses are weighed, also on an input that carries no value yet.
TEST_F(Wejscia, OnlyThePulseModeShowsThePulseWeight) {
  auto s = skonfigurowany(K740_METRYCZNY);
  Par_Wej1& we = *static_cast<Par_Wej1*>(daj_wejscie(WE10));
  for (std::uint8_t t : {TRYB_CZESTOTLIWOSC, TRYB_IMPULSY, TRYB_STAN}) {
    SCOPED_TRACE(int(t));
    tryb_wejscia(WE10).wybrana = t;
    EXPECT_EQ(we.widoczna(Par_Wej1::IMPULS), t == TRYB_IMPULSY);
  }
}

TEST_F(Wejscia, APulseInputCountsInTheQuantityOfItsRate) {
  auto s = skonfigurowany(K740_METRYCZNY);
  fp3(s).przyp->przypisz(QM, WE10);
  EXPECT_NE(s->wybierz(tryb(WE10), 1), cd_odswiez);
  const std::string r = blok(s->raport(), "Input IN10");
  // The first unit of mass the table offers.
  EXPECT_NE(r.find("\r\n      1 imp = 1.00 g\r\n"), std::string::npos) << r;
  // The frequency conversion belongs to the frequency mode.
  EXPECT_EQ(r.find(" Hz = "), std::string::npos) << r;

  // The unit's list is the units of mass, the one in force marked.
  const std::uint32_t jednostka_impulsu = A(42, 0, WE10 + 1, 15);
  for (const auto& [wybor, nazwa] : {std::pair{std::uint8_t(2), "t"}, {std::uint8_t(1), "kg"}}) {
    SCOPED_TRACE(nazwa);
    EXPECT_EQ(wybierz_opisany(*s, jednostka_impulsu, wybor), cd_odswiez_pelne);
    flagi(*s, jednostka_impulsu);
    std::uint8_t wybrany = 255;
    EXPECT_EQ(s->lista_wyboru(wybrany), (std::vector<std::string>{"g", "kg", "t"}));
    EXPECT_EQ(wybrany, wybor);
    EXPECT_NE(blok(s->raport(), "Input IN10").find("\r\n      1 imp = 1.00 " + std::string(nazwa)),
              std::string::npos);
  }
}

TEST_F(Wejscia, AStateInputListsSendATextBeforeSwapIntervals) {
  auto s = skonfigurowany(K740_METRYCZNY);
  fp3(s).przyp->przypisz(QM, WE10);
  tryb_wejscia(WE10).wybrana = TRYB_STAN;
  const std::string r = blok(s->raport(), "Input IN10");
  EXPECT_NE(
      r.find("      Actions when closed\r\n        Alarm -> None\r\n        Control -> None\r\n"
             "        Event -> No\r\n        Send a text -> No\r\n"
             "        Swap intervals -> No\r\n      Actions when open\r\n"),
      std::string::npos)
      << r;
}

TEST_F(Wejscia, ACharacteristicImportedForAnInputReplacesItsRangeAndStaysInTheMemory) {
  auto s = skonfigurowany(K740_METRYCZNY);
  fp3(s).przyp->przypisz(QM, WE1);
  const std::uint32_t charakterystyka = A(42, 0, 1, 6);
  // A mass flow is no differential pressure: no square-root transmitter.
  EXPECT_EQ(lista(*s, charakterystyka), (std::vector<std::string>{"Linear", "From file..."}));
  EXPECT_EQ(s->wybierz(charakterystyka, 1), cd_plik);
  const std::string plik = "#char Flow 0 0 50 40 100 100";
  EXPECT_EQ(s->importuj(bajty(plik.begin(), plik.end())), cd_przebuduj);
  EXPECT_EQ(wartosc(*s, charakterystyka), "Flow");
  const std::string r = blok(s->raport(), "Input IN01");
  EXPECT_NE(r.find("\r\n      Char -> Flow\r\n"), std::string::npos) << r;
  EXPECT_EQ(r.find(" mA = "), std::string::npos) << r;

  rejestr.komunikaty.clear();  // the import's question

  // The media screen keeps a characteristic in use.
  opis(*s, A(55, 0, 0, 5));
  EXPECT_EQ(s->klik(A(55, 1, 1, 5), true), cd_menu);
  s->komenda(KOM_KONTEKST);
  ASSERT_EQ(rejestr.komunikaty.size(), 1u);
  EXPECT_EQ(rejestr.komunikaty[0].tekst,
            "This characteristic cannot be removed, for it is currently in use.");
  EXPECT_EQ(fp3(s).liczba_charakterystyk, 1);
}

TEST_F(Wejscia, AResistanceThermometerCountsItsSensorsFromAList) {
  auto s = skonfigurowany(K740_METRYCZNY);
  fp3(s).przyp->przypisz(T, WE7);
  const std::uint32_t mnoznik = A(42, 0, 7, 22);
  EXPECT_EQ(opis(*s, mnoznik), "Multiplier");
  EXPECT_EQ(lista(*s, mnoznik),
            (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}));
  EXPECT_NE(s->wybierz(mnoznik, 2), cd_odswiez);
  EXPECT_EQ(wartosc(*s, mnoznik), "3");
  EXPECT_EQ(s->wybierz(mnoznik, 11), cd_odswiez);  // past the list
  EXPECT_EQ(wartosc(*s, mnoznik), "3");
  // A damaged file may hold any number there: it selects nothing in the list.
  auto& m = *static_cast<Par_Liczba*>(daj_wejscie(WE7)->dziecko(Par_Wej1::MNOZNIK));
  for (float zly : {-1.7e38f, 3e9f, std::numeric_limits<float>::quiet_NaN()}) {
    m.wartosc = zly;
    std::uint8_t wybrany = 0;
    opis(*s, mnoznik);
    s->lista_wyboru(wybrany);
    EXPECT_EQ(wybrany, 255) << zly;
  }
}

TEST_F(Wejscia, EveryInputSurvivesSavingAndLoadingByteForByte) {
  for (int typ : TYPY) {
    SCOPED_TRACE(typ);
    auto s = skonfigurowany(typ);
    Par_Przyp& przyp = *fp3(s).przyp;
    przyp.przypisz(P, WE1);
    przyp.przypisz(T, WE7);
    przyp.przypisz(QM, WE10);
    s->wybierz(tryb(WE1), 1);
    s->wpisz(koniec_zakresu(WE1), "12.5", 0, 0);
    s->wybierz(tryb(WE10), 1);
    const bajty zapis = s->zapisz();
    auto w = wczytaj_ustawienia(zapis);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->zapisz(), zapis);
    EXPECT_EQ(w->raport(), s->raport());
    EXPECT_EQ(wartosc(*w, koniec_zakresu(WE1)), "12.5");
    EXPECT_EQ(opis(*w, litera(WE10)), "D");
  }
}

}  // namespace
