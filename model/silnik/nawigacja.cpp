// The device menu as screen groups, pages and items: the lists they are built from, the
// sections and tool-bar states they show, the wizard of a new set and the place history.
#include <algorithm>
#include <cstring>

#include "drzewo/param.h"
#include "drzewo/stan_drzewa.h"
#include "parametry/opcja.h"
#include "progi/progi.h"
#include "przekazniki/przekazniki.h"
#include "sett_fp3.h"
#include "silnik/okna.h"
#include "silnik/silnik.h"
#include "teksty/napisy.h"
#include "uklady/wartosci_ukladu.h"
#include "wyjscia/port_rs.h"

namespace {

constexpr std::uint8_t NAJWYZSZA_POZYCJA = 61;

// The pages a group has: the systems A, B, C in group 2; the six applications in 3 and 7.
std::uint8_t ostatnia_strona(std::uint8_t grupa) {
  // Returns the highest page index of a group; 0 means the group has a single page, so group 2
  // pages run 0 to 2 and groups 3 and 7 run 0 to 5. przesun_krok uses this to decide when a step
  // leaves the group.
  switch (grupa) {
    case 2:
      return 2;
    case 3:
    case 7:
      return 5;
    default:
      return 0;
  }
}

bool ma_strony(std::uint8_t grupa) {
  return ostatnia_strona(grupa) > 0;
}

// Totaliser numbering by a value's place among its system's 18: the flows and powers carry
// totalisers, everything else shares slot 0.
std::uint8_t miejsce_sumatora(std::uint8_t miejsce) {
  // Places 0-3 keep their number and places 9-11 become 4-6, so a system has 7 slots (0-6), which
  // is why odswiez_listy multiplies by 7. For example, place 10 gives slot 5 and place 5 gives
  // slot 0.
  if (miejsce <= 3) return miejsce;
  if (miejsce >= 9 && miejsce <= 11) return std::uint8_t(miejsce - 5);
  return 0;
}

bool w_uzyciu(std::uint8_t v) {
  return (cechy_wartosci(v) & 3) != 0;
}

// Rows of at most `szerokosc` entries.
void dopisz_w_wierszach(std::vector<bajty>& wiersze, bajty& wiersz, std::uint8_t b,
                        std::size_t szerokosc) {
  // Once the row reaches the width it is moved into wiersze and cleared, so with width 8 the ninth
  // entry opens a new row. The clear is needed because a moved-from vector is left in an
  // unspecified state.
  wiersz.push_back(b);
  if (wiersz.size() == szerokosc) {
    wiersze.push_back(std::move(wiersz));
    wiersz.clear();
  }
}
void zamknij_wiersz(std::vector<bajty>& wiersze, bajty& wiersz) {
  // Flushes a partly filled row, so the last row of a page is never lost and never mixed with the
  // next page's entries; an empty row adds nothing.
  if (!wiersz.empty()) wiersze.push_back(std::move(wiersz));
  wiersz.clear();
}

// A child of main system s that exists and whose line is shown.
Par* dziecko_ukladu(sett_fp3& u, std::uint8_t s, std::uint8_t k) {
  auto* uklady = dynamic_cast<Par_Gr*>(u.korzen->dziecko(Param::UKLADY_GLOWNE));
  auto* uklad = uklady ? dynamic_cast<Par_Gr*>(uklady->dziecko(s)) : nullptr;
  if (!uklad || !uklad->dziecko(k)) return nullptr;
  // widoczna and stan are evaluated with drzewo.biezacy_uklad set to s and then restored, so the
  // caller's system selection is left as it was.
  const std::uint8_t poprzedni = drzewo.biezacy_uklad;
  drzewo.biezacy_uklad = s;
  const bool pokazana = uklad->widoczna(k) && uklad->pozycje[k]->stan() != 0;
  drzewo.biezacy_uklad = poprzedni;
  return pokazana ? uklad->dziecko(k) : nullptr;
}

// The sections of a system's settings screen.
bajty sekcje_ukladu(sett_fp3& u) {
  // Pages above 2 fall back to system 0. The first section follows the medium code: 0 gives 24,
  // 1-9 give 25, 10-13 give 26 and anything higher gives 27; for example, medium 11 gives 26.
  const std::uint8_t s = u.strona <= 2 ? u.strona : 0;
  const std::uint8_t m = kod_medium(s);
  bajty sekcje{std::uint8_t(m == 0 ? 24 : m <= 9 ? 25 : m <= 13 ? 26 : 27)};
  // Flow elements KOBA and TARVEN have their own screen.
  auto element = [](Par* e, std::uint8_t zwykly, std::uint8_t kryza) {
    return opcja_dziecka(dynamic_cast<Par_Gr*>(e), 0) < 2 ? kryza : zwykly;
  };
  if (dziecko_ukladu(u, s, 1)) sekcje.push_back(29);
  if (Par* e = dziecko_ukladu(u, s, 2)) sekcje.push_back(element(e, 28, 45));
  if (dziecko_ukladu(u, s, 3)) sekcje.push_back(31);
  if (Par* e = dziecko_ukladu(u, s, 4)) sekcje.push_back(element(e, 30, 46));
  // The last section, 32, is offered only outside the wizard.
  if (!u.tryb_kreatora) sekcje.push_back(32);
  return sekcje;
}

// The sections of value i's screen.
bajty sekcje_wartosci(std::uint8_t i) {
  bajty sekcje{33};
  const bool dodatkowa = i >= PIERWSZA_DODATKOWA;
  // Bit 2 of the features gives section 36. Otherwise a measurement kind gives 34, or 37 for a
  // value at or past PIERWSZA_DODATKOWA, and no kind gives 35 or 38. Thresholds and totalisers
  // each add one more section.
  if (cechy_wartosci(i) & 4)
    sekcje.push_back(36);
  else if (rodzaj_pomiaru(i) != 0)
    sekcje.push_back(dodatkowa ? 37 : 34);
  else
    sekcje.push_back(dodatkowa ? 38 : 35);
  if (progi_wartosci(i)) sekcje.push_back(39);
  if (sumatory_wartosci(i)) sekcje.push_back(40);
  return sekcje;
}

bool na_liscie(const bajty& lista, std::uint8_t v) {
  return std::find(lista.begin(), lista.end(), v) != lista.end();
}

// A wizard step with nothing to set is passed over.
bool krok_pomijany(const sett_fp3& u) {
  const std::uint8_t g = u.grupa_ekranow;
  // A paged group's step is skipped when its page is out of range or lists no values. Group 9 is
  // always skipped, and groups 4, 5 and 6 are skipped when there is nothing of theirs to set.
  if (ma_strony(g) && (u.strona >= LICZBA_STRON || u.listy.wartosci[u.strona].empty())) return true;
  switch (g) {
    case 4:
      return u.listy.wartosci_wejsc.empty();
    case 5:
      return !wyjscie_pk_w_uzyciu();
    case 6:
      return u.listy.razem == 0;
    case 9:
      return true;
    default:
      return false;
  }
}

// One step of the wizard forward or back, skipping nothing; false at either end.
bool przesun_krok(sett_fp3& u, bool dalej) {
  if (u.strona >= LICZBA_STRON) u.strona = 0;
  const bajty& lista = u.listy.wartosci[u.strona];
  // In group 3 the step first walks through the values of the current page. Only past the first or
  // last value does it move to another page or group.
  if (u.grupa_ekranow == 3 && !lista.empty()) {
    const auto it = std::find(lista.begin(), lista.end(), u.pozycja);
    if (dalej && it != lista.end() && it + 1 != lista.end()) {
      u.pozycja = *(it + 1);
      return true;
    }
    if (!dalej && it != lista.end() && it != lista.begin()) {
      u.pozycja = *(it - 1);
      return true;
    }
  }
  if (dalej) {
    if (u.strona < ostatnia_strona(u.grupa_ekranow)) {
      ++u.strona;
    } else {
      if (u.grupa_ekranow >= OSTATNI_KROK) return false;
      ++u.grupa_ekranow;
      u.strona = 0;
    }
  } else {
    if (u.strona > 0) {
      --u.strona;
    } else {
      if (u.grupa_ekranow == 0) return false;
      --u.grupa_ekranow;
      u.strona = ostatnia_strona(u.grupa_ekranow);
    }
  }
  // The lists depend on the group, since groups 2 and 3 list every value, so they are rebuilt
  // before the new page's list is read.
  u.odswiez_listy();
  const bajty& nowa = u.listy.wartosci[u.strona];
  if (u.grupa_ekranow == 3 && !nowa.empty()) u.pozycja = dalej ? nowa.front() : nowa.back();
  return true;
}

std::uint8_t krok_kreatora(sett_fp3& u, bool dalej) {
  const miejsce_ekranu start{u.grupa_ekranow, u.strona, u.pozycja};
  // Steps are repeated until one is not skipped. If the end is reached first, the start place is
  // restored and 0 tells the caller nothing needs rebuilding.
  do {
    if (!przesun_krok(u, dalej)) {
      // Nothing further that way: the step stays where it was.
      u.grupa_ekranow = start.grupa;
      u.strona = start.strona;
      u.pozycja = start.pozycja;
      u.odswiez_listy();
      return 0;
    }
  } while (krok_pomijany(u));
  return cd_przebuduj;
}

std::uint8_t w_historii(sett_fp3& u, bool naprzod) {
  // Each counter holds the steps still available in its direction, and a move shifts one step from
  // one counter to the other. The same refresh, correct, refresh order as idz_do is used because
  // the restored place may no longer exist.
  std::uint8_t& licznik = naprzod ? u.licznik_naprzod : u.licznik_wstecz;
  if (licznik == 0) return 0;
  --licznik;
  if (naprzod) {
    ++u.licznik_wstecz;
    ++u.pozycja_historii;
  } else {
    ++u.licznik_naprzod;
    --u.pozycja_historii;
  }
  const miejsce_ekranu& m = u.historia[u.pozycja_historii];
  u.grupa_ekranow = m.grupa;
  u.strona = m.strona;
  u.pozycja = m.pozycja;
  u.odswiez_listy();
  u.popraw_pozycje();
  u.odswiez_listy();
  return cd_przebuduj;
}

}  // namespace

