// The 62 values: how a system value is named, and the additional values the user adds to an
// application through the add-value dialog.
#include <gtest/gtest.h>

#include <algorithm>

#include "komunikaty_rejestr.h"
#include "lcd/lcd.h"
#include "model/sett.h"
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
    EXPECT_NE(raport.find("\r\n    B.\r\n      Units and tags\r\n        B.qm   Steam flow\r\n"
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
      EXPECT_EQ(dodaj(*s, p.gdzie, "T1"), CD_ZAMKNIJ_PRZEBUDUJ) << typ;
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
    EXPECT_EQ(s->klik(DODAJ_DO_APLIKACJI, false), CD_ODSWIEZ);
    ASSERT_EQ(rejestr.komunikaty.size(), 1u);
    EXPECT_EQ(rejestr.komunikaty[0].tekst, "First enter a symbol for this value.");
    EXPECT_EQ(fp3(s).stos_popup.size(), 1u);

    s->wpisz(WIERSZ_SYMBOLU, "T1", 0, 0);
    EXPECT_EQ(s->komenda(KOM_ZAMKNIJ_OKNO), CD_ZAMKNIJ);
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
                CD_ZAMKNIJ_PRZEBUDUJ);
    EXPECT_EQ(fp3(s).wolne_dodatkowe, 0);
    rejestr.komunikaty.clear();
    EXPECT_EQ(s->klik(DODAJ_W_A, false), CD_ODSWIEZ);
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
  constexpr std::uint32_t TYP = A(37, 0, 0, 8), IGNORUJ = A(38, 0, 0, 9);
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
      EXPECT_EQ(s->wybierz(k.gdzie, k.opcja), CD_PRZEBUDUJ) << typ << " " << int(k.opcja);
      EXPECT_EQ(cechy_wartosci(54), k.cechy);
      EXPECT_EQ(tekst_jednostki(KOD_JEDNOSTKI_WARTOSCI + 54),
                imperialny(typ) ? k.imperialna : k.metryczna);
    }
    // A measured value shows no computing settings.
    std::uint8_t flagi = 0;
    s->opis_elementu(IGNORUJ, flagi);
    EXPECT_EQ(flagi & FLAGA_AKTYWNY, 0);
  }
}

TEST_F(Wartosci, AnAddIsOneUndoStep) {
  auto s = wczytany(R740_METRYCZNY);
  dodaj(*s, DODAJ_W_A, "T1");
  EXPECT_EQ(s->komenda(KOM_COFNIJ), CD_PRZEBUDUJ);
  EXPECT_EQ(uklad_wartosci(54), 255);
  EXPECT_EQ(fp3(s).wolne_dodatkowe, 8);
  EXPECT_EQ(s->komenda(KOM_PONOW), CD_PRZEBUDUJ);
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
    ASSERT_EQ(s->klik(PIERWSZA_NA_STRONIE, true), CD_MENU);
    EXPECT_EQ(s->menu_kontekstowe(), std::vector<std::string>{"Remove"});
    EXPECT_EQ(s->komenda(KOM_KONTEKST + 0), CD_PRZEBUDUJ);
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
    EXPECT_EQ(s->komenda(KOM_COFNIJ), CD_PRZEBUDUJ);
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
}

}  // namespace
