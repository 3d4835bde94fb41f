#include "para/wlasciwosci.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>

namespace {

constexpr float BRAK = std::numeric_limits<float>::quiet_NaN();

constexpr int NAJWIEKSZY_KROK = 60;
constexpr std::size_t ROZMIAR_REKORDU = 6;  // reference temperature, row offset

// 1/R of water vapour, kg K / J.
constexpr float ODWROTNOSC_R = 0.0021667157f;

// The device divides by a step through this table, so a step outside 1-60 has no reciprocal:
// it marks a malformed segment list.
constexpr std::array<float, NAJWIEKSZY_KROK + 1> ODWROTNOSCI = [] {
  std::array<float, NAJWIEKSZY_KROK + 1> t{};
  for (int n = 1; n <= NAJWIEKSZY_KROK; ++n) t[n] = 1.0f / static_cast<float>(n);
  return t;
}();

// Past the last point of any grid a segment list can describe (at most 127 segments of 255
// steps of 60 in a row's list): a larger coordinate is clamped here before it is truncated, so
// the conversion to an integer stays defined and still lands beyond the last point.
constexpr float ZA_SIATKA = 4194304.0f;

std::optional<std::size_t> czytaj_u16(std::span<const std::uint8_t> blok, std::size_t gdzie) {
  if (gdzie >= blok.size() || blok.size() - gdzie < 2) return std::nullopt;
  return std::size_t{blok[gdzie]} | std::size_t{blok[gdzie + 1]} << 8;
}

std::optional<float> czytaj_float(std::span<const std::uint8_t> blok, std::size_t gdzie) {
  if (gdzie >= blok.size() || blok.size() - gdzie < 4) return std::nullopt;
  std::uint32_t bity = 0;
  for (int i = 3; i >= 0; --i) bity = bity << 8 | blok[gdzie + i];
  return std::bit_cast<float>(bity);
}

// Points k and k + 1 of a grid, with their axis coordinates.
struct komorka {
  std::int32_t k;
  float x0, x1;
  float odwrotnosc;  // 1 / (x1 - x0)
};

// The cell holding x, or the first or last cell when x lies before or beyond the grid. None when
// the walk runs off the list's bytes or meets a step outside 1-60, and for a grid of one point,
// which has no cell (its "last cell" would start at point -1).
std::optional<komorka> znajdz_komorke(std::span<const std::uint8_t> segmenty, float x) {
  if (std::isnan(x)) return std::nullopt;
  std::int32_t i = 0;
  if (x >= ZA_SIATKA) {
    i = static_cast<std::int32_t>(ZA_SIATKA);
  } else if (x > 0) {
    i = static_cast<std::int32_t>(x);
  }
  std::int32_t k = 0, x0 = 0, krok = 0;
  for (std::size_t j = 0;; j += 2) {
    if (j >= segmenty.size()) return std::nullopt;
    const std::int32_t n = segmenty[j];
    if (n == 0) break;
    if (j + 1 >= segmenty.size()) return std::nullopt;
    const std::int32_t s = segmenty[j + 1];
    if (s < 1 || s > NAJWIEKSZY_KROK) return std::nullopt;
    if (i < n * s) {
      const std::int32_t m = i / s;
      const std::int32_t poczatek = x0 + m * s;
      return komorka{k + m, static_cast<float>(poczatek), static_cast<float>(poczatek + s),
                     ODWROTNOSCI[s]};
    }
    i -= n * s;
    k += n;
    x0 += n * s;
    krok = s;
  }
  if (k == 0) return std::nullopt;
  return komorka{k - 1, static_cast<float>(x0 - krok), static_cast<float>(x0), ODWROTNOSCI[krok]};
}

float interpoluj(const komorka& c, float x, float ya, float yb) {
  return ((x - c.x0) * yb + (c.x1 - x) * ya) * c.odwrotnosc;
}

// A row: one byte b, b bytes of segment list, one float per grid point.
float wartosc_wiersza(std::span<const std::uint8_t> blok, std::size_t poczatek, float x) {
  if (poczatek >= blok.size()) return BRAK;
  const std::size_t b = blok[poczatek];
  if (blok.size() - poczatek - 1 < b) return BRAK;
  const std::optional<komorka> c = znajdz_komorke(blok.subspan(poczatek + 1, b), x);
  if (!c) return BRAK;
  const std::size_t dane = poczatek + 1 + b + 4 * static_cast<std::size_t>(c->k);
  const std::optional<float> ya = czytaj_float(blok, dane);
  const std::optional<float> yb = czytaj_float(blok, dane + 4);
  if (!ya || !yb) return BRAK;
  return interpoluj(*c, x, *ya, *yb);
}

std::optional<std::size_t> poczatek_podtablicy(std::span<const std::uint8_t> blok, int podtablica) {
  if (podtablica < 0 || podtablica >= LICZBA_PODTABLIC) return std::nullopt;
  return czytaj_u16(blok, 2 * static_cast<std::size_t>(podtablica));
}

float tablica_2d(int podtablica, float P, float T, odchylenie o) {
  return interpolacja_2d(TABLICA_WLASCIWOSCI, podtablica, OSIE_CISNIEN[podtablica], P, T, o);
}

}  // namespace

