// Public interface of the device settings model: one open settings set of a K740 or R740.
// Everything the rest of the program knows about the model goes through this header.
// Texts crossing it are UTF-8; `raport` ends its lines with CR LF.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The declarations below are the interface other code relies on: kept as agreed.
// clang-format off
// Elements are named by their address 0xSSkkIIPP: section, cell or row, instance, parameter
// (binding/nazwa_kontrolki.h reads it from a control's name). The model serves one set at a time:
// each operation makes its own set the current one, so none may be called from inside another,
// not even from the message handler below. Describing: opis_elementu makes an element the one
// described last, and lista_wyboru, wartosc, wartosc_jednostka, wartosc_zaznaczenie and
// lista_elementow answer for that element until the next description or event on the set; ask
// them before describing anything else. Events and commands answer with a co_dalej code
// (kody_sett.h): what the program does next.
using bajty = std::vector<std::uint8_t>;
class sett {
public:
  virtual ~sett();
  // The tool bar's button states, each 0 enabled, 1 disabled, 2 pressed. `tryb` 0 (wizard): back,
  // next, finish; `tryb` 1 (editor): undo, redo, back, forward, then screen groups 1 to 11.
  virtual bajty stan_przyciskow(std::uint8_t& tryb) = 0;
  // The sections whose screens the window shows now: those of the current screen group, page
  // and value.
  virtual bajty lista_sekcji() = 0;
  // Describes the element at `adres` and returns its label; `flagi` gets its state (FLAGA_* in
  // kody_sett.h). With a model dialog open, the dialog's row of that address is described.
  virtual std::string opis_elementu(std::uint32_t adres, std::uint8_t& flagi) = 0;
  // The choices of the element described last; `indeks` gets the chosen one, 255 when none is.
  virtual std::vector<std::string> lista_wyboru(std::uint8_t& indeks) = 0;
  // The value text of the element described last.
  virtual std::string wartosc() = 0;
  // The value text of the element described last; `jednostka` gets its unit text (may be empty).
  virtual std::string wartosc_jednostka(std::string& jednostka) = 0;
  // The value text of the element described last; `dlugosc` and `poczatek` get the selection the
  // last `wpisz` brought (its length, then its start), so a formula edit keeps its place.
  virtual std::string wartosc_zaznaczenie(int& dlugosc, int& poczatek) = 0;
  // The device screen as the model last drew it: 160 x 80 bytes row by row (x + 160 * y), 0 a
  // white pixel, any other byte a black one.
  virtual bajty obraz_lcd() = 0;
  // The list or grid answer of the element described last, as its screen reads it: mostly byte 0
  // the count of cells or rows, for a tile list one byte per row (its tiles); empty when none.
  virtual bajty lista_elementow() = 0;
  // The hint of the element at `adres`, empty when it has none. It reuses the described label,
  // so binders ask it before opis_elementu.
  virtual std::string podpowiedz(std::uint32_t adres) = 0;
  // Runs a command byte (KOM_* in kody_sett.h: undo, redo, the place history, a screen group, a
  // wizard step, an item of the pending context menu, closing the top dialog); a co_dalej code.
  virtual std::uint8_t komenda(std::uint8_t kod) = 0;
  // The events below act on the element at `adres` (or the open dialog's row) and return a
  // co_dalej code. A click; `inny_przycisk` when made with a mouse button other than the left.
  virtual std::uint8_t klik(std::uint32_t adres, bool inny_przycisk) = 0;
  // A press of a button or check box; unlike klik it brings no mouse button.
  virtual std::uint8_t nacisnij(std::uint32_t adres) = 0;
  // The choice `indeks` (a position in lista_wyboru; 255 none) made on the element.
  virtual std::uint8_t wybierz(std::uint32_t adres, std::uint8_t indeks) = 0;
  // Text typed into the element (UTF-8), with the edit's selection length and start, which
  // wartosc_zaznaczenie gives back.
  virtual std::uint8_t wpisz(std::uint32_t adres, const std::string& tekst, int dlugosc, int poczatek) = 0;
  // A click on the device-screen picture at device pixel `x` (0-159), `y` (0-79).
  virtual std::uint8_t klik_lcd(std::uint32_t adres, bool inny_przycisk, std::uint8_t x, std::uint8_t y) = 0;
  // The whole content of the file chosen after the answer cd_plik: the medium or characteristic
  // it describes is added, or a device message says why not. A co_dalej code; 0 with no request.
  virtual std::uint8_t importuj(const bajty& plik) = 0;
  // The context menu pending after the answer cd_menu: its title, then its items; entry n is
  // chosen by komenda(KOM_KONTEKST + n). Empty when no menu is pending.
  virtual std::vector<std::string> menu_kontekstowe() = 0;
  // The settings-file bytes of the set; from now on the set counts as unchanged.
  virtual bajty zapisz() = 0;
  // The plain-text report of the whole set.
  virtual std::string raport() = 0;
  // 6 K740 metric, 7 K740 imperial, 8 R740 metric, 9 R740 imperial.
  virtual int typ_urzadzenia() = 0;
  // Summary bits: bit 0 when a value belongs to a system other than the first. Nothing asks it.
  virtual int stan() = 0;
  // True when a change was made since the set was created, loaded or saved; an undo takes one
  // change back.
  virtual bool zmieniony() = 0;
  // True when the loaded file came from an earlier version of the device; saving writes the
  // current one.
  virtual bool starsza_wersja() = 0;
};
// A new set with the defaults of device type `typ` (6-9), in wizard mode; null for another type.
std::unique_ptr<sett> nowe_ustawienia(int typ);
// A set read from the whole content of a settings file or register record, in editor mode; null
// once a device message has said why the bytes were refused.
std::unique_ptr<sett> wczytaj_ustawienia(bajty plik);
// The language of the device texts of every set: 0 Polish, 1 English, 2 French, 3 German,
// 4 Spanish, 5 Portuguese; any other number changes nothing.
void ustaw_jezyk_tekstow(int jezyk);
// Device message boxes: the model calls this handler with the converted text and the kind (1 OK, 3 Yes/No)
// and takes its answer (true = OK or Yes). An empty function restores the default handler.
using obsluga_komunikatu = std::function<bool(const std::string& tekst, int rodzaj)>;
void ustaw_obsluge_komunikatow(obsluga_komunikatu obsluga);
// clang-format on
