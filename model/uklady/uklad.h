// The menus of the applications: the main systems A, B, C and the auxiliary applications X, Y, Z.
// Each application's menu ends with the line of the additional values; a main system also holds
// the formulas of the flows it computes, its flow elements and the units and tags of its 18
// values.
#pragma once

#include "drzewo/par.h"
#include "uklady/instalacja.h"

class Par_Opis;

class Par_Ukl : public Par_Gr {
 public:
  // Main systems' own items, before the lines every application ends with.
  static constexpr std::uint8_t POZYCJE_UKLADU_GLOWNEGO = 15;
  enum : std::uint8_t { DODATKOWE = 0, PRZYPISANIA, OPIS, LINIE_APLIKACJI };

  // Application `uklad` (0-5) with `wlasne` items of its own; registers in the current set.
  Par_Ukl(std::uint8_t uklad, std::uint8_t wlasne);
  ~Par_Ukl() override;

  std::uint8_t obsluz() override;
  bool raport(std::string& linia) override;
  void nazwa(std::string& bufor) override;
  // The report shows an application while it is in use; the screens reach every application's
  // menu, or no value could ever be added to one nothing is placed in yet.
  std::uint8_t stan() override;

  // Some additional value is placed in it.
  virtual bool w_uzyciu();
  // The application's tag, the last line but one of its menu.
  Par_Opis* opis() const;

  const std::uint8_t uklad;
};

// A main measuring system.
class Par_UklP : public Par_Ukl {
 public:
  enum : std::uint8_t {
    INSTALACJA = 0,
    FORMULA_1,
    ZWEZKA_1,
    FORMULA_2,
    ZWEZKA_2,
    NASYCENIE,
    CISNIENIE_NOMINALNE,
    CISNIENIE_ODNIESIENIA,
    TEMPERATURA_ODNIESIENIA,
    WLASCIWOSCI_ODNIESIENIA,
    GAZ,
    CISNIENIE_GAZU,
    TEMPERATURA_GAZU,
    SUCHOSC_PARY,
    JEDNOSTKI_I_OPISY
  };
  explicit Par_UklP(std::uint8_t uklad);
  void domyslna() override;
  // The line standing for the system: its letter and tag; accepted, the system's settings.
  void edycja() override;
  std::uint8_t zatwierdz() override;
  bool widoczna(std::uint8_t i) override;
  bool w_uzyciu() override;

  // Rebuilt from the wizard's answers (item INSTALACJA) whenever they are read; changed only by
  // a reconfiguration.
  instalacja rekord;
};

// "Main applications" (main = true) or "Aux applications".
class Par_MUkl : public Par_Gr {
 public:
  explicit Par_MUkl(bool glowne);
};
