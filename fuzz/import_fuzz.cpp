// Any bytes given to the text import as a medium and as a characteristic file: it refuses or
// imports, never reads outside the file or the memory. One set collects what is imported, so
// that later inputs meet a memory that fills up.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "model/sett.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t n) {
  static std::unique_ptr<sett> s = [] {
    ustaw_obsluge_komunikatow([](const std::string&, int) { return true; });
    return wczytaj_ustawienia(nowe_ustawienia(8)->zapisz());
  }();
  // The add buttons of the media screen ask for a medium and for a characteristic file.
  for (std::uint32_t dodaj : {0x37000004u, 0x37000006u}) {
    s->klik(dodaj, false);
    s->importuj(bajty(dane, dane + n));
  }
  // A full memory starts again from an empty set.
  if (s->zapisz().size() > 60000) s = wczytaj_ustawienia(nowe_ustawienia(8)->zapisz());
  return 0;
}
