// A settings set for the UI tests that answers what the test wrote into it and records what the
// screens sent it, so that a test chooses every answer of the model and sees every call it got.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "binding/Obsluga_kontrolek.h"
#include "model/sett.h"

class sett_skryptowy : public sett {
 public:
  // The answers about one element; an element the test did not write is hidden and empty.
  struct element {
    std::string tekst{};
    std::uint8_t flagi = FLAGA_WIDOCZNY | FLAGA_AKTYWNY;
    std::string podpowiedz{};
    std::vector<std::string> lista_wyboru{};
    std::uint8_t wybrany = 255;  // 255: nothing chosen
    std::string wartosc{};
    std::string jednostka{};
    bajty lista_elementow{};  // of a list or grid: its row count first
  };
  // One event a control sent, with its arguments as the model got them.
  struct zdarzenie {
    char co;  // k klik, n nacisnij, w wybierz, t wpisz, l klik_lcd
    std::uint32_t adres;
    int a = 0, b = 0, c = 0;  // k: other button; w: index; t: length, start; l: other button, x, y
    std::string tekst{};      // t only
  };

  // What the test writes.
  std::map<std::uint32_t, element> elementy;
  bajty sekcje;  // lista_sekcji
  bajty stany;   // stan_przyciskow; the mode is always 1
  bajty lcd = bajty(160 * 80, 0);
  std::vector<std::string> menu;     // menu_kontekstowe
  std::map<int, int> wyniki_komend;  // command byte -> action code, 0 when not listed
  int wynik_zdarzen = 0;             // the action code of every event
  int wynik_importu = 0;

  // What the set records.
  std::vector<zdarzenie> zdarzenia;
  std::vector<int> komendy;
  std::vector<bajty> importy;
  int opisy = 0;        // opis_elementu calls
  int podpowiedzi = 0;  // podpowiedz calls

  // The clicks among the events: address and whether the other button.
  std::vector<std::pair<std::uint32_t, bool>> kliki() const {
    std::vector<std::pair<std::uint32_t, bool>> k;
    for (const zdarzenie& z : zdarzenia)
      if (z.co == 'k') k.emplace_back(z.adres, z.a != 0);
    return k;
  }
  // The addresses of the presses among the events.
  std::vector<std::uint32_t> nacisniete() const {
    std::vector<std::uint32_t> n;
    for (const zdarzenie& z : zdarzenia)
      if (z.co == 'n') n.push_back(z.adres);
    return n;
  }

  bajty stan_przyciskow(std::uint8_t& tryb) override {
    tryb = 1;
    return stany;
  }
  bajty lista_sekcji() override { return sekcje; }
  std::string opis_elementu(std::uint32_t adres, std::uint8_t& flagi) override {
    ++opisy;
    auto it = elementy.find(adres);
    ostatni_ = it == elementy.end() ? element{.flagi = 0} : it->second;
    flagi = ostatni_.flagi;
    return ostatni_.tekst;
  }
  // The model answers these about the element described last.
  std::vector<std::string> lista_wyboru(std::uint8_t& indeks) override {
    indeks = ostatni_.wybrany;
    return ostatni_.lista_wyboru;
  }
  std::string wartosc() override { return ostatni_.wartosc; }
  std::string wartosc_jednostka(std::string& jednostka) override {
    jednostka = ostatni_.jednostka;
    return ostatni_.wartosc;
  }
  std::string wartosc_zaznaczenie(int& dlugosc, int& poczatek) override {
    dlugosc = poczatek = 0;
    return ostatni_.wartosc;
  }
  bajty obraz_lcd() override { return lcd; }
  bajty lista_elementow() override { return ostatni_.lista_elementow; }
  std::string podpowiedz(std::uint32_t adres) override {
    ++podpowiedzi;
    auto it = elementy.find(adres);
    return it == elementy.end() ? std::string() : it->second.podpowiedz;
  }
  std::uint8_t komenda(std::uint8_t kod) override {
    komendy.push_back(kod);
    auto it = wyniki_komend.find(kod);
    return std::uint8_t(it == wyniki_komend.end() ? 0 : it->second);
  }
  std::uint8_t klik(std::uint32_t adres, bool inny) override {
    return zapisz_zdarzenie({'k', adres, inny});
  }
  std::uint8_t nacisnij(std::uint32_t adres) override { return zapisz_zdarzenie({'n', adres}); }
  std::uint8_t wybierz(std::uint32_t adres, std::uint8_t indeks) override {
    return zapisz_zdarzenie({'w', adres, indeks});
  }
  std::uint8_t wpisz(std::uint32_t adres, const std::string& tekst, int dlugosc,
                     int poczatek) override {
    return zapisz_zdarzenie({'t', adres, dlugosc, poczatek, 0, tekst});
  }
  std::uint8_t klik_lcd(std::uint32_t adres, bool inny, std::uint8_t x, std::uint8_t y) override {
    return zapisz_zdarzenie({'l', adres, inny, x, y});
  }
  std::uint8_t importuj(const bajty& plik) override {
    importy.push_back(plik);
    return std::uint8_t(wynik_importu);
  }
  std::vector<std::string> menu_kontekstowe() override { return menu; }
  bajty zapisz() override { return {}; }
  std::string raport() override { return {}; }
  int typ_urzadzenia() override { return 6; }
  int stan() override { return 0; }
  bool zmieniony() override { return false; }
  bool starsza_wersja() override { return false; }

 private:
  std::uint8_t zapisz_zdarzenie(zdarzenie z) {
    zdarzenia.push_back(std::move(z));
    return std::uint8_t(wynik_zdarzen);
  }
  element ostatni_;
};
