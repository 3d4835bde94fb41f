#include "plik/crc16_zwijanie.h"

#if defined(__x86_64__)
#include <immintrin.h>

namespace {

// The generator x^16 + x^15 + x^2 + 1 in the usual (not reflected) order.
constexpr std::uint32_t WIELOMIAN = 0x18005;
constexpr std::size_t PAS = 16, PASY = 4;

// x^n mod the generator, usual order.
constexpr std::uint64_t x_do(int n) {
  std::uint32_t v = 1;
  for (int i = 0; i < n; ++i) {
    v <<= 1;
    if (v & 0x10000) v ^= WIELOMIAN;
  }
  return v;
}

// A polynomial of degree below 64 as the reflected register holds it: x^i at bit 63 - i.
constexpr std::uint64_t odbity(std::uint64_t v) {
  std::uint64_t r = 0;
  for (int i = 0; i < 64; ++i)
    if (v & (std::uint64_t(1) << i)) r |= std::uint64_t(1) << (63 - i);
  return r;
}

// A 16-byte lane's first eight bytes carry x^64 more than its last eight; moving the lane
// `odleglosc` bits further multiplies both by x^odleglosc. A carry-less product of reflected
// operands carries one x more, which the constants leave out.
struct stale_przesuniecia {
  std::uint64_t pierwsza_polowa, druga_polowa;
};
constexpr stale_przesuniecia przesuniecie(int odleglosc) {
  return {odbity(x_do(odleglosc + 64 - 1)), odbity(x_do(odleglosc - 1))};
}

constexpr stale_przesuniecia O_PAS = przesuniecie(8 * PAS);
constexpr stale_przesuniecia O_PASY = przesuniecie(8 * PAS * PASY);

__attribute__((target("pclmul"))) __m128i przesun(__m128i pas, __m128i stale, __m128i dalej) {
  return _mm_xor_si128(
      _mm_xor_si128(_mm_clmulepi64_si128(pas, stale, 0x00), _mm_clmulepi64_si128(pas, stale, 0x11)),
      dalej);
}

__m128i stale(const stale_przesuniecia& s) {
  return _mm_set_epi64x(std::int64_t(s.druga_polowa), std::int64_t(s.pierwsza_polowa));
}

__m128i czytaj(const std::uint8_t* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

__attribute__((target("pclmul"))) std::size_t zwin(const std::uint8_t* dane, std::size_t n,
                                                   std::uint16_t r, std::uint8_t (&wynik)[16]) {
  const std::uint8_t* p = dane;
  // The register stands for the two bytes that follow it.
  __m128i pas[PASY] = {_mm_xor_si128(czytaj(p), _mm_cvtsi32_si128(r)), czytaj(p + PAS),
                       czytaj(p + 2 * PAS), czytaj(p + 3 * PAS)};
  p += PAS * PASY;
  n -= PAS * PASY;
  const __m128i o_pasy = stale(O_PASY), o_pas = stale(O_PAS);
  for (; n >= PAS * PASY; n -= PAS * PASY, p += PAS * PASY)
    for (std::size_t i = 0; i < PASY; ++i) pas[i] = przesun(pas[i], o_pasy, czytaj(p + i * PAS));
  __m128i w = pas[0];
  for (std::size_t i = 1; i < PASY; ++i) w = przesun(w, o_pas, pas[i]);
  for (; n >= PAS; n -= PAS, p += PAS) w = przesun(w, o_pas, czytaj(p));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(wynik), w);
  return std::size_t(p - dane);
}

}  // namespace

std::size_t zwin_crc16(const std::uint8_t* dane, std::size_t n, std::uint16_t r,
                       std::uint8_t (&wynik)[16]) {
  static const bool mozna = __builtin_cpu_supports("pclmul");
  // Below two steps the tables are as fast.
  if (!mozna || n < 2 * PAS * PASY) return 0;
  return zwin(dane, n, r, wynik);
}

#else

std::size_t zwin_crc16(const std::uint8_t*, std::size_t, std::uint16_t, std::uint8_t (&)[16]) {
  return 0;
}

#endif
