// An input: the electrical signal of the value assigned to it, its conversion to the value's
// unit, filtering, the value assumed on failure and the reactions to its state.
#pragma once

#include <cstdint>
#include <string>

#include "drzewo/par.h"

class Par_JednL;

class Par_Wej : public Par_Gr {
 public:
  // Registers as input `numer` of the current set.
  Par_Wej(std::uint8_t numer, std::uint8_t liczba, const tekst_ref* podpowiedzi);
  ~Par_Wej() override;

  // "Input IN01".
  void nazwa(std::string& bufor) override;

  // 0 current, 1 resistance, 2 digital: the signal of the current mode.
  // Nothing in this program calls it: kept as part of the input's interface; no screen uses it.
  virtual std::uint8_t rodzaj_sygnalu() = 0;
  // Nothing in this program calls it: no input of this device fixes the unit of its value.
  virtual bool narzuca_jednostke() { return false; }
  // The unit parameter of the value the input carries; nullptr when it carries none.
  virtual Par_JednL* jednostka() = 0;
  virtual std::string tekst_jednostki() = 0;
  virtual void ustal_czujnik() {}
  virtual void ustaw_reakcje() = 0;
  // After a value was assigned to the input or taken off it.
  virtual void po_przypisaniu() = 0;
  // Derived state after any accepted change.
  virtual void odswiez() {}
  // The scale of the value's unit when that unit is itself a rate (1/s), else 0.
  virtual float skala_czestotliwosci() { return 0; }
  virtual bool uzywa_charakterystyki(std::uint8_t id) = 0;
  // The current range becomes 0..zakres, in the value's unit.
  virtual void ustaw_zakres(float zakres) = 0;

  // The highest value assigned to the input, BRAK_WARTOSCI when none.
  std::uint8_t wartosc() const;

  const std::uint8_t numer;
};

class Par_Wej1 : public Par_Wej {
 public:
  enum : std::uint8_t {
    TRYB = 0,
    JEDNOSTKA,
    IMPULS,
    ZAMKNIETE,
    OTWARTE,
    REAKCJA_ZAMKNIECIA,
    REAKCJA_OTWARCIA,
    CHARAKTERYSTYKA,
    PRZELICZNIK_1,
    PRZELICZNIK_2,
    ODCIECIE,
    PRZETWORNIK,
    POCZATEK_ZAKRESU,
    KONIEC_ZAKRESU,
    MNOZNIK,
    KOREKTA,
    FILTR,
    WARTOSC_AWARII,
    REAKCJA_AWARII,
    LICZBA_POZYCJI
  };
  // "Transmitter" options.
  enum : std::uint8_t { ABSOLUTNE = 0, NADCISNIENIE = 1 };

  explicit Par_Wej1(std::uint8_t numer);

  void domyslna() override;
  bool widoczna(std::uint8_t i) override;
  std::uint8_t pozycja(std::uint8_t p) override;

  std::uint8_t rodzaj_sygnalu() override;
  Par_JednL* jednostka() override;
  std::string tekst_jednostki() override;
  void ustal_czujnik() override;
  void ustaw_reakcje() override;
  void po_przypisaniu() override;
  void odswiez() override;
  float skala_czestotliwosci() override;
  bool uzywa_charakterystyki(std::uint8_t id) override;
  void ustaw_zakres(float zakres) override;

  std::uint8_t tryb() const;
  // 0 no pressure transmitter, 1 absolute, 2 gauge.
  std::uint8_t rodzaj_przetwornika() const;
  // A characteristic the input can no longer use becomes linear.
  void sprawdz_charakterystyke();
};
