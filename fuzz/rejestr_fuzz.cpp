// Any bytes as a settings register file: the records listed lie inside the file, and as the
// program reads it, none is shorter than a settings set.
#include <cstdlib>

#include "model/plik/plik_ustawien.h"
#include "rejestr/rejestr_ustawien.h"

namespace {
void sprawdz(const std::uint8_t* dane, std::size_t n, std::size_t najkrotsza) {
  const rejestr_ustawien r = czytaj_rejestr(dane, n, najkrotsza);
  for (const rekord_rejestru& rekord : r.rekordy)
    if (rekord.offset > n || rekord.dlugosc > n - rekord.offset || rekord.dlugosc < najkrotsza)
      std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t n) {
  sprawdz(dane, n, 0);
  sprawdz(dane, n, NAJKROTSZY_ZESTAW);
  return 0;
}
