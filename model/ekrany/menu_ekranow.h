// The screens menu: the screens of the values and the thresholds table, once per application,
// and the hierarchy view that walks it per application with the screens common to all.
#pragma once

#include <cstdint>

#include "drzewo/hierarchia.h"
#include "ekrany/glowny.h"
#include "ekrany/plan.h"
#include "parametry/opcja.h"
#include "progi/menu_wartosci.h"

// Whether application `uklad` shows the table of active thresholds.
class Par_PlanPr : public Par_Opcja {
 public:
  explicit Par_PlanPr(std::uint8_t uklad);

  void domyslna() override;
  bool podpowiedz() override;
  std::uint8_t stan() override;

  const std::uint8_t uklad;
};

// "Screens $": items 0-5 the main screens, 6-67 the value screens, 68-73 the thresholds tables.
class Par_MPlan : public Par_MenuWartosci {
 public:
  enum : std::uint8_t {
    GLOWNE = 0,
    WARTOSCI = 6,
    TABELE_PROGOW = WARTOSCI + LICZBA_WARTOSCI,
    LICZBA = TABELE_PROGOW + 6
  };

  Par_MPlan();
  ~Par_MPlan() override;

  bool widoczna(std::uint8_t i) override;
  Par_PlanGl& glowne() { return *glowne_; }

 private:
  Par_PlanGl* glowne_ = nullptr;  // owned
};

// "Screens $" as the device shows it: the auto-browse interval, the applications, and the
// screens of the relays, the clock and the archive.
class Par_HPlan : public Par_Hier {
 public:
  enum : std::uint8_t {
    INTERWAL = 0,
    PIERWSZY_UKLAD = 1,
    PRZEKAZNIKI = 7,
    ZEGAR,
    ARCHIWUM,
    LCD,
    LICZBA
  };

  explicit Par_HPlan(Par_MPlan* plan);

  void domyslna() override;
};
