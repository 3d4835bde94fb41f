// The 18 values of a main system and the "Units and tags" menu that holds them.
#pragma once

#include "wartosci/kanal.h"

// Position states, set by the measuring system from its installation.
enum : std::uint8_t {
  STAN_BRAK = 0,         // the position does not exist in the installation
  STAN_MIERZONA = 1,     // measured by an input
  STAN_OBECNA = 2,       // present
  STAN_UKRYTA_LINIA = 3  // present, its line hidden: distance to the saturation temperature
};

class Par_KanU : public Par_Kan {
 public:
  enum : std::uint8_t { JEDNOSTKA = 0, OPIS, LICZBA_POZYCJI };

  Par_KanU(std::uint8_t uklad, std::uint8_t pozycja);

  void domyslna() override;
  std::uint8_t stan() override;

  std::uint8_t klasa() override;
  std::uint8_t cechy() override;
  bool znacznik_a() override;
  bool znacznik_b() override;
  std::uint8_t rodzaj_pomiaru() override;
  std::uint8_t uklad() override;
  Par_JednL* jednostka() override;
  Par_Opis* opis() override;
  void rysuj_symbol(int x, int y, std::uint8_t flagi) override;
  std::string symbol() override;
  bool ma_symbol(const std::string& tekst) override;
  void pisz_symbol(std::string& bufor) override;
  // A flow computed by the user's formula has that formula; other computed values their
  // template.
  const kod_formuly& wzor() override;

  // The default unit of the position's quantity: a heat power, or for the first position of a
  // gas system a normal volume flow.
  void ustaw_domyslna_jednostke();
  // Sets the state and superscript the installation gives the position; a position coming into
  // existence starts with an empty tag.
  void ustaw_stan(std::uint8_t stan, std::uint8_t indeks_gorny);

  std::uint8_t stan_ = STAN_BRAK;
  const std::uint8_t uklad_, pozycja_;
  std::uint8_t indeks_gorny = 0;  // superscript character, 0 none
  // Built by the system from its installation's template; never stored, since the record it
  // comes from is.
  kod_formuly wzor_;

 private:
  // The two characters of the position's symbol in device bytes, the second 0 when absent or
  // dropped because the value is measured.
  void znaki(char& pierwszy, char& drugi);
};

class Par_MKanU : public Par_Gr {
 public:
  explicit Par_MKanU(std::uint8_t uklad);
};
