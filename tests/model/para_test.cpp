// Water and steam properties: the packed table's layout, the lookups in it, the property
// functions against the 1997 industrial formulation (IAPWS-IF97), and blocks and arguments that
// must not make a lookup misbehave.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <span>
#include <vector>

#include "para/wlasciwosci.h"

namespace {

using bajty = std::vector<std::uint8_t>;

constexpr float NIESKONCZONOSC = std::numeric_limits<float>::infinity();
constexpr float ODWROTNOSC_R = 0.0021667157f;

// The block read as its layout says (little-endian), for the checks of its structure.
std::size_t u16(std::size_t gdzie) {
  return TABLICA_WLASCIWOSCI[gdzie] | TABLICA_WLASCIWOSCI[gdzie + 1] << 8;
}

float f32(std::size_t gdzie) {
  std::uint32_t bity = 0;
  for (int i = 3; i >= 0; --i) bity = bity << 8 | TABLICA_WLASCIWOSCI[gdzie + i];
  return std::bit_cast<float>(bity);
}

// The reference temperature of row k of a 2-D sub-table.
float odniesienie(int podtablica, int k) {
  return f32(u16(2 * podtablica) + 6 * k);
}

// The coordinates of a segment list's points; empty when the list is not closed within its
// bytes or has a step outside 1-60.
std::vector<int> punkty(std::span<const std::uint8_t> lista) {
  std::vector<int> x{0};
  std::size_t j = 0;
  for (; j + 1 < lista.size() && lista[j] != 0; j += 2) {
    if (lista[j + 1] < 1 || lista[j + 1] > 60) return {};
    for (int n = 0; n < lista[j]; ++n) x.push_back(x.back() + lista[j + 1]);
  }
  if (j >= lista.size() || lista[j] != 0) return {};
  return x;
}

// ---------------------------------------------------------------------------------------------
// The generated table

TEST(ParaTablica, Uklad) {
  const std::size_t rozmiar = TABLICA_WLASCIWOSCI.size();
  ASSERT_GE(rozmiar, 2u * LICZBA_PODTABLIC);
  // Offsets are 16-bit.
  EXPECT_LT(rozmiar, 65536u);
  for (int t = 0; t < LICZBA_PODTABLIC; ++t) ASSERT_LT(u16(2 * t), rozmiar) << t;

  // A row's grid, checked to lie with its values inside the block.
  auto wiersz = [&](std::size_t o) -> std::vector<int> {
    if (o >= rozmiar) return {};
    const std::size_t b = TABLICA_WLASCIWOSCI[o];
    if (o + 1 + b > rozmiar || b % 2 != 1) return {};
    std::vector<int> x = punkty(TABLICA_WLASCIWOSCI.subspan(o + 1, b));
    if (o + 1 + b + 4 * x.size() > rozmiar) return {};
    return x;
  };

  const struct {
    int podtablica;
    std::size_t wiersze;
    float p0, jednostka;  // Pa at axis coordinate 0, Pa per unit
    bool para;
  } dwuwymiarowe[] = {
      {0, 40, 50000, 50000, true},  {1, 65, 3000000, 100000, true}, {2, 100, 50000, 100000, true},
      {4, 34, 50000, 50000, false}, {5, 31, 50000, 50000, false},
  };
  for (const auto& d : dwuwymiarowe) {
    const std::vector<int> os = punkty(OSIE_CISNIEN[d.podtablica]);
    ASSERT_EQ(os.size(), d.wiersze) << d.podtablica;
    ASSERT_LE(u16(2 * d.podtablica) + 6 * os.size(), rozmiar);
    std::vector<float> ts;
    for (const int x : os) ts.push_back(temperatura_nasycenia(d.p0 + d.jednostka * x));
    for (std::size_t k = 0; k < os.size(); ++k) {
      const float t = odniesienie(d.podtablica, static_cast<int>(k));
      const std::vector<int> x = wiersz(u16(u16(2 * d.podtablica) + 6 * k + 4));
      ASSERT_GE(x.size(), 2u) << d.podtablica << " row " << k;
      const float koniec = static_cast<float>(x.back());
      // Each row covers every temperature a pressure between it and its neighbour can ask of
      // it without leaving the medium's side of saturation: steam from the saturation
      // temperature of the row below up to 1073.15 K, water from that of the row above down to
      // 273.15 K.
      if (d.para) {
        EXPECT_LE(t, ts[k == 0 ? 0 : k - 1] + 0.06f) << d.podtablica << " row " << k;
        EXPECT_GE(t + koniec, TEMPERATURA_MAX - 0.001f) << d.podtablica << " row " << k;
      } else {
        EXPECT_GE(t, ts[std::min(k + 1, os.size() - 1)] - 0.06f) << d.podtablica << " row " << k;
        EXPECT_LE(t - koniec, TEMPERATURA_MIN + 0.001f) << d.podtablica << " row " << k;
      }
    }
  }

  const struct {
    int podtablica;
    std::size_t punkty;
  } jednowymiarowe[] = {{7, 184}, {8, 251}, {9, 93}, {10, 110}};
  for (const auto& j : jednowymiarowe) {
    EXPECT_EQ(wiersz(u16(2 * j.podtablica)).size(), j.punkty) << j.podtablica;
  }
}

// The limits kept with the table agree with its saturation line.
TEST(ParaTablica, GraniceWaznosci) {
  EXPECT_NEAR(temperatura_nasycenia(CISNIENIE_MIN), TEMPERATURA_NASYCENIA_MIN, 0.01f);
  EXPECT_NEAR(cisnienie_nasycenia(TEMPERATURA_NASYCENIA_MAX) / CISNIENIE_MAX, 1.0f, 1e-4f);
  EXPECT_NEAR(temperatura_nasycenia(CISNIENIE_MAX), TEMPERATURA_NASYCENIA_MAX, 0.01f);
}

// ---------------------------------------------------------------------------------------------
// Against the formulation. The tolerances are what the interpolation meets everywhere in the
// validity range: the generator measures its largest errors over a dense sample and prints them
// (saturation temperature 0.005 K, saturation pressure 5e-5 relative, steam density 2.3e-4
// relative, steam enthalpy 0.24 kJ/kg, water density 0.064 kg/m3, water enthalpy 0.15 kJ/kg),
// and single precision adds little. The largest errors lie close to saturation at high
// pressure, where the pressure rows are far apart for how fast the properties change there.

TEST(ParaNasycenie, WartosciSformulowania) {
  const struct {
    float p, T;
  } przypadki[] = {
      {60000, 359.075777f},   {101325, 373.1243f},     {250000, 400.563629f},
      {999000, 452.99216f},   {1000000, 453.035632f},  {2000000, 485.534535f},
      {5000000, 537.092871f}, {10000000, 584.149488f}, {16000000, 620.506534f},
      {245753.186f, 400.0f},  {932041.079f, 450.0f},   {2638897.76f, 500.0f},
      {6117055.64f, 550.0f},  {12344314.6f, 600.0f},   {16529164.3f, 623.15f},
      {62194.1099f, 360.0f},  {476101.381f, 423.15f},  {101417.978f, 373.15f},
  };
  for (const auto& c : przypadki) {
    EXPECT_NEAR(temperatura_nasycenia(c.p), c.T, 0.006f) << c.p;
    EXPECT_NEAR(cisnienie_nasycenia(c.T) / c.p, 1.0f, 6e-5f) << c.T;
  }
}

TEST(ParaWlasciwosci, WartosciSformulowania) {
  const struct {
    float p, T, gestosc, entalpia;
  } para[] = {
      {50000, 400, 0.272285651f, 2735.05707f},
      {101325, 423.15f, 0.523235932f, 2776.4949f},
      {500000, 500, 2.21352378f, 2912.80315f},
      {1000000, 453.2f, 5.14275326f, 2777.56543f},  // 0.16 K above saturation
      {1200000, 1073.15f, 2.42817389f, 4155.22941f},
      {2500000, 700, 7.9661296f, 3299.88638f},
      {2900000, 505, 14.5073228f, 2802.6918f},
      {3000000, 510, 14.8287561f, 2813.84443f},
      {5000000, 800, 14.0168822f, 3496.98724f},
      {10000000, 600, 49.7686053f, 2819.82663f},
      {16000000, 625, 99.5493935f, 2638.71f},
  };
  for (const auto& c : para) {
    EXPECT_NEAR(gestosc_pary(c.p, c.T) / c.gestosc, 1.0f, 2.5e-4f) << c.p << " Pa, " << c.T << " K";
    EXPECT_NEAR(entalpia_pary(c.p, c.T), c.entalpia, 0.25f) << c.p << " Pa, " << c.T << " K";
  }
  const struct {
    float p, T, gestosc, entalpia;
  } woda[] = {
      // The first two are the formulation's own published verification points.
      {3000000, 300, 997.85294f, 115.331273f},
      {3000000, 500, 831.657541f, 975.542239f},
      {50000, 274, 999.86935f, 3.59420017f},
      {101325, 293.15f, 998.206092f, 84.0130582f},
      {101325, 373.0f, 958.462142f, 418.466603f},
      {1000000, 453.0f, 887.16604f, 762.525882f},  // 0.04 K below saturation
      {5000000, 400, 939.906248f, 536.210535f},
      {10000000, 580, 699.047052f, 1382.85029f},
      {12000000, 273.15f, 1005.81549f, 12.0737176f},
      {16000000, 620, 587.670145f, 1644.91929f},
      {16500000, 350, 980.894028f, 334.943394f},
  };
  for (const auto& c : woda) {
    EXPECT_NEAR(gestosc_wody(c.p, c.T), c.gestosc, 0.07f) << c.p << " Pa, " << c.T << " K";
    EXPECT_NEAR(entalpia_wody(c.p, c.T), c.entalpia, 0.16f) << c.p << " Pa, " << c.T << " K";
  }
}

// Values the device's own table holds at these points; ours, from the same formulation, must
// come within the interpolation's tolerance.
TEST(ParaWlasciwosci, WartosciUrzadzenia) {
  auto czynnik = [](float p, float T) { return gestosc_pary(p, T) * T / (p * ODWROTNOSC_R); };
  EXPECT_NEAR(czynnik(50000, 354.65f), 1.00978f, 5e-5f);
  EXPECT_NEAR(czynnik(50000, 365.65f), 1.00831f, 5e-5f);
  EXPECT_NEAR(std::pow(std::log(czynnik(3000000, 507.05f)), 1.0f / 16), 0.89071f, 2e-5f);
  EXPECT_NEAR(entalpia_pary(50000, 354.55f), 2645.381f, 0.1f);
  EXPECT_NEAR(entalpia_pary(50000, 377.55f), 2691.068f, 0.1f);
  EXPECT_NEAR(entalpia_pary(50000, 437.55f), 2808.260f, 0.1f);
  EXPECT_NEAR(gestosc_wody(50000, 354.45f), 970.965f, 0.05f);
  EXPECT_NEAR(entalpia_wody(50000, 354.45f), 340.406f, 0.05f);
  EXPECT_NEAR(entalpia_wody(50000, 341.45f), 285.914f, 0.05f);
}

// ---------------------------------------------------------------------------------------------
// Switch points and edges

TEST(ParaNasycenie, PunktyCharakterystyczne) {
  EXPECT_NEAR(temperatura_nasycenia(101325), 373.12f, 0.005f);
  EXPECT_NEAR(cisnienie_nasycenia(373.15f), 101418.0f, 1.0f);
  // 1 MPa is the first point of sub-table 10, read as it is stored.
  const std::size_t wiersz = u16(2 * 10);
  EXPECT_EQ(temperatura_nasycenia(1000000), f32(wiersz + 1 + TABLICA_WLASCIWOSCI[wiersz]));
  EXPECT_NEAR(temperatura_nasycenia(1000000), 453.0356f, 1e-4f);
}

// Each function takes its upper sub-table from the switch point on and the lower one below it;
// the two agree there within the interpolation's tolerance.
TEST(ParaPrzelaczenia, Progi) {
  const auto& T = TABLICA_WLASCIWOSCI;
  const float p1 = 1000000, p1_pod = std::nextafter(p1, 0.0f);
  EXPECT_EQ(temperatura_nasycenia(p1), interpolacja_1d(T, 10, 0));
  EXPECT_EQ(temperatura_nasycenia(p1_pod), interpolacja_1d(T, 9, (p1_pod - 50000) * 0.0005f));
  EXPECT_NEAR(temperatura_nasycenia(p1), temperatura_nasycenia(p1_pod), 0.01f);

  const float t1 = 423.15f, t1_pod = std::nextafter(t1, 0.0f);
  EXPECT_EQ(cisnienie_nasycenia(t1), interpolacja_1d(T, 8, 0));
  EXPECT_EQ(cisnienie_nasycenia(t1_pod), interpolacja_1d(T, 7, (t1_pod - 354.15f) * 5));
  EXPECT_NEAR(cisnienie_nasycenia(t1) / cisnienie_nasycenia(t1_pod), 1.0f, 1e-4f);

  const float p3 = 3000000, p3_pod = std::nextafter(p3, 0.0f);
  for (const float t : {510.0f, 600.0f, 1000.0f}) {
    float v = interpolacja_2d(T, 1, OSIE_CISNIEN[1], 0, t, odchylenie::przegrzanie);
    for (int i = 0; i < 4; ++i) v *= v;
    EXPECT_EQ(gestosc_pary(p3, t), p3 * std::exp(v) * ODWROTNOSC_R / t) << t;
    const float c = interpolacja_2d(T, 0, OSIE_CISNIEN[0], (p3_pod - 50000) * 0.00002f, t,
                                    odchylenie::przegrzanie);
    EXPECT_EQ(gestosc_pary(p3_pod, t), p3_pod * c * ODWROTNOSC_R / t) << t;
    EXPECT_NEAR(gestosc_pary(p3, t) / gestosc_pary(p3_pod, t), 1.0f, 2.5e-4f) << t;
  }
}

// At exactly the saturation temperature the medium is water; a hair above it, steam.
TEST(WlasciwosciWodyPary, NasycenieJestWoda) {
  for (const float p : {50000.0f, 101325.0f, 999999.0f, 1000000.0f, 3000000.0f, 16000000.0f}) {
    const float ts = temperatura_nasycenia(p);
    const wlasciwosci_plynu w = wlasciwosci_wody_pary(p, ts);
    EXPECT_FALSE(w.para) << p;
    EXPECT_EQ(w.gestosc, gestosc_wody(p, ts)) << p;
    EXPECT_EQ(w.entalpia, entalpia_wody(p, ts)) << p;
    const float nad = std::nextafter(ts, NIESKONCZONOSC);
    const wlasciwosci_plynu s = wlasciwosci_wody_pary(p, nad);
    EXPECT_TRUE(s.para) << p;
    EXPECT_EQ(s.gestosc, gestosc_pary(p, nad)) << p;
    EXPECT_EQ(s.entalpia, entalpia_pary(p, nad)) << p;
    EXPECT_GT(w.gestosc, 2 * s.gestosc) << p;
    EXPECT_LT(w.entalpia + 500, s.entalpia) << p;
  }
}

// Three values of a lookup along a straight line: what extrapolation from one cell gives.
void wspolliniowe(const std::function<float(float)>& f, float a, float b, float c,
                  const char* opis) {
  const float fa = f(a), fb = f(b), fc = f(c);
  const float oczekiwana = fa + (fc - fa) * (b - a) / (c - a);
  EXPECT_NEAR(fb, oczekiwana, 2e-5f * (std::fabs(fa) + std::fabs(fc))) << opis;
}

// Below a steam row's reference temperature the superheat is negative: the row's first cell
// carries on in a straight line. The same for water above a row's reference temperature.
TEST(ParaEkstrapolacja, PrzedPoczatkiemWiersza) {
  // At 50 kPa only the first row counts.
  const float t_pary = odniesienie(2, 0);
  wspolliniowe([](float t) { return entalpia_pary(50000, t); }, 300, 330, t_pary + 0.5f,
               "steam enthalpy");
  // c is linear in the cell, so density x T is.
  const float t_czynnika = odniesienie(0, 0);
  wspolliniowe([](float t) { return gestosc_pary(50000, t) * t; }, 300, 330, t_czynnika + 0.5f,
               "steam density");
  const float t_wody = odniesienie(4, 0);
  wspolliniowe([](float t) { return gestosc_wody(50000, t); }, t_wody - 0.5f, 420, 450,
               "water density");
  // Between two rows both are extrapolated, and a blend of two lines is a line.
  wspolliniowe([](float t) { return entalpia_pary(75000, t); }, 300, 320, 340, "75 kPa");
  wspolliniowe([](float t) { return entalpia_pary(2000000, t); }, 400, 420, 440, "2 MPa");
  // A few kelvin into the wet region the line stays close to the formulation's (metastable)
  // vapour: 2641.241 kJ/kg at 50 kPa, 352.5 K.
  EXPECT_NEAR(entalpia_pary(50000, 352.5f), 2641.241f, 0.2f);
}

// Beyond the pressure grids the last (or first) cell carries on in a straight line; for
// properties that change slowly with pressure it stays close to the formulation for a while.
TEST(ParaEkstrapolacja, CisnieniaPozaSiatka) {
  wspolliniowe([](float p) { return gestosc_wody(p, 500); }, 18e6f, 20e6f, 22e6f, "water");
  EXPECT_NEAR(gestosc_wody(20e6f, 500), 846.5395f, 0.1f);
  EXPECT_NEAR(entalpia_wody(20e6f, 500), 980.0964f, 0.1f);
  wspolliniowe([](float p) { return entalpia_pary(p, 400); }, 10000, 20000, 30000, "steam");
  EXPECT_NEAR(entalpia_pary(20000, 400), 2737.776f, 0.2f);
  EXPECT_NEAR(gestosc_pary(20000, 400), 0.1085646f, 1e-5f);
  wspolliniowe(temperatura_nasycenia, 20e6f, 25e6f, 30e6f, "saturation above 16.6 MPa");
  wspolliniowe(temperatura_nasycenia, 20000, 30000, 40000, "saturation below 50 kPa");
  wspolliniowe(cisnienie_nasycenia, 640, 660, 680, "saturation above 623.75 K");
  wspolliniowe(cisnienie_nasycenia, 300, 320, 340, "saturation below 354.15 K");
}

// ---------------------------------------------------------------------------------------------
// The lookups on blocks built here

// A block of the table's layout: the directory, then what is added.
struct budowa {
  bajty b = bajty(2 * LICZBA_PODTABLIC, 0);

