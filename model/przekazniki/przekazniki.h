// The four relay outputs: each works latched (alarm), non-latched (control), by its logical
// formula or as a pulse output of a totaliser. The alarm and control choices of thresholds and
// inputs count their uses of a relay; a used relay keeps its mode.
#pragma once

#include <cstdint>

#include "parametry/opcja.h"

class Par_Pk;
class Par_Form;

constexpr std::uint8_t LICZBA_PRZEKAZNIKOW = 4;

// The mode of a relay: "Off", "Latched", "Non-latched", "---" (by its formula), "Pulse out".
class Par_TrPk : public Par_Opcja {
 public:
  enum : std::uint8_t { WYLACZONY = 0, ALARM, STEROWANIE, FORMULA, IMPULSY };

  explicit Par_TrPk(Par_Pk& pk);

  int przenies(Kursor& k, std::uint8_t flagi) override;
  // The formula mode is reached only through a loaded set.
  std::uint8_t tryb() override { return wybrana == FORMULA ? 0 : 1; }
  void po_zmianie(std::uint8_t stara) override;
  // Sets the mode as an alarm or control choice does: no refusal, no question.
  void ustaw(std::uint8_t tryb);

  Par_Pk& pk;
  int uzycia = 0;  // alarm and control choices that use this relay
};

class Par_Pk : public Par_Gr {
 public:
  enum : std::uint8_t { TRYB = 0, AKTYWNY, FORMULA, SUMATOR, WAGA, LICZBA };

  explicit Par_Pk(std::uint8_t numer);

  std::uint8_t obsluz() override;
  void nazwa(std::string& bufor) override;
  bool widoczna(std::uint8_t i) override;
  std::uint8_t stan() override { return tryb().wybrana == Par_TrPk::WYLACZONY ? 255 : 1; }

  Par_TrPk& tryb() const { return *static_cast<Par_TrPk*>(dziecko(TRYB)); }
  Par_Form& formula() const;
  // A non-latched relay cannot pulse: its active state offers only "Closed" and "Open".
  void dopasuj_aktywny();

  const std::uint8_t numer;  // 0-3
};

// "Relay outputs".
class Par_MPk : public Par_Gr {
 public:
  Par_MPk();
  ~Par_MPk() override;
  Par_MPk(const Par_MPk&) = delete;
  Par_MPk& operator=(const Par_MPk&) = delete;
};

// The mode of relay r (0-3) of the current set; nullptr when there is none.
Par_TrPk* tryb_przekaznika(std::uint8_t r);
// True when some relay output is switched on.
bool wyjscie_pk_w_uzyciu();
