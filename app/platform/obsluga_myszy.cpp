/*
 * Keeps per-widget mouse handlers in a hidden child object that filters the widget's own events.
 * Each public function finds that child by scanning the widget's children and creates it on first
 * need, so a widget has at most one, and it goes when the widget goes. Setting, copying or
 * switching the hover handlers all end in odswiez_sledzenie, which turns mouse tracking on once a
 * move handler is present and enabled.
 */
#include "platform/obsluga_myszy.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace {

// Lives as a child of its widget and filters the widget's mouse events.
class uchwyt_myszy : public QObject {
 public:
  explicit uchwyt_myszy(QWidget* widzet) : QObject(widzet), widzet_(widzet) {
    widzet->installEventFilter(this);
  }

  obsluga_myszy obsluga;
  bool ruch_wlaczony = true;

  // This only ever turns tracking on: switching hover off or removing the move handler leaves
  // tracking as it was.
  void odswiez_sledzenie() {
    // A label reports moves without a button only while it tracks the mouse.
    if (obsluga.ruch && ruch_wlaczony) widzet_->setMouseTracking(true);
  }

  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
    if (obiekt != widzet_) return false;
    // Copies: a handler may replace the handlers it was called through.
    switch (zdarzenie->type()) {
      // Returning true consumes a press or move that a handler took, so the widget's own handler
      // never sees it; Leave always goes on to the widget. A press runs whatever the hover switch
      // says.
      case QEvent::MouseButtonPress:
        if (auto f = obsluga.nacisniecie) {
          f(widzet_, static_cast<QMouseEvent*>(zdarzenie));
          return true;
        }
        break;
      case QEvent::MouseMove:
        if (auto f = obsluga.ruch; f && ruch_wlaczony) {
          f(widzet_, static_cast<QMouseEvent*>(zdarzenie));
          return true;
        }
        break;
      case QEvent::Leave:
        if (auto f = obsluga.opuszczenie; f && ruch_wlaczony) f(widzet_);
        break;
      default:
        break;
    }
    return false;
  }

 private:
  QWidget* widzet_;
};

uchwyt_myszy* uchwyt(const QWidget* widzet) {
  if (!widzet) return nullptr;
  for (QObject* dziecko : widzet->children())
    if (auto* u = dynamic_cast<uchwyt_myszy*>(dziecko)) return u;
  return nullptr;
}

uchwyt_myszy* uchwyt_lub_nowy(QWidget* widzet) {
  if (uchwyt_myszy* u = uchwyt(widzet)) return u;
  return new uchwyt_myszy(widzet);
}

}  // namespace

void ustaw_obsluge_myszy(QWidget* widzet, obsluga_myszy obsluga) {
  if (!widzet) return;
  uchwyt_myszy* u = uchwyt_lub_nowy(widzet);
  u->obsluga = std::move(obsluga);
  u->odswiez_sledzenie();
}

obsluga_myszy obsluga_myszy_widzetu(const QWidget* widzet) {
  const uchwyt_myszy* u = uchwyt(widzet);
  return u ? u->obsluga : obsluga_myszy{};
}

void wlacz_ruch_myszy(QWidget* widzet, bool wlacz) {
  if (!widzet) return;
  uchwyt_myszy* u = uchwyt_lub_nowy(widzet);
  u->ruch_wlaczony = wlacz;
  u->odswiez_sledzenie();
}

void kopiuj_obsluge_myszy(const QWidget* zrodlo, QWidget* cel) {
  if (!cel) return;
  const uchwyt_myszy* z = uchwyt(zrodlo);
  uchwyt_myszy* u = uchwyt(cel);
  // When neither widget has handlers, nothing is created on the target. When only the target has
  // them, its handlers are cleared and its hover switch is turned back on.
  if (!z && !u) return;
  if (!u) u = uchwyt_lub_nowy(cel);
  u->obsluga = z ? z->obsluga : obsluga_myszy{};
  u->ruch_wlaczony = z ? z->ruch_wlaczony : true;
  u->odswiez_sledzenie();
}
