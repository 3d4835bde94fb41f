// Mouse handlers that belong to one widget rather than to its class. Link labels need them: the
// binding switches a link's hover handlers off while its element is inactive and back on when it
// is active again, and the labels drawn beside a label for its symbols take over its handlers, so
// that a click or hover on a symbol acts as one on the label.
#pragma once

#include <functional>

class QMouseEvent;
class QWidget;

struct obsluga_myszy {
  // The widget that got the event comes first; handlers read the element address from its name.
  std::function<void(QWidget* nadawca, QMouseEvent* zdarzenie)> nacisniecie;
  std::function<void(QWidget* nadawca, QMouseEvent* zdarzenie)> ruch;  // also with no button down
  std::function<void(QWidget* nadawca)> opuszczenie;
};

// Replaces the widget's handlers; an empty member handles nothing and lets the event through.
void ustaw_obsluge_myszy(QWidget* widzet, obsluga_myszy obsluga);
// The widget's handlers, all empty when it has none.
obsluga_myszy obsluga_myszy_widzetu(const QWidget* widzet);

// Hover handlers (move and leave) switched off stay with the widget and come back when switched
// on again; a press is handled either way.
void wlacz_ruch_myszy(QWidget* widzet, bool wlacz);

// `cel` gets the handlers of `zrodlo` and the same hover switch.
void kopiuj_obsluge_myszy(const QWidget* zrodlo, QWidget* cel);
