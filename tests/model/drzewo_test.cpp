// The tree core on small fixture trees: image layout, transfer, instances, walk and report.
#include <gtest/gtest.h>

#include "drzewo/instancje.h"
#include "drzewo/param.h"
#include "drzewo/stan_drzewa.h"
#include "sett_fp3.h"

namespace {

// A one-byte single parameter.
struct Bajt : Par_Poj {
  // v is the live value; d keeps the default so that domyslna can put it back.
  Bajt(const char* nazwa, std::uint8_t domyslny) : Par_Poj(nazwa), v(domyslny), d(domyslny) {}
  void domyslna() override { v = d; }
  // Writes v into the image when PRZ_ZAPIS is set, otherwise reads it from there; it always
  // returns 0.
  int przenies(Kursor& k, std::uint8_t flagi) override {
    k.bajt(v, flagi & PRZ_ZAPIS);
    return 0;
  }
  // The instance record uses the same single byte, with the direction given as a bool.
  void przenies_rekord(Kursor& k, bool zapis) override { k.bajt(v, zapis); }
  // Extends the base line with the value, giving "P1 = 1" in the report test.
  bool raport(std::string& linia) override {
    Par_Poj::raport(linia);
    linia += " = " + std::to_string(v);
    return true;
  }
  std::uint8_t v, d;
};

struct Grupa : Par_Gr {
  using Par_Gr::Par_Gr;
  // Sized once the base is built, one flag per position; widoczna indexes it unchecked, so i must
  // stay below that count.
  std::vector<bool> ukryte = std::vector<bool>(liczba_pozycji(), false);
  bool widoczna(std::uint8_t i) override { return !ukryte[i]; }
};

// A group replicated over two instances, holding one byte.
struct Instancyjna : Par_OpKan {
  // Hands P4 back through b so that the fixture can reach the child the group holds.
  explicit Instancyjna(Bajt*& b) : Par_OpKan("Inst", 1) {
    b = wstaw(0, new Bajt("P4", 40));
    rejestruj(2);
  }
};

// Root: P1, Sub{P3}, P2, alias of instance 1, alias of instance 0, an absent item.
struct Drzewo : ::testing::Test {
  sett_fp3 u{K740_METRYCZNY};
  Grupa* g = nullptr;
  Bajt *p1, *p2, *p3, *p4;
  Grupa* sub;
  Instancyjna* inst;
  // Filled with 0xEE so that a byte the binding leaves alone stands out, as byte 5 does in the
  // layout test.
  std::vector<std::uint8_t> obraz = std::vector<std::uint8_t>(32, 0xEE);

