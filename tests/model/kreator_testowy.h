// The installation wizard of a main system, driven through the set's operations as a user
// answers it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "model/sett.h"
#include "silnik/silnik.h"
#include "silnik_atrapy.h"

constexpr std::uint8_t OKNO_KREATORA = 57;
constexpr std::uint32_t TYTUL_KREATORA = A(OKNO_KREATORA, 0, 0, 0),
                        PYTANIE = A(OKNO_KREATORA, 0, 0, 3), OBRAZ = A(OKNO_KREATORA, 0, 0, 4),
                        WSTECZ = A(OKNO_KREATORA, 0, 0, 5), DALEJ = A(OKNO_KREATORA, 0, 0, 6);

// The installation line of main system `s` on the systems' overview.
constexpr std::uint32_t instalacja_ukladu(std::uint8_t s) {
  return A(20, 0, std::uint8_t(s + 1), 5);
}

// Opens the wizard of system `uklad` and takes the answers at list positions `wybory`, each
// followed by NEXT (COMPLETE after the last); the result of the last click.
inline std::uint8_t kreator(sett& s, std::uint8_t uklad,
                            std::initializer_list<std::uint8_t> wybory) {
  EXPECT_EQ(s.klik(instalacja_ukladu(uklad), false), OKNO_KREATORA);
  std::uint8_t wynik = 0;
  for (std::uint8_t w : wybory) {
    s.wybierz(PYTANIE, w);
    wynik = s.klik(DALEJ, false);
  }
  return wynik;
}

// Answers that make a main system measure superheated steam with a mass flowmeter; its mass
// flow is then value position 2 of the system.
constexpr std::initializer_list<std::uint8_t> PARA_Z_PRZEPLYWOMIERZEM = {4, 0, 0};
constexpr std::uint8_t MASA_PARY = 2;

// A loaded set of device type `typ` whose system A measures steam, with the screen of its mass
// flow open.
inline std::unique_ptr<sett> zestaw_pary(int typ) {
  auto s = wczytany(typ);
  EXPECT_EQ(kreator(*s, 0, PARA_Z_PRZEPLYWOMIERZEM), cd_zamknij_przebuduj);
  fp3(s).idz_do(3, 0, MASA_PARY);
  return s;
}
