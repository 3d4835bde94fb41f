// What an input does when it opens, closes or fails: signal by a message or a relay output,
// drive an output, record an event, swap the recording intervals, send a text.
#pragma once

#include <cstdint>

#include "parametry/opcja.h"

class Par_TrPk;

// The choice of a relay output that signals an alarm (after "None" and "Message only") or does
// control (after "None"). While counted, the chosen relay counts this choice as one of its uses.
class Par_WybPk : public Par_Opcja {
 public:
  Par_WybPk(const char* nazwa, bool alarm, tekst_ref podpowiedz);

  void domyslna() override;
  int przenies(Kursor& k, std::uint8_t flagi) override;
  void przenies_rekord(Kursor& k, bool zapis) override;
  // Binding moves the relay use from the choice before; whether it is counted is not in the image.
  bool stan_poza_obrazem() const override { return true; }
  std::uint8_t zatwierdz() override;
  std::uint8_t tryb() override;
  void tekst_wartosci(std::string& bufor, int tryb) override;
  bool podpowiedz() override;
  // Starts or stops counting this choice as a use of its relay.
  void licz(bool wlacz);

  const std::uint8_t stale;  // fixed options before the relays
  std::uint8_t liczona = 0;  // counted as a use of its relay
  const tekst_ref podpowiedz_;

 private:
  // The mode of the relay option i stands for; nullptr for a fixed option.
  Par_TrPk* przekaznik(std::uint8_t i) const;
  // The mode a relay takes when chosen here: latched for an alarm, non-latched for control.
  std::uint8_t tryb_wyboru() const;
  // Moves the use from option `stara` to the chosen one; true when a relay became unused or
  // got its first use.
  bool przenies_uzycie(std::uint8_t stara);
};

class Par_Reak : public Par_Gr {
 public:
  enum : std::uint8_t { OTWARCIE = 0, ZAMKNIECIE = 1, AWARIA = 2 };
  enum : std::uint8_t { ALARM = 0, STEROWANIE, ZDARZENIE, ZAMIANA_INTERWALOW };

  Par_Reak(const char* nazwa, std::uint8_t rodzaj);

  // "Send a text" is shown before "Swap intervals".
  std::uint8_t pozycja(std::uint8_t p) override;
  // Activates or releases the alarm and control choices.
  void aktywuj(bool wlacz);

  const std::uint8_t rodzaj;
};
