// Element addresses: every section rule, what the walk makes of it and what happens where the
// tree item is not built yet.
#include <gtest/gtest.h>

#include <set>

#include "drzewo/param.h"
#include "komunikaty_rejestr.h"
#include "parametry/opcja.h"
#include "silnik/adresy.h"
#include "silnik/silnik.h"
#include "silnik_atrapy.h"
#include "teksty/teksty.h"

namespace {

using enum obsluga;

// One row of the translation table: an address and what przeloz_adres must return for it. Defaults
// describe a path element with no special label, checked at page 1, item 20.
struct przypadek {
  // Packed by A(): section in the top byte, then the three lower bytes in the order A takes them.
  std::uint32_t adres;
  // Joined from the translated path by jako_tekst, so "" means the path starts with the 255 end
  // marker.
  const char* sciezka = "";  // expected path, dotted
  // Checked against both the translated mode and, after opis_elementu, against the set's
  // tryb_edycji; only for SCIEZKA rows.
  int tryb = 0;
  // Checked only for SCIEZKA rows, like tryb.
  int minimum = 0;
  // For LISTA and the other non-path kinds, tryb and minimum are not compared at all.
  obsluga rodzaj = SCIEZKA;
  // Compared for every row, so path rows implicitly expect selector 0.
  int selektor = 0;
  // -1 means no device text; when set, it wins over znak in the label check.
  int tekst = -1;              // expected special label: a device text
  const char* znak = nullptr;  // or a symbol text
  // Written into the set's strona and pozycja before each translation, because some rules read the
  // current page and item.
  std::uint8_t strona = 1, pozycja = 20;

