/*
 * Checks a 160 by 80 canvas, one byte per pixel, against a stored text picture, or stores it as
 * that picture when LCD_ZAPISZ_OBRAZY is set. A match removes any earlier actual files. A mismatch
 * writes the canvas as text and as an enlarged greyscale image, then fails with the count and
 * place of the first differing pixel.
 */
#include "lcd_obraz.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Pixel (x, y) of the canvas is byte y * SZER + x.
constexpr int SZER = 160, WYS = 80;
constexpr int POWIEKSZENIE = 4;

std::filesystem::path katalog() {
  return std::filesystem::path(TEST_DATA_DIR) / "lcd";
}

std::string jako_tekst(std::span<const std::uint8_t> kanwa) {
  std::string t;
  // Each row takes SZER characters plus its newline.
  t.reserve((SZER + 1) * WYS);
  for (int y = 0; y < WYS; ++y) {
    for (int x = 0; x < SZER; ++x) t += kanwa[y * SZER + x] ? '#' : '.';
    t += '\n';
  }
  return t;
}

void zapisz(const std::filesystem::path& p, const std::string& dane) {
  std::ofstream(p, std::ios::binary) << dane;
}

std::string jako_pgm(std::span<const std::uint8_t> kanwa) {
  std::ostringstream o;
  // Binary greyscale header for 640 by 480 with maximum 255: a set pixel becomes 0 (black), a
  // clear one 255 (white).
  o << "P5\n" << SZER * POWIEKSZENIE << ' ' << WYS * POWIEKSZENIE << "\n255\n";
  for (int y = 0; y < WYS * POWIEKSZENIE; ++y)
    for (int x = 0; x < SZER * POWIEKSZENIE; ++x)
      o.put(kanwa[(y / POWIEKSZENIE) * SZER + x / POWIEKSZENIE] ? '\0' : '\xFF');
  return o.str();
}

bool zapisywac() {
  const char* z = std::getenv("LCD_ZAPISZ_OBRAZY");
  // Unset, empty or "0" means compare rather than store.
  return z && *z && std::string(z) != "0";
}

}  // namespace

::testing::AssertionResult zgodny_z_obrazem(std::span<const std::uint8_t> kanwa,
                                            const std::string& nazwa) {
  if (kanwa.size() != static_cast<std::size_t>(SZER * WYS))
    return ::testing::AssertionFailure() << "a canvas of " << kanwa.size() << " bytes";
  const auto wzor = katalog() / (nazwa + ".txt");
  const auto txt = katalog() / (nazwa + ".actual.txt");
  const auto pgm = katalog() / (nazwa + ".actual.pgm");
  const std::string obraz = jako_tekst(kanwa);
  std::error_code blad;
  if (zapisywac()) {
    std::filesystem::create_directories(katalog(), blad);
    zapisz(wzor, obraz);
    std::filesystem::remove(txt, blad);
    std::filesystem::remove(pgm, blad);
    return ::testing::AssertionSuccess() << "stored " << wzor;
  }

  std::ifstream we(wzor, std::ios::binary);
  std::ostringstream zapisany;
  zapisany << we.rdbuf();
  const std::string oczekiwany = zapisany.str();
  // The stream tests false when the stored file could not be opened.
  if (we && oczekiwany == obraz) {
    std::filesystem::remove(txt, blad);
    std::filesystem::remove(pgm, blad);
    return ::testing::AssertionSuccess();
  }

  zapisz(txt, obraz);
  zapisz(pgm, jako_pgm(kanwa));
  auto wynik = ::testing::AssertionFailure();
  if (!we) {
    wynik << "no stored picture " << wzor;
  } else {
    int rozne = 0, pierwszy = -1;
    for (std::size_t i = 0; i < obraz.size(); ++i) {
      // Characters past the end of the stored text count as differences; newline positions are
      // skipped so only pixels count.
      if (i < oczekiwany.size() && oczekiwany[i] == obraz[i]) continue;
      if (obraz[i] == '\n') continue;
      if (pierwszy < 0) pierwszy = static_cast<int>(i);
      ++rozne;
    }
    // A mismatch with no differing pixel means the stored text differs only at newline positions
    // or is longer.
    if (rozne == 0) {
      wynik << wzor << " is not a picture of " << WYS << " lines of " << SZER << " pixels";
    } else {
      // Rows are SZER + 1 characters, so position 327 gives x 5, y 2.
      wynik << "the canvas differs from " << wzor << " in " << rozne << " pixels, the first at x "
            << pierwszy % (SZER + 1) << ", y " << pierwszy / (SZER + 1);
    }
  }
  return wynik << "; the canvas is in " << txt << " and " << pgm
               << " (after checking it by eye, copy it over the stored picture or run with "
                  "LCD_ZAPISZ_OBRAZY=1)";
}
