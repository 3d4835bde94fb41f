// The boiler house of the typical sets. System A measures the saturated steam the boiler gives
// with a vortex (volumetric) flowmeter and a pressure transmitter; B the feed water and C the
// returning condensate, each with a volumetric flowmeter and a resistance thermometer at nominal
// pressure. Application X holds the fuel: its supply, measured on a current input, and the two
// efficiencies that divide heat by the fuel's heat; application Y the blowdown: the water fed
// and not leaving as steam, split by the states of the TDS and bottom valves read on digital
// inputs. Inputs: 1 steam flow, 2 steam pressure, 3 feed water flow, 4 condensate flow, 5 fuel,
// 7 and 8 the two water temperatures, 10 and 11 the valves. The custom sets stop there, for the
// user to add what the plant records; gas with quick start is the gas set that also totalises
// and archives from the first day and shows the plant on its main screen.
#include "typowe.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "model/kody_sett.h"

namespace {

constexpr std::uint32_t A(std::uint8_t ss, std::uint8_t kk, std::uint8_t ii, std::uint8_t pp) {
  return std::uint32_t(ss) << 24 | std::uint32_t(kk) << 16 | std::uint32_t(ii) << 8 | pp;
}

constexpr int R740_METRYCZNY = 8, R740_IMPERIALNY = 9;
constexpr std::uint8_t JEZYK_ANGIELSKI = 1;

// The dialogs the answers open.
constexpr std::uint8_t OKNO_KREATORA = 57, OKNO_DODATKOWEJ = 58;

// The installation wizard.
constexpr std::uint32_t PYTANIE = A(OKNO_KREATORA, 0, 0, 3), DALEJ = A(OKNO_KREATORA, 0, 0, 6);
// The dialog of a new additional value, by row.
constexpr std::uint32_t D_TAG = A(OKNO_DODATKOWEJ, 0, 0, 3), D_SYMBOL = A(OKNO_DODATKOWEJ, 0, 0, 4),
                        D_TYP = A(OKNO_DODATKOWEJ, 0, 0, 5),
                        D_IGNORUJ = A(OKNO_DODATKOWEJ, 0, 0, 6),
                        D_FORMULA = A(OKNO_DODATKOWEJ, 0, 0, 7),
                        D_JEDNOSTKA = A(OKNO_DODATKOWEJ, 0, 0, 9),
                        D_WEJSCIE = A(OKNO_DODATKOWEJ, 0, 0, 10),
                        D_DODAJ = A(OKNO_DODATKOWEJ, 0, 0, 11),
                        D_JEDNOSTKA_TEKST = A(OKNO_DODATKOWEJ, 0, 0, 12);
// The screens of the value shown last: a measured and a computed system value, its display and
// its first totaliser.
constexpr std::uint8_t EKRAN_MIERZONEJ = 34, EKRAN_OBLICZANEJ = 35;
constexpr std::uint8_t W_TAG = 3, W_JEDNOSTKA = 5, W_WEJSCIE = 7;
constexpr std::uint32_t WYKRES_100 = A(33, 0, 0, 4), ARCHIWUM_GLOWNE = A(33, 0, 0, 0x23),
                        ARCHIWUM_GODZINOWE = A(33, 0, 0, 0x24), TRYB_SUMATORA_1 = A(40, 0, 1, 3),
                        TRYB_SUMATORA_2 = A(40, 0, 2, 3);

constexpr std::uint32_t nazwa_ukladu(std::uint8_t s) {
  return A(20, 0, std::uint8_t(s + 1), 3);
}
constexpr std::uint32_t instalacja(std::uint8_t s) {
  return A(20, 0, std::uint8_t(s + 1), 5);
}
// Applications X (0), Y (1), Z (2) on the systems' overview.
constexpr std::uint32_t nazwa_aplikacji(std::uint8_t a) {
  return A(22, 0, std::uint8_t(a + 1), 8);
}
constexpr std::uint32_t dodaj_w_aplikacji(std::uint8_t a) {
  return A(22, 0, std::uint8_t(a + 1), 10);
}
// An input's mode, and the 20 mA end of a current input's range.
constexpr std::uint32_t tryb_wejscia(std::uint8_t wejscie) {
  return A(42, 0, wejscie, 3);
}
constexpr std::uint32_t koniec_zakresu(std::uint8_t wejscie) {
  return A(42, 0, wejscie, 0x12);
}

constexpr std::uint8_t TYP_INNY_POMIAR = 2, TYP_OBLICZANA = 3;
constexpr std::uint8_t IGNORUJ_TAK = 0;
constexpr std::uint8_t APLIKACJA_X = 0, APLIKACJA_Y = 1;
constexpr std::uint8_t SIATKA_UKLADU = 5, SIATKA_APLIKACJI = 9, KOMOREK = 16;

// Per unit system: [0] metric, [1] imperial; a missing text leaves the set's default.
struct para_tekstow {
  const char* t[2];
};

// The units the plant is read in: kW and thousands of Btu/h for heat, t/h and lb/h for the steam,
// MPa and psi (absolute) for its pressure, m³/h, ft³/min and gal/min for the flowmeters.
const para_tekstow MOC = {{nullptr, "MBtu/h"}};

struct opis_paliwa {
  const char* aplikacja;
  para_tekstow nazwa, jednostka;
  para_tekstow zakres;  // the fuel input's 20 mA end, in the value's unit
  para_tekstow wykres;  // Graph 100%
  // The heat of one unit of the fuel's flow in the power's unit (kW, MBtu/h), from the lower
  // heating values 35.8 MJ/m³ (961 Btu/ft³) of natural gas, 36 MJ/l (129,200 Btu/gal) of light
  // fuel oil and 25 MJ/kg (10,750 Btu/lb) of coal.
  para_tekstow cieplo;
};

// clang-format off
const opis_paliwa gaz = {"Gas", {{"Fuel Supply", "Fuel Supply"}}, {{"m³/h", "ft³/h"}},
                         {{"1000", "35000"}}, {{"800", "28000"}}, {{"9.944", "0.961"}}};
const opis_paliwa olej = {"Fuel Oil", {{"Fuel Oil Supply", "Fuel Oil Supply"}}, {{"l/h", "gal/m"}},
                          {{"1000", "4.4"}}, {{"700", "3.1"}}, {{"10.0", "7752"}}};
const opis_paliwa wegiel = {"Coal", {{"CoalSupply", "Coal Supply"}}, {{"t/h", "lbs/h"}},
                            {{"1.5", "3300"}}, {{"1.2", "2600"}}, {{"6944", "10.75"}}};

// The system values the plant shows: its unit, Graph 100%, the input that measures it and that
// input's 20 mA end. An 8 MW boiler (27,000 MBtu/h) raising 12 t/h of steam at up to 1.6 MPa.
struct wartosc_ukladu {
  std::uint8_t uklad;
  const char* symbol;
  para_tekstow jednostka, wykres;
  std::uint8_t wejscie;  // 0: computed
  para_tekstow zakres;
};
constexpr std::uint8_t UKLAD_A = 0, UKLAD_B = 1, UKLAD_C = 2;
const wartosc_ukladu wartosci_kotlowni[] = {
    {UKLAD_A, "PD",  MOC,                   {{"8000", "27000"}}, 0, {}},
    {UKLAD_A, "qmD", {{"t/h", nullptr}},    {{"12", "26000"}},   0, {}},
    {UKLAD_A, "qvD", {{nullptr, "ft³/m"}},  {{"2500", "1500"}},  1, {{"2500", "1500"}}},
    {UKLAD_A, "pD",  {{nullptr, "psi|a"}},  {{"1.6", "250"}},    2, {{"1.6", "250"}}},
    {UKLAD_A, "TcD", {},                    {{"200", "400"}},    0, {}},
    {UKLAD_A, "ρD",  {},                    {{"10", "0.6"}},     0, {}},
    {UKLAD_A, "hD",  {},                    {{"3000", "1300"}},  0, {}},
    {UKLAD_B, "PW",  MOC,                   {{"1500", "5000"}},  0, {}},
    {UKLAD_B, "qmW", {},                    {{"12000", "26000"}}, 0, {}},
    {UKLAD_B, "qvW", {{nullptr, "gal/m"}},  {{"12", "55"}},      3, {{"12", "55"}}},
    {UKLAD_B, "TW",  {},                    {{"150", "300"}},    7, {}},
    {UKLAD_B, "ρW",  {},                    {{"1000", "62.5"}},  0, {}},
    {UKLAD_B, "hW",  {},                    {{"650", "280"}},    0, {}},
    {UKLAD_C, "PW",  MOC,                   {{"1000", "3400"}},  0, {}},
    {UKLAD_C, "qmW", {},                    {{"8000", "17500"}}, 0, {}},
    {UKLAD_C, "qvW", {{nullptr, "gal/m"}},  {{"8", "35"}},       4, {{"8", "35"}}},
    {UKLAD_C, "TW",  {},                    {{"100", "212"}},    8, {}},
    {UKLAD_C, "ρW",  {},                    {{"1000", "62.5"}},  0, {}},
    {UKLAD_C, "hW",  {},                    {{"450", "190"}},    0, {}},
};
// clang-format on

const opis_paliwa& paliwo_zestawu(int paliwo) {
  switch (paliwo) {
    case PALIWO_OLEJ:
      return olej;
    case PALIWO_WEGIEL:
      return wegiel;
    default:
      return gaz;
  }
}

const para_tekstow JEDNOSTKA_ODSOLIN = {{"kg/h", "lb/h"}}, WYKRES_ODSOLIN = {{"600", "1300"}};

// A cell's label without the device's subscript and superscript codes.
std::string bez_kodow(std::string t) {
  std::erase_if(t, [](char c) { return std::uint8_t(c) < 0x20; });
  return t;
}

class Budowa {
 public:
  Budowa(int paliwo, bool imperialny)
      : paliwo_(paliwo), u_(imperialny ? 1 : 0), p_(paliwo_zestawu(paliwo)) {
    ustaw_jezyk_tekstow(JEZYK_ANGIELSKI);
    ustaw_obsluge_komunikatow([this](const std::string& tekst, int) {
      komunikaty_.push_back(tekst);
      return true;
    });
    // A new set saved and opened again: the editor, as the user meets it.
    auto nowy = nowe_ustawienia(imperialny ? R740_IMPERIALNY : R740_METRYCZNY);
    if (nowy) s_ = wczytaj_ustawienia(nowy->zapisz());
    sprawdz(s_ != nullptr, "a new R740 set");
  }
  ~Budowa() { ustaw_obsluge_komunikatow({}); }

