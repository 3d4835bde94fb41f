// The text import of a medium ("#medium") or a characteristic ("#char" or "#chka"): a name, for
// a medium its symbol letter, then tables of temperature and value pairs, for a medium a density
// table and an enthalpy table separated by "#".
#include <algorithm>
#include <bit>
#include <string>
#include <string_view>

#include "bajty_le.h"
#include "jednostki/jednostki.h"
#include "lcd/lcd.h"
#include "media/media.h"
#include "parametry/opcja.h"
#include "sett_fp3.h"
#include "teksty/id_tekstow.h"
#include "teksty/komunikaty.h"
#include "teksty/liczby.h"
#include "teksty/teksty.h"
#include "teksty/znaki.h"

namespace {

enum : int {
  TEKST_CHARAKTERYSTYKA = 633,
  TEKST_WYMAGANA_PAMIEC = 634,
  TEKST_DOSTEPNA_PAMIEC = 635,
  TEKST_DODAC_MEDIUM = 636,
  TEKST_DODAC_CHARAKTERYSTYKE = 637,
  TEKST_NIE_MOZNA = 638,
  TEKST_NIE_MOZNA_CHARAKTERYSTYKI = 639,
  TEKST_NIE_MOZNA_MEDIUM = 640,
  TEKST_BRAK_PAMIECI = 641,
  TEKST_TAKI_SYMBOL = 642,
  TEKST_TAKA_NAZWA_MEDIUM = 643,
  TEKST_TAKA_NAZWA_CHARAKTERYSTYKI = 644,
  TEKST_NAGLOWEK_MEDIUM = 645,
  TEKST_NAGLOWEK_CHARAKTERYSTYKI = 646,
  TEKST_NAZWA = 647,
  TEKST_SYMBOL = 649,
  TEKST_DLUGA_LICZBA = 650,
  TEKST_KOLEJNOSC = 651,
  TEKST_UJEMNA_GESTOSC = 652,
  TEKST_DWIE_TABELE = 653,
  TEKST_DWA_PUNKTY = 654,
  TEKST_SAMA_TEMPERATURA = 655,
  TEKST_NIEPELNY_PUNKT = 656,
  TEKST_16_MEDIOW = 657,
  TEKST_16_CHARAKTERYSTYK = 658,
};

constexpr std::size_t NAJDLUZSZA_NAZWA = 12;
constexpr std::size_t NAJDLUZSZA_LICZBA = 9;
constexpr int ZA_SZEROKA_NAZWA = 91;  // pixels of font 0: the device's lists leave less

// Byte classes of the reader.
enum : std::uint8_t {
  ODSTEP = 1,
  LITERA = 2,
  CYFRA = 4,
  SEPARATOR = 8,
  MINUS = 16,
  KRZYZYK = 32,
  INNY = 64,
};

std::uint8_t klasa(std::uint8_t b) {
  if (b >= 1 && b <= 32) return ODSTEP;
  if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || b == '_' || b >= 128) return LITERA;
  if (b >= '0' && b <= '9') return CYFRA;
  if (b == ',' || b == '.') return SEPARATOR;
  if (b == '-') return MINUS;
  if (b == '#') return KRZYZYK;
  return INNY;
}

// Reads the file with a class filter; the end of the file reads as 0.
class czytnik {
 public:
  explicit czytnik(const bajty& plik) : plik_(plik) {}

  // The next byte whose class is in the filter, skipping the others.
  std::uint8_t czytaj(std::uint8_t filtr) {
    while (poz_ < plik_.size()) {
      const std::uint8_t b = plik_[poz_++];
      if (klasa(b) & filtr) return b;
    }
    return 0;
  }
  // The next byte, unfiltered.
  std::uint8_t czytaj() { return poz_ < plik_.size() ? plik_[poz_++] : 0; }
  // The next byte when its class is in the filter; 0 (nothing taken) otherwise.
  std::uint8_t czytaj_gdy(std::uint8_t filtr) {
    if (poz_ >= plik_.size() || !(klasa(plik_[poz_]) & filtr)) return 0;
    return plik_[poz_++];
  }
  bool nastepny_jest(std::uint8_t filtr) const {
    return poz_ < plik_.size() && (klasa(plik_[poz_]) & filtr);
  }

 private:
  const bajty& plik_;
  std::size_t poz_ = 0;
};

