// A real settings set with a way for a test to make any event the screens send, or a description
// they ask for, fail (throw from `przed` or `przy_opisie`), or an event take another answer: a set
// under a memory limit, or in a state no file gives. `przy_opisie` also lets a test see which
// elements the screens describe.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/sett.h"

class sett_z_awaria : public sett {
 public:
  explicit sett_z_awaria(std::unique_ptr<sett> zestaw) : z_(std::move(zestaw)) {}

  // Asked before each event reaches the set: k klik, n nacisnij, w wybierz, t wpisz, l klik_lcd,
  // i importuj (address 0). It may throw; a code it returns is the answer, and the set never sees
  // the event.
  std::function<std::optional<std::uint8_t>(char co, std::uint32_t adres)> przed;
  // Asked before each description of an element; it may throw.
  std::function<void(std::uint32_t adres)> przy_opisie;

  bajty stan_przyciskow(std::uint8_t& tryb) override { return z_->stan_przyciskow(tryb); }
  bajty lista_sekcji() override { return z_->lista_sekcji(); }
  std::string opis_elementu(std::uint32_t adres, std::uint8_t& flagi) override {
    if (przy_opisie) przy_opisie(adres);
    return z_->opis_elementu(adres, flagi);
  }
  std::vector<std::string> lista_wyboru(std::uint8_t& indeks) override {
    return z_->lista_wyboru(indeks);
  }
  std::string wartosc() override { return z_->wartosc(); }
  std::string wartosc_jednostka(std::string& jednostka) override {
    return z_->wartosc_jednostka(jednostka);
  }
  std::string wartosc_zaznaczenie(int& dlugosc, int& poczatek) override {
    return z_->wartosc_zaznaczenie(dlugosc, poczatek);
  }
  bajty obraz_lcd() override { return z_->obraz_lcd(); }
  bajty lista_elementow() override { return z_->lista_elementow(); }
  std::string podpowiedz(std::uint32_t adres) override { return z_->podpowiedz(adres); }
  std::uint8_t komenda(std::uint8_t kod) override { return z_->komenda(kod); }
  std::uint8_t klik(std::uint32_t adres, bool inny) override {
    return zdarzenie('k', adres, [&] { return z_->klik(adres, inny); });
  }
  std::uint8_t nacisnij(std::uint32_t adres) override {
    return zdarzenie('n', adres, [&] { return z_->nacisnij(adres); });
  }
  std::uint8_t wybierz(std::uint32_t adres, std::uint8_t indeks) override {
    return zdarzenie('w', adres, [&] { return z_->wybierz(adres, indeks); });
  }
  std::uint8_t wpisz(std::uint32_t adres, const std::string& tekst, int dlugosc,
                     int poczatek) override {
    return zdarzenie('t', adres, [&] { return z_->wpisz(adres, tekst, dlugosc, poczatek); });
  }
  std::uint8_t klik_lcd(std::uint32_t adres, bool inny, std::uint8_t x, std::uint8_t y) override {
    return zdarzenie('l', adres, [&] { return z_->klik_lcd(adres, inny, x, y); });
  }
  std::uint8_t importuj(const bajty& plik) override {
    return zdarzenie('i', 0, [&] { return z_->importuj(plik); });
  }
  std::vector<std::string> menu_kontekstowe() override { return z_->menu_kontekstowe(); }
  bajty zapisz() override { return z_->zapisz(); }
  std::string raport() override { return z_->raport(); }
  int typ_urzadzenia() override { return z_->typ_urzadzenia(); }
  int stan() override { return z_->stan(); }
  bool zmieniony() override { return z_->zmieniony(); }
  bool starsza_wersja() override { return z_->starsza_wersja(); }

 private:
  std::uint8_t zdarzenie(char co, std::uint32_t adres, const std::function<std::uint8_t()>& dalej) {
    if (przed)
      if (const std::optional<std::uint8_t> kod = przed(co, adres)) return *kod;
    return dalej();
  }

  std::unique_ptr<sett> z_;
};