  void katalog(int podtablica) {
    b[2 * podtablica] = static_cast<std::uint8_t>(b.size());
    b[2 * podtablica + 1] = static_cast<std::uint8_t>(b.size() >> 8);
  }
  void liczba(float x) {
    const auto bity = std::bit_cast<std::uint32_t>(x);
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(bity >> 8 * i));
  }
  // Segment list without its closing 0, which is added.
  void wiersz(std::vector<std::uint8_t> segmenty, std::vector<float> wartosci) {
    segmenty.push_back(0);
    b.push_back(static_cast<std::uint8_t>(segmenty.size()));
    b.insert(b.end(), segmenty.begin(), segmenty.end());
    for (const float w : wartosci) liczba(w);
  }
};

// Sub-table 7: points at 0, 3, 6, 11 holding x squared.
bajty blok_1d() {
  budowa z;
  z.katalog(7);
  z.wiersz({2, 3, 1, 5}, {0, 9, 36, 121});
  return z.b;
}

TEST(ParaInterpolacja, Jednowymiarowa) {
  const bajty blok = blok_1d();
  const struct {
    float x, y;
  } przypadki[] = {
      {0, 0},        {1.5f, 4.5f}, {3, 9},    {4, 18},       {5.5f, 31.5f}, {6, 36},
      {8.5f, 78.5f}, {11, 121},    {13, 155}, {1000, 16934}, {-2, -6},      {-0.5f, -1.5f},
  };
  for (const auto& c : przypadki) {
    EXPECT_NEAR(interpolacja_1d(blok, 7, c.x), c.y, 1e-5f * (1 + std::fabs(c.y))) << c.x;
  }
}

