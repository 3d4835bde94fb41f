// A tag: of the device, of a measuring system or of a value; 25 characters in 26 image bytes.
#pragma once

#include <optional>
#include <string>

#include "drzewo/par.h"

class Par_Opis : public Par_Poj {
 public:
  static constexpr std::size_t ROZMIAR = 26;
  static constexpr std::size_t NAJDLUZSZY = ROZMIAR - 1;

  // Prefix: nullptr for a value's tag, "." for the device tag, "$" for a measuring system's.
  explicit Par_Opis(const char* prefiks);

  void domyslna() override;
  int przenies(Kursor& k, std::uint8_t flagi) override;
  void przenies_rekord(Kursor& k, bool zapis) override;
  void edycja() override;
  std::uint8_t zatwierdz() override;
  std::uint8_t stan() override { return 255; }

  // The edited or stored text (device bytes), empty when none.
  std::string tekst_opisu() const;
  // What screens and reports show: the text, or "[No tag]".
  std::string pokazywany() const;

 private:
  bool urzadzenia() const { return prefiks_ && prefiks_[0] == '.'; }
  bool ukladu() const { return prefiks_ && prefiks_[0] == '$'; }
  std::string zapisany() const;

  std::optional<std::string> edytowany_;  // while it differs from the image
  std::size_t miejsce_ = 0;               // of the 26 bytes in the image
  const char* prefiks_;
};
