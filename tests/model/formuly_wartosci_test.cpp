// Formulas of additional values as the user meets them: typing one on the value's screen, what
// refuses it, how it is stored with the set, and the value changes a formula stands in the way of.
#include <gtest/gtest.h>

#include <cstring>

#include "formuly/par_form.h"
#include "jednostki/kody.h"
#include "komunikaty_rejestr.h"
#include "model/sett.h"
#include "silnik/silnik.h"
#include "silnik_atrapy.h"
#include "teksty/teksty.h"
#include "wartosci/kanal_d.h"
#include "wartosci/menu_dodatkowych.h"
#include "wartosci_dodatkowe.h"

namespace {

// On the screen of the value chosen last.
constexpr std::uint32_t TYP = A(38, 0, 0, 8), IGNORUJ = A(38, 0, 0, 9);
constexpr std::uint8_t KOD_JEDNOSTKI_WARTOSCI = 140;  // + v: the unit of value v
// The formula editor's rows: the formula and its error.
constexpr std::uint8_t OKNO_FORMULY = 59;
constexpr std::uint32_t TEKST_W_OKNIE = A(OKNO_FORMULY, 0, 0, 3),
                        BLAD_W_OKNIE = A(OKNO_FORMULY, 0, 0, 4);

// The values of application A in display order (1-based on its page).
enum : std::uint8_t { T1 = 1, P1, M, N, O };
constexpr std::uint8_t wartosc(std::uint8_t pozycja) {
  return std::uint8_t(PIERWSZA_DODATKOWA + pozycja - 1);
}

const std::string UZYTA_W_FORMULE =
    "This process value cannot be removed, for it is already used in a formula.";
const std::string ZMIANA_WIELKOSCI =
    "The type of physical quantity cannot be changed, for this process value is already used in "
    "a formula.";

// A loaded metric set with, in A, a temperature T1, a pressure P1 and computed values M, N, O.
struct FormulyWartosci : ZWartosciamiA {
  void SetUp() override {
    ZWartosciamiA::SetUp();
    dodaj_przyklad({"M", "N", "O"});
  }
  std::uint8_t formula(std::uint8_t pozycja, const std::string& tekst) {
    wybierz(pozycja);
    return s->wpisz(FORMULA, tekst, 0, 0);
  }
  Par_Form& par(std::uint8_t pozycja) {
    return *fp3(s).m_kan_d->wartosc(std::uint8_t(pozycja - 1))->formula();
  }
  const liczniki_formul& liczniki() { return fp3(s).liczniki; }
};

TEST_F(FormulyWartosci, AComputedValueTakesATypedFormulaAndItsUnit) {
  EXPECT_EQ(formula(M, "A.P1 - 0.1 * A.P1"), cd_przebuduj);
  EXPECT_TRUE(komunikaty().empty());
  EXPECT_EQ(pokazana(M), "A.P1-0.1*A.P1");
  std::uint8_t flagi = 0;
  EXPECT_EQ(s->opis_elementu(FORMULA, flagi), "Formula");  // its own, no flow's
  EXPECT_EQ(tekst_jednostki(KOD_JEDNOSTKI_WARTOSCI + wartosc(M)), "MPa");
  // P1 is now used, twice and with its unit; M depends on it.
  EXPECT_EQ(liczniki().uzycia[wartosc(P1)][0], 2);
  EXPECT_EQ(liczniki().liczbowe[wartosc(P1)], 2);
  EXPECT_EQ(liczniki().zaleznosci[wartosc(M)], std::uint64_t(1) << wartosc(P1));
  // Each formula takes its end marker; the six flows of the main systems and the four relays
  // hold "0".
  EXPECT_EQ(liczniki().wolne, OBSZAR_FORMUL - 8 - 6 * 2 - 4 * 2 - par(M).kod().size());
}

// What the text form holds: numbers with their exponents, the four operators, brackets, blanks,
// tags and the square root.
TEST_F(FormulyWartosci, TypedFormulasInTheTextFormAreTaken) {
  struct {
    const char* tekst;
    const char* pokazana;
  } przypadki[] = {
      {"A.P1 * 2e-1", "A.P1*2e-1"},
      {"-(A.P1 + .5e+1 * A.P1) / 3", "-(A.P1+.5e+1*A.P1)/3"},
      {"sqrt (A.P1 * A.P1) - A.P1", "sqrt(A.P1*A.P1)-A.P1"},
  };
  for (const auto& p : przypadki) {
    EXPECT_EQ(formula(M, p.tekst), cd_przebuduj) << p.tekst;
    EXPECT_EQ(pokazana(M), p.pokazana);
  }
  EXPECT_TRUE(komunikaty().empty());
}

// A formula may take every free byte of the area, and not one byte more.
TEST_F(FormulyWartosci, AFormulaMayFillTheAreaExactly) {
  ASSERT_EQ(par(M).zapisz("1").kod, 0);
  const std::size_t miejsce = par(M).kod().size() + liczniki().wolne;
  // Digits and "+" take a byte each.
  std::string pelna = "1";
  while (pelna.size() + 2 <= miejsce) pelna += "+1";
  if (pelna.size() < miejsce) pelna += "1";
  EXPECT_EQ(par(M).zapisz(pelna + "1").kod, 23);
  ASSERT_EQ(par(M).zapisz(pelna).kod, 0);
  EXPECT_EQ(par(M).kod().size(), miejsce);
  EXPECT_EQ(liczniki().wolne, 0u);
}

TEST_F(FormulyWartosci, ARefusedFormulaOpensTheEditorOnWhatWasTypedAndChangesNothing) {
  ASSERT_EQ(formula(M, "A.T1 * 2"), cd_przebuduj);
  struct {
    std::uint8_t pozycja;
    const char* tekst;
    const char* tytul;  // the first line of the error the editor shows
    int poczatek, dlugosc;
  } przypadki[] = {
      {M, "A.Q9 + 1", "Unknown symbol of a process value.", 0, 4},
      {M, "A.T1 + A.P1", "Different physical quantities", 0, 11},
      {M, "", "Empty formula.", 0, 1},
      {M, "A.M * 2", "This value cannot be used", 0, 3},  // itself
      {N, "sqr(A.T1)", "Unexpected character or identifier", 0, 3},
      // Only the text form is typed: no comparison, logical operation, argument list, name of a
      // template's function, constant or operand, nor a byte written by its code.
      {M, "A.T1 < A.P1", "Unexpected character or identifier", 5, 1},
      {M, "A.T1 | 1", "Unexpected character or identifier", 5, 1},
      {M, "sqrt(A.P1, 2)", "Unexpected character or identifier", 9, 1},
      {M, "op3 + 1", "Unexpected character or identifier", 0, 3},
      {M, "2 * k5", "Unexpected character or identifier", 4, 2},
      {M, "tsat(A.P1)", "Unexpected character or identifier", 0, 4},
      {M, "1 + psat(A.T1)", "Unexpected character or identifier", 4, 4},
      {M, "A.P1 * {13}", "Unexpected character or identifier", 7, 1},
      {M, "2 # 3", "Unexpected character.", 2, 1},  // typed, but no operator
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    const bajty przed = s->zapisz();
    EXPECT_EQ(formula(p.pozycja, p.tekst), OKNO_FORMULY);
    EXPECT_TRUE(komunikaty().empty());
    std::uint8_t flagi = 0;
    EXPECT_EQ(s->opis_elementu(BLAD_W_OKNIE, flagi).substr(0, std::strlen(p.tytul)), p.tytul);
    s->opis_elementu(TEKST_W_OKNIE, flagi);
    int poczatek = -1, dlugosc = -1;
    // The text as typed (a blank added when the error is at its end), the error's span selected.
    EXPECT_EQ(s->wartosc_zaznaczenie(dlugosc, poczatek).substr(0, std::strlen(p.tekst)), p.tekst);
    EXPECT_EQ(poczatek, p.poczatek);
    EXPECT_EQ(dlugosc, p.dlugosc);
    EXPECT_EQ(s->komenda(KOM_ZAMKNIJ_OKNO), cd_zamknij);
    EXPECT_EQ(s->zapisz(), przed);
  }
  EXPECT_EQ(pokazana(M), "A.T1*2");
}

TEST_F(FormulyWartosci, AFormulaCannotCloseACycle) {
  ASSERT_EQ(formula(M, "A.N + 1"), cd_przebuduj);
  EXPECT_EQ(formula(N, "A.M * 2"), OKNO_FORMULY);  // N is what M is computed from
  EXPECT_EQ(s->komenda(KOM_ZAMKNIJ_OKNO), cd_zamknij);
  ASSERT_EQ(formula(N, "A.O * 2"), cd_przebuduj);
  EXPECT_EQ(formula(O, "A.M - 1"), OKNO_FORMULY);  // through N
  std::uint8_t flagi = 0;
  EXPECT_EQ(s->opis_elementu(BLAD_W_OKNIE, flagi), "This value cannot be used");
  EXPECT_EQ(s->komenda(KOM_ZAMKNIJ_OKNO), cd_zamknij);
  EXPECT_EQ(par(O).kod(), "");
  EXPECT_EQ(liczniki().zaleznosci[wartosc(N)], std::uint64_t(1) << wartosc(O));
}

TEST_F(FormulyWartosci, AFormulaSurvivesSaveLoadUndoAndRedoByteForByte) {
  ASSERT_EQ(formula(M, "A.T1 * 2"), cd_przebuduj);
  ASSERT_EQ(formula(N, "sqrt(A.M) + A.P1 / 3"), OKNO_FORMULY);  // units refuse it
  ASSERT_EQ(s->komenda(KOM_ZAMKNIJ_OKNO), cd_zamknij);
  ASSERT_EQ(s->wybierz(IGNORUJ, IGNORUJ_TAK), cd_przebuduj);
  ASSERT_EQ(formula(N, "sqrt(A.M) + A.P1 / 3"), cd_przebuduj);
  const kod_formuly m = par(M).kod(), n = par(N).kod();
  const bajty plik = s->zapisz();
  const liczniki_formul l = liczniki();

  auto w = wczytaj_ustawienia(plik);
  EXPECT_EQ(fp3(w).m_kan_d->wartosc(3)->formula()->kod(), n);
  EXPECT_EQ(fp3(w).liczniki.uzycia, l.uzycia);
  EXPECT_EQ(fp3(w).liczniki.liczbowe, l.liczbowe);
  EXPECT_EQ(fp3(w).liczniki.wolne, l.wolne);
  EXPECT_EQ(w->zapisz(), plik);
  biezace_ustawienia = &fp3(s);

  EXPECT_EQ(s->komenda(KOM_COFNIJ), cd_przebuduj);
  EXPECT_EQ(par(N).kod(), "");
  EXPECT_EQ(par(M).kod(), m);
  EXPECT_EQ(liczniki().uzycia[wartosc(M)][0], 0);
  EXPECT_EQ(s->komenda(KOM_PONOW), cd_przebuduj);
  EXPECT_EQ(par(N).kod(), n);
  EXPECT_EQ(liczniki().uzycia[wartosc(M)][0], 1);
  EXPECT_EQ(s->zapisz(), plik);
}

TEST_F(FormulyWartosci, ALoadedFormulaThatFailsItsCheckIsKeptAsStored) {
  ASSERT_EQ(formula(M, "A.T1 * 2"), cd_przebuduj);
  sett_fp3& u = fp3(s);
  // The code of M follows those of T1 and P1 (empty, each only its zero).
  std::size_t p = u.koniec_obrazu;
  for (Par_Form* f : u.formuly) {
    if (f == &par(M)) break;
    p += f->kod().size() + 1;
  }
  ASSERT_EQ(u.obraz_ustawien[p + 2], '2');
  u.obraz_ustawien[p + 2] = KF_PLUS;  // "A.T1*+": no operand after the operator
  const bajty plik = s->zapisz();

  auto w = wczytaj_ustawienia(plik);
  Par_Form& f = *fp3(w).m_kan_d->wartosc(2)->formula();
  EXPECT_EQ(f.kod(), "\xB6\x03\x01");
  EXPECT_TRUE(f.bledna());
  EXPECT_EQ(fp3(w).liczniki.uzycia[wartosc(T1)][0], 0);
  std::string linia;
  f.raport(linia);
  EXPECT_EQ(linia, "Formula -> A.T1*+ (!)");
  EXPECT_EQ(w->zapisz(), plik);
}

TEST_F(FormulyWartosci, AValueUsedInAFormulaStays) {
  ASSERT_EQ(formula(M, "A.T1 * 2"), cd_przebuduj);
  const bajty przed = s->zapisz();
  // Neither removed...
  ASSERT_EQ(s->klik(A(32, T1, 0, 4), true), cd_menu);
  EXPECT_EQ(s->komenda(KOM_KONTEKST + 0), cd_odswiez);
  // ...nor turned into another quantity.
  wybierz(T1);
  s->wybierz(TYP, TYP_CISNIENIE);
  EXPECT_EQ(komunikaty(), (std::vector<std::string>{UZYTA_W_FORMULE, ZMIANA_WIELKOSCI}));
  EXPECT_EQ(uklad_wartosci(wartosc(T1)), 0);
  EXPECT_EQ(s->zapisz(), przed);
  // A formula that ignores units holds on to no quantity.
  wybierz(M);
  ASSERT_EQ(s->wybierz(IGNORUJ, IGNORUJ_TAK), cd_przebuduj);
  EXPECT_EQ(liczniki().liczbowe[wartosc(T1)], 0);
  wybierz(T1);
  EXPECT_EQ(s->wybierz(TYP, TYP_CISNIENIE), cd_przebuduj);
  EXPECT_TRUE(komunikaty().empty());
}

TEST_F(FormulyWartosci, TypeAndIgnoreUnitsChangesFollowTheFormula) {
  ASSERT_EQ(formula(M, "A.T1 * 2"), cd_przebuduj);
  // A measurement keeps no formula.
  ASSERT_EQ(s->wybierz(TYP, TYP_INNY_POMIAR), cd_przebuduj);
  EXPECT_EQ(par(M).kod(), "");
  EXPECT_EQ(liczniki().uzycia[wartosc(T1)][0], 0);

  ASSERT_EQ(s->wybierz(TYP, TYP_OBLICZANA), cd_przebuduj);
  ASSERT_EQ(s->wybierz(IGNORUJ, IGNORUJ_TAK), cd_przebuduj);
  ASSERT_EQ(formula(M, "A.T1 + 273.15"), cd_przebuduj);
  // Back to units: this formula cannot have one; "No" keeps it, "Yes" removes it.
  const std::string pytanie =
      "The current formula cannot be used in this mode. Do you want to remove the formula?";
  rejestr.odpowiedz = false;
  wybierz(M);
  s->wybierz(IGNORUJ, IGNORUJ_NIE);
  EXPECT_EQ(komunikaty(), std::vector<std::string>{pytanie});
  EXPECT_EQ(cechy_wartosci(wartosc(M)) & CECHA_Z_JEDNOSTKA, 0);
  EXPECT_EQ(pokazana(M), "A.T1+273.15");
  rejestr.odpowiedz = true;
  EXPECT_EQ(s->wybierz(IGNORUJ, IGNORUJ_NIE), cd_przebuduj);
  EXPECT_EQ(par(M).kod(), "");
  EXPECT_EQ(tekst_jednostki(KOD_JEDNOSTKI_WARTOSCI + wartosc(M)), "");

  // A formula with a quantity passes and gives the value its unit.
  ASSERT_EQ(s->wybierz(IGNORUJ, IGNORUJ_TAK), cd_przebuduj);
  ASSERT_EQ(formula(M, "A.P1 - 0.1 * A.P1"), cd_przebuduj);
  EXPECT_EQ(liczniki().liczbowe[wartosc(P1)], 0);
  EXPECT_EQ(s->wybierz(IGNORUJ, IGNORUJ_NIE), cd_przebuduj);
  EXPECT_EQ(tekst_jednostki(KOD_JEDNOSTKI_WARTOSCI + wartosc(M)), "MPa");
  EXPECT_EQ(liczniki().liczbowe[wartosc(P1)], 2);
}

// A code from a loaded file may hold what no user types; it shows by name and units are checked
// on the code itself.
TEST_F(FormulyWartosci, AStoredCodeWithoutTypedFormIsCheckedAsStored) {
  wybierz(M);
  ASSERT_EQ(s->wybierz(IGNORUJ, IGNORUJ_TAK), cd_przebuduj);
  par(M).ustaw(kod_formuly{char(KF_FIZYKA), char(KF_WARTOSC + wartosc(P1)), ')'});
  EXPECT_EQ(pokazana(M), "tsat(A.P1)");
  EXPECT_EQ(s->wybierz(IGNORUJ, IGNORUJ_NIE), cd_przebuduj);
  EXPECT_TRUE(komunikaty().empty());
  EXPECT_EQ(tekst_jednostki(KOD_JEDNOSTKI_WARTOSCI + wartosc(M)),
            "\xF4"
            "C");
}

}  // namespace
