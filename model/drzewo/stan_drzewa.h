// State shared by the tree while one settings set is worked on (the model is not re-entrant).
#pragma once

#include <cstdint>
#include <string>

constexpr std::uint8_t BRAK_UKLADU = 255;

struct stan_drzewa {
  // Measuring system (0-5, A B C X Y Z) whose sub-tree is being walked or reported.
  std::uint8_t biezacy_uklad = BRAK_UKLADU;
  // The instance last selected by any instance group.
  std::uint8_t biezaca_instancja = 0;
  // The value whose own menu is being walked (255 none): its leaves name it and act for it.
  std::uint8_t biezaca_wartosc = 255;
  // Where the report is being written, and its indentation.
  std::string* raport_cel = nullptr;
  std::uint8_t raport_wciecie = 0;
  // While a whole set's report is written, its number, new for each; 0 otherwise.
  std::uint32_t numer_raportu = 0;
  // While an undo binds the tree: the image the tree held before it. An instance whose block and
  // state are as they were is not bound again.
  const std::uint8_t* obraz_przed = nullptr;
};

extern stan_drzewa drzewo;

// What a whole set's report gathers once for all its lines, since a report changes nothing;
// gathered afresh for any other report.
template <class T>
class raz_na_raport {
 public:
  template <class F>
  const T& daj(F zbierz) {
    if (drzewo.numer_raportu == 0 || numer_ != drzewo.numer_raportu) {
      wartosc_ = zbierz();
      numer_ = drzewo.numer_raportu;
    }
    return wartosc_;
  }

 private:
  T wartosc_{};
  std::uint32_t numer_ = 0;
};
