// The RS-485 port: its protocol decides which settings apply and which baud rates it offers.
#pragma once

#include <cstdint>

#include "drzewo/par.h"
#include "parametry/opcja.h"

class sett_fp3;

// True when the RS-485 port drives the text-message modem.
bool port_sms();

// Installs the BACnet device instance at item i and its time synchronisation at item i + 1.
void wstaw_ustawienia_bacnet(Par_Gr& g, std::uint8_t i);
// The device instance's default.
void domyslna_instancja(Par_Gr& g, std::uint8_t i);

class Par_RS : public Par_Gr {
 public:
  enum : std::uint8_t {
    PROTOKOL,
    ADRES,
    PREDKOSC,
    PARZYSTOSC,
    CRC7,
    MIN_OPOZNIENIE,
    MAX_OPOZNIENIE,
    ADRES_BACNET,
    PREDKOSC_BACNET,
    INSTANCJA,
    SYNCHRONIZACJA,
    LICZBA_POZYCJI
  };
  enum : std::uint8_t { ASCII, MODBUS_RTU, GSM, BACNET };
  // Baud-rate options: the second one is offered with ASCII only.
  enum : std::uint8_t { PREDKOSC_115200, PREDKOSC_230400 };

  Par_RS();
  ~Par_RS() override;
  Par_RS(const Par_RS&) = delete;
  Par_RS& operator=(const Par_RS&) = delete;
  void domyslna() override;
  bool widoczna(std::uint8_t i) override;

  std::uint8_t protokol() const { return opcja_dziecka(this, PROTOKOL); }

 private:
  // The set the group registered in: it may be deleted while another set is current.
  sett_fp3* ustawienia_;
};

class Par_RSTryb : public Par_Opcja {
 public:
  Par_RSTryb(const char* nazwa, Par_RS& port);
  void po_zmianie(std::uint8_t stara) override;

 private:
  Par_RS& port_;
};

class Par_Pred : public Par_Opcja {
 public:
  Par_Pred(const char* nazwa, Par_RS& port);
  std::uint8_t tryb() override;

 private:
  Par_RS& port_;
};
