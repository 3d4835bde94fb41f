// The settings of a main system beside its installation: which of them an installation shows,
// their defaults and ranges, the reference properties of water and steam, the gas density and
// the detection of steam saturation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "komunikaty_rejestr.h"
#include "kreator_testowy.h"
#include "model/sett.h"
#include "para/wlasciwosci.h"
#include "silnik/silnik.h"
#include "silnik_atrapy.h"
#include "teksty/teksty.h"
#include "uklady/pozycje_ukladu.h"
#include "uklady/uklad.h"

namespace {

// The four device types the looping tests run over. The tests treat the two *_IMPERIALNY types as
// showing imperial units and the other two as metric.
constexpr int TYPY[] = {K740_METRYCZNY, K740_IMPERIALNY, R740_METRYCZNY, R740_IMPERIALNY};

// Sections of a system's settings by medium.
constexpr std::uint8_t SEKCJA_PARY = 24, SEKCJA_WODY = 25, SEKCJA_GAZU = 26;

// Reaches system u (0 for A, 1 for B, 2 for C) through the uklady array of sett_fp3 and casts it
// to Par_UklP. The set must really be a sett_fp3 and u must be an index the array holds.
Par_UklP& uklad(sett& s, std::uint8_t u) {
  return *static_cast<Par_UklP*>(static_cast<sett_fp3&>(s).uklady[u]);
}

// Label, value and unit of an element of system A's settings.
struct element {
  std::string etykieta, wartosc, jednostka;
  // Filled by opis_elementu. The tests only mask it with FLAGA_EDYTOWALNY, FLAGA_ZAZNACZONY and
  // FLAGA_AKTYWNY.
  std::uint8_t flagi;
};
// The system column of the address is fixed at 1, which is system A. wartosc_jednostka takes no
// address, so the value and unit come from the element that opis_elementu has just addressed. The
// two calls must stay in this order.
element pokaz(sett& s, std::uint8_t sekcja, std::uint8_t pozycja) {
  element e;
  e.etykieta = s.opis_elementu(A(sekcja, 0, 1, pozycja), e.flagi);
  e.wartosc = s.wartosc_jednostka(e.jednostka);
  return e;
}

// SetUp picks text language 1 before each test, the language in which every expected label below
// is written. rejestr gathers the messages the model issues, and the tests clear and count them.
struct PozycjeUkladu : ::testing::Test {
  void SetUp() override { ustaw_jezyk_tekstow(1); }
  RejestrKomunikatow rejestr;
};

// std::stof reads the leading number and ignores the rest. A shown value that does not start with
// a number throws, which fails the test.
float liczba(const std::string& t) {
  return std::stof(t);
}

// Each case loads a fresh R740 metric set, runs the wizard on system A with the listed answers,
// and expects each item from NASYCENIE to SUCHOSC_PARY to be visible exactly when the case lists
// it.
TEST_F(PozycjeUkladu, TheInstallationDecidesWhichSettingsAreShown) {
  using P = Par_UklP;
  struct {
    const char* opis;
    std::initializer_list<std::uint8_t> wybory;
    std::set<std::uint8_t> widoczne;  // of items 5-13
  } przypadki[] = {
      {"none", {}, {}},
      {"superheated steam",
       {4, 0, 0},
       {P::NASYCENIE, P::CISNIENIE_ODNIESIENIA, P::TEMPERATURA_ODNIESIENIA,
        P::WLASCIWOSCI_ODNIESIENIA}},
      {"saturated steam",
       {4, 1, 0},
       {P::CISNIENIE_ODNIESIENIA, P::TEMPERATURA_ODNIESIENIA, P::WLASCIWOSCI_ODNIESIENIA,
        P::SUCHOSC_PARY}},
      {"steam, condensate at a nominal pressure",
       {5, 0, 0, 0, 1},
       {P::NASYCENIE, P::CISNIENIE_NOMINALNE, P::CISNIENIE_ODNIESIENIA, P::TEMPERATURA_ODNIESIENIA,
        P::WLASCIWOSCI_ODNIESIENIA}},
      {"water at a nominal pressure",
       {1, 0, 0, 1},
       {P::CISNIENIE_NOMINALNE, P::CISNIENIE_ODNIESIENIA, P::TEMPERATURA_ODNIESIENIA,
        P::WLASCIWOSCI_ODNIESIENIA}},
      {"gas at nominal pressure and temperature",
       {8, 0, 1, 1},
       {P::CISNIENIE_ODNIESIENIA, P::TEMPERATURA_ODNIESIENIA, P::GAZ, P::CISNIENIE_GAZU,
        P::TEMPERATURA_GAZU}},
      {"gas, pressure measured",
       {8, 0, 0, 1},
       {P::CISNIENIE_ODNIESIENIA, P::TEMPERATURA_ODNIESIENIA, P::GAZ, P::TEMPERATURA_GAZU}},
      {"gas, temperature measured",
       {8, 0, 1, 0},
       {P::CISNIENIE_ODNIESIENIA, P::TEMPERATURA_ODNIESIENIA, P::GAZ, P::CISNIENIE_GAZU}},
      {"gas, both measured",
       {8, 0, 0, 0},
       {P::CISNIENIE_ODNIESIENIA, P::TEMPERATURA_ODNIESIENIA, P::GAZ}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    auto s = wczytany(R740_METRYCZNY);
    // An empty answer list skips the wizard, so system A stays unconfigured and every item in the
    // range must be hidden.
    if (p.wybory.size()) kreator(*s, 0, p.wybory);
    // The range is inclusive of SUCHOSC_PARY. The index is streamed as int so that a failure
    // prints a number rather than a character.
    for (std::uint8_t i = P::NASYCENIE; i <= P::SUCHOSC_PARY; ++i)
      EXPECT_EQ(uklad(*s, 0).widoczna(i), p.widoczne.count(i) == 1) << int(i);
  }
}

TEST_F(PozycjeUkladu, NumbersStartFromTheirDefaultsAndRefuseValuesOutOfRange) {
  // Answers {4, 1, 0} give saturated steam, which, per the previous test, shows the reference
  // pressure, the reference temperature and the steam dryness checked here.
  for (int typ : TYPY) {
    SCOPED_TRACE(typ);
    const bool imperialne = typ == K740_IMPERIALNY || typ == R740_IMPERIALNY;
    auto s = wczytany(typ);
    kreator(*s, 0, {4, 1, 0});
    // A null bound is not tried. The reference pressure has no upper value here, so only its lower
    // bound is checked.
    struct {
      std::uint8_t pozycja;
      const char* etykieta;
      const char *domyslna, *jednostka, *za_niska, *za_wysoka;
    } przypadki[] = {
        {16, "Ref pres", imperialne ? "1.00" : "101.33", imperialne ? "atm|a" : "kPa|a",
         imperialne ? "0.4" : "40", nullptr},
        {17, "Ref temp", imperialne ? "32.00" : "0.00",
         imperialne ? "\xc2\xb0"
                      "F"
                    : "\xc2\xb0"
                      "C",
         imperialne ? "31" : "-1", imperialne ? "1500" : "801"},
        {13, "Steam dryness", "100", "%", "69", "101"},
    };
    for (const auto& p : przypadki) {
      // Steam dryness is item 13 of the water section even for a steam installation. The reference
      // items 16 and 17 are in the steam section.
      const std::uint8_t sekcja = p.pozycja == 13 ? SEKCJA_WODY : SEKCJA_PARY;
      element e = pokaz(*s, sekcja, p.pozycja);
      EXPECT_EQ(e.etykieta, p.etykieta);
      EXPECT_EQ(e.wartosc, p.domyslna);
      EXPECT_EQ(e.jednostka, p.jednostka);
      // Each rejected value must raise exactly one message and leave the default shown. The
      // register is cleared first so that the count belongs to that value alone.
      for (const char* zla : {p.za_niska, p.za_wysoka}) {
        if (!zla) continue;
        rejestr.komunikaty.clear();
        s->wpisz(A(sekcja, 0, 1, p.pozycja), zla, 0, 0);
        EXPECT_EQ(rejestr.komunikaty.size(), 1u) << p.etykieta << " " << zla;
        EXPECT_EQ(pokaz(*s, sekcja, p.pozycja).wartosc, p.domyslna);
      }
    }
    // An in-range value is then accepted. For dryness, 69 and 101 are refused while 85 is kept, so
    // the earlier rejections came from the range and not from a locked item.
    s->wpisz(A(SEKCJA_WODY, 0, 1, 13), "85", 0, 0);
    EXPECT_EQ(pokaz(*s, SEKCJA_WODY, 13).wartosc, "85");
  }
}

TEST_F(PozycjeUkladu, ReferencePropertiesAreThoseOfWaterOrSteamThere) {
  struct {
    const char *cisnienie, *temperatura, *stan;
    float gestosc, entalpia;  // kg/m3, kJ/kg
  } przypadki[] = {
      {"101.33", "0", "WATER", 999.84f, 0.06f},
      {"101.33", "150", "STEAM", 0.516f, 2776.6f},
      {"1000", "150", "WATER", 917.0f, 632.2f},
      {"1000", "250", "STEAM", 4.297f, 2943.0f},
  };
  // Superheated steam on a metric K740, so pressures are typed in kPa and temperatures in degrees
  // C.
  auto s = wczytany(K740_METRYCZNY);
  kreator(*s, 0, {4, 0, 0});
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.cisnienie) + " kPa " + p.temperatura + " C");
    // Pressure is written before temperature. Items 18 to 20 are derived from both, and item 18
    // must never be editable.
    s->wpisz(A(SEKCJA_PARY, 0, 1, 16), p.cisnienie, 0, 0);
    s->wpisz(A(SEKCJA_PARY, 0, 1, 17), p.temperatura, 0, 0);
    const element stan = pokaz(*s, SEKCJA_PARY, 18), entalpia = pokaz(*s, SEKCJA_PARY, 19),
                  gestosc = pokaz(*s, SEKCJA_PARY, 20);
    EXPECT_EQ(stan.wartosc, p.stan);
    EXPECT_EQ(stan.flagi & FLAGA_EDYTOWALNY, 0);
    // The device interpolates its table linearly: within 2 % of the physical property.
    EXPECT_NEAR(liczba(gestosc.wartosc), p.gestosc, p.gestosc * 0.02f);
    // The extra 0.01 is an absolute margin. Without it the first case, 0.06 kJ/kg, would be held
    // to 2 % of itself, that is 0.0012.
    EXPECT_NEAR(liczba(entalpia.wartosc), p.entalpia, p.entalpia * 0.02f + 0.01f);
    EXPECT_EQ(gestosc.jednostka, "kg/m\xc2\xb3");
    // The report must repeat the exact strings shown in items 19 and 20, with CRLF line ends and
    // the eight-space indent, so the two views cannot drift apart.
    const std::string raport = s->raport();
    EXPECT_NE(raport.find("Reference properties\r\n        Abs enthalpy = " + entalpia.wartosc +
                          " kJ/kg\r\n        Density = " + gestosc.wartosc + " kg/m\xc2\xb3\r\n"),
              std::string::npos);
  }
}