  bajty zbuduj() {
    uklady();
    wartosci_ukladow();
    paliwo();
    odsoliny();
    if (paliwo_ == PALIWO_GAZ_QS) szybki_start();
    return s_->zapisz();
  }

 private:
  void uklady() {
    // Steam: flow and heat, saturated with its properties from the pressure, a volumetric
    // flowmeter. Water: flow and heat of a liquid, water, a volumetric flowmeter, the pressure
    // nominal.
    kreator(UKLAD_A, {4, 1, 1});
    kreator(UKLAD_B, {1, 0, 1, 1});
    kreator(UKLAD_C, {1, 0, 1, 1});
    wpisz(nazwa_ukladu(UKLAD_A), "Steam Output");
    wpisz(nazwa_ukladu(UKLAD_B), "Feed Water");
    wpisz(nazwa_ukladu(UKLAD_C), "Condensate Return");
  }

  void wartosci_ukladow() {
    for (const wartosc_ukladu& w : wartosci_kotlowni) {
      pokaz_wartosc(w.uklad, SIATKA_UKLADU, w.symbol);
      const std::uint8_t ekran = w.wejscie ? EKRAN_MIERZONEJ : EKRAN_OBLICZANEJ;
      if (w.jednostka.t[u_]) wybierz(A(ekran, 0, 0, W_JEDNOSTKA), w.jednostka.t[u_]);
      wpisz(WYKRES_100, w.wykres.t[u_]);
      if (!w.wejscie) continue;
      wybierz(A(ekran, 0, 0, W_WEJSCIE), std::uint8_t(w.wejscie - 1));
      if (w.zakres.t[u_]) wpisz(koniec_zakresu(w.wejscie), w.zakres.t[u_]);
    }
    pokaz_wartosc(UKLAD_A, SIATKA_UKLADU, "PD");
    wpisz(A(EKRAN_OBLICZANEJ, 0, 0, W_TAG), "Power");
  }

