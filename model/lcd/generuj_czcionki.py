#!/usr/bin/env python3
"""Writes czcionki_dane.cpp: the glyphs of the LCD fonts and the icon table.

    python3 model/lcd/generuj_czcionki.py [--zrodla DIR] [--wyjscie FILE]

(the fonts: apt-get install xfonts-base; the script needs nothing but Python 3)

Glyph source: the "Fixed" bitmap fonts of Debian's package xfonts-base (font-misc-misc, whose
licence reads in full: "Public domain font.  Share and enjoy."), read as installed PCF files from
/usr/share/fonts/X11/misc. Each glyph is cut to its ink and keyed by its Unicode character; the
device codes are put on the glyphs at run time (czcionki.cpp) from the device character set, so
the set has one source only. The icons are drawn below, and so are the letters of font 0 whose
width the Fixed font does not match with the device's (WLASNE); the small index "20" is put
together from the digits of a small font, and the small index "p" is that font's p.

Sizes (what the screens ask: a 25-character device tag in 136 pixels of font 0, the Small table
title on base line 6 and its 11-pixel rows, the Large table title on base line 10 and its
17-pixel rows, a system tag of about 16 characters in 122 pixels of font 1):
  font 0  5x8:   capitals 6 high, accents to 7, descent 1, glyphs 1-5 wide (letters ~4), but
                 M, W, m and w 7 wide and f 3 (drawn below, see WLASNE)
  font 1  6x13B: bold, capitals 9 high, accents to 11, descent 2, glyphs 1-6 wide (letters ~6)
  font 3  4x6:   the small font drawn after font 0 (subscripts), capitals 5 high, descent 1
  font 4  5x7:   the small font drawn after font 1, capitals 6 high, descent 1
Spaces are blank glyphs of 3, 4, 2 and 3 pixels; "&" (the device's non-breaking blank) draws as a
space. The walk adds one pixel between two characters, so no glyph keeps a blank column.
"""

import argparse
import gzip
import os
import struct
import sys

# Font number -> source files, first choice first (a character the first lacks comes from the
# next one), the width of a space, and the small font of the indices "20" and "p".
CZCIONKI = {
    0: dict(pliki=["5x8", "5x7"], spacja=3, indeks_z=3),
    1: dict(pliki=["6x13B", "6x13"], spacja=4, indeks_z=4),
    3: dict(pliki=["4x6"], spacja=2, indeks_z=None),
    4: dict(pliki=["5x7", "5x8"], spacja=3, indeks_z=None),
}

# Characters of the display: fonts 0 and 1 hold every letter and sign a device character set may
# map (Latin-1, Latin Extended-A, Greek and the signs of units and symbols); fonts 3 and 4, shared
# by all languages, ASCII and the signs.
ZNAKI_WSPOLNE = "·²³µΔΣ√Ωρ°"
ZNAKI_DUZE = (
    [chr(c) for c in range(0x21, 0x7F)]
    + [chr(c) for c in range(0xA1, 0x100) if c != 0xAD]
    + [chr(c) for c in range(0x100, 0x180)]
    + [chr(c) for c in range(0x391, 0x3AA) if c != 0x3A2]
    + [chr(c) for c in range(0x3B1, 0x3CA)]
    + list("√€‰")
)
ZNAKI_MALE = [chr(c) for c in range(0x21, 0x7F)] + list(ZNAKI_WSPOLNE)
# Glyphs drawn here instead of taken from the Fixed fonts: font number -> character -> picture
# ('#' black, '.' white, cut to the ink, the last row just above the base line).
#
# Font 0 measures like the device's text font, which the model's width checks are set for: a
# unit may be 37 pixels wide and only "MMBt/m", the widest table unit, is wider; a medium name of
# twelve wide letters ("Mmmmmmmmmmmm", "Wwwwwwwwwwww") reaches the 91 pixels that are too wide
# while a typical name stays well inside; nine wide letters make a user name wider than 49
# pixels. The Fixed 5x8 M, W, m and w are too narrow for that, so they are drawn 7 wide here; f
# is drawn a pixel narrower, which keeps "Btu/ft³R" within 37. Font 1 keeps the Fixed widths: the
# widest totaliser digits beside "MMBt/m" fill the Large table page's 115 pixels exactly, and no
# glyph of font 0 is more than a pixel wider than in font 1, so a 25-character value tag within
# 111 pixels of font 1 stays within the device tag's 136 pixels of font 0.
WLASNE = {
    0: {
        "M": """
#.....#
##...##
#.#.#.#
#..#..#
#.....#
#.....#
""",
        "W": """
#.....#
#.....#
#..#..#
#.#.#.#
##...##
#.....#
""",
        "m": """
###.##.
#..#..#
#..#..#
#..#..#
""",
        "w": """
#.....#
#..#..#
#..#..#
.##.##.
""",
        "f": """
..#
.#.
.#.
###
.#.
.#.
""",
    },
}