TEST_F(PozycjeUkladu, TheGasDensityFollowsTheReferencePoint) {
  for (int typ : TYPY) {
    SCOPED_TRACE(typ);
    const bool imperialne = typ == K740_IMPERIALNY || typ == R740_IMPERIALNY;
    // The unit the density is shown in, per kg/m3.
    const float skala = imperialne ? 0.0624280f : 1.0f;
    auto s = wczytany(typ);
    // Answers {8, 0, 0, 0} give gas with both pressure and temperature measured. This leaves the
    // reference point at its defaults, 101.33 kPa and 0 degC.
    kreator(*s, 0, {8, 0, 0, 0});
    // Nitrogen at 0 degC and one atmosphere.
    s->wybierz(A(SEKCJA_GAZU, 0, 1, 32), 2);
    element e = pokaz(*s, SEKCJA_GAZU, 21);
    EXPECT_EQ(e.etykieta, "Gas density");
    EXPECT_EQ(e.flagi & FLAGA_EDYTOWALNY, 0);
    // The tolerance scales with the unit, so both unit systems are held to the same precision in
    // kg/m3.
    EXPECT_NEAR(liczba(e.wartosc), 1.2505f * skala, 0.001f * skala);
    // With true, gestosc_gazu gives the coefficient density × reference temperature in K /
    // reference pressure in Pa: 1.2505 × 273.15 / 101330 ≈ 0.0033709.
    EXPECT_NEAR(gestosc_gazu(0, true), 0.0033709f, 1e-7f);
    // A warmer reference point: the density falls as the temperature rises.
    s->wpisz(A(SEKCJA_PARY, 0, 1, 17), imperialne ? "212" : "100", 0, 0);
    // 212 degF and 100 degC are the same point, so both unit systems expect 1.2505 × 273.15 /
    // 373.15 ≈ 0.9154 kg/m3, returned in kg/m3 whatever the displayed unit.
    EXPECT_NEAR(gestosc_gazu(0, false), 1.2505f * 273.15f / 373.15f, 0.001f);
    // "Other ..." takes the density typed in, and the coefficient follows from it.
    s->wybierz(A(SEKCJA_GAZU, 0, 1, 32), Par_Gaz::INNY);
    e = pokaz(*s, SEKCJA_GAZU, 21);
    EXPECT_NE(e.flagi & FLAGA_EDYTOWALNY, 0);
    // The typed-in density starts at 1.00000 in metric units and 0.10000 in imperial units.
    EXPECT_EQ(e.wartosc, imperialne ? "0.10000" : "1.00000");
    s->wpisz(A(SEKCJA_GAZU, 0, 1, 21), imperialne ? "0.05" : "1.5", 0, 0);
    // The imperial entry is converted back to kg/m3: 0.05 / 0.0624280 ≈ 0.8009.
    const float gestosc = imperialne ? 0.05f / 0.0624280f : 1.5f;
    EXPECT_NEAR(gestosc_gazu(0, false), gestosc, gestosc * 1e-4f);
    // The reference temperature is still 373.15 K from above, and 101330 Pa is the default 101.33
    // kPa. For metric this gives 1.5 × 373.15 / 101330 ≈ 0.005524.
    const float wspolczynnik = gestosc * 373.15f / 101330.0f;
    EXPECT_NEAR(gestosc_gazu(0, true), wspolczynnik, wspolczynnik * 1e-4f);
  }
}