// Sub-table 3 on the axis 0, 4, 8, with rows from 100, 110 and 120 K of one 10 K step each.
constexpr std::uint8_t OS_TESTOWA[] = {2, 4, 0};

bajty blok_2d() {
  budowa z;
  z.katalog(3);
  const std::size_t rekordy = z.b.size();
  z.b.resize(rekordy + 18);
  const float t[] = {100, 110, 120};
  const std::vector<float> w[] = {{1, 2}, {10, 30}, {100, 200}};
  for (int k = 0; k < 3; ++k) {
    const std::size_t wiersz = z.b.size();
    z.wiersz({1, 10}, w[k]);
    const auto bity = std::bit_cast<std::uint32_t>(t[k]);
    for (int i = 0; i < 4; ++i) z.b[rekordy + 6 * k + i] = static_cast<std::uint8_t>(bity >> 8 * i);
    z.b[rekordy + 6 * k + 4] = static_cast<std::uint8_t>(wiersz);
    z.b[rekordy + 6 * k + 5] = static_cast<std::uint8_t>(wiersz >> 8);
  }
  return z.b;
}

TEST(ParaInterpolacja, Dwuwymiarowa) {
  const bajty blok = blok_2d();
  const struct {
    float P, T;
    odchylenie o;
    float wynik;
  } przypadki[] = {
      // Rows 0 and 1 at superheats 15 (beyond row 0's last point) and 5.
      {2, 115, odchylenie::przegrzanie, 11.25f},
      // The last point of the axis: row 2 alone.
      {8, 120, odchylenie::przegrzanie, 100},
      // Beyond the axis: the last cell carried on, rows 1 and 2.
      {10, 120, odchylenie::przegrzanie, 135},
      // Before the axis: the first cell.
      {-4, 110, odchylenie::przegrzanie, -6},
      // Subcooling 5 in row 0.
      {0, 95, odchylenie::dochlodzenie, 1.5f},
      // Negative subcooling in rows 1 and 2: first cells extrapolated, halfway between rows.
      {6, 125, odchylenie::dochlodzenie, 15},
  };
  for (const auto& c : przypadki) {
    EXPECT_NEAR(interpolacja_2d(blok, 3, OS_TESTOWA, c.P, c.T, c.o), c.wynik, 1e-4f)
        << c.P << " " << c.T;
  }
}

