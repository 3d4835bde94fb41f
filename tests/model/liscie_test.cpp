// The leaves the values are built of: the symbol, the assignment of values to inputs, and what
// becomes of option and unit indices that a loaded image holds out of their range.
#include <gtest/gtest.h>

#include <cstring>

#include "drzewo/param.h"
#include "drzewo/stan_drzewa.h"
#include "jednostki/kody.h"
#include "jednostki/par_jedn.h"
#include "komunikaty_rejestr.h"
#include "model/sett.h"
#include "parametry/korzen_pojedyncze.h"
#include "parametry/opcja.h"
#include "parametry/przypisanie.h"
#include "parametry/symbol.h"
#include "sett_fp3.h"
#include "wartosci/kanal_d.h"
#include "wejscia/menu_wejsc.h"

namespace {

sett_fp3& biezacy(const std::unique_ptr<sett>& s) {
  biezace_ustawienia = static_cast<sett_fp3*>(s.get());
  return *biezace_ustawienia;
}

struct Liscie : ::testing::Test {
  void SetUp() override { ustaw_jezyk_tekstow(JEZYK_ANGIELSKI); }
  RejestrKomunikatow rejestr;
};

TEST_F(Liscie, SymbolTakesOneOrTwoCharactersThatFitItsColumn) {
  auto s = nowe_ustawienia(6);
  sett_fp3& u = biezacy(s);
  struct {
    const char* wpisany;  // nullptr: a click, nothing typed
    std::uint8_t wynik;
    const char* komunikat;
    const char* symbol;
  } przypadki[] = {
      {"qm", cd_odswiez_pelne, nullptr, "qm"},
      {"p", cd_odswiez_pelne, nullptr, "p"},
      {"T1", cd_odswiez, nullptr, "T1"},  // unchanged
      {"", cd_odswiez, nullptr, "T1"},    // a symbol cannot be cleared
      {nullptr, cd_odswiez, nullptr, "T1"},
      {"T12", cd_odswiez, "The symbol may contain one or two characters.", "T1"},
      {"WW", cd_odswiez, "The symbol is too wide.", "T1"},
  };
  for (const auto& p : przypadki) {
    Par_Symb symbol;
    symbol.ustaw("T1");
    rejestr.komunikaty.clear();
    u.wpisany_tekst = p.wpisany;
    EXPECT_EQ(symbol.zatwierdz(), p.wynik) << (p.wpisany ? p.wpisany : "(click)");
    EXPECT_EQ(symbol.tekst(), p.symbol);
    if (p.komunikat) {
      ASSERT_EQ(rejestr.komunikaty.size(), 1u) << p.wpisany;
      EXPECT_EQ(rejestr.komunikaty[0].tekst, p.komunikat);
    } else {
      EXPECT_TRUE(rejestr.komunikaty.empty()) << p.wpisany;
    }
  }
  u.wpisany_tekst = nullptr;
}

TEST_F(Liscie, SymbolFillsExactlyTwoImageBytes) {
  auto s = nowe_ustawienia(6);
  biezacy(s);
  Par_Symb symbol;
  std::uint8_t bufor[4] = {'x', 'x', 'x', 'x'};
  Kursor k(bufor, sizeof bufor, 1);
  symbol.ustaw("p");
  symbol.przenies(k, PRZ_ZAPIS);
  EXPECT_EQ(k.pozycja(), 3u);
  EXPECT_EQ(std::memcmp(bufor, "xp\0x", 4), 0);
  // Two characters fill the bytes; the symbol read back ends there.
  bufor[2] = 'm';
  Kursor czytaj(bufor, sizeof bufor, 1);
  symbol.przenies(czytaj, 0);
  EXPECT_EQ(symbol.tekst(), "pm");
}

// Additional values placed in the systems, each a quantity of its type, as the value screens
// would leave them.
struct ZWartosciami : Liscie {
  std::unique_ptr<sett> s = nowe_ustawienia(6);
  sett_fp3& u = biezacy(s);
  Par_Przyp& p = *u.przyp;

