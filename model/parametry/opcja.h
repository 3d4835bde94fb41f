// Option and number parameters: a choice among named options, a number with digits, decimals,
// range and unit, or both ("Off" or a value), with the device's edit modes.
#pragma once

#include <string>

#include "drzewo/par.h"
#include "kody_sett.h"

// Edit modes (`tryb_edycji`) set per element by the menu engine.
enum : std::uint8_t {
  TRYB_POKAZ = 0,       // display only
  TRYB_LISTA = 1,       // choose an available option
  TRYB_LISTA_OPCJ = 2,  // optional choice: the first option is "none"
  TRYB_BIT0 = 3,        // check box on bit 0
  TRYB_BIT0_NEG = 4,    // inverted check box on bit 0
  TRYB_CYKL2 = 5,       // two-bit cycle
  TRYB_BIT1 = 6,        // check box on bit 1
  TRYB_LICZBA = 8,      // numeric entry
  TRYB_LICZBA2 = 9,     // numeric entry of the second value
};

class Par_Opcja : public Par_Poj {
 public:
  // `opcje` ends with an empty reference; lists holding "Both" carry one more entry after it.
  Par_Opcja(const char* nazwa, const tekst_ref* opcje);

  void domyslna() override { wybrana = 0; }
  // Inline: the options that extend this call it for thousands of nodes in every bind.
  int przenies(Kursor& k, std::uint8_t flagi) override {
    przenies_opcje(k, flagi & PRZ_ZAPIS);
    return 0;
  }
  void przenies_rekord(Kursor& k, bool zapis) override { przenies_opcje(k, zapis); }
  bool raport(std::string& linia) override;
  void edycja() override;
  std::uint8_t zatwierdz() override;

  virtual void tekst_wartosci(std::string& bufor, int tryb);
  // Bit 0: the selected option is available; bit 1: the value is numeric.
  virtual std::uint8_t tryb() { return 1; }
  virtual void po_zmianie(std::uint8_t /*stara*/) {}

  bool dostepna(std::uint8_t i);
  std::uint8_t opcja_startowa();
  // Text of option i as listed: without the leading apostrophe that marks the first one.
  std::string tekst_opcji(std::uint8_t i) const;

  std::uint8_t wybrana = 0;
  std::uint8_t liczba_opcji = 0;
  const tekst_ref* opcje;

 protected:
  // The list step shared with the numbers; `tekst_liczbowy` lists numeric options by name.
  void edycja_listy(bool tekst_liczbowy);
  void przenies_opcje(Kursor& k, bool zapis) {
    k.bajt(wybrana, zapis);
    // An option the list does not have, read from a damaged or foreign image, makes the
    // parameter its default: whatever reads the option afterwards may take it for an index into
    // its list.
    if (!zapis && liczba_opcji && wybrana >= liczba_opcji) domyslna();
  }
};

class Par_Liczba : public Par_Opcja {
 public:
  static constexpr std::uint8_t ZMIENNE_MIEJSCA = 255;

  Par_Liczba(const char* nazwa, std::uint8_t kod_jednostki, std::uint8_t cyfry,
             std::uint8_t miejsca, float minimum, float maksimum);
  Par_Liczba(const char* nazwa, const tekst_ref* opcje, std::uint8_t opcja_liczby,
             std::uint8_t kod_jednostki, std::uint8_t cyfry, std::uint8_t miejsca, float minimum,
             float maksimum);

  void domyslna() override;
  int przenies(Kursor& k, std::uint8_t flagi) override;
  void przenies_rekord(Kursor& k, bool zapis) override;
  bool raport(std::string& linia) override;
  void edycja() override;
  std::uint8_t zatwierdz() override;
  void tekst_wartosci(std::string& bufor, int tryb) override;
  std::uint8_t tryb() override;
  virtual void dopisz_jednostke(std::string& bufor, std::uint8_t kod);

  bool liczbowa() { return (tryb() & 2) != 0; }
  // The value in SI, through the scale and offset of the number's unit.
  float wartosc_bazowa() const;
  void ustaw_wartosc_bazowa(float x);
  // The value with exactly the decimals shown.
  std::string sformatowana() const;

  float wartosc = 0;
  float minimum, maksimum;
  std::uint8_t cyfry, miejsca;
  bool zmienne_miejsca;
  std::uint8_t opcja_liczby = 0;
  std::uint8_t kod_jednostki;

 protected:
  void przenies_liczbe(Kursor& k, bool zapis);
  std::uint8_t zatwierdz_liczbe();
  // `m` decimals, or the most the number's digits leave room for.
  std::uint8_t dozwolone_miejsca(std::uint8_t m) const;
};

class Par_Liczba2 : public Par_Liczba {
 public:
  Par_Liczba2(const char* nazwa, std::uint8_t kod_jednostki, float maksimum);

  void domyslna() override;
  int przenies(Kursor& k, std::uint8_t flagi) override;
  void przenies_rekord(Kursor& k, bool zapis) override;
  bool raport(std::string& linia) override;
  void edycja() override;
  std::uint8_t zatwierdz() override;

  float wartosc2 = 0;
  std::uint8_t miejsca2 = 2;
  std::uint8_t kod_jednostki2 = 0;

 private:
  void zamien();
  void przenies_druga(Kursor& k, bool zapis);
};

// The selected option of child i, the value of number child i; 0 when absent or another kind.
std::uint8_t opcja_dziecka(const Par_Gr* g, std::uint8_t i);
float wartosc_dziecka(const Par_Gr* g, std::uint8_t i);
// The value of number child i in SI; 0 when absent or another kind.
float wartosc_bazowa_dziecka(const Par_Gr* g, std::uint8_t i);
