// The main and hourly archives: which values and totalisers are recorded, as bit fields.
#pragma once

#include <array>
#include <cstdint>

#include "drzewo/par.h"
#include "model/sett.h"

// A set of archived items kept as bits of a 16-byte field its group owns.
class Par_ArPola : public Par_Poj {
 public:
  static constexpr std::size_t ROZMIAR = 16;
  static constexpr std::uint8_t BEZ_LIMITU = 255;

  Par_ArPola(const char* nazwa, std::uint8_t* bity, std::uint8_t najwiecej)
      : Par_Poj(nazwa), bity_(bity), najwiecej_(najwiecej) {}

  void domyslna() override;
  int przenies(Kursor& k, std::uint8_t flagi) override;
  void przenies_rekord(Kursor& k, bool zapis) override;
  bool raport(std::string& linia) override;

  // Item i is archived; an item beyond the field (a totaliser without a place) never is.
  bool ustawiony(std::uint8_t i) const { return i < 8 * ROZMIAR && (bity_[i / 8] >> (i % 8) & 1); }
  // Flips item i; refused with a notice when that would archive more than allowed.
  bool przelacz(std::uint8_t i);

 protected:
  // The item at edit position m; 255 when there is none.
  virtual std::uint8_t pozycja_elementu(std::uint8_t m) const = 0;
  // The items in the order of the active lists.
  virtual bajty elementy() const = 0;
  virtual std::string tekst_elementu(std::uint8_t i) const = 0;

  std::uint8_t* bity_;
  const std::uint8_t najwiecej_;
};

// Archived process values: item v is value v.
class Par_ArWyn : public Par_ArPola {
 public:
  using Par_ArPola::Par_ArPola;
  void edycja() override;
  std::uint8_t zatwierdz() override;

  // The label of the one check box a value's own screen shows (edit mode 255) for the value on
  // it; none where the list has no such box.
  const char* etykieta_wartosci = nullptr;

 protected:
  std::uint8_t pozycja_elementu(std::uint8_t m) const override;
  bajty elementy() const override;
  std::string tekst_elementu(std::uint8_t i) const override;
};

// Archived totalisers: item 4 x group + totaliser.
class Par_ArSum : public Par_ArPola {
 public:
  using Par_ArPola::Par_ArPola;
  void edycja() override;
  std::uint8_t zatwierdz() override;

 protected:
  std::uint8_t pozycja_elementu(std::uint8_t m) const override;
  bajty elementy() const override;
  std::string tekst_elementu(std::uint8_t i) const override;
};

// Value bits (16 bytes), then one totaliser nibble per totaliser group (15 bytes) and a spare.
using pola_raportu = std::array<std::uint8_t, 2 * Par_ArPola::ROZMIAR>;
// Clears the bits of values no longer in use and the nibbles of totalisers switched off.
void czysc_pola(pola_raportu& pola);

class Par_Arch : public Par_Gr {
 public:
  enum : std::uint8_t { INTERWAL_1, INTERWAL_2, WARTOSCI, TRYB, ROZMIAR_PLIKU, LICZBA_POZYCJI };
  Par_Arch();
  void domyslna() override;
  void czysc();

  std::array<std::uint8_t, Par_ArPola::ROZMIAR> bity{};
};

class Par_ArchS : public Par_Gr {
 public:
  enum : std::uint8_t { SUMATORY, WARTOSCI, LICZBA_POZYCJI };
  Par_ArchS();
  std::uint8_t obsluz() override;
  void czysc() { czysc_pola(pola); }

  pola_raportu pola{};
};

// Brings both archives in step with the values and totalisers in use.
void czysc_archiwa();
