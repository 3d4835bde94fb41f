// One look for the program on every machine and in every test: the Fusion style with its own
// palette, one font at a fixed pixel size, whatever the desktop's theme and scaling say, and the
// program's own icon on its windows.
#pragma once

class QString;
class QWidget;

void ustaw_wyglad_aplikacji();

// The name of the style the application draws with, beneath the proxy the look puts over it: a
// style of its own for some widgets starts from the same one.
QString nazwa_stylu_aplikacji();

// Puts a dialog in the middle of its screen (dialogs here may open before the main window), its
// frame whole on the screen.
void wysrodkuj_na_ekranie(QWidget* okno);
