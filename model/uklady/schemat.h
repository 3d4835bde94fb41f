// The schematic of a main system's installation on the screen canvas (lcd.h): its pipes, the
// media they carry and the instruments that measure them, as the wizard and the system's menu
// show it.
#pragma once

#include "uklady/instalacja.h"

class Par_UklP;

// Clears the canvas and draws installation `r`; the empty record leaves it blank. With the
// system's menu `uklad` the notes under the picture give the nominal values it holds; without it
// (the wizard, where they are not entered yet) they only say which values are nominal.
void rysuj_schemat(const instalacja& r, Par_UklP* uklad);
