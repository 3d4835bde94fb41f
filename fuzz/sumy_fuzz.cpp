// Any bytes as a settings set whose checksums are made to hold, given to the loader alone: the
// content gets past the checks at the loader's own pace, several times faster than the target
// that then looks through every screen, and the sets it keeps are replayed through that one.
#include <cstddef>
#include <cstdint>

#include "model/sett.h"
#include "poprawne_sumy.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t n) {
  auto s = wczytaj_z_poprawnymi_sumami(dane, n);
  if (s) {
    s->raport();
    s->zapisz();
  }
  return 0;
}
