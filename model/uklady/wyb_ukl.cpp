/*
 * Keeps a main system's wizard answers as the saved form of its installation. Loading or
 * defaulting the answers normalises them and rebuilds the system's record and values. Accepting
 * the line opens the wizard popup; its result goes through zmien_uklad and is stored only when it
 * differs and is accepted.
 */
#include "uklady/wyb_ukl.h"

#include "drzewo/stan_drzewa.h"
#include "sett_fp3.h"
#include "silnik/silnik.h"
#include "uklady/okno_kreatora.h"
#include "uklady/uklad.h"
#include "uklady/wartosci_ukladu.h"
#include "uklady/zmiana.h"

namespace {
constexpr int TEKST_INSTALACJA = 268, TEKST_KONFIGURUJ = 270;
}  // namespace

Par_WybUkl::Par_WybUkl(std::uint8_t u) : Par_Poj(tekst(TEKST_INSTALACJA)), uklad(u) {}

void Par_WybUkl::domyslna() {
  odpowiedzi.fill(0);
  odbuduj();
}

int Par_WybUkl::przenies(Kursor& k, std::uint8_t flagi) {
  // Only the answer bytes are saved; a read also rebuilds the record from them.
  przenies_rekord(k, flagi & PRZ_ZAPIS);
  return 0;
}

void Par_WybUkl::przenies_rekord(Kursor& k, bool zapis) {
  k.przenies(odpowiedzi.data(), odpowiedzi.size(), zapis);
  if (!zapis) odbuduj();
}

void Par_WybUkl::odbuduj() {
  const przebieg_kreatora p = przebieg(odpowiedzi);
  // Answers past the last step taken mean nothing; they are dropped so that completing the wizard
  // with the same answers is seen as no change.
  for (std::uint8_t i = 0; i < LICZBA_ODPOWIEDZI; ++i)
    odpowiedzi[i] = i < p.liczba ? poprawna_odpowiedz(p.kroki[i], odpowiedzi[i]) : 0;
  // Without a registered system, only the answers are normalised.
  if (Par_UklP* u = uklad_glowny(uklad)) {
    u->rekord = p.rekord;
    ustaw_wartosci_ukladu(p.rekord, uklad);
  }
}

bool Par_WybUkl::raport(std::string& linia) {
  // Writes straight into the report being built, so raport_cel must be set. Each step taken adds
  // an indented "question -> answer" line, and linia is left empty.
  std::string& cel = *drzewo.raport_cel;
  cel += nazwa_linii;
  const przebieg_kreatora p = przebieg(odpowiedzi);
  for (std::uint8_t i = 0; i < p.liczba; ++i) {
    const std::uint8_t krok = p.kroki[i];
    cel += "\r\n";
    cel.append(drzewo.raport_wciecie + 2u, ' ');
    dopisz_jedna_linia(cel, pytanie_kroku(krok));
    cel += " -> ";
    if (krok == KROK_MEDIUM)
      cel += nazwa_medium(odpowiedzi[i]);
    else
      dopisz_jedna_linia(cel, odpowiedz_kroku(krok, odpowiedzi[i]).c_str());
  }
  linia.clear();
  return false;
}

void Par_WybUkl::edycja() {
  U().etykieta = tekst(TEKST_KONFIGURUJ);
}

std::uint8_t Par_WybUkl::zatwierdz() {
  new popup57(uklad, odpowiedzi);
  return 0;
}

std::uint8_t Par_WybUkl::wynik_popup(popup* p) {
  auto* okno = dynamic_cast<popup57*>(p);
  // Unchanged answers or a refused change close the popup and leave the stored answers as they
  // were.
  if (!okno || okno->odpowiedzi_ukonczone() == odpowiedzi) return cd_zamknij;
  if (!zmien_uklad(uklad, okno->rekord)) return cd_zamknij;
  odpowiedzi = okno->odpowiedzi_ukonczone();
  return cd_zamknij_przebuduj;
}
