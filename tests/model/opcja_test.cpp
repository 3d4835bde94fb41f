// Option and number parameters: every edit mode, the range check and the number rules.
#include <gtest/gtest.h>

#include "komunikaty_rejestr.h"
#include "parametry/opcja.h"
#include "sett_fp3.h"

namespace {

// The default-constructed tekst_ref ends the option list: the listing tests see exactly three
// entries from this array.
const tekst_ref trzy[] = {"Off", "A", "B", tekst_ref()};

// Each helper writes the edit mode and the input into u and then calls the parameter, so the
// parameters read their input from u and report back through it. rejestr collects the messages
// they raise.
struct Parametry : ::testing::Test {
  sett_fp3 u{K740_METRYCZNY};
  RejestrKomunikatow rejestr;
  // Runs before every test, so the range messages the number test compares are in this text
  // language.
  void SetUp() override { ustaw_jezyk_tekstow(1); }

  // Stands in for typed entry: the text and the mode are set before zatwierdz runs, and its redraw
  // code is returned.
  std::uint8_t wpisz(Par_Liczba& p, const char* tekst, std::uint8_t tryb = TRYB_LICZBA) {
    u.tryb_edycji = tryb;
    u.wpisany_tekst = tekst;
    return p.zatwierdz();
  }
  // Stands in for picking entry number indeks from the list shown in mode tryb.
  std::uint8_t wybierz(Par_Opcja& p, std::uint8_t tryb, std::uint8_t indeks) {
    u.tryb_edycji = tryb;
    u.wybrany_indeks = indeks;
    return p.zatwierdz();
  }
  // flagi_elm starts at 3 so a test can see edycja clear bit 2, which locks typing, or set bit 8,
  // which marks the option as checked.
  void opisz(Par_Opcja& p, std::uint8_t tryb) {
    u.tryb_edycji = tryb;
    u.flagi_elm = 3;
    p.edycja();
  }
};

// The digits cap the value below the maximum. With 5 digits and 2 decimals the largest shown value
// is 999.99, so "1000" is refused even though the maximum is 1000. "999.9901" rounds to 999.99 and
// is taken. With miejsca 255 the decimals follow the typed text: "12.3456" in 4 digits keeps the
// earlier 2 and becomes 12.35.
TEST_F(Parametry, NumberEntryChecksRangeAndRoundsToShownDecimals) {
  struct {
    std::uint8_t cyfry, miejsca;
    float mn, mx, poczatek;
    std::uint8_t poczatkowe_miejsca;
    const char* wpisany;
    std::uint8_t wynik;
    float wartosc;
    std::uint8_t miejsca_po;
    const char* komunikat;  // ending of the range message, or nullptr
  } przypadki[] = {
      {5, 2, 0, 1000, 0, 2, "1000", cd_odswiez, 0, 2, "0 to 999.99."},
      {5, 2, 0, 1000, 0, 2, "999.991", cd_odswiez, 0, 2, "0 to 999.99."},
      {5, 2, 0, 1000, 0, 2, "999.9901", cd_odswiez_pelne, 999.99f, 2, nullptr},
      {4, 255, 0, 1000, 0, 2, "12.3456", cd_odswiez_pelne, 12.35f, 2, nullptr},
      // A leading minus takes no digit's place; with no decimals now, the point takes one.
      {4, 255, -10, 10, 0, 2, "1.234", cd_odswiez_pelne, 1.234f, 3, nullptr},
      {4, 255, -10, 10, 0, 2, "-1.234", cd_odswiez_pelne, -1.234f, 3, nullptr},
      {4, 255, -10, 10, 0, 0, "1.234", cd_odswiez_pelne, 1.23f, 2, nullptr},
      {3, 1, -50, 50, 0, 1, "-50,0", cd_odswiez_pelne, -50, 1, nullptr},
      {3, 1, -50, 50, 0, 1, "-50.1", cd_odswiez, 0, 1, "-50 to 50."},
      {3, 1, -50, 50, 7, 1, "  +7", cd_odswiez, 7, 1, nullptr},       // same value: no change
      {3, 1, -50, 50, 7, 1, "abc", cd_odswiez_pelne, 0, 1, nullptr},  // no digits reads 0
      {5, 0, 0, 1e9f, 0, 0, "99999999999999999999999", cd_odswiez, 0, 0, "0 to 99999."},
  };
  // Each case builds a fresh parameter, so nothing carries over from the case before.
  for (auto& p : przypadki) {
    Par_Liczba l("N", 0, p.cyfry, p.miejsca, p.mn, p.mx);
    l.wartosc = p.poczatek;
    l.miejsca = p.poczatkowe_miejsca;
    // Cleared so the count below covers only this entry's messages.
    rejestr.komunikaty.clear();
    EXPECT_EQ(wpisz(l, p.wpisany), p.wynik) << p.wpisany;
    EXPECT_FLOAT_EQ(l.wartosc, p.wartosc) << p.wpisany;
    EXPECT_EQ(l.miejsca, p.miejsca_po) << p.wpisany;
    if (p.komunikat) {
      ASSERT_EQ(rejestr.komunikaty.size(), 1u) << p.wpisany;
      const std::string& t = rejestr.komunikaty[0].tekst;
      // Only the ending is compared, since it holds the range limits.
      EXPECT_EQ(t.substr(t.size() - std::string(p.komunikat).size()), p.komunikat);
      EXPECT_NE(t.find("VALUE OUT OF RANGE"), std::string::npos);
      EXPECT_EQ(rejestr.komunikaty[0].rodzaj, 1);
    } else {
      EXPECT_TRUE(rejestr.komunikaty.empty()) << p.wpisany;
    }
  }
}

// Indices 3 and 255 lie past the three options. They leave the choice as it was and return
// cd_odswiez instead of cd_odswiez_pelne.
TEST_F(Parametry, ListModeOffersAvailableOptionsAndIgnoresIndexBeyondThem) {
  Par_Opcja o("O", trzy);
  o.wybrana = 2;
  opisz(o, TRYB_LISTA);
  EXPECT_EQ(u.lista, (std::vector<std::string>{"Off", "A", "B"}));
  EXPECT_EQ(u.wybrany_indeks, 2);
  EXPECT_EQ(wybierz(o, TRYB_LISTA, 1), cd_odswiez_pelne);
  EXPECT_EQ(o.wybrana, 1);
  EXPECT_EQ(wybierz(o, TRYB_LISTA, 3), cd_odswiez);
  EXPECT_EQ(o.wybrana, 1);
  EXPECT_EQ(wybierz(o, TRYB_LISTA, 255), cd_odswiez);
  EXPECT_EQ(o.wybrana, 1);
}

// The optional list leaves out option 0, so list entry i is option i+1. Option 2 shows as entry 1,
// and picking entry 1 while option 2 is set clears the choice to 0.
TEST_F(Parametry, OptionalChoiceLeavesOutFirstAndChoosingAgainClears) {
  Par_Opcja o("O", trzy);
  o.wybrana = 2;
  opisz(o, TRYB_LISTA_OPCJ);
  EXPECT_EQ(u.lista, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(u.wybrany_indeks, 1);
  EXPECT_EQ(wybierz(o, TRYB_LISTA_OPCJ, 1), cd_odswiez_pelne);
  EXPECT_EQ(o.wybrana, 0);
  opisz(o, TRYB_LISTA_OPCJ);
  EXPECT_EQ(u.wybrany_indeks, 255);  // "Off" is not listed
  EXPECT_EQ(wybierz(o, TRYB_LISTA_OPCJ, 0), cd_odswiez_pelne);
  EXPECT_EQ(o.wybrana, 1);
  EXPECT_EQ(wybierz(o, TRYB_LISTA_OPCJ, 2), cd_odswiez);  // beyond the list
  EXPECT_EQ(o.wybrana, 1);
}

// BIT0 flips bit 0 (3 becomes 2) and is checked when bit 0 is set. BIT0_NEG is checked when bit 0
// is clear. BIT1 flips bit 1. CYKL2 steps 0, 3, 2, 1 and back to 2, and is checked only at 1.
TEST_F(Parametry, BitModesToggleAndReportChecked) {
  const tekst_ref cztery[] = {"0", "1", "2", "3", tekst_ref()};
  struct {
    std::uint8_t tryb, przed, po;
    bool zaznaczone_przed;
  } przypadki[] = {
      {TRYB_BIT0, 0, 1, false},     {TRYB_BIT0, 3, 2, true},   {TRYB_BIT0_NEG, 0, 1, true},
      {TRYB_BIT0_NEG, 1, 0, false}, {TRYB_CYKL2, 0, 3, false}, {TRYB_CYKL2, 2, 1, false},
      {TRYB_CYKL2, 1, 2, true},     {TRYB_BIT1, 1, 3, true},   {TRYB_BIT1, 3, 1, false},
      {TRYB_BIT1, 0, 2, false},
  };
  for (auto& p : przypadki) {
    Par_Opcja o("O", cztery);
    o.wybrana = p.przed;
    opisz(o, p.tryb);
    EXPECT_EQ((u.flagi_elm & 8) != 0, p.zaznaczone_przed)
        << int(p.tryb) << " from " << int(p.przed);
    EXPECT_EQ(wybierz(o, p.tryb, 0), cd_odswiez_pelne);
    EXPECT_EQ(o.wybrana, p.po) << int(p.tryb) << " from " << int(p.przed);
  }
}

// In display mode even a valid index leaves the choice untouched.
TEST_F(Parametry, DisplayModeChangesNothing) {
  Par_Opcja o("O", trzy);
  EXPECT_EQ(wybierz(o, TRYB_POKAZ, 2), cd_odswiez);
  EXPECT_EQ(o.wybrana, 0);
}

// An option list whose first listed option is marked and where option 1 is not available.
struct Wybiorcza : Par_Opcja {
  using Par_Opcja::Par_Opcja;
  std::uint8_t tryb() override { return wybrana == 1 ? 0 : 1; }
};

// The quote-marked "z" leads the listing without its quote, and the order wraps round: z, w, x.
// The unavailable "y" is skipped, so list entry 1 is "w", which is option 3.
TEST_F(Parametry, ListingStartsAtMarkedOptionAndSkipsUnavailable) {
  const tekst_ref lista[] = {"x", "y", "'z", "w", tekst_ref()};
  Wybiorcza o("O", lista);
  o.wybrana = 0;
  opisz(o, TRYB_LISTA);
  EXPECT_EQ(u.lista, (std::vector<std::string>{"z", "w", "x"}));
  EXPECT_EQ(u.wybrany_indeks, 2);
  EXPECT_EQ(wybierz(o, TRYB_LISTA, 1), cd_odswiez_pelne);
  EXPECT_EQ(o.wybrana, 3);
  opisz(o, TRYB_LISTA_OPCJ);  // unavailable options show marked in the optional choice
  EXPECT_EQ(u.lista, (std::vector<std::string>{"w", "x", "~y"}));
}

// While option 0 is chosen, bit 2 of flagi_elm ends up clear and the number cannot be typed.
// Switching options returns cd_odswiez_ramke. raport then prints "N = value" for the number option
// or "N -> text" for the other.
TEST_F(Parametry, NumberWithOptionsSwitchesControlKindAndLocksEntry) {
  const tekst_ref opcje[] = {"Off", "Value", tekst_ref()};
  Par_Liczba l("N", opcje, 1, 0, 4, 1, 0, 100);
  u.tryb_edycji = TRYB_LICZBA;
  u.flagi_elm = 3;
  l.edycja();
  EXPECT_EQ(u.flagi_elm & 2, 0);  // "Off": the number cannot be typed
  // The list names the number option by its own text, whatever number it holds.
  l.wartosc = 12.5f;
  for (std::uint8_t wybrana : {0, 1}) {
    l.wybrana = wybrana;
    opisz(l, TRYB_LISTA);
    EXPECT_EQ(u.lista, (std::vector<std::string>{"Off", "Value"})) << int(wybrana);
    EXPECT_EQ(u.wybrany_indeks, wybrana);
  }
  l.wybrana = 0;
  l.wartosc = 0;
  EXPECT_EQ(wybierz(l, TRYB_LISTA, 1), cd_odswiez_ramke);
  std::string linia;
  l.raport(linia);
  EXPECT_EQ(linia, "N = 0.0");
  EXPECT_EQ(wybierz(l, TRYB_LISTA, 0), cd_odswiez_ramke);
  l.raport(linia);
  EXPECT_EQ(linia, "N -> Off");
}

// Bytes written and bytes read must match. An option takes 1 byte and a number with fixed decimals
// takes 4. Variable decimals (255) add a byte, giving 5, and options add one more, giving 6.
// Par_Liczba2 holds two such numbers, 2 × 5 = 10.
TEST_F(Parametry, ImageWidthsFollowDecimalsAndOptions) {
  const tekst_ref opcje[] = {"Off", "Value", tekst_ref()};
  struct {
    Par_Poj* p;
    std::size_t szerokosc;
  } przypadki[] = {
      {new Par_Opcja("O", trzy), 1},
      {new Par_Liczba("N", 0, 4, 1, 0, 10), 4},
      {new Par_Liczba("N", 0, 4, 255, 0, 10), 5},
      {new Par_Liczba("N", opcje, 1, 0, 4, 255, 0, 10), 6},
      {new Par_Liczba2("", 0, 1e30f), 10},
  };
  for (auto& p : przypadki) {
    // Writing grows the empty buffer. Reading it from the start must then stop at the same
    // position.
    std::vector<std::uint8_t> bufor;
    Kursor k(bufor);
    p.p->przenies(k, PRZ_ZAPIS);
    EXPECT_EQ(k.pozycja(), p.szerokosc);
    Kursor r(bufor);
    p.p->przenies_rekord(r, true);
    EXPECT_EQ(r.pozycja(), p.szerokosc);
    // The cases are allocated with new above, so each is freed once checked.
    delete p.p;
  }
}

// Any byte may stand for the decimals in a loaded image: a number never shows more decimals
// than its digits leave room for.
TEST_F(Parametry, DecimalsReadFromAnImageStayWithinTheDigits) {
  // Bytes 0 to 4 are kept as they are. Any byte of 5 or more, such as 200, reads back as 4.
  struct {
    std::uint8_t bajt, miejsca;
  } przypadki[] = {{0, 0}, {2, 2}, {4, 4}, {5, 4}, {200, 4}, {255, 4}};
  for (const auto& p : przypadki) {
    Par_Liczba2 n("N", 0, 1e30f);
    std::vector<std::uint8_t> obraz;
    Kursor z(obraz);
    n.przenies(z, PRZ_ZAPIS);
    obraz[4] = obraz[9] = p.bajt;  // the decimals of the first and of the second number
    Kursor r(obraz);
    // Mode 0 reads the image back into n.
    n.przenies(r, 0);
    EXPECT_EQ(n.miejsca, p.miejsca) << int(p.bajt);
    EXPECT_EQ(n.miejsca2, p.miejsca) << int(p.bajt);
  }
}

// The second value has a minimum of zero whatever minimum holds. So "-1" is refused with one
// message, while "2.5" sets only wartosc2 and miejsca2. raport prints the second value first.
TEST_F(Parametry, SecondValueIsEditedInItsOwnModeWithMinimumZero) {
  Par_Liczba2 l("", 0, 1e30f);
  l.minimum = -10;
  l.wartosc = 5;
  EXPECT_EQ(wpisz(l, "-1", TRYB_LICZBA2), cd_odswiez);
  EXPECT_EQ(rejestr.komunikaty.size(), 1u);
  EXPECT_EQ(wpisz(l, "2.5", TRYB_LICZBA2), cd_odswiez_pelne);
  EXPECT_FLOAT_EQ(l.wartosc2, 2.5f);
  EXPECT_EQ(l.miejsca2, 1);
  EXPECT_FLOAT_EQ(l.wartosc, 5);
  EXPECT_FLOAT_EQ(l.minimum, -10);
  std::string linia;
  l.raport(linia);
  EXPECT_EQ(linia, "2.5 = 5.00");
}

}  // namespace