// A block that cannot answer gives NaN, whatever it is missing.
TEST(ParaInterpolacja, ZepsutyBlok) {
  const bajty dobry = blok_1d();  // row at 22: b = 5, segments 2 3 1 5 0, floats from 28
  const struct {
    const char* opis;
    std::function<void(bajty&)> zepsuj;
    float x;
  } przypadki[] = {
      {"empty", [](bajty& b) { b.clear(); }, 1},
      {"directory cut", [](bajty& b) { b.resize(15); }, 1},
      {"offset beyond the end", [](bajty& b) { b[14] = 200; }, 1},
      {"segment list beyond the end", [](bajty& b) { b.resize(25); }, 1},
      {"segment list not closed", [](bajty& b) { b[22] = 4; }, 20},
      {"step 0", [](bajty& b) { b[24] = 0; }, 1},
      {"step 61", [](bajty& b) { b[24] = 61; }, 1},
      {"one point", [](bajty& b) { b[23] = 0; }, 1},
      {"values cut", [](bajty& b) { b.resize(b.size() - 1); }, 9},
      {"values cut at a cell's second point", [](bajty& b) { b.resize(28 + 4 * 2 + 3); }, 4},
  };
  for (const auto& c : przypadki) {
    bajty b = dobry;
    c.zepsuj(b);
    EXPECT_TRUE(std::isnan(interpolacja_1d(b, 7, c.x))) << c.opis;
  }
  EXPECT_TRUE(std::isnan(interpolacja_1d(dobry, -1, 1)));
  EXPECT_TRUE(std::isnan(interpolacja_1d(dobry, LICZBA_PODTABLIC, 1)));
  EXPECT_FALSE(std::isnan(interpolacja_1d(dobry, 7, 1)));

  const bajty dobry_2d = blok_2d();  // records at 22, 28, 34
  const std::uint8_t niezamknieta[] = {2, 4, 1, 4};
  const std::uint8_t krok_zerowy[] = {2, 0, 0};
  const std::uint8_t jeden_punkt[] = {0};
  const struct {
    const char* opis;
    std::function<void(bajty&)> zepsuj;
    std::span<const std::uint8_t> os;
    float P;
  } przypadki_2d[] = {
      {"records cut", [](bajty& b) { b.resize(30); }, OS_TESTOWA, 2},
      {"row offset beyond the end", [](bajty& b) { b[32] = 0xFF; }, OS_TESTOWA, 2},
      {"axis not closed", [](bajty&) {}, niezamknieta, 20},
      {"axis step 0", [](bajty&) {}, krok_zerowy, 2},
      {"axis of one point", [](bajty&) {}, jeden_punkt, 2},
  };
  for (const auto& c : przypadki_2d) {
    bajty b = dobry_2d;
    c.zepsuj(b);
    EXPECT_TRUE(std::isnan(interpolacja_2d(b, 3, c.os, c.P, 115, odchylenie::przegrzanie)))
        << c.opis;
  }
}

