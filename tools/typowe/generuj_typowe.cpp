// Writes the eight typical R740 sets into the folder named on the command line; the program
// ships them as resources (resources/typowe).
#include <cstdio>
#include <fstream>
#include <string>

#include "typowe.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  try {
    for (bool imperialny : {false, true})
      for (int paliwo = PIERWSZE_PALIWO; paliwo <= OSTATNIE_PALIWO; ++paliwo) {
        const bajty zestaw = zestaw_typowy(paliwo, imperialny);
        const std::string sciezka = std::string(argv[1]) + "/" + nazwa_typowego(paliwo, imperialny);
        std::ofstream plik(sciezka, std::ios::binary | std::ios::trunc);
        plik.write(reinterpret_cast<const char*>(zestaw.data()), std::streamsize(zestaw.size()));
        if (!plik.flush()) {
          std::fprintf(stderr, "cannot write %s\n", sciezka.c_str());
          return 1;
        }
      }
  } catch (const blad_typowego& b) {
    std::fprintf(stderr, "%s\n", b.what());
    return 1;
  }
  return 0;
}
