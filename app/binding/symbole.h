// Device texts carry symbol codes that a plain label cannot show: superscript two and three, a few
// Greek letters, the radical sign, and subscript or superscript of the next character.
#pragma once

#include <QString>
#include <string>

class QLabel;

enum kod_symbolu : char16_t {
  KS_DO_KWADRATU = 0x17,   // superscript two, "^2" in edits and combo items
  KS_DO_SZESCIANU = 0x18,  // superscript three, "^3"
  KS_RO = 0x19,
  KS_DELTA = 0x1A,
  KS_SIGMA = 0x1B,
  KS_OMEGA = 0x1C,
  KS_PIERWIASTEK = 0x1D,
  KS_INDEKS_DOLNY = 0x1E,  // the next character lowered
  KS_INDEKS_GORNY = 0x1F,  // the next character raised
};

// Draws a device text on a label. Mode 1: the label shows the text up to the first symbol code;
// from there on every character is an extra label of its own, chained to the right of the label
// on the label's parent, superscripts raised and subscripts lowered by 3 pixels. The extra labels
// are named after the label with "_" and the position of their character (from 1) appended, so
// that a handler finds the element address in them, follow the label's visibility, enabled state,
// colours, font, cursor and position, and take over its mouse handlers. Mode 0 empties the label
// and removes its extra labels. Removed labels are deleted once control is back in the event
// loop: the removal may run inside a handler of one of them. Mode 1 with `zachowaj` keeps the
// extra labels that show the same symbols already, as they are.
void pisz_symbole(int tryb, const QString& tekst, QLabel* etykieta, bool zachowaj = false);

// A typed text on its way to the model: every "^2" becomes the code of superscript two, then
// every "^3" the code of superscript three.
void zamien_potegi(std::string& tekst);
// The other way, for edit texts and combo items.
QString pokaz_potegi(QString tekst);