bajty sett_fp3::lista_sekcji() {
  biezace_ustawienia = this;
  switch (grupa_ekranow) {
    case 0:
      return {20};
    case 1:
      return {22};
    case 2:
      return sekcje_ukladu(*this);
    case 3:
      return sekcje_wartosci(pozycja);
    case 4:
      return {41, 42};
    case 5:
      return {50};
    case 6:
      return {52};
    case 7:
      return {53};
    case 8:
      return {54};
    case 9:
      return {49};
    case 10:
      return {55};
    case 11:
      return {56};
    default:
      return {};
  }
}

bajty sett_fp3::stan_przyciskow(std::uint8_t& tryb) {
  biezace_ustawienia = this;
  enum : std::uint8_t { WLACZONY = 0, WYLACZONY = 1, WCISNIETY = 2 };
  if (tryb_kreatora) {
    tryb = 0;
    // In the wizard there are three buttons: back is disabled on group 0, forward is disabled on
    // the last step and the third is always enabled.
    return {std::uint8_t(grupa_ekranow == 0 ? WYLACZONY : WLACZONY),
            std::uint8_t(grupa_ekranow >= OSTATNI_KROK ? WYLACZONY : WLACZONY), WLACZONY};
  }
  tryb = 1;
  bajty stany{std::uint8_t(licznik_cofniec ? WLACZONY : WYLACZONY),
              std::uint8_t(licznik_ponowien ? WLACZONY : WYLACZONY),
              std::uint8_t(licznik_wstecz ? WLACZONY : WYLACZONY),
              std::uint8_t(licznik_naprzod ? WLACZONY : WYLACZONY)};
  // After the four history buttons comes one button per group from 1 upward, which is why group g
  // sits at index 3 + g.
  for (std::uint8_t g = 1; g < LICZBA_GRUP; ++g)
    stany.push_back(g == grupa_ekranow ? WCISNIETY : WLACZONY);
  auto grupa = [&](std::uint8_t g) -> std::uint8_t& { return stany[3 + g]; };
  // With no values at all groups 3, 6 and 7 are disabled, with no input values group 4 is
  // disabled, and without an SMS port group 9 is disabled.
  if (listy.razem == 0) grupa(3) = grupa(6) = grupa(7) = WYLACZONY;
  if (listy.wartosci_wejsc.empty()) grupa(4) = WYLACZONY;
  if (!port_sms()) grupa(9) = WYLACZONY;
  return stany;
}

