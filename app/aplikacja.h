// The program's application object. Every event passes it, so it is the last place that can keep
// a failure in a handler from ending the program: the handlers of the screens, dialogs and
// commands catch their own (platform/polecenie_chronione.h), and whatever one added later leaves
// uncaught is caught here, shown the same way, and the message loop goes on.
#pragma once

#include <QApplication>

class aplikacja : public QApplication {
  Q_OBJECT
 public:
  aplikacja(int& argc, char** argv);

  bool notify(QObject* odbiorca, QEvent* zdarzenie) override;
};
