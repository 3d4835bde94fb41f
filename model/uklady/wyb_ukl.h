// The "Installation" line of a main system: the wizard's answers, from which the system's
// installation record is rebuilt whenever they are read.
#pragma once

#include <cstdint>

#include "drzewo/par.h"
#include "uklady/kreator.h"

class Par_WybUkl : public Par_Poj {
 public:
  explicit Par_WybUkl(std::uint8_t uklad);

  void domyslna() override;
  int przenies(Kursor& k, std::uint8_t flagi) override;
  void przenies_rekord(Kursor& k, bool zapis) override;
  bool raport(std::string& linia) override;
  void edycja() override;
  std::uint8_t zatwierdz() override;
  std::uint8_t wynik_popup(popup* p) override;

  odpowiedzi_kreatora odpowiedzi{};
  const std::uint8_t uklad;

 private:
  // The system's record and values from the answers; an answer its step does not have reads as
  // the step's default.
  void odbuduj();
};
