// The sett operations that run the device-menu engine.
#include "sett_fp3.h"

bajty sett_fp3::stan_przyciskow(std::uint8_t& tryb) {
  tryb = tryb_kreatora;
  return {};
}
bajty sett_fp3::lista_sekcji() {
  return {};
}
std::string sett_fp3::opis_elementu(std::uint32_t, std::uint8_t& flagi) {
  biezace_ustawienia = this;
  flagi = 0;
  return {};
}
std::vector<std::string> sett_fp3::lista_wyboru(std::uint8_t& indeks) {
  indeks = 255;
  return {};
}
std::string sett_fp3::wartosc() {
  return {};
}
std::string sett_fp3::wartosc_jednostka(std::string& jedn) {
  jedn.clear();
  return {};
}
std::string sett_fp3::wartosc_zaznaczenie(int& dlugosc, int& poczatek) {
  dlugosc = dlugosc_zaznaczenia;
  poczatek = poczatek_zaznaczenia;
  return {};
}
bajty sett_fp3::lista_elementow() {
  return elementy;
}
std::string sett_fp3::podpowiedz(std::uint32_t) {
  biezace_ustawienia = this;
  return {};
}
std::uint8_t sett_fp3::komenda(std::uint8_t) {
  biezace_ustawienia = this;
  return 0;
}
std::uint8_t sett_fp3::zdarzenie(std::uint32_t) {
  biezace_ustawienia = this;
  return 0;
}
std::uint8_t sett_fp3::klik(std::uint32_t adres, bool inny_przycisk) {
  flagi_elm = inny_przycisk ? std::uint8_t(flagi_elm | 0x80) : std::uint8_t(flagi_elm & 0x7F);
  return zdarzenie(adres);
}
std::uint8_t sett_fp3::nacisnij(std::uint32_t adres) {
  return zdarzenie(adres);
}
std::uint8_t sett_fp3::wybierz(std::uint32_t adres, std::uint8_t indeks) {
  wybrany_indeks = indeks;
  return zdarzenie(adres);
}
std::uint8_t sett_fp3::wpisz(std::uint32_t adres, const std::string&, int dlugosc, int poczatek) {
  dlugosc_zaznaczenia = dlugosc;
  poczatek_zaznaczenia = poczatek;
  return zdarzenie(adres);
}
std::uint8_t sett_fp3::klik_lcd(std::uint32_t adres, bool inny_przycisk, std::uint8_t x,
                                std::uint8_t y) {
  flagi_elm = inny_przycisk ? std::uint8_t(flagi_elm | 0x80) : std::uint8_t(flagi_elm & 0x7F);
  x_lcd = x;
  y_lcd = y;
  return zdarzenie(adres);
}
std::uint8_t sett_fp3::importuj(const bajty&) {
  return 0;
}
std::vector<std::string> sett_fp3::menu_kontekstowe() {
  return {};
}
