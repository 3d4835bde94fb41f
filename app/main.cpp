#include <QApplication>

#include "uMain.h"

int main(int argc, char* argv[]) {
  QApplication aplikacja(argc, argv);
  TfrMain okno;
  okno.show();
  return aplikacja.exec();
}
