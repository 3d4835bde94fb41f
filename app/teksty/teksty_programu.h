// The texts of the program's own windows: one row of 154 texts per language, in the order of
// nr_jezyka. The rows are the data files beside this source, one per language, built in.
#pragma once

#include <QString>

#include "teksty/id_tekstow_programu.h"

constexpr int LICZBA_TEKSTOW_PROGRAMU = 154;
// 0 Polish, 1 English, 2 French, 3 German, 4 Spanish, 5 Portuguese.
constexpr int LICZBA_JEZYKOW_PROGRAMU = 6;
constexpr int JEZYK_DOMYSLNY = 1;

// One language's row, read by a text's named id. A window keeps the row of the language it was
// built in; two are equal when they are the same language's. A row made empty (before any language
// was chosen) gives empty texts.
class teksty_jezyka {
 public:
  teksty_jezyka() = default;

  const QString& operator[](id_tekstu_programu id) const;
  // A number is no id: it would say nothing of the text it stands for.
  const QString& operator[](int) const = delete;

  bool operator==(const teksty_jezyka&) const = default;

 private:
  friend teksty_jezyka teksty_programu(int jezyk);
  explicit teksty_jezyka(const QString* pierwszy) : pierwszy_(pierwszy) {}

  const QString* pierwszy_ = nullptr;
};

// A language's row; a language out of range gives the English row.
teksty_jezyka teksty_programu(int jezyk);
// The language's two-letter code ("pl", "en", ...), as the data files are named; a language out of
// range gives English.
QString kod_jezyka_programu(int jezyk);
