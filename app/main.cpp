/*
 * Builds the application object, which lives while uruchom_program runs.
 */
#include "aplikacja.h"
#include "uMain.h"

int main(int argc, char* argv[]) {
  aplikacja program(argc, argv);
  return uruchom_program();
}
