// The two current outputs: the value each drives, its scale and the current it falls back to.
#pragma once

#include <cstdint>

#include "drzewo/par.h"

class sett_fp3;

class Par_Wyj;

// The value a current output drives (255 none).
class Par_Wyn : public Par_Poj {
 public:
  Par_Wyn(const char* nazwa, Par_Wyj& wyjscie) : Par_Poj(nazwa), wyjscie_(wyjscie) {}

  void domyslna() override { wartosc = BRAK; }
  int przenies(Kursor& k, std::uint8_t flagi) override;
  void przenies_rekord(Kursor& k, bool zapis) override;
  bool raport(std::string& linia) override;
  void edycja() override;
  std::uint8_t zatwierdz() override;

  static constexpr std::uint8_t BRAK = 255;
  std::uint8_t wartosc = BRAK;

 private:
  Par_Wyj& wyjscie_;
};

// One output: its value, the values at 4 and 20 mA and the fail current.
class Par_Wyj : public Par_Gr {
 public:
  enum : std::uint8_t { WARTOSC, DOLNA, GORNA, AWARIA, LICZBA_POZYCJI };

  explicit Par_Wyj(std::uint8_t numer);
  void domyslna() override;
  bool widoczna(std::uint8_t i) override;

  // The scale follows the unit of the value now driven.
  void przyjmij_wartosc();
  std::uint8_t wartosc() const;

  const std::uint8_t numer;
};

class Par_MWyj : public Par_Gr {
 public:
  Par_MWyj();
  ~Par_MWyj() override;
  Par_MWyj(const Par_MWyj&) = delete;
  Par_MWyj& operator=(const Par_MWyj&) = delete;
  bool widoczna(std::uint8_t i) override;

  Par_Wyj* wyjscie(std::uint8_t i) const;

 private:
  // The set the group registered in: it may be deleted while another set is current.
  sett_fp3* ustawienia_;
};
