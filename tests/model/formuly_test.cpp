// Formulas: typed text to byte code and back, the parser with its checks of types and units,
// and the texts of their errors.
#include <gtest/gtest.h>

#include "formuly/bledy.h"
#include "formuly/formula.h"
#include "formuly/obszar.h"
#include "jednostki/par_jedn.h"
#include "model/sett.h"
#include "parametry/symbol.h"
#include "silnik_atrapy.h"
#include "teksty/teksty.h"
#include "wartosci/kanal_d.h"
#include "wartosci/kanal_u.h"

namespace {

constexpr std::uint8_t QMW = 2;  // A.qmW, a mass flow of system A
constexpr std::uint8_t T1 = 54, P1 = 55, M = 56, N = 57, O = 58;

// A metric set with system A's mass flow present and, in A, a temperature T1, a pressure P1
// and the computed values M and N.
struct Formuly : ::testing::Test {
  void SetUp() override {
    ustaw_jezyk_tekstow(JEZYK_ANGIELSKI);
    s = nowe_ustawienia(K740_METRYCZNY);
    static_cast<Par_KanU*>(kanal(QMW))->ustaw_stan(STAN_OBECNA, 'W');
    dodatkowa(T1, TYP_TEMPERATURA, "T1");
    dodatkowa(P1, TYP_CISNIENIE, "P1");
    dodatkowa(M, TYP_OBLICZANA, "M");
    dodatkowa(N, TYP_OBLICZANA, "N");
  }
  static Par_KanD& d(std::uint8_t v) { return *static_cast<Par_KanD*>(kanal(v)); }
  static void dodatkowa(std::uint8_t v, std::uint8_t typ, const char* symbol) {
    Par_KanD& k = d(v);
    static_cast<Par_Opcja*>(k.dziecko(Par_KanD::TYP))->wybrana = typ;
    jednostka_rodzaju(*k.jednostka_d(), typ);
    k.symbol_d()->ustaw(symbol);
    k.uklad_ = 0;
  }
  static void ignoruj_jednostki(std::uint8_t v) {
    static_cast<Par_Opcja*>(d(v).dziecko(Par_KanD::IGNORUJ_JEDNOSTKI))->wybrana = IGNORUJ_TAK;
  }
  static wynik_formuly kompiluj(const std::string& tekst, std::uint8_t wlasciciel = M,
                                const zaleznosci_formul& z = {}) {
    return kompiluj_formule(tekst, OBSZAR_FORMUL, wlasciciel, kontrola_wartosci(wlasciciel), z);
  }
  std::unique_ptr<sett> s;
};

TEST_F(Formuly, TypedFormulasGiveTheirErrorsAndSpans) {
  struct {
    const char* tekst;
    std::uint8_t blad;
    std::size_t pozycja, dlugosc;
  } przypadki[] = {
      {"12345678", 8, 0, 8},
      {"1e20", 0, 0, 0},
      {"1e21", 11, 0, 4},
      {"1e", 9, 0, 2},
      {"1e123", 10, 0, 5},
      {".", 12, 0, 1},
      {"1.2.3", 1, 3, 1},  // a number has one point at most: the second one is refused
      {"", 15, 0, 0},
      {"   ", 15, 3, 0},
      {"sqr(A.T1)", 24, 0, 3},
      {"sqrt A.T1", 25, 0, 6},
      {"sqrt (A.qmW * A.qmW)", 0, 0, 0},
      {"sqrt(A.T1)", 21, 0, 0},
      {"2 + A.Q9", 26, 4, 4},
      {"A.T1234", 26, 0, 6},
      {"2 * A.", 30, 4, 3},
      {"A.T1 + A.P1", 17, 0, 11},
      {"(A.T1 < A.P1)", 24, 6, 1},
      {"if(A.T1 < A.P1, 1, 2)", 24, 0, 2},
      {"A.T1 + 273.15", 17, 0, 13},
      {"2 +", 5, 3, 0},
      {"* 2", 6, 0, 1},
      {"2 ~ 3", 24, 2, 1},
      {"A.T1 & 1", 24, 5, 1},
      {"(2", 2, 2, 0},
      {"2)", 1, 1, 1},
      {"sqrt(2,3)", 24, 6, 1},
      {"if(1,2)", 24, 0, 2},
      {"2 $", 24, 2, 1},
      {"A.M + 1", 28, 0, 3},
      {"A.T1 - 20 + sqrt(A.qmW * A.qmW)", 17, 0, 9},
      {"A.qmW / 2 + A.qmW", 0, 0, 0},
  };
  for (const auto& p : przypadki) {
    const wynik_formuly w = kompiluj(p.tekst);
    EXPECT_EQ(w.blad.kod, p.blad) << p.tekst;
    EXPECT_EQ(w.blad.pozycja, p.pozycja) << p.tekst;
    EXPECT_EQ(w.blad.dlugosc, p.dlugosc) << p.tekst;
    EXPECT_EQ(w.kod.empty(), p.blad != 0) << p.tekst;
  }
}

TEST_F(Formuly, IgnoringUnitsAcceptsWhatUnitsRefuse) {
  ignoruj_jednostki(M);
  for (const char* t : {"A.T1 + 273.15", "A.T1 + A.P1", "A.T1 * A.P1"}) {
    const wynik_formuly w = kompiluj(t);
    EXPECT_EQ(w.blad.kod, 0) << t;
    EXPECT_FALSE(w.kod.empty()) << t;
  }
  // The stored code is the text's own, nothing folded into it.
  EXPECT_EQ(kompiluj("A.T1 + 273.15").kod,
            "\xB6\x01"
            "273.15");
}

// The result's unit is what a computed value's unit is chosen from.
TEST_F(Formuly, TheResultMustBeAQuantityTheOwnerCanHave) {
  struct {
    const char* tekst;
    std::uint8_t wlasciciel, blad;
    const char* jednostka;  // the closest unit to the result
  } przypadki[] = {
      {"A.qmW * 3600", QMW + 8, 0, "kg/s"},  // a system's computed mass flow
      {"A.T1", QMW + 8, 22, ""},             //   must be a mass flow
      {"A.qmW * A.T1", M, 21, ""},           // no unit is a mass flow times a temperature
      {"A.qmW * A.T1 / A.T1", M, 0, "kg/h"},
      {"A.P1 - 0.1 * A.P1", M, 0, "MPa"},  // what is left of a level is a plain pressure
  };
  for (const auto& p : przypadki) {
    const wynik_formuly w = kompiluj(p.tekst, p.wlasciciel);
    EXPECT_EQ(w.blad.kod, p.blad) << p.tekst;
    if (w.blad.kod) continue;
    Par_JednL j("");
    j.dobierz(w.jednostka);
    EXPECT_EQ(j.tekst_jednostki(), p.jednostka) << p.tekst;
  }
}

TEST_F(Formuly, AValueCannotBeDefinedByItselfNorByWhatDependsOnIt) {
  zaleznosci_formul z{};
  z[N] = std::uint64_t(1) << M;  // N is computed from M
  EXPECT_EQ(kompiluj("A.M * 2", M, z).blad.kod, 28);
  EXPECT_EQ(kompiluj("A.N * 2", M, z).blad.kod, 29);
  EXPECT_EQ(kompiluj("A.M * 2", N, z).blad.kod, 0);
  // Two steps: O is computed from N.
  dodatkowa(O, TYP_OBLICZANA, "O");
  z[O] = std::uint64_t(1) << N;
  EXPECT_EQ(kompiluj("A.O + 1", M, z).blad.kod, 29);
  EXPECT_EQ(zamknij_cykle(M, z),
            std::uint64_t(1) << M | std::uint64_t(1) << N | std::uint64_t(1) << O);
  // A value not placed has no tag to be typed with.
  d(N).uklad_ = 255;
  EXPECT_EQ(kompiluj("A.N", M).blad.kod, 26);
}

TEST_F(Formuly, ValidFormulasReadBackAsTheTextOfTheSameCode) {
  const symbole_wartosci symbole = zbierz_symbole();
  struct {
    const char* tekst;
    const char* pokazany;
  } przypadki[] = {
      {"2 + 3 * 4", "2+3*4"},
      {"-A.T1 * 1.5e3", "-A.T1*1.5e3"},
      {"sqrt (A.qmW * A.qmW) * 5.27e-7", "sqrt(A.qmW*A.qmW)*5.27e-7"},
      {"(A.qmW - A.qmW / 2) * 3", "(A.qmW-A.qmW/2)*3"},
      {"A.qmW / 2e+1", "A.qmW/2e+1"},
  };
  for (const auto& p : przypadki) {
    const wynik_formuly w = kompiluj(p.tekst);
    ASSERT_EQ(w.blad.kod, 0) << p.tekst;
    const std::string t = tekst_formuly(w.kod, symbole);
    EXPECT_EQ(t, p.pokazany);
    EXPECT_EQ(kompiluj(t).kod, w.kod) << t;
  }
}

// Templates and loaded codes hold bytes no user types: each shows by its name or as {HH}, with no
// raw control characters (typing what they show is refused, as any other unknown name).
TEST_F(Formuly, EveryStoredByteShowsAsPrintableText) {
  const symbole_wartosci symbole = zbierz_symbole();
  for (int a = 1; a < 256; ++a)
    for (const char* otoczenie : {"", "1", "e", "k1"}) {
      for (int b : {1, int('0'), int('.'), 42, 101, 128 + T1, 200, 255}) {
        const kod_formuly kod = std::string(1, char(a)) + otoczenie + char(b);
        const std::string t = tekst_formuly(kod, symbole);
        for (unsigned char c : t) EXPECT_TRUE(c >= ' ' && c < 0x7F) << t;
      }
    }
  EXPECT_EQ(tekst_formuly("\x05\x07\x08\x09\x0A\x2A\x40\x41\x60\x78\x11\xB6\x03\x80\x32", symbole),
            "<~&|@{2A}if(ifl(k7 k31 op1 A.T1*{80}2");
}

// Errors only a stored code can have: what it takes no typed text gives.
TEST_F(Formuly, StoredCodesAreCheckedAsTypedOnes) {
  struct {
    const char* kod;
    std::uint8_t blad;
    std::size_t pozycja, dlugosc;  // in the code's bytes
  } przypadki[] = {
      {"(\xB6\x05\xB7)", 13, 1, 3},         // (A.T1 < A.P1)
      {"\x40\xB6\x05\xB7,1,2)", 18, 1, 3},  // if(A.T1 < A.P1, 1, 2)
      {"2\x07"
       "3",
       7, 1, 1},  // 2 ~ 3
      {"\x42"
       "2,3)",
       3, 2, 1},  // sqrt(2,3)
      {"\x40"
       "1,2)",
       4, 4, 1},               // if(1,2)
      {"\x43\xB7)", 0, 0, 0},  // tsat(A.P1)
      // The operands of templates, 16-31, and the value bytes from 128 are operands; the
      // bytes around the first range are not.
      {"\x10", 0, 0, 0},
      {"\x1F", 0, 0, 0},
      {"\x80", 0, 0, 0},
      {"\x0F", 6, 0, 1},
      {"\x20", 5, 0, 1},
  };
  for (const auto& p : przypadki) {
    const wynik_formuly w = sprawdz_kod(p.kod, M, KONTROLA_PELNA);
    EXPECT_EQ(w.blad.kod, p.blad) << p.kod;
    EXPECT_EQ(w.blad.pozycja, p.pozycja) << p.kod;
    EXPECT_EQ(w.blad.dlugosc, p.dlugosc) << p.kod;
  }
  // A saturation temperature of a pressure is a temperature.
  Par_JednL j("");
  j.dobierz(sprawdz_kod("\x43\xB7)", M, KONTROLA_PELNA).jednostka);
  EXPECT_EQ(j.tekst_jednostki(),
            "\xF4"
            "C");
  // A "?" choosing between a temperature and a temperature difference gives a result of any kind:
  // the value it computes is in kelvins, not in degrees.
  struct {
    const char* kod;
    bool dowolny;
    const char* jednostka;
  } wybory[] = {
      {"\x40\xB6\x06\xB6,\xB6,\xB6\x02\xB6)", true, "K"},  // if(A.T1 > A.T1, A.T1, A.T1 - A.T1)
      {"\x40\xB6\x06\xB6,\xB6\x02\xB6,\xB6)", true, "K"},  // if(A.T1 > A.T1, A.T1 - A.T1, A.T1)
      {"\x40\xB6\x06\xB6,\xB6,\xB6)", false,
       "\xF4"
       "C"},  // if(A.T1 > A.T1, A.T1, A.T1)
  };
  for (const auto& p : wybory) {
    const wynik_formuly w = sprawdz_kod(p.kod, M, KONTROLA_PELNA);
    ASSERT_EQ(w.blad.kod, 0) << p.kod;
    EXPECT_EQ(w.jednostka.rodzaj == RODZAJ_REKORDU_DOWOLNY, p.dowolny) << p.kod;
    Par_JednL wyniku("");
    wyniku.dobierz(w.jednostka);
    EXPECT_EQ(wyniku.tekst_jednostki(), p.jednostka) << p.kod;
  }
}

TEST_F(Formuly, AFormulaTooLongForTheAreaIsRefusedWithoutASpan) {
  const std::string dlugi = "1+" + std::string(120, '2');
  const wynik_formuly w = kompiluj_formule(dlugi, 100, M, KONTROLA_PELNA, {});
  EXPECT_EQ(w.blad.kod, 23);
  EXPECT_EQ(w.blad.pozycja, 0u);
  EXPECT_EQ(w.blad.dlugosc, 0u);
  EXPECT_EQ(kompiluj_formule("12", 3, M, KONTROLA_PELNA, {}).blad.kod, 0);
  EXPECT_EQ(kompiluj_formule("123", 3, M, KONTROLA_PELNA, {}).blad.kod, 23);
}

TEST_F(Formuly, UsesAreCountedPerValueAndUndoneByTheOppositeCount) {
  const kod_formuly kod = kompiluj("A.T1 * A.qmW / A.qmW + A.T1").kod;
  ASSERT_FALSE(kod.empty());
  liczniki_formul l;
  ASSERT_TRUE(policz_formule(kod, M, KONTROLA_PELNA, 1, l));
  EXPECT_EQ(l.uzycia[T1][0], 2);
  EXPECT_EQ(l.liczbowe[T1], 2);
  EXPECT_EQ(l.uzycia[QMW][0], 2);
  EXPECT_EQ(l.zaleznosci[M], std::uint64_t(1) << T1 | std::uint64_t(1) << QMW);
  // With units ignored a reference does not hold the value's quantity.
  ASSERT_TRUE(policz_formule(kod, M, KONTROLA_BEZ, 1, l));
  EXPECT_EQ(l.uzycia[T1][0], 4);
  EXPECT_EQ(l.liczbowe[T1], 2);
  ASSERT_TRUE(policz_formule(kod, M, KONTROLA_BEZ, -1, l));
  ASSERT_TRUE(policz_formule(kod, M, KONTROLA_PELNA, -1, l));
  EXPECT_EQ(l.uzycia[T1][0], 0);
  EXPECT_EQ(l.liczbowe[T1], 0);
  EXPECT_EQ(l.zaleznosci[M], 0u);
  // A template's references are not counted; a code that does not parse counts nothing.
  ASSERT_TRUE(policz_formule(kod, M, KONTROLA_WZORCA, 1, l));
  EXPECT_EQ(l.uzycia[T1][0], 0);
  EXPECT_FALSE(policz_formule("2\x01", M, KONTROLA_PELNA, 1, l));
  EXPECT_EQ(l.uzycia, liczniki_formul{}.uzycia);
}

TEST(FormulyObszar, TheWalkStopsAtTheEndMarkerOrTheAreasBound) {
  const std::vector<kod_formuly> kody = {"0", "2\x01\xB6", ""};
  const std::vector<std::uint8_t> obszar = upakuj_formuly(kody);
  EXPECT_EQ(obszar.size(), zajete_miejsce(kody) + 1);
  EXPECT_EQ(czytaj_obszar(obszar, 8), kody);
  EXPECT_EQ(czytaj_obszar(obszar, 2), std::vector<kod_formuly>(kody.begin(), kody.begin() + 2));

  std::vector<std::uint8_t> bez_konca(2 * OBSZAR_FORMUL, '1');
  bez_konca[1] = 0;  // "1", then one code with no zero in the area
  EXPECT_EQ(czytaj_obszar(bez_konca, 8), std::vector<kod_formuly>{"1"});
  bez_konca[OBSZAR_FORMUL - 1] = 0;  // its zero is the area's last byte
  EXPECT_EQ(czytaj_obszar(bez_konca, 8).size(), 2u);
  bez_konca[OBSZAR_FORMUL - 1] = '1';
  bez_konca[OBSZAR_FORMUL] = 0;  // one byte too far
  EXPECT_EQ(czytaj_obszar(bez_konca, 8).size(), 1u);
  // A cut image ends the walk too.
  EXPECT_EQ(czytaj_obszar(std::span(obszar).first(3), 8), std::vector<kod_formuly>{"0"});
}

TEST(FormulyParser, PrecedenceAndAssociativity) {
  struct {
    const char* kod;
    const char* drzewo;
  } przypadki[] = {
      {"2\x01"
       "3\x03"
       "4",
       "(2+(3*4))"},
      {"2\x02"
       "3\x02"
       "4",
       "((2-3)-4)"},
      {"\x02"
       "2\x03"
       "3",
       "((-2)*3)"},
      {"\x07"
       "1\x08"
       "0\x09"
       "1",
       "(((~1)&0)|1)"},
      {"1\x05"
       "2\x08"
       "3\x06"
       "4",
       "((1<2)&(3>4))"},
      {"(2\x01"
       "3)\x03"
       "4",
       "((2+3)*4)"},
  };
  // Prints a tree with every node in brackets.
  struct Pisz {
    static std::string tekst(const Wyraz& w) {
      if (auto* f = dynamic_cast<const Wyr_Fcja*>(&w)) {
        static const char* znaki[] = {"+", "-", "+", "-", "*", "/", "<", ">", "~", "&", "|"};
        if (f->argumenty.size() == 1)
          return std::string("(") + znaki[f->kod] + tekst(*f->argumenty[0]) + ")";
        return "(" + tekst(*f->argumenty[0]) + znaki[f->kod] + tekst(*f->argumenty[1]) + ")";
      }
      return std::to_string(int(w.wartosc()));
    }
  };
  for (const auto& p : przypadki) {
    const wynik_parsowania w = parsuj_wyrazenie(p.kod);
    ASSERT_TRUE(w.drzewo) << p.drzewo;
    EXPECT_EQ(Pisz::tekst(*w.drzewo), p.drzewo);
  }
  EXPECT_FLOAT_EQ(parsuj_wyrazenie("1.5\x2A"
                                   "3")
                      .drzewo->wartosc(),
                  1500);
  EXPECT_FLOAT_EQ(parsuj_wyrazenie("5.27\x2A\x02"
                                   "7")
                      .drzewo->wartosc(),
                  5.27e-7f);
}

TEST(FormulyParser, DeepNestingIsRefusedNotFollowed) {
  for (const std::string& kod : {std::string(100000, '('), std::string(100000, '\x02')}) {
    const wynik_parsowania w = parsuj_wyrazenie(kod);
    EXPECT_FALSE(w.drzewo);
    EXPECT_EQ(w.blad.kod, 1);
  }
}

// A relay's formula is logical: a bare 0 or 1 is a logical constant, other numbers are not. In
// the device's code a logical constant takes 1 byte, a numeric one 5, the bare 0 and 1 too.
TEST(FormulyParser, LogicalConstants) {
  struct {
    const char* kod;
    bool logiczny;
    std::uint8_t blad;
    int rozmiar;
  } przypadki[] = {
      {"1", true, 0, 1},
      {"0", true, 0, 1},
      {"2", true, 14, 0},
      {"1.0", true, 14, 0},
      {"1", false, 0, 5},
      {"0", false, 0, 5},
      {"2", false, 0, 5},
      {"1\x08"
       "0",
       true, 0, 3},
      {"1\x05"
       "0",
       true, 0, 11},
      {"\x40"
       "1,2,3)",
       false, 0, 18},
      {"\x40"
       "1,0,1)",
       true, 0, 10},
  };
  for (const auto& p : przypadki) {
    wynik_parsowania w = parsuj_wyrazenie(p.kod);
    kontekst_sprawdzania k{KONTROLA_PELNA, {}};
    jednostka j;
    sprawdz_formule(w.drzewo, k, p.logiczny, j, WYNIK_DOWOLNY);
    EXPECT_EQ(k.blad.kod, p.blad) << p.kod << " " << p.logiczny;
    if (p.blad) continue;
    std::uint64_t wartosci = 0;
    int bajty = 0;
    w.drzewo->rozmiar(wartosci, bajty);
    EXPECT_EQ(bajty, p.rozmiar) << p.kod << " " << p.logiczny;
  }
}

TEST(FormulyBledy, EveryErrorHasItsTextInEveryLanguage) {
  const int kody[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                      15, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 28, 29, 30};
  for (int jezyk = 0; jezyk < LICZBA_JEZYKOW; ++jezyk) {
    ustaw_jezyk_tekstow(jezyk);
    for (int kod : kody) EXPECT_FALSE(tytul_bledu_formuly(std::uint8_t(kod)).empty()) << kod;
    EXPECT_TRUE(tekst_przetlumaczony(jezyk, 753)) << jezyk;
  }
  ustaw_jezyk_tekstow(JEZYK_ANGIELSKI);
  EXPECT_EQ(tytul_bledu_formuly(28), "This value cannot be used");
  EXPECT_EQ(tytul_bledu_formuly(30), "Missing symbol of a process value after the \".\".");
  EXPECT_EQ(opis_bledu_formuly(10), opis_bledu_formuly(9));
  EXPECT_NE(opis_bledu_formuly(15, true), opis_bledu_formuly(15));
  EXPECT_TRUE(tytul_bledu_formuly(27).empty());
}

}  // namespace
