// Screen groups, the wizard of a new set, the tool bars, guide texts, page tabs and the place
// history.
#include <gtest/gtest.h>

#include <cstring>

#include "silnik/silnik.h"
#include "silnik_atrapy.h"
#include "teksty/teksty.h"

namespace {

using stany = bajty;

stany przyciski(sett& s, std::uint8_t oczekiwany_tryb) {
  std::uint8_t tryb = 0xEE;
  stany b = s.stan_przyciskow(tryb);
  EXPECT_EQ(tryb, oczekiwany_tryb);
  return b;
}

// Editor tool bar: undo, redo, back, forward, then groups 1-11 (0 enabled, 1 disabled,
// 2 pressed). Without values, inputs and a text-message port, groups 3, 4, 6, 7 and 9 are off.
stany edytor(std::uint8_t cofnij, std::uint8_t ponow, std::uint8_t wstecz, std::uint8_t naprzod,
             std::uint8_t grupa) {
  stany b{cofnij, ponow, wstecz, naprzod, 0, 0, 1, 1, 0, 1, 1, 0, 1, 0, 0};
  b[3 + grupa] = b[3 + grupa] ? b[3 + grupa] : 2;
  return b;
}

TEST(Kreator, NewSetStartsInTheWizardAtGroupZero) {
  for (int typ : {6, 7, 8, 9}) {
    auto s = nowe_ustawienia(typ);
    EXPECT_EQ(przyciski(*s, 0), (stany{1, 0, 0})) << typ;  // back off, next and finish on
    EXPECT_EQ(s->lista_sekcji(), bajty{20}) << typ;
  }
}

TEST(Kreator, NextBackAndFinishWalkTheSteps) {
  // Until the measuring systems, outputs and ports exist, only the steps of groups 0, 1, 8 and
  // 10 have something to set; the others are passed over both ways.
  struct krok {
    std::uint8_t komenda, wynik;
    bajty sekcje;
    stany przyciski;
  } kroki[] = {
      {KOM_KREATOR_DALEJ, 3, {22}, {0, 0, 0}},
      {KOM_KREATOR_DALEJ, 3, {54}, {0, 0, 0}},
      {77, 3, {55}, {0, 1, 0}},                 // any other byte is next
      {KOM_KREATOR_DALEJ, 0, {55}, {0, 1, 0}},  // the last step
      {KOM_KREATOR_WSTECZ, 3, {54}, {0, 0, 0}},
      {KOM_KREATOR_WSTECZ, 3, {22}, {0, 0, 0}},
      {KOM_KREATOR_WSTECZ, 3, {20}, {1, 0, 0}},
      {KOM_KREATOR_WSTECZ, 0, {20}, {1, 0, 0}},  // the first step
  };
  for (int typ : {6, 7, 8, 9}) {
    auto s = nowe_ustawienia(typ);
    for (const krok& k : kroki) {
      EXPECT_EQ(s->komenda(k.komenda), k.wynik) << typ;
      EXPECT_EQ(s->lista_sekcji(), k.sekcje) << typ;
      EXPECT_EQ(przyciski(*s, 0), k.przyciski) << typ;
    }
    EXPECT_EQ(s->komenda(KOM_KREATOR_DALEJ), 3);
    EXPECT_EQ(s->komenda(KOM_KREATOR_KONIEC), 3);
    EXPECT_EQ(s->lista_sekcji(), bajty{22});
    EXPECT_EQ(przyciski(*s, 1), edytor(1, 1, 1, 1, 1));
    EXPECT_FALSE(s->zmieniony());
  }
}

TEST(Kreator, LoadedAndFinishedSetsAreInTheEditorAtGroupOne) {
  for (int typ : {6, 7, 8, 9}) {
    auto w = wczytany(typ);
    EXPECT_EQ(w->lista_sekcji(), bajty{22});
    EXPECT_EQ(przyciski(*w, 1), edytor(1, 1, 1, 1, 1));
    auto n = nowe_ustawienia(typ);
    n->komenda(KOM_KREATOR_KONIEC);
    EXPECT_EQ(n->lista_sekcji(), bajty{22});
    EXPECT_EQ(przyciski(*n, 1), edytor(1, 1, 1, 1, 1));
  }
}

TEST(Przewodnik, GuideTextOfTheGroupInEitherMode) {
  ustaw_jezyk_tekstow(JEZYK_ANGIELSKI);
  struct {
    std::uint8_t kreator, grupa;
    const char* tekst;
  } przypadki[] = {
      {1, 0, "Configure all the main application you want to use and enter their tags."},
      {1, 1, "If required, insert some additional process values to the applications."},
      {1, 2, "Enter the detailed settings of the main application."},
      {1, 10, "To remove a medium or characteristic, right click its name."},
      {0, 0, ""},
      {0, 2, "Click the symbol of a process value in the right panel to move to its settings."},
      {0, 4, "Assign process values to inputs and enter the inputs settings."},
      {0, 9, "Settings related to the GSM modem connected to the RS-485 port."},
      {0, 10, "To remove a medium or characteristic, right click its name."},
  };
  auto s = nowe_ustawienia(6);
  for (const auto& p : przypadki) {
    fp3(s).tryb_kreatora = p.kreator;
    fp3(s).grupa_ekranow = p.grupa;
    std::uint8_t flagi = 0;
    // Any section's element 1 answers it.
    for (std::uint8_t sekcja : {20, 33, 56})
      EXPECT_EQ(s->opis_elementu(A(sekcja, 0, 0, 1), flagi), p.tekst)
          << int(p.kreator) << " " << int(p.grupa);
  }
}

TEST(Zakladki, HiddenInTheWizardThreeSystemsOrThePagesWithValues) {
  auto s = nowe_ustawienia(7);
  std::uint8_t flagi = 0xFF;
  s->opis_elementu(A(22, 1, 0, 2), flagi);
  EXPECT_EQ(flagi, 0);

  s->komenda(KOM_KREATOR_KONIEC);
  EXPECT_EQ(s->komenda(KOM_GRUPA + 2), 3);
  s->opis_elementu(A(24, 0, 0, 2), flagi);
  EXPECT_EQ(s->lista_elementow(), bajty{3});
  const char* litery[] = {"A", "B", "C"};
  for (std::uint8_t n = 1; n <= 3; ++n) {
    EXPECT_EQ(s->opis_elementu(A(24, n, 0, 2), flagi), litery[n - 1]);
    EXPECT_EQ(flagi & FLAGA_WYROZNIONY, n == 1 ? FLAGA_WYROZNIONY : 0);
  }
  s->opis_elementu(A(24, 4, 0, 2), flagi);
  EXPECT_EQ(flagi, 0);

  // Choosing a tab goes to that page.
  EXPECT_EQ(s->klik(A(24, 3, 0, 2), false), 3);
  s->opis_elementu(A(24, 3, 0, 2), flagi);
  EXPECT_EQ(flagi & FLAGA_WYROZNIONY, FLAGA_WYROZNIONY);
  EXPECT_EQ(s->klik(A(24, 3, 0, 2), false), 0);  // already there

  // Elsewhere the tabs are the pages that list values: none yet.
  s->komenda(KOM_GRUPA + 8);
  s->opis_elementu(A(54, 0, 0, 2), flagi);
  EXPECT_EQ(s->lista_elementow(), bajty{0});
}

TEST(Sekcje, SystemAndValueScreens) {
  auto s = wczytany(8);
  sett_fp3& u = fp3(s);
  // A system without an installation has no medium settings of its own.
  s->komenda(KOM_GRUPA + 2);
  EXPECT_EQ(s->lista_sekcji(), (bajty{27, 32}));
  // A computed system value, a computed additional value. No page has values, so the place is
  // kept as asked rather than searched for. A mass flow takes totalisers, not being in use takes
  // it no thresholds.
  EXPECT_EQ(u.idz_do(3, 1, 20), 3);
  EXPECT_EQ(s->lista_sekcji(), (bajty{33, 35, 40}));
  EXPECT_EQ(u.idz_do(3, 4, 57), 3);
  EXPECT_EQ(u.strona, 4);
  EXPECT_EQ(s->lista_sekcji(), (bajty{33, 38}));
  EXPECT_EQ(u.idz_do(7, 5, 255), 3);
  EXPECT_EQ(s->lista_sekcji(), bajty{53});
}

TEST(Sekcje, GroupsOfTheNavigationBar) {
  const std::pair<std::uint8_t, bajty> grupy[] = {
      {1, {22}}, {4, {41, 42}}, {5, {50}},  {6, {52}},  {7, {53}},
      {8, {54}}, {9, {49}},     {10, {55}}, {11, {56}},
  };
  auto s = wczytany(9);
  for (const auto& [g, sekcje] : grupy) {
    s->komenda(std::uint8_t(KOM_GRUPA + g));
    EXPECT_EQ(s->lista_sekcji(), sekcje) << int(g);
    EXPECT_EQ(przyciski(*s, 1)[3 + g], g == 4 || g == 6 || g == 7 || g == 9 ? 1 : 2) << int(g);
  }
  // There is no twelfth group.
  EXPECT_EQ(s->komenda(KOM_GRUPA + 12), 0);
  EXPECT_EQ(s->komenda(127), 0);
  EXPECT_EQ(s->lista_sekcji(), bajty{56});
}

TEST(Historia, BackAndForwardFollowThePlacesVisited) {
  auto s = wczytany(6);
  auto idz = [&](std::uint8_t g) { return s->komenda(std::uint8_t(KOM_GRUPA + g)); };
  auto sekcja = [&] { return s->lista_sekcji().front(); };
  EXPECT_EQ(idz(1), 0);  // already there: no new place
  EXPECT_EQ(przyciski(*s, 1), edytor(1, 1, 1, 1, 1));
  for (std::uint8_t g : {8, 10, 5, 11}) EXPECT_EQ(idz(g), 3);

  for (std::uint8_t oczekiwana : {50, 55, 54, 22}) {
    EXPECT_EQ(s->komenda(KOM_WSTECZ), 3);
    EXPECT_EQ(sekcja(), oczekiwana);
  }
  EXPECT_EQ(s->komenda(KOM_WSTECZ), 0);  // the oldest place
  EXPECT_EQ(sekcja(), 22);
  EXPECT_EQ(przyciski(*s, 1), edytor(1, 1, 1, 0, 1));

  for (std::uint8_t oczekiwana : {54, 55}) {
    EXPECT_EQ(s->komenda(KOM_NAPRZOD), 3);
    EXPECT_EQ(sekcja(), oczekiwana);
  }
  // A new place drops the places ahead.
  EXPECT_EQ(idz(6), 3);
  EXPECT_EQ(s->komenda(KOM_NAPRZOD), 0);
  EXPECT_EQ(sekcja(), 52);
  EXPECT_EQ(s->komenda(KOM_WSTECZ), 3);
  EXPECT_EQ(sekcja(), 55);
}

TEST(Historia, RingOf256PlacesKeeps255StepsBack) {
  auto s = wczytany(7);
  for (int n = 0; n < 300; ++n) s->komenda(std::uint8_t(KOM_GRUPA + (n % 2 ? 10 : 8)));
  EXPECT_EQ(s->lista_sekcji(), bajty{55});
  for (int n = 0; n < 255; ++n) {
    ASSERT_EQ(s->komenda(KOM_WSTECZ), 3) << n;
    EXPECT_EQ(s->lista_sekcji(), bajty{std::uint8_t(n % 2 ? 55 : 54)}) << n;
  }
  EXPECT_EQ(s->komenda(KOM_WSTECZ), 0);
  for (int n = 0; n < 255; ++n) ASSERT_EQ(s->komenda(KOM_NAPRZOD), 3) << n;
  EXPECT_EQ(s->komenda(KOM_NAPRZOD), 0);
  EXPECT_EQ(s->lista_sekcji(), bajty{55});
}

TEST(Listy, UsersSortedByNameBytes) {
  auto s = wczytany(6);
  sett_fp3& u = fp3(s);
  const std::pair<int, const char*> nazwy[] = {
      {0, "Zoe"}, {2, "Ann"}, {3, "adam"}, {5, "Ann"}, {7, "Bob"}};
  for (const auto& [n, nazwa] : nazwy) std::strcpy(u.uzytkownicy[n].nazwa, nazwa);
  u.odswiez_listy();
  // Upper case before lower case; of equal names the earlier user first.
  EXPECT_EQ(u.listy.uzytkownicy, (bajty{3, 6, 8, 1, 4, 0}));
  EXPECT_EQ(u.listy.liczba_uzytkownikow(), 5u);
}

TEST(Listy, ValueListsAreEmptyUntilValuesExist) {
  auto s = wczytany(6);
  std::uint8_t flagi = 0;
  for (std::uint32_t a : {A(22, 0, 1, 5), A(22, 0, 1, 6), A(22, 0, 1, 9), A(32, 0, 0, 3),
                          A(32, 0, 0, 4), A(33, 0, 0, 34), A(41, 0, 1, 3), A(53, 0, 1, 5)}) {
    s->opis_elementu(a, flagi);
    EXPECT_EQ(s->lista_elementow(), bajty{0}) << std::hex << a;
    s->opis_elementu(a | 0x010000, flagi);  // entry 1
    EXPECT_EQ(flagi, 0) << std::hex << a;
    EXPECT_EQ(s->klik(a | 0x010000, true), 0) << std::hex << a;
    EXPECT_EQ(s->klik(a | 0x010000, false), 0) << std::hex << a;
  }
}

}  // namespace
