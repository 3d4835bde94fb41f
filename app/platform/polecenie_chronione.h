// A command of the menus and tool bars, and every handler of a screen or dialog, runs so that what
// it throws is shown and the program goes on: the other windows keep their unsaved sets.
#pragma once

#include <functional>

class QWidget;

// Runs `polecenie` and returns whether it ran to its end. What it throws is shown over `okno`:
// an allocation failure as the UI language's "not enough memory", anything else by its own text.
// Before that, `po_bledzie` puts back on the screen what the model holds, since the command may
// have stopped halfway through changing it; what that throws in turn is not shown again. While the
// message of one failure is up, a further failure (a timer's, or one in the box's own event loop)
// is caught but not shown over it.
bool wykonaj_chronione(QWidget* okno, const std::function<void()>& polecenie,
                       const std::function<void()>& po_bledzie = {});
