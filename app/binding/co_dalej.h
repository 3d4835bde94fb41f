// What the model asks for after a user event or command (`co_dalej`), and the command bytes the
// dispatch sends back.
#pragma once

#include <cstdint>

enum co_dalej : int {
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

// Command bytes for `sett::komenda`.
constexpr std::uint8_t KOMENDA_KONTEKST = 128;      // + the index chosen in the context menu
constexpr int NAJWIECEJ_POZYCJI_KONTEKSTU = 127;    // 128 + 127 would be the close command
constexpr std::uint8_t KOMENDA_ZAMKNIJ_OKNO = 255;  // close the model's open dialog
