#include "uklady/schemat.h"

#include <string>
#include <utility>
#include <vector>

#include "lcd/czcionki.h"
#include "lcd/lcd.h"
#include "parametry/opcja.h"
#include "teksty/teksty.h"
#include "uklady/kreator.h"
#include "uklady/uklad.h"
#include "wartosci/kanal_u.h"

namespace {

constexpr int TEKST_PARA = 371, TEKST_PARA_PRZEGRZANA = 372, TEKST_PARA_NASYCONA = 373,
              TEKST_CIECZ = 374, TEKST_WODA = 375, TEKST_GAZ = 376, TEKST_KONDENSAT_WRZACY = 377,
              TEKST_CISNIENIE_WODY = 378, TEKST_WODA_NOMINALNA = 379, TEKST_CISNIENIE_GAZU = 380,
              TEKST_TEMPERATURA_GAZU = 381;

constexpr int SZEROKOSC = 160;
// Pipe rows: one flow in the middle; two flows far enough apart for the instruments standing on
// the lower pipe and the notes under it.
constexpr int RURA_POJEDYNCZA = 40, RURA_GORNA = 18, RURA_DOLNA = 56;
// The heat exchanger (the consumer, or the boiler of a steam-generating installation).
constexpr int WYMIENNIK_LEWO = 137, WYMIENNIK_PRAWO = 155, ODSTEP_STRZALEK = 14;
constexpr int ZNAK_OBIEGU = WYMIENNIK_LEWO - 20;
// The medium's name ends here, above its pipe; the instruments follow it.
constexpr int KONIEC_NAZWY = 70;
constexpr int X_CISNIENIA = 80, X_PRZEPLYWU = 93, X_TEMPERATURY = 106;
constexpr int NAD_RURA_NAZWA = 3, NAD_RURA_SYMBOL = 11;
// Flow direction: at the outlet of a single pipe; where the two pipes of an exchanger meet the
// plant, clear of the exchanger's arrows.
constexpr int KIERUNEK_JEDEN = 148, KIERUNEK_DWA = 4;
constexpr int NOTA_DOLNA = 77, ODSTEP_NOT = 9;
// Positions of the measured values among the system's 18.
constexpr int CISNIENIE_1 = 4, TEMPERATURA_1 = 5, TEMPERATURA_2 = 12;
constexpr int JEZYK_FRANCUSKI = 2;
// Symbols are drawn in the small font under the text font.
constexpr int CZCIONKA_TEKSTU = 0, CZCIONKA_SYMBOLI = 3;

// One pipe: the flow it carries and how it is drawn.
struct rura {
  std::uint8_t kod, metoda;
  bool cisnienie, temperatura;  // measured on this pipe
  int y;
  bool w_prawo;  // flows towards the exchanger (or off the right edge)
  int dlugosc;
};

std::string nazwa_kodu(std::uint8_t kod, Par_UklP* uklad) {
  if (kod_z_pamieci(kod)) return nazwa_medium(kod);
  if (kod_gazu(kod)) {
    // A gas chosen from the list is named; "Other ..." is a density typed in.
    auto* gaz = uklad ? dynamic_cast<Par_Liczba*>(uklad->dziecko(Par_UklP::GAZ)) : nullptr;
    std::string nazwa;
    if (gaz && !gaz->liczbowa()) gaz->tekst_wartosci(nazwa, 0);
    return nazwa.empty() ? tekst(TEKST_GAZ) : nazwa;
  }
  switch (kod) {
    case KOD_PARA_PRZEGRZANA:
      return tekst(TEKST_PARA_PRZEGRZANA);
    case KOD_PARA_NASYCONA_Z_CISNIENIA:
    case KOD_PARA_NASYCONA_Z_TEMPERATURY:
      return tekst(TEKST_PARA_NASYCONA);
    case KOD_PARA:
      return tekst(TEKST_PARA);
    case KOD_CIECZ:
      return tekst(TEKST_CIECZ);
    default:
      return tekst(TEKST_WODA);
  }
}

int ikona_metody(std::uint8_t metoda) {
  switch (metoda) {
    case METODA_MASOWY:
      return IKONA_PRZEPLYWOMIERZ_MASOWY;
    case METODA_OBJETOSCIOWY:
      return IKONA_PRZEPLYWOMIERZ_OBJETOSC;
    case METODA_ZWEZKA:
      return IKONA_ZWEZKA;
    default:
      return IKONA_PRZEPLYW_OBLICZANY;
  }
}

const char* symbol_metody(std::uint8_t metoda) {
  switch (metoda) {
    case METODA_MASOWY:
      return "qm";
    case METODA_OBJETOSCIOWY:
      return "qv";
    case METODA_ZWEZKA:
      return "`Dp";
    default:
      return "q=f";
  }
}

// An instrument on the pipe with its symbol centred over it.
void przyrzad(int x, int y, int ikona, const char* symbol) {
  lcd_ikona(x, y, ikona);
  lcd_czcionka(CZCIONKA_SYMBOLI);
  const int w = lcd_szerokosc(symbol);
  lcd_tekst(x - w / 2, y - NAD_RURA_SYMBOL, symbol);
  lcd_czcionka(CZCIONKA_TEKSTU);
}

void rysuj_rurociag(const rura& r, Par_UklP* uklad) {
  lcd_linia_pozioma(0, r.y, r.dlugosc);
  const std::string nazwa = nazwa_kodu(r.kod, uklad);
  lcd_tekst(KONIEC_NAZWY - lcd_szerokosc(nazwa), r.y - NAD_RURA_NAZWA, nazwa);
  if (r.cisnienie) przyrzad(X_CISNIENIA, r.y, IKONA_CISNIENIE, "p");
  if (r.metoda != METODA_BRAK)
    przyrzad(X_PRZEPLYWU, r.y, ikona_metody(r.metoda), symbol_metody(r.metoda));
  if (r.temperatura) przyrzad(X_TEMPERATURY, r.y, IKONA_TEMPERATURA, "T");
  const int kierunek = r.dlugosc == SZEROKOSC ? KIERUNEK_JEDEN : KIERUNEK_DWA;
  lcd_ikona(kierunek, r.y, r.w_prawo ? IKONA_KIERUNEK_W_PRAWO : IKONA_KIERUNEK_W_LEWO);
}

std::string wartosc_pozycji(Par_UklP* uklad, std::uint8_t poz) {
  std::string w;
  if (auto* liczba = dynamic_cast<Par_Liczba*>(uklad->dziecko(poz))) liczba->tekst_wartosci(w, 0);
  return w;
}

// Notes under the picture, bottom line first so that they never reach the lower pipe.
void rysuj_noty(const instalacja& r, Par_UklP* uklad) {
  std::vector<std::string> noty;
  if (r.kod2 == KOD_KONDENSAT_WRZACY) {
    if (jezyk_tekstow() == JEZYK_FRANCUSKI) {
      noty.emplace_back("Condensat est dans");
      noty.emplace_back("la temperature d'ebullition.");
    } else {
      noty.emplace_back(tekst(TEKST_KONDENSAT_WRZACY));
    }
  }
  if (r.kod1 == KOD_WODA_CISNIENIE_NOMINALNE || r.kod2 == KOD_WODA_CISNIENIE_NOMINALNE) {
    noty.push_back(uklad ? tekst(TEKST_CISNIENIE_WODY) +
                               wartosc_pozycji(uklad, Par_UklP::CISNIENIE_NOMINALNE)
                         : std::string(tekst(TEKST_WODA_NOMINALNA)));
  }
  if (uklad && kod_gazu(r.kod1)) {
    const stan_kodu s = opis_kodu(r.kod1);
    if (s.cisnienie != STAN_MIERZONA)
      noty.push_back(tekst(TEKST_CISNIENIE_GAZU) +
                     wartosc_pozycji(uklad, Par_UklP::CISNIENIE_GAZU));
    if (s.temperatura != STAN_MIERZONA)
      noty.push_back(tekst(TEKST_TEMPERATURA_GAZU) +
                     wartosc_pozycji(uklad, Par_UklP::TEMPERATURA_GAZU));
  }
  int y = NOTA_DOLNA;
  for (auto t = noty.rbegin(); t != noty.rend(); ++t, y -= ODSTEP_NOT) lcd_tekst(0, y, *t);
}

}  // namespace

