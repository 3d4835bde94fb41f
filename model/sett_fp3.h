// The one implementation of `sett`: a settings set with its parameter tree, packed image,
// users block, media memory and the state of the device-menu emulator.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "drzewo/arena.h"
#include "formuly/formula.h"
#include "jednostki/jednostki.h"
#include "media/bufor_mediow.h"
#include "sett.h"
#include "silnik/stan_silnika.h"
#include "teksty/teksty.h"
#include "wartosci/wartosci.h"

class Param;
class Par_Gr;
class Par_OpKan;
class Par_Przyp;
class Par_Wej;
class Par_MMSum;
class Par_MPk;
class Par_PrzSum;
class Par_RS;
class Par_MKanD;
class Par_Ukl;
class Par_MMProg;
class Par_MWyj;
class Par_Zwezka;
class Par_Eth;
class Par_Form;
class popup;
class context;
class open_file;

constexpr std::size_t ROZMIAR_OBRAZU = 11264;
constexpr std::size_t ROZMIAR_SUMY_OBRAZU = 2;  // the image's last bytes hold its checksum
constexpr std::size_t ROZMIAR_PAMIECI_MEDIOW = 65472;
constexpr std::size_t LICZBA_UZYTKOWNIKOW = 25;
// The device stores at most this many media, and as many characteristics.
constexpr std::size_t NAJWIECEJ_REKORDOW = 16;
// Two fixed options, the records, the option that imports a file and the end of the list.
constexpr std::size_t DLUGOSC_LISTY_MEDIOW = NAJWIECEJ_REKORDOW + 4;

// A device user; an empty name (first byte 0) is a free slot.
struct uzytkownik {
  char nazwa[10] = {};
  std::uint32_t kod = 0;    // access code, 24 bits
  std::uint32_t prawa = 0;  // bit k: protected command k allowed
};
constexpr std::size_t ROZMIAR_BLOKU_ADM = 11;
constexpr int SZEROKOSC_LCD = 160;
constexpr int WYSOKOSC_LCD = 80;

enum typ : int { K740_METRYCZNY = 6, K740_IMPERIALNY = 7, R740_METRYCZNY = 8, R740_IMPERIALNY = 9 };

class sett_fp3 final : public sett {
 public:
  explicit sett_fp3(int typ);
  ~sett_fp3() override;
  sett_fp3(const sett_fp3&) = delete;
  sett_fp3& operator=(const sett_fp3&) = delete;

  // sett
  bajty stan_przyciskow(std::uint8_t& tryb) override;
  bajty lista_sekcji() override;
  std::string opis_elementu(std::uint32_t adres, std::uint8_t& flagi) override;
  std::vector<std::string> lista_wyboru(std::uint8_t& indeks) override;
  std::string wartosc() override;
  std::string wartosc_jednostka(std::string& jednostka) override;
  std::string wartosc_zaznaczenie(int& dlugosc, int& poczatek) override;
  bajty obraz_lcd() override;
  bajty lista_elementow() override;
  std::string podpowiedz(std::uint32_t adres) override;
  std::uint8_t komenda(std::uint8_t kod) override;
  std::uint8_t klik(std::uint32_t adres, bool inny_przycisk) override;
  std::uint8_t nacisnij(std::uint32_t adres) override;
  std::uint8_t wybierz(std::uint32_t adres, std::uint8_t indeks) override;
  std::uint8_t wpisz(std::uint32_t adres, const std::string& tekst, int dlugosc,
                     int poczatek) override;
  std::uint8_t klik_lcd(std::uint32_t adres, bool inny_przycisk, std::uint8_t x,
                        std::uint8_t y) override;
  std::uint8_t importuj(const bajty& plik) override;
  std::vector<std::string> menu_kontekstowe() override;
  bajty zapisz() override;
  std::string raport() override;
  int typ_urzadzenia() override;
  int stan() override;
  bool zmieniony() override;
  bool starsza_wersja() override;

  // Operations of the object used across the model.
  bool czy_model(int rodzina) const;
  const char* nazwa_wersji() const;
  void ustaw_jednostki(bool imperialne);
  void domyslne();
  void powiaz();
  // Binding alone, for callers that go on to refresh the engine's lists themselves.
  void powiaz_drzewo();
  // Starts the history from the set as it is; the engine's lists are expected current.
  void zeruj_historie();
  // Editor mode at screen group 1, for good.
  void zakoncz_kreator();
  // The event entry behind klik, nacisnij, wybierz, wpisz and klik_lcd.
  std::uint8_t zdarzenie(std::uint32_t adres);

  // The device-menu engine.
  // Translates an element address into a walk or a direct answer for `polecenie`; the result
  // goes into `polecenie`.
  void obsluz_adres(std::uint32_t adres);
  void odswiez_listy();
  // After an event or context command: counts a change and takes an undo step.
  void zapamietaj_zmiane();
  // Goes to a place (255 keeps a field); 3 when the place is new, else 0.
  std::uint8_t idz_do(std::uint8_t grupa, std::uint8_t strona, std::uint8_t pozycja);
  void popraw_pozycje();
  // Called by zapisz: the set as it is now is what was saved.
  void oznacz_zapisany();
  // The current content of the set as an undo snapshot (with the current place).
  migawka stan_ustawien() const;

  // The memory of the tree's nodes; first, so that it goes last.
  arena_drzewa wezly;