void sett_fp3::odswiez_listy() {
  biezace_ustawienia = this;
  listy_silnika& l = listy;
  // Every list is rebuilt from empty. Page k first gets system k's 18 values (18k to 18k+17, for k
  // below 3) and then the extra values; wlasne[k] counts the first part, which element_listy uses
  // to split the list.
  l = listy_silnika();
  // On the systems' and values' screens every value of a system is listed, used or not.
  const bool kazda = grupa_ekranow == 2 || grupa_ekranow == 3;
  for (std::uint8_t k = 0; k < LICZBA_STRON; ++k) {
    bajty& lista = l.wartosci[k];
    auto dodaj = [&](std::uint8_t v) {
      if (uklad_wartosci(v) == k && (kazda || w_uzyciu(v))) lista.push_back(v);
    };
    if (k < 3)
      for (std::uint8_t p = 0; p < 18; ++p) dodaj(std::uint8_t(18 * k + p));
    l.wlasne[k] = std::uint8_t(lista.size());
    for (std::uint8_t p = 0; p < LICZBA_WARTOSCI - PIERWSZA_DODATKOWA; ++p)
      dodaj(dodatkowa_wartosc(p));
    l.razem += int(lista.size());
  }

  for (std::uint8_t k = 0; k < LICZBA_STRON; ++k) {
    bajty siatka, kody, ekran;
    for (std::uint8_t v : l.wartosci[k])
      if (w_uzyciu(v)) dopisz_w_wierszach(l.siatka, siatka, v, 8);
    zamknij_wiersz(l.siatka, siatka);

    for (std::uint8_t v : l.wartosci[k]) {
      const std::uint8_t maska = maska_sumatorow(v);
      for (std::uint8_t t = 0; t < 4; ++t) {
        if (!(maska >> t & 1)) continue;
        // For a system value the code is 4*(7k + slot) + t, and for an extra value it is 4*(v -
        // 33) + t. For example, on page 1 value 27 is place 9, slot 4, so its code is 44 + t.
        const std::uint8_t kod = v < PIERWSZA_DODATKOWA
                                     ? std::uint8_t(4 * (7 * k + miejsce_sumatora(v % 18)) + t)
                                     : std::uint8_t(4 * (v - 33) + t);
        dopisz_w_wierszach(l.kody_sumatorow[k], kody, kod, 7);
        if (k == strona) {
          const std::uint8_t miejsce = v < PIERWSZA_DODATKOWA ? v % 18 : std::uint8_t(v - 36);
          // The tile code is place + 32t + 32, so kafelek recovers the place with %32 and t with
          // /32 - 1. For example, place 9 with t = 1 gives 73.
          dopisz_w_wierszach(l.elementy_ekranu, ekran, std::uint8_t(miejsce + 32 * t + 32), 14);
        }
        if (w_uzyciu(v)) l.pary_sumatorow.emplace_back(v, t);
      }
    }
    zamknij_wiersz(l.kody_sumatorow[k], kody);
    zamknij_wiersz(l.elementy_ekranu, ekran);
  }
  // The pair list always ends with (255, 0), even when no totaliser is in use.
  l.pary_sumatorow.emplace_back(255, 0);
  // The chosen tile belongs to group 7's tiles, so it is kept only while that group is shown.
  if (grupa_ekranow != 7) wybrany_element = 0;

  for (std::uint8_t v = 0; v < LICZBA_WARTOSCI; ++v)
    if (rodzaj_pomiaru(v) != 0) l.wartosci_wejsc.push_back(v);

  std::vector<para_tekstu> nazwy;
  for (std::size_t n = 0; n < uzytkownicy.size(); ++n) {
    const char* nazwa = uzytkownicy[n].nazwa;
    if (nazwa[0])
      nazwy.emplace_back(std::string(nazwa, strnlen(nazwa, sizeof uzytkownicy[n].nazwa)),
                         int(n + 1));
  }
  sortuj_teksty(nazwy);
  for (const para_tekstu& p : nazwy) l.uzytkownicy.push_back(std::uint8_t(p.second));
  l.uzytkownicy.push_back(0);
}