void rysuj_schemat(const instalacja& r, Par_UklP* uklad) {
  lcd_czysc();
  if (r.pusta()) return;
  const int czcionka = lcd_numer_czcionki();
  lcd_czcionka(CZCIONKA_TEKSTU);
  const stany_ukladu stany = typy_wartosci(r);
  const rura przeplyw1{r.kod1,
                       r.metoda1,
                       stany[CISNIENIE_1] == STAN_MIERZONA,
                       stany[TEMPERATURA_1] == STAN_MIERZONA,
                       RURA_POJEDYNCZA,
                       true,
                       SZEROKOSC};
  if (r.wariant == JEDEN_PRZEPLYW) {
    rysuj_rurociag(przeplyw1, uklad);
  } else {
    // The supply pipe enters the exchanger at the top, the return leaves it at the bottom; in a
    // steam-generating installation the supplied water is the supply and the steam returns.
    const bool pierwszy_gorny = r.flaga != FLAGA_WYTWARZANIE_PARY;
    rura gorna = przeplyw1,
         dolna{r.kod2, r.metoda2, false,         stany[TEMPERATURA_2] == STAN_MIERZONA,
               0,      false,     WYMIENNIK_LEWO};
    if (!pierwszy_gorny) std::swap(gorna, dolna);
    gorna.dlugosc = dolna.dlugosc = WYMIENNIK_LEWO;
    gorna.y = RURA_GORNA;
    gorna.w_prawo = true;
    dolna.y = RURA_DOLNA;
    dolna.w_prawo = false;
    rysuj_rurociag(gorna, uklad);
    rysuj_rurociag(dolna, uklad);
    lcd_linia_pozioma(WYMIENNIK_LEWO, RURA_GORNA, WYMIENNIK_PRAWO - WYMIENNIK_LEWO + 1);
    lcd_linia_pozioma(WYMIENNIK_LEWO, RURA_DOLNA, WYMIENNIK_PRAWO - WYMIENNIK_LEWO + 1);
    lcd_linia_pionowa(WYMIENNIK_LEWO, RURA_GORNA, RURA_DOLNA - RURA_GORNA + 1);
    lcd_linia_pionowa(WYMIENNIK_PRAWO, RURA_GORNA, RURA_DOLNA - RURA_GORNA + 1);
    if (r.flaga != FLAGA_WYTWARZANIE_PARY) {
      const int srodek = (RURA_GORNA + RURA_DOLNA) / 2;
      for (int i = -1; i <= 1; ++i)
        lcd_ikona(WYMIENNIK_LEWO, srodek + i * ODSTEP_STRZALEK, IKONA_STRZALKA_CIEPLA);
    }
    if (r.wariant == DWA_PRZEPLYWY) {
      lcd_ikona(ZNAK_OBIEGU, RURA_GORNA, IKONA_OBIEG_OTWARTY);
      lcd_ikona(ZNAK_OBIEGU, RURA_DOLNA, IKONA_OBIEG_OTWARTY);
    }
  }
  rysuj_noty(r, uklad);
  lcd_czcionka(czcionka);
}
