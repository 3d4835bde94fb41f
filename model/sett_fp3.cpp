#include "sett_fp3.h"

#include <map>
#include <utility>

#include "drzewo/param.h"
#include "drzewo/stan_drzewa.h"
#include "formuly/par_form.h"
#include "media/media.h"
#include "parametry/przypisanie.h"
#include "plik/plik_ustawien.h"
#include "silnik/okna.h"
#include "uzytkownicy/uzytkownicy.h"

sett_fp3* biezace_ustawienia = nullptr;

sett_fp3::sett_fp3(int typ) : typ_(typ) {
  biezace_ustawienia = this;
  ustaw_jednostki(typ == K740_IMPERIALNY || typ == R740_IMPERIALNY);
  korzen = new Param();
  drzewo_adm = new Par_MAdm();
}

sett_fp3::~sett_fp3() {
  biezace_ustawienia = this;
  niszczony = true;
  // Dialogs first: closing one may still reach the tree.
  std::vector<popup*> okna;
  okna.swap(stos_popup);
  for (popup* p : okna) delete p;
  delete kontekst;
  kontekst = nullptr;
  delete import;
  import = nullptr;
  delete korzen;
  korzen = nullptr;
  delete drzewo_adm;
  drzewo_adm = nullptr;
  oddaj_bufor_mediow(std::move(pamiec_mediow));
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
  tabela_jednostek = tabela_ukladu(imperialny);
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

namespace {

// The default image of each device type in each language: every new set of a type starts from
// the same bytes, so the tree builds them once and later sets copy them (binding reads them in).
using obraz = std::array<std::uint8_t, ROZMIAR_OBRAZU>;
std::map<std::pair<int, int>, obraz>& obrazy_domyslne() {
  static std::map<std::pair<int, int>, obraz> obrazy;
  return obrazy;
}

}  // namespace

void sett_fp3::domyslne() {
  biezace_ustawienia = this;
  const std::pair<int, int> klucz(typ_, jezyk_tekstow());
  auto& obrazy = obrazy_domyslne();
  if (const auto it = obrazy.find(klucz); it != obrazy.end()) {
    obraz_ustawien = it->second;
  } else {
    korzen->domyslna();
    Kursor k(obraz_ustawien.data(), obraz_ustawien.size() - ROZMIAR_SUMY_OBRAZU);
    korzen->powiaz(k, PRZ_ZAPIS | 2);
    koniec_obrazu = k.pozycja();
    zapisz_formuly(*this);
    obrazy.emplace(klucz, obraz_ustawien);
  }
  domyslni_uzytkownicy(*this);
  dlugosc_mediow = 0;
  std::fill(pamiec_mediow.begin(), pamiec_mediow.begin() + 64, 0);
  tryb_kreatora = 1;
  grupa_ekranow = strona = pozycja = 0;
}

void sett_fp3::powiaz() {
  powiaz_drzewo();
  odswiez_listy();
}

void sett_fp3::powiaz_drzewo() {
  biezace_ustawienia = this;
  // The media and characteristic parameters take their options from the memory.
  czytaj_media(*this);
  Kursor k(obraz_ustawien.data(), obraz_ustawien.size() - ROZMIAR_SUMY_OBRAZU);
  korzen->powiaz(k, 2);
  koniec_obrazu = k.pozycja();
  czytaj_formuly(*this);
  // The per-input tables follow from the values read after the assignments.
  if (przyp) przyp->odbuduj();
  if (drzewo_adm) {
    Kursor adm(blok_adm.data(), blok_adm.size());
    drzewo_adm->powiaz(adm, 2);
  }
}

int sett_fp3::typ_urzadzenia() {
  biezace_ustawienia = this;
  return typ_;
}

bool sett_fp3::starsza_wersja() {
  biezace_ustawienia = this;
  return starsza_wersja_ != 0;
}

int sett_fp3::stan() {
  biezace_ustawienia = this;
  int bity = 0;
  for (std::uint8_t v = 0; v < LICZBA_WARTOSCI; ++v) {
    const std::uint8_t u = uklad_wartosci(v);
    if (u != 0 && u != 255) bity |= 1;
  }
  return bity;
}

bajty sett_fp3::obraz_lcd() {
  biezace_ustawienia = this;
  return bajty(ekran_lcd.begin(), ekran_lcd.end());
}
