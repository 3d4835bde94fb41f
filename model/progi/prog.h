// Thresholds: four per value, each switched on above or below a level, signalling or driving an
// output, recording events, changing the result's colour and sending texts.
#pragma once

#include <cstdint>

#include "drzewo/instancje.h"
#include "parametry/opcja.h"
#include "progi/menu_wartosci.h"

class Par_Prog;

// Mode of a threshold: "Off", "High", "Low"; for the distance to the saturation temperature
// "Off", (nothing), "On".
class Par_TrProg : public Par_Opcja {
 public:
  explicit Par_TrProg(Par_Prog& prog);

  int przenies(Kursor& k, std::uint8_t flagi) override;
  std::uint8_t tryb() override;
  bool podpowiedz() override;
  void po_zmianie(std::uint8_t stara) override;
  // Gives the mode the list of an ordinary value or of the distance to saturation.
  void ustaw_liste(bool nasycenie);

  Par_Prog& prog;
};

class Par_Prog : public Par_Gr {
 public:
  enum : std::uint8_t {
    TRYB = 0,
    POZIOM,
    HISTEREZA,
    ALARM,
    STEROWANIE,
    ZDARZENIE,
    ZAMIANA_INTERWALOW,
    KOLOR,
    SMS,
    LICZBA
  };

  explicit Par_Prog(std::uint8_t numer);

  std::uint8_t obsluz() override;
  void nazwa(std::string& bufor) override;
  bool widoczna(std::uint8_t i) override;
  std::uint8_t pozycja(std::uint8_t p) override;
  std::uint8_t stan() override { return wlaczony() ? 1 : 255; }

  bool wlaczony() const { return opcja_dziecka(this, TRYB) != 0; }
  // The alarm and control choices count as uses of their outputs while the threshold is on.
  void odswiez();
  // Takes the unit and limits of value v (`nasycenie`: the distance to saturation).
  void dla_wartosci(std::uint8_t v, bool nasycenie);

  const std::uint8_t numer;  // 0-3
};

// The four thresholds of the value whose instance is current.
class Par_MProg : public Par_OpKan {
 public:
  Par_MProg();
  std::uint8_t stan() override;

 protected:
  void po_wyborze() override;
};

// "Alarms and control".
class Par_MMProg : public Par_MenuWartosci {
 public:
  Par_MMProg();
  ~Par_MMProg() override;

  bool widoczna(std::uint8_t i) override;
  Par_MProg& progi() { return *static_cast<Par_MProg*>(grupa); }
};