void sett_fp3::popraw_pozycje() {
  if (grupa_ekranow >= LICZBA_GRUP) grupa_ekranow = 1;
  // Places above NAJWYZSZA_POZYCJA reset to 0.
  if (pozycja > NAJWYZSZA_POZYCJA) pozycja = 0;
  if (strona >= LICZBA_STRON) strona = 0;
  if (grupa_ekranow == 2 && strona > 2) strona = 0;
  if (grupa_ekranow == 3 || grupa_ekranow == 7) {
    // The first page from here on that has values; with none anywhere the page stays.
    for (std::uint8_t n = 0; n < LICZBA_STRON; ++n) {
      // The search wraps around from the current page, so with values only on page 0 and the
      // current page 4 it still ends on page 0.
      const std::uint8_t s = std::uint8_t((strona + n) % LICZBA_STRON);
      if (!listy.wartosci[s].empty()) {
        strona = s;
        break;
      }
    }
  }
  const bajty& lista = listy.wartosci[strona];
  // In group 3 the position must be one of the page's values, otherwise it becomes the first of
  // them.
  if (grupa_ekranow == 3 && !lista.empty() && !na_liscie(lista, pozycja)) pozycja = lista.front();
}

std::uint8_t sett_fp3::idz_do(std::uint8_t grupa, std::uint8_t str, std::uint8_t poz) {
  // 255 leaves that part of the place unchanged.
  if (grupa != 255) grupa_ekranow = grupa;
  if (str != 255) strona = str;
  if (poz != 255) pozycja = poz;
  // The lists of the group being entered decide which pages and items exist there.
  odswiez_listy();
  popraw_pozycje();
  odswiez_listy();
  const miejsce_ekranu tu{grupa_ekranow, strona, pozycja};
  // A place equal to the current history entry is not recorded and returns 0. A new entry drops
  // the forward history, and the back counter stops at 255.
  if (tu == historia[pozycja_historii]) return 0;
  historia[++pozycja_historii] = tu;
  if (licznik_wstecz < 255) ++licznik_wstecz;
  licznik_naprzod = 0;
  return cd_przebuduj;
}

