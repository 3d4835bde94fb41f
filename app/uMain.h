// The main window: an MDI frame holding one child window per open settings set.
#pragma once

#include <QMainWindow>

class QMdiArea;

class TfrMain : public QMainWindow {
  Q_OBJECT
 public:
  explicit TfrMain(QWidget* parent = nullptr);

  QMdiArea* obszar() const { return obszar_; }

 private:
  QMdiArea* obszar_;
};
