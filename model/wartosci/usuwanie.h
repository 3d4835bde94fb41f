// The context menu of an additional value: "Remove" takes it out of its application.
#pragma once

#include <cstdint>

#include "silnik/okna.h"

class cont_value final : public context {
 public:
  explicit cont_value(std::uint8_t wartosc);
  std::uint8_t wykonaj(std::uint8_t n) override;

  const std::uint8_t wartosc;
};