TEST_F(PozycjeUkladu, SaturationDetectionShowsItsSettingsOnlyWhileOn) {
  for (int typ : TYPY) {
    SCOPED_TRACE(typ);
    auto s = wczytany(typ);
    kreator(*s, 0, {4, 0, 0});
    // The saturation detection is the child of the system's NASYCENIE item. Its own options decide
    // what further items are visible.
    auto& np = *static_cast<Par_NP*>(uklad(*s, 0).dziecko(Par_UklP::NASYCENIE));
    EXPECT_FALSE(np.widoczna(Par_NP::MARGINES));
    // Clicking item 7 switches detection on. The ASSERT stops the case if the option is not 1,
    // because every later check needs detection on.
    s->klik(A(SEKCJA_PARY, 0, 1, 7), false);
    ASSERT_EQ(opcja_dziecka(&np, Par_NP::WYKRYWAJ), 1);
    for (std::uint8_t i :
         {Par_NP::MARGINES, Par_NP::ALARM, Par_NP::STEROWANIE, Par_NP::ZDARZENIE, Par_NP::SMS})
      EXPECT_TRUE(np.widoczna(i)) << int(i);
    // Signalling and control offer their fixed choices (the relay outputs add theirs).
    for (const auto& [pozycja, nazwa] : {std::pair{9, "Alarm"}, std::pair{10, "Control"}}) {
      std::uint8_t wybrana = 0;
      EXPECT_EQ(pokaz(*s, SEKCJA_PARY, std::uint8_t(pozycja)).etykieta, nazwa);
      EXPECT_FALSE(s->lista_wyboru(wybrana).empty());
    }
    // The events to record: two check boxes over one list, each shown in the report as in the
    // list.
    const std::vector<std::string> zdarzenia = {"None", "Both", "Saturation", "Superheating"};
    // Both check boxes read the single ZDARZENIE option, so setting it once decides the state of
    // both.
    constexpr std::uint8_t NASYCENIE = 11, PRZEGRZANIE = 12;
    EXPECT_EQ(pokaz(*s, SEKCJA_PARY, NASYCENIE).etykieta, "Saturation");
    std::uint8_t wybrane = 0;
    EXPECT_EQ(s->lista_wyboru(wybrane), zdarzenia);
    EXPECT_EQ(pokaz(*s, SEKCJA_PARY, PRZEGRZANIE).etykieta, "Superheating");
    auto& zdarzenie = *static_cast<Par_Opcja*>(np.dziecko(Par_NP::ZDARZENIE));
    // Option 0 checks neither box, 1 checks both, 2 checks only Saturation and 3 checks only
    // Superheating. The report must name the option exactly as the list does.
    for (std::uint8_t i = 0; i < zdarzenia.size(); ++i) {
      zdarzenie.wybrana = i;
      EXPECT_EQ((pokaz(*s, SEKCJA_PARY, NASYCENIE).flagi & FLAGA_ZAZNACZONY) != 0, i == 1 || i == 2)
          << zdarzenia[i];
      EXPECT_EQ((pokaz(*s, SEKCJA_PARY, PRZEGRZANIE).flagi & FLAGA_ZAZNACZONY) != 0,
                i == 1 || i == 3)
          << zdarzenia[i];
      EXPECT_NE(s->raport().find("Event -> " + zdarzenia[i] + "\r\n"), std::string::npos)
          << zdarzenia[i];
    }
    // The option is reset so that the later save holds option 0.
    zdarzenie.wybrana = 0;
    for (const auto& [pozycja, nazwa] : {std::pair{7, "Detect"}, std::pair{14, "Send a text"}}) {
      EXPECT_EQ(pokaz(*s, SEKCJA_PARY, std::uint8_t(pozycja)).etykieta, nazwa);
      EXPECT_EQ(s->lista_wyboru(wybrane), (std::vector<std::string>{"No", "Yes"})) << nazwa;
    }
    // A margin of 101 is refused with one message, and 5 is then accepted and shown as typed.
    rejestr.komunikaty.clear();
    s->wpisz(A(SEKCJA_PARY, 0, 1, 8), "101", 0, 0);
    EXPECT_EQ(rejestr.komunikaty.size(), 1u);
    s->wpisz(A(SEKCJA_PARY, 0, 1, 8), "5", 0, 0);
    const element margines = pokaz(*s, SEKCJA_PARY, 8);
    EXPECT_EQ(margines.wartosc, "5");
    // The margin's unit is a temperature-difference unit that depends on the unit system: K in
    // metric.
    EXPECT_EQ(margines.jednostka,
              typ == K740_IMPERIALNY || typ == R740_IMPERIALNY ? "\xc2\xb0R" : "K");

    // Kept through a save and a load.
    const bajty zapisane = s->zapisz();
    auto w = wczytaj_ustawienia(zapisane);
    EXPECT_EQ(w->zapisz(), zapisane);
    EXPECT_EQ(pokaz(*w, SEKCJA_PARY, 8).wartosc, "5");

    // Saturated steam cannot approach saturation: the detection starts over.
    kreator(*w, 0, {4, 1, 0});
    // The detection child is taken from w, the loaded set the wizard has just run on, not from s.
    auto& nowe = *static_cast<Par_NP*>(uklad(*w, 0).dziecko(Par_UklP::NASYCENIE));
    EXPECT_EQ(opcja_dziecka(&nowe, Par_NP::WYKRYWAJ), 0);
    EXPECT_EQ(wartosc_dziecka(&nowe, Par_NP::MARGINES), 0);
  }
}