# Drawn as blanks of the space's width.
BIALE = " \u00a0&"
# The device's small design-temperature index (d20, D20): the digits "20" of the small font,
# lowered to the font's lowest row. The character set names it U+2080.
INDEKS_20 = "\u2080"
# The small index p of a value symbol where the small font's p would reach below the row: that p
# standing on the base line. The character set names it U+209A.
INDEKS_P = "\u209a"

# Icons: number -> (name, picture). '#' black, '.' white; the hot spot (the point given to the
# draw call) is 'o' (white) or 'O' (black) and may lie outside the black pixels. Instruments on a
# pipe take the pipe as a one-pixel line through the hot spot: the inline ones leave that row
# white where they meet the line so the line completes them (drawing is exclusive-or), the
# standing ones end one pixel above it.
IKONY = {
    70: ("pressure transmitter (dial on a stem, standing on the pipe)", """
..###..
.#...#.
#...#.#
#..#..#
#.....#
.#...#.
..###..
...#...
...#...
...o...
"""),
    71: ("temperature sensor (thermometer, standing on the pipe)", """
..#..
.#.#.
.#.#.
.#.#.
.###.
#####
#####
.###.
..#..
..o..
"""),
    72: ("mass flowmeter (twin U-tubes on the pipe)", """
.##...##.
#..#.#..#
#..#.#..#
#..#.#..#
....o....
"""),
    73: ("volumetric flowmeter (turbine in a ring around the pipe)", """
..#####..
.#.....#.
#.#...#.#
#..#.#..#
....o....
#..#.#..#
#.#...#.#
.#.....#.
..#####..
"""),
    74: ("differential-pressure device (orifice plate across the pipe)", """
#...#
#...#
#...#
..o..
#...#
#...#
#...#
"""),
    75: ("flowrate computed by a formula (dashed ring around the pipe)", """
.#.#.#.
#.....#
.......
...o...
.......
#.....#
.#.#.#.
"""),
    76: ("heat-transfer arrow (its tip just left of the hot spot)", """
....#...
....##..
#######o
....##..
....#...
"""),
    77: ("flow direction to the right on a pipe", """
#..
##.
.o.
##.
#..
"""),
    78: ("open-loop mark (the pipe cut between two strokes)", """
......#..#
.....#..#.
....#..#..
....O#....
..#..#....
.#..#.....
#..#......
"""),
    79: ("flow direction to the left on a pipe", """
..#
.##
.o.
.##
..#
"""),
}
LICZBA_IKON = 80


