// Serving one element address: guide texts, page tabs, the walk through the tree and the
// engine's own answers (value lists, tiles, media, headings, password dialogs).
#include <algorithm>
#include <string>

#include "drzewo/instancje.h"
#include "drzewo/param.h"
#include "media/media.h"
#include "parametry/opcja.h"
#include "sett_fp3.h"
#include "silnik/adresy.h"
#include "silnik/okna.h"
#include "silnik/silnik.h"
#include "teksty/id_tekstow.h"
#include "teksty/teksty.h"
#include "wyjscia/ethernet.h"

namespace {

constexpr char LITERY_STRON[] = "ABCXYZ";
constexpr int TEKST_NAGLOWEK_UKLADU = 267, TEKST_NAGLOWEK_EKRANU = 88,
              TEKST_HASLO_ADMINISTRATORA = 1, TEKST_DODAJ_MEDIUM = 631, TEKST_DODAJ = 632;
constexpr std::uint8_t TYP_HASLA_ADMINISTRATORA = 62, TYP_HASLA_PORTU = 63;
constexpr std::uint8_t SEKCJA_EKRANOW = 53, PP_KAFELKI = 5;

// Guide texts of the screen groups: in the wizard and in the editor (-1: none).
struct przewodnik {
  int kreator, edytor;
};
constexpr przewodnik przewodniki[LICZBA_GRUP] = {
    {742, -1},  {743, 733}, {744, 734}, {735, 735}, {736, 736}, {737, 737},
    {738, 738}, {739, 739}, {740, 740}, {34, 34},   {741, 741}, {732, 732},
};

void zamien_ostatni_znak(std::string& t, std::uint8_t strona) {
  if (!t.empty() && strona < LICZBA_STRON) t.back() = LITERY_STRON[strona];
}

void przewodnik_grupy(sett_fp3& u) {
  const przewodnik& p = przewodniki[u.grupa_ekranow < LICZBA_GRUP ? u.grupa_ekranow : 0];
  const int id = u.tryb_kreatora && p.kreator >= 0 ? p.kreator : p.edytor;
  u.etykieta = id >= 0 ? tekst(id) : "";
}

// The tabs of the page selector: systems A, B, C in group 2, otherwise the pages with values.
std::uint8_t zakladki(sett_fp3& u, const adres_elm& a) {
  if (u.tryb_kreatora) {
    u.flagi_elm = 0;
    return 0;
  }
  bajty strony;
  if (u.grupa_ekranow == 2) {
    for (std::uint8_t s = 0; s < (u.czy_model(1) ? 3 : 2); ++s) strony.push_back(s);
  } else {
    for (std::uint8_t s = 0; s < LICZBA_STRON; ++s)
      if (!u.listy.wartosci[s].empty()) strony.push_back(s);
  }
  if (a.kk == 0) {
    if (u.polecenie == POLECENIE_OPISZ) u.elementy = {std::uint8_t(strony.size())};
    return 0;
  }
  if (a.kk > strony.size()) {
    if (u.polecenie == POLECENIE_OPISZ) u.flagi_elm = 0;
    return 0;
  }
  const std::uint8_t s = strony[a.kk - 1];
  if (u.polecenie == POLECENIE_OPISZ) {
    u.etykieta = std::string(1, LITERY_STRON[s]);
    if (s == u.strona) u.flagi_elm |= FLAGA_WYROZNIONY;
  } else if (u.polecenie == POLECENIE_WYKONAJ) {
    return u.idz_do(255, s, 255);
  }
  return 0;
}

// The group reached from the root by child indexes; aliases stand for their instance group.
Par* dziecko_na_sciezce(Par* korzen, const std::array<std::uint8_t, 10>& sciezka) {
  Par* p = korzen;
  for (std::uint8_t i : sciezka) {
    if (i == 255) break;
    auto* g = dynamic_cast<Par_Gr*>(p);
    if (!g) return nullptr;
    p = g->dziecko(i);
    if (p && p->rodzaj() == RODZAJ_ALIAS) p = static_cast<Par_Wirt*>(p)->grupa();
  }
  return p;
}

// One letter naming the kind of an input or transmitter: the group's first option chooses it.
void litera_rodzaju(sett_fp3& u, const przeklad& p, const char* litery) {
  auto* g = dynamic_cast<Par_Gr*>(dziecko_na_sciezce(u.korzen, p.sciezka));
  if (!g) {
    u.flagi_elm &= std::uint8_t(~FLAGA_AKTYWNY);
    return;
  }
  const std::string l = litery;
  const std::uint8_t o = opcja_dziecka(g, 0);
  if (o < l.size()) u.etykieta = l.substr(o, 1);
}

// An entry of a value list. The selector chooses the page (bits 4-5), the part of its list
// (bits 2-3), how the value is named (bits 0-1) and whether it offers a context (bit 6).
std::uint8_t element_listy(sett_fp3& u, const adres_elm& a, std::uint8_t selektor) {
  const listy_silnika& l = u.listy;
  int strona = u.strona;
  if (selektor & 0x20) strona = (selektor & 0x10) ? a.ii + 2 : a.ii - 1;
  static const bajty pusta;
  const bajty& wartosci = strona >= 0 && strona < LICZBA_STRON ? l.wartosci[strona] : pusta;
  const std::size_t wlasne =
      strona >= 0 && strona < LICZBA_STRON ? l.wlasne[strona] : std::size_t(0);
  const std::uint8_t rodzaj = (selektor >> 2) & 3;

  // The part of the list the selector names: [od, od + ile).
  const bajty& zrodlo = rodzaj == 0 ? l.wartosci_wejsc : wartosci;
  std::size_t od = 0, ile = zrodlo.size();
  if (rodzaj == 1) ile = wlasne;
  if (rodzaj == 2) {
    od = wlasne;
    ile = wartosci.size() - wlasne;
  }

  if (a.kk == 0) {
    if (u.polecenie == POLECENIE_OPISZ) u.elementy = {std::uint8_t(ile)};
    return 0;
  }
  if (a.kk > ile) {
    if (u.polecenie == POLECENIE_OPISZ) u.flagi_elm = 0;
    return 0;
  }
  const std::uint8_t v = zrodlo[od + a.kk - 1];
  const bool kontekst = (selektor & 0x40) && v >= 54;
  if (u.polecenie == POLECENIE_OPISZ) {
    opis_wartosci(v, selektor & 3, BEZ_SUMATORA, u.etykieta);
    if (rodzaj == 3 && v == u.pozycja) u.flagi_elm |= FLAGA_WYROZNIONY;
    if (u.tryb_kreatora && !kontekst) u.flagi_elm &= std::uint8_t(~FLAGA_AKTYWNY);
    return 0;
  }
  if (u.polecenie != POLECENIE_WYKONAJ) return 0;
  if (u.flagi_elm & FLAGA_INNY_PRZYCISK) {
    if (kontekst) kontekst_wartosci(v);
    return 0;
  }
  if (u.tryb_kreatora) return 0;
  return u.idz_do(3, uklad_wartosci(v), v);
}

// Section 53's tiles: the page's values (row 1) and their totalisers (rows 2 and on). A chosen
// tile is kept to be placed on a table by a click on the screen picture.
std::uint8_t kafelek(sett_fp3& u, const adres_elm& a) {
  const listy_silnika& l = u.listy;
  const std::uint8_t strona = u.strona < LICZBA_STRON ? u.strona : 0;
  if (a.kk == 0) {
    if (u.polecenie == POLECENIE_OPISZ) {
      u.elementy = {std::uint8_t(l.wartosci[strona].size())};
      for (const bajty& wiersz : l.elementy_ekranu)
        u.elementy.push_back(std::uint8_t(wiersz.size()));
    }
    return 0;
  }
  const std::uint8_t kod = kod_kafelka(u, a.calosc);
  if (kod == 255) {
    if (u.polecenie == POLECENIE_OPISZ) u.flagi_elm = 0;
    return 0;
  }
  if (u.polecenie == POLECENIE_WYKONAJ) {
    u.wybrany_element = a.calosc;
    return cd_odswiez_ramke;
  }
  if (u.polecenie == POLECENIE_OPISZ) {
    if (a.calosc == u.wybrany_element) u.flagi_elm |= FLAGA_WYROZNIONY;
    const std::uint8_t miejsce = kod % 32;
    const auto v =
        std::uint8_t(miejsce >= WARTOSCI_UKLADU ? PIERWSZA_DODATKOWA + miejsce - WARTOSCI_UKLADU
                                                : WARTOSCI_UKLADU * strona + miejsce);
    opis_wartosci(v, 0, std::uint8_t(kod / 32 - 1), u.etykieta);
  }
  return 0;
}

// Section 55: the media list (PP 3), the characteristics list (PP 5), their add buttons (PP 4
// and 6) and the free memory (PP 7). Rows of the lists count from 1.
std::uint8_t baza_mediow(sett_fp3& u, const adres_elm& a) {
  const bool lista = a.pp == 3 || a.pp == 5;
  const bool charakterystyki = a.pp != 3;
  wpis_bazy w;
  const bool jest = lista && a.kk >= 1 && wpis_w_bazie(charakterystyki, a.kk - 1, w);
  if (u.polecenie == POLECENIE_OPISZ) {
    if (lista) {
      if (a.ii == 0) {
        u.elementy = {liczba_w_bazie(charakterystyki)};
      } else if (!jest) {
        u.flagi_elm = 0;
      } else if (a.ii == 1) {
        u.etykieta = w.nazwa;
      } else if (a.ii == 2 && !charakterystyki) {
        u.etykieta = std::string(1, char(w.id));
      } else if (a.ii == (charakterystyki ? 2 : 3)) {
        u.wartosc_tekst = std::to_string(w.dlugosc);
      }
    } else if (a.pp == 4) {
      u.etykieta = tekst(TEKST_DODAJ_MEDIUM);
    } else if (a.pp == 7) {
      const std::uint32_t zajete =
          std::min<std::uint32_t>(u.dlugosc_mediow, ROZMIAR_PAMIECI_MEDIOW);
      u.wartosc_tekst = std::to_string(ROZMIAR_PAMIECI_MEDIOW - zajete);
    } else {
      u.etykieta = tekst(TEKST_DODAJ);
    }
    return 0;
  }
  if (u.polecenie != POLECENIE_WYKONAJ) return 0;
  if (lista) {
    if (jest) kontekst_rekordu(w.id);
  } else if (a.pp == 4) {
    new open_file(open_file::MEDIUM);
  } else if (a.pp != 7) {
    new open_file(open_file::CHARAKTERYSTYKA);
  }
  return 0;
}

// A password dialog opened directly by the engine; the dialog's end only closes it.
std::uint8_t haslo(sett_fp3& u, int id_tekstu, std::uint8_t typ) {
  switch (u.polecenie) {
    case POLECENIE_OPISZ:
      u.etykieta = tekst(id_tekstu);
      return 0;
    case POLECENIE_WYKONAJ:
      okno_hasla(typ);
      return 0;
    case POLECENIE_WYNIK_OKNA:
      return cd_zamknij_przebuduj;
    default:
      return 0;
  }
}

std::uint8_t odpowiedz(sett_fp3& u, const adres_elm& a, const przeklad& p) {
  const bool opis = u.polecenie == POLECENIE_OPISZ;
  switch (p.rodzaj) {
    case obsluga::SCIEZKA:
      return 0;
    case obsluga::LISTA:
      return element_listy(u, a, p.selektor);
    case obsluga::NAGLOWEK_UKLADU:
      if (opis) {
        u.etykieta = tekst(TEKST_NAGLOWEK_UKLADU);
        // The screens name the system by the page; an instance, when given, names it instead.
        zamien_ostatni_znak(u.etykieta, a.ii >= 1 && a.ii <= LICZBA_STRON ? a.ii - 1 : u.strona);
      }
      return 0;
    case obsluga::NAGLOWEK_EKRANU:
      if (opis) {
        u.etykieta = tekst(TEKST_NAGLOWEK_EKRANU);
        zamien_ostatni_znak(u.etykieta, u.strona);
      }
      return 0;
    case obsluga::TEKST:
      if (opis) u.etykieta = p.etykieta;
      return 0;
    case obsluga::OPIS_SPECJALNEJ:
      if (opis) opis_wartosci(u.pozycja, 3, BEZ_SUMATORA, u.etykieta);
      return 0;
    case obsluga::LITERA_WEJSCIA:
      if (opis) litera_rodzaju(u, p, "BBAACDE");
      return 0;
    case obsluga::LITERA_PRZETWORNIKA:
      if (opis) litera_rodzaju(u, p, "FGH");
      return 0;
    case obsluga::HASLO_PORTU:
      return haslo(u, TEKST_HASLO, TYP_HASLA_PORTU);
    case obsluga::HASLO_ADMINISTRATORA:
      return haslo(u, TEKST_HASLO_ADMINISTRATORA, TYP_HASLA_ADMINISTRATORA);
    case obsluga::KAFELKI:
      return kafelek(u, a);
    case obsluga::BAZA_MEDIOW:
      return baza_mediow(u, a);
  }
  return 0;
}

// The walk along the translated path; an absent tree is an absent child.
std::uint8_t sciezka(sett_fp3& u, const adres_elm& a, const przeklad& p) {
  Par* korzen = p.administracja ? static_cast<Par*>(u.drzewo_adm) : u.korzen;
  if (p.wylaczony && u.polecenie != POLECENIE_OPISZ) return 0;
  std::copy(p.sciezka.begin(), p.sciezka.end(), u.sciezka_menu);
  u.tryb_edycji = p.tryb;
  std::uint8_t wynik = 0;
  if (korzen)
    wynik = korzen->obsluz();
  else if (u.polecenie == POLECENIE_OPISZ)
    u.flagi_elm &= std::uint8_t(~FLAGA_AKTYWNY);
  if (p.wylaczony) u.flagi_elm &= std::uint8_t(~FLAGA_AKTYWNY);

  // A special label names the element, it does not replace its hint.
  if (u.polecenie == POLECENIE_OPISZ && !p.etykieta.empty()) u.etykieta = p.etykieta;
  if (u.polecenie == POLECENIE_OPISZ && p.administracja && a.pp == 3 && !u.etykieta.empty())
    u.etykieta = std::to_string(a.ii) + ". " + u.etykieta;
  if (wynik != 0 && wynik < p.minimum) wynik = p.minimum;
  return wynik;
}

}  // namespace

