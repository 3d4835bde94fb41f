// How the program names itself: the product number and the version of this build, and the caption
// they make for the program's own message boxes, which every layer shows.
#pragma once

#include <QString>

inline const QString NR_PRODUKTU = QStringLiteral("740");
inline const QString WERSJA = QStringLiteral("v2.01");

// "740 v2.01".
inline QString tytul_aplikacji() {
  return NR_PRODUKTU + u' ' + WERSJA;
}