float interpolacja_1d(std::span<const std::uint8_t> blok, int podtablica, float x) {
  const std::optional<std::size_t> wiersz = poczatek_podtablicy(blok, podtablica);
  if (!wiersz) return BRAK;
  return wartosc_wiersza(blok, *wiersz, x);
}

float interpolacja_2d(std::span<const std::uint8_t> blok, int podtablica,
                      std::span<const std::uint8_t> os_cisnien, float P, float T, odchylenie o) {
  const std::optional<komorka> c = znajdz_komorke(os_cisnien, P);
  const std::optional<std::size_t> rekordy = poczatek_podtablicy(blok, podtablica);
  if (!c || !rekordy) return BRAK;
  float w[2];
  for (std::size_t r = 0; r < 2; ++r) {
    const std::size_t rekord = *rekordy + ROZMIAR_REKORDU * (static_cast<std::size_t>(c->k) + r);
    const std::optional<float> t = czytaj_float(blok, rekord);
    const std::optional<std::size_t> wiersz = czytaj_u16(blok, rekord + 4);
    if (!t || !wiersz) return BRAK;
    w[r] = wartosc_wiersza(blok, *wiersz, o == odchylenie::przegrzanie ? T - *t : *t - T);
  }
  return interpoluj(*c, P, w[0], w[1]);
}

float temperatura_nasycenia(float p) {
  if (p < 1000000.0f) return interpolacja_1d(TABLICA_WLASCIWOSCI, 9, (p - 50000.0f) * 0.0005f);
  return interpolacja_1d(TABLICA_WLASCIWOSCI, 10, (p - 1000000.0f) * 0.00005f);
}

float cisnienie_nasycenia(float T) {
  if (T < 423.15f) return interpolacja_1d(TABLICA_WLASCIWOSCI, 7, (T - 354.15f) * 5.0f);
  return interpolacja_1d(TABLICA_WLASCIWOSCI, 8, (T - 423.15f) * 5.0f);
}

float gestosc_pary(float p, float T) {
  // 0 K has no density; the check also keeps the division below defined.
  if (T == 0.0f) return BRAK;
  float c;
  if (p < 3000000.0f) {
    c = tablica_2d(0, (p - 50000.0f) * 0.00002f, T, odchylenie::przegrzanie);
  } else {
    // Sub-table 1 holds the 16th root of ln c.
    float v = tablica_2d(1, (p - 3000000.0f) * 0.00001f, T, odchylenie::przegrzanie);
    for (int i = 0; i < 4; ++i) v *= v;
    c = std::exp(v);
  }
  return p * c * ODWROTNOSC_R / T;
}

float entalpia_pary(float p, float T) {
  return tablica_2d(2, (p - 50000.0f) * 0.00001f, T, odchylenie::przegrzanie);
}

float gestosc_wody(float p, float T) {
  return tablica_2d(4, (p - 50000.0f) * 0.00002f, T, odchylenie::dochlodzenie);
}

float entalpia_wody(float p, float T) {
  return tablica_2d(5, (p - 50000.0f) * 0.00002f, T, odchylenie::dochlodzenie);
}

wlasciwosci_plynu wlasciwosci_wody_pary(float p, float T) {
  if (temperatura_nasycenia(p) < T) return {gestosc_pary(p, T), entalpia_pary(p, T), true};
  return {gestosc_wody(p, T), entalpia_wody(p, T), false};
}
