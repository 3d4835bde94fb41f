// The sett operations that run the device-menu engine: describing elements, hints, events, the
// dialogs, the context menu and the import request.
#include <algorithm>

#include "media/media.h"
#include "parametry/opcja.h"
#include "sett_fp3.h"
#include "silnik/okna.h"
#include "silnik/silnik.h"
#include "teksty/znaki.h"

namespace {

// A dialog row is its element address without the section.
std::uint32_t wiersz(std::uint32_t adres) {
  // The mask keeps the low 24 bits and drops the top byte, so an address 0x3A000105 becomes row
  // 0x000105.
  return adres & 0x00FFFFFF;
}

}  // namespace

popup::popup() {
  // From here on, descriptions, hints and events of this set go to the topmost dialog instead of
  // the tree walk; zdarzenie and wykonaj_kontekst notice that an act opened a dialog by the stack
  // having grown.
  U().stos_popup.push_back(this);
}

context::context(const char* tytul) {
  sett_fp3& u = U();
  // A context replaced while one of its items runs is deleted when that item ends.
  if (u.kontekst != u.wykonywany_kontekst) delete u.kontekst;
  u.kontekst = this;
  // A null title gives an empty first entry, so entry n still lines up with item n of wykonaj.
  u.lista.assign(1, tytul ? tytul : "");
}

open_file::open_file(std::uint32_t r, Par* ch, popup* kr)
    : rodzaj(r), charakterystyka(ch), kreator(kr) {
  sett_fp3& u = U();
  // At most one import request is held; deleting a null pointer does nothing.
  delete u.import;
  u.import = this;
}

std::string sett_fp3::opis_elementu(std::uint32_t adres, std::uint8_t& flagi) {
  // Each entry point makes this set the current one before anything reads the current set.
  biezace_ustawienia = this;
  flagi_elm = FLAGI_OPISU;
  lista.clear();
  elementy.clear();
  etykieta.clear();
  wartosc_tekst.clear();
  jednostka.clear();
  // All outputs are reset first, so a row or element that sets nothing is described with empty
  // texts, no choices, the default flags and index 255.
  wybrany_indeks = 255;
  if (!stos_popup.empty()) {
    stos_popup.back()->opis_wiersza(wiersz(adres));
  } else {
    polecenie = POLECENIE_OPISZ;
    obsluz_adres(adres);
  }
  // The walk works in device bytes; the texts are converted only once it has finished.
  tekst_do_windows(etykieta, TK_OPIS);
  tekst_do_windows(wartosc_tekst, TK_OPIS);
  tekst_do_windows(jednostka, TK_OPIS);
  for (std::string& t : lista) tekst_do_windows(t, TK_OPIS);
  flagi = flagi_elm;
  return etykieta;
}

std::vector<std::string> sett_fp3::lista_wyboru(std::uint8_t& indeks) {
  biezace_ustawienia = this;
  // No walk runs here: the getters hand back what the last description or event left in the
  // fields.
  indeks = wybrany_indeks;
  return lista;
}

std::string sett_fp3::wartosc() {
  biezace_ustawienia = this;
  return wartosc_tekst;
}

std::string sett_fp3::wartosc_jednostka(std::string& jedn) {
  biezace_ustawienia = this;
  jedn = jednostka;
  return wartosc_tekst;
}

std::string sett_fp3::wartosc_zaznaczenie(int& dlugosc, int& poczatek) {
  biezace_ustawienia = this;
  dlugosc = dlugosc_zaznaczenia;
  poczatek = poczatek_zaznaczenia;
  return wartosc_tekst;
}

bajty sett_fp3::lista_elementow() {
  biezace_ustawienia = this;
  return elementy;
}

std::string sett_fp3::podpowiedz(std::uint32_t adres) {
  biezace_ustawienia = this;
  etykieta.clear();
  if (!stos_popup.empty()) {
    stos_popup.back()->podpowiedz(wiersz(adres));
  } else {
    polecenie = POLECENIE_PODPOWIEDZ;
    obsluz_adres(adres);
  }
  return tekst_windows(etykieta, TK_PODPOWIEDZ);
}