// Every lookup the property functions make, on a given block.
std::vector<float> odczyty(std::span<const std::uint8_t> blok) {
  std::vector<float> w;
  for (const float x : {-3.0f, 0.0f, 17.3f, 90.5f, 400.0f, 1e4f}) {
    for (int t = 7; t <= 10; ++t) w.push_back(interpolacja_1d(blok, t, x));
  }
  for (const float P : {-1.0f, 0.0f, 13.7f, 55.2f, 200.0f}) {
    for (const float T : {250.0f, 380.0f, 455.5f, 620.0f, 1100.0f}) {
      for (const int t : {0, 1, 2}) {
        w.push_back(interpolacja_2d(blok, t, OSIE_CISNIEN[t], P, T, odchylenie::przegrzanie));
      }
      for (const int t : {4, 5}) {
        w.push_back(interpolacja_2d(blok, t, OSIE_CISNIEN[t], P, T, odchylenie::dochlodzenie));
      }
    }
  }
  return w;
}

// A cut block can only lose answers: each lookup either reads everything it needs, and gives
// what the whole block gives, or gives NaN. Each cut is a block of its own size, so the
// sanitizer build sees any read past its end.
TEST(ParaInterpolacja, ObcietaTablica) {
  const std::vector<float> cale = odczyty(TABLICA_WLASCIWOSCI);
  for (const float w : cale) ASSERT_TRUE(std::isfinite(w));
  const std::size_t rozmiar = TABLICA_WLASCIWOSCI.size();
  for (std::size_t n = 0; n < rozmiar; n += n < 64 || rozmiar - n < 64 ? 1 : 251) {
    const bajty b(TABLICA_WLASCIWOSCI.begin(), TABLICA_WLASCIWOSCI.begin() + n);
    const std::vector<float> w = odczyty(b);
    for (std::size_t i = 0; i < w.size(); ++i) {
      if (!std::isnan(w[i])) {
        ASSERT_EQ(w[i], cale[i]) << "cut at " << n << ", lookup " << i;
      }
    }
  }
}

