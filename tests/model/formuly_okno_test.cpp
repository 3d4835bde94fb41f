// The formula editor dialog as the user works it: keys and tiles that write the formula, the
// error that keeps the dialog open with its span selected, and closing without a trace.
#include <gtest/gtest.h>

#include "silnik/silnik.h"
#include "wartosci/kanal_d.h"
#include "wartosci_dodatkowe.h"

namespace {

constexpr std::uint8_t OKNO_FORMULY = 59;
constexpr std::uint32_t EDYTUJ_W_OKNIE_DODATKOWEJ = A(OKNO_DODATKOWEJ, 0, 0, 8);
// The editor's button on the screen of the value chosen last.
constexpr std::uint32_t EDYTUJ = A(38, 0, 0, 11);

// The editor's rows: the formula, its error, OK, the hint; tiles and keys by index.
constexpr std::uint32_t TEKST = A(OKNO_FORMULY, 0, 0, 3), BLAD = A(OKNO_FORMULY, 0, 0, 4),
                        OK = A(OKNO_FORMULY, 0, 0, 5), WSKAZOWKA = A(OKNO_FORMULY, 0, 0, 7);
constexpr std::uint32_t kafel(std::uint8_t i) {
  return A(OKNO_FORMULY, 0, std::uint8_t(i + 1), 6);
}
constexpr std::uint32_t klawisz(std::uint8_t i) {
  return A(OKNO_FORMULY, 0, std::uint8_t(i + 1), 8);
}
constexpr std::uint8_t PLUS = 56, RAZY = 58, PIERWIASTEK = 60, NAWIAS = 61;
constexpr std::uint8_t K7 = 0, K1 = 6, K2 = 7, K0 = 9, KROPKA = 10, KE = 11;

// The values of application A in display order (1-based on its page).
enum : std::uint8_t { T1 = 1, P1, M, N, O };

struct opis_wiersza {
  std::string etykieta, wartosc;
  std::uint8_t flagi;
  int poczatek, dlugosc;
};

// A loaded metric set with, in A, a temperature T1, a pressure P1 and computed values M and N.
struct FormulyOkno : ZWartosciamiA {
  void SetUp() override {
    ZWartosciamiA::SetUp();
    dodaj_przyklad({"M", "N"});
  }
  std::uint8_t otworz(std::uint8_t pozycja) {
    wybierz(pozycja);
    return s->klik(EDYTUJ, false);
  }
  opis_wiersza opisz(std::uint32_t wiersz) {
    opis_wiersza o;
    o.etykieta = s->opis_elementu(wiersz, o.flagi);
    o.wartosc = s->wartosc_zaznaczenie(o.dlugosc, o.poczatek);
    return o;
  }
  // The tile of the value with this tag.
  std::uint8_t kafel_wartosci(const std::string& tag) {
    for (std::uint8_t i = 0; i < PLUS; ++i)
      if (opisz(kafel(i)).etykieta == tag) return i;
    ADD_FAILURE() << "no tile " << tag;
    return 0;
  }
};

TEST_F(FormulyOkno, RowsShowTheFormulaKeysAndTiles) {
  ASSERT_EQ(otworz(M), OKNO_FORMULY);
  struct {
    std::uint32_t wiersz;
    const char* etykieta;
    bool widoczny;
  } przypadki[] = {
      {TEKST, "A.M =", true},
      {OK, "OK", true},
      {WSKAZOWKA, "Click on the field with a required symbol to put it to the formula.", true},
      {BLAD, "", false},  // no error yet
      {klawisz(K7), "7", true},
      {klawisz(K0), "0", true},
      {klawisz(KE), "e", true},
      {klawisz(KE + 1), "", false},
      {A(OKNO_FORMULY, 0, 0, 8), "", false},  // a key row without an index
      {kafel(PLUS), "+", true},
      {kafel(PIERWIASTEK), "\u221A", true},
      {kafel(NAWIAS + 1), ")", true},
      {kafel(NAWIAS + 2), "", false},
      {kafel(PLUS - 1), "", false},  // fewer values than tiles
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.wiersz);
    const opis_wiersza o = opisz(p.wiersz);
    EXPECT_EQ(o.etykieta, p.etykieta);
    EXPECT_EQ((o.flagi & FLAGA_WIDOCZNY) != 0, p.widoczny);
  }
  // The tiles name the listed values, each by its tag.
  EXPECT_EQ(opisz(kafel(kafel_wartosci("A.T1"))).flagi & FLAGA_WIDOCZNY, FLAGA_WIDOCZNY);
  EXPECT_EQ(opisz(TEKST).wartosc, "");
}

