// The Ethernet port: addresses, the web server's password and the BACnet settings.
#pragma once

#include <array>
#include <cstdint>

#include "drzewo/par.h"

class sett_fp3;

// Opens the password dialog of type 62 (administrator) or 63 (Ethernet port).
void okno_hasla(std::uint8_t typ);
// Stores the Ethernet port's password; false when the set has no port.
bool ustaw_haslo_portu(std::uint32_t kod);

// An IPv4 address: four bytes.
class Par_IP : public Par_Poj {
 public:
  Par_IP(const char* nazwa, std::array<std::uint8_t, 4> domyslny)
      : Par_Poj(nazwa), adres(domyslny), domyslny_(domyslny) {}

  void domyslna() override { adres = domyslny_; }
  int przenies(Kursor& k, std::uint8_t flagi) override;
  void przenies_rekord(Kursor& k, bool zapis) override;
  bool raport(std::string& linia) override;
  void edycja() override;
  std::uint8_t zatwierdz() override;

  std::string tekst_adresu() const;
  std::array<std::uint8_t, 4> adres;

 private:
  std::array<std::uint8_t, 4> domyslny_;
};

// Four numbers 0-255 joined by dots and nothing else; false for any other text.
bool parsuj_adres_ip(const std::string& tekst, std::array<std::uint8_t, 4>& adres);

// A numeric password of 24 bits; set through its dialog only and never printed.
class Par_Haslo : public Par_Poj {
 public:
  explicit Par_Haslo(const char* nazwa) : Par_Poj(nazwa) {}
  void domyslna() override { kod = 0; }
  int przenies(Kursor& k, std::uint8_t flagi) override;
  void przenies_rekord(Kursor& k, bool zapis) override;

  std::uint32_t kod = 0;
};

class Par_Eth : public Par_Gr {
 public:
  enum : std::uint8_t {
    IP,
    PORT,
    MASKA,
    BRAMA,
    DHCP,
    LIMIT_CZASU,
    HASLO,
    INSTANCJA,
    SYNCHRONIZACJA,
    LICZBA_POZYCJI
  };

  Par_Eth();
  ~Par_Eth() override;
  Par_Eth(const Par_Eth&) = delete;
  Par_Eth& operator=(const Par_Eth&) = delete;
  void domyslna() override;

 private:
  // The set the group registered in: it may be deleted while another set is current.
  sett_fp3* ustawienia_;
};
