// Undo and redo over a ring of 16 snapshots, and what "changed since the last save" means.
#include <algorithm>

#include "drzewo/stan_drzewa.h"
#include "parametry/opcja.h"
#include "plik/plik_ustawien.h"
#include "sett_fp3.h"
#include "silnik/silnik.h"

namespace {

migawka& biezaca(sett_fp3& u) {
  return u.migawki[u.pozycja_migawki % LICZBA_MIGAWEK];
}

void przywroc(sett_fp3& u, const migawka& m) {
  if (!m.zapisana()) return;
  const auto przed = u.obraz_ustawien;
  std::copy(m.obraz.begin(), m.obraz.end(), u.obraz_ustawien.begin());
  // Past the restored records the memory ends, as it does after loading a file.
  const bajty& media = m.pamiec();
  std::copy(media.begin(), media.end(), u.pamiec_mediow.begin());
  std::fill(u.pamiec_mediow.begin() + std::ptrdiff_t(media.size()), u.pamiec_mediow.end(), 0);
  u.dlugosc_mediow = std::uint32_t(media.size());
  rozpakuj_uzytkownikow(u, m.uzytkownicy.data());
  drzewo.obraz_przed = przed.data();
  u.powiaz_drzewo();
  drzewo.obraz_przed = nullptr;
  u.odswiez_listy();
}

}  // namespace

migawka sett_fp3::stan_ustawien() const {
  migawka m;
  // The checksum is written into the image's last bytes when saving; it is not a setting.
  m.obraz.assign(obraz_ustawien.begin(), obraz_ustawien.end() - ROZMIAR_SUMY_OBRAZU);
  const std::size_t dlugosc = std::min<std::size_t>(dlugosc_mediow, pamiec_mediow.size());
  const auto poczatek = pamiec_mediow.begin(), koniec = poczatek + std::ptrdiff_t(dlugosc);
  // Most changes leave the memory as the current snapshot holds it.
  const auto& obecna = migawki[pozycja_migawki % LICZBA_MIGAWEK].media;
  if (obecna && std::equal(poczatek, koniec, obecna->begin(), obecna->end()))
    m.media = obecna;
  else
    m.media = std::make_shared<const bajty>(poczatek, koniec);
  const auto blok = pakuj_uzytkownikow(*this);
  m.uzytkownicy.assign(blok.begin(), blok.end());
  m.miejsce = {grupa_ekranow, strona, pozycja};
  return m;
}

void sett_fp3::zeruj_historie() {
  pozycja_migawki = licznik_cofniec = licznik_ponowien = 0;
  licznik_zmian = 0;
  biezaca(*this) = stan_ustawien();
  zapisana = biezaca(*this);
}

void sett_fp3::oznacz_zapisany() {
  licznik_zmian = 0;
  zapisana = stan_ustawien();
}

bool sett_fp3::zmieniony() {
  biezace_ustawienia = this;
  // The counter alone passes through 0 when a change follows an undo made after saving; the
  // content shows it. The counter keeps a change undone by hand a change.
  return licznik_zmian != 0 || !stan_ustawien().ta_sama_tresc(zapisana);
}

void sett_fp3::zapamietaj_zmiane() {
  // A dialog's work is one step when it ends.
  if (!stos_popup.empty()) return;
  migawka teraz = stan_ustawien();
  if (teraz.ta_sama_tresc(biezaca(*this))) return;
  ++licznik_zmian;
  // The wizard builds the starting point of the editor's history, so it keeps one snapshot.
  if (!tryb_kreatora) {
    ++pozycja_migawki;
    if (licznik_cofniec < NAJWIECEJ_COFNIEC) ++licznik_cofniec;
    licznik_ponowien = 0;
  }
  biezaca(*this) = std::move(teraz);
  odswiez_listy();
}

void przywroc_biezaca_migawke(sett_fp3& u) {
  const migawka& m = biezaca(u);
  przywroc(u, m);
  if (m.zapisana()) u.pozycja = m.miejsce.pozycja;
}

std::uint8_t cofnij_zmiane(sett_fp3& u) {
  if (u.licznik_cofniec == 0) return 0;
  // Back to the place where the undone change was made.
  const miejsce_ekranu gdzie = biezaca(u).miejsce;
  --u.pozycja_migawki;
  --u.licznik_cofniec;
  ++u.licznik_ponowien;
  --u.licznik_zmian;
  przywroc(u, biezaca(u));
  u.idz_do(gdzie.grupa, gdzie.strona, gdzie.pozycja);
  return cd_przebuduj;
}

std::uint8_t ponow_zmiane(sett_fp3& u) {
  if (u.licznik_ponowien == 0) return 0;
  ++u.pozycja_migawki;
  ++u.licznik_cofniec;
  --u.licznik_ponowien;
  ++u.licznik_zmian;
  przywroc(u, biezaca(u));
  const miejsce_ekranu gdzie = biezaca(u).miejsce;
  u.idz_do(gdzie.grupa, gdzie.strona, gdzie.pozycja);
  return cd_przebuduj;
}
