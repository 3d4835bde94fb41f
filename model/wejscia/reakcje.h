// What an input does when it opens, closes or fails: signal by a message or a relay output,
// drive an output, record an event, swap the recording intervals, send a text.
#pragma once

#include <cstdint>

#include "parametry/opcja.h"

// The choice of a relay output that signals an alarm (after "None" and "Message only") or does
// control (after "None"). The relay outputs are not built yet: only the fixed options can be
// chosen and no relay is counted as used.
class Par_WybPk : public Par_Opcja {
 public:
  Par_WybPk(const char* nazwa, bool alarm, tekst_ref podpowiedz);

  void przenies_rekord(Kursor& k, bool zapis) override;
  std::uint8_t tryb() override;
  bool podpowiedz() override;
  // Starts or stops counting this choice as a use of its relay.
  void licz(bool wlacz);

  const std::uint8_t stale;  // fixed options before the relays
  std::uint8_t liczona = 0;  // counted as a use of its relay
  const tekst_ref podpowiedz_;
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
