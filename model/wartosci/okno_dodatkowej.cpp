/*
 * Runs the dialog for a freshly placed additional value by driving the settings tree. Each row
 * maps, through the wiersze table, to a menu path and edit mode, and the tree root then describes
 * or performs that item. Rows 3-12 follow the table. Row 11 is the add button, which is handled
 * here. Rows limited to computed or to measured values are hidden according to the value's
 * measurement kind. The constructor points the set at the value. The destructor restores the
 * current snapshot unless the add button accepted the value, which needs a non-empty symbol.
 */
#include "wartosci/okno_dodatkowej.h"

#include <algorithm>

#include "drzewo/param.h"
#include "parametry/opcja.h"
#include "parametry/symbol.h"
#include "sett_fp3.h"
#include "silnik/silnik.h"
#include "teksty/komunikaty.h"
#include "wartosci/kanal_d.h"
#include "wartosci/menu_dodatkowych.h"

namespace {

constexpr int TEKST_DODAJ_DO_APLIKACJI = 430, TEKST_NAJPIERW_SYMBOL = 431;
// Item number of the additional-values menu inside a main system's menu and inside an auxiliary
// application's menu.
constexpr std::uint8_t POZYCJA_DODATKOWYCH_UKLADU_GLOWNEGO = 15, POZYCJA_DODATKOWYCH_APLIKACJI = 0;
constexpr std::uint8_t TRYB_WEWNETRZNY = 255;

struct wiersz_okna {
  std::uint8_t pozycja;  // item of the value; 255: the input assignment of the root
  std::uint8_t tryb;
  // Which values show the row: any, computed only, or measured only.
  enum : std::uint8_t { ZAWSZE, OBLICZANA, MIERZONA } kiedy;
};
constexpr std::uint8_t PRZYPISANIE_WEJSCIA = 255;
// Dialog rows below 3 have no entry; row w uses wiersze[w - 3], so row 11 is the button entry.
constexpr std::uint8_t PIERWSZY_WIERSZ = 3;
constexpr wiersz_okna wiersze[] = {
    {Par_KanD::OPIS, TRYB_POKAZ, wiersz_okna::ZAWSZE},
    {Par_KanD::SYMBOL, TRYB_POKAZ, wiersz_okna::ZAWSZE},
    {Par_KanD::TYP, TRYB_LISTA, wiersz_okna::ZAWSZE},
    {Par_KanD::IGNORUJ_JEDNOSTKI, TRYB_LISTA, wiersz_okna::OBLICZANA},
    {Par_KanD::FORMULA, TRYB_POKAZ, wiersz_okna::OBLICZANA},
    {Par_KanD::FORMULA, TRYB_LISTA, wiersz_okna::OBLICZANA},
    {Par_KanD::JEDNOSTKA, TRYB_LISTA, wiersz_okna::ZAWSZE},
    {PRZYPISANIE_WEJSCIA, TRYB_WEWNETRZNY, wiersz_okna::MIERZONA},
    {0, 0, wiersz_okna::ZAWSZE},  // the "ADD TO THE APPLICATION" button
    {Par_KanD::JEDNOSTKA, TRYB_POKAZ, wiersz_okna::ZAWSZE},
};

Par_KanD* wartosc(std::uint8_t numer) {
  Par_MKanD* m = U().m_kan_d;
  return m ? m->wartosc(numer) : nullptr;
}

}  // namespace

popup58::popup58(std::uint8_t u, std::uint8_t n) : uklad(u), numer(n) {
  U().pozycja = std::uint8_t(PIERWSZA_DODATKOWA + n);
}

popup58::~popup58() {
  // A value that was not added leaves no trace; a set being destroyed has nothing to restore.
  if (!przyjete && biezace_ustawienia && !U().niszczony) przywroc_biezaca_migawke(U());
}

bool popup58::ustaw_wiersz(std::uint8_t w) {
  Par_KanD* kan = wartosc(numer);
  // Rows below 3 or past the table's ten entries are not shown.
  if (!kan || w < PIERWSZY_WIERSZ || w - PIERWSZY_WIERSZ >= std::ssize(wiersze)) return false;
  const wiersz_okna& r = wiersze[w - PIERWSZY_WIERSZ];
  const bool obliczana = kan->rodzaj_pomiaru() == POMIAR_OBLICZANY;
  if ((r.kiedy == wiersz_okna::OBLICZANA && !obliczana) ||
      (r.kiedy == wiersz_okna::MIERZONA && obliczana))
    return false;
  sett_fp3& u = U();
  // Every path byte not written below stays 255; the paths use five bytes or one.
  std::fill(std::begin(u.sciezka_menu), std::end(u.sciezka_menu), 255);
  u.tryb_edycji = r.tryb;
  if (r.pozycja == PRZYPISANIE_WEJSCIA) {
    // Measured values show the root's input assignment instead of an item of the value.
    u.sciezka_menu[0] = Param::PRZYPISANIE;
  } else if (uklad < 3) {
    const std::uint8_t s[] = {Param::UKLADY_GLOWNE, uklad, POZYCJA_DODATKOWYCH_UKLADU_GLOWNEGO,
                              numer, r.pozycja};
    std::copy(std::begin(s), std::end(s), u.sciezka_menu);
  } else {
    const std::uint8_t s[] = {Param::UKLADY_POM, std::uint8_t(uklad - 3),
                              POZYCJA_DODATKOWYCH_APLIKACJI, numer, r.pozycja};
    std::copy(std::begin(s), std::end(s), u.sciezka_menu);
  }
  return true;
}

void popup58::opis_wiersza(std::uint32_t wiersz) {
  sett_fp3& u = U();
  const std::uint8_t w = std::uint8_t(wiersz);
  if (w == WIERSZ_DODAJ) {
    u.etykieta = tekst(TEKST_DODAJ_DO_APLIKACJI);
    return;
  }
  if (!ustaw_wiersz(w)) {
    // A hidden row reports flagi_elm 0 and no description.
    u.flagi_elm = 0;
    return;
  }
  u.polecenie = POLECENIE_OPISZ;
  u.korzen->obsluz();
}

std::uint8_t popup58::akcja(std::uint32_t wiersz) {
  sett_fp3& u = U();
  const std::uint8_t w = std::uint8_t(wiersz);
  if (w == WIERSZ_DODAJ) {
    Par_KanD* kan = wartosc(numer);
    // A value without a symbol cannot be added: the dialog stays open with a message.
    if (kan && !kan->symbol().empty()) {
      przyjete = true;
      return cd_zamknij;
    }
    komunikat_urzadzenia(tekst(TEKST_NAJPIERW_SYMBOL), KOMUNIKAT_OK);
    return cd_odswiez;
  }
  if (!ustaw_wiersz(w)) return cd_odswiez;
  u.polecenie = POLECENIE_WYKONAJ;
  // A non-zero result from the root gives cd_odswiez_ramke instead of cd_odswiez.
  return u.korzen->obsluz() ? cd_odswiez_ramke : cd_odswiez;
}

void nowe_okno_dodatkowej(std::uint8_t uklad, std::uint8_t numer) {
  new popup58(uklad, numer);
}
