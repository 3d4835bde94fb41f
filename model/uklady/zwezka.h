// The differential-pressure flow elements of the main systems, one per flow: flowmeters given by
// their codes, standard orifices, nozzles and Venturi tubes given by their diameters, and the
// square-root approximation given by a design point and a conversion factor.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "drzewo/par.h"
#include "parametry/opcja.h"

class Par_Zwezka;

// What medium an element computes with; a medium of the memory is told by its own code.
enum : std::uint8_t { MEDIUM_PARA = 0, MEDIUM_WODA = 1, MEDIUM_GAZ = 2 };

class Par_TypZw : public Par_Opcja {
 public:
  enum : std::uint8_t {
    KOBA = 0,
    TARVEN,
    KRYZA_KOLNIERZOWA,
    KRYZA_D_D2,
    KRYZA_NAROZNA,
    DYSZA_ISA1932,
    DYSZA_DLUGOPROMIENIOWA,
    DYSZA_VENTURIEGO,
    VENTURI_LANA,
    VENTURI_OBRABIANA,
    VENTURI_SUROWA,
    PIERWIASTEK,
  };
  explicit Par_TypZw(Par_Zwezka& zwezka);

  // The standard types need the properties of water or steam.
  std::uint8_t tryb() override;
  bool raport(std::string& linia) override;

  Par_Zwezka& zwezka;
};

bool typ_normowy(std::uint8_t typ);

// A thermal expansion coefficient: a material of the list, or a number typed in.
class Par_Rozsz : public Par_Liczba {
 public:
  explicit Par_Rozsz(const char* nazwa);

  int przenies(Kursor& k, std::uint8_t flagi) override;
  void przenies_rekord(Kursor& k, bool zapis) override;

 private:
  // A chosen material is stored once as its option and read back as its coefficient.
  void material_na_liczbe();
};

// One of the five six-digit codes of a KOBA or TARVEN flowmeter.
class Par_SXS : public Par_Poj {
 public:
  static constexpr std::size_t DLUGOSC = 6;
  Par_SXS(Par_Zwezka& zwezka, std::uint8_t numer);

  void domyslna() override;
  int przenies(Kursor& k, std::uint8_t flagi) override;
  void przenies_rekord(Kursor& k, bool zapis) override;
  bool raport(std::string& linia) override;
  void edycja() override;
  std::uint8_t zatwierdz() override;

  char litera() const;
  std::string tekst_kodu() const { return std::string(kod.data(), kod.size()); }

  std::array<char, DLUGOSC> kod{};

 private:
  void przenies_kod(Kursor& k, bool zapis);

  Par_Zwezka& zwezka;
  const std::uint8_t numer;
};

class Par_Zwezka : public Par_Gr {
 public:
  enum : std::uint8_t {
    TYP = 0,
    CISNIENIE_PROJEKTOWE,
    TEMPERATURA_PROJEKTOWA,
    PRZELICZNIK,
    SREDNICA_ZWEZKI,
    ROZSZERZALNOSC_ZWEZKI,
    SREDNICA_RURY,
    ROZSZERZALNOSC_RURY,
    ROZMIAR,
    PRZEPLYW_MAKSYMALNY,
    PIERWSZY_KOD,
    LICZBA_POZYCJI = PIERWSZY_KOD + 5
  };
  // The element of flow `przeplyw` (0 or 1) of main system `uklad`; registers in the current set.
  Par_Zwezka(std::uint8_t uklad, std::uint8_t przeplyw);
  ~Par_Zwezka() override;

  void domyslna() override;
  bool widoczna(std::uint8_t i) override;
  void nazwa(std::string& bufor) override;
  void edycja() override;
  std::uint8_t obsluz() override;
  bool raport(std::string& linia) override;

  std::uint8_t typ() const { return opcja_dziecka(this, TYP); }
  // MEDIUM_PARA, MEDIUM_WODA, MEDIUM_GAZ, or the code of a medium of the memory.
  std::uint8_t rodzaj_medium() const;
  // The value that carries the element's differential pressure.
  std::uint8_t wartosc_roznicy() const;
  // After a configuration change: the type and design point that suit the flow's medium.
  void dopasuj_punkt_projektowy();

  const std::uint8_t uklad, przeplyw;

 private:
  Par_Liczba& liczba(std::uint8_t i) const { return *static_cast<Par_Liczba*>(dziecko(i)); }
  // The conversion factor's units follow the units of the system's values.
  void ustaw_jednostki();
  // The items as they were before an event.
  struct przed_zdarzeniem {
    std::vector<std::uint8_t> zapis;
    std::uint8_t typ;
    float srednica_zwezki, temperatura;
  };
  przed_zdarzeniem zapamietaj();
  // Every item back as it was; a refused entry answers 0.
  std::uint8_t przywroc(const przed_zdarzeniem& przed);
  // The checks after an event that answered `wynik`.
  std::uint8_t sprawdz_zwezke(std::uint8_t wynik, const przed_zdarzeniem& przed);
  std::uint8_t sprawdz_srednice(std::uint8_t wynik, const przed_zdarzeniem& przed);
  std::uint8_t sprawdz_punkt_projektowy(std::uint8_t wynik, const przed_zdarzeniem& przed);
};

// Value argument of zakres_przetwornika: the element's own differential-pressure value,
// whichever it is.
constexpr std::uint8_t KAZDA_WARTOSC = 255;
// A KOBA or TARVEN element whose differential-pressure value is `wartosc` and sits on an input
// gives that input the transmitter's range, in the unit of the value; the range given, 0 when
// none was.
float zakres_przetwornika(Par_Zwezka& zwezka, std::uint8_t wartosc);
// The same for every element of the set: value v has just reached an input or changed its unit.
void zakres_przetwornikow(std::uint8_t wartosc);

// Both elements of main system s adjust to the system's new installation.
void dopasuj_zwezki(std::uint8_t s);
