// Any bytes given to the settings loader: it refuses or loads, never reads outside them.
#include <cstddef>
#include <cstdint>

#include "model/sett.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t n) {
  static const bool cicho = [] {
    ustaw_obsluge_komunikatow([](const std::string&, int) { return true; });
    return true;
  }();
  (void)cicho;
  auto s = wczytaj_ustawienia(bajty(dane, dane + n));
  if (s) {
    s->raport();
    s->zapisz();
  }
  return 0;
}
