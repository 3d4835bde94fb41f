// The toolkit's own windows (file dialogs, the standard Yes, No, OK and Cancel buttons) in the
// language of the program, from the toolkit's translations installed on the machine.
#pragma once

#include <QString>

// Replaces the translation in force by the toolkit's one for the language code ("de", "pt", ...).
// A language whose translation is not installed leaves the toolkit in its own English. Returns
// whether a translation is now in force.
bool ustaw_jezyk_platformy(const QString& kod_jezyka);
