// Any bytes as a settings register file: the records listed lie inside the file.
#include <cstdlib>

#include "rejestr/rejestr_ustawien.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t n) {
  const rejestr_ustawien r = czytaj_rejestr(dane, n);
  for (const rekord_rejestru& rekord : r.rekordy)
    if (rekord.offset > n || rekord.dlugosc > n - rekord.offset) std::abort();
  return 0;
}
