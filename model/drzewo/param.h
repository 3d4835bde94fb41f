// The root of the settings tree: the device's main menu with its 24 items.
#pragma once

#include "drzewo/par.h"

class Param : public Par_Gr {
 public:
  // Items in menu order.
  enum : std::uint8_t {
    EKRANY = 0,
    HIERARCHIA_EKRANOW,
    WYJSCIA_PK,
    WARTOSCI_DOD,
    UKLADY_GLOWNE,
    UKLADY_POM,
    PRZYPISANIE,
    WEJSCIA,
    PROGI,
    HIERARCHIA_PROGOW,
    SUMATORY,
    HIERARCHIA_SUMATOROW,
    PRZYPISANIE_SUM,
    POCZATEK_MIESIACA,
    WYJSCIA_PRADOWE,
    ARCHIWUM,
    ARCHIWUM_GODZ,
    RS485,
    ETHERNET,
    SMS,
    OPIS,
    CISNIENIE_NORM,
    CZAS_LETNI,
    JEDNOSTKI,
    LICZBA_POZYCJI
  };

  Param();
  std::uint8_t obsluz() override;
  bool widoczna(std::uint8_t i) override;

  // Brings the image in step with the tree after an accepted change.
  void synchronizuj();
};
