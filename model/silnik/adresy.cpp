// The section rules: for every element a screen can address, the path through the parameter
// tree, its edit mode and least result, or the engine's own answer. The rules are data in one
// table, written in the notation of the device menu: dotted child indexes from the root, where
// s is the measuring system, e the flow or formula element of the section, p the page, i the
// item, II the instance, PP the parameter number and B the menu of the additional value i.
#include "silnik/adresy.h"

#include "parametry/opcja.h"
#include "progi/progi.h"
#include "sett_fp3.h"
#include "teksty/teksty.h"

namespace {

// Where a path entry's number comes from.
enum class zrodlo : std::uint8_t {
  STALA,
  UKLAD,          // s
  ELEMENT,        // e
  STRONA,         // p
  POZYCJA,        // i
  POZYCJA_MOD18,  // i % 18: the place of value i in its system
  INSTANCJA,      // II
  PARAMETR,       // PP
  DODATKOWA,      // B: four entries, the menu of additional value i in the page's system
};

struct element_sciezki {
  zrodlo z = zrodlo::STALA;
  std::int16_t n = 0;  // the constant, or what is added to the source
};

struct wzor_sciezki {
  std::array<element_sciezki, 6> el{};
  std::uint8_t dlugosc = 0;
};

constexpr bool cyfra(char c) {
  return c >= '0' && c <= '9';
}

constexpr std::int16_t liczba(const char*& t) {
  if (!cyfra(*t)) throw "a number expected";
  int n = 0;
  while (cyfra(*t)) n = n * 10 + (*t++ - '0');
  return std::int16_t(n);
}

constexpr bool przedrostek(const char*& t, const char* slowo) {
  const char* p = t;
  while (*slowo)
    if (*p++ != *slowo++) return false;
  t = p;
  return true;
}

// A path in the table's notation, read when the program is compiled: a malformed one does not
// compile.
constexpr wzor_sciezki sciezka(const char* t) {
  wzor_sciezki w;
  while (*t) {
    if (w.dlugosc == w.el.size()) throw "path too long";
    const bool nawias = *t == '(';
    if (nawias) ++t;
    element_sciezki e;
    if (cyfra(*t)) {
      e.n = liczba(t);
    } else {
      if (przedrostek(t, "II"))
        e.z = zrodlo::INSTANCJA;
      else if (przedrostek(t, "PP"))
        e.z = zrodlo::PARAMETR;
      else if (przedrostek(t, "s"))
        e.z = zrodlo::UKLAD;
      else if (przedrostek(t, "e"))
        e.z = zrodlo::ELEMENT;
      else if (przedrostek(t, "p"))
        e.z = zrodlo::STRONA;
      else if (przedrostek(t, "i"))
        e.z = zrodlo::POZYCJA;
      else if (przedrostek(t, "B"))
        e.z = zrodlo::DODATKOWA;
      else
        throw "unknown path element";
      if (przedrostek(t, "+")) {
        e.n = liczba(t);
      } else if (przedrostek(t, "-")) {
        e.n = std::int16_t(-liczba(t));
      } else if (przedrostek(t, "%18")) {
        if (e.z != zrodlo::POZYCJA) throw "only the item is taken modulo 18";
        e.z = zrodlo::POZYCJA_MOD18;
      }
    }
    if (nawias && !przedrostek(t, ")")) throw "unbalanced parenthesis";
    w.el[w.dlugosc++] = e;
    if (*t && !przedrostek(t, ".")) throw "entries are separated by dots";
  }
  return w;
}

// Edit modes that are not one number: they are built from the address.
enum : std::int16_t {
  M_BITY = -1,  // bit kk-1 of byte II-1 of a bit mask: 8 x II + kk - 9, or 248 without II
  M_II_1 = -2,  // II - 1
  M_II_5 = -3,  // II - 5
  M_KK_1 = -4,  // kk - 1
  M_II = -5,    // II
  M_WEJ = -6,   // an input's event bits: 3 when the last index is above 1, else 1
};

// The instances a rule serves.
enum class instancje : std::uint8_t {
  WSZYSTKIE,
  ZERO,
  JEDEN_DWA,
  TRZY,
  CZTERY,
  JEDEN_PIEC,
  OD_SZESCIU,
  DWA,
  INNE_NIZ_DWA,
};

// Conditions under which an element is hidden or disabled.
enum class warunek : std::uint8_t {
  ZAWSZE,
  NIE_DLA_SPECJALNEJ,  // hidden for the special value (distance to saturation)
  PO_POLSKU,           // hidden unless the device texts are Polish
  RODZINA_1,           // hidden for device families without it
  SUMATOR_WLACZONY,    // disabled unless totaliser II of value i is switched on
};

struct regula {
  std::array<std::uint8_t, 4> sekcje{};  // sections served; 0 fills
  std::uint8_t pp_od = 0, pp_do = 0;
  wzor_sciezki wzor{};
  std::int16_t tryb = 0;
  std::uint8_t minimum = 0;
  obsluga rodzaj = obsluga::SCIEZKA;
  std::uint8_t selektor = 0;
  std::int16_t tekst = -1;       // label: a device text
  const char* symbol = nullptr;  // or a symbol text
  instancje ii = instancje::WSZYSTKIE;
  warunek war = warunek::ZAWSZE;

