// The fuel picture of an R740 set: a boiler plant fed with the set's fuel, captioned with the
// fuel's name. Drawn rather than stored, so that six languages need no eighteen image files.
#pragma once

#include <QPixmap>

constexpr int SZEROKOSC_OBRAZU_PALIWA = 320;
constexpr int WYSOKOSC_OBRAZU_PALIWA = 160;

// Fuel codes of the fuel dialogs: 1 and 2 gas, 3 fuel oil, 4 coal; any other code gives a null
// pixmap. `jezyk` is a UI language number (nr_jezyka); one out of range gives English.
QPixmap obraz_paliwa(int paliwo, int jezyk);