// Bytes changed at random: any answer will do, but no read outside the block (which the
// sanitizer build watches).
TEST(ParaInterpolacja, UszkodzonaTablica) {
  std::mt19937 los(740);
  const bajty wzor(TABLICA_WLASCIWOSCI.begin(), TABLICA_WLASCIWOSCI.end());
  std::size_t odpowiedzi = 0;
  for (int proba = 0; proba < 300; ++proba) {
    bajty b = wzor;
    // The directory and the first records are where a change reaches most lookups.
    const std::size_t zasieg = proba % 2 ? b.size() : 400;
    for (int i = 0; i < 1 + proba % 5; ++i) b[los() % zasieg] = static_cast<std::uint8_t>(los());
    for (const float w : odczyty(b)) odpowiedzi += std::isnan(w) ? 0 : 1;
  }
  EXPECT_GT(odpowiedzi, 0u);
}

// ---------------------------------------------------------------------------------------------
// Arguments

TEST(ParaWejscia, NanINieskonczonosci) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::function<float(float, float)> funkcje[] = {
      [](float p, float) { return temperatura_nasycenia(p); },
      [](float, float t) { return cisnienie_nasycenia(t); },
      gestosc_pary,
      entalpia_pary,
      gestosc_wody,
      entalpia_wody,
      [](float p, float t) { return wlasciwosci_wody_pary(p, t).gestosc; },
      [](float p, float t) { return wlasciwosci_wody_pary(p, t).entalpia; },
  };
  const float dziwne[] = {nan, NIESKONCZONOSC, -NIESKONCZONOSC};
  const float zwykle[] = {0.0f, 400.0f, 1e6f};
  for (std::size_t f = 0; f < std::size(funkcje); ++f) {
    for (const float d : dziwne) {
      for (const float z : zwykle) {
        // An argument the function reads that is not finite gives a result that is not either.
        const bool cisnienie_czytane = f != 1, temperatura_czytana = f != 0;
        if (cisnienie_czytane) {
          EXPECT_FALSE(std::isfinite(funkcje[f](d, z))) << f << " " << d;
          if (std::isnan(d)) {
            EXPECT_TRUE(std::isnan(funkcje[f](d, z))) << f;
          }
        }
        if (temperatura_czytana) {
          EXPECT_FALSE(std::isfinite(funkcje[f](z, d))) << f << " " << d;
          if (std::isnan(d)) {
            EXPECT_TRUE(std::isnan(funkcje[f](z, d))) << f;
          }
        }
      }
    }
    // Huge, tiny and negative values: defined results (the sanitizer build watches).
    for (const float a : {FLT_MAX, -FLT_MAX, FLT_MIN, -1e30f, 1e30f, 0.0f, -0.0f}) {
      for (const float b : {FLT_MAX, -FLT_MAX, FLT_MIN, -1e30f, 400.0f, 0.0f}) funkcje[f](a, b);
    }
  }
  EXPECT_TRUE(std::isnan(gestosc_pary(100000, 0)));
  EXPECT_FALSE(wlasciwosci_wody_pary(nan, 400).para);
}

}  // namespace
