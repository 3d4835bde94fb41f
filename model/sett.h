// Public interface of the device settings model: one open settings set of a K740 or R740.
// Everything the rest of the program knows about the model goes through this header.
// Texts crossing it are UTF-8; `raport` ends its lines with CR LF.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The declarations below are the interface other code relies on: kept as agreed.
// clang-format off
using bajty = std::vector<std::uint8_t>;
class sett {
public:
  virtual ~sett();
  virtual bajty stan_przyciskow(std::uint8_t& tryb) = 0;
  virtual bajty lista_sekcji() = 0;
  virtual std::string opis_elementu(std::uint32_t adres, std::uint8_t& flagi) = 0;
  virtual std::vector<std::string> lista_wyboru(std::uint8_t& indeks) = 0;
  virtual std::string wartosc() = 0;
  virtual std::string wartosc_jednostka(std::string& jednostka) = 0;
  virtual std::string wartosc_zaznaczenie(int& dlugosc, int& poczatek) = 0;
  virtual bajty obraz_lcd() = 0;
  virtual bajty lista_elementow() = 0;
  virtual std::string podpowiedz(std::uint32_t adres) = 0;
  virtual std::uint8_t komenda(std::uint8_t kod) = 0;
  virtual std::uint8_t klik(std::uint32_t adres, bool inny_przycisk) = 0;
  virtual std::uint8_t nacisnij(std::uint32_t adres) = 0;
  virtual std::uint8_t wybierz(std::uint32_t adres, std::uint8_t indeks) = 0;
  virtual std::uint8_t wpisz(std::uint32_t adres, const std::string& tekst, int dlugosc, int poczatek) = 0;
  virtual std::uint8_t klik_lcd(std::uint32_t adres, bool inny_przycisk, std::uint8_t x, std::uint8_t y) = 0;
  virtual std::uint8_t importuj(const bajty& plik) = 0;
  virtual std::vector<std::string> menu_kontekstowe() = 0;
  virtual bajty zapisz() = 0;
  virtual std::string raport() = 0;
  virtual int typ_urzadzenia() = 0;
  virtual int stan() = 0;
  virtual bool zmieniony() = 0;
  virtual bool starsza_wersja() = 0;
};
std::unique_ptr<sett> nowe_ustawienia(int typ);
std::unique_ptr<sett> wczytaj_ustawienia(bajty plik);
void ustaw_jezyk_tekstow(int jezyk);
// Device message boxes: the model calls this handler with the converted text and the kind (1 OK, 3 Yes/No)
// and takes its answer (true = OK or Yes). An empty function restores the default handler.
using obsluga_komunikatu = std::function<bool(const std::string& tekst, int rodzaj)>;
void ustaw_obsluge_komunikatow(obsluga_komunikatu obsluga);
// clang-format on
