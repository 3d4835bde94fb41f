// Text messages through the GSM modem on the RS-485 port: the SIM's PIN, the mobile numbers
// and the periodic report.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "drzewo/par.h"
#include "parametry/opcja.h"
#include "wyjscia/archiwa.h"

// The PIN: "None" or a number of 4 digits, never shown once entered.
class Par_SIM : public Par_Liczba {
 public:
  Par_SIM();
  void edycja() override;
  std::uint8_t zatwierdz() override;
};

// Up to ten mobile numbers kept without gaps; the edit mode is the row.
class Par_NrTel : public Par_Poj {
 public:
  static constexpr std::size_t LICZBA_NUMEROW = 10, DLUGOSC_NUMERU = 16, ZAPAS = 10;

  explicit Par_NrTel(const char* nazwa) : Par_Poj(nazwa) {}
  void domyslna() override;
  int przenies(Kursor& k, std::uint8_t flagi) override;
  void przenies_rekord(Kursor& k, bool zapis) override;
  bool raport(std::string& linia) override;
  void edycja() override;
  std::uint8_t zatwierdz() override;

  std::string numer(std::size_t r) const;
  std::uint8_t liczba = 0;

 private:
  void ustaw_numer(std::size_t r, const std::string& t);

  // The numbers, then bytes the device keeps for itself and gets back unchanged.
  std::array<char, LICZBA_NUMEROW * DLUGOSC_NUMERU + ZAPAS> blok_{};
};

class Par_Raport : public Par_Gr {
 public:
  enum : std::uint8_t {
    WARTOSCI,
    SUMATORY,
    WYSYLANIE,
    DZIEN_TYGODNIA,
    DZIEN,
    GODZINA,
    LICZBA_POZYCJI
  };
  enum : std::uint8_t { NA_ZADANIE, CODZIENNIE, CO_TYDZIEN, CO_MIESIAC };

  Par_Raport();
  bool widoczna(std::uint8_t i) override;

  pola_raportu pola{};
};

class Par_GSM : public Par_Gr {
 public:
  enum : std::uint8_t { PIN, NUMERY, NIEZNANE, LACZENIE, NAGLOWEK, RAPORT, LICZBA_POZYCJI };
  Par_GSM();
};
