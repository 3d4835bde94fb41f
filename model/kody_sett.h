// The codes that cross the settings interface (sett.h) beside its texts and bytes: the state
// flags of a described element, the action code every event and command answers with, and the
// command bytes `sett::komenda` takes. The model produces and reads them; the program acts on them.
#pragma once

#include <cstdint>

// `flagi_elm`: the state byte `sett::opis_elementu` gives with an element's text.
constexpr std::uint8_t FLAGA_WIDOCZNY = 0x01;
constexpr std::uint8_t FLAGA_AKTYWNY = 0x02;     // enabled; a link is clickable
constexpr std::uint8_t FLAGA_WYROZNIONY = 0x04;  // a highlighted grid cell
constexpr std::uint8_t FLAGA_ZAZNACZONY = 0x08;  // checked
constexpr std::uint8_t FLAGA_EDYTOWALNY = 0x10;  // an edit takes input (with FLAGA_AKTYWNY)
// Set during an event that came from a mouse button other than the left one.
constexpr std::uint8_t FLAGA_INNY_PRZYCISK = 0x80;

// `co_dalej`: what the model asks for after a user event or command.
enum co_dalej : std::uint8_t {
  cd_odswiez = 0,            // re-bind the controls of the event
  cd_odswiez_pelne = 1,      // re-bind them, then restack the screens and update the tool bars
  cd_odswiez_ramke = 2,      // refresh the whole screen
  cd_przebuduj = 3,          // rebuild the window's set of screens
  cd_zamknij = 4,            // the open section dialog closes
  cd_zamknij_bez_kodu = 5,   // it closes and passes nothing on
  cd_zamknij_odswiez = 6,    // it closes, then as cd_odswiez_ramke
  cd_zamknij_przebuduj = 7,  // it closes, then as cd_przebuduj
  cd_menu = 8,               // the model waits for a choice from a context menu
  cd_plik = 9,               // the model waits for a file to import
  cd_popup_pierwszy = 57,    // open the dialog of that section, 57 to 63
  cd_popup_ostatni = 63,
};

constexpr bool czy_popup(int kod) {
  return kod >= cd_popup_pierwszy && kod <= cd_popup_ostatni;
}

// `komenda` bytes. In the editor:
constexpr std::uint8_t KOM_COFNIJ = 0;   // undo
constexpr std::uint8_t KOM_PONOW = 1;    // redo
constexpr std::uint8_t KOM_WSTECZ = 2;   // back in the place history
constexpr std::uint8_t KOM_NAPRZOD = 3;  // forward in the place history
constexpr std::uint8_t KOM_GRUPA = 3;    // 3 + g: go to screen group g (1-11)
// In the wizard; any other byte below 128 is next.
constexpr std::uint8_t KOM_KREATOR_WSTECZ = 0;
constexpr std::uint8_t KOM_KREATOR_DALEJ = 1;
constexpr std::uint8_t KOM_KREATOR_KONIEC = 2;
// In both modes:
constexpr std::uint8_t KOM_KONTEKST = 128;      // 128 + n: item n of the pending context
constexpr std::uint8_t KOM_ZAMKNIJ_OKNO = 255;  // close the top dialog
// 128 + 127 would be the close command: a context has fewer items than that.
constexpr int NAJWIECEJ_POZYCJI_KONTEKSTU = 127;