  void paliwo() {
    wpisz(nazwa_aplikacji(APLIKACJA_X), p_.aplikacja);
    otworz_nowa(APLIKACJA_X, "Fs", p_.nazwa.t[u_]);
    wybierz(D_TYP, TYP_INNY_POMIAR);
    wpisz(D_JEDNOSTKA_TEKST, p_.jednostka.t[u_]);
    wybierz(D_WEJSCIE, 5 - 1);
    dodaj();
    wpisz(koniec_zakresu(5), p_.zakres.t[u_]);
    pokaz_wartosc(APLIKACJA_X, SIATKA_APLIKACJI, "Fs");
    wpisz(WYKRES_100, p_.wykres.t[u_]);

    // The heat added to the water over the fuel's heat: from the feed water for the boiler, from
    // the returning condensate for the plant.
    const std::string paliwa = std::string("(") + p_.cieplo.t[u_] + "*X.Fs)";
    sprawnosc("Ef", "Efficiency", "100*(A.PD-C.PW)/" + paliwa);
    sprawnosc("Eb", "Boiler Efficiency", "100*(A.PD-B.PW)/" + paliwa);
  }

  void sprawnosc(const char* symbol, const char* nazwa, const std::string& formula) {
    otworz_nowa(APLIKACJA_X, symbol, nazwa);
    wybierz(D_TYP, TYP_OBLICZANA);
    wybierz(D_IGNORUJ, IGNORUJ_TAK);
    wpisz(D_FORMULA, formula);
    wpisz(D_JEDNOSTKA_TEKST, "%");
    dodaj();
  }

