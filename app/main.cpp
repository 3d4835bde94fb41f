#include <QApplication>

#include "uMain.h"

int main(int argc, char* argv[]) {
  QApplication aplikacja(argc, argv);
  return uruchom_program();
}
