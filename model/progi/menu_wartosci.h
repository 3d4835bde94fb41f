// A menu of one alias line per value, each standing for that value's instance of one group.
#pragma once

#include "drzewo/instancje.h"

class Par_MenuWartosci : public Par_Gr {
 public:
  // Creates the alias lines; the derived menu then creates the group they stand for.
  explicit Par_MenuWartosci(const char* nazwa);
  ~Par_MenuWartosci() override;

  // Additional values follow the system values in their display order.
  std::uint8_t pozycja(std::uint8_t p) override;
  // Reached through the hierarchy view.
  std::uint8_t stan() override { return 0; }

 protected:
  Par_OpKan* grupa = nullptr;  // owned
};