  Par_KanD& dodatkowa(std::uint8_t v) { return *static_cast<Par_KanD*>(kanal(v)); }
  void umiesc(std::uint8_t v, std::uint8_t uklad, std::uint8_t typ, const char* symbol) {
    Par_KanD& d = dodatkowa(v);
    d.uklad_ = uklad;
    static_cast<Par_Opcja*>(d.dziecko(Par_KanD::TYP))->wybrana = typ;
    d.symbol_d()->ustaw(symbol);
  }
  void opisz(std::uint8_t v) {
    u.tryb_edycji = 255;
    u.pozycja = v;
    u.flagi_elm = 1;
    p.edycja();
  }
  std::uint8_t wybierz(std::uint8_t v, std::uint8_t wejscie) {
    u.tryb_edycji = 255;
    u.pozycja = v;
    u.wybrany_indeks = wejscie;
    return p.zatwierdz();
  }
  void TearDown() override {
    drzewo.biezacy_uklad = BRAK_UKLADU;
    drzewo.biezaca_wartosc = BRAK_WARTOSCI;
    u.wpisany_tekst = nullptr;
  }
};

TEST_F(ZWartosciami, AnInputMarkedUnavailableIsRefusedWhenChosenByItsIndex) {
  umiesc(54, 0, TYP_CISNIENIE, "p1");
  umiesc(58, 0, TYP_TEMPERATURA, "T1");
  p.przypisz(54, 3);

  opisz(58);
  ASSERT_EQ(u.lista.size(), 12u);
  EXPECT_EQ(u.lista[0], "IN1");
  EXPECT_EQ(u.lista[3], "~4");  // carries a pressure
  EXPECT_EQ(u.lista[6], "7");   // a resistance input
  EXPECT_EQ(u.wybrany_indeks, 255);
  EXPECT_TRUE(u.flagi_elm & 2);

  const auto przed = p.wejscie_wartosci;
  EXPECT_EQ(wybierz(58, 3), cd_odswiez);
  EXPECT_EQ(p.wejscie_wartosci, przed);
  EXPECT_EQ(p.najwyzsza(3), 54);
  EXPECT_EQ(p.rodzaj_na_wejsciu(3), POMIAR_CISNIENIA);
  EXPECT_EQ(wybierz(58, 12), cd_odswiez);  // past the inputs
  EXPECT_EQ(p.wejscie_wartosci, przed);

  // A free input is taken; choosing the value's own input again takes it off.
  EXPECT_EQ(wybierz(58, 6), cd_odswiez_pelne);
  EXPECT_EQ(p.wejscie(58), 6);
  EXPECT_EQ(p.rodzaj_na_wejsciu(6), POMIAR_TEMPERATURY);
  opisz(58);
  EXPECT_EQ(u.wybrany_indeks, 6);
  EXPECT_EQ(wybierz(58, 6), cd_odswiez_pelne);
  EXPECT_EQ(p.wejscie(58), BRAK_WEJSCIA);
  EXPECT_EQ(p.najwyzsza(6), BRAK_WARTOSCI);
  EXPECT_EQ(p.rodzaj_na_wejsciu(6), 0);
}

TEST_F(ZWartosciami, InputTablesAreRebuiltAfterALoadAndFollowEachRemoval) {
  umiesc(54, 0, TYP_CISNIENIE, "p1");
  umiesc(55, 1, TYP_CISNIENIE, "p2");
  umiesc(57, 0, TYP_INNY_POMIAR, "q1");
  p.przypisz(55, 3);
  p.przypisz(54, 3);
  p.przypisz(57, 0);
  static_cast<Param*>(u.korzen)->synchronizuj();

  auto w = wczytaj_ustawienia(s->zapisz());
  ASSERT_NE(w, nullptr);
  Par_Przyp& q = *biezacy(w).przyp;
  EXPECT_EQ(q.wejscie_wartosci, p.wejscie_wartosci);
  EXPECT_EQ(q.najwyzsza(3), 55);
  EXPECT_EQ(q.rodzaj_na_wejsciu(3), POMIAR_CISNIENIA);
  EXPECT_EQ(q.najwyzsza(0), 57);
  EXPECT_EQ(q.rodzaj_na_wejsciu(0), POMIAR_INNY);
  EXPECT_EQ(q.najwyzsza(1), BRAK_WARTOSCI);
  // The systems on input 3 came back too: a second pressure of system A is still refused.
  static_cast<Par_KanD*>(kanal(56))->uklad_ = 0;
  static_cast<Par_Opcja*>(kanal(56)->dziecko(Par_KanD::TYP))->wybrana = TYP_CISNIENIE;
  EXPECT_EQ(q.powod(56, 3), PRZYPISZ_TEN_SAM_UKLAD);

  EXPECT_EQ(q.odlacz(55), 3);
  EXPECT_EQ(q.najwyzsza(3), 54);  // the next value still on the input
  EXPECT_EQ(q.odlacz(55), BRAK_WEJSCIA);
  EXPECT_EQ(q.powod(56, 3), PRZYPISZ_TEN_SAM_UKLAD);
  q.odlacz(54);
  EXPECT_EQ(q.najwyzsza(3), BRAK_WARTOSCI);
  EXPECT_EQ(q.rodzaj_na_wejsciu(3), 0);
  EXPECT_EQ(q.powod(56, 3), PRZYPISZ_MOZNA);
}

TEST_F(Liscie, IndicesOutOfRangeInALoadedImageAreTakenAsDefaults) {
  auto s = wczytaj_ustawienia(nowe_ustawienia(6)->zapisz());
  sett_fp3& u = biezacy(s);
  auto& obraz = u.obraz_ustawien;
  obraz[5] = 12;         // value 5 on an input the set does not have
  obraz[6] = 11;         // value 6 on the last input
  obraz[105] = 7;        // "DST" has two options
  obraz[106] = 9;        // so has the unit system
  obraz[62] = 72 + 128;  // a shared totaliser of no value
  obraz[63] = 61 + 128;
  u.powiaz();
  EXPECT_EQ(u.prz_sum->przydzial[0], 255);
  EXPECT_EQ(u.prz_sum->przydzial[1], 61 + 128);
  EXPECT_EQ(u.przyp->wejscie(5), BRAK_WEJSCIA);
  EXPECT_EQ(u.przyp->wejscie(6), 11);
  EXPECT_EQ(u.przyp->najwyzsza(11), 6);
  EXPECT_EQ(opcja_dziecka(u.korzen, Param::CZAS_LETNI), 0);
  EXPECT_EQ(opcja_dziecka(u.korzen, Param::JEDNOSTKI), 0);
  EXPECT_NE(s->raport().find("DST -> Auto adjust"), std::string::npos);
  // The next change stores what the tree took.
  static_cast<Param*>(u.korzen)->synchronizuj();
  EXPECT_EQ(obraz[5], BRAK_WEJSCIA);
  EXPECT_EQ(obraz[105], 0);
  EXPECT_EQ(obraz[106], 0);
}

TEST_F(Liscie, UnitIndexThatNamesNoOfferedUnitIsNoUnit) {
  auto metryczny = nowe_ustawienia(6);
  auto imperialny = nowe_ustawienia(7);
  struct {
    const std::unique_ptr<sett>& zestaw;
    std::uint8_t zapisany, odczytany;
  } przypadki[] = {
      {metryczny, 99, 99},  {metryczny, 100, 0},   {metryczny, 150, 0},
      {metryczny, 253, 0},  {metryczny, 254, 254}, {metryczny, 255, 255},
      {imperialny, 88, 88}, {imperialny, 89, 0},  // the hidden metric entries are not offered
      {imperialny, 97, 0},
  };
  for (const auto& p : przypadki) {
    biezacy(p.zestaw);
    std::uint8_t bufor[7] = {p.zapisany, 'k', 'g', 0, 0, 0, 0};
    Par_JednL l("Unit");
    Kursor k(bufor, sizeof bufor);
    l.przenies(k, 0);
    EXPECT_EQ(l.indeks, p.odczytany) << int(p.zapisany);
    Par_JednD d("Unit");
    Kursor kd(bufor, sizeof bufor);
    d.przenies(kd, 0);
    EXPECT_EQ(d.indeks, p.odczytany) << int(p.zapisany);
  }
}

TEST_F(ZWartosciami, SymbolUsedInTheSameSystemIsRefused) {
  umiesc(54, 0, TYP_TEMPERATURA, "T1");
  umiesc(55, 0, TYP_TEMPERATURA, "T2");
  umiesc(56, 1, TYP_TEMPERATURA, "T3");
  umiesc(57, 3, TYP_TEMPERATURA, "T4");
  struct {
    std::uint8_t wartosc;  // whose symbol is typed
    const char* wpisany;
    bool zajety;
  } przypadki[] = {
      {55, "T1", true},   // another additional value of system A
      {55, "qm", true},   // a value of system A itself
      {56, "T1", false},  // another system
      {56, "qm", true},   // system B's own
      {57, "qm", false},  // an application has no values of its own
      {57, "T4", false},  // its own symbol: unchanged, no message
  };
  for (const auto& c : przypadki) {
    Par_Symb& symbol = *dodatkowa(c.wartosc).symbol_d();
    const std::string przed = symbol.tekst();
    drzewo.biezacy_uklad = dodatkowa(c.wartosc).uklad_;
    drzewo.biezaca_wartosc = c.wartosc;
    u.wpisany_tekst = c.wpisany;
    rejestr.komunikaty.clear();
    symbol.zatwierdz();
    if (c.zajety) {
      EXPECT_EQ(symbol.tekst(), przed) << c.wpisany;
      ASSERT_EQ(rejestr.komunikaty.size(), 1u) << c.wpisany;
      EXPECT_NE(rejestr.komunikaty[0].tekst.find("already used by another process value"),
                std::string::npos);
      EXPECT_TRUE(symbol_zajety(drzewo.biezacy_uklad, c.wpisany, c.wartosc));
    } else {
      EXPECT_TRUE(rejestr.komunikaty.empty()) << c.wpisany;
      EXPECT_EQ(symbol.tekst(), c.wpisany);
      symbol.ustaw(przed);
    }
  }
}

TEST_F(ZWartosciami, InputsTakeValuesByKindAndSystem) {
  umiesc(54, 0, TYP_CISNIENIE, "p1");
  umiesc(55, 1, TYP_CISNIENIE, "p2");
  umiesc(56, 0, TYP_CISNIENIE, "p3");
  umiesc(57, 0, TYP_INNY_POMIAR, "q1");
  umiesc(58, 0, TYP_TEMPERATURA, "T1");
  umiesc(59, 1, TYP_INNY_POMIAR, "q2");
  p.przypisz(54, 3);
  p.przypisz(57, 0);
  struct {
    std::uint8_t wartosc, wejscie, powod;
  } przypadki[] = {
      {55, 3, PRZYPISZ_MOZNA},             // the pressure of another system
      {56, 3, PRZYPISZ_TEN_SAM_UKLAD},     // a second pressure of system A
      {58, 3, PRZYPISZ_INNY_RODZAJ},       // a temperature
      {59, 3, PRZYPISZ_JEDNA_NA_WEJSCIU},  // a flow takes an input of its own
      {59, 0, PRZYPISZ_JEDNA_NA_WEJSCIU},
      {55, 0, PRZYPISZ_INNY_RODZAJ},
      {58, 6, PRZYPISZ_MOZNA},  // resistance inputs measure temperatures
      {57, 7, PRZYPISZ_REZYSTANCYJNE},
      {55, 8, PRZYPISZ_REZYSTANCYJNE},
      {59, 5, PRZYPISZ_MOZNA},
      {59, 12, PRZYPISZ_BRAK_WEJSCIA},
  };
  for (const auto& c : przypadki)
    EXPECT_EQ(p.powod(c.wartosc, c.wejscie), c.powod) << int(c.wartosc) << " " << int(c.wejscie);
}

TEST_F(ZWartosciami, AssignmentReportListsMeasuredValuesSystemBySystem) {
  umiesc(54, 1, TYP_CISNIENIE, "p1");
  umiesc(55, 0, TYP_TEMPERATURA, "T1");
  umiesc(56, 0, TYP_OBLICZANA, "k1");  // computed: not listed
  p.przypisz(54, 3);
  Par_PrzypL lista;
  std::string linia;
  EXPECT_TRUE(lista.raport(linia));
  EXPECT_EQ(linia, "Assign\r\n      -> A.T1\r\n      -> B.p1 IN4");
  EXPECT_EQ(lista.stan(), 1);
  drzewo.biezacy_uklad = 0;
  EXPECT_EQ(lista.stan(), 255);
}

TEST_F(ZWartosciami, ValuesOnOneInputShareTheUnit) {
  umiesc(54, 0, TYP_CISNIENIE, "p1");
  umiesc(55, 1, TYP_CISNIENIE, "p2");
  Par_JednL& a = *dodatkowa(54).jednostka();
  Par_JednL& b = *dodatkowa(55).jednostka();
  a.indeks = 45;  // bar|a
  b.indeks = 44;  // MPa|a
  p.przypisz(54, 3);
  p.przypisz(55, 3);
  EXPECT_EQ(b.indeks, 45);  // joins in the input's unit
  // Numbers in the unit of input 3 show it; a free input shows none.
  EXPECT_TRUE(wejscie_przypisane(3));
  EXPECT_FALSE(wejscie_przypisane(4));
  EXPECT_EQ(tekst_jednostki(128 + 3), "bar|a");

  // A change in one value's own menu reaches the other.
  drzewo.biezaca_wartosc = 54;
  u.tryb_edycji = TRYB_LISTA;
  u.wybrany_indeks = 46 - 43;  // ksc|a in the run from kPa|a
  EXPECT_EQ(a.zatwierdz(), cd_odswiez_pelne);
  EXPECT_EQ(b.indeks, 46);

  // So does a change of the input's unit.
  Par_JednW w("Unit", 3);
  EXPECT_EQ(wartosc_wejscia(3), &b);
  u.wybrany_indeks = 0;
  EXPECT_EQ(w.zatwierdz(), cd_odswiez_pelne);
  EXPECT_EQ(a.indeks, 43);
  EXPECT_EQ(b.indeks, 43);
  EXPECT_EQ(drzewo.biezaca_wartosc, BRAK_WARTOSCI);
}

}  // namespace
