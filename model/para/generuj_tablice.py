#!/usr/bin/env python3
"""Writes tablica_wlasciwosci.cpp: the packed table of water and steam properties.

    python3 model/para/generuj_tablice.py [--wyjscie FILE]

Needs nothing but Python 3. The values come from the IAPWS Industrial Formulation 1997 for the
Thermodynamic Properties of Water and Steam (IAPWS-IF97): region 1 (liquid water), region 2
(steam) and region 4 (the saturation line), implemented below from the formulation's equations
and coefficient tables. Before anything is written the script checks them against the
formulation's published verification values, then against the values the device's own table is
known to hold, and stops on a mismatch. The same formulation run again gives the same file.

Layout of the block (all numbers little-endian):
  - a directory of 11 16-bit offsets, from the block's start, of sub-tables 0-10;
  - a 2-D sub-table (0-6) is one 6-byte record per point of its pressure axis (a 32-bit float
    reference temperature in K and the 16-bit offset of the point's row); the pressure axes are
    the constant lists of OSIE_CISNIEN, written beside the block;
  - a 1-D sub-table (7-10) is a single row;
  - a row is one byte b, b bytes of segment list (pairs: number of steps, step size; a closing
    0), then one 32-bit float per grid point.

What the sub-tables hold:
  0  steam: c = density x T / (p x 0.0021667157), pressures below 3 MPa, against superheat
  1  steam: (ln c) ** (1/16) from 3 MPa (the reader raises it to the 16th power and takes exp)
  2  steam enthalpy, kJ/kg, against superheat
  3  not read: a placeholder of one point
  4  water density, kg/m3, against subcooling
  5  water enthalpy, kJ/kg, against subcooling
  6  not read: a placeholder of one point
  7, 8   saturation pressure in Pa against temperature
  9, 10  saturation temperature in K against pressure

Rows and their reference temperatures. A pressure between two rows is interpolated from both
rows at one temperature, so a row must also answer for temperatures its own pressure never
asks: those between its saturation temperature and its neighbour's. A steam row therefore
starts at the saturation temperature of the row below it (the first row at its own), a water
row at that of the row above it (the last row as far beyond its own as the row before it is
below), each rounded outwards to 0.05 K. A point of that band is not a state of the row's own
pressure (it lies on the wrong side of saturation); it holds the value that makes the
interpolation between the two rows exact where the band's temperature meets its saturation
pressure: the property of the neighbour row, carried on in a straight line in pressure through
the saturation line. Elsewhere a point holds the formulation's value at its pressure and
temperature.

Each row runs to 1073.15 K (steam) or down to 273.15 K (water), its last point on or just beyond
that. Steps are whole kelvins, 1-60; each step is the longest whose linear interpolation stays
within the sub-table's tolerance (TOLERANCJE) at every half kelvin of it, so the grid is dense
where a property curves most (near saturation and at high pressure) and sparse elsewhere.
The last point of a row may lie up to 1 K past 1073.15 K or below 273.15 K, and the rows above
16.53 MPa (where saturation passes 623.15 K) reach past 623.15 K: there the region 1 and 2
equations are used a little beyond their bounds, as they stand.
"""

import argparse
import math
import os
import struct
import sys

# ---------------------------------------------------------------------------------------------
# IAPWS-IF97, regions 1, 2 and 4. Pressures in MPa, temperatures in K, as in the formulation.

R = 0.461526  # kJ/(kg K), the formulation's specific gas constant

# Region 4: n1 ... n10.
N4 = [
    0.11670521452767e4, -0.72421316703206e6, -0.17073846940092e2, 0.12020824702470e5,
    -0.32325550322333e7, 0.14915108613530e2, -0.48232657361591e4, 0.40511340542057e6,
    -0.23855557567849, 0.65017534844798e3,
]

# Region 1: (I, J, n).
R1 = [
    (0, -2, 0.14632971213167), (0, -1, -0.84548187169114), (0, 0, -0.37563603672040e1),
    (0, 1, 0.33855169168385e1), (0, 2, -0.95791963387872), (0, 3, 0.15772038513228),
    (0, 4, -0.16616417199501e-1), (0, 5, 0.81214629983568e-3), (1, -9, 0.28319080123804e-3),
    (1, -7, -0.60706301565874e-3), (1, -1, -0.18990068218419e-1), (1, 0, -0.32529748770505e-1),
    (1, 1, -0.21841717175414e-1), (1, 3, -0.52838357969930e-4), (2, -3, -0.47184321073267e-3),
    (2, 0, -0.30001780793026e-3), (2, 1, 0.47661393906987e-4), (2, 3, -0.44141845330846e-5),
    (2, 17, -0.72694996297594e-15), (3, -4, -0.31679644845054e-4),
    (3, 0, -0.28270797985312e-5), (3, 6, -0.85205128120103e-9), (4, -5, -0.22425281908000e-5),
    (4, -2, -0.65171222895601e-6), (4, 10, -0.14341729937924e-12),
    (5, -8, -0.40516996860117e-6), (8, -11, -0.12734301741641e-8),
    (8, -6, -0.17424871230634e-9), (21, -29, -0.68762131295531e-18),
    (23, -31, 0.14478307828521e-19), (29, -38, 0.26335781662795e-22),
    (30, -39, -0.11947622640071e-22), (31, -40, 0.18228094581404e-23),
    (32, -41, -0.93537087292458e-25),
]