def czytaj_pcf(sciezka):
    """Glyphs of a PCF font: {code point: (ascent of row 0, [rows of 0/1 from x = 0])}."""
    dane = gzip.open(sciezka).read() if sciezka.endswith(".gz") else open(sciezka, "rb").read()
    if dane[:4] != b"\x01fcp":
        sys.exit(f"{sciezka}: not a PCF font")
    (liczba,) = struct.unpack("<I", dane[4:8])
    tabele = {}
    for i in range(liczba):
        typ, _, _, pocz = struct.unpack("<IIII", dane[8 + 16 * i : 24 + 16 * i])
        tabele[typ] = pocz

    def naglowek(typ):
        pocz = tabele[typ]
        (fmt,) = struct.unpack("<I", dane[pocz : pocz + 4])
        return fmt, (">" if fmt & 4 else "<"), pocz + 4

    fmt, e, p = naglowek(1 << 2)  # metrics
    if fmt & 0x100:
        (n,) = struct.unpack(e + "H", dane[p : p + 2])
        p += 2
        miary = [tuple(b - 0x80 for b in dane[p + 5 * i : p + 5 * i + 5]) for i in range(n)]
    else:
        (n,) = struct.unpack(e + "I", dane[p : p + 4])
        p += 4
        miary = [struct.unpack(e + "hhhhhH", dane[p + 12 * i : p + 12 * i + 12])[:5] for i in range(n)]

    fmt, e, p = naglowek(1 << 3)  # bitmaps
    (n,) = struct.unpack(e + "I", dane[p : p + 4])
    p += 4
    przesuniecia = struct.unpack(e + "%dI" % n, dane[p : p + 4 * n])
    p += 4 * n + 16
    wyrownanie = 1 << (fmt & 3)
    bajt_msb, bit_msb = bool(fmt & 4), bool(fmt & 8)
    jednostka = 1 << ((fmt >> 4) & 3)
    bity = dane[p:]

    fmt, e, p = naglowek(1 << 5)  # encodings
    k2min, k2max, k1min, k1max, _ = struct.unpack(e + "5H", dane[p : p + 10])
    p += 10
    kolumny, wiersze = k2max - k2min + 1, k1max - k1min + 1
    indeksy = struct.unpack(e + "%dH" % (kolumny * wiersze), dane[p : p + 2 * kolumny * wiersze])

    znaki = {}
    for w in range(wiersze):
        for k in range(kolumny):
            gi = indeksy[w * kolumny + k]
            if gi == 0xFFFF:
                continue
            kod = ((w + k1min) << 8) | (k + k2min)
            lsb, rsb, _, asc, desc = miary[gi]
            szer, wys = rsb - lsb, asc + desc
            krok = ((szer + 7) // 8 + wyrownanie - 1) // wyrownanie * wyrownanie
            rzedy = []
            for y in range(wys):
                rzad = []
                for x in range(szer):
                    i = przesuniecia[gi] + y * krok + x // 8
                    if bajt_msb != bit_msb and jednostka > 1:
                        i = i - i % jednostka + jednostka - 1 - i % jednostka
                    b = bity[i]
                    rzad.append((b >> (7 - x % 8)) & 1 if bit_msb else (b >> (x % 8)) & 1)
                rzedy.append(([0] * lsb + rzad) if lsb >= 0 else rzad[-lsb:])
            znaki[kod] = (asc, rzedy)
    return znaki


def przytnij(asc, rzedy):
    """Cut to the ink: (height above the base line, rows) or None for a glyph without ink."""
    punkty = [(y, x) for y, r in enumerate(rzedy) for x, b in enumerate(r) if b]
    if not punkty:
        return None
    gora, dol = min(y for y, _ in punkty), max(y for y, _ in punkty)
    lewo, prawo = min(x for _, x in punkty), max(x for _, x in punkty)
    rzedy = [(r + [0] * (prawo + 1))[lewo : prawo + 1] for r in rzedy[gora : dol + 1]]
    return asc - gora, rzedy


def bitmapa(rzedy):
    """The device bitmap: bytes per row, rows, then the rows, the leftmost pixel in the top bit."""
    w = (len(rzedy[0]) + 7) // 8
    wynik = [w, len(rzedy)]
    for r in rzedy:
        for i in range(w):
            b = 0
            for x, bit in enumerate(r[8 * i : 8 * i + 8]):
                b |= bit << (7 - x)
            wynik.append(b)
    return wynik


def glif(wzor):
    """A glyph in the device format: advance, height above the base line, bitmap."""
    wys, rzedy = wzor
    return [len(rzedy[0]), wys] + bitmapa(rzedy)


def indeks_20(male, dol):
    """The digits 2 and 0 of the small font side by side, their lowest row `dol` below the base."""
    dwa, zero = (przytnij(*male[ord(c)]) for c in "20")
    wys = max(dwa[0], zero[0])
    def wyrownaj(w):
        h, r = w
        return [[0] * len(r[0])] * (wys - h) + r
    a, b = wyrownaj(dwa), wyrownaj(zero)
    n = max(len(a), len(b))
    a += [[0] * len(a[0])] * (n - len(a))
    b += [[0] * len(b[0])] * (n - len(b))
    rzedy = [ra + [0] + rb for ra, rb in zip(a, b)]
    return (n - dol, rzedy)


def czcionka(numer, opis, zrodla, male):
    fonty = [czytaj_pcf(os.path.join(zrodla, f + ".pcf.gz")) for f in opis["pliki"]]
    znaki = ZNAKI_DUZE if numer in (0, 1) else ZNAKI_MALE
    glify, braki = {}, []
    for z in znaki:
        for f in fonty:
            if ord(z) in f:
                wzor = przytnij(*f[ord(z)])
                if wzor:
                    glify[ord(z)] = glif(wzor)
                    break
        else:
            braki.append(z)
    for z in BIALE:
        glify[ord(z)] = [0, opis["spacja"]]
    for z, obraz in WLASNE.get(numer, {}).items():
        rzedy = [[1 if c == "#" else 0 for c in r] for r in obraz.strip("\n").split("\n")]
        glify[ord(z)] = glif((len(rzedy), rzedy))
    if opis["indeks_z"] is not None:
        dol = max(len(r) - h for h, r in (przytnij(*fonty[0][ord(c)]) for c in "gjpqy"))
        glify[ord(INDEKS_20)] = glif(indeks_20(male[opis["indeks_z"]], dol))
        _, p = przytnij(*male[opis["indeks_z"]][ord("p")])
        glify[ord(INDEKS_P)] = glif((len(p), p))
    if braki:
        print(f"font {numer}: no glyph for {''.join(braki)!r}", file=sys.stderr)
    return glify


def ikona(numer, obraz):
    rzedy = [r for r in obraz.strip("\n").split("\n")]
    szer = max(len(r) for r in rzedy)
    punkt = None
    for y, r in enumerate(rzedy):
        for x, c in enumerate(r):
            if c in "oO":
                punkt = (x, y)
    if punkt is None:
        sys.exit(f"icon {numer}: no hot spot")
    bity = [[1 if c in "#O" else 0 for c in r.ljust(szer, ".")] for r in rzedy]
    punkty = [(y, x) for y, r in enumerate(bity) for x, b in enumerate(r) if b]
    gora, lewo = min(y for y, _ in punkty), min(x for _, x in punkty)
    dol, prawo = max(y for y, _ in punkty), max(x for _, x in punkty)
    dx, dy = punkt[0] - lewo, punkt[1] - gora
    if not (0 <= dx < 256 and 0 <= dy < 256):
        sys.exit(f"icon {numer}: hot spot left of or above the picture")
    return [dx, dy] + bitmapa([r[lewo : prawo + 1] for r in bity[gora : dol + 1]])


def bajty_cpp(bajty, wciecie="    "):
    linie, linia = [], wciecie
    for b in bajty:
        kawalek = f"{b},"
        if len(linia) + len(kawalek) + 1 > 100:
            linie.append(linia.rstrip())
            linia = wciecie
        linia += kawalek + " "
    if linia.strip():
        linie.append(linia.rstrip())
    return "\n".join(linie)


def main():
    arg = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    arg.add_argument("--zrodla", default="/usr/share/fonts/X11/misc",
                     help="folder of the PCF fonts (Debian package xfonts-base)")
    arg.add_argument("--wyjscie", default=os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                        "czcionki_dane.cpp"))
    a = arg.parse_args()

    male = {n: czytaj_pcf(os.path.join(a.zrodla, CZCIONKI[n]["pliki"][0] + ".pcf.gz"))
            for n in (3, 4)}
    wyjscie = [
        "// Generated by generuj_czcionki.py from the \"Fixed\" bitmap fonts of Debian's package",
        "// xfonts-base (5x8, 5x7, 6x13B, 6x13, 4x6; licence: \"Public domain font.  Share and",
        "// enjoy.\") and the icons and letters drawn in that script. Do not edit: change the script,",
        "// run it again and commit both.",
        "#include \"lcd/czcionki_dane.h\"",
        "",
        "namespace {",
        "",
        "// clang-format off",
    ]
    wpisy = []
    for numer, opis in CZCIONKI.items():
        glify = czcionka(numer, opis, a.zrodla, male)
        bajty, znaki = [], []
        for kod in sorted(glify):
            znaki.append((kod, len(bajty)))
            bajty += glify[kod]
        if len(bajty) > 0xFFFF:
            sys.exit(f"font {numer}: glyphs too large for 16-bit offsets")
        wyjscie.append(f"constexpr std::uint8_t BAJTY_{numer}[] = {{")
        wyjscie.append(bajty_cpp(bajty))
        wyjscie.append("};")
        wyjscie.append(f"constexpr wzor_znaku ZNAKI_{numer}[] = {{")
        wyjscie.append(bajty_cpp([f"{{0x{k:04X}, {p}}}" for k, p in znaki]))
        wyjscie.append("};")
        wpisy.append(numer)

    tablica, cialo = [], []
    for n in range(LICZBA_IKON):
        if n in IKONY:
            tablica.append(2 * LICZBA_IKON + len(cialo))
            cialo += ikona(n, IKONY[n][1])
        else:
            tablica.append(None)
    puste = 2 * LICZBA_IKON + len(cialo)
    cialo += [0, 0, 0, 0]
    przes = [puste if t is None else t for t in tablica]
    ikony = [b for t in przes for b in (t & 0xFF, t >> 8)] + cialo
    wyjscie.append("// Icons 0-69 are empty; " + "; ".join(
        f"{n} {IKONY[n][0]}" for n in sorted(IKONY)) + ".")
    wyjscie.append("constexpr std::uint8_t IKONY[] = {")
    wyjscie.append(bajty_cpp(ikony))
    wyjscie.append("};")
    wyjscie.append("")
    wyjscie.append("}  // namespace")
    wyjscie.append("")
    wyjscie.append("const wzory_czcionki WZORY_CZCIONEK[LICZBA_CZCIONEK] = {")
    for n in range(5):
        wyjscie.append(f"    {{ZNAKI_{n}, BAJTY_{n}}}," if n in wpisy else "    {},")
    wyjscie.append("};")
    wyjscie.append("const std::span<const std::uint8_t> TABLICA_IKON = IKONY;")
    wyjscie.append("// clang-format on")
    with open(a.wyjscie, "w") as f:
        f.write("\n".join(wyjscie) + "\n")


if __name__ == "__main__":
    main()