  constexpr regula opis(std::int16_t id) const {
    regula r = *this;
    r.tekst = id;
    return r;
  }
  constexpr regula znak(const char* s) const {
    regula r = *this;
    r.symbol = s;
    return r;
  }
  constexpr regula gdy(instancje i) const {
    regula r = *this;
    r.ii = i;
    return r;
  }
  constexpr regula pod(warunek w) const {
    regula r = *this;
    r.war = w;
    return r;
  }
};

using sekcje = std::array<std::uint8_t, 4>;

// A walk to the path in mode m with the least result min.
consteval regula R(sekcje s, std::uint8_t od, std::uint8_t do_, const char* sc, std::int16_t m,
                   std::uint8_t min = 0) {
  return regula{s, od, do_, sciezka(sc), m, min};
}
// An entry of a value list.
consteval regula L(sekcje s, std::uint8_t pp, std::uint8_t selektor) {
  regula r{s, pp, pp};
  r.rodzaj = obsluga::LISTA;
  r.selektor = selektor;
  return r;
}
// An answer of the engine; some read the group at the path.
consteval regula D(sekcje s, std::uint8_t od, std::uint8_t do_, obsluga o, const char* sc = "") {
  regula r{s, od, do_, sciezka(sc)};
  r.rodzaj = o;
  return r;
}

using enum instancje;
using enum warunek;
using enum obsluga;

constexpr regula reguly[] = {
    // System overview (21 and 23 answer as 20 and 22).
    R({20, 21}, 3, 3, "4.s.17", 0),
    R({20, 21}, 4, 4, "4.s", 0),
    R({20, 21}, 5, 5, "4.s.0", 0),
    // Systems and applications.
    R({22, 23}, 3, 4, "4.s", 0),
    L({22, 23}, 5, 0x24),
    L({22, 23}, 6, 0x68),
    R({22, 23}, 7, 7, "4.s.15.8", 0),
    R({22, 23}, 8, 8, "5.s.2", 0),
    L({22, 23}, 9, 0x78),
    R({22, 23}, 10, 10, "5.s.0.8", 0),

    // A system's settings, one section per kind of medium.
    D({24, 25, 26, 27}, 0, 0, NAGLOWEK_UKLADU),
    R({24, 25, 26, 27}, 3, 3, "4.s.17", 0),
    R({24, 25, 26, 27}, 4, 4, "4.s", 0),
    R({24, 25, 26, 27}, 5, 5, "4.s.0", 0),
    R({24, 25}, 6, 6, "4.s.6", 8, 2),
    R({24}, 7, 7, "4.s.5.0", 3, 2),
    R({24}, 8, 8, "4.s.5.1", 8),
    R({24}, 9, 9, "4.s.5.2", 1),
    R({24}, 10, 10, "4.s.5.3", 1),
    R({24}, 11, 11, "4.s.5.4", 6).opis(426),
    R({24}, 12, 12, "4.s.5.4", 5).opis(427),
    R({25}, 13, 13, "4.s.13", 8),
    R({24}, 14, 14, "4.s.5.5", 3),
    R({24, 25, 26}, 16, 16, "4.s.7", 8, 2),
    R({24, 25, 26}, 17, 17, "4.s.8", 8, 2),
    R({24, 25}, 18, 18, "4.s.9", 1),
    R({24, 25}, 19, 19, "4.s.9", 2),
    R({24, 25}, 20, 20, "4.s.9", 3),
    R({26}, 21, 21, "4.s.10", 8, 2),
    R({26}, 32, 32, "4.s.10", 1, 2),
    R({26}, 33, 33, "4.s.11", 8, 2),
    R({26}, 34, 34, "4.s.12", 8, 2),

    // Flow elements.
    R({28, 30}, 3, 3, "4.s.e", 0, 2),
    R({28, 30}, 4, 4, "4.s.e.0", 1, 3),
    R({28, 30}, 5, 5, "4.s.e.1", 8, 2)
        .znak("p\x1E"
              "0"),
    R({28, 30}, 6, 6, "4.s.e.2", 8, 2)
        .znak("T\x1E"
              "0"),
    R({28, 30}, 7, 7, "4.s.e.3", 9, 2)
        .znak("\x1A\x1E"
              "p"),
    R({28, 30}, 8, 8, "4.s.e.3", 8, 2)
        .znak("q\x1E"
              "m"),
    R({28, 30}, 9, 9, "4.s.e.4", 8, 2).znak("d"),
    R({28, 30}, 10, 10, "4.s.e.5", 8, 2)
        .znak("c\x1E"
              "d"),
    R({28, 30}, 11, 11, "4.s.e.6", 8, 2).znak("D"),
    R({28, 30}, 12, 12, "4.s.e.7", 8, 2)
        .znak("c\x1E"
              "D"),
    // Orifice flow meters.
    R({45, 46}, 3, 3, "4.s.e", 0, 2),
    R({45, 46}, 4, 4, "4.s.e.0", 1, 3),
    R({45, 46}, 13, 13, "4.s.e.8", 1, 2),
    R({45, 46}, 14, 14, "4.s.e.9", 8, 2),
    R({45, 46}, 15, 19, "4.s.e.(PP-5)", 0, 2),
    // Formulas of the flows.
    R({29, 31}, 4, 4, "4.s.e", 0),
    R({29, 31}, 5, 5, "4.s.e", 1),
    // The values of a system.
    L({32}, 3, 0x16),
    L({32}, 4, 0x5A),
    R({32}, 5, 5, "4.s.15.8", 0),

    // Value i: its display.
    R({33}, 3, 3, "1.(p+1).(i+6).0", 1).pod(NIE_DLA_SPECJALNEJ),
    R({33}, 4, 4, "1.(p+1).(i+6).1", 8).pod(NIE_DLA_SPECJALNEJ),
    R({33}, 5, 5, "1.(p+1).(i+6).2", 8).pod(NIE_DLA_SPECJALNEJ),
    R({33}, 6, 6, "1.(p+1).(i+6)", 0).pod(NIE_DLA_SPECJALNEJ),
    R({33}, 7, 7, "1.(p+1).(i+6).3", 3).pod(NIE_DLA_SPECJALNEJ),
    R({33}, 16, 22, "1.(p+1).(i+6).(PP-12)", 0).pod(NIE_DLA_SPECJALNEJ),
    L({33}, 34, 0x1C),
    R({33}, 35, 35, "15.2", 255).pod(NIE_DLA_SPECJALNEJ),
    R({33}, 36, 36, "16.1", 255).pod(NIE_DLA_SPECJALNEJ),
    // Value i measured or computed, the special value, an additional value.
    R({34, 35}, 3, 3, "4.p.14.(i%18).1", 1),
    R({34, 35}, 5, 5, "4.p.14.(i%18).0", 1, 3),
    R({34}, 7, 7, "6", 255),
    D({36}, 3, 3, OPIS_SPECJALNEJ),
    R({36}, 5, 5, "4.p.14.(i%18).0", 1, 3),
    D({36}, 12, 12, TEKST).opis(450),
    R({37, 38}, 3, 3, "B.4", 0),
    R({37, 38}, 4, 4, "B.5", 0),
    R({37, 38}, 5, 5, "B.3", 1, 3),
    R({37, 38}, 6, 6, "B.3", 0, 3),
    R({37}, 7, 7, "6", 255),
    R({37, 38}, 8, 8, "B.0", 1, 2),
    R({37, 38}, 9, 9, "B.1", 1, 2),
    R({37, 38}, 10, 10, "B.2", 0),
    R({37, 38}, 11, 11, "B.2", 1),
    R({37, 38}, 12, 12, "B.6", 1),
    // Threshold II of value i.
    R({39}, 3, 3, "9.p.i.(II-1).0", 2, 2),
    R({39}, 4, 4, "9.p.i.(II-1).1", 8),
    R({39}, 5, 5, "9.p.i.(II-1).2", 8),
    R({39}, 6, 6, "9.p.i.(II-1).3", 1),
    R({39}, 7, 7, "9.p.i.(II-1).4", 1),
    R({39}, 8, 8, "9.p.i.(II-1).5", 6).opis(502),
    R({39}, 9, 9, "9.p.i.(II-1).5", 5).opis(503),
    R({39}, 10, 10, "9.p.i.(II-1).6", 3),
    R({39}, 11, 11, "9.p.i.(II-1).7", 1),
    R({39}, 12, 12, "9.p.i.(II-1).8", 3),
    // Totaliser II of value i: totalisers 1 and 2, H, L have different items.
    R({40}, 3, 3, "11.p.i.(II-1).0", 1, 3).gdy(JEDEN_DWA),
    R({40}, 4, 4, "11.p.i.(II-1).0", 8).gdy(JEDEN_DWA),
    R({40}, 5, 5, "11.p.i.(II-1).1", 1).gdy(JEDEN_DWA),
    R({40}, 6, 6, "11.p.i.(II-1).2", 1).gdy(JEDEN_DWA),
    R({40}, 8, 8, "11.p.i.(II-1).0", 1).gdy(JEDEN_DWA).pod(PO_POLSKU),
    R({40}, 3, 3, "11.p.i.(II-1).0", 1, 3).gdy(TRZY),
    R({40}, 4, 4, "11.p.i.(II-1).2", 8).gdy(TRZY),
    R({40}, 5, 5, "11.p.i.(II-1).3", 1).gdy(TRZY),
    R({40}, 6, 6, "11.p.i.(II-1).4", 1).gdy(TRZY),
    R({40}, 8, 8, "11.p.i.(II-1).1", 1).gdy(TRZY).pod(PO_POLSKU),
    R({40}, 3, 3, "11.p.i.(II-1).0", 1, 3).gdy(CZTERY),
    R({40}, 4, 4, "11.p.i.(II-1).1", 8).gdy(CZTERY),
    R({40}, 5, 5, "11.p.i.(II-1).2", 1).gdy(CZTERY),
    R({40}, 6, 6, "11.p.i.(II-1).3", 1).gdy(CZTERY),
    R({40}, 8, 8, "11.p.i.(II-1).5", 1).gdy(CZTERY).pod(PO_POLSKU),
    R({40}, 7, 7, "16.0", M_II_5).pod(SUMATOR_WLACZONY),

    // Input assignment.
    L({41}, 3, 0x41).gdy(INNE_NIZ_DWA),
    R({41}, 3, 3, "6", M_KK_1, 3).gdy(DWA),
    // Input II (43 answers as 42).
    D({42, 43}, 0, 0, LITERA_WEJSCIA, "7.II"),
    R({42, 43}, 3, 3, "7.II.0", 1, 2),
    R({42, 43}, 4, 4, "7.II.1", 1, 2),
    R({42, 43}, 5, 5, "7.II.1", 0, 2),
    R({42, 43}, 6, 6, "7.II.7", 1, 2),
    R({42, 43}, 7, 7, "7.II.8", 9),
    R({42, 43}, 8, 8, "7.II.8", 8),
    R({42, 43}, 9, 9, "7.II.9", 9),
    R({42, 43}, 10, 10, "7.II.9", 8),
    R({42, 43}, 11, 11, "7.II.10", 3),
    R({42, 43}, 12, 12, "7.II.10", 8),
    R({42, 43}, 13, 13, "7.II.2", 9),
    R({42, 43}, 14, 14, "7.II.2", 8),
    R({42, 43}, 15, 15, "7.II.2", 1),
    R({42, 43}, 16, 16, "7.II.11", 1, 2),
    R({42, 43}, 17, 17, "7.II.12", 8),
    R({42, 43}, 18, 18, "7.II.13", 8),
    R({42, 43}, 19, 19, "7.II.16", 1),
    R({42, 43}, 20, 20, "7.II.17", 1),
    R({42, 43}, 21, 21, "7.II.17", 8),
    R({42, 43}, 22, 22, "7.II.14", 8),
    R({42, 43}, 23, 23, "7.II.15", 8),
    R({42, 43}, 24, 24, "7.II.3", 8).opis(478),
    R({42, 43}, 32, 32, "7.II.18.0", 1),
    R({42, 43}, 33, 33, "7.II.18.1", 1),
    R({42, 43}, 34, 34, "7.II.18.2", 6).opis(265),
    R({42, 43}, 35, 35, "7.II.18.2", 5).opis(266),
    R({42, 43}, 36, 36, "7.II.18.3", 3),
    R({42, 43}, 48, 63, "7.II.5.(PP-48)", M_WEJ),
    R({42, 43}, 64, 255, "7.II.6.(PP-64)", M_WEJ),
    // The transmitter port (II 0), transmitters (II 1-5) and digital inputs (II 6 and above).
    D({44}, 0, 0, LITERA_PRZETWORNIKA, "7.1.0").gdy(ZERO),
    D({44}, 0, 0, LITERA_PRZETWORNIKA, "7.1.(II+1)").gdy(JEDEN_PIEC),
    D({44}, 0, 0, LITERA_WEJSCIA, "7.2.(II-6)").gdy(OD_SZESCIU),
    R({44}, 3, 3, "7.1.0.1", 1).gdy(ZERO),
    R({44}, 4, 4, "7.1.0.2", 1).gdy(ZERO),
    R({44}, 5, 5, "7.1.0.3", 1).gdy(ZERO),
    R({44}, 6, 6, "7.1.0.3", 8).gdy(ZERO),
    R({44}, 7, 7, "7.1.1.0", 1).gdy(ZERO),
    R({44}, 8, 8, "7.1.1.1", 8).gdy(ZERO),
    R({44}, 9, 9, "7.1.0.0", 1, 3).gdy(ZERO),
    R({44}, 10, 10, "7.1.0.4", 1).gdy(ZERO),
    R({44}, 3, 3, "7.1.(II+1).0", 1, 2).gdy(JEDEN_PIEC),
    R({44}, 4, 4, "7.1.(II+1).1", 8).gdy(JEDEN_PIEC),
    R({44}, 5, 5, "7.1.(II+1).2", 8).gdy(JEDEN_PIEC),
    R({44}, 6, 6, "7.1.(II+1).3", 1).gdy(JEDEN_PIEC),
    R({44}, 7, 7, "7.1.(II+1).4", 1).gdy(JEDEN_PIEC),
    R({44}, 8, 8, "7.1.(II+1).5", 8).gdy(JEDEN_PIEC),
    R({44}, 9, 9, "7.1.(II+1).6", 1, 2).gdy(JEDEN_PIEC),
    R({44}, 10, 10, "7.1.(II+1).7", 1).gdy(JEDEN_PIEC),
    R({44}, 11, 11, "7.1.(II+1).8", 8).gdy(JEDEN_PIEC),
    R({44}, 12, 12, "7.1.(II+1).9", 1, 2).gdy(JEDEN_PIEC),
    R({44}, 13, 13, "7.1.(II+1).9", 0, 2).gdy(JEDEN_PIEC),
    R({44}, 14, 14, "7.1.(II+1).10", 3).gdy(JEDEN_PIEC),
    R({44}, 15, 15, "7.1.(II+1).10", 8).gdy(JEDEN_PIEC),
    R({44}, 16, 16, "7.1.(II+1).11", 1, 2).gdy(JEDEN_PIEC),
    R({44}, 17, 17, "7.1.(II+1).12", 1).gdy(JEDEN_PIEC),
    R({44}, 18, 18, "7.1.(II+1).12", 8).gdy(JEDEN_PIEC),
    R({44}, 19, 19, "7.1.(II+1).14", 8).gdy(JEDEN_PIEC),
    R({44}, 32, 32, "7.1.(II+1).13.0", 1).gdy(JEDEN_PIEC),
    R({44}, 33, 33, "7.1.(II+1).13.1", 1).gdy(JEDEN_PIEC),
    R({44}, 34, 34, "7.1.(II+1).13.2", 6).gdy(JEDEN_PIEC).opis(265),
    R({44}, 35, 35, "7.1.(II+1).13.2", 5).gdy(JEDEN_PIEC).opis(266),
    R({44}, 36, 36, "7.1.(II+1).13.3", 3).gdy(JEDEN_PIEC),
    R({44}, 3, 3, "7.2.(II-6).0", 1, 2).gdy(OD_SZESCIU),
    R({44}, 4, 4, "7.2.(II-6).1", 1, 2).gdy(OD_SZESCIU),
    R({44}, 5, 5, "7.2.(II-6).1", 0, 2).gdy(OD_SZESCIU),
    R({44}, 6, 6, "7.2.(II-6).7", 1, 2).gdy(OD_SZESCIU),
    R({44}, 7, 7, "7.2.(II-6).8", 9).gdy(OD_SZESCIU),
    R({44}, 8, 8, "7.2.(II-6).8", 8).gdy(OD_SZESCIU),
    R({44}, 9, 9, "7.2.(II-6).9", 9).gdy(OD_SZESCIU),
    R({44}, 10, 10, "7.2.(II-6).9", 8).gdy(OD_SZESCIU),
    R({44}, 11, 11, "7.2.(II-6).10", 3).gdy(OD_SZESCIU),
    R({44}, 12, 12, "7.2.(II-6).10", 8).gdy(OD_SZESCIU),
    R({44}, 13, 13, "7.2.(II-6).2", 9).gdy(OD_SZESCIU),
    R({44}, 14, 14, "7.2.(II-6).2", 8).gdy(OD_SZESCIU),
    R({44}, 15, 15, "7.2.(II-6).2", 1).gdy(OD_SZESCIU),
    R({44}, 32, 63, "7.2.(II-6).5.(PP-32)", M_WEJ).gdy(OD_SZESCIU),
    R({44}, 64, 255, "7.2.(II-6).6.(PP-64)", M_WEJ).gdy(OD_SZESCIU),

    // Text messages.
    R({49}, 3, 3, "19.0", 3),
    R({49}, 4, 4, "19.0", 8),
    R({49}, 5, 5, "19.1", M_II_1),
    R({49}, 6, 6, "19.2", 4),
    R({49}, 7, 7, "19.3", 4),
    R({49}, 8, 8, "19.4", 4),
    R({49}, 9, 9, "19.5.0", M_BITY),
    R({49}, 10, 10, "19.5.1", M_BITY),
    R({49}, 11, 11, "19.5.2", 1, 2),
    R({49}, 12, 14, "19.5.(PP-9)", 1),
    // Relay output II.
    R({50}, 3, 3, "2.(II-1).0", 1, 2),
    R({50}, 4, 4, "2.(II-1).1", 1),
    R({50}, 5, 5, "2.(II-1).3", 1),
    R({50}, 6, 6, "2.(II-1).4", 1),
    // Archives.
    R({52}, 3, 3, "15.0", 1),
    R({52}, 4, 4, "15.1", 1),
    R({52}, 5, 5, "15.2", M_BITY),
    R({52}, 6, 6, "15.3", 1),
    R({52}, 7, 7, "15.4", 1),
    R({52}, 8, 8, "1.9", 3),
    R({52}, 9, 9, "16.0", M_BITY),
    R({52}, 10, 10, "16.1", M_BITY),
    // Display screens of page p.
    D({53}, 0, 0, NAGLOWEK_EKRANU),
    R({53}, 3, 3, "1.(p+1).p.II.0", 1, 2),
    R({53}, 4, 4, "1.(p+1).p.II", 3),
    D({53}, 5, 5, KAFELKI),
    D({53}, 6, 6, TEKST).opis(89),
    R({53}, 7, 7, "1.(p+1).p.0", 3),
    R({53}, 8, 8, "1.(p+1).(p+68)", 3),
    R({53}, 9, 9, "1.7", 3),
    R({53}, 10, 10, "1.8", 3),
    R({53}, 11, 11, "1.9", 3),
    R({53}, 12, 12, "1.0", 1),
    R({53}, 65, 68, "1.10.(PP-65)", 1),

    // Outputs and communication: the RS-485 port,
    R({54}, 16, 16, "17.0", 1, 2),
    R({54}, 17, 17, "17.1", 8),
    R({54}, 18, 18, "17.2", 1),
    R({54}, 19, 19, "17.3", 1),
    R({54}, 20, 20, "17.4", 3),
    R({54}, 21, 21, "17.5", 1),
    R({54}, 22, 22, "17.6", 1),
    R({54}, 23, 23, "17.7", 8),
    R({54}, 24, 24, "17.8", 1),
    R({54}, 25, 25, "17.9", 8),
    R({54}, 26, 26, "17.10", 4),
    // the Ethernet port,
    R({54}, 32, 32, "18.0", 8),
    R({54}, 33, 33, "18.1", 8),
    R({54}, 34, 34, "18.2", 8),
    R({54}, 35, 35, "18.3", 8),
    R({54}, 36, 36, "18.4", 1),
    R({54}, 37, 37, "18.5", 8),
    D({54}, 38, 38, HASLO_PORTU),
    R({54}, 39, 39, "18.7", 8),
    R({54}, 40, 40, "18.8", 4),
    // the device's own settings and the month beginning,
    R({54}, 48, 48, "21", 8),
    R({54}, 49, 49, "20", 0),
    R({54}, 50, 50, "22", 4),
    R({54}, 51, 51, "13.0", 1),
    R({54}, 52, 52, "13.1", 1),
    // the current outputs; the second exists only in family 1.
    R({54}, 67, 67, "14.0.0", M_BITY, 2),
    R({54}, 68, 68, "14.0.1", 8),
    R({54}, 69, 69, "14.0.2", 8),
    R({54}, 70, 70, "14.0.3", 3),
    R({54}, 71, 71, "14.0.3", 8),
    R({54}, 83, 83, "14.1.0", M_BITY, 2).pod(RODZINA_1),
    R({54}, 84, 84, "14.1.1", 8).pod(RODZINA_1),
    R({54}, 85, 85, "14.1.2", 8).pod(RODZINA_1),
    R({54}, 86, 86, "14.1.3", 3).pod(RODZINA_1),
    R({54}, 87, 87, "14.1.3", 8).pod(RODZINA_1),

    // Media and characteristics.
    D({55}, 0, 255, BAZA_MEDIOW),

    // Users and rights: the administration tree.
    R({56}, 3, 3, "0.(II-1)", 3, 2),
    R({56}, 4, 4, "2", 1),
    R({56}, 5, 5, "3", 1),
    D({56}, 6, 6, HASLO_ADMINISTRATORA),
    R({56}, 7, 7, "1", M_II),
    R({56}, 8, 8, "1", 255),
};

// Whether a rule's instances include instance ii.
constexpr bool dla_instancji(instancje z, std::uint8_t ii) {
  switch (z) {
    case WSZYSTKIE:
      return true;
    case ZERO:
      return ii == 0;
    case JEDEN_DWA:
      return ii == 1 || ii == 2;
    case TRZY:
      return ii == 3;
    case CZTERY:
      return ii == 4;
    case JEDEN_PIEC:
      return ii >= 1 && ii <= 5;
    case OD_SZESCIU:
      return ii >= 6;
    case DWA:
      return ii == 2;
    case INNE_NIZ_DWA:
      return ii != 2;
  }
  return false;
}

// The rules of every section and parameter number, in the table's order: the first of them
// that serves the instance is the address's rule. Every element a screen shows looks its rule
// up, many times a refresh, so the table is sorted into these cells when the program is compiled
// instead of being read through from the top for each address.
constexpr std::size_t PARAMETRY = 256;

consteval std::uint8_t skrajna_sekcja(bool pierwsza) {
  std::uint8_t wynik = pierwsza ? 255 : 0;
  for (const regula& r : reguly)
    for (std::uint8_t s : r.sekcje)
      if (s != 0 && (pierwsza ? s < wynik : s > wynik)) wynik = s;
  return wynik;
}

constexpr std::uint8_t PIERWSZA_SEKCJA = skrajna_sekcja(true);
constexpr std::uint8_t OSTATNIA_SEKCJA = skrajna_sekcja(false);
constexpr std::size_t KOMORKI = (OSTATNIA_SEKCJA - PIERWSZA_SEKCJA + 1) * PARAMETRY;

constexpr std::size_t komorka(std::uint8_t ss, std::uint8_t pp) {
  return (ss - PIERWSZA_SEKCJA) * PARAMETRY + pp;
}

// Calls f(cell) for every cell a rule covers.
template <typename F>
constexpr void komorki_reguly(const regula& r, F f) {
  for (std::uint8_t s : r.sekcje)
    if (s != 0)
      for (int pp = r.pp_od; pp <= r.pp_do; ++pp) f(komorka(s, std::uint8_t(pp)));
}

consteval std::size_t liczba_wpisow() {
  std::size_t n = 0;
  for (const regula& r : reguly) komorki_reguly(r, [&](std::size_t) { ++n; });
  return n;
}

struct indeks_regul {
  std::array<std::uint16_t, KOMORKI + 1> poczatek{};  // of each cell's rules in `numery`
  std::array<std::uint16_t, liczba_wpisow()> numery{};
};

// A counting sort: the cells' sizes, where each cell starts, then the rules in table order.
consteval indeks_regul zbuduj_indeks() {
  static_assert(std::size(reguly) <= UINT16_MAX && liczba_wpisow() <= UINT16_MAX);
  indeks_regul x;
  for (const regula& r : reguly) komorki_reguly(r, [&](std::size_t k) { ++x.poczatek[k + 1]; });
  for (std::size_t k = 0; k < KOMORKI; ++k) x.poczatek[k + 1] += x.poczatek[k];
  std::array<std::uint16_t, KOMORKI> wolne{};
  for (std::size_t k = 0; k < KOMORKI; ++k) wolne[k] = x.poczatek[k];
  for (std::uint16_t n = 0; n < std::size(reguly); ++n)
    komorki_reguly(reguly[n], [&](std::size_t k) { x.numery[wolne[k]++] = n; });
  return x;
}

constexpr indeks_regul indeks = zbuduj_indeks();

const regula* regula_adresu(const adres_elm& a) {
  if (a.ss < PIERWSZA_SEKCJA || a.ss > OSTATNIA_SEKCJA) return nullptr;
  const std::size_t k = komorka(a.ss, a.pp);
  for (std::size_t i = indeks.poczatek[k]; i < indeks.poczatek[k + 1]; ++i) {
    const regula& r = reguly[indeks.numery[i]];
    if (dla_instancji(r.ii, a.ii)) return &r;
  }
  return nullptr;
}

// The element of a section: the flow element of 28, 30, 45 and 46, the formula of 29 and 31.
int element_sekcji(std::uint8_t ss) {
  switch (ss) {
    case 28:
    case 45:
      return 2;
    case 30:
    case 46:
      return 4;
    case 29:
      return 1;
    case 31:
      return 3;
    default:
      return BRAK_DZIECKA;
  }
}

std::uint8_t jako_dziecko(int n) {
  return n >= 0 && n < BRAK_DZIECKA ? std::uint8_t(n) : BRAK_DZIECKA;
}

}  // namespace

