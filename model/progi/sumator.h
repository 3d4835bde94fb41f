// Totalisers: four per value whose unit is a rate (1, 2, H above a limit, L below it), each
// totalising in a unit of the rate's quantity; H and L share twelve places in the device.
#pragma once

#include <array>
#include <cstdint>

#include "drzewo/instancje.h"
#include "parametry/opcja.h"
#include "progi/menu_wartosci.h"
#include "wartosci/wartosci.h"

class Par_JednL;

// Totaliser kinds.
enum : std::uint8_t { SUMATOR_1 = 0, SUMATOR_2, SUMATOR_H, SUMATOR_L, LICZBA_SUMATOROW };

// Mode of totaliser `rodzaj`: "Off", "Unresettable", "Resettable", "Hourly", "Daily", "Monthly".
class Par_TrSum : public Par_Opcja {
 public:
  Par_TrSum(std::uint8_t rodzaj, Par_JednL& jednostka);

  void domyslna() override;
  std::uint8_t tryb() override;
  std::uint8_t zatwierdz() override;
  void po_zmianie(std::uint8_t stara) override;

  const std::uint8_t rodzaj;
  Par_JednL& jednostka;
};

class Par_Sum : public Par_Gr {
 public:
  explicit Par_Sum(std::uint8_t rodzaj);

  int przenies(Kursor& k, std::uint8_t flagi) override;
  void powiaz(Kursor& k, std::uint8_t flagi) override;
  void nazwa(std::string& bufor) override;
  bool widoczna(std::uint8_t i) override;
  std::uint8_t stan() override { return wlaczony() ? 1 : 255; }

  bool wlaczony() const { return opcja_dziecka(this, TRYB) != 0; }
  // The limit of H and L is in the unit of value v.
  void dla_wartosci(std::uint8_t v);

  static constexpr std::uint8_t TRYB = 0;
  const std::uint8_t rodzaj;
  // Items of the unit, the format and the limit (255 for 1 and 2, which have none).
  const std::uint8_t jednostka, format, limit;

 private:
  // Tells the value's record which unit and format this totaliser shows.
  void do_rekordu();
};

// The four totalisers of the value whose instance is current.
class Par_MSum : public Par_OpKan {
 public:
  Par_MSum();

  std::uint8_t obsluz() override;
  int przenies(Kursor& k, std::uint8_t flagi) override;
  void powiaz(Kursor& k, std::uint8_t flagi) override;
  std::uint8_t stan() override;
  void bez_zmian(std::uint8_t n) override;

 protected:
  void po_wyborze() override;

 private:
  void do_maski();
  // Per value: its switched-on totalisers whatever it measures; the mask counts them only while
  // the value is a stream.
  std::array<std::uint8_t, LICZBA_WARTOSCI> wlaczone{};
};

// "Totalisers", with the mask of the switched-on totalisers of every value.
class Par_MMSum : public Par_MenuWartosci {
 public:
  Par_MMSum();
  ~Par_MMSum() override;

  bool widoczna(std::uint8_t i) override;
  Par_MSum& sumatory() { return *static_cast<Par_MSum*>(grupa); }

  std::array<std::uint8_t, LICZBA_WARTOSCI> maska{};
};

// The shared place (0-11) of totaliser H or L of value v, taken when it has none; 255 when the
// kind has no shared place or all twelve are taken.
std::uint8_t wspolne_miejsce(std::uint8_t v, std::uint8_t rodzaj);
// Gives the shared place of totaliser H or L of value v back.
void zwolnij_sumator(std::uint8_t v, std::uint8_t rodzaj);