  // Returns a changed copy rather than editing the row, so the table can chain it onto a const
  // temporary, as W(...).opis(426) does.
  przypadek opis(int id) const {
    przypadek p = *this;
    p.tekst = id;
    return p;
  }
  // Same copy-and-return form as opis, used for labels built from symbol strings.
  przypadek symbol(const char* s) const {
    przypadek p = *this;
    p.znak = s;
    return p;
  }
  // Overrides the default page 1, item 20 for rules that depend on where the editor stands.
  przypadek na(std::uint8_t s, std::uint8_t i) const {
    przypadek p = *this;
    p.strona = s;
    p.pozycja = i;
    return p;
  }
};

// Fills the first four fields in declaration order; kind stays SCIEZKA and both labels stay empty.
przypadek W(std::uint32_t a, const char* sciezka, int tryb, int minimum = 0) {
  return {a, sciezka, tryb, minimum};
}
// A list row: empty path, mode and minimum left at 0, which the test does not check for LISTA.
przypadek Lista(std::uint32_t a, int selektor) {
  przypadek p{a};
  p.rodzaj = LISTA;
  p.selektor = selektor;
  return p;
}
// A row of another kind. The path defaults to empty, but some kinds, such as LITERA_WEJSCIA, pass
// one in and it is still compared.
przypadek Odp(std::uint32_t a, obsluga o, const char* sciezka = "") {
  przypadek p{a, sciezka};
  p.rodzaj = o;
  return p;
}

// Renders a 10-byte path as dotted numbers up to the first 255. For example, {4,1,17,255,...}
// gives "4.1.17", a leading 255 gives "", and a path with no 255 joins all ten bytes.
std::string jako_tekst(const std::array<std::uint8_t, 10>& s) {
  std::string t;
  for (std::uint8_t b : s) {
    if (b == 255) break;
    if (!t.empty()) t += '.';
    t += std::to_string(b);
  }
  return t;
}

// One address for every rule of the table, at page 1 (B), item 20, unless given.
const przypadek przypadki[] = {
    W(A(20, 0, 2, 3), "4.1.17", 0),
    W(A(21, 0, 3, 4), "4.2", 0),
    W(A(20, 0, 1, 5), "4.0.0", 0),
    W(A(22, 0, 2, 4), "4.1", 0),
    Lista(A(22, 1, 2, 5), 0x24),
    Lista(A(23, 1, 2, 6), 0x68),
    W(A(22, 0, 2, 7), "4.1.15.8", 0),
    W(A(22, 0, 3, 8), "5.2.2", 0),
    W(A(23, 0, 1, 7), "4.0.15.8", 0),  // the instance names the system, not the page
    Lista(A(22, 1, 2, 9), 0x78),
    W(A(22, 0, 1, 10), "5.0.0.8", 0),

    Odp(A(25, 0, 0, 0), NAGLOWEK_UKLADU),
    W(A(24, 0, 0, 3), "4.1.17", 0),
    W(A(27, 0, 0, 4), "4.1", 0),
    W(A(26, 0, 0, 5), "4.1.0", 0),
    W(A(25, 0, 0, 6), "4.1.6", 8, 2),
    W(A(24, 0, 0, 7), "4.1.5.0", 3, 2),
    W(A(24, 0, 0, 8), "4.1.5.1", 8),
    W(A(24, 0, 0, 9), "4.1.5.2", 1),
    W(A(24, 0, 0, 10), "4.1.5.3", 1),
    W(A(24, 0, 0, 11), "4.1.5.4", 6).opis(426),
    W(A(24, 0, 0, 12), "4.1.5.4", 5).opis(427),
    W(A(25, 0, 0, 13), "4.1.13", 8),
    W(A(24, 0, 0, 14), "4.1.5.5", 3),
    W(A(26, 0, 0, 16), "4.1.7", 8, 2),
    W(A(25, 0, 0, 17), "4.1.8", 8, 2),
    W(A(24, 0, 0, 18), "4.1.9", 1),
    W(A(25, 0, 0, 19), "4.1.9", 2),
    W(A(24, 0, 0, 20), "4.1.9", 3),
    W(A(26, 0, 0, 21), "4.1.10", 8, 2),
    W(A(26, 0, 0, 32), "4.1.10", 1, 2),
    W(A(26, 0, 0, 33), "4.1.11", 8, 2),
    W(A(26, 0, 0, 34), "4.1.12", 8, 2),

    W(A(28, 0, 0, 3), "4.1.2", 0, 2),
    W(A(30, 0, 0, 4), "4.1.4.0", 1, 3),
    W(A(28, 0, 0, 5), "4.1.2.1", 8, 2)
        .symbol("p\x1E"
                "0"),
    W(A(30, 0, 0, 6), "4.1.4.2", 8, 2)
        .symbol("T\x1E"
                "0"),
    W(A(28, 0, 0, 7), "4.1.2.3", 9, 2)
        .symbol("\x1A\x1E"
                "p"),
    W(A(28, 0, 0, 8), "4.1.2.3", 8, 2)
        .symbol("q\x1E"
                "m"),
    W(A(28, 0, 0, 9), "4.1.2.4", 8, 2).symbol("d"),
    W(A(30, 0, 0, 10), "4.1.4.5", 8, 2)
        .symbol("c\x1E"
                "d"),
    W(A(28, 0, 0, 11), "4.1.2.6", 8, 2).symbol("D"),
    W(A(30, 0, 0, 12), "4.1.4.7", 8, 2)
        .symbol("c\x1E"
                "D"),
    W(A(45, 0, 0, 3), "4.1.2", 0, 2),
    W(A(46, 0, 0, 4), "4.1.4.0", 1, 3),
    W(A(45, 0, 0, 13), "4.1.2.8", 1, 2),
    W(A(46, 0, 0, 14), "4.1.4.9", 8, 2),
    W(A(46, 0, 0, 19), "4.1.4.14", 0, 2),
    W(A(29, 0, 0, 4), "4.1.1", 0),
    W(A(31, 0, 0, 5), "4.1.3", 1),
    Lista(A(32, 2, 0, 3), 0x16),
    Lista(A(32, 2, 0, 4), 0x5A),
    W(A(32, 0, 0, 5), "4.1.15.8", 0),

    W(A(33, 0, 0, 3), "1.2.26.0", 1),
    W(A(33, 0, 0, 4), "1.2.26.1", 8),
    W(A(33, 0, 0, 5), "1.2.26.2", 8),
    W(A(33, 0, 0, 6), "1.2.26", 0),
    W(A(33, 0, 0, 7), "1.2.26.3", 3),
    W(A(33, 0, 0, 22), "1.2.26.10", 0),
    Lista(A(33, 3, 0, 34), 0x1C),
    W(A(33, 0, 0, 35), "15.2", 255),
    W(A(33, 0, 0, 36), "16.1", 255),
    W(A(34, 0, 0, 3), "4.1.14.2.1", 1),
    W(A(35, 0, 0, 5), "4.1.14.2.0", 1, 3),
    W(A(34, 0, 0, 7), "6", 255),
    Odp(A(36, 0, 0, 3), OPIS_SPECJALNEJ),
    W(A(36, 0, 0, 5), "4.1.14.2.0", 1, 3),
    Odp(A(36, 0, 0, 12), TEKST).opis(450),
    W(A(37, 0, 0, 3), "4.1.15.1.4", 0).na(1, 55),
    W(A(38, 0, 0, 4), "5.1.0.1.5", 0).na(4, 55),
    W(A(37, 0, 0, 5), "4.1.15.1.3", 1, 3).na(1, 55),
    W(A(38, 0, 0, 6), "4.1.15.1.3", 0, 3).na(1, 55),
    W(A(37, 0, 0, 7), "6", 255),
    W(A(37, 0, 0, 8), "5.2.0.7.0", 1, 2).na(5, 61),
    W(A(38, 0, 0, 9), "4.1.15.1.1", 1, 2).na(1, 55),
    W(A(37, 0, 0, 10), "4.1.15.1.2", 0).na(1, 55),
    W(A(37, 0, 0, 11), "4.1.15.1.2", 1).na(1, 55),
    W(A(38, 0, 0, 12), "4.1.15.1.6", 1).na(1, 55),

    W(A(39, 0, 2, 3), "9.1.20.1.0", 2, 2),
    W(A(39, 0, 2, 4), "9.1.20.1.1", 8),
    W(A(39, 0, 2, 5), "9.1.20.1.2", 8),
    W(A(39, 0, 2, 6), "9.1.20.1.3", 1),
    W(A(39, 0, 2, 7), "9.1.20.1.4", 1),
    W(A(39, 0, 2, 8), "9.1.20.1.5", 6).opis(502),
    W(A(39, 0, 2, 9), "9.1.20.1.5", 5).opis(503),
    W(A(39, 0, 4, 10), "9.1.20.3.6", 3),
    W(A(39, 0, 1, 11), "9.1.20.0.7", 1),
    W(A(39, 0, 1, 12), "9.1.20.0.8", 3),
    W(A(40, 0, 1, 3), "11.1.20.0.0", 1, 3),
    W(A(40, 0, 2, 4), "11.1.20.1.0", 8),
    W(A(40, 0, 1, 5), "11.1.20.0.1", 1),
    W(A(40, 0, 2, 6), "11.1.20.1.2", 1),
    W(A(40, 0, 1, 8), "11.1.20.0.0", 1),
    W(A(40, 0, 3, 3), "11.1.20.2.0", 1, 3),
    W(A(40, 0, 3, 4), "11.1.20.2.2", 8),
    W(A(40, 0, 3, 5), "11.1.20.2.3", 1),
    W(A(40, 0, 3, 6), "11.1.20.2.4", 1),
    W(A(40, 0, 3, 8), "11.1.20.2.1", 1),
    W(A(40, 0, 4, 3), "11.1.20.3.0", 1, 3),
    W(A(40, 0, 4, 4), "11.1.20.3.1", 8),
    W(A(40, 0, 4, 5), "11.1.20.3.2", 1),
    W(A(40, 0, 4, 6), "11.1.20.3.3", 1),
    W(A(40, 0, 4, 8), "11.1.20.3.5", 1),
    W(A(40, 0, 3, 7), "16.0", 254),

    Lista(A(41, 4, 1, 3), 0x41),
    W(A(41, 4, 2, 3), "6", 3, 3),
    Odp(A(42, 0, 3, 0), LITERA_WEJSCIA, "7.3"),
    W(A(42, 0, 3, 3), "7.3.0", 1, 2),
    W(A(42, 0, 3, 4), "7.3.1", 1, 2),
    W(A(42, 0, 3, 5), "7.3.1", 0, 2),
    W(A(42, 0, 3, 6), "7.3.7", 1, 2),
    W(A(42, 0, 3, 7), "7.3.8", 9),
    W(A(42, 0, 3, 8), "7.3.8", 8),
    W(A(42, 0, 3, 9), "7.3.9", 9),
    W(A(42, 0, 3, 10), "7.3.9", 8),
    W(A(42, 0, 3, 11), "7.3.10", 3),
    W(A(42, 0, 3, 12), "7.3.10", 8),
    W(A(42, 0, 3, 13), "7.3.2", 9),
    W(A(42, 0, 3, 14), "7.3.2", 8),
    W(A(42, 0, 3, 15), "7.3.2", 1),
    W(A(42, 0, 3, 16), "7.3.11", 1, 2),
    W(A(42, 0, 3, 17), "7.3.12", 8),
    W(A(42, 0, 3, 18), "7.3.13", 8),
    W(A(42, 0, 3, 19), "7.3.16", 1),
    W(A(42, 0, 3, 20), "7.3.17", 1),
    W(A(43, 0, 3, 21), "7.3.17", 8),
    W(A(42, 0, 3, 22), "7.3.14", 8),
    W(A(42, 0, 3, 23), "7.3.15", 8),
    W(A(42, 0, 3, 24), "7.3.3", 8).opis(478),
    W(A(42, 0, 3, 32), "7.3.18.0", 1),
    W(A(42, 0, 3, 33), "7.3.18.1", 1),
    W(A(42, 0, 3, 34), "7.3.18.2", 6).opis(265),
    W(A(42, 0, 3, 35), "7.3.18.2", 5).opis(266),
    W(A(42, 0, 3, 36), "7.3.18.3", 3),
    W(A(42, 0, 3, 49), "7.3.5.1", 1),
    W(A(42, 0, 3, 66), "7.3.6.2", 3),
    W(A(43, 0, 2, 255), "7.2.6.127", 3),
    Odp(A(44, 0, 0, 0), LITERA_PRZETWORNIKA, "7.1.0"),
    Odp(A(44, 0, 2, 0), LITERA_PRZETWORNIKA, "7.1.3"),
    Odp(A(44, 0, 7, 0), LITERA_WEJSCIA, "7.2.1"),
    W(A(44, 0, 0, 3), "7.1.0.1", 1),
    W(A(44, 0, 0, 4), "7.1.0.2", 1),
    W(A(44, 0, 0, 5), "7.1.0.3", 1),
    W(A(44, 0, 0, 6), "7.1.0.3", 8),
    W(A(44, 0, 0, 7), "7.1.1.0", 1),
    W(A(44, 0, 0, 8), "7.1.1.1", 8),
    W(A(44, 0, 0, 9), "7.1.0.0", 1, 3),
    W(A(44, 0, 0, 10), "7.1.0.4", 1),
    W(A(44, 0, 2, 3), "7.1.3.0", 1, 2),
    W(A(44, 0, 2, 4), "7.1.3.1", 8),
    W(A(44, 0, 2, 5), "7.1.3.2", 8),
    W(A(44, 0, 2, 6), "7.1.3.3", 1),
    W(A(44, 0, 2, 7), "7.1.3.4", 1),
    W(A(44, 0, 2, 8), "7.1.3.5", 8),
    W(A(44, 0, 2, 9), "7.1.3.6", 1, 2),
    W(A(44, 0, 2, 10), "7.1.3.7", 1),
    W(A(44, 0, 2, 11), "7.1.3.8", 8),
    W(A(44, 0, 2, 12), "7.1.3.9", 1, 2),
    W(A(44, 0, 2, 13), "7.1.3.9", 0, 2),
    W(A(44, 0, 2, 14), "7.1.3.10", 3),
    W(A(44, 0, 2, 15), "7.1.3.10", 8),
    W(A(44, 0, 2, 16), "7.1.3.11", 1, 2),
    W(A(44, 0, 2, 17), "7.1.3.12", 1),
    W(A(44, 0, 2, 18), "7.1.3.12", 8),
    W(A(44, 0, 5, 19), "7.1.6.14", 8),
    W(A(44, 0, 1, 32), "7.1.2.13.0", 1),
    W(A(44, 0, 1, 33), "7.1.2.13.1", 1),
    W(A(44, 0, 1, 34), "7.1.2.13.2", 6).opis(265),
    W(A(44, 0, 1, 35), "7.1.2.13.2", 5).opis(266),
    W(A(44, 0, 1, 36), "7.1.2.13.3", 3),
    W(A(44, 0, 7, 3), "7.2.1.0", 1, 2),
    W(A(44, 0, 7, 4), "7.2.1.1", 1, 2),
    W(A(44, 0, 7, 5), "7.2.1.1", 0, 2),
    W(A(44, 0, 7, 6), "7.2.1.7", 1, 2),
    W(A(44, 0, 7, 7), "7.2.1.8", 9),
    W(A(44, 0, 7, 8), "7.2.1.8", 8),
    W(A(44, 0, 7, 9), "7.2.1.9", 9),
    W(A(44, 0, 7, 10), "7.2.1.9", 8),
    W(A(44, 0, 7, 11), "7.2.1.10", 3),
    W(A(44, 0, 7, 12), "7.2.1.10", 8),
    W(A(44, 0, 7, 13), "7.2.1.2", 9),
    W(A(44, 0, 7, 14), "7.2.1.2", 8),
    W(A(44, 0, 7, 15), "7.2.1.2", 1),
    W(A(44, 0, 8, 33), "7.2.2.5.1", 1),
    W(A(44, 0, 8, 64), "7.2.2.6.0", 1),

    W(A(49, 0, 0, 3), "19.0", 3),
    W(A(49, 0, 0, 4), "19.0", 8),
    W(A(49, 0, 3, 5), "19.1", 2),
    W(A(49, 0, 0, 6), "19.2", 4),
    W(A(49, 0, 0, 7), "19.3", 4),
    W(A(49, 0, 0, 8), "19.4", 4),
    W(A(49, 3, 2, 9), "19.5.0", 10),
    W(A(49, 3, 0, 10), "19.5.1", 248),
    W(A(49, 0, 0, 11), "19.5.2", 1, 2),
    W(A(49, 0, 0, 14), "19.5.5", 1),
    W(A(50, 0, 4, 3), "2.3.0", 1, 2),
    W(A(50, 0, 1, 4), "2.0.1", 1),
    W(A(50, 0, 1, 5), "2.0.3", 1),
    W(A(50, 0, 1, 6), "2.0.4", 1),
    W(A(52, 0, 0, 3), "15.0", 1),
    W(A(52, 0, 0, 4), "15.1", 1),
    W(A(52, 1, 1, 5), "15.2", 0),
    W(A(52, 0, 0, 6), "15.3", 1),
    W(A(52, 0, 0, 7), "15.4", 1),
    W(A(52, 0, 0, 8), "1.9", 3),
    W(A(52, 8, 3, 9), "16.0", 23),
    W(A(52, 1, 1, 10), "16.1", 0),
    Odp(A(53, 0, 0, 0), NAGLOWEK_EKRANU),
    W(A(53, 0, 3, 3), "1.2.1.3.0", 1, 2),
    W(A(53, 0, 3, 4), "1.2.1.3", 3),
    Odp(A(53, 2, 1, 5), KAFELKI),
    Odp(A(53, 0, 0, 6), TEKST).opis(89),
    W(A(53, 0, 0, 7), "1.2.1.0", 3),
    W(A(53, 0, 0, 8), "1.2.69", 3),
    W(A(53, 0, 0, 9), "1.7", 3),
    W(A(53, 0, 0, 10), "1.8", 3),
    W(A(53, 0, 0, 11), "1.9", 3),
    W(A(53, 0, 0, 12), "1.0", 1),
    W(A(53, 0, 0, 68), "1.10.3", 1),

    W(A(54, 0, 0, 16), "17.0", 1, 2),
    W(A(54, 0, 0, 17), "17.1", 8),
    W(A(54, 0, 0, 18), "17.2", 1),
    W(A(54, 0, 0, 19), "17.3", 1),
    W(A(54, 0, 0, 20), "17.4", 3),
    W(A(54, 0, 0, 21), "17.5", 1),
    W(A(54, 0, 0, 22), "17.6", 1),
    W(A(54, 0, 0, 23), "17.7", 8),
    W(A(54, 0, 0, 24), "17.8", 1),
    W(A(54, 0, 0, 25), "17.9", 8),
    W(A(54, 0, 0, 26), "17.10", 4),
    W(A(54, 0, 0, 32), "18.0", 8),
    W(A(54, 0, 0, 33), "18.1", 8),
    W(A(54, 0, 0, 34), "18.2", 8),
    W(A(54, 0, 0, 35), "18.3", 8),
    W(A(54, 0, 0, 36), "18.4", 1),
    W(A(54, 0, 0, 37), "18.5", 8),
    Odp(A(54, 0, 0, 38), HASLO_PORTU),
    W(A(54, 0, 0, 39), "18.7", 8),
    W(A(54, 0, 0, 40), "18.8", 4),
    W(A(54, 0, 0, 48), "21", 8),
    W(A(54, 0, 0, 49), "20", 0),
    W(A(54, 0, 0, 50), "22", 4),
    W(A(54, 0, 0, 51), "13.0", 1),
    W(A(54, 0, 0, 52), "13.1", 1),
    W(A(54, 2, 1, 67), "14.0.0", 1, 2),
    W(A(54, 0, 0, 68), "14.0.1", 8),
    W(A(54, 0, 0, 69), "14.0.2", 8),
    W(A(54, 0, 0, 70), "14.0.3", 3),
    W(A(54, 0, 0, 71), "14.0.3", 8),
    W(A(54, 0, 0, 83), "14.1.0", 248, 2),
    W(A(54, 0, 0, 84), "14.1.1", 8),
    W(A(54, 0, 0, 85), "14.1.2", 8),
    W(A(54, 0, 0, 86), "14.1.3", 3),
    W(A(54, 0, 0, 87), "14.1.3", 8),
    Odp(A(55, 1, 1, 3), BAZA_MEDIOW),
    Odp(A(55, 0, 0, 255), BAZA_MEDIOW),
    W(A(56, 0, 2, 3), "0.1", 3, 2),
    W(A(56, 0, 0, 4), "2", 1),
    W(A(56, 0, 0, 5), "3", 1),
    Odp(A(56, 0, 0, 6), HASLO_ADMINISTRATORA),
    W(A(56, 0, 4, 7), "1", 4),
    W(A(56, 0, 0, 8), "1", 255),
};

// Runs every table row through przeloz_adres and then opis_elementu on one loaded type-6 set.
TEST(Adresy, EveryRuleTranslatesAsTheTableSays) {
  // Under English the Polish-only totaliser item A(40,0,1,8) is hidden, as the next test shows,
  // and that would break the ukryty check below.
  ustaw_jezyk_tekstow(JEZYK_POLSKI);  // nothing hidden
  auto s = wczytany(6);
  sett_fp3& u = fp3(s);
  std::set<int> uzyte;
  for (const przypadek& c : przypadki) {
    // Position is set before translating, and it is set for every row, so a row with .na() does
    // not leak its page into the rows after it.
    u.strona = c.strona;
    u.pozycja = c.pozycja;
    const przeklad p = przeloz_adres(u, c.adres);
    SCOPED_TRACE(testing::Message() << std::hex << "address 0x" << c.adres);
    // A row that matches no rule fails here and ends the test, before the rule number is recorded
    // or the fields are read.
    ASSERT_GE(p.regula, 0);
    // Distinct rule numbers are gathered so the final count can prove that each rule is reached by
    // at least one row.
    uzyte.insert(p.regula);
    EXPECT_EQ(p.rodzaj, c.rodzaj);
    EXPECT_EQ(jako_tekst(p.sciezka), c.sciezka);
    if (c.rodzaj == SCIEZKA) {
      EXPECT_EQ(p.tryb, c.tryb);
      EXPECT_EQ(p.minimum, c.minimum);
    }
    EXPECT_EQ(p.selektor, c.selektor);
    // The label is taken from the device text when tekst is set, otherwise from the symbol,
    // otherwise it is empty. The text is looked up in the current language, Polish here.
    const std::string etykieta = c.tekst >= 0 ? tekst(c.tekst) : c.znak ? c.znak : "";
    EXPECT_EQ(p.etykieta, etykieta);
    EXPECT_FALSE(p.ukryty);
    // The only row allowed to translate as disabled is A(40,0,3,7), the "16.0" row with mode 254.
    EXPECT_FALSE(p.wylaczony && c.adres != A(40, 0, 3, 7));

    // Described through the interface, the walk hands the edit mode on.
    std::uint8_t flagi = 0;
    // The result string is ignored; the call is made only for its side effect on u.tryb_edycji.
    s->opis_elementu(c.adres, flagi);
    if (c.rodzaj == SCIEZKA) {
      EXPECT_EQ(u.tryb_edycji, c.tryb);
    }
  }
  // Every row of the table was reached.
  EXPECT_EQ(uzyte.size(), liczba_regul());
  // The text language is global state, so it is put back to English for the tests that follow.
  ustaw_jezyk_tekstow(JEZYK_ANGIELSKI);
}

TEST(Adresy, ConditionsHideOrDisableElements) {
  // A loaded type-6 set; its totaliser is off, which the disabled-reset check further down relies
  // on.
  auto s = wczytany(6);
  sett_fp3& u = fp3(s);
  // The totaliser's Polish-only item.
  ustaw_jezyk_tekstow(JEZYK_ANGIELSKI);
  EXPECT_TRUE(przeloz_adres(u, A(40, 0, 1, 8)).ukryty);
  // Starting at 0xFF means that finding 0 afterwards shows opis_elementu cleared every flag for a
  // hidden element, not merely left them unset.
  std::uint8_t flagi = 0xFF;
  s->opis_elementu(A(40, 0, 1, 8), flagi);
  EXPECT_EQ(flagi, 0);
  ustaw_jezyk_tekstow(JEZYK_POLSKI);
  EXPECT_FALSE(przeloz_adres(u, A(40, 0, 1, 8)).ukryty);
  ustaw_jezyk_tekstow(JEZYK_ANGIELSKI);
  // A totaliser that is off cannot be reset: described disabled, an event does nothing.
  s->opis_elementu(A(40, 0, 2, 7), flagi);
  EXPECT_EQ(flagi & FLAGA_AKTYWNY, 0);
  // A return of 0 means the click asks for no refresh, and so changes nothing.
  EXPECT_EQ(s->klik(A(40, 0, 2, 7), false), 0);
}

TEST(Adresy, AddressesWithoutARuleAreNoElements) {
  // Sections and items that no rule covers, including all-zero and all-ones addresses. Every entry
  // point must treat them as empty.
  auto s = wczytany(8);
  for (std::uint32_t a :
       {A(47, 0, 0, 3), A(51, 0, 0, 3), A(20, 0, 1, 99), A(54, 0, 0, 64), A(33, 0, 0, 37),
        A(0, 0, 0, 0), A(255, 255, 255, 255), A(19, 0, 1, 3), A(57, 0, 0, 3)}) {
    // Reset to 0xFF for each address, so every one of them must clear the flags itself.
    std::uint8_t flagi = 0xFF;
    EXPECT_EQ(s->opis_elementu(a, flagi), "") << std::hex << a;
    EXPECT_EQ(flagi, 0) << std::hex << a;
    EXPECT_EQ(s->klik(a, false), 0) << std::hex << a;
    EXPECT_EQ(s->podpowiedz(a), "") << std::hex << a;
  }
  // None of the events on unmatched addresses may mark the set as changed.
  EXPECT_FALSE(s->zmieniony());
}

TEST(Adresy, ItemsNotBuiltYetAreDisabledAndDoNothing) {
  RejestrKomunikatow rejestr;
  for (int typ : {6, 7, 8, 9}) {
    auto s = wczytany(typ);
    sett_fp3& u = fp3(s);
    // Saved bytes are taken before any event, so the end of the loop can show the image is
    // untouched byte for byte.
    const bajty przed = s->zapisz();
    for (const przypadek& c : przypadki) {
      u.strona = c.strona;
      u.pozycja = c.pozycja;
      const przeklad p = przeloz_adres(u, c.adres);
      // Keeps only path rows that are shown, outside administration, whose first path step is
      // within the root and has no child built there. Only those elements are exercised below.
      if (c.rodzaj != SCIEZKA || p.ukryty || p.administracja ||
          p.sciezka[0] >= u.korzen->liczba_pozycji() || u.korzen->dziecko(p.sciezka[0]))
        continue;
      SCOPED_TRACE(testing::Message() << std::hex << "address 0x" << c.adres);
      std::uint8_t flagi = 0;
      s->opis_elementu(c.adres, flagi);
      // Such an element still shows, but it is not active.
      EXPECT_EQ(flagi & FLAGA_WIDOCZNY, FLAGA_WIDOCZNY);
      EXPECT_EQ(flagi & FLAGA_AKTYWNY, 0);
      EXPECT_EQ(s->klik(c.adres, false), 0);
      // Typing, choosing and clicking on a missing item all return 0.
      EXPECT_EQ(s->wpisz(c.adres, "12", 0, 0), 0);
      EXPECT_EQ(s->wybierz(c.adres, 1), 0);
    }
    // Checked per device type, after every qualifying row of the table has been tried.
    EXPECT_FALSE(s->zmieniony());
    EXPECT_EQ(s->zapisz(), przed);
  }
  EXPECT_TRUE(rejestr.komunikaty.empty());
}

TEST(Adresy, AnActRaisedToTheRulesLeastResult) {
  auto s = wczytany(6);
  sett_fp3& u = fp3(s);
  Par_Gr* port = grupa_atrap(u, Param::RS485, 11);
  for (int i = 0; i < 11; ++i)
    atrapa(port, std::uint8_t(i))->akcja = [] { return cd_odswiez_pelne; };

  std::uint8_t flagi = 0;
  EXPECT_EQ(s->opis_elementu(A(54, 0, 0, 16), flagi), "Item");
  EXPECT_EQ(flagi, FLAGI_OPISU);
  // edycja ran with the row's mode already placed in tryb_edycji.
  EXPECT_EQ(atrapa(port, 0)->tryb_opisu, 1);

  // The act itself returns cd_odswiez_pelne, yet the click returns cd_odswiez_ramke for this row,
  // whose minimum is 2.
  EXPECT_EQ(s->klik(A(54, 0, 0, 16), false), cd_odswiez_ramke);  // least result 2
  EXPECT_EQ(atrapa(port, 0)->tryb_akcji, 1);
  // Row 17.1 has no minimum, so the act's own result passes through, and the recorded mode is that
  // row's 8.
  EXPECT_EQ(s->klik(A(54, 0, 0, 17), false), cd_odswiez_pelne);  // no least result
  EXPECT_EQ(atrapa(port, 1)->tryb_akcji, 8);
  // An act that changes nothing is not raised.
  atrapa(port, 0)->akcja = [] { return cd_odswiez; };
  EXPECT_EQ(s->klik(A(54, 0, 0, 16), false), cd_odswiez);
}

TEST(Adresy, AdministrationRowsAreNumbered) {
  ustaw_jezyk_tekstow(JEZYK_ANGIELSKI);
  auto s = wczytany(6);
  // Keeps a typed handle so the administration row number the engine stores can be read after the
  // call.
  sett_fp3& u = fp3(s);
  std::uint8_t flagi = 0;
  // The row byte 7 of the address is not part of the rule lookup. The address still matches row
  // A(56,0,2,3), and the engine keeps the 7 in wiersz_adm.
  EXPECT_EQ(s->opis_elementu(A(56, 7, 2, 3), flagi), "2. Copy files");
  EXPECT_EQ(u.wiersz_adm, 7);
  // Only the commands are numbered.
  EXPECT_EQ(s->opis_elementu(A(56, 0, 0, 4), flagi), "Log out after");
}

}  // namespace