std::size_t liczba_regul() {
  return std::size(reguly);
}

przeklad przeloz_adres(const sett_fp3& u, std::uint32_t adres) {
  const adres_elm a(adres);
  przeklad p;
  const regula* r = regula_adresu(a);
  if (!r) return p;
  p.regula = int(r - reguly);
  p.rodzaj = r->rodzaj;
  p.selektor = r->selektor;
  p.minimum = r->minimum;
  p.administracja = a.ss == 56;

  // The system: the instance on the overview screens, the page on the system's own screens.
  const int s = a.ss <= 23 ? a.ii - 1 : u.strona;
  std::size_t n = 0;
  int ostatni = 0;
  auto dopisz = [&](int v) {
    ostatni = v;
    if (n < p.sciezka.size()) p.sciezka[n++] = jako_dziecko(v);
  };
  for (std::uint8_t k = 0; k < r->wzor.dlugosc; ++k) {
    const element_sciezki& e = r->wzor.el[k];
    switch (e.z) {
      case zrodlo::STALA:
        dopisz(e.n);
        break;
      case zrodlo::UKLAD:
        dopisz(s + e.n);
        break;
      case zrodlo::ELEMENT:
        dopisz(element_sekcji(a.ss) + e.n);
        break;
      case zrodlo::STRONA:
        dopisz(u.strona + e.n);
        break;
      case zrodlo::POZYCJA:
        dopisz(u.pozycja + e.n);
        break;
      case zrodlo::POZYCJA_MOD18:
        dopisz(u.pozycja % 18);
        break;
      case zrodlo::INSTANCJA:
        dopisz(a.ii + e.n);
        break;
      case zrodlo::PARAMETR:
        dopisz(a.pp + e.n);
        break;
      case zrodlo::DODATKOWA:
        // Main systems keep their additional values in item 15, applications X, Y, Z in item 0.
        if (u.strona < 3) {
          dopisz(4);
          dopisz(u.strona);
          dopisz(15);
        } else {
          dopisz(5);
          dopisz(u.strona - 3);
          dopisz(0);
        }
        dopisz(u.pozycja - 54);
        break;
    }
  }

  switch (r->tryb) {
    case M_BITY:
      p.tryb = a.ii ? std::uint8_t(8 * a.ii + a.kk - 9) : 248;
      break;
    case M_II_1:
      p.tryb = std::uint8_t(a.ii - 1);
      break;
    case M_II_5:
      p.tryb = std::uint8_t(a.ii - 5);
      break;
    case M_KK_1:
      p.tryb = std::uint8_t(a.kk - 1);
      break;
    case M_II:
      p.tryb = a.ii;
      break;
    case M_WEJ:
      p.tryb = ostatni > 1 ? 3 : 1;
      break;
    default:
      p.tryb = std::uint8_t(r->tryb);
  }

  if (r->tekst >= 0)
    p.etykieta = tekst(r->tekst);
  else if (r->symbol)
    p.etykieta = r->symbol;

  switch (r->war) {
    case ZAWSZE:
      break;
    case NIE_DLA_SPECJALNEJ:
      p.ukryty = (cechy_wartosci(u.pozycja) & 4) != 0;
      break;
    case PO_POLSKU:
      p.ukryty = jezyk_tekstow() != JEZYK_POLSKI;
      break;
    case RODZINA_1:
      p.ukryty = !u.czy_model(1);
      break;
    case SUMATOR_WLACZONY:
      p.wylaczony = a.ii < 1 || a.ii > 4 || !(maska_sumatorow(u.pozycja) >> (a.ii - 1) & 1);
      break;
  }
  return p;
}