# Region 2, ideal-gas part: (J, n).
R2_IDEALNA = [
    (0, -0.96927686500217e1), (1, 0.10086655968018e2), (-5, -0.56087911283020e-2),
    (-4, 0.71452738081455e-1), (-3, -0.40710498223928), (-2, 0.14240819171444e1),
    (-1, -0.43839511319450e1), (2, -0.28408632460772), (3, 0.21268463753307e-1),
]

# Region 2, residual part: (I, J, n).
R2_RESZTA = [
    (1, 0, -0.17731742473213e-2), (1, 1, -0.17834862292358e-1), (1, 2, -0.45996013696365e-1),
    (1, 3, -0.57581259083432e-1), (1, 6, -0.50325278727930e-1), (2, 1, -0.33032641670203e-4),
    (2, 2, -0.18948987516315e-3), (2, 4, -0.39392777243355e-2), (2, 7, -0.43797295650573e-1),
    (2, 36, -0.26674547914087e-4), (3, 0, 0.20481737692309e-7), (3, 1, 0.43870667284435e-6),
    (3, 3, -0.32277677238570e-4), (3, 6, -0.15033924542148e-2), (3, 35, -0.40668253562649e-1),
    (4, 1, -0.78847309559367e-9), (4, 2, 0.12790717852285e-7), (4, 3, 0.48225372718507e-6),
    (5, 7, 0.22922076337661e-5), (6, 3, -0.16714766451061e-10), (6, 16, -0.21171472321355e-2),
    (6, 35, -0.23895741934104e2), (7, 0, -0.59059564324270e-17),
    (7, 11, -0.12621808899101e-5), (7, 25, -0.38946842435739e-1),
    (8, 8, 0.11256211360459e-10), (8, 36, -0.82311340897998e1), (9, 13, 0.19809712802088e-7),
    (10, 4, 0.10406965210174e-18), (10, 10, -0.10234747095929e-12),
    (10, 14, -0.10018179379511e-8), (16, 29, -0.80882908646985e-10),
    (16, 50, 0.10693031879409), (18, 57, -0.33662250574171), (20, 20, 0.89185845355421e-24),
    (20, 35, 0.30629316876232e-12), (20, 48, -0.42002467698208e-5),
    (21, 21, -0.59056029685639e-25), (22, 53, 0.37826947613457e-5),
    (23, 39, -0.12768608934681e-14), (24, 26, 0.73087610595061e-28),
    (24, 40, 0.55414715350778e-16), (24, 58, -0.94369707241210e-6),
]


def cisnienie_nasycenia(T):
    """Saturation pressure, MPa, of a temperature in K (region 4)."""
    n = N4
    th = T + n[8] / (T - n[9])
    a = th * th + n[0] * th + n[1]
    b = n[2] * th * th + n[3] * th + n[4]
    c = n[5] * th * th + n[6] * th + n[7]
    return (2 * c / (-b + math.sqrt(b * b - 4 * a * c))) ** 4


def temperatura_nasycenia(p):
    """Saturation temperature, K, of a pressure in MPa (region 4)."""
    n = N4
    beta = p**0.25
    e = beta * beta + n[2] * beta + n[5]
    f = n[0] * beta * beta + n[3] * beta + n[6]
    g = n[1] * beta * beta + n[4] * beta + n[7]
    d = 2 * g / (-f - math.sqrt(f * f - 4 * e * g))
    return (n[9] + d - math.sqrt((n[9] + d) ** 2 - 4 * (n[8] + n[9] * d))) / 2


def woda(p, T):
    """Region 1: specific volume m3/kg, enthalpy kJ/kg, entropy kJ/(kg K)."""
    pi, tau = p / 16.53, 1386.0 / T
    a, b = 7.1 - pi, tau - 1.222
    g = sum(n * a**I * b**J for I, J, n in R1)
    g_pi = sum(-n * I * a ** (I - 1) * b**J for I, J, n in R1)
    g_tau = sum(n * a**I * J * b ** (J - 1) for I, J, n in R1)
    return R * T / (p * 1000) * pi * g_pi, R * T * tau * g_tau, R * (tau * g_tau - g)


