// A menu of one alias line per value, each standing for that value's instance of one group; the
// lines may follow other items of the menu.
#pragma once

#include "drzewo/instancje.h"
#include "wartosci/wartosci.h"

class Par_MenuWartosci : public Par_Gr {
 public:
  // Creates the alias lines from item `pierwsza` of `liczba`; the derived menu then creates the
  // group they stand for.
  explicit Par_MenuWartosci(const char* nazwa, std::uint8_t liczba = LICZBA_WARTOSCI,
                            std::uint8_t pierwsza = 0);
  ~Par_MenuWartosci() override;

  // Additional values follow the system values in their display order.
  std::uint8_t pozycja(std::uint8_t p) override;
  // Reached through the hierarchy view.
  std::uint8_t stan() override { return 0; }
  // Walked once per system: the lines of the other systems' values are passed over unvisited.
  bool raport(std::string& linia) override;

 protected:
  Par_OpKan* grupa = nullptr;   // owned
  const std::uint8_t pierwsza;  // item of value 0
};