TEST_F(PozycjeUkladu, TheSettingsSurviveASaveAndALoad) {
  for (int typ : TYPY) {
    SCOPED_TRACE(typ);
    auto s = wczytany(typ);
    // Gas at nominal pressure and temperature is installed in system B, which has column 2 in the
    // addresses below. Choice 7 is a gas from the list, and items 33 and 34 are the gas pressure
    // and temperature this installation shows.
    kreator(*s, 1, {8, 0, 1, 1});
    s->wpisz(A(SEKCJA_PARY, 0, 2, 16), "120", 0, 0);
    s->wybierz(A(SEKCJA_GAZU, 0, 2, 32), 7);
    s->wpisz(A(SEKCJA_GAZU, 0, 2, 33), "250", 0, 0);
    s->wpisz(A(SEKCJA_GAZU, 0, 2, 34), "-20", 0, 0);
    const bajty zapisane = s->zapisz();
    auto w = wczytaj_ustawienia(zapisane);
    EXPECT_EQ(w->zapisz(), zapisane);
    // Besides identical bytes after a reload, the report text must match, which covers the values
    // as they are shown.
    EXPECT_EQ(w->raport(), s->raport());
    // Only the first three characters are compared, so "120" matches however many decimals the
    // display adds.
    for (std::uint8_t p : {16, 33, 34})
      EXPECT_EQ(pokaz(*w, p == 16 ? SEKCJA_PARY : SEKCJA_GAZU, p).wartosc.substr(0, 3),
                p == 16   ? "120"
                : p == 33 ? "250"
                          : "-20");
  }
}