def para(p, T):
    """Region 2: specific volume m3/kg, enthalpy kJ/kg, entropy kJ/(kg K)."""
    pi, tau = p, 540.0 / T
    b = tau - 0.5
    g0 = math.log(pi) + sum(n * tau**J for J, n in R2_IDEALNA)
    g0_tau = sum(n * J * tau ** (J - 1) for J, n in R2_IDEALNA)
    gr = sum(n * pi**I * b**J for I, J, n in R2_RESZTA)
    gr_pi = sum(n * I * pi ** (I - 1) * b**J for I, J, n in R2_RESZTA)
    gr_tau = sum(n * pi**I * J * b ** (J - 1) for I, J, n in R2_RESZTA)
    v = R * T / (p * 1000) * (1 + pi * gr_pi)
    return v, R * T * tau * (g0_tau + gr_tau), R * (tau * (g0_tau + gr_tau) - (g0 + gr))


# The formulation's published verification values (its tables for regions 1, 2 and 4), nine
# significant digits: T K, p MPa, v m3/kg, h kJ/kg, s kJ/(kg K).
WERYFIKACJA_1 = [
    (300, 3, 0.100215168e-2, 0.115331273e3, 0.392294792),
    (300, 80, 0.971180894e-3, 0.184142828e3, 0.368563852),
    (500, 3, 0.120241800e-2, 0.975542239e3, 0.258041912e1),
]
WERYFIKACJA_2 = [
    (300, 0.0035, 0.394913866e2, 0.254991145e4, 0.852238967e1),
    (700, 0.0035, 0.923015898e2, 0.333568375e4, 0.101749996e2),
    (700, 30, 0.542946619e-2, 0.263149474e4, 0.517540298e1),
]
WERYFIKACJA_PS = [(300, 0.353658941e-2), (500, 0.263889776e1), (600, 0.123443146e2)]
WERYFIKACJA_TS = [(0.1, 0.372755919e3), (1, 0.453035632e3), (10, 0.584149488e3)]


def sprawdz_sformulowanie():
    """Prints our values beside the published ones; False when one is off in its 9 digits."""
    wiersze = []
    for nazwa, funkcja, punkty in (("1", woda, WERYFIKACJA_1), ("2", para, WERYFIKACJA_2)):
        for T, p, *wzor in punkty:
            for wielkosc, nasza, ich in zip(("v", "h", "s"), funkcja(p, T), wzor):
                wiersze.append((f"region {nazwa} {wielkosc}({T} K, {p} MPa)", nasza, ich))
    for T, p in WERYFIKACJA_PS:
        wiersze.append((f"region 4 ps({T} K)", cisnienie_nasycenia(T), p))
    for p, T in WERYFIKACJA_TS:
        wiersze.append((f"region 4 Ts({p} MPa)", temperatura_nasycenia(p), T))
    dobrze = True
    print("Formulation against its published verification values:")
    for opis, nasza, ich in wiersze:
        wzgledny = abs(nasza / ich - 1)
        ok = wzgledny < 5e-9
        dobrze &= ok
        print(f"  {opis:34} {nasza:.9e}  published {ich:.9e}  {wzgledny:.1e}"
              f"{'' if ok else '  MISMATCH'}")
    return dobrze


# ---------------------------------------------------------------------------------------------
# What each sub-table stores, from SI inputs (Pa, K).

ODWROTNOSC_R = 0.0021667157  # the reader's 1/R of water vapour, kg K / J


def czynnik_gestosci(p, T):
    return T / (para(p * 1e-6, T)[0] * p * ODWROTNOSC_R)


def czynnik_upakowany(p, T):
    c = czynnik_gestosci(p, T)
    if c <= 1:
        raise ValueError(f"steam factor {c} at {p} Pa, {T} K: its logarithm has no 16th root")
    return math.log(c) ** (1 / 16)


def rozpakuj(v):
    return math.exp(v**16)


WARTOSCI = {
    0: czynnik_gestosci,
    1: czynnik_upakowany,
    2: lambda p, T: para(p * 1e-6, T)[1],
    4: lambda p, T: 1 / woda(p * 1e-6, T)[0],
    5: lambda p, T: woda(p * 1e-6, T)[1],
}

