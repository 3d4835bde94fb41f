// The generic half of every event on a screen: the model answered a user action with an action
// code (co_dalej, model/kody_sett.h); what needs no knowledge of the screen is carried out here,
// the rest is handed back to the screen's after-event step.
#pragma once

#include <QByteArray>
#include <optional>
#include <string>
#include <vector>

#include "model/kody_sett.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QAbstractButton;
class QWidget;
class TfrChild;
class grupa_radiowa;

// The controls an event on a screen or in a section dialog concerns; any may be missing. The grid
// and the extra control (such as a formula memo) are never bound here: their screen refills them
// when the result asks for it.
struct kontrolki_zdarzenia {
  QLineEdit* edit = nullptr;
  QLabel* obraz = nullptr;
  QAbstractButton* przycisk = nullptr;
  QLabel* link = nullptr;
  QWidget* siatka = nullptr;
  QCheckBox* check = nullptr;
  QComboBox* combo = nullptr;
  QWidget* dodatkowa = nullptr;
  grupa_radiowa* radio = nullptr;
  QGroupBox* gb = nullptr;  // group of radio buttons
  QGroupBox* gc = nullptr;  // group of check boxes
};

// Carries out `kod` for the controls of one event on a screen of `wlasciciel` and returns what
// the screen's after-event step still has to do:
//   cd_odswiez, cd_zamknij  nothing more;
//   cd_odswiez_pelne        restack the screens and update the tool bars, after refilling the
//                           grid or the extra control of the event, when one was given;
//   cd_odswiez_ramke and cd_zamknij_odswiez refresh the whole screen, cd_przebuduj and
//   cd_zamknij_przebuduj rebuild the window's screens; both then as cd_odswiez_pelne.
// cd_odswiez and cd_odswiez_pelne re-bind the controls given; cd_zamknij, cd_zamknij_odswiez and
// cd_zamknij_przebuduj clear the window's pending dialog code; cd_menu pops up the model's context
// menu, cd_plik asks for a file to import, cd_popup_pierwszy-cd_popup_ostatni open that section's
// dialog, each followed by the dispatch of the code the model gives next. Any other code is
// reported to the user and gives cd_odswiez.
int elm_zdarzenie(TfrChild* wlasciciel, int kod, const kontrolki_zdarzenia& kontrolki = {});

// The two questions the model's answers cd_menu and cd_plik put to the user, for screens and
// section dialogs alike. The caller sends the answer to its own settings set, once it knows the set
// still exists. The item chosen from the model's context menu, or nothing when the menu closed
// unchosen or the choice cannot be sent as a command.
std::optional<int> wybor_z_menu_kontekstowego(QWidget* rodzic,
                                              const std::vector<std::string>& pozycje);
// The text file chosen for an import, read whole; nothing when cancelled or unreadable (reported).
std::optional<QByteArray> plik_do_importu(QWidget* rodzic);
