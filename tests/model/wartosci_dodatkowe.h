// A loaded metric set to which tests add values the way the user does, through the dialog behind
// "ADD A VALUE" on application A's page, and the device messages that follow.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "komunikaty_rejestr.h"
#include "model/sett.h"
#include "silnik_atrapy.h"
#include "teksty/teksty.h"
#include "wartosci/kanal_d.h"

constexpr std::uint8_t OKNO_DODATKOWEJ = 58;
constexpr std::uint32_t DODAJ_W_A = A(32, 0, 0, 5);
constexpr std::uint32_t WIERSZ_TYPU = A(OKNO_DODATKOWEJ, 0, 0, 5);
constexpr std::uint32_t WIERSZ_SYMBOLU = A(OKNO_DODATKOWEJ, 0, 0, 4);
constexpr std::uint32_t DODAJ_DO_APLIKACJI = A(OKNO_DODATKOWEJ, 0, 0, 11);
// On the screen of the value chosen last: its formula as typed.
constexpr std::uint32_t FORMULA = A(38, 0, 0, 10);

struct ZWartosciamiA : ::testing::Test {
  void SetUp() override {
    ustaw_jezyk_tekstow(JEZYK_ANGIELSKI);
    s = wczytany(K740_METRYCZNY);
  }
  void dodaj(const std::string& symbol, std::uint8_t typ) {
    ASSERT_EQ(s->klik(DODAJ_W_A, false), OKNO_DODATKOWEJ);
    s->wybierz(WIERSZ_TYPU, typ);
    s->wpisz(WIERSZ_SYMBOLU, symbol, 0, 0);
    s->klik(DODAJ_DO_APLIKACJI, false);
  }
  // A temperature T1, a pressure P1, then computed values with these symbols; no messages kept.
  void dodaj_przyklad(std::initializer_list<const char*> obliczane) {
    dodaj("T1", TYP_TEMPERATURA);
    dodaj("P1", TYP_CISNIENIE);
    for (const char* o : obliczane) dodaj(o, TYP_OBLICZANA);
    rejestr.komunikaty.clear();
  }
  // Chooses the value at `pozycja` (1-based) on A's page.
  void wybierz(std::uint8_t pozycja) { s->klik(A(32, pozycja, 0, 4), false); }
  // The formula as the value's screen shows it.
  std::string pokazana(std::uint8_t pozycja) {
    wybierz(pozycja);
    std::uint8_t flagi = 0;
    s->opis_elementu(FORMULA, flagi);
    return s->wartosc();
  }
  // The messages since the last call.
  std::vector<std::string> komunikaty() {
    std::vector<std::string> t;
    for (const auto& k : rejestr.komunikaty) t.push_back(k.tekst);
    rejestr.komunikaty.clear();
    return t;
  }

  RejestrKomunikatow rejestr;
  std::unique_ptr<sett> s;
};