# The error a stored value's interpolation makes, in what the reader gives out: relative density
# for sub-tables 0 and 1, kJ/kg for enthalpies, kg/m3 for water density.
BLEDY = {
    0: lambda przyblizona, dokladna: abs(przyblizona / dokladna - 1),
    1: lambda przyblizona, dokladna: abs(rozpakuj(przyblizona) / rozpakuj(dokladna) - 1),
    2: lambda przyblizona, dokladna: abs(przyblizona - dokladna),
    4: lambda przyblizona, dokladna: abs(przyblizona - dokladna),
    5: lambda przyblizona, dokladna: abs(przyblizona - dokladna),
}
TOLERANCJE = {0: 4e-5, 1: 3e-5, 2: 0.1, 4: 0.025, 5: 0.04}

# ---------------------------------------------------------------------------------------------
# Grid.

DLUGOSC_LISTY_OSI = 13  # bytes of each pressure-axis list, closing 0 included
# Pressure axes of sub-tables 0-6 (steps, size); 3 and 6 hold a single point.
OSIE_CISNIEN = {
    0: [(19, 1), (20, 2)],
    1: [(10, 2), (24, 3), (14, 2), (16, 1)],
    2: [(19, 1), (16, 2), (10, 3), (30, 2), (24, 1)],
    3: [],
    4: [(2, 1), (3, 2), (6, 4), (8, 10), (8, 20), (6, 10)],
    5: [(2, 1), (3, 2), (6, 4), (8, 10), (11, 20)],
    6: [],
}
# Pressure of axis coordinate 0 and of one unit, Pa.
CISNIENIA = {0: (50000, 50000), 1: (3000000, 100000), 2: (50000, 100000), 4: (50000, 50000),
             5: (50000, 50000)}
PARA = (0, 1, 2)

# 1-D sub-tables: first point and unit of the argument (K or Pa), segments.
JEDNOWYMIAROWE = {
    7: (354.15, 0.2, [(37, 2), (78, 3), (51, 4), (17, 5)]),
    8: (423.15, 0.2, [(9, 2), (94, 3), (63, 4), (53, 5), (31, 6)]),
    9: (50000, 2000, [(23, 1), (13, 2), (9, 3), (7, 4), (6, 5), (5, 6), (4, 7), (4, 8), (3, 9),
                      (3, 10), (3, 11), (3, 12), (2, 13), (2, 14), (2, 15), (3, 16)]),
    10: (1000000, 20000, [(9, 1), (17, 2), (12, 3), (9, 4), (7, 5), (7, 6), (5, 7), (6, 8),
                          (4, 9), (4, 10), (4, 11), (3, 12), (4, 13), (3, 14), (3, 15), (3, 16),
                          (3, 17), (3, 18), (3, 19)]),
}
WARTOSCI_1D = {
    7: lambda T: cisnienie_nasycenia(T) * 1e6,
    8: lambda T: cisnienie_nasycenia(T) * 1e6,
    9: lambda p: temperatura_nasycenia(p * 1e-6),
    10: lambda p: temperatura_nasycenia(p * 1e-6),
}

T_MIN, T_MAX = 273.15, 1073.15
NAJWIEKSZY_KROK = 60


def punkty(segmenty):
    """Axis coordinates of a segment list's grid points."""
    x, wynik = 0, [0]
    for n, s in segmenty:
        for _ in range(n):
            x += s
            wynik.append(x)
    return wynik


def do_segmentow(kroki):
    segmenty = []
    for s in kroki:
        if segmenty and segmenty[-1][1] == s and segmenty[-1][0] < 255:
            segmenty[-1] = (segmenty[-1][0] + 1, s)
        else:
            segmenty.append((1, s))
    return segmenty


def zaokraglij(T, w_gore):
    """A reference temperature on the 0.05 K grid the device's rows start on."""
    n = T / 0.05
    return round((math.ceil(n - 1e-9) if w_gore else math.floor(n + 1e-9)) * 0.05, 2)


def kroki_wiersza(wartosc, blad, koniec, tolerancja):
    """Whole steps from 0 to `koniec`, each the longest within tolerance at every half kelvin."""
    pamiec = {}

    def w(polowki):
        if polowki not in pamiec:
            pamiec[polowki] = wartosc(polowki / 2)
        return pamiec[polowki]

    kroki, e = [], 0
    while e < koniec:
        krok = 1
        for s in range(min(NAJWIEKSZY_KROK, koniec - e), 1, -1):
            a, b = w(2 * e), w(2 * (e + s))
            if all(blad((a * (2 * s - j) + b * j) / (2 * s), w(2 * e + j)) <= tolerancja
                   for j in range(1, 2 * s)):
                krok = s
                break
        kroki.append(krok)
        e += krok
    return kroki


