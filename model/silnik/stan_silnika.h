// State of the device-menu engine kept in every settings set: the place on the screens, the
// lists the screens and the navigation are built from, the place history and the undo ring.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

using bajty = std::vector<std::uint8_t>;

constexpr std::uint8_t LICZBA_STRON = 6;   // pages A B C X Y Z
constexpr std::uint8_t LICZBA_GRUP = 12;   // screen groups 0-11
constexpr std::uint8_t OSTATNI_KROK = 10;  // the wizard walks groups 0-10
constexpr std::size_t DLUGOSC_HISTORII = 256;
constexpr std::size_t LICZBA_MIGAWEK = 16;
constexpr std::uint8_t NAJWIECEJ_COFNIEC = LICZBA_MIGAWEK - 1;

// Screen group, page and item: where the user is.
struct miejsce_ekranu {
  std::uint8_t grupa = 0, strona = 0, pozycja = 0;
  friend bool operator==(const miejsce_ekranu&, const miejsce_ekranu&) = default;
};

// Lists rebuilt from the tree after every change (`odswiez_listy`).
struct listy_silnika {
  // Per page: the values listed (a system's own values first, then additional values in their
  // display order) and how many of them are the system's own.
  std::array<bajty, LICZBA_STRON> wartosci;
  std::array<std::uint8_t, LICZBA_STRON> wlasne{};
  int razem = 0;  // listed over all pages
  // The values in use, 8 per row, no row spanning two pages.
  std::vector<bajty> siatka;
  // Per page: one code per switched-on totaliser of a listed value, rows of 7.
  std::array<std::vector<bajty>, LICZBA_STRON> kody_sumatorow;
  // The current page's tiles of section 53 (totalisers of its values), rows of 14.
  std::vector<bajty> elementy_ekranu;
  bajty wartosci_wejsc;  // measured values, in index order
  // (value, totaliser) of every switched-on totaliser of a value in use, ended by (255, 0).
  std::vector<std::pair<std::uint8_t, std::uint8_t>> pary_sumatorow;
  // Numbers 1-25 of the named users sorted by name, ended by 0.
  bajty uzytkownicy;

  std::size_t liczba_par() const { return pary_sumatorow.empty() ? 0 : pary_sumatorow.size() - 1; }
  std::size_t liczba_uzytkownikow() const {
    return uzytkownicy.empty() ? 0 : uzytkownicy.size() - 1;
  }
};

// What undo restores: the settings content and the place where it was taken.
struct migawka {
  bajty obraz;  // the settings image less its checksum
  // The media memory in use (its length is the vector's size); snapshots between which it did
  // not change share it, as a full memory is six times the image.
  std::shared_ptr<const bajty> media;
  bajty uzytkownicy;  // the users block packed as in the file
  miejsce_ekranu miejsce;

  bool zapisana() const { return !obraz.empty(); }
  // Same settings content; the place does not count.
  bool ta_sama_tresc(const migawka& m) const {
    return obraz == m.obraz && uzytkownicy == m.uzytkownicy &&
           (media == m.media || pamiec() == m.pamiec());
  }
  const bajty& pamiec() const {
    static const bajty pusta;
    return media ? *media : pusta;
  }
};
