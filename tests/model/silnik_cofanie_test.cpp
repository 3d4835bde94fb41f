// Undo and redo over the whole set, and whether a set counts as changed since it was saved.
#include <gtest/gtest.h>
#include "media_rekord.h"

#include <cstring>
#include <functional>

#include "komunikaty_rejestr.h"
#include "silnik/silnik.h"
#include "silnik_atrapy.h"

namespace {

// Elements of the device's own settings, all in screen group 8.
constexpr std::uint32_t CISNIENIE = A(54, 0, 0, 48), OPIS = A(54, 0, 0, 49),
                        CZAS_LETNI = A(54, 0, 0, 50);
// An element whose tree item is not built: an event on it changes nothing by itself.
constexpr std::uint32_t NIC = A(54, 0, 0, 16);

std::string wartosc(sett& s, std::uint32_t a) {
  std::uint8_t flagi = 0;
  s.opis_elementu(a, flagi);
  return s.wartosc();
}

bajty przyciski(sett& s) {
  std::uint8_t tryb = 0;
  bajty b = s.stan_przyciskow(tryb);
  return {b[0], b[1]};  // undo, redo: 0 enabled, 1 disabled
}

TEST(Cofanie, UndoAndRedoRestoreTheWholeSetExactly) {
  RejestrKomunikatow rejestr;
  for (int typ : {6, 7, 8, 9}) {
    auto s = wczytany(typ);
    s->komenda(KOM_GRUPA + 8);
    const bajty przed = s->zapisz();
    const std::string cisnienie = wartosc(*s, CISNIENIE);
    EXPECT_EQ(przyciski(*s), (bajty{1, 1}));
    EXPECT_EQ(s->komenda(KOM_COFNIJ), 0);
    EXPECT_EQ(s->komenda(KOM_PONOW), 0);

    const std::string nowe = typ == 7 || typ == 9 ? "1.05" : "99.5";
    EXPECT_EQ(s->wpisz(CISNIENIE, nowe, 0, 0), 1);
    EXPECT_EQ(s->klik(CZAS_LETNI, false), 1);
    EXPECT_EQ(s->wpisz(OPIS, "Boiler house", 0, 0), 1);
    EXPECT_EQ(przyciski(*s), (bajty{0, 1}));
    const bajty po = s->zapisz();

    EXPECT_EQ(s->komenda(KOM_COFNIJ), 3);
    EXPECT_EQ(wartosc(*s, OPIS), "Flow processor");
    EXPECT_EQ(s->komenda(KOM_COFNIJ), 3);
    EXPECT_EQ(s->komenda(KOM_COFNIJ), 3);
    EXPECT_EQ(wartosc(*s, CISNIENIE), cisnienie);
    EXPECT_EQ(s->komenda(KOM_COFNIJ), 0);  // nothing more to undo
    EXPECT_EQ(przyciski(*s), (bajty{1, 0}));
    EXPECT_EQ(s->zapisz(), przed) << typ;

    for (int n = 0; n < 3; ++n) EXPECT_EQ(s->komenda(KOM_PONOW), 3);
    EXPECT_EQ(s->komenda(KOM_PONOW), 0);
    EXPECT_EQ(wartosc(*s, CISNIENIE), nowe);
    EXPECT_EQ(s->zapisz(), po) << typ;

    // A new change after an undo leaves nothing to redo.
    EXPECT_EQ(s->komenda(KOM_COFNIJ), 3);
    EXPECT_EQ(s->wpisz(OPIS, "Tank", 0, 0), 1);
    EXPECT_EQ(przyciski(*s), (bajty{0, 1}));
    EXPECT_EQ(s->komenda(KOM_PONOW), 0);
    EXPECT_EQ(wartosc(*s, OPIS), "Tank");
  }
  EXPECT_TRUE(rejestr.komunikaty.empty());
}

TEST(Cofanie, UndoReturnsToTheScreenOfTheChange) {
  auto s = wczytany(8);
  s->komenda(KOM_GRUPA + 8);
  s->wpisz(CISNIENIE, "100", 0, 0);
  s->komenda(KOM_GRUPA + 1);
  EXPECT_EQ(s->komenda(KOM_COFNIJ), 3);
  EXPECT_EQ(s->lista_sekcji(), bajty{54});
  s->komenda(KOM_GRUPA + 10);
  EXPECT_EQ(s->komenda(KOM_PONOW), 3);
  EXPECT_EQ(s->lista_sekcji(), bajty{54});
  EXPECT_EQ(wartosc(*s, CISNIENIE), "100");
}

// Changes made by families that are not built yet, reaching every part of the set.
struct zmiana {
  const char* co;
  std::function<void(sett_fp3&)> zrob;
};
const zmiana zmiany[] = {
    {"the image's last setting", [](sett_fp3& u) { u.obraz_ustawien[ROZMIAR_OBRAZU - 3] = 0x5A; }},
    {"a setting past byte 11000", [](sett_fp3& u) { u.obraz_ustawien[11100] = 1; }},
    {"a media record", [](sett_fp3& u) { wpisz_rekord_charakterystyki(u, 0, 64, 128); }},
    {"a user", [](sett_fp3& u) { std::strcpy(u.uzytkownicy[4].nazwa, "Eve"); }},
    {"the administration block", [](sett_fp3& u) { u.blok_adm[3] = 1; }},
};

TEST(Cofanie, ChangesAnywhereInTheSetCountAndUndo) {
  for (const zmiana& z : zmiany) {
    SCOPED_TRACE(z.co);
    auto s = wczytany(6);
    const bajty przed = s->zapisz();
    z.zrob(fp3(s));
    EXPECT_EQ(s->nacisnij(NIC), 0);
    EXPECT_TRUE(s->zmieniony());
    const bajty po = s->zapisz();
    EXPECT_NE(po, przed);
    EXPECT_EQ(s->komenda(KOM_COFNIJ), 3);
    EXPECT_EQ(s->zapisz(), przed);
    EXPECT_EQ(s->komenda(KOM_PONOW), 3);
    EXPECT_EQ(s->zapisz(), po);
  }
}

TEST(Cofanie, SixteenSnapshotsGiveFifteenUndoSteps) {
  auto s = wczytany(6);
  for (int n = 51; n <= 70; ++n) ASSERT_EQ(s->wpisz(CISNIENIE, std::to_string(n), 0, 0), 1);
  for (int n = 0; n < 15; ++n) ASSERT_EQ(s->komenda(KOM_COFNIJ), 3) << n;
  EXPECT_EQ(s->komenda(KOM_COFNIJ), 0);
  EXPECT_EQ(wartosc(*s, CISNIENIE), "55");
  for (int n = 0; n < 15; ++n) ASSERT_EQ(s->komenda(KOM_PONOW), 3) << n;
  EXPECT_EQ(wartosc(*s, CISNIENIE), "70");
}

TEST(Cofanie, TheWizardLeavesNoUndoSteps) {
  auto s = nowe_ustawienia(7);
  s->komenda(KOM_KREATOR_DALEJ);
  s->komenda(KOM_KREATOR_DALEJ);  // the device's own settings
  EXPECT_EQ(s->wpisz(CISNIENIE, "0.9", 0, 0), 1);
  EXPECT_TRUE(s->zmieniony());
  s->komenda(KOM_KREATOR_KONIEC);
  EXPECT_EQ(przyciski(*s), (bajty{1, 1}));
  EXPECT_EQ(s->komenda(KOM_COFNIJ), 0);
  EXPECT_EQ(wartosc(*s, CISNIENIE), "0.9");
}

TEST(Zmieniony, EventsThatChangeNothingAreNoChange) {
  for (int typ : {6, 8}) {
    // The checksum that saving writes into the image is not a change.
    auto n = nowe_ustawienia(typ);
    n->zapisz();
    EXPECT_EQ(n->nacisnij(NIC), 0);
    EXPECT_FALSE(n->zmieniony());

    auto s = wczytany(typ);
    EXPECT_EQ(s->wpisz(CISNIENIE, wartosc(*s, CISNIENIE), 0, 0), 0);
    std::uint8_t flagi = 0;
    s->opis_elementu(CZAS_LETNI, flagi);
    EXPECT_FALSE(s->zmieniony());
    EXPECT_EQ(przyciski(*s), (bajty{1, 1}));
  }
}

TEST(Zmieniony, ChangingANumberAndBackIsTwoChanges) {
  auto s = wczytany(6);
  const std::string stara = wartosc(*s, CISNIENIE);
  s->wpisz(CISNIENIE, "99", 0, 0);
  s->wpisz(CISNIENIE, stara, 0, 0);
  EXPECT_TRUE(s->zmieniony());
  EXPECT_EQ(s->komenda(KOM_COFNIJ), 3);
  EXPECT_TRUE(s->zmieniony());
  EXPECT_EQ(s->komenda(KOM_COFNIJ), 3);
  EXPECT_FALSE(s->zmieniony());

  // Typed back to exactly what was saved: the content is the saved one, yet two changes.
  s->wpisz(CISNIENIE, "99", 0, 0);
  s->zapisz();
  s->wpisz(CISNIENIE, "98", 0, 0);
  s->wpisz(CISNIENIE, "99", 0, 0);
  EXPECT_TRUE(s->zmieniony());
  EXPECT_EQ(s->komenda(KOM_COFNIJ), 3);
  EXPECT_EQ(wartosc(*s, CISNIENIE), "98");
  EXPECT_TRUE(s->zmieniony());
  EXPECT_EQ(s->komenda(KOM_COFNIJ), 3);
  EXPECT_FALSE(s->zmieniony());
}

TEST(Zmieniony, AChangeAfterUndoingPastTheSaveIsAChange) {
  auto s = wczytany(9);
  s->wpisz(CISNIENIE, "0.9", 0, 0);
  s->zapisz();
  EXPECT_FALSE(s->zmieniony());
  s->komenda(KOM_COFNIJ);
  EXPECT_TRUE(s->zmieniony());
  s->wpisz(CISNIENIE, "0.8", 0, 0);
  EXPECT_TRUE(s->zmieniony());
  // Undo and redo back to what was saved is no change.
  s->komenda(KOM_COFNIJ);
  s->komenda(KOM_PONOW);
  EXPECT_TRUE(s->zmieniony());
  auto t = wczytany(9);
  t->wpisz(CISNIENIE, "0.9", 0, 0);
  t->zapisz();
  t->komenda(KOM_COFNIJ);
  t->komenda(KOM_PONOW);
  EXPECT_FALSE(t->zmieniony());
}

}  // namespace