std::uint8_t sett_fp3::zdarzenie(std::uint32_t adres) {
  biezace_ustawienia = this;
  // Of the old flags only the other-button bit is kept, which klik and klik_lcd set just before
  // calling.
  flagi_elm &= FLAGA_INNY_PRZYCISK;
  const std::size_t okna = stos_popup.size();
  // A pending menu or import request lives only until the next event, so any present after the act
  // was made by this act.
  delete kontekst;
  kontekst = nullptr;
  delete import;
  import = nullptr;

  if (okna) {
    polecenie = stos_popup.back()->akcja(wiersz(adres));
    if (polecenie == cd_zamknij) {
      popup* koniec = stos_popup.back();
      // Closing the last dialog hands its result to the element that opened it; closing a nested
      // one asks the dialog below it to refresh.
      if (stos_popup.size() == 1) {
        // The element that opened the dialog takes its result.
        polecenie = POLECENIE_WYNIK_OKNA;
        obsluz_adres(koniec->adres);
      } else {
        polecenie = cd_zamknij_odswiez;
      }
      // The walk may have closed dialogs itself: only this one is removed here.
      const auto it = std::find(stos_popup.begin(), stos_popup.end(), koniec);
      if (it != stos_popup.end()) {
        stos_popup.erase(it);
        delete koniec;
      }
    }
  } else {
    polecenie = POLECENIE_WYKONAJ;
    obsluz_adres(adres);
  }

  // Results are tried in this order: a new dialog (its type, 57-63), then the menu, then the
  // import request. The change is stored only when none of them is pending.
  if (stos_popup.size() > okna) {
    stos_popup.back()->adres = adres;
    return stos_popup.back()->typ();
  }
  if (kontekst) {
    kontekst->adres = adres;
    // The converted menu is kept in the context, because later descriptions reuse lista.
    for (std::string& t : lista) tekst_do_windows(t, TK_OPIS);
    kontekst->menu = lista;
    return cd_menu;
  }
  if (import) return cd_plik;
  zapamietaj_zmiane();
  return polecenie;
}

std::uint8_t wykonaj_kontekst(sett_fp3& u, std::uint8_t n) {
  context* k = u.kontekst;
  if (!k) return 0;
  const std::size_t okna = u.stos_popup.size();
  const open_file* import = u.import;
  // While it is marked as running, a context constructed by its own item does not delete it.
  u.wykonywany_kontekst = k;
  const std::uint8_t wynik = k->wykonaj(n);
  u.wykonywany_kontekst = nullptr;
  // The address is read before the context may be deleted.
  const std::uint32_t adres = k->adres;
  if (u.kontekst != k) delete k;

  if (u.stos_popup.size() > okna) {
    u.stos_popup.back()->adres = adres;
    return u.stos_popup.back()->typ();
  }
  // Only a request made by this item counts, not the one that was already pending.
  if (u.import && u.import != import) return cd_plik;
  u.zapamietaj_zmiane();
  return wynik;
}

std::uint8_t sett_fp3::klik(std::uint32_t adres, bool inny_przycisk) {
  // Only the other-button bit changes; the other flags stay.
  flagi_elm = inny_przycisk ? std::uint8_t(flagi_elm | FLAGA_INNY_PRZYCISK)
                            : std::uint8_t(flagi_elm & ~FLAGA_INNY_PRZYCISK);
  return zdarzenie(adres);
}

std::uint8_t sett_fp3::nacisnij(std::uint32_t adres) {
  return zdarzenie(adres);
}

std::uint8_t sett_fp3::wybierz(std::uint32_t adres, std::uint8_t indeks) {
  wybrany_indeks = indeks;
  return zdarzenie(adres);
}

std::uint8_t sett_fp3::wpisz(std::uint32_t adres, const std::string& tekst, int dlugosc,
                             int poczatek) {
  dlugosc_zaznaczenia = dlugosc;
  poczatek_zaznaczenia = poczatek;
  // The converted text lives in the member, so wpisany_tekst stays valid for the whole event; it
  // is cleared afterwards, so no later event sees it.
  wpisany = tekst_windows(tekst, TK_WPISANY);
  wpisany_tekst = wpisany.c_str();
  const std::uint8_t wynik = zdarzenie(adres);
  wpisany_tekst = nullptr;
  return wynik;
}

std::uint8_t sett_fp3::klik_lcd(std::uint32_t adres, bool inny_przycisk, std::uint8_t x,
                                std::uint8_t y) {
  flagi_elm = inny_przycisk ? std::uint8_t(flagi_elm | FLAGA_INNY_PRZYCISK)
                            : std::uint8_t(flagi_elm & ~FLAGA_INNY_PRZYCISK);
  x_lcd = x;
  y_lcd = y;
  return zdarzenie(adres);
}

std::uint8_t sett_fp3::importuj(const bajty& plik) {
  // The file's numbers are read in the units of this set.
  biezace_ustawienia = this;
  return importuj_rekord(*this, plik);
}

std::vector<std::string> sett_fp3::menu_kontekstowe() {
  biezace_ustawienia = this;
  // An empty list when no menu is pending.
  return kontekst ? kontekst->menu : std::vector<std::string>();
}