def cisnienia_osi(tablica):
    p0, jednostka = CISNIENIA[tablica]
    return [p0 + jednostka * x for x in punkty(OSIE_CISNIEN[tablica])]


def wiersz_2d(tablica, k):
    """Row k of a 2-D sub-table: its reference temperature, the superheat or subcooling where it
    ends, and its stored value as a function of the superheat or subcooling."""
    cisnienia = cisnienia_osi(tablica)
    nasycenie = [temperatura_nasycenia(p * 1e-6) for p in cisnienia]
    f = WARTOSCI[tablica]
    p = cisnienia[k]
    # The band between this row's saturation and its neighbour's, and the neighbour's pressure.
    pasmo = None
    if tablica in PARA:
        if k == 0:
            t = zaokraglij(nasycenie[k], w_gore=True)
        else:
            t = zaokraglij(nasycenie[k - 1], w_gore=False)
            pasmo = cisnienia[k - 1]
        koniec = math.ceil(T_MAX - t - 1e-9)
        temperatura = lambda e: t + e
    else:
        if k + 1 < len(cisnienia):
            t = zaokraglij(nasycenie[k + 1], w_gore=True)
            pasmo = cisnienia[k + 1]
        else:
            t = zaokraglij(2 * nasycenie[k] - nasycenie[k - 1], w_gore=True)
        koniec = math.ceil(t - T_MIN - 1e-9)
        temperatura = lambda e: t - e

    def wartosc(e):
        T = temperatura(e)
        if pasmo is None or (T >= nasycenie[k]) == (tablica in PARA):
            return f(p, T)
        # In the band: the value that makes the interpolation between the two rows exact on the
        # saturation line, where the band's temperatures meet their pressure.
        ps = cisnienie_nasycenia(T) * 1e6
        dp = p - pasmo
        if abs(ps - pasmo) < 1e-3 * abs(dp):
            ps = pasmo + 1e-3 * dp
        fs = f(pasmo, T)
        return fs + (f(ps, T) - fs) * dp / (ps - pasmo)

    return t, koniec, wartosc


def wiersze_2d(tablica):
    """(reference temperature, segments, values) for each point of the pressure axis."""
    wynik = []
    for k in range(len(cisnienia_osi(tablica))):
        t, koniec, wartosc = wiersz_2d(tablica, k)
        kroki = kroki_wiersza(wartosc, BLEDY[tablica], koniec, TOLERANCJE[tablica])
        segmenty = do_segmentow(kroki)
        wynik.append((t, segmenty, [wartosc(e) for e in punkty(segmenty)]))
    return wynik


# ---------------------------------------------------------------------------------------------
# Packing.


def wiersz_bajty(segmenty, wartosci):
    lista = bytes(b for seg in segmenty for b in seg) + b"\0"
    assert len(lista) < 256 and len(wartosci) == len(punkty(segmenty))
    assert all(1 <= s <= NAJWIEKSZY_KROK and 1 <= n <= 255 for n, s in segmenty)
    return bytes([len(lista)]) + lista + b"".join(struct.pack("<f", v) for v in wartosci)


def zbuduj_blok(wiersze):
    """wiersze: sub-table -> list of (t, segments, values) (2-D) or (segments, values) (1-D)."""
    blok = bytearray(2 * 11)
    for tablica in range(11):
        struct.pack_into("<H", blok, 2 * tablica, len(blok))
        if tablica in JEDNOWYMIAROWE:
            blok += wiersz_bajty(*wiersze[tablica])
            continue
        rekordy = len(blok)
        blok += bytes(6 * len(wiersze[tablica]))
        for k, (t, segmenty, wartosci) in enumerate(wiersze[tablica]):
            struct.pack_into("<fH", blok, rekordy + 6 * k, t, len(blok))
            blok += wiersz_bajty(segmenty, wartosci)
    assert len(blok) <= 0x10000, "row offsets are 16-bit"
    return bytes(blok)


# ---------------------------------------------------------------------------------------------
# Reading the block back, as the device does (in double precision here): a check of the packing
# and the measure of the lookups' accuracy.


