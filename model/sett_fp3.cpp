#include "sett_fp3.h"

#include "drzewo/param.h"
#include "drzewo/stan_drzewa.h"

sett_fp3* biezace_ustawienia = nullptr;

sett_fp3::sett_fp3(int typ) : typ_(typ) {
  biezace_ustawienia = this;
  ustaw_jednostki(typ == K740_IMPERIALNY || typ == R740_IMPERIALNY);
  korzen = new Param();
}

sett_fp3::~sett_fp3() {
  biezace_ustawienia = this;
  delete korzen;
  korzen = nullptr;
  delete drzewo_adm;
  drzewo_adm = nullptr;
  // No set is current until the next operation names one.
  biezace_ustawienia = nullptr;
}

bool sett_fp3::czy_model(int rodzina) const {
  return rodzina == typ_ || (rodzina == 1 && typ_ >= K740_METRYCZNY && typ_ <= R740_IMPERIALNY);
}

const char* sett_fp3::nazwa_wersji() const {
  return typ_ == K740_METRYCZNY || typ_ == K740_IMPERIALNY ? "K740 v2.00" : "R740 v2.00";
}

void sett_fp3::ustaw_jednostki(bool imperialny) {
  imperialne = imperialny;
  liczba_jednostek = imperialny ? 89 : 100;
  if (imperialny) {
    dolne_cisnienie = 0.5f;
    temperatura_min = 32;
    temperatura_max = 1472;
  } else {
    dolne_cisnienie = 49.999f;
    temperatura_min = 0;
    temperatura_max = 800;
  }
}

void sett_fp3::domyslne() {
  biezace_ustawienia = this;
  korzen->domyslna();
  Kursor k(obraz_ustawien.data(), obraz_ustawien.size() - ROZMIAR_SUMY_OBRAZU);
  korzen->powiaz(k, PRZ_ZAPIS | 2);
  koniec_obrazu = k.pozycja();
  std::fill(pamiec_mediow.begin(), pamiec_mediow.begin() + 64, 0);
  tryb_kreatora = 1;
  grupa_ekranow = strona = pozycja = 0;
}

void sett_fp3::powiaz() {
  biezace_ustawienia = this;
  Kursor k(obraz_ustawien.data(), obraz_ustawien.size() - ROZMIAR_SUMY_OBRAZU);
  korzen->powiaz(k, 2);
  koniec_obrazu = k.pozycja();
  if (drzewo_adm) {
    Kursor adm(blok_adm.data(), blok_adm.size());
    drzewo_adm->powiaz(adm, 2);
  }
}

void sett_fp3::zeruj_historie() {
  licznik_zmian = 0;
}

int sett_fp3::stan() {
  int bity = 0;
  for (std::uint8_t v = 0; v < LICZBA_WARTOSCI; ++v) {
    const std::uint8_t u = uklad_wartosci(v);
    if (u != 0 && u != 255) bity |= 1;
  }
  return bity;
}

std::string sett_fp3::raport() {
  biezace_ustawienia = this;
  std::string tekst, linia;
  drzewo.raport_cel = &tekst;
  drzewo.raport_wciecie = 0;
  korzen->raport(linia);
  if (drzewo_adm) {
    tekst += "\r\n";
    linia.clear();
    drzewo_adm->raport(linia);
  }
  drzewo.raport_cel = nullptr;
  return tekst;
}

// The engine, the file format and the canvas fill in the operations below.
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
bajty sett_fp3::obraz_lcd() {
  return bajty(ekran_lcd.begin(), ekran_lcd.end());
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
bajty sett_fp3::zapisz() {
  licznik_zmian = 0;
  return {};
}
