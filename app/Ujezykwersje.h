// The UI language and the per-form text setters.
#pragma once

#include <QString>

#include "platform/jezyk_ui.h"

class QWidget;

// Puts the current language's texts on a form, by the form's class (TfrMain, TFRMpaliwoR740new,
// Tfr_sekcja_20, ...); a form runs it from its constructor. Controls are found by name among the
// form's own, not inside a nested form; a control the form lacks is passed over, and a class with
// no texts of its own is left as it is. A heading is centred over its frame once its text is on
// it: left = frame's left + (frame's width - heading's width) / 2, truncated toward zero, so a
// heading wider than its frame overhangs it on both sides. Grid cells go into the grid's model.
void przetlumacz(QWidget* forma);
// The same with the texts of the named class.
void przetlumacz(QWidget* forma, const char* klasa);
