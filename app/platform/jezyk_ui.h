// The language the program speaks in, at the bottom so that every layer can ask it.
#pragma once

#include <QString>

// 0 Polish, 1 English, 2 French, 3 German, 4 Spanish, 5 Portuguese; chosen at start-up.
extern int nr_jezyka;

// Of a text given once per language in that order, the current language's; a language out of
// range gives the nearest.
QString w_jezyku(const char* const (&teksty)[6]);