void sett_fp3::obsluz_adres(std::uint32_t adres) {
  biezace_ustawienia = this;
  const adres_elm a(adres);
  std::uint8_t wynik = 0;
  if (a.pp == 1) {
    przewodnik_grupy(*this);
  } else if (a.pp == 2) {
    wynik = zakladki(*this, a);
  } else {
    std::fill(std::begin(sciezka_menu) + 1, std::end(sciezka_menu), 255);
    if (a.ss == 56) wiersz_adm = a.kk;
    const przeklad p = przeloz_adres(*this, adres);
    if (p.regula < 0 || p.ukryty) {
      // Not an element of any screen, or one hidden now: nothing to show, nothing to do.
      if (polecenie == POLECENIE_OPISZ) flagi_elm = 0;
    } else if (p.rodzaj == obsluga::SCIEZKA) {
      wynik = sciezka(*this, a, p);
    } else {
      wynik = odpowiedz(*this, a, p);
    }
  }
  polecenie = wynik;
}

std::uint8_t kod_kafelka(const sett_fp3& u, std::uint32_t adres) {
  const adres_elm a(adres);
  if (a.ss != SEKCJA_EKRANOW || a.pp != PP_KAFELKI || a.kk == 0) return 255;
  const listy_silnika& l = u.listy;
  const std::uint8_t strona = u.strona < LICZBA_STRON ? u.strona : 0;
  if (a.ii == 1 && a.kk <= l.wartosci[strona].size()) {
    const std::uint8_t v = l.wartosci[strona][a.kk - 1];
    return v < PIERWSZA_DODATKOWA ? std::uint8_t(v % WARTOSCI_UKLADU)
                                  : std::uint8_t(v - PIERWSZA_DODATKOWA + WARTOSCI_UKLADU);
  }
  if (a.ii >= 2 && a.ii - 2u < l.elementy_ekranu.size() &&
      a.kk <= l.elementy_ekranu[a.ii - 2].size())
    return l.elementy_ekranu[a.ii - 2][a.kk - 1];
  return 255;
}
