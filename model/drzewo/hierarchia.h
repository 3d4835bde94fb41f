// A second menu over a group replicated per application: one line per application, each walking
// and reporting the group with that application as the system being walked.
#pragma once

#include "drzewo/par.h"

class Par_Hier : public Par_Gr {
 public:
  // `liczba` items, the application lines 0-5 from item `pierwsza`.
  Par_Hier(Par_Gr* cel, std::uint8_t liczba, std::uint8_t pierwsza);

  std::uint8_t obsluz() override;
  bool raport(std::string& linia) override;
  void nazwa(std::string& bufor) override;

  Par_Gr* const cel;
};

// The line of application `uklad` in a hierarchy view; shown while the application is in use.
class Par_PMUkl : public Par_Poj {
 public:
  explicit Par_PMUkl(std::uint8_t uklad) : Par_Poj(""), uklad(uklad) {}

  std::uint8_t stan() override;
  std::uint8_t obsluz() override;
  bool raport(std::string& linia) override;

  const std::uint8_t uklad;
};