TEST_F(FormulyOkno, KeysAndTilesWriteAFormulaThatOkStores) {
  ASSERT_EQ(otworz(M), OKNO_FORMULY);
  const std::uint8_t t1 = kafel_wartosci("A.T1");
  for (std::uint32_t w : {kafel(PIERWIASTEK), kafel(t1), kafel(NAWIAS + 1), kafel(RAZY),
                          klawisz(K1), klawisz(KROPKA), klawisz(K2), klawisz(KE), klawisz(K2)})
    EXPECT_EQ(s->klik(w, false), cd_odswiez_ramke);
  opis_wiersza o = opisz(TEKST);
  EXPECT_EQ(o.wartosc, "sqrt(A.T1)*1.2e2");
  EXPECT_EQ(o.poczatek, 16);
  EXPECT_EQ(o.dlugosc, 0);

  // What the user types and selects is taken over; a key replaces the selection at the cursor.
  EXPECT_EQ(s->wpisz(TEKST, "A.T1*1.2e2", 3, 5), cd_odswiez_pelne);
  EXPECT_EQ(s->klik(klawisz(K7), false), cd_odswiez_ramke);
  EXPECT_EQ(s->klik(kafel(PLUS), false), cd_odswiez_ramke);
  o = opisz(TEKST);
  EXPECT_EQ(o.wartosc, "A.T1*7+e2");
  EXPECT_EQ(o.poczatek, 7);

  // A written number has no unit to add to a temperature.
  EXPECT_EQ(s->klik(OK, false), cd_odswiez_ramke);
  EXPECT_EQ(s->wpisz(TEKST, "A.T1*7", 0, 6), cd_odswiez_pelne);
  EXPECT_EQ(s->klik(OK, false), cd_zamknij_przebuduj);
  EXPECT_TRUE(fp3(s).stos_popup.empty());
  EXPECT_TRUE(komunikaty().empty());
  EXPECT_EQ(pokazana(M), "A.T1*7");
  // The editor opens again on the stored formula.
  ASSERT_EQ(otworz(M), OKNO_FORMULY);
  EXPECT_EQ(opisz(TEKST).wartosc, "A.T1*7");
}

TEST_F(FormulyOkno, AnErrorKeepsTheDialogOpenWithItsTitleAndSpan) {
  struct {
    const char* tekst;
    const char* pokazany;  // with a blank to select when the error is at the end
    const char* blad;
    int poczatek, dlugosc;
  } przypadki[] = {
      {"A.T1 + A.P1", "A.T1 + A.P1",
       "Different physical quantities\n\nThe expressions added or\nsubtracted must refer to\nthe "
       "same physical quantity.\n\nUse the \"Ignore units\" mode\nif necessary.",
       0, 11},
      {"A.Q9 + 1", "A.Q9 + 1", "Unknown symbol of a process value.", 0, 4},
      {"A.T1 *", "A.T1 * ",
       "Expression expected.\n\nMissing expression in brackets,\nbetween adjacent commas or\nat "
       "the "
       "end of the formula.",
       6, 1},
      {"", " ", "Empty formula.\n\nThis formula must not\nbe empty.", 0, 1},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    const bajty przed = s->zapisz();
    ASSERT_EQ(otworz(M), OKNO_FORMULY);
    s->wpisz(TEKST, p.tekst, 0, 0);
    EXPECT_EQ(s->klik(OK, false), cd_odswiez_ramke);
    ASSERT_EQ(fp3(s).stos_popup.size(), 1U);
    const opis_wiersza o = opisz(TEKST);
    EXPECT_EQ(o.wartosc, p.pokazany);
    EXPECT_EQ(o.poczatek, p.poczatek);
    EXPECT_EQ(o.dlugosc, p.dlugosc);
    const opis_wiersza b = opisz(BLAD);
    EXPECT_EQ(b.etykieta, p.blad);
    EXPECT_EQ(b.flagi & FLAGA_WIDOCZNY, FLAGA_WIDOCZNY);
    // A key replaces the span and clears the error.
    EXPECT_EQ(s->klik(klawisz(K2), false), cd_odswiez_ramke);
    EXPECT_EQ(opisz(BLAD).flagi & FLAGA_WIDOCZNY, 0);
    EXPECT_EQ(s->komenda(KOM_ZAMKNIJ_OKNO), cd_zamknij);
    EXPECT_EQ(s->zapisz(), przed);
  }
  EXPECT_TRUE(komunikaty().empty());
}