// Letter case of Latin letters, for the device letters above ASCII through their Unicode
// characters.
char32_t zmien_wielkosc(char32_t z, bool wielka) {
  if (z < 128) {
    if (wielka && z >= 'a' && z <= 'z') return z - 32;
    if (!wielka && z >= 'A' && z <= 'Z') return z + 32;
    return z;
  }
  if (z >= 0xC0 && z <= 0xFE && z != 0xD7 && z != 0xF7 && z != 0xDF) {
    const bool mala = z >= 0xE0;
    return mala == wielka ? (wielka ? z - 0x20 : z + 0x20) : z;
  }
  // Latin Extended-A pairs: upper case on even codes, except in the two stretches that start
  // on an odd code.
  if (z >= 0x100 && z <= 0x17E && z != 0x138 && z != 0x149) {
    const bool nieparzyste_wielkie = (z >= 0x139 && z <= 0x148) || z >= 0x179;
    const bool jest_wielka = ((z & 1) != 0) == nieparzyste_wielkie;
    if (jest_wielka == wielka) return z;
    return wielka ? z - 1 : z + 1;
  }
  return z;
}

std::uint8_t wielkosc_bajtu(std::uint8_t b, bool wielka, int grupa) {
  if (b < 128) return std::uint8_t(zmien_wielkosc(b, wielka));
  const char32_t z = znak_unicode(b, grupa);
  if (!z) return b;
  const std::uint8_t nowy = bajt_urzadzenia(zmien_wielkosc(z, wielka), grupa);
  return nowy ? nowy : b;
}

int szerokosc_w_czcionce_0(std::string_view tekst) {
  const int poprzednia = lcd_numer_czcionki();
  lcd_czcionka(0);
  const int w = lcd_szerokosc(tekst);
  lcd_czcionka(poprzednia);
  return w;
}

// What one reading of the file gives.
struct plik_rekordu {
  bool medium = false;
  std::string nazwa;  // device text
  std::uint8_t id = 0;
  std::vector<para_liczb> tabele[2];
};

// Each step reads on or gives the text of the fault it met (0 for none).
class parser {
 public:
  parser(const bajty& plik, bool medium, bool imperialne)
      : c_(plik), medium_(medium), imperialne_(imperialne) {}

  int czytaj(plik_rekordu& r) {
    r.medium = medium_;
    if (int b = naglowek()) return b;
    if (int b = nazwa(r.nazwa)) return b;
    if (int b = medium_ ? symbol(r.id) : wolne_id(r.id)) return b;
    for (int t = 0; t < (medium_ ? 2 : 1); ++t)
      if (int b = tabela(t, r.tabele[t])) return b;
    return 0;
  }

 private:
  int naglowek() {
    const int blad = medium_ ? TEKST_NAGLOWEK_MEDIUM : TEKST_NAGLOWEK_CHARAKTERYSTYKI;
    if (c_.czytaj(std::uint8_t(~ODSTEP)) != '#') return blad;
    std::string slowo;
    for (std::size_t i = 0; i < (medium_ ? 6u : 4u); ++i) slowo += char(c_.czytaj());
    const bool dobre = medium_ ? slowo == "medium" : slowo == "char" || slowo == "chka";
    return dobre && !c_.nastepny_jest(LITERA) ? 0 : blad;
  }

  int nazwa(std::string& n) {
    // Counted in letters: the file is UTF-8 by now, where one letter may take several bytes.
    std::string z_pliku;
    std::size_t litery = 0;
    const auto dopisz = [&](std::uint8_t b) {
      z_pliku += char(b);
      if ((b & 0xC0) != 0x80) ++litery;
    };
    if (std::uint8_t b = c_.czytaj(LITERA | CYFRA)) dopisz(b);
    while (std::uint8_t b = c_.czytaj_gdy(LITERA | CYFRA)) {
      dopisz(b);
      if (litery > NAJDLUZSZA_NAZWA) return TEKST_NAZWA;
    }
    n = tekst_windows(z_pliku, TK_WPISANY);
    // Bytes the device set cannot hold are dropped by the conversion.
    if (n.empty() || n.size() > DLUGOSC_NAZWY_REKORDU) return TEKST_NAZWA;
    const int grupa = grupa_jezyka(jezyk_tekstow());
    for (std::size_t i = 0; i < n.size(); ++i)
      n[i] = char(wielkosc_bajtu(std::uint8_t(n[i]), i == 0, grupa));
    return szerokosc_w_czcionce_0(n) >= ZA_SZEROKA_NAZWA ? TEKST_NAZWA_ZA_SZEROKA : 0;
  }

