// The one menu of the eight additional values, the line that stands for it in every
// application's menu and its "ADD A VALUE" line.
#pragma once

#include "drzewo/par.h"

class Par_KanD;

class Par_MKanD : public Par_Gr {
 public:
  static constexpr std::uint8_t NOWA = 8;  // the "ADD A VALUE" item

  // Registers in the current set.
  Par_MKanD();
  ~Par_MKanD() override;

  int przenies(Kursor& k, std::uint8_t flagi) override;
  void powiaz(Kursor& k, std::uint8_t flagi) override;
  void nazwa(std::string& bufor) override;
  // Reached only through the application menus.
  std::uint8_t stan() override { return 0; }
  std::uint8_t pozycja(std::uint8_t p) override;

  Par_KanD* wartosc(std::uint8_t numer) const;
};

// The additional-values line of an application: it walks and reports the shared menu.
class Par_MKanDL : public Par_Poj {
 public:
  Par_MKanDL() : Par_Poj("") {}
  std::uint8_t obsluz() override;
  bool raport(std::string& linia) override;
};

class Par_NowyD : public Par_Poj {
 public:
  Par_NowyD();
  std::uint8_t stan() override { return 255; }
  std::uint8_t zatwierdz() override;
};