  void odsoliny() {
    wpisz(nazwa_aplikacji(APLIKACJA_Y), "Boiler Blowdown");
    zawor("Vt", "TDS Valve", 10);
    zawor("Vb", "Bottom Valve", 11);
    odsolenie("Bd", "Blowdown", "B.qmW-A.qmD");
    odsolenie("Bt", "TDS Blowdown", "Y.Bd*Y.Vt");
    odsolenie("Bb", "Bottom Blowdown", "Y.Bd*Y.Vb");
  }

  // A valve's state from the limit switch on a digital input: 1 while the switch is closed, the
  // valve open; 0 otherwise.
  void zawor(const char* symbol, const char* nazwa, std::uint8_t wejscie) {
    otworz_nowa(APLIKACJA_Y, symbol, nazwa);
    wybierz(D_TYP, TYP_INNY_POMIAR);
    wybierz(D_WEJSCIE, std::uint8_t(wejscie - 1));
    dodaj();
    wybierz(tryb_wejscia(wejscie), "State");
  }

  void odsolenie(const char* symbol, const char* nazwa, const char* formula) {
    otworz_nowa(APLIKACJA_Y, symbol, nazwa);
    wybierz(D_TYP, TYP_OBLICZANA);
    wpisz(D_FORMULA, formula);
    wybierz(D_JEDNOSTKA, JEDNOSTKA_ODSOLIN.t[u_]);
    dodaj();
    pokaz_wartosc(APLIKACJA_Y, SIATKA_APLIKACJI, symbol);
    wpisz(WYKRES_100, WYKRES_ODSOLIN.t[u_]);
  }