  int symbol(std::uint8_t& id) {
    id = c_.czytaj(LITERA);
    const bool dozwolony =
        id != 0 && id < 128 &&
        std::string_view(SYMBOLE_MEDIOW).find(char(id)) != std::string_view::npos;
    return dozwolony && !c_.nastepny_jest(LITERA) ? 0 : TEKST_SYMBOL;
  }

  static int wolne_id(std::uint8_t& id) {
    for (id = PIERWSZE_ID_CHARAKTERYSTYKI; id < PIERWSZE_ID_CHARAKTERYSTYKI + NAJWIECEJ_REKORDOW;
         ++id)
      if (!adres_rekordu(id)) return 0;
    // Only a memory that holds records of other kinds under these ids gets here.
    return TEKST_16_CHARAKTERYSTYK;
  }

  // Temperatures of a medium in kelvin, its values in kg/m3 and kJ/kg.
  float temperatura(float x) const {
    if (!medium_) return x;
    return na_si(jednostka_z_tabeli(szukaj_jednostki("\364C", false)), x);
  }
  float wartosc(float x, int t) const {
    if (!medium_ || !imperialne_) return x;
    if (t == 0) return na_si(jednostka_z_tabeli(szukaj_jednostki("kg/m\263", false)), x);
    return na_si(jednostka_z_tabeli(szukaj_jednostki("kJ/kg", false)), x) * 0.001f;
  }

  int tabela(int t, std::vector<para_liczb>& pary) {
    bool jest_temperatura = false;
    float temp = 0;
    bool koniec_pliku = false;
    for (;;) {
      const std::uint8_t b = c_.czytaj(CYFRA | MINUS | KRZYZYK);
      if (b == 0) {
        koniec_pliku = true;
        break;
      }
      if (b == '#') break;
      std::string liczba(1, char(b));
      while (c_.nastepny_jest(CYFRA | SEPARATOR)) {
        if (liczba.size() == NAJDLUZSZA_LICZBA) return TEKST_DLUGA_LICZBA;
        liczba += char(c_.czytaj());
      }
      if (liczba == "-") continue;
      const float x = parsuj_liczbe(liczba).wartosc;
      if (!jest_temperatura) {
        // Compared as stored, so that no two temperatures of a table end up equal.
        const float k = temperatura(x);
        if (!pary.empty() && !(k > pary.back().first)) return TEKST_KOLEJNOSC;
        temp = k;
        jest_temperatura = true;
      } else {
        if (medium_ && t == 0 && x < 0) return TEKST_UJEMNA_GESTOSC;
        pary.emplace_back(temp, wartosc(x, t));
        jest_temperatura = false;
      }
    }
    if (medium_ && t == 0 && koniec_pliku) return TEKST_DWIE_TABELE;
    if (jest_temperatura) return medium_ ? TEKST_SAMA_TEMPERATURA : TEKST_NIEPELNY_PUNKT;
    return pary.size() < 2 ? TEKST_DWA_PUNKTY : 0;
  }

  czytnik c_;
  bool medium_, imperialne_;
};

void pisz_tabele(std::uint8_t*& p, const std::vector<para_liczb>& pary) {
  pisz16(p, std::uint32_t(pary.size()));
  p += 2;
  for (const auto& [a, b] : pary)
    for (float f : {a, b}) {
      pisz_float(p, f);
      p += 4;
    }
}

// The record at the chain's end, followed by an empty head.
void zapisz_rekord(sett_fp3& u, const plik_rekordu& r, std::size_t dlugosc) {
  std::uint8_t* poczatek = u.pamiec_mediow.data() + u.dlugosc_mediow;
  std::fill(poczatek, poczatek + dlugosc, 0);
  pisz16(poczatek + 2, dlugosc);
  poczatek[4] = r.id;
  std::copy(r.nazwa.begin(), r.nazwa.end(), poczatek + 5);
  std::uint8_t* p = poczatek + NAGLOWEK_REKORDU - 2;
  pisz_tabele(p, r.tabele[0]);
  if (r.medium) {
    pisz16(poczatek + 18, std::size_t(p - poczatek));
    pisz_tabele(p, r.tabele[1]);
  }
  pisz16(poczatek, suma_rekordu(poczatek, dlugosc));
  std::uint8_t* koniec = poczatek + dlugosc;
  std::uint8_t* koniec_pamieci = u.pamiec_mediow.data() + u.pamiec_mediow.size();
  std::fill(koniec, std::min(koniec + ROZMIAR_BLOKU_REKORDU, koniec_pamieci), 0);
}