class Czytnik:
    def __init__(self, blok):
        self.blok = blok

    def _u16(self, o):
        return struct.unpack_from("<H", self.blok, o)[0]

    def _f32(self, o):
        return struct.unpack_from("<f", self.blok, o)[0]

    @staticmethod
    def komorka(segmenty, x):
        i = max(int(x), 0) if x >= 0 else 0
        k = x0 = 0
        for n, s in segmenty:
            if i < n * s:
                j = i // s
                return k + j, x0 + j * s, s
            i -= n * s
            k += n
            x0 += n * s
        s = segmenty[-1][1]
        return k - 1, x0 - s, s

    def wiersz(self, o, x):
        b = self.blok[o]
        lista = self.blok[o + 1:o + 1 + b]
        assert lista[-1] == 0 and len(lista) % 2 == 1
        segmenty = [(lista[j], lista[j + 1]) for j in range(0, len(lista) - 1, 2)]
        k, x0, s = self.komorka(segmenty, x)
        ya, yb = self._f32(o + 1 + b + 4 * k), self._f32(o + 1 + b + 4 * k + 4)
        return ((x - x0) * yb + (x0 + s - x) * ya) / s

    def jeden(self, tablica, x):
        return self.wiersz(self._u16(2 * tablica), x)

    def dwa(self, tablica, P, T, przegrzanie):
        k, p0, s = self.komorka(OSIE_CISNIEN[tablica], P)
        o = self._u16(2 * tablica) + 6 * k
        w = []
        for rekord in (o, o + 6):
            t = self._f32(rekord)
            w.append(self.wiersz(self._u16(rekord + 4), T - t if przegrzanie else t - T))
        return ((P - p0) * w[1] + (p0 + s - P) * w[0]) / s

    # The property functions, SI.
    def ts(self, p):
        return self.jeden(9, (p - 50000) * 0.0005) if p < 1e6 else self.jeden(10, (p - 1e6) * 5e-5)

    def ps(self, T):
        return self.jeden(7, (T - 354.15) * 5) if T < 423.15 else self.jeden(8, (T - 423.15) * 5)

    def gestosc_pary(self, p, T):
        if p < 3e6:
            c = self.dwa(0, (p - 50000) * 2e-5, T, True)
        else:
            c = rozpakuj(self.dwa(1, (p - 3e6) * 1e-5, T, True))
        return p * c * ODWROTNOSC_R / T

    def entalpia_pary(self, p, T):
        return self.dwa(2, (p - 50000) * 1e-5, T, True)

    def gestosc_wody(self, p, T):
        return self.dwa(4, (p - 50000) * 2e-5, T, False)

    def entalpia_wody(self, p, T):
        return self.dwa(5, (p - 50000) * 2e-5, T, False)


def dokladnosc(czytnik):
    """Largest lookup errors against the formulation over the validity range, by function."""
    p_min, p_max = 50000.0, cisnienie_nasycenia(623.15) * 1e6
    cisnienia = [p_min * (p_max / p_min) ** (i / 120) for i in range(121)]
    cisnienia += [p_min + (p_max - p_min) * i / 293 for i in range(294)]
    bledy = {}

    def zapisz(nazwa, blad, gdzie):
        if blad > bledy.get(nazwa, (0, None))[0]:
            bledy[nazwa] = (blad, gdzie)

    for p in cisnienia:
        ts = temperatura_nasycenia(p * 1e-6)
        zapisz("saturation temperature, K", abs(czytnik.ts(p) - ts), f"{p:.0f} Pa")
        for j in range(61):
            T = ts + 1e-6 + (T_MAX - ts) * (j / 60) ** 2
            v, h, _ = para(p * 1e-6, T)
            gdzie = f"{p:.0f} Pa, {T:.2f} K"
            zapisz("steam density, relative", abs(czytnik.gestosc_pary(p, T) * v - 1), gdzie)
            zapisz("steam enthalpy, kJ/kg", abs(czytnik.entalpia_pary(p, T) - h), gdzie)
        for j in range(51):
            T = ts - (ts - T_MIN) * (j / 50) ** 2
            v, h, _ = woda(p * 1e-6, T)
            gdzie = f"{p:.0f} Pa, {T:.2f} K"
            zapisz("water density, kg/m3", abs(czytnik.gestosc_wody(p, T) - 1 / v), gdzie)
            zapisz("water enthalpy, kJ/kg", abs(czytnik.entalpia_wody(p, T) - h), gdzie)
    for j in range(0, 2691):
        T = 354.47 + j * 0.1
        zapisz("saturation pressure, relative",
               abs(czytnik.ps(T) / (cisnienie_nasycenia(T) * 1e6) - 1), f"{T:.2f} K")
    return bledy


# ---------------------------------------------------------------------------------------------
# What the device's own table is known to hold. Each value is checked twice: the formulation at
# the value's point must give it (to its last digit where the device took it from the
# formulation; where it did not, the looser tolerance says how far apart they are: the far ends
# of the 1-D sub-tables, and water above its saturation temperature), and a lookup of the new
# block at that point must land within the interpolation's tolerance of the formulation (not
# asked of points outside the validity range).