  // Quick start counts and records from the first day: the heat, the steam, the water fed and
  // the fuel on totalisers that are never reset and monthly ones, the plant's main values in the
  // main and the hourly archive.
  void szybki_start() {
    struct {
      std::uint8_t instancja, siatka;
      const char* symbol;
      const char* licznik_1;
      const char* licznik_2;
    } const wartosci[] = {
        {UKLAD_A, SIATKA_UKLADU, "PD", "Unresettable", "Monthly"},
        {UKLAD_A, SIATKA_UKLADU, "qmD", "Unresettable", "Monthly"},
        {UKLAD_A, SIATKA_UKLADU, "pD", nullptr, nullptr},
        {UKLAD_B, SIATKA_UKLADU, "qmW", "Unresettable", nullptr},
        {APLIKACJA_X, SIATKA_APLIKACJI, "Fs", "Unresettable", "Monthly"},
        {APLIKACJA_X, SIATKA_APLIKACJI, "Ef", nullptr, nullptr},
        {APLIKACJA_X, SIATKA_APLIKACJI, "Eb", nullptr, nullptr},
        {APLIKACJA_Y, SIATKA_APLIKACJI, "Bd", "Unresettable", nullptr},
    };
    for (const auto& w : wartosci) {
      pokaz_wartosc(w.instancja, w.siatka, w.symbol);
      zaznacz(ARCHIWUM_GLOWNE);
      zaznacz(ARCHIWUM_GODZINOWE);
      if (w.licznik_1) wybierz(TRYB_SUMATORA_1, w.licznik_1);
      if (w.licznik_2) wybierz(TRYB_SUMATORA_2, w.licznik_2);
    }
    ekran_glowny();
  }

  // The main screen of A: the power, the steam flow and its pressure on the first page, the
  // heat and the steam delivered on the second.
  void ekran_glowny() {
    constexpr std::uint8_t GRUPA_EKRANOW = 7, KAFELKI_WARTOSCI = 1, KAFELKI_SUMATOROW = 2;
    pokaz_wartosc(UKLAD_A, SIATKA_UKLADU, "PD");  // the screens open on the application shown
    sprawdz(s_->komenda(KOM_GRUPA + GRUPA_EKRANOW) != 0, "opening the screens");
    umiesc(KAFELKI_WARTOSCI, "PD", 1, 0);
    umiesc(KAFELKI_WARTOSCI, "qmD", 1, 1);
    umiesc(KAFELKI_WARTOSCI, "pD", 1, 2);
    umiesc(KAFELKI_SUMATOROW, "1PD", 2, 0);
    umiesc(KAFELKI_SUMATOROW, "1qmD", 2, 1);
  }

  // Clicks the tile showing `etykieta`, then row `wiersz` (from 0) of page `strona` (1-4) in
  // large print.
  void umiesc(std::uint8_t kafelki, const std::string& etykieta, std::uint8_t strona,
              std::uint8_t wiersz) {
    constexpr std::uint8_t EKRANY = 53, KAFELKOW = 20, PODGLAD = 4, X = 60;
    for (std::uint8_t k = 1; k <= KAFELKOW; ++k) {
      const std::uint32_t kafelek = A(EKRANY, k, kafelki, 5);
      std::uint8_t flagi = 0;
      if (bez_kodow(s_->opis_elementu(kafelek, flagi)) != etykieta) continue;
      sprawdz(s_->klik(kafelek, false) == cd_odswiez_ramke, "choosing tile " + etykieta);
      // Rows of large print are 17 pixels high under a 14-pixel title line.
      const std::uint8_t y = std::uint8_t(14 + 17 * wiersz + 8);
      sprawdz(s_->klik_lcd(A(EKRANY, 0, strona, PODGLAD), false, X, y) == cd_odswiez_ramke,
              "placing " + etykieta + " on the main screen");
      return;
    }
    sprawdz(false, "finding tile " + etykieta);
  }

  // Answers the wizard of system `uklad` with the answers at list positions `odpowiedzi`.
  void kreator(std::uint8_t uklad, std::initializer_list<std::uint8_t> odpowiedzi) {
    klik(instalacja(uklad), OKNO_KREATORA, "the installation wizard");
    std::uint8_t wynik = 0;
    for (std::uint8_t o : odpowiedzi) {
      opisz(PYTANIE);
      s_->wybierz(PYTANIE, o);
      wynik = s_->klik(DALEJ, false);
      sprawdz(wynik != 0, "a wizard answer");
    }
    sprawdz(wynik == cd_zamknij_przebuduj, "completing the wizard");
  }