bool ta_sama_nazwa(const std::array<std::array<char, 14>, NAJWIECEJ_REKORDOW>& nazwy,
                   std::uint8_t liczba, const std::string& nazwa) {
  for (std::uint8_t i = 0; i < liczba; ++i)
    if (nazwa == nazwy[i].data()) return true;
  return false;
}

}  // namespace

std::uint8_t importuj_rekord(sett_fp3& u, const bajty& plik) {
  // A file comes only for a request; its kind says what the file must hold.
  if (!u.import) return 0;
  const bool medium = u.import->rodzaj == open_file::MEDIUM;
  if ((medium ? u.liczba_mediow : u.liczba_charakterystyk) >= NAJWIECEJ_REKORDOW) {
    komunikat_urzadzenia(tekst(medium ? TEKST_16_MEDIOW : TEKST_16_CHARAKTERYSTYK), KOMUNIKAT_OK);
    return 0;
  }

  // Editors save plain text in UTF-8 or in the code page of their system's language.
  const std::string utf8 =
      tekst_pliku_utf8(std::string_view(reinterpret_cast<const char*>(plik.data()), plik.size()),
                       grupa_jezyka(jezyk_tekstow()));
  const bajty tekst_pliku(utf8.begin(), utf8.end());
  plik_rekordu r;
  if (int blad = parser(tekst_pliku, medium, u.imperialne).czytaj(r)) {
    komunikat_urzadzenia(tekst(blad), KOMUNIKAT_OK);
    return 0;
  }

  const std::size_t pary = r.tabele[0].size() + r.tabele[1].size();
  const std::size_t wymagane =
      (8 * pary + 24 + ROZMIAR_BLOKU_REKORDU - 1) / ROZMIAR_BLOKU_REKORDU * ROZMIAR_BLOKU_REKORDU;
  const std::size_t dostepne = wolna_pamiec();

  std::string opis;
  if (medium) {
    opis = "Medium: " + r.nazwa + " (" + char(r.id) + ")";
  } else {
    opis = std::string(tekst(TEKST_CHARAKTERYSTYKA)) + r.nazwa;
  }
  bool odmow = false;
  if (!medium && ta_sama_nazwa(u.nazwy_charakterystyk, u.liczba_charakterystyk, r.nazwa)) {
    opis += tekst(TEKST_TAKA_NAZWA_CHARAKTERYSTYKI);
    odmow = true;
  }
  if (medium && ta_sama_nazwa(u.nazwy_mediow, u.liczba_mediow, r.nazwa)) {
    opis += tekst(TEKST_TAKA_NAZWA_MEDIUM);
    odmow = true;
  }
  if (medium && adres_rekordu(r.id)) {
    opis += tekst(TEKST_TAKI_SYMBOL);
    odmow = true;
  }
  if (!odmow) {
    opis += '\n';
    opis += tekst(TEKST_WYMAGANA_PAMIEC) + std::to_string(wymagane);
    opis += '\n';
    opis += tekst(TEKST_DOSTEPNA_PAMIEC) + std::to_string(dostepne);
    if (dostepne < wymagane) {
      opis += tekst(TEKST_NIE_MOZNA);
      opis += tekst(medium ? TEKST_NIE_MOZNA_MEDIUM : TEKST_NIE_MOZNA_CHARAKTERYSTYKI);
      opis += tekst(TEKST_BRAK_PAMIECI);
      odmow = true;
    }
  }
  if (odmow) {
    komunikat_urzadzenia(opis, KOMUNIKAT_OK);
    return 0;
  }
  opis += tekst(medium ? TEKST_DODAC_MEDIUM : TEKST_DODAC_CHARAKTERYSTYKE);
  if (!komunikat_urzadzenia(opis, KOMUNIKAT_TAK_NIE)) return 0;

  zapisz_rekord(u, r, wymagane);
  czytaj_media(u);

  // Whoever asked takes the new record.
  std::uint8_t wynik = cd_odswiez_ramke;
  if (auto* o = dynamic_cast<odbiorca_importu*>(u.import->charakterystyka)) {
    o->przyjmij_import(r.id);
    wynik = cd_przebuduj;
  } else if (std::find(u.stos_popup.begin(), u.stos_popup.end(), u.import->kreator) !=
             u.stos_popup.end()) {
    // The dialog is asked only while it is still open.
    if (auto* k = dynamic_cast<odbiorca_importu*>(u.import->kreator)) k->przyjmij_import(r.id);
  }
  u.zapamietaj_zmiane();
  return wynik;
}
