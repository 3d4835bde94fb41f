#include "uMain.h"

#include <QMdiArea>

TfrMain::TfrMain(QWidget* parent) : QMainWindow(parent), obszar_(new QMdiArea(this)) {
  setCentralWidget(obszar_);
  setWindowTitle(QStringLiteral("740"));
  resize(1024, 768);
}