  // Opens the screen of the value whose cell in the grid shows `symbol`.
  void pokaz_wartosc(std::uint8_t instancja, std::uint8_t siatka, const std::string& symbol) {
    for (std::uint8_t k = 1; k <= KOMOREK; ++k) {
      const std::uint32_t komorka = A(22, k, std::uint8_t(instancja + 1), siatka);
      std::uint8_t flagi = 0;
      if (bez_kodow(s_->opis_elementu(komorka, flagi)) == symbol) {
        // The value already shown answers 0.
        s_->klik(komorka, false);
        sprawdz(true, "showing value " + symbol);
        return;
      }
    }
    sprawdz(false, "finding value " + symbol);
  }

  void otworz_nowa(std::uint8_t aplikacja, const char* symbol, const char* nazwa) {
    klik(dodaj_w_aplikacji(aplikacja), OKNO_DODATKOWEJ, "ADD A VALUE");
    wpisz(D_SYMBOL, symbol);
    wpisz(D_TAG, nazwa);
  }
  void dodaj() { klik(D_DODAJ, cd_zamknij_przebuduj, "ADD TO THE APPLICATION"); }

  std::vector<std::string> opisz(std::uint32_t adres) {
    std::uint8_t flagi = 0;
    s_->opis_elementu(adres, flagi);
    std::uint8_t indeks = 0;
    return s_->lista_wyboru(indeks);
  }
  void klik(std::uint32_t adres, std::uint8_t oczekiwany, const std::string& krok) {
    opisz(adres);
    sprawdz(s_->klik(adres, false) == oczekiwany, krok);
  }
  void wpisz(std::uint32_t adres, const std::string& tekst) {
    opisz(adres);
    // A refusal changes nothing (0); a formula in error opens its error window instead.
    const std::uint8_t wynik = s_->wpisz(adres, tekst, 0, 0);
    sprawdz(wynik != 0 && wynik < cd_zamknij, "typing \"" + tekst + "\"");
  }
  void wybierz(std::uint32_t adres, std::uint8_t indeks) {
    const auto lista = opisz(adres);
    sprawdz(indeks < lista.size(), "choosing an entry");
    sprawdz(s_->wybierz(adres, indeks) != 0, "choosing \"" + lista[indeks] + "\"");
  }
  void wybierz(std::uint32_t adres, const std::string& tekst) {
    std::uint8_t wybrany = 0;
    opisz(adres);
    const auto lista = s_->lista_wyboru(wybrany);
    for (std::size_t i = 0; i < lista.size(); ++i)
      if (lista[i] == tekst) {
        if (i != wybrany) wybierz(adres, std::uint8_t(i));
        return;
      }
    sprawdz(false, "finding \"" + tekst + "\" in a list");
  }

  // Ticks a check box.
  void zaznacz(std::uint32_t adres) {
    constexpr std::uint8_t ZAZNACZONY = 8;
    std::uint8_t flagi = 0;
    s_->opis_elementu(adres, flagi);
    if (!(flagi & ZAZNACZONY)) sprawdz(s_->klik(adres, false) != 0, "ticking a check box");
  }

  void sprawdz(bool dobrze, const std::string& krok) {
    if (dobrze && komunikaty_.empty()) return;
    std::string opis = nazwa_typowego(paliwo_, u_ == 1) + ": " + krok + " was refused";
    for (const auto& k : komunikaty_) opis += "; the device said: " + k;
    throw blad_typowego(opis);
  }

  int paliwo_;
  int u_;
  const opis_paliwa& p_;
  std::unique_ptr<sett> s_;
  std::vector<std::string> komunikaty_;
};

}  // namespace

bajty zestaw_typowy(int paliwo, bool imperialny) {
  if (paliwo < PIERWSZE_PALIWO || paliwo > OSTATNIE_PALIWO)
    throw blad_typowego("no typical set for fuel " + std::to_string(paliwo));
  return Budowa(paliwo, imperialny).zbuduj();
}

std::string nazwa_typowego(int paliwo, bool imperialny) {
  return std::string("r740_") + (imperialny ? "imp" : "met") + "_" + std::to_string(paliwo) +
         ".set";
}