def _c(czytnik, p, T):
    return czytnik.gestosc_pary(p, T) * T / (p * ODWROTNOSC_R)


# (what, formulation, lookup of the block or None, the device's value, tolerance of the
# formulation, tolerance of the lookup)
ZNANE = [
    ("Ts(50 kPa), sub-table 9 first", lambda: temperatura_nasycenia(0.05),
     lambda c: c.ts(50000), 354.4667, 1e-4, 1e-4),
    ("Ts(1014 kPa), sub-table 9 last", lambda: temperatura_nasycenia(1.014),
     lambda c: c.ts(1014000), 453.6483, 0.01, 0.005),
    ("Ts(1 MPa), sub-table 10 first", lambda: temperatura_nasycenia(1.0),
     lambda c: c.ts(1e6), 453.0356, 1e-4, 1e-4),
    ("Ts(16.6 MPa), sub-table 10 last", lambda: temperatura_nasycenia(16.6),
     lambda c: c.ts(16.6e6), 623.5018, 0.005, 0.005),
    ("Ts(101325 Pa)", lambda: temperatura_nasycenia(0.101325),
     lambda c: c.ts(101325), 373.12, 0.005, 0.005),
    ("ps(354.15 K), sub-table 7 first", lambda: cisnienie_nasycenia(354.15) * 1e6,
     lambda c: c.ps(354.15), 49367.57, 0.01, 0.01),
    ("ps(473.55 K), sub-table 7 last", lambda: cisnienie_nasycenia(473.55) * 1e6,
     lambda c: c.ps(473.55), 1567616.6, 120, 1),
    ("ps(423.15 K), sub-table 8 first", lambda: cisnienie_nasycenia(423.15) * 1e6,
     lambda c: c.ps(423.15), 476101.4, 0.05, 0.05),
    ("ps(623.75 K), sub-table 8 last", lambda: cisnienie_nasycenia(623.75) * 1e6,
     lambda c: c.ps(623.75), 16650519, 800, 2),
    ("ps(373.15 K)", lambda: cisnienie_nasycenia(373.15) * 1e6,
     lambda c: c.ps(373.15), 101418, 0.5, 5),
    # The first row of sub-table 0: 50 kPa from 354.65 K, the device's superheats 0, 11, 736.
    ("c(50 kPa, 354.65 K), sub-table 0", lambda: czynnik_gestosci(5e4, 354.65),
     lambda c: _c(c, 5e4, 354.65), 1.00978, 5e-6, 5e-5),
    ("c(50 kPa, 365.65 K), sub-table 0", lambda: czynnik_gestosci(5e4, 365.65),
     lambda c: _c(c, 5e4, 365.65), 1.00831, 5e-6, 5e-5),
    ("c(50 kPa, 1090.65 K), sub-table 0", lambda: czynnik_gestosci(5e4, 1090.65),
     lambda c: _c(c, 5e4, 1090.65), 1.00009, 5e-6, 5e-5),
    ("(ln c)^(1/16)(3 MPa, 507.05 K), sub-table 1", lambda: czynnik_upakowany(3e6, 507.05),
     lambda c: math.log(_c(c, 3e6, 507.05)) ** (1 / 16), 0.89071, 5e-6, 5e-6),
    # The first row of sub-table 2: 50 kPa from 354.55 K, superheats 0, 23, 83.
    ("h(50 kPa, 354.55 K), sub-table 2", lambda: para(0.05, 354.55)[1],
     lambda c: c.entalpia_pary(5e4, 354.55), 2645.381, 5e-4, 0.1),
    ("h(50 kPa, 377.55 K), sub-table 2", lambda: para(0.05, 377.55)[1],
     lambda c: c.entalpia_pary(5e4, 377.55), 2691.068, 5e-4, 0.1),
    ("h(50 kPa, 437.55 K), sub-table 2", lambda: para(0.05, 437.55)[1],
     lambda c: c.entalpia_pary(5e4, 437.55), 2808.260, 5e-4, 0.1),
    # The first rows of sub-tables 4 and 5 start above saturation (superheated liquid).
    ("water density(50 kPa, 362.45 K), sub-table 4", lambda: 1 / woda(0.05, 362.45)[0],
     None, 965.718, 0.05, None),
    ("water density(50 kPa, 354.45 K), sub-table 4", lambda: 1 / woda(0.05, 354.45)[0],
     lambda c: c.gestosc_wody(5e4, 354.45), 970.965, 5e-4, 0.05),
    ("water h(50 kPa, 367.45 K), sub-table 5", lambda: woda(0.05, 367.45)[1],
     None, 395.027, 0.02, None),
    ("water h(50 kPa, 354.45 K), sub-table 5", lambda: woda(0.05, 354.45)[1],
     lambda c: c.entalpia_wody(5e4, 354.45), 340.406, 5e-4, 0.05),
    ("water h(50 kPa, 341.45 K), sub-table 5", lambda: woda(0.05, 341.45)[1],
     lambda c: c.entalpia_wody(5e4, 341.45), 285.914, 5e-4, 0.05),
]