TEST_F(PozycjeUkladu, TheSystemLineLeadsToItsSettingsOutsideTheSetsWizard) {
  // The set's own wizard configures the systems through their installation lines instead.
  auto nowy = nowe_ustawienia(K740_METRYCZNY);
  std::uint8_t flagi = 0;
  EXPECT_EQ(nowy->opis_elementu(A(20, 0, 2, 4), flagi), "B. [No tag]");
  EXPECT_EQ(flagi & FLAGA_AKTYWNY, 0);
  EXPECT_EQ(nowy->klik(A(20, 0, 2, 4), false), 0);
  EXPECT_EQ(fp3(nowy).grupa_ekranow, 0);

  auto s = wczytany(K740_METRYCZNY);
  // System C, index 2, gets an installation. Its line is in section 22 with column 3, and the line
  // becomes active.
  kreator(*s, 2, {4, 0, 0});
  EXPECT_EQ(s->opis_elementu(A(22, 0, 3, 4), flagi), "C. [No tag]");
  EXPECT_NE(flagi & FLAGA_AKTYWNY, 0);
  // The line shows the installation's schematic.
  const bajty lcd = s->obraz_lcd();
  // The LCD image must not be all zero bytes, that is, some schematic is drawn.
  EXPECT_NE(std::count(lcd.begin(), lcd.end(), 0), std::ptrdiff_t(lcd.size()));
  s->klik(A(22, 0, 3, 4), false);
  EXPECT_EQ(fp3(s).grupa_ekranow, 2);
  // The page is the system's index: C, index 2, opens page 2, and B opens page 1 in the next test.
  EXPECT_EQ(fp3(s).strona, 2);
}

