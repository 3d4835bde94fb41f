// Creating settings sets: types, unit systems, limits and the current-set pointer.
#include <gtest/gtest.h>

#include <functional>

#include "drzewo/param.h"
#include "komunikaty_rejestr.h"
#include "model/sett.h"
#include "parametry/opcja.h"
#include "sett_fp3.h"
#include "silnik/silnik.h"
#include "silnik_atrapy.h"
#include "teksty/teksty.h"

namespace {

// Element addresses for the operations table below. CISNIENIE is the row each set is left on
// before an operation runs, OPIS is the row whose description and hint are checked, CZAS_LETNI is
// the row the click, press, choose and LCD-click operations act on, and DODAJ_CHARAKTERYSTYKE is
// the button whose press makes importuj expect a file.
constexpr std::uint32_t CISNIENIE = A(54, 0, 0, 48), OPIS = A(54, 0, 0, 49),
                        CZAS_LETNI = A(54, 0, 0, 50), DODAJ_CHARAKTERYSTYKE = A(55, 0, 0, 6);

// The values sit on both sides of the accepted range 6-9, plus -1 and 255. Each must give a null
// pointer, and the streamed typ names the case that fails.
TEST(NoweUstawienia, OnlyDeviceTypesSixToNineExist) {
  for (int typ : {-1, 0, 5, 10, 255}) EXPECT_EQ(nowe_ustawienia(typ), nullptr) << typ;
}

TEST(NoweUstawienia, TypeGivesUnitSystemAndLimits) {
  // Even types are metric and odd types imperial. The imperial limits are the metric ones in
  // Fahrenheit: 0 °C is 32 °F, and 800 * 1.8 + 32 = 1472 °F. Types 6 and 7 share one version name,
  // and 8 and 9 share the other.
  struct {
    int typ;
    bool imperialne;
    int jednostki;
    float cisnienie, tmin, tmax;
    const char* wersja;
  } przypadki[] = {
      {6, false, 100, 49.999f, 0, 800, "K740 v2.00"},
      {7, true, 89, 0.5f, 32, 1472, "K740 v2.00"},
      {8, false, 100, 49.999f, 0, 800, "R740 v2.00"},
      {9, true, 89, 0.5f, 32, 1472, "R740 v2.00"},
  };
  for (auto& p : przypadki) {
    auto s = nowe_ustawienia(p.typ);
    ASSERT_NE(s, nullptr);
    // The cast relies on every set built for types 6-9 being a sett_fp3. The ASSERT_NE above stops
    // the loop before a null pointer is dereferenced.
    auto& u = static_cast<sett_fp3&>(*s);
    EXPECT_EQ(s->typ_urzadzenia(), p.typ);
    // A freshly built set counts as unchanged and as the current file version.
    EXPECT_FALSE(s->zmieniony());
    EXPECT_FALSE(s->starsza_wersja());
    EXPECT_EQ(u.imperialne, p.imperialne);
    EXPECT_EQ(u.liczba_jednostek, p.jednostki);
    EXPECT_FLOAT_EQ(u.dolne_cisnienie, p.cisnienie);
    EXPECT_FLOAT_EQ(u.temperatura_min, p.tmin);
    EXPECT_FLOAT_EQ(u.temperatura_max, p.tmax);
    EXPECT_STREQ(u.nazwa_wersji(), p.wersja);
    EXPECT_EQ(u.tryb_kreatora, 1);
    // czy_model accepts 1 and the set's own type, and refuses 3.
    EXPECT_TRUE(u.czy_model(1));
    EXPECT_TRUE(u.czy_model(p.typ));
    EXPECT_FALSE(u.czy_model(3));
  }
}

TEST(NoweUstawienia, CurrentSetPointerDoesNotDangle) {
  auto a = nowe_ustawienia(6);
  auto b = nowe_ustawienia(8);
  // Building b makes it the current set even though a still exists.
  EXPECT_EQ(biezace_ustawienia, b.get());
  // Destroying the current set clears biezace_ustawienia instead of leaving it pointing at freed
  // memory.
  b.reset();
  EXPECT_EQ(biezace_ustawienia, nullptr);
  a->raport();  // an operation that runs the menu logic names its set again
  EXPECT_EQ(biezace_ustawienia, a.get());
}

// Every operation of the interface, with what it answers for a loaded type-6 set whose last
// described element is the barometric pressure.
const struct {
  // nazwa feeds SCOPED_TRACE. wywolaj runs one interface call together with its expectations on
  // the set it is given.
  const char* nazwa;
  std::function<void(sett&)> wywolaj;
} operacje[] = {
    {"stan_przyciskow",
     [](sett& s) {
       // tryb starts at 0, so the check proves stan_przyciskow writes 1 into it.
       std::uint8_t tryb = 0;
       EXPECT_EQ(s.stan_przyciskow(tryb).size(), 15u);
       EXPECT_EQ(tryb, 1);
     }},
    {"lista_sekcji", [](sett& s) { EXPECT_EQ(s.lista_sekcji(), bajty{22}); }},
    {"opis_elementu",
     [](sett& s) {
       std::uint8_t flagi = 0;
       EXPECT_EQ(s.opis_elementu(OPIS, flagi), "Device tag");
     }},
    {"lista_wyboru",
     [](sett& s) {
       // indeks starts at 0, so the 255 read back proves the call wrote it. With an empty list,
       // 255 marks that no entry is chosen.
       std::uint8_t indeks = 0;
       EXPECT_TRUE(s.lista_wyboru(indeks).empty());
       EXPECT_EQ(indeks, 255);
     }},
    {"wartosc", [](sett& s) { EXPECT_EQ(s.wartosc(), "101.33"); }},
    {"wartosc_jednostka",
     [](sett& s) {
       std::string jednostka;
       EXPECT_EQ(s.wartosc_jednostka(jednostka), "101.33");
       EXPECT_EQ(jednostka, "kPa");
     }},
    {"wartosc_zaznaczenie",
     [](sett& s) {
       // Both outputs start at -1, so reading 0 back proves wartosc_zaznaczenie sets them.
       int dlugosc = -1, poczatek = -1;
       EXPECT_EQ(s.wartosc_zaznaczenie(dlugosc, poczatek), "101.33");
       EXPECT_EQ(dlugosc, 0);
       EXPECT_EQ(poczatek, 0);
     }},
    {"obraz_lcd", [](sett& s) { EXPECT_EQ(s.obraz_lcd().size(), 160u * 80u); }},
    {"lista_elementow", [](sett& s) { EXPECT_TRUE(s.lista_elementow().empty()); }},
    {"podpowiedz",
     [](sett& s) { EXPECT_EQ(s.podpowiedz(OPIS), "User-entered device tag (ca 20 characters)."); }},
    {"komenda", [](sett& s) { EXPECT_EQ(s.komenda(KOM_GRUPA + 8), cd_przebuduj); }},
    {"klik", [](sett& s) { EXPECT_EQ(s.klik(CZAS_LETNI, false), cd_odswiez_pelne); }},
    {"nacisnij", [](sett& s) { EXPECT_EQ(s.nacisnij(CZAS_LETNI), cd_odswiez_pelne); }},
    {"wybierz", [](sett& s) { EXPECT_EQ(s.wybierz(CZAS_LETNI, 1), cd_odswiez_pelne); }},
    {"wpisz", [](sett& s) { EXPECT_EQ(s.wpisz(CISNIENIE, "99", 0, 0), cd_odswiez_pelne); }},
    {"klik_lcd", [](sett& s) { EXPECT_EQ(s.klik_lcd(CZAS_LETNI, false, 1, 1), cd_odswiez_pelne); }},
    {"importuj",
     [](sett& s) {
       // The press must answer cd_plik first so that an import is pending. ASSERT ends this
       // operation before importuj runs without one.
       ASSERT_EQ(s.nacisnij(DODAJ_CHARAKTERYSTYKE), cd_plik);
       const std::string plik = "#char Alpha 1 1 2 2";
       EXPECT_EQ(s.importuj(bajty(plik.begin(), plik.end())), cd_odswiez_ramke);
     }},
    {"menu_kontekstowe", [](sett& s) { EXPECT_TRUE(s.menu_kontekstowe().empty()); }},
    {"zapisz",
     [](sett& s) {
       // The first ten bytes are compared with nazwa_wersji's text for type 6, which has exactly
       // ten characters.
       const bajty plik = s.zapisz();
       EXPECT_EQ(std::string(plik.begin(), plik.begin() + 10), "K740 v2.00");
     }},
    {"raport",
     [](sett& s) { EXPECT_NE(s.raport().find("Barom pres = 101.33 kPa"), std::string::npos); }},
    {"typ_urzadzenia", [](sett& s) { EXPECT_EQ(s.typ_urzadzenia(), 6); }},
    {"stan", [](sett& s) { EXPECT_EQ(s.stan(), 0); }},
    {"zmieniony", [](sett& s) { EXPECT_FALSE(s.zmieniony()); }},
    {"starsza_wersja", [](sett& s) { EXPECT_FALSE(s.starsza_wersja()); }},
};

TEST(NoweUstawienia, EveryOperationWorksOnItsOwnSetAfterAnotherIsGone) {
  // The expected strings in the table are English.
  ustaw_jezyk_tekstow(JEZYK_ANGIELSKI);
  RejestrKomunikatow rejestr;  // the import asks for consent
  for (const auto& o : operacje) {
    SCOPED_TRACE(o.nazwa);
    // Each operation gets fresh sets, so one operation's edits cannot change what the next one
    // sees. Both sets describe the pressure row. Then b, the current set, is destroyed, so the
    // operation must act on a and leave a current.
    auto a = wczytany(6);
    std::uint8_t flagi = 0;
    a->opis_elementu(CISNIENIE, flagi);
    auto b = wczytany(9);
    b->opis_elementu(CISNIENIE, flagi);
    b.reset();
    o.wywolaj(*a);
    EXPECT_EQ(biezace_ustawienia, a.get());
  }
}

TEST(NoweUstawienia, RootHidesUnitLineAndShowsAuxApplications) {
  auto s = nowe_ustawienia(6);
  auto& u = static_cast<sett_fp3&>(*s);
  // The root menu has 24 positions: the unit line is hidden while the measurement-systems line is
  // shown.
  EXPECT_EQ(u.korzen->liczba_pozycji(), 24);
  EXPECT_FALSE(u.korzen->widoczna(Param::JEDNOSTKI));
  EXPECT_TRUE(u.korzen->widoczna(Param::UKLADY_POM));
  EXPECT_FALSE(u.korzen->widoczna(Param::SMS));  // the port does not drive a modem
}

}  // namespace