void sett_fp3::zakoncz_kreator() {
  tryb_kreatora = 0;
  grupa_ekranow = 1;
  strona = pozycja = 0;
  pozycja_historii = 0;
  // Leaving the wizard starts a fresh history that holds only group 1, page 0, position 0.
  historia[0] = {grupa_ekranow, strona, pozycja};
  licznik_wstecz = licznik_naprzod = 0;
  odswiez_listy();
}

std::uint8_t sett_fp3::komenda(std::uint8_t kod) {
  biezace_ustawienia = this;
  if (kod == KOM_ZAMKNIJ_OKNO) {
    // Closing a window pops the top dialog and deletes it. With no dialog open, 0 is returned.
    if (stos_popup.empty()) return 0;
    popup* p = stos_popup.back();
    stos_popup.pop_back();
    delete p;
    return cd_zamknij;
  }
  if (kod >= KOM_KONTEKST) return wykonaj_kontekst(*this, std::uint8_t(kod - KOM_KONTEKST));
  if (tryb_kreatora) {
    if (kod == KOM_KREATOR_KONIEC) {
      zakoncz_kreator();
      return cd_przebuduj;
    }
    // In the wizard, every code other than the end and back commands steps forward.
    return krok_kreatora(*this, kod != KOM_KREATOR_WSTECZ);
  }
  switch (kod) {
    case KOM_COFNIJ:
      return cofnij_zmiane(*this);
    case KOM_PONOW:
      return ponow_zmiane(*this);
    case KOM_WSTECZ:
      return w_historii(*this, false);
    case KOM_NAPRZOD:
      return w_historii(*this, true);
    default:
      // Screen groups 1-11; there are no others.
      if (kod - KOM_GRUPA >= LICZBA_GRUP) return 0;
      return idz_do(std::uint8_t(kod - KOM_GRUPA), 255, 255);
  }
}