TEST_F(FormulyOkno, AValueThatCannotBeUsedIsRefusedWithItsReason) {
  ASSERT_EQ(otworz(M), OKNO_FORMULY);
  ASSERT_EQ(s->wpisz(TEKST, "A.N + 1", 0, 7), cd_odswiez_pelne);
  ASSERT_EQ(s->klik(OK, false), cd_zamknij_przebuduj);
  // N: M itself is computed from it; M: its own definition.
  struct {
    std::uint8_t pozycja;
    const char* tag;
    const char* komunikat;
  } przypadki[] = {
      {N, "A.N", "This value cannot be used in its own definition."},
      {N, "A.M", "This value cannot be used, for it depends on the value defined by this formula."},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tag);
    ASSERT_EQ(otworz(p.pozycja), OKNO_FORMULY);
    EXPECT_EQ(s->klik(kafel(kafel_wartosci(p.tag)), false), cd_odswiez);
    EXPECT_EQ(komunikaty(), std::vector<std::string>{p.komunikat});
    EXPECT_EQ(opisz(TEKST).wartosc, "");
    EXPECT_EQ(s->komenda(KOM_ZAMKNIJ_OKNO), cd_zamknij);
  }
}

TEST_F(FormulyOkno, CancellingLeavesTheSetAsItWas) {
  ASSERT_EQ(otworz(M), OKNO_FORMULY);
  ASSERT_EQ(s->wpisz(TEKST, "A.T1 * 2", 0, 8), cd_odswiez_pelne);
  ASSERT_EQ(s->klik(OK, false), cd_zamknij_przebuduj);
  const bajty przed = s->zapisz();

  ASSERT_EQ(otworz(M), OKNO_FORMULY);
  s->klik(kafel(kafel_wartosci("A.P1")), false);
  s->klik(kafel(PLUS), false);
  s->wpisz(TEKST, "A.T1 + A.P1", 0, 0);
  ASSERT_EQ(s->klik(OK, false), cd_odswiez_ramke);  // refused: nothing taken
  EXPECT_EQ(s->komenda(KOM_ZAMKNIJ_OKNO), cd_zamknij);
  EXPECT_TRUE(fp3(s).stos_popup.empty());
  EXPECT_EQ(s->zapisz(), przed);
  EXPECT_EQ(pokazana(M), "A.T1*2");
}

TEST_F(FormulyOkno, TheDialogThatAddsAValueOpensTheEditorOverItself) {
  ASSERT_EQ(s->klik(DODAJ_W_A, false), OKNO_DODATKOWEJ);
  s->wybierz(WIERSZ_TYPU, TYP_OBLICZANA);
  s->wpisz(WIERSZ_SYMBOLU, "O", 0, 0);
  ASSERT_EQ(s->klik(EDYTUJ_W_OKNIE_DODATKOWEJ, false), OKNO_FORMULY);
  EXPECT_EQ(opisz(TEKST).etykieta, "A.O =");
  s->wpisz(TEKST, "A.P1 / 2", 0, 8);
  // Back in the outer dialog, which still decides whether the value is added.
  EXPECT_EQ(s->klik(OK, false), cd_zamknij_odswiez);
  ASSERT_EQ(fp3(s).stos_popup.size(), 1U);
  s->klik(DODAJ_DO_APLIKACJI, false);
  EXPECT_TRUE(fp3(s).stos_popup.empty());
  EXPECT_EQ(pokazana(O), "A.P1/2");
}

}  // namespace
