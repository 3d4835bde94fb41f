// The texts of the program's own windows: one row of 154 texts per language, in the order of
// nr_jezyka. The rows are the data files beside this source, one per language, built in.
#pragma once

#include <QString>

constexpr int LICZBA_TEKSTOW_PROGRAMU = 154;
// 0 Polish, 1 English, 2 French, 3 German, 4 Spanish, 5 Portuguese.
constexpr int LICZBA_JEZYKOW_PROGRAMU = 6;
constexpr int JEZYK_DOMYSLNY = 1;

// The first text of a language's row; a language out of range gives the English row.
const QString* teksty_programu(int jezyk);
// The language's two-letter code ("pl", "en", ...), as the data files are named; a language out of
// range gives English.
QString kod_jezyka_programu(int jezyk);
