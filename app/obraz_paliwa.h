// The pictures of an R740 set's plant: the fuel picture, a boiler plant fed with the set's fuel,
// captioned with the fuel's name, and the schematic its applications are laid out around. Drawn
// rather than stored, so that six languages need no eighteen image files.
#pragma once

#include <QPixmap>

constexpr int SZEROKOSC_OBRAZU_PALIWA = 320;
constexpr int WYSOKOSC_OBRAZU_PALIWA = 160;

// Fuel codes of the fuel dialogs: 1 and 2 gas, 3 fuel oil, 4 coal; any other code gives a null
// pixmap. `jezyk` is a UI language number (nr_jezyka); one out of range gives English.
QPixmap obraz_paliwa(int paliwo, int jezyk);

constexpr int SZEROKOSC_SCHEMATU_KOTLOWNI = 290;
constexpr int WYSOKOSC_SCHEMATU_KOTLOWNI = 366;
// Where the pipes of the plant schematic leave its edges, from its top: the upper pair level with
// the middle of a picture whose top is 20 pixels below the schematic's, the lower pair 240 below
// that.
constexpr int GORNY_PRZEWOD_SCHEMATU = 68;
constexpr int DOLNY_PRZEWOD_SCHEMATU = 308;

// The boiler plant that the applications of an R740 set tied to a fuel are laid out around, on a
// transparent ground: the steam leaves it on the upper left, the water comes back on the lower
// left, the lower right takes a share of the steam and the fuel comes in on the upper right.
QPixmap schemat_kotlowni();