TEST_F(PozycjeUkladu, TheSetsWizardVisitsTheSettingsOfTheConfiguredSystemsOnly) {
  constexpr std::uint8_t DALEJ_W_KREATORZE = 1;
  for (int typ : TYPY) {
    SCOPED_TRACE(typ);
    auto s = nowe_ustawienia(typ);
    // Only system B is configured. The two Next commands below move the set's own wizard into its
    // systems part.
    kreator(*s, 1, {4, 0, 0});
    s->komenda(DALEJ_W_KREATORZE);
    s->komenda(DALEJ_W_KREATORZE);
    // System A has no installation: the wizard goes straight to B, and shows no tabs of its own.
    EXPECT_EQ(fp3(s).grupa_ekranow, 2);
    EXPECT_EQ(fp3(s).strona, 1);
    // The wizard step lists only the steam section, the one section of B's saturation-free
    // superheated steam settings.
    EXPECT_EQ(s->lista_sekcji(), bajty{SEKCJA_PARY});
    s->wpisz(A(SEKCJA_PARY, 0, 2, 16), "150", 0, 0);
    // The value typed in column 2 must land in system index 1, B, as the reference pressure 150.
    EXPECT_EQ(wartosc_dziecka(&uklad(*s, 1), Par_UklP::CISNIENIE_ODNIESIENIA), 150);
    // The next step leaves the systems' screen group for group 3. The saved bytes must then reload
    // unchanged.
    s->komenda(DALEJ_W_KREATORZE);
    EXPECT_EQ(fp3(s).grupa_ekranow, 3);
    const bajty zapisane = s->zapisz();
    EXPECT_EQ(wczytaj_ustawienia(zapisane)->zapisz(), zapisane);
  }
}

}  // namespace