  void SetUp() override {
    // Six positions, and position 5 is never filled: the absent-child test walks to it.
    g = new Grupa("Root", 6);
    p1 = g->wstaw(0, new Bajt("P1", 1));
    sub = g->wstaw(1, new Grupa("Sub $", 1));
    p3 = sub->wstaw(0, new Bajt("", 3));
    p2 = g->wstaw(2, new Bajt("P2", 2));
    // Aliases by instance number: position 3 stands for instance 1 and position 4 for instance 0,
    // so the image holds 41 before 40.
    g->wstaw(3, new Par_Wirt(1));
    g->wstaw(4, new Par_Wirt(0));
    inst = new Instancyjna(p4);  // created after its aliases, as owners do
  }
  // inst was never inserted into g, so each is deleted on its own.
  void TearDown() override {
    delete g;
    delete inst;
  }
  // Binds the whole tree from the start of obraz and keeps where the cursor stopped, which the
  // layout test reads as the image's length.
  void powiaz(std::uint8_t flagi) {
    Kursor k(obraz.data(), obraz.size());
    g->powiaz(k, flagi);
    koniec = k.pozycja();
  }
  std::size_t koniec = 0;
};

TEST_F(Drzewo, LayoutPutsSingleParametersFirstThenGroupsAndAliasesDepthFirst) {
  // Give instance 1 its own value before binding.
  inst->wybierz_instancje(1);
  p4->v = 41;
  inst->wybierz_instancje(0);
  // P1 and P2 take bytes 0 and 1, Sub's P3 takes byte 2, then the aliases write instance 1 (41)
  // and instance 0 (40): five bytes in all.
  powiaz(PRZ_ZAPIS | 2);
  EXPECT_EQ(koniec, 5u);
  EXPECT_EQ(std::vector<std::uint8_t>(obraz.begin(), obraz.begin() + 6),
            (std::vector<std::uint8_t>{1, 2, 3, 41, 40, 0xEE}));
  EXPECT_EQ(sub->poczatek_bloku, 2u);
}

TEST_F(Drzewo, LoadReadsBackWhatStoreWrote) {
  powiaz(PRZ_ZAPIS | 2);
  obraz[0] = 9;   // P1
  obraz[3] = 77;  // instance 1 of P4
  // Without PRZ_ZAPIS the same layout is read back, so the changed bytes 0 and 3 land in P1 and in
  // instance 1 of P4.
  powiaz(2);
  EXPECT_EQ(p1->v, 9);
  inst->wybierz_instancje(1);
  EXPECT_EQ(p4->v, 77);
}

TEST_F(Drzewo, TransferRewritesBoundSubtreeInPlaceWithoutMovingCaller) {
  powiaz(PRZ_ZAPIS | 2);
  p3->v = 33;
  // The cursor starts at 17, well away from Sub's block, to show that the transfer goes to the
  // block start (2) and leaves the caller's position alone.
  Kursor k(obraz.data(), obraz.size(), 17);
  sub->przenies(k, PRZ_ZAPIS);
  EXPECT_EQ(k.pozycja(), 17u);
  EXPECT_EQ(obraz[2], 33);
  // Byte 3 keeps instance 1's default 40: the rewrite stops at the end of Sub's block.
  EXPECT_EQ(obraz[3], 40);
}

TEST_F(Drzewo, AliasesSkipTransferWhenAsked) {
  powiaz(PRZ_ZAPIS | 2);
  Kursor k(obraz.data(), obraz.size());
  // Position 3 is the alias of instance 1; with PRZ_BEZ_ALIASOW it returns 1 and does not move the
  // cursor.
  EXPECT_EQ(g->dzieci[3]->przenies(k, PRZ_ZAPIS | PRZ_BEZ_ALIASOW), 1);
  EXPECT_EQ(k.pozycja(), 0u);
}

TEST_F(Drzewo, SwitchingToCurrentInstanceStoresAndLoadsNothing) {
  const auto rekordy = inst->rekordy;
  p4->v = 99;  // live state that no record holds
  inst->wybierz_instancje(inst->biezaca);
  EXPECT_EQ(p4->v, 99);
  EXPECT_EQ(inst->rekordy, rekordy);
  EXPECT_EQ(drzewo.biezaca_instancja, inst->biezaca);
}

TEST_F(Drzewo, InstancesKeepTheirOwnStateAndStartFromDefaults) {
  EXPECT_EQ(inst->rozmiar_rekordu, 1u + 4u);  // the byte and the block start
  p4->v = 5;
  // Instance 1 was never given a value, so it starts from P4's default 40; switching back brings
  // instance 0's 5 back.
  inst->wybierz_instancje(1);
  EXPECT_EQ(p4->v, 40);
  EXPECT_EQ(drzewo.biezaca_instancja, 1);
  inst->wybierz_instancje(0);
  EXPECT_EQ(p4->v, 5);
}

TEST_F(Drzewo, DescribeThroughHiddenGroupClearsEnabledBitAndNamesTheLine) {
  struct {
    bool ukryj;
    std::uint8_t oczekiwane;
  } przypadki[] = {{false, 3}, {true, 1}};
  for (auto& p : przypadki) {
    g->ukryte[1] = p.ukryj;
    // Root position 1 (Sub), then its position 0 (P3); 255 fills the unused levels.
    std::uint8_t sciezka[10] = {1, 0, 255, 255, 255, 255, 255, 255, 255, 255};
    std::copy(std::begin(sciezka), std::end(sciezka), u.sciezka_menu);
    u.polecenie = 1;
    u.flagi_elm = 3;
    u.etykieta.clear();
    EXPECT_EQ(g->obsluz(), 0);
    EXPECT_EQ(u.flagi_elm, p.oczekiwane) << "hidden " << p.ukryj;
    EXPECT_EQ(u.etykieta, "");           // P3's name is empty
    EXPECT_EQ(u.sciezka_menu[0], 0x81);  // marked as descended
  }
}

TEST_F(Drzewo, WalkToAbsentChildDescribesDisabledAndActsAsNothing) {
  // Position 5 of the root holds nothing.
  std::uint8_t sciezka[10] = {5, 255, 255, 255, 255, 255, 255, 255, 255, 255};
  // Every command from 1 to 4 on the absent child returns 0; only command 1 is checked for its
  // flags, where 3 becomes 1.
  for (std::uint8_t polecenie : {1, 2, 3, 4}) {
    std::copy(std::begin(sciezka), std::end(sciezka), u.sciezka_menu);
    u.polecenie = polecenie;
    u.flagi_elm = 3;
    EXPECT_EQ(g->obsluz(), 0);
    if (polecenie == 1) {
      EXPECT_EQ(u.flagi_elm, 1);
    }
  }
}

TEST_F(Drzewo, GroupWithoutHintListGivesNoHint) {
  std::uint8_t sciezka[10] = {0, 255, 255, 255, 255, 255, 255, 255, 255, 255};
  std::copy(std::begin(sciezka), std::end(sciezka), u.sciezka_menu);
  u.polecenie = 2;
  // A stale label that must survive while the group has no hint list.
  u.etykieta = "old";
  g->obsluz();
  EXPECT_EQ(u.etykieta, "old");

  // One hint for position 0, followed by an empty tekst_ref.
  const tekst_ref podpowiedzi[] = {"hint P1", tekst_ref()};
  g->podpowiedzi_pozycji = podpowiedzi;
  std::copy(std::begin(sciezka), std::end(sciezka), u.sciezka_menu);
  g->obsluz();
  EXPECT_EQ(u.etykieta, "hint P1");
  // Cleared because the array is local to this test body, while g lives on until TearDown.
  g->podpowiedzi_pozycji = nullptr;
}

TEST_F(Drzewo, ReportIndentsEachLevelCutsDollarAndNamesEmptyLines) {
  ustaw_jezyk_tekstow(1);
  std::string raport, linia;
  drzewo.raport_cel = &raport;
  drzewo.raport_wciecie = 0;
  // No current system, so the "$" in "Sub $" is cut rather than completed.
  drzewo.biezacy_uklad = BRAK_UKLADU;
  // Hiding P2 is why no "P2" line appears in the expected text.
  g->ukryte[2] = true;  // hidden lines are left out
  inst->wybierz_instancje(1);
  p4->v = 41;
  g->raport(linia);
  // Reset before the checks so that the tree no longer points at the local string.
  drzewo.raport_cel = nullptr;
  EXPECT_EQ(raport,
            "Root\r\n"
            "  P1 = 1\r\n"
            "  Sub\r\n"
            "    ---- = 3\r\n"
            "  .P    [No tag]\r\n"  // the aliases of instances 1 and 0, named by their values
            "    P4 = 41\r\n"
            "  .P    [No tag]\r\n"
            "    P4 = 40");
}

TEST_F(Drzewo, ReportCompletesDollarWithTheCurrentSystem) {
  std::string raport, linia;
  drzewo.raport_cel = &raport;
  // System 1 completes "Sub $" as "Sub B".
  drzewo.biezacy_uklad = 1;
  sub->raport(linia);
  drzewo.biezacy_uklad = BRAK_UKLADU;
  drzewo.raport_cel = nullptr;
  EXPECT_EQ(raport.substr(0, 5), "Sub B");
}

TEST(Kursor, NeverTouchesMemoryOutsideItsBuffer) {
  std::uint8_t bufor[6] = {1, 2, 3, 4, 0xAA, 0xBB};
  // A cursor over the first 4 of the 6 bytes, starting at byte 2; bytes 4 and 5 lie outside it.
  Kursor k(bufor, 4, 2);
  float f = 1.5f;
  k.liczba(f, true);  // would cover bytes 2-5: dropped
  EXPECT_TRUE(k.poza_zakresem());
  // The position still advances by the float's 4 bytes, to 6, even though nothing was written.
  EXPECT_EQ(k.pozycja(), 6u);
  EXPECT_EQ(bufor[4], 0xAA);
  EXPECT_EQ(bufor[2], 3);
  // A 32-bit read from byte 3 would run past byte 4, so v is set to 0 rather than left at 7.
  Kursor odczyt(bufor, 4, 3);
  std::uint32_t v = 7;
  odczyt.slowo32(v, false);
  EXPECT_EQ(v, 0u);
  std::vector<std::uint8_t> rosnacy;
  // A cursor on a vector, starting at 3: the write pads the gap with zeros and stores the word
  // lowest byte first.
  Kursor r(rosnacy, 3);
  std::uint32_t w = 0x04030201;
  r.slowo32(w, true);
  EXPECT_EQ(rosnacy, (std::vector<std::uint8_t>{0, 0, 0, 1, 2, 3, 4}));
}

}  // namespace

