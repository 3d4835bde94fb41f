// The toolkit's own windows (file dialogs, the standard Yes, No, OK and Cancel buttons) in the
// language of the program, from the toolkit's translations installed on the machine.
#pragma once

#include <QString>

class QFileDialog;

// Replaces the translation in force by the toolkit's one for the language code ("de", "pt", ...)
// and makes that language's locale the application's, so that the toolkit writes its dates and
// sizes in it too. The settings files and the report do not follow it: the model writes its
// numbers itself. A language whose translation is not installed leaves the toolkit's words in its
// own English. Returns whether a translation is now in force.
bool ustaw_jezyk_platformy(const QString& kod_jezyka);

// The file list of `okno` shows the files' dates and sizes in the application's locale; the
// toolkit's own list would write them as the process was started, whatever language was chosen.
void listuj_w_jezyku_programu(QFileDialog& okno);
