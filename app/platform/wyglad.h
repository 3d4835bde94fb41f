// One look for the program on every machine and in every test: the Fusion style with its own
// palette and one font at a fixed pixel size, whatever the desktop's theme and scaling say.
#pragma once

void ustaw_wyglad_aplikacji();

class QWidget;
// Puts a dialog in the middle of its screen (dialogs here may open before the main window).
void wysrodkuj_na_ekranie(QWidget* okno);
