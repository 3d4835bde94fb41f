// The hint of the control under the mouse on the main window's status bar, for every control in
// the main window and in every window opened over it (settings windows, their dialogs). The hint
// is the control's tool tip; a control without one shows the hint of the nearest control around
// it in the same window that has one, and nothing when none has.
#pragma once

#include <QObject>

class QMainWindow;

class podpowiedzi_pod_mysza : public QObject {
 public:
  // Watches the whole application from now on, until `okno` goes.
  explicit podpowiedzi_pod_mysza(QMainWindow* okno);

 protected:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

 private:
  QMainWindow* okno_;
};