def sprawdz_znane(czytnik):
    dobrze = True
    print("Values the device's table is known to hold:")
    for opis, sformulowanie, odczyt, ich, tolerancja, tolerancja_odczytu in ZNANE:
        nasza = sformulowanie()
        ok = abs(nasza - ich) <= tolerancja
        linia = f"  {opis:46} device {ich:<11} formulation {nasza:<16.7f}"
        if odczyt:
            z_bloku = odczyt(czytnik)
            ok &= abs(z_bloku - nasza) <= tolerancja_odczytu
            linia += f" block {z_bloku:.7f}"
        dobrze &= ok
        print(linia + ("" if ok else "  MISMATCH"))
    return dobrze


# ---------------------------------------------------------------------------------------------
# Output.

NAGLOWEK = """\
// Generated by generuj_tablice.py from the IAPWS Industrial Formulation 1997 for the
// Thermodynamic Properties of Water and Steam (regions 1, 2 and 4). Do not edit: change the
// script, run it again and commit both.
#include "para/wlasciwosci.h"

// clang-format off
namespace {{

// {rozmiar} bytes.
constexpr std::uint8_t BLOK[] = {{
"""
STOPKA = """\
}};

}}  // namespace

const std::span<const std::uint8_t> TABLICA_WLASCIWOSCI(BLOK);

// The pressure axes of sub-tables 0-6; 3 and 6 hold a single point.
const std::uint8_t OSIE_CISNIEN[LICZBA_OSI_CISNIEN][DLUGOSC_LISTY_OSI] = {{
{osie}
}};
// clang-format on
"""


def liczby_w_wierszach(liczby, wciecie, szerokosc=100):
    linie, linia = [], wciecie
    for x in liczby:
        kawalek = f"{x},"
        if len(linia) + len(kawalek) + (linia != wciecie) > szerokosc:
            linie.append(linia)
            linia = wciecie
        linia += (" " if linia != wciecie else "") + kawalek
    if linia != wciecie:
        linie.append(linia)
    return "\n".join(linie)


def plik_cpp(blok):
    osie = []
    for tablica in range(7):
        lista = [b for seg in OSIE_CISNIEN[tablica] for b in seg]
        lista += [0] * (DLUGOSC_LISTY_OSI - len(lista))
        osie.append("    {" + ", ".join(str(b) for b in lista) + "},")
    return (NAGLOWEK.format(rozmiar=len(blok)) + liczby_w_wierszach(blok, "    ") + "\n" +
            STOPKA.format(osie="\n".join(osie)))


def main():
    tutaj = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--wyjscie", default=os.path.join(tutaj, "tablica_wlasciwosci.cpp"))
    args = parser.parse_args()

    if not sprawdz_sformulowanie():
        sys.exit("the formulation does not reproduce its verification values")

    wiersze = {}
    for tablica in WARTOSCI:
        wiersze[tablica] = wiersze_2d(tablica)
    for tablica in (3, 6):
        wiersze[tablica] = [(0.0, [], [0.0])]
    for tablica, (x0, jednostka, segmenty) in JEDNOWYMIAROWE.items():
        argumenty = [x0 + x * jednostka for x in punkty(segmenty)]
        wiersze[tablica] = (segmenty, [WARTOSCI_1D[tablica](a) for a in argumenty])
    blok = zbuduj_blok(wiersze)
    czytnik = Czytnik(blok)

    print("Rows (points per row, least-most):")
    for tablica in WARTOSCI:
        liczby = [len(w[2]) for w in wiersze[tablica]]
        print(f"  sub-table {tablica}: {len(liczby)} rows, {min(liczby)}-{max(liczby)} points")
    if not sprawdz_znane(czytnik):
        sys.exit("the new block does not hold the known values")
    print("Largest lookup errors against the formulation in the validity range:")
    for nazwa, (blad, gdzie) in dokladnosc(czytnik).items():
        print(f"  {nazwa:30} {blad:.3g} at {gdzie}")
    print(f"Block: {len(blok)} bytes")

    with open(args.wyjscie, "w", encoding="utf-8") as plik:
        plik.write(plik_cpp(blok))


if __name__ == "__main__":
    main()
