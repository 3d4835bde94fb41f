// The 62 values: how a system value is named, and the additional values the user adds to an
// application through the add-value dialog.
#include <gtest/gtest.h>

#include <algorithm>

#include "elementy.h"
#include "formuly/par_form.h"
#include "jednostki/kody.h"
#include "komunikaty_rejestr.h"
#include "kreator_testowy.h"
#include "lcd/lcd.h"
#include "model/sett.h"
#include "przekazniki/przekazniki.h"
#include "silnik/silnik.h"
#include "silnik_atrapy.h"
#include "wartosci/kanal_d.h"
#include "wartosci/kanal_u.h"
#include "wartosci/menu_dodatkowych.h"

namespace {

constexpr int TYPY[] = {K740_METRYCZNY, K740_IMPERIALNY, R740_METRYCZNY, R740_IMPERIALNY};
constexpr std::uint8_t KOD_JEDNOSTKI_WARTOSCI = 140;  // + v: the unit of value v
constexpr std::uint8_t OKNO_DODATKOWEJ = 58;
constexpr std::uint32_t DODAJ_W_A = A(32, 0, 0, 5);   // "ADD A VALUE" on system A's page
constexpr std::uint32_t DODAJ_W_Y = A(22, 0, 2, 10);  // in the auxiliary application of B
constexpr std::uint32_t WIERSZ_SYMBOLU = A(OKNO_DODATKOWEJ, 0, 0, 4);
constexpr std::uint32_t DODAJ_DO_APLIKACJI = A(OKNO_DODATKOWEJ, 0, 0, 11);
const std::string STOPIEN = "\xF4";

bool imperialny(int typ) {
  return typ == K740_IMPERIALNY || typ == R740_IMPERIALNY;
}

struct Wartosci : ::testing::Test {
  void SetUp() override { ustaw_jezyk_tekstow(1); }
  RejestrKomunikatow rejestr;
};

// Adds an additional value with symbol `symbol` through the dialog; the result of the closing
// click.
std::uint8_t dodaj(sett& s, std::uint32_t gdzie, const std::string& symbol) {
  EXPECT_EQ(s.klik(gdzie, false), OKNO_DODATKOWEJ);
  s.wpisz(WIERSZ_SYMBOLU, symbol, 0, 0);
  return s.klik(DODAJ_DO_APLIKACJI, false);
}

std::string nazwa(std::uint8_t v) {
  std::string n;
  nazwa_wartosci(v, n);
  return n;
}

TEST_F(Wartosci, SystemValuesAreNamedByTheirPositionAndState) {
  struct {
    std::uint8_t uklad, pozycja, stan, gorny;
    const char* symbol;  // as names show it
    const char* pisany;  // as device labels write it
    const char* nazwa;
    const char* metryczna;  // default units
    const char* imperialna;
  } przypadki[] = {
      {0, 2, STAN_OBECNA, 'W', "qmW", "q\x1Em\x1FW", "A.qmW  [No tag]", "kg/h", "lb/h"},
      {1, 4, STAN_OBECNA, 0, "pc",
       "p\x1E"
       "c",
       "B.pc   [No tag]", "MPa|a", "atm|a"},
      {1, 4, STAN_MIERZONA, 0, "p", "p", "B.p    [No tag]", "MPa|a", "atm|a"},
      {2, 12, STAN_MIERZONA, 0, "T", "T", "C.T    [No tag]",
       "\xF4"
       "C",
       "\xF4"
       "F"},
      {0, 6, STAN_OBECNA, 0, "ro", "\xE4", "A.ro   [No tag]", "kg/m\xB3", "lb/ft\xB3"},
      {0, 15, STAN_OBECNA, 0, "dp", "\xC4\x1Ep", "A.dp   [No tag]", "kPa", "psi"},
      {2, 0, STAN_UKRYTA_LINIA, 0, "P", "P", "C.P    [No tag]", "kW", "Btu/s"},
  };
  for (int typ : TYPY) {
    auto s = nowe_ustawienia(typ);
    for (const auto& p : przypadki) {
      const std::uint8_t v = std::uint8_t(p.uklad * 18 + p.pozycja);
      auto* k = static_cast<Par_KanU*>(fp3(s).wartosci[v].kanal);
      ASSERT_NE(k, nullptr) << int(v);
      k->ustaw_stan(p.stan, p.gorny);
      EXPECT_EQ(k->symbol(), p.symbol) << typ << " " << int(v);
      EXPECT_EQ(nazwa(v), p.nazwa);
      std::string etykieta;
      opis_wartosci(v, 0, BEZ_SUMATORA, etykieta);
      EXPECT_EQ(etykieta, p.pisany);
      EXPECT_EQ(tekst_jednostki(std::uint8_t(KOD_JEDNOSTKI_WARTOSCI + v)),
                imperialny(typ) ? p.imperialna : p.metryczna);
      EXPECT_EQ(uklad_wartosci(v), p.uklad);
    }
  }
}

TEST_F(Wartosci, ASystemValueInUseIsReportedWithItsTagAndUnit) {
  for (int typ : TYPY) {
    auto s = wczytany(typ);
    EXPECT_EQ(s->raport().find("Units and tags"), std::string::npos);
    static_cast<Par_KanU*>(fp3(s).wartosci[20].kanal)->ustaw_stan(STAN_MIERZONA, 0);
    fp3(s).strona = 1;  // B.qm on the value screens
    fp3(s).pozycja = 20;
    s->wpisz(A(34, 0, 0, 3), "Steam flow", 0, 0);
    const std::string raport = s->raport();
    EXPECT_NE(raport.find("\r\n    B.[No tag]\r\n      Installation\r\n        Choose the type of "
                          "measurement and installation. -> None\r\n      Units and tags\r\n"
                          "        B.qm   Steam flow\r\n"
                          "          Unit -> " +
                          std::string(imperialny(typ) ? "lb/h" : "kg/h")),
              std::string::npos)
        << raport;
    std::string etykieta;
    opis_wartosci(20, OPIS_Z_LITERA | OPIS_Z_TAGIEM, 1, etykieta);
    EXPECT_EQ(etykieta,
              "B.\x1B\x1E"
              "2q\x1Em Steam flow");
    EXPECT_EQ(etykieta_licznika(20, 3), "B.TotL:qm ");
  }
}

TEST_F(Wartosci, AMeasuredPressureIsDrawnWithoutItsComputedMark) {
  auto s = nowe_ustawienia(K740_METRYCZNY);
  sett_fp3& u = fp3(s);
  auto* p = static_cast<Par_KanU*>(u.wartosci[4].kanal);
  auto rysunek = [&](std::uint8_t stan) {
    p->ustaw_stan(stan, 0);
    lcd_czysc();
    p->rysuj_symbol(10, 20, 0);
    return u.ekran_lcd;
  };
  lcd_czysc();
  lcd_czcionka(0);
  lcd_tekst(10, 20, "p");
  const auto samo_p = u.ekran_lcd;
  EXPECT_EQ(rysunek(STAN_MIERZONA), samo_p);
  EXPECT_NE(rysunek(STAN_OBECNA), samo_p);
}

TEST_F(Wartosci, FeatureBitsFollowStateAndType) {
  auto s = nowe_ustawienia(K740_METRYCZNY);
  auto* qm = static_cast<Par_KanU*>(fp3(s).wartosci[2].kanal);
  auto* ro = static_cast<Par_KanU*>(fp3(s).wartosci[6].kanal);
  EXPECT_EQ(cechy_wartosci(2), CECHA_SYSTEMOWA | CECHA_Z_JEDNOSTKA);
  EXPECT_EQ(uklad_wartosci(2), 255);  // no installation: no system holds it
  qm->ustaw_stan(STAN_MIERZONA, 0);
  ro->ustaw_stan(STAN_OBECNA, 0);
  EXPECT_EQ(cechy_wartosci(2), CECHA_SYSTEMOWA | CECHA_Z_JEDNOSTKA | CECHA_UZYCIE_A);
  EXPECT_EQ(cechy_wartosci(6), CECHA_SYSTEMOWA | CECHA_Z_JEDNOSTKA | CECHA_UZYCIE_B);
  EXPECT_EQ(rodzaj_pomiaru(2), POMIAR_INNY);
  EXPECT_EQ(rodzaj_pomiaru(6), POMIAR_OBLICZANY);
  qm->ustaw_stan(STAN_UKRYTA_LINIA, 0);
  EXPECT_EQ(cechy_wartosci(2), CECHA_SYSTEMOWA | CECHA_Z_JEDNOSTKA | CECHA_SPECJALNA);
  EXPECT_EQ(rodzaj_pomiaru(2), POMIAR_OBLICZANY);
  EXPECT_EQ(cechy_wartosci(54), CECHA_DODATKOWA);  // free
}

TEST_F(Wartosci, AddedValueIsPlacedNamedReportedAndKeptBySaveAndLoad) {
  struct {
    std::uint32_t gdzie;
    std::uint8_t uklad;
    const char* nazwa;
    const char* w_raporcie;
  } przypadki[] = {
      {DODAJ_W_A, 0, "A.T1   [No tag]", "\r\n      Auxiliary values\r\n        A.T1   [No tag]"},
      {DODAJ_W_Y, 4, "Y.T1   [No tag]", "\r\n      Auxiliary values\r\n        Y.T1   [No tag]"},
  };
  for (int typ : TYPY) {
    for (const auto& p : przypadki) {
      auto s = wczytany(typ);
      EXPECT_EQ(dodaj(*s, p.gdzie, "T1"), cd_zamknij_przebuduj) << typ;
      EXPECT_TRUE(fp3(s).stos_popup.empty());
      EXPECT_TRUE(rejestr.komunikaty.empty());
      EXPECT_EQ(uklad_wartosci(54), p.uklad);
      EXPECT_EQ(cechy_wartosci(54), CECHA_DODATKOWA | CECHA_UZYCIE_A);
      EXPECT_EQ(rodzaj_pomiaru(54), POMIAR_TEMPERATURY);
      EXPECT_EQ(fp3(s).wolne_dodatkowe, 7);
      EXPECT_EQ(nazwa(54), p.nazwa);
      EXPECT_EQ(tekst_jednostki(KOD_JEDNOSTKI_WARTOSCI + 54),
                STOPIEN + (imperialny(typ) ? "F" : "C"));
      const std::string raport = s->raport();
      EXPECT_NE(raport.find(p.w_raporcie), std::string::npos) << raport;
      EXPECT_TRUE(s->zmieniony());

      // The values follow the main menu's single parameters: those keep their bytes 0-106.
      const auto pusty = wczytany(typ);
      const auto& obraz = fp3(s).obraz_ustawien;
      EXPECT_TRUE(
          std::equal(obraz.begin(), obraz.begin() + 107, fp3(pusty).obraz_ustawien.begin()));

      const bajty plik = s->zapisz();
      auto w = wczytaj_ustawienia(plik);
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(w->zapisz(), plik);
      EXPECT_EQ(uklad_wartosci(54), p.uklad);
      EXPECT_EQ(nazwa(54), p.nazwa);
      EXPECT_EQ(fp3(w).wolne_dodatkowe, 7);
      EXPECT_EQ(w->raport(), raport);
    }
  }
}

TEST_F(Wartosci, AddingNeedsASymbolAndCancellingLeavesNoTrace) {
  for (int typ : TYPY) {
    auto s = wczytany(typ);
    const bajty przed = s->zapisz();
    ASSERT_EQ(s->klik(DODAJ_W_A, false), OKNO_DODATKOWEJ);
    EXPECT_EQ(uklad_wartosci(54), 0);  // placed while the dialog is open
    std::uint8_t flagi = 0;
    EXPECT_EQ(s->opis_elementu(A(OKNO_DODATKOWEJ, 0, 0, 3), flagi), "A.     [No tag]");
    EXPECT_EQ(s->opis_elementu(A(OKNO_DODATKOWEJ, 0, 0, 11), flagi), "ADD TO THE APPLICATION");
    s->opis_elementu(A(OKNO_DODATKOWEJ, 0, 0, 7), flagi);
    EXPECT_EQ(flagi, 0) << "no formula row for a measured value";
    rejestr.komunikaty.clear();
    EXPECT_EQ(s->klik(DODAJ_DO_APLIKACJI, false), cd_odswiez);
    ASSERT_EQ(rejestr.komunikaty.size(), 1u);
    EXPECT_EQ(rejestr.komunikaty[0].tekst, "First enter a symbol for this value.");
    EXPECT_EQ(fp3(s).stos_popup.size(), 1u);

    s->wpisz(WIERSZ_SYMBOLU, "T1", 0, 0);
    EXPECT_EQ(s->komenda(KOM_ZAMKNIJ_OKNO), cd_zamknij);
    EXPECT_EQ(uklad_wartosci(54), 255);
    EXPECT_EQ(fp3(s).wolne_dodatkowe, 8);
    EXPECT_FALSE(s->zmieniony());
    EXPECT_EQ(s->zapisz(), przed) << typ;
  }
}

TEST_F(Wartosci, TheNinthValueIsRefusedWithTheLimitMessage) {
  for (int typ : TYPY) {
    auto s = wczytany(typ);
    for (char n = '1'; n <= '8'; ++n)
      ASSERT_EQ(dodaj(*s, n % 2 ? DODAJ_W_A : DODAJ_W_Y, std::string("V") + n),
                cd_zamknij_przebuduj);
    EXPECT_EQ(fp3(s).wolne_dodatkowe, 0);
    rejestr.komunikaty.clear();
    EXPECT_EQ(s->klik(DODAJ_W_A, false), cd_odswiez);
    EXPECT_TRUE(fp3(s).stos_popup.empty());
    ASSERT_EQ(rejestr.komunikaty.size(), 1u);
    EXPECT_EQ(rejestr.komunikaty[0].tekst,
              "No new value can be added on. The total number of auxiliary process values in all "
              "applications must not exceed 8.");
    // Each application lists its own in the order they were added.
    EXPECT_EQ(fp3(s).listy.wartosci[0], (bajty{54, 56, 58, 60}));
  }
}

TEST_F(Wartosci, ChangingTheTypeSetsTheUnitAndRebuildsTheScreens) {
  constexpr std::uint32_t TYP = A(37, 0, 0, 8), IGNORUJ = A(38, 0, 0, 9), FILTR = A(38, 0, 0, 12);
  struct {
    std::uint32_t gdzie;
    std::uint8_t opcja;
    std::uint8_t cechy;
    const char* metryczna;
    const char* imperialna;
  } kroki[] = {
      {TYP, TYP_CISNIENIE, CECHA_DODATKOWA | CECHA_UZYCIE_A, "MPa|a", "atm|a"},
      {TYP, TYP_INNY_POMIAR, CECHA_DODATKOWA | CECHA_UZYCIE_A, "", ""},
      {TYP, TYP_OBLICZANA, CECHA_DODATKOWA | CECHA_UZYCIE_A | CECHA_Z_JEDNOSTKA, "", ""},
      {IGNORUJ, IGNORUJ_TAK, CECHA_DODATKOWA | CECHA_UZYCIE_A, "", ""},
      {TYP, TYP_TEMPERATURA, CECHA_DODATKOWA | CECHA_UZYCIE_A,
       "\xF4"
       "C",
       "\xF4"
       "F"},
  };
  for (int typ : TYPY) {
    auto s = wczytany(typ);
    dodaj(*s, DODAJ_W_A, "T1");
    for (const auto& k : kroki) {
      EXPECT_EQ(s->wybierz(k.gdzie, k.opcja), cd_przebuduj) << typ << " " << int(k.opcja);
      EXPECT_EQ(cechy_wartosci(54), k.cechy);
      EXPECT_EQ(tekst_jednostki(KOD_JEDNOSTKI_WARTOSCI + 54),
                imperialny(typ) ? k.imperialna : k.metryczna);
      // Only a computed value is filtered.
      EXPECT_EQ(flagi(*s, FILTR) & FLAGA_AKTYWNY,
                opcja_dziecka(kanal(54), Par_KanD::TYP) == TYP_OBLICZANA ? FLAGA_AKTYWNY : 0);
    }
    // A measured value shows no computing settings.
    std::uint8_t flagi = 0;
    s->opis_elementu(IGNORUJ, flagi);
    EXPECT_EQ(flagi & FLAGA_AKTYWNY, 0);
  }
}

// Ignoring units keeps a unit text of six characters, the longest a user text holds.
TEST_F(Wartosci, IgnoringUnitsKeepsASixCharacterUnitText) {
  constexpr std::uint32_t TYP = A(37, 0, 0, 8), JEDNOSTKA = A(37, 0, 0, 6);
  auto s = wczytany(K740_METRYCZNY);
  dodaj(*s, DODAJ_W_A, "O1");
  ASSERT_EQ(s->wybierz(TYP, TYP_INNY_POMIAR), cd_przebuduj);
  s->wpisz(JEDNOSTKA, "abcdef", 0, 0);
  ASSERT_EQ(tekst_jednostki(KOD_JEDNOSTKI_WARTOSCI + 54), "abcdef");
  auto& d = *static_cast<Par_KanD*>(kanal(54));
  EXPECT_TRUE(d.zmiana_opcji(Par_OpD::RODZAJ_IGNORUJ, IGNORUJ_TAK));
  EXPECT_EQ(tekst_jednostki(KOD_JEDNOSTKI_WARTOSCI + 54), "abcdef");
}

TEST_F(Wartosci, AnAddIsOneUndoStep) {
  auto s = wczytany(R740_METRYCZNY);
  dodaj(*s, DODAJ_W_A, "T1");
  EXPECT_EQ(s->komenda(KOM_COFNIJ), cd_przebuduj);
  EXPECT_EQ(uklad_wartosci(54), 255);
  EXPECT_EQ(fp3(s).wolne_dodatkowe, 8);
  EXPECT_EQ(s->komenda(KOM_PONOW), cd_przebuduj);
  EXPECT_EQ(nazwa(54), "A.T1   [No tag]");
  EXPECT_EQ(fp3(s).wolne_dodatkowe, 7);
}

TEST_F(Wartosci, RemovingAValueMovesTheOthersUp) {
  constexpr std::uint32_t PIERWSZA_NA_STRONIE = A(32, 1, 0, 4);
  for (int typ : TYPY) {
    auto s = wczytany(typ);
    dodaj(*s, DODAJ_W_A, "T1");
    dodaj(*s, DODAJ_W_A, "T2");
    dodaj(*s, DODAJ_W_Y, "T3");
    ASSERT_EQ(s->klik(PIERWSZA_NA_STRONIE, true), cd_menu);
    EXPECT_EQ(s->menu_kontekstowe(), std::vector<std::string>{"Remove"});
    EXPECT_EQ(s->komenda(KOM_KONTEKST + 0), cd_przebuduj);
    EXPECT_EQ(uklad_wartosci(54), 255);
    EXPECT_EQ(nazwa(55), "A.T2   [No tag]");
    EXPECT_EQ(fp3(s).wolne_dodatkowe, 6);
    EXPECT_EQ(fp3(s).kolejnosc_dodatkowych, (std::array<std::uint8_t, 8>{1, 2, 3, 4, 5, 6, 7, 0}));
    EXPECT_EQ(fp3(s).listy.wartosci[0], bajty{55});

    // The removed value waits at the end of the order, and the image holds what the tree does.
    auto w = wczytaj_ustawienia(s->zapisz());
    EXPECT_EQ(fp3(w).kolejnosc_dodatkowych, fp3(s).kolejnosc_dodatkowych);
    dodaj(*w, DODAJ_W_A, "T4");
    EXPECT_EQ(nazwa(57), "A.T4   [No tag]");
    EXPECT_EQ(uklad_wartosci(54), 255);
    EXPECT_EQ(s->komenda(KOM_COFNIJ), cd_przebuduj);
    EXPECT_EQ(nazwa(54), "A.T1   [No tag]");
  }
}

TEST_F(Wartosci, APlaceOutOfRangeInALoadedImageReadsAsFree) {
  auto s = wczytany(K740_METRYCZNY);
  dodaj(*s, DODAJ_W_A, "T1");
  dodaj(*s, DODAJ_W_A, "T2");
  sett_fp3& u = fp3(s);
  auto miejsce = [&](std::uint8_t n) {
    return u.m_kan_d->wartosc(n)->poczatek_bloku - Par_KanD::ROZMIAR_MIEJSCA;
  };
  u.obraz_ustawien[miejsce(0)] = 9;        // no such application
  u.obraz_ustawien[miejsce(0) + 1] = 200;  // no such order position
  u.obraz_ustawien[miejsce(1) + 1] = 7;    // the placed value behind the free ones
  u.powiaz();
  EXPECT_EQ(uklad_wartosci(54), 255);
  EXPECT_EQ(uklad_wartosci(55), 0);
  EXPECT_EQ(u.wolne_dodatkowe, 7);
  EXPECT_EQ(dodatkowa_wartosc(0), 55);  // placed values come first whatever the image says
  EXPECT_EQ(u.m_kan_d->wartosc(0)->kolejnosc, 1);

  // Order position 8 is none either: the value takes its own number; 7 is a position.
  for (const auto& [bajt, pierwsza] : {std::pair<std::uint8_t, int>{8, 54}, {7, 55}}) {
    SCOPED_TRACE(int(bajt));
    u.obraz_ustawien[miejsce(0)] = 0;
    u.obraz_ustawien[miejsce(0) + 1] = bajt;
    u.obraz_ustawien[miejsce(1) + 1] = 1;
    u.powiaz();
    EXPECT_EQ(dodatkowa_wartosc(0), pierwsza);
  }
}

// What a screen shows of an element: its label, flags and value, the value being the chosen entry
// where the element is a list.
struct opis_elm {
  std::string etykieta, wartosc;
  std::uint8_t flagi = 0;
};

opis_elm opisz(sett& s, std::uint32_t adres) {
  opis_elm o;
  o.etykieta = s.opis_elementu(adres, o.flagi);
  o.wartosc = s.wartosc();
  std::uint8_t i = 255;
  const auto lista = s.lista_wyboru(i);
  if (o.wartosc.empty() && i < lista.size()) o.wartosc = lista[i];
  return o;
}

TEST_F(Wartosci, ValueScreensDescribeAndEditTheValueShown) {
  enum rodzaj_zmiany { WPISZ, WYBIERZ, DODAJ };
  // The list entries whose click shows a value: A's additional values T1 (54) and C1 (55, a
  // computed value that ignores units), Y's Y1 (56), B's additional O1 (57, another measurement),
  // and B's own P (18, computed) and qm (20, measured).
  constexpr std::uint32_t T1 = A(22, 1, 1, 6), C1 = A(22, 2, 1, 6), Y1 = A(22, 1, 2, 9),
                          O1 = A(22, 1, 2, 6), P = A(22, 1, 2, 5), QM = A(22, 2, 2, 5), BRAK = 0;
  const char* WEJSCIA = "Assign process values to inputs and configure each input.";
  const char* TAGU = "User-entered tag for this process value (ca 16 characters).";
  const char* JEDNOSTKI = "The engineering unit of the process value.";
  const char* TYPU = "Is this a measured or computed value?";
  const char* LICZBY = "If units are ignored, calculations are performed only on numbers.";
  struct {
    std::uint32_t miejsce, adres;
    const char* etykieta;
    const char* podpowiedz;
    const char* przed[2];  // metric, imperial
    rodzaj_zmiany zmiana;
    const char* tekst;  // typed; for an added value its symbol
    std::uint8_t indeks;
    const char* po[2];
  } wiersze[] = {
      // clang-format off
      {T1, A(37, 0, 0, 3), "A.T1   [No tag]", "", {"", ""}, WPISZ, "Inlet", 0, {"Inlet", "Inlet"}},
      {T1, A(37, 0, 0, 4), "A.", "", {"T1", "T1"}, WPISZ, "T9", 0, {"T9", "T9"}},
      {T1, A(37, 0, 0, 5), "Unit", "", {"°C", "°F"}, WYBIERZ, "", 1, {"K", "°R"}},
      {T1, A(37, 0, 0, 7), "Assign to input", WEJSCIA, {"", ""}, WYBIERZ, "", 2, {"3", "3"}},
      {T1, A(37, 0, 0, 8), "Type", TYPU, {"Temp measurement", "Temp measurement"}, WYBIERZ, "", 2,
       {"Other measurement", "Other measurement"}},
      {Y1, A(37, 0, 0, 3), "Y.Y1   [No tag]", "", {"", ""}, WPISZ, "Feed", 0, {"Feed", "Feed"}},
      {O1, A(37, 0, 0, 6), "Unit", "", {"", ""}, WPISZ, "m3", 0, {"m3", "m3"}},
      {C1, A(38, 0, 0, 4), "A.", "", {"C1", "C1"}, WPISZ, "C2", 0, {"C2", "C2"}},
      {C1, A(38, 0, 0, 6), "Unit", "", {"", ""}, WPISZ, "kg", 0, {"kg", "kg"}},
      {C1, A(38, 0, 0, 9), "Ignore units", LICZBY, {"Yes", "Yes"}, WYBIERZ, "", 1, {"No", "No"}},
      {C1, A(38, 0, 0, 12), "Filter", "", {"Off", "Off"}, WYBIERZ, "", 3, {"1 min", "1 min"}},
      // The measured values' inputs: the second of them is T1.
      {BRAK, A(41, 2, 2, 3), "Assign to input", WEJSCIA, {"", ""}, WYBIERZ, "", 4, {"5", "5"}},
      // The systems' own values, as the measuring system leaves them.
      {QM, A(34, 0, 0, 3), "B.qm   [No tag]", TAGU, {"", ""}, WPISZ, "Flow", 0, {"Flow", "Flow"}},
      {QM, A(34, 0, 0, 5), "Unit", JEDNOSTKI, {"kg/h", "lb/h"}, WYBIERZ, "", 0, {"g/s", "lb/s"}},
      {QM, A(34, 0, 0, 7), "Assign to input", WEJSCIA, {"", ""}, WYBIERZ, "", 0, {"IN1", "IN1"}},
      {P, A(35, 0, 0, 3), "B.P    [No tag]", TAGU, {"", ""}, WPISZ, "Heat", 0, {"Heat", "Heat"}},
      {P, A(35, 0, 0, 5), "Unit", JEDNOSTKI, {"kW", "Btu/s"}, WYBIERZ, "", 2, {"MW", "cal/s"}},
      // "ADD A VALUE" on a system's page, and for main systems and auxiliary applications in use
      // or not.
      {T1, A(32, 0, 0, 5), "ADD A VALUE", "", {"", ""}, DODAJ, "N1", 0, {"", ""}},
      {BRAK, A(22, 0, 3, 7), "ADD A VALUE", "", {"", ""}, DODAJ, "N1", 0, {"", ""}},
      {BRAK, A(22, 0, 2, 10), "ADD A VALUE", "", {"", ""}, DODAJ, "N1", 0, {"", ""}},
      {BRAK, A(22, 0, 1, 10), "ADD A VALUE", "", {"", ""}, DODAJ, "N1", 0, {"", ""}},
      // clang-format on
  };
  for (int typ : TYPY) {
    auto s = wczytany(typ);
    dodaj(*s, DODAJ_W_A, "T1");
    ASSERT_EQ(s->klik(DODAJ_W_A, false), OKNO_DODATKOWEJ);
    s->wybierz(A(OKNO_DODATKOWEJ, 0, 0, 5), TYP_OBLICZANA);
    s->wybierz(A(OKNO_DODATKOWEJ, 0, 0, 6), IGNORUJ_TAK);
    s->wpisz(WIERSZ_SYMBOLU, "C1", 0, 0);
    ASSERT_EQ(s->klik(DODAJ_DO_APLIKACJI, false), cd_zamknij_przebuduj);
    dodaj(*s, DODAJ_W_Y, "Y1");
    ASSERT_EQ(s->klik(A(22, 0, 2, 7), false), OKNO_DODATKOWEJ);
    s->wybierz(A(OKNO_DODATKOWEJ, 0, 0, 5), TYP_INNY_POMIAR);
    s->wpisz(WIERSZ_SYMBOLU, "O1", 0, 0);
    ASSERT_EQ(s->klik(DODAJ_DO_APLIKACJI, false), cd_zamknij_przebuduj);
    sett_fp3& u = fp3(s);
    // B: a closed loop of water, heating, with a mass flowmeter and the pressure nominal; its P
    // and qm have no medium letter.
    kreator(*s, 1, {2, 0, 0, 0, 1});
    ASSERT_EQ(static_cast<Par_KanU*>(u.wartosci[20].kanal)->stan_, STAN_MIERZONA);
    ASSERT_TRUE(rejestr.komunikaty.empty());

    const int jednostki = imperialny(typ) ? 1 : 0;
    for (const auto& w : wiersze) {
      SCOPED_TRACE(testing::Message() << typ << std::hex << " address 0x" << w.adres);
      if (w.miejsce != BRAK) s->klik(w.miejsce, false);
      const bajty przed = s->zapisz();
      const opis_elm o = opisz(*s, w.adres);
      EXPECT_EQ(o.etykieta, w.etykieta);
      EXPECT_EQ(o.wartosc, w.przed[jednostki]);
      EXPECT_EQ(o.flagi & FLAGA_AKTYWNY, FLAGA_AKTYWNY);
      EXPECT_EQ(s->podpowiedz(w.adres), w.podpowiedz);
      switch (w.zmiana) {
        case WPISZ:
          EXPECT_NE(s->wpisz(w.adres, w.tekst, 0, 0), 0);
          break;
        case WYBIERZ:
          EXPECT_NE(s->wybierz(w.adres, w.indeks), 0);
          break;
        case DODAJ:
          ASSERT_EQ(s->klik(w.adres, false), OKNO_DODATKOWEJ);
          s->wpisz(WIERSZ_SYMBOLU, w.tekst, 0, 0);
          EXPECT_EQ(s->klik(DODAJ_DO_APLIKACJI, false), cd_zamknij_przebuduj);
          break;
      }
      EXPECT_NE(s->zapisz(), przed);
      if (w.zmiana != DODAJ) {
        EXPECT_EQ(opisz(*s, w.adres).wartosc, w.po[jednostki]);
      }
      EXPECT_NE(s->komenda(KOM_COFNIJ), 0);
      EXPECT_EQ(s->zapisz(), przed);
      EXPECT_EQ(opisz(*s, w.adres).wartosc, w.przed[jednostki]);
    }
    EXPECT_TRUE(rejestr.komunikaty.empty());
  }
}

TEST_F(Wartosci, ASymbolIsUsedOnceInAnApplication) {
  const std::string UZYTY =
      "The symbol entered is already used by another process value in this application.";
  struct {
    std::uint32_t gdzie;
    const char* symbol;
    bool odmowa;
  } przypadki[] = {
      {DODAJ_W_A, "T1", true},
      {DODAJ_W_A, "qm", true},  // a value of the system's own, in use or not
      {DODAJ_W_A, "T2", false},
      {DODAJ_W_Y, "T1", false},  // another application
      {DODAJ_W_Y, "qm", false},
  };
  for (int typ : TYPY) {
    auto s = wczytany(typ);
    dodaj(*s, DODAJ_W_A, "T1");
    for (const auto& p : przypadki) {
      SCOPED_TRACE(testing::Message() << typ << " " << p.symbol << " at " << std::hex << p.gdzie);
      const bajty przed = s->zapisz();
      rejestr.komunikaty.clear();
      ASSERT_EQ(s->klik(p.gdzie, false), OKNO_DODATKOWEJ);
      s->wpisz(WIERSZ_SYMBOLU, p.symbol, 0, 0);
      ASSERT_EQ(rejestr.komunikaty.size(), p.odmowa ? 1u : 0u);
      if (p.odmowa) {
        EXPECT_EQ(rejestr.komunikaty[0].tekst, UZYTY);
      }
      std::uint8_t flagi = 0;
      s->opis_elementu(WIERSZ_SYMBOLU, flagi);
      EXPECT_EQ(s->wartosc(), p.odmowa ? "" : p.symbol);
      EXPECT_EQ(s->komenda(KOM_ZAMKNIJ_OKNO), cd_zamknij);
      EXPECT_EQ(s->zapisz(), przed);
    }
    // Nor may a value on screen take the symbol of another one of its application.
    dodaj(*s, DODAJ_W_A, "T2");
    s->klik(A(32, 2, 0, 4), false);
    const bajty przed = s->zapisz();
    rejestr.komunikaty.clear();
    EXPECT_EQ(s->wpisz(A(37, 0, 0, 4), "T1", 0, 0), cd_odswiez);
    ASSERT_EQ(rejestr.komunikaty.size(), 1u);
    EXPECT_EQ(rejestr.komunikaty[0].tekst, UZYTY);
    EXPECT_EQ(s->zapisz(), przed);
    EXPECT_EQ(nazwa(55), "A.T2   [No tag]");
  }
}

TEST_F(Wartosci, RemovingAValueFreesItsInput) {
  // Input 3 as the assignment screen offers it to measured value n (1-based, in index order).
  auto wejscie_3 = [](sett& s, std::uint8_t n) {
    std::uint8_t flagi = 0, i = 0;
    s.opis_elementu(A(41, n, 2, 3), flagi);
    const auto lista = s.lista_wyboru(i);
    return lista.size() > 2 ? lista[2] : "";
  };
  for (int typ : TYPY) {
    SCOPED_TRACE(typ);
    auto s = wczytany(typ);
    dodaj(*s, DODAJ_W_A, "T1");
    dodaj(*s, DODAJ_W_A, "T2");
    s->klik(A(32, 1, 0, 4), false);
    ASSERT_NE(s->wybierz(A(37, 0, 0, 7), 2), cd_odswiez);
    // One temperature input serves one value of a system: T2 may not join T1 there.
    EXPECT_EQ(wejscie_3(*s, 2), "~3");

    ASSERT_EQ(s->klik(A(32, 1, 0, 4), true), cd_menu);
    EXPECT_EQ(s->komenda(KOM_KONTEKST + 0), cd_przebuduj);
    EXPECT_EQ(uklad_wartosci(54), 255);
    std::uint8_t flagi = 0;
    s->opis_elementu(A(41, 0, 1, 3), flagi);
    EXPECT_EQ(s->lista_elementow(), bajty{1});  // T2 is the one measured value left
    EXPECT_EQ(wejscie_3(*s, 1), "3");
    auto w = wczytaj_ustawienia(s->zapisz());
    EXPECT_EQ(wejscie_3(*w, 1), "3");

    EXPECT_EQ(s->komenda(KOM_COFNIJ), cd_przebuduj);
    EXPECT_EQ(wejscie_3(*s, 2), "~3");
  }
}

TEST_F(Wartosci, ValueListsNameTheirValuesAndLeadToThem) {
  // A's T1 (54) and C1 (55), Y's Y1 (56); B's own P (18, computed) and qm (20, measured).
  constexpr std::uint32_t NA_A = A(22, 1, 1, 6), NA_B = A(22, 1, 2, 5);
  struct {
    std::uint32_t miejsce, lista;  // the list's address names no entry
    std::uint8_t liczba, wpis;
    const char* etykieta;
    bool kontekst;                 // the entry offers its removal
    std::uint8_t strona, pozycja;  // where a click on the entry leads
  } przypadki[] = {
      {NA_A, A(22, 0, 2, 5), 2, 2, "q\x1Em", false, 1, 20},
      {NA_A, A(22, 0, 1, 6), 2, 2, "C1", true, 0, 55},
      {NA_A, A(22, 0, 2, 6), 0, 0, "", false, 0, 0},
      {NA_A, A(22, 0, 2, 9), 1, 1, "Y1", true, 4, 56},
      {NA_A, A(32, 0, 0, 3), 0, 0, "", false, 0, 0},
      {NA_A, A(32, 0, 0, 4), 2, 1, "T1 [No tag]", true, 0, 54},
      {NA_B, A(32, 0, 0, 3), 2, 1, "P [No tag]", false, 1, 18},
      {NA_B, A(33, 0, 0, 34), 2, 2, "q\x1Em", false, 1, 20},
      {NA_A, A(41, 0, 1, 3), 3, 2, "A.T1", true, 0, 54},
  };
  for (int typ : TYPY) {
    auto s = wczytany(typ);
    dodaj(*s, DODAJ_W_A, "T1");
    dodaj(*s, DODAJ_W_A, "C1");
    dodaj(*s, DODAJ_W_Y, "Y1");
    s->klik(A(22, 2, 1, 6), false);
    ASSERT_EQ(s->wybierz(A(37, 0, 0, 8), TYP_OBLICZANA), cd_przebuduj);  // C1 is computed
    sett_fp3& u = fp3(s);
    static_cast<Par_KanU*>(u.wartosci[18].kanal)->ustaw_stan(STAN_OBECNA, 0);
    static_cast<Par_KanU*>(u.wartosci[20].kanal)->ustaw_stan(STAN_MIERZONA, 0);
    u.odswiez_listy();
    for (const auto& p : przypadki) {
      SCOPED_TRACE(testing::Message() << typ << std::hex << " list 0x" << p.lista);
      s->klik(p.miejsce, false);
      std::uint8_t flagi = 0;
      s->opis_elementu(p.lista, flagi);
      EXPECT_EQ(s->lista_elementow(), bajty{p.liczba});
      if (!p.wpis) continue;
      const std::uint32_t wpis = p.lista | std::uint32_t(p.wpis) << 16;
      EXPECT_EQ(s->opis_elementu(wpis, flagi), p.etykieta);
      EXPECT_EQ(flagi & FLAGA_AKTYWNY, FLAGA_AKTYWNY);
      EXPECT_EQ(s->klik(wpis, true), p.kontekst ? cd_menu : 0);
      EXPECT_EQ(s->menu_kontekstowe(),
                p.kontekst ? std::vector<std::string>{"Remove"} : std::vector<std::string>{});
      s->klik(wpis, false);
      EXPECT_EQ(u.grupa_ekranow, 3);
      EXPECT_EQ(u.strona, p.strona);
      EXPECT_EQ(u.pozycja, p.pozycja);
    }
    EXPECT_TRUE(rejestr.komunikaty.empty());
  }
}

// An input's mode decides the signal class of the value it measures: a state takes no thresholds,
// no bar graph and no minimum and maximum, and a formula may read it as a logical.
TEST_F(Wartosci, AStateInputMakesItsValueALogicalWithoutThresholdsOrBarGraph) {
  // On the value's screen: its unit, input and first threshold; the inputs screen's IN10 mode.
  constexpr std::uint32_t JEDNOSTKA = A(37, 0, 0, 6), WEJSCIE = A(37, 0, 0, 7),
                          PROG_1 = A(39, 0, 1, 3), TRYB_WE10 = A(42, 0, 10, 3);
  // Display elements on the value's screen: bar graph, min,max and min,max (bar), and the trend.
  constexpr std::uint32_t SLUPEK = A(33, 0, 0, 18), MIN_MAX = A(33, 0, 0, 21),
                          MIN_MAX_SLUPEK = A(33, 0, 0, 22), TREND = A(33, 0, 0, 17);
  constexpr std::uint8_t WE10 = 9, CZESTOTLIWOSC = 0, IMPULSY = 1, STAN = 2, WYSOKI = 0;
  struct {
    const char* jednostka;  // pulses count a rate
    std::uint8_t tryb;
    bajty sekcje;
    bool stan;
  } przypadki[] = {
      {"", CZESTOTLIWOSC, {33, 37, 39}, false},
      {"m3/h", IMPULSY, {33, 37, 39, 40}, false},
      {"", STAN, {33, 37}, true},
      {"m3/h", STAN, {33, 37, 40}, true},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(testing::Message() << int(p.tryb) << " " << p.jednostka);
    auto s = wczytany(K740_METRYCZNY);
    ASSERT_EQ(s->klik(DODAJ_W_A, false), OKNO_DODATKOWEJ);
    s->wybierz(A(OKNO_DODATKOWEJ, 0, 0, 5), TYP_INNY_POMIAR);
    s->wpisz(WIERSZ_SYMBOLU, "O1", 0, 0);
    ASSERT_EQ(s->klik(DODAJ_DO_APLIKACJI, false), cd_zamknij_przebuduj);
    s->klik(A(32, 1, 0, 4), false);
    if (*p.jednostka) {
      ASSERT_NE(s->wpisz(JEDNOSTKA, p.jednostka, 0, 0), cd_odswiez);
    }
    ASSERT_NE(wybierz_opisany(*s, WEJSCIE, WE10), cd_odswiez);
    ASSERT_EQ(wybierz_opisany(*s, PROG_1, WYSOKI), cd_odswiez_ramke);
    // Relay 4 of a loaded set works by a formula that reads the value as a logical.
    Par_Pk& pk = *static_cast<Par_Pk*>(fp3(s).m_pk->dziecko(3));
    pk.tryb().wybrana = Par_TrPk::FORMULA;
    pk.formula().ustaw(kod_formuly(1, char(KF_WARTOSC + 54)));
    fp3(s).korzen->synchronizuj();

    wybierz_opisany(*s, TRYB_WE10, p.tryb);
    EXPECT_EQ(wartosc(*s, TRYB_WE10), lista(*s, TRYB_WE10).at(p.tryb));
    s->klik(A(32, 1, 0, 4), false);
    EXPECT_EQ(s->lista_sekcji(), p.sekcje);
    for (std::uint32_t e : {SLUPEK, MIN_MAX, MIN_MAX_SLUPEK})
      EXPECT_EQ(flagi(*s, e) & FLAGA_AKTYWNY, p.stan ? 0 : FLAGA_AKTYWNY) << std::hex << e;
    EXPECT_EQ(flagi(*s, TREND) & FLAGA_AKTYWNY, FLAGA_AKTYWNY);
    const std::string r = s->raport();
    EXPECT_EQ(r.find("Alarms and control A\r\n      A.O1   [No tag]\r\n") == std::string::npos,
              p.stan)
        << r;
    EXPECT_EQ(r.find("Formula -> A.O1 (!)") == std::string::npos, p.stan) << r;
    // Loaded again, the formula is checked afresh: only a state reads as a logical.
    auto w = wczytaj_ustawienia(s->zapisz());
    EXPECT_EQ(w->raport().find("Formula -> A.O1 (!)") == std::string::npos, p.stan);
    biezace_ustawienia = &fp3(s);
    // A state's thresholds went off; back on a frequency, none of them is on.
    if (p.stan) {
      ASSERT_NE(wybierz_opisany(*s, TRYB_WE10, CZESTOTLIWOSC), cd_odswiez);
      s->klik(A(32, 1, 0, 4), false);
      EXPECT_EQ(wartosc(*s, PROG_1), "Off");
    }
    EXPECT_EQ(s->raport().find("Threshold 1 [ H") == std::string::npos, p.stan);
  }
}

// A new type may not fit the value's input: the value stays on it only while the input takes
// such a value, whether the type changes on the value's screen or in the add-value dialog.
TEST_F(Wartosci, AChangedTypeKeepsTheInputOnlyWhereItStillFits) {
  constexpr std::uint32_t WEJSCIE = A(37, 0, 0, 7), TYP = A(37, 0, 0, 8);
  constexpr std::uint32_t WEJSCIE_W_OKNIE = A(OKNO_DODATKOWEJ, 0, 0, 10),
                          TYP_W_OKNIE = A(OKNO_DODATKOWEJ, 0, 0, 5);
  constexpr std::uint8_t WE1 = 0, WE7 = 6;
  const struct {
    std::uint8_t wejscie, typ;
    bool zostaje;
  } przypadki[] = {
      {WE1, TYP_OBLICZANA, false},
      {WE7, TYP_CISNIENIE, false},  // a resistance thermometer measures no pressure
      {WE1, TYP_CISNIENIE, true},
  };
  for (const auto& p : przypadki)
    for (bool w_oknie : {false, true}) {
      SCOPED_TRACE(testing::Message() << int(p.wejscie) << " " << int(p.typ) << " " << w_oknie);
      auto s = wczytany(K740_METRYCZNY);
      const std::string wejscie = "Input IN0" + std::to_string(p.wejscie + 1);
      ASSERT_EQ(s->klik(DODAJ_W_A, false), OKNO_DODATKOWEJ);
      if (w_oknie) {
        wybierz_opisany(*s, WEJSCIE_W_OKNIE, p.wejscie);
        wybierz_opisany(*s, TYP_W_OKNIE, p.typ);
      }
      s->wpisz(WIERSZ_SYMBOLU, "T1", 0, 0);
      ASSERT_EQ(s->klik(DODAJ_DO_APLIKACJI, false), cd_zamknij_przebuduj);
      if (!w_oknie) {
        s->klik(A(32, 1, 0, 4), false);
        ASSERT_NE(wybierz_opisany(*s, WEJSCIE, p.wejscie), cd_odswiez);
        ASSERT_NE(s->raport().find(wejscie + "\r\n      Mode -> "), std::string::npos);
        EXPECT_NE(wybierz_opisany(*s, TYP, p.typ), cd_odswiez);
      }
      // The saved set holds what the report shows; back to a temperature, the value keeps the
      // input it has.
      auto w = wczytaj_ustawienia(s->zapisz());
      for (sett* z : {s.get(), w.get()}) {
        const std::string r = z->raport();
        EXPECT_EQ(r.find(wejscie + "\r\n") != std::string::npos, p.zostaje) << r;
        EXPECT_EQ(r.find("Mode -> Pt100"), std::string::npos) << r;
        EXPECT_EQ(r.find("-> A.T1 IN") != std::string::npos, p.zostaje) << r;
      }
      w->klik(A(32, 1, 0, 4), false);
      wybierz_opisany(*w, A(p.typ == TYP_OBLICZANA ? 38 : 37, 0, 0, 8), TYP_TEMPERATURA);
      EXPECT_EQ(opisz(*w, WEJSCIE).wartosc.empty(), !p.zostaje);
    }
}

}  // namespace
