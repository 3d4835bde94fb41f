#pragma once

#include <QString>
#include <optional>

class QLabel;
class QWidget;

// While a screen binds its controls for the first time, each looks up its caption and unit labels
// by name, and searching the whole screen for every one costs more than the binding itself. Within
// this scope the labels of a screen are indexed by name once. A sub-screen made meanwhile brings
// labels of its own (possibly named like those of a sub-screen it replaces), and so does a row of
// a list made meanwhile: either drops the index.
class zakres_indeksu_etykiet {
 public:
  zakres_indeksu_etykiet();
  ~zakres_indeksu_etykiet();
  zakres_indeksu_etykiet(const zakres_indeksu_etykiet&) = delete;
  zakres_indeksu_etykiet& operator=(const zakres_indeksu_etykiet&) = delete;
};

void uniewaznij_indeks_etykiet();

// The only label of that name on the screen, or none when the screen has no label of that name;
// nothing when the index cannot tell (outside the scope, several labels of the name, or the one
// indexed was renamed or destroyed since), so that the caller searches as without an index.
std::optional<QLabel*> jedyna_etykieta(const QWidget* ramka, const QString& nazwa);