namespace {

// A byte in the image that also keeps, in its record only, the byte it held before it was last
// read from the image.
struct ZPoprzednim : Bajt {
  using Bajt::Bajt;
  // Only a read saves v before it is overwritten, so poprzedni holds the value the previous bind
  // gave.
  int przenies(Kursor& k, std::uint8_t flagi) override {
    if (!(flagi & PRZ_ZAPIS)) poprzedni = v;
    return Bajt::przenies(k, flagi);
  }
  void przenies_rekord(Kursor& k, bool zapis) override {
    Bajt::przenies_rekord(k, zapis);
    k.bajt(poprzedni, zapis);
  }
  // Marks this parameter as keeping state that the image does not hold.
  bool stan_poza_obrazem() const override { return true; }
  std::uint8_t poprzedni = 0;
};

struct ZeStanem : Par_OpKan {
  // Returns A and B through the references, so the test can reach the children the group holds.
  ZeStanem(Bajt*& a, ZPoprzednim*& b) : Par_OpKan("Stan", 2) {
    a = wstaw(0, new Bajt("A", 1));
    b = wstaw(1, new ZPoprzednim("B", 2));
    rejestruj(2);
  }
};

}  // namespace

// Binding an instance replaces what its block holds; what only its record holds stays its own.
TEST(DrzewoInstancji, RebindingKeepsEachInstancesStateThatTheImageDoesNotHold) {
  sett_fp3 u{K740_METRYCZNY};
  Grupa korzen("Root", 2);
  korzen.wstaw(0, new Par_Wirt(0));
  korzen.wstaw(1, new Par_Wirt(1));
  Bajt* a;
  ZPoprzednim* b;
  ZeStanem grupa(a, b);
  auto powiaz = [&](std::vector<std::uint8_t> obraz) {
    Kursor k(obraz.data(), obraz.size());
    korzen.powiaz(k, 2);
  };
  powiaz({10, 20, 11, 21});  // A and B of instance 0, then of instance 1
  // The second bind overwrites A and B of both instances, and each B's poprzedni takes what the
  // first bind gave it.
  powiaz({12, 22, 13, 23});
  const struct {
    std::uint8_t instancja, a, b, poprzedni;
  } oczekiwane[] = {{1, 13, 23, 21}, {0, 12, 22, 20}};
  for (const auto& o : oczekiwane) {
    grupa.wybierz_instancje(o.instancja);
    EXPECT_EQ(a->v, o.a) << int(o.instancja);
    EXPECT_EQ(b->v, o.b) << int(o.instancja);
    EXPECT_EQ(b->poprzedni, o.poprzedni) << int(o.instancja);
  }
}