  // Menu walk.
  std::uint8_t sciezka_menu[10] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
  std::uint8_t polecenie = 0;
  std::uint8_t tryb_edycji = 0;
  std::uint8_t wiersz_adm = 0;
  std::uint8_t flagi_elm = 0;
  std::uint8_t wybrany_indeks = 255;
  std::uint8_t x_lcd = 0, y_lcd = 0;
  std::vector<std::string> lista;  // device texts
  std::string etykieta, wartosc_tekst, jednostka;
  const char* wpisany_tekst = nullptr;  // only while `wpisz` runs: other events type nothing
  int dlugosc_zaznaczenia = 0, poczatek_zaznaczenia = 0;
  std::array<std::uint8_t, SZEROKOSC_LCD * WYSOKOSC_LCD> ekran_lcd{};
  bajty elementy;

  int typ_;
  std::uint8_t starsza_wersja_ = 0;
  // Resource counts: inputs in all, resistance inputs, digital inputs, analogue inputs,
  // current outputs. Inputs 0-5 take current, 6-8 resistance, 9-11 are digital.
  std::uint8_t liczba_wejsc = 12, liczba_wejsc_rez = 3, liczba_wejsc_cyfr = 3,
               liczba_wejsc_analog = 9, liczba_wyjsc_pradowych = 2;

  Param* korzen = nullptr;
  Par_Gr* drzewo_adm = nullptr;
  // Filled by the groups' own constructors.
  Par_Przyp* przyp = nullptr;
  std::array<Par_Wej*, 12> wejscia{};
  Par_MMSum* mm_sum = nullptr;
  Par_MPk* m_pk = nullptr;
  Par_PrzSum* prz_sum = nullptr;
  Par_RS* rs = nullptr;
  Par_MKanD* m_kan_d = nullptr;
  std::array<Par_Ukl*, 6> uklady{};
  Par_MMProg* mm_prog = nullptr;
  Par_MWyj* m_wyj = nullptr;
  std::array<Par_Zwezka*, 6> zwezki{};
  Par_Eth* eth = nullptr;

  std::array<rekord_wartosci, LICZBA_WARTOSCI> wartosci{};
  // Display position -> additional value 0-7, the placed ones first; and how many are free.
  std::array<std::uint8_t, LICZBA_DODATKOWYCH> kolejnosc_dodatkowych{0, 1, 2, 3, 4, 5, 6, 7};
  std::uint8_t wolne_dodatkowe = LICZBA_DODATKOWYCH;
  std::vector<Par_OpKan*> instancje;  // registry of replicated groups
  std::size_t koniec_obrazu = 0;      // offset just behind the last byte the tree wrote
  // The formulas in creation order, which is their order in the formula area, and their
  // counters.
  std::vector<Par_Form*> formuly;
  liczniki_formul liczniki;

  // Option lists of the medium and characteristic parameters and the record ids in their order,
  // rebuilt from the media memory by czytaj_media (media/media.h).
  std::array<tekst_ref, DLUGOSC_LISTY_MEDIOW> opcje_mediow{}, opcje_charakterystyk{};
  std::array<std::uint8_t, NAJWIECEJ_REKORDOW> id_mediow{}, id_charakterystyk{};
  std::uint8_t liczba_mediow = 0, liczba_charakterystyk = 0;
  // The names those option lists point at, zero-terminated device texts.
  std::array<std::array<char, 14>, NAJWIECEJ_REKORDOW> nazwy_mediow{}, nazwy_charakterystyk{};

  std::array<std::uint8_t, ROZMIAR_OBRAZU> obraz_ustawien{};
  std::uint32_t dlugosc_mediow = 0;  // bytes of the media memory in use, a multiple of 64
  std::vector<std::uint8_t> pamiec_mediow = wez_bufor_mediow(ROZMIAR_PAMIECI_MEDIOW);
  std::array<uzytkownik, LICZBA_UZYTKOWNIKOW> uzytkownicy{};
  std::uint32_t kod_administratora = 0, kod_dostepu = 0;  // 24-bit numbers
  std::array<std::uint8_t, ROZMIAR_BLOKU_ADM> blok_adm{};

  std::vector<popup*> stos_popup;  // open device dialogs, bottom first
  bool niszczony = false;          // the set is being destroyed: dialogs restore nothing
  context* kontekst = nullptr;
  open_file* import = nullptr;

  // Units of the active system.
  bool imperialne = false;
  std::uint8_t liczba_jednostek = 0;  // offered to the user; the table may hold more
  std::span<const wpis_jednostki> tabela_jednostek;
  float dolne_cisnienie = 0, temperatura_min = 0, temperatura_max = 0;

  // Navigation.
  std::uint8_t tryb_kreatora = 0;  // 1 wizard, 0 editor
  std::uint8_t grupa_ekranow = 0, strona = 0, pozycja = 0;

  // The engine.
  listy_silnika listy;
  std::uint32_t wybrany_element = 0;       // the tile last chosen on section 53
  std::string wpisany;                     // typed text in device characters, during `wpisz`
  context* wykonywany_kontekst = nullptr;  // the context whose item is running
  std::array<miejsce_ekranu, DLUGOSC_HISTORII> historia{};
  std::uint8_t pozycja_historii = 0, licznik_wstecz = 0, licznik_naprzod = 0;
  std::array<migawka, LICZBA_MIGAWEK> migawki;
  std::uint8_t pozycja_migawki = 0, licznik_cofniec = 0, licznik_ponowien = 0;
  migawka zapisana;  // the content last saved or loaded

  // Changes since the last save or load: up with every change and redo, down with undo.
  // Undo after a save takes it below 0.
  std::int32_t licznik_zmian = 0;
};

// The settings set the model code works on; every operation of `sett` sets it on entry, so a set
// never answers from another one. Null when no set exists.
extern sett_fp3* biezace_ustawienia;
inline sett_fp3& U() {
  return *biezace_ustawienia;
}
