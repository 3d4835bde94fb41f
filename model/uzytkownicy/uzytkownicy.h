// Device users, their rights to the protected commands and the administrator's password: the
// administration tree answering the users and rights screen, the context of a user and the
// dialog that adds or edits a user or sets a password.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "drzewo/par.h"
#include "parametry/opcja.h"
#include "silnik/okna.h"

// The protected commands (bit k of a user's rights).
constexpr std::uint8_t LICZBA_KOMEND = 9;
constexpr std::uint8_t KOMENDA_USTAWIENIA_GLOWNE = 5;
// "Main settings" covers the threshold, screen and archiving settings that follow it.
constexpr std::uint32_t PRAWA_USTAWIEN = 0x1E0;
constexpr std::size_t NAJDLUZSZA_NAZWA = 9;
constexpr int NAJSZERSZA_NAZWA = 49;  // pixels in the text font

// Dialog kinds, which are also the section dialogs that show them.
enum : std::uint8_t {
  OKNO_NOWY_UZYTKOWNIK = 60,
  OKNO_EDYCJA_UZYTKOWNIKA = 61,
  OKNO_HASLO_ADMINISTRATORA = 62,
  OKNO_HASLO_PORTU = 63,
};

class Par_Czynn;

// Administrative data: the protected commands, the users and two device settings. Its 11-byte
// image lives in the users block, not in the settings image.
class Par_MAdm final : public Par_Gr {
 public:
  enum : std::uint8_t { KOMENDY, UZYTKOWNICY, WYLOGOWANIE, DLUGOSC_HASLA, LICZBA_POZYCJI };

  Par_MAdm();
  std::uint8_t obsluz() override;
  void powiaz(Kursor& k, std::uint8_t flagi) override;
  int przenies(Kursor& k, std::uint8_t flagi) override;

  Par_Czynn* komendy;
};

// The protected commands, each "No" or "Yes".
class Par_Czynn final : public Par_Gr {
 public:
  Par_Czynn();
  bool chroniona(std::uint8_t k) const;
  void ustaw(std::uint8_t k, std::uint8_t wartosc);
};

// The users grid: the edit mode is the column (0 the name, 1-9 the rights to commands 0-8,
// 255 the line that adds a user), the administration row the user in name order (0 the grid).
class Par_Uzyt final : public Par_Poj {
 public:
  explicit Par_Uzyt(const Par_Czynn* komendy);
  void edycja() override;
  std::uint8_t zatwierdz() override;
  bool raport(std::string& linia) override;
  std::uint8_t wynik_popup(popup* p) override;

 private:
  // Whether the rights cell of column c is offered for user slot n.
  bool komorka_aktywna(std::size_t n, std::uint8_t c) const;

  const Par_Czynn* komendy_;
};

// The menu of a user's name: remove the user, or change the name and password.
class cont_user final : public context {
 public:
  explicit cont_user(std::size_t slot);
  std::uint8_t wykonaj(std::uint8_t n) override;

 private:
  std::size_t slot_;
};

// The dialog that adds a user (60), edits one (61) or sets the administrator's password (62) or
// the Ethernet port's (63). Rows: 3 the name, 4 the password, 5 the password again, 6 a note,
// 7 the confirming button.
class popup6X final : public popup {
 public:
  popup6X(std::uint8_t rodzaj, std::size_t slot);
  void opis_wiersza(std::uint32_t wiersz) override;
  std::uint8_t akcja(std::uint32_t wiersz) override;
  std::uint8_t typ() const override { return rodzaj_; }

 private:
  bool wiersz_istnieje(std::uint8_t w) const;
  // The first refusal of the entries as a device text; empty when they can be stored.
  std::string odmowa() const;
  std::uint8_t zatwierdz();

  std::uint8_t rodzaj_;
  std::size_t slot_;
  std::string nazwa_, haslo_, powtorzone_;
};

// A typed name as the device keeps it: letters only, the first one capital, the rest small.
std::string normalizuj_nazwe(std::string_view tekst);
// The name of user slot n as a text.
std::string nazwa_uzytkownika(std::size_t n);
