// Element addresses of the section screens (0xSSkkIIPP) and what each one stands for: a walk
// through the parameter tree with an edit mode, a list element or a direct answer.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class sett_fp3;

struct adres_elm {
  explicit adres_elm(std::uint32_t a)
      : ss(std::uint8_t(a >> 24)),
        kk(std::uint8_t(a >> 16)),
        ii(std::uint8_t(a >> 8)),
        pp(std::uint8_t(a)),
        calosc(a) {}
  std::uint8_t ss;  // section
  std::uint8_t kk;  // cell or row
  std::uint8_t ii;  // instance
  std::uint8_t pp;  // parameter number
  std::uint32_t calosc;
};

// Elements the engine answers itself instead of walking the tree.
enum class obsluga : std::uint8_t {
  SCIEZKA,               // the walk
  LISTA,                 // an entry of a value list, by the selector
  NAGLOWEK_UKLADU,       // heading of a system's settings
  NAGLOWEK_EKRANU,       // heading of a main screen
  TEKST,                 // a fixed device text
  OPIS_SPECJALNEJ,       // the name of the special value
  LITERA_WEJSCIA,        // the letter of an input's kind
  LITERA_PRZETWORNIKA,   // the letter of a transmitter's kind
  HASLO_PORTU,           // the Ethernet port's password dialog
  HASLO_ADMINISTRATORA,  // the administrator's password dialog
  KAFELKI,               // the tiles of section 53
  BAZA_MEDIOW,           // the media and characteristics lists
};

// A path entry that no group has as a child: an address whose numbers fall outside the tree
// meets it and is described disabled.
constexpr std::uint8_t BRAK_DZIECKA = 127;

// What an address becomes for the current place of the set.
struct przeklad {
  int regula = -1;  // the table row that serves the address; -1 when none does
  std::array<std::uint8_t, 10> sciezka{255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
  std::uint8_t tryb = 0;     // edit mode
  std::uint8_t minimum = 0;  // least result of an act that changed something
  std::uint8_t selektor = 0;
  std::string etykieta;  // a label replacing the tree's, device text
  obsluga rodzaj = obsluga::SCIEZKA;
  bool ukryty = false;         // not shown and not acted on
  bool wylaczony = false;      // shown disabled, not acted on
  bool administracja = false;  // walks the administration tree
};

przeklad przeloz_adres(const sett_fp3& u, std::uint32_t adres);
std::size_t liczba_regul();
