// The 62 values as the rest of the model sees them: by index, through the value objects that
// register in the settings set. 0-53 are the 18 values of each main system (system x 18 +
// position), 54-61 the eight additional values the user places in any application.
#pragma once

#include <cstdint>
#include <string>

class Par_JednL;
class Par_Kan;

constexpr int LICZBA_WARTOSCI = 62;
constexpr std::uint8_t WARTOSCI_UKLADU = 18;
constexpr std::uint8_t PIERWSZA_DODATKOWA = 54;
constexpr std::uint8_t LICZBA_DODATKOWYCH = 8;
constexpr std::uint8_t BRAK_WARTOSCI = 255;
// Application letters: main systems 0-2, auxiliary applications 3-5.
constexpr const char LITERY_UKLADOW[] = "ABCXYZ";
constexpr std::uint8_t LICZBA_UKLADOW = 6;

// One value record of the settings set.
struct rekord_wartosci {
  Par_Kan* kanal = nullptr;  // the value's object, registered by its constructor
  std::uint8_t jednostki_sumatorow[4] = {};
  std::uint8_t formaty_sumatorow[4] = {};
};

// The object of value v; nullptr when v is out of range or its object does not exist.
Par_Kan* kanal(std::uint8_t v);

// The measuring system (0-5) value v belongs to; 255 when none or not created.
std::uint8_t uklad_wartosci(std::uint8_t v);
// Writes the report name of value v ("A.qmW  [No tag]"); false when the value has no object.
bool nazwa_wartosci(std::uint8_t v, std::string& bufor);
// Feature bits of value v (`Par_Kan::cechy`); 0 without an object.
std::uint8_t cechy_wartosci(std::uint8_t v);
// Measurement kind of value v (`Par_Kan::rodzaj_pomiaru`); 0 when computed or not measured.
std::uint8_t rodzaj_pomiaru(std::uint8_t v);
// Bit v set: value v is measured by an input in "State" mode.
std::uint64_t wartosci_stanu();
// The additional value (54-61) at display position p (0-7).
std::uint8_t dodatkowa_wartosc(std::uint8_t p);

// Totaliser argument of the labels: none, or totaliser 0-3 (1, 2, H, L).
constexpr std::uint8_t BEZ_SUMATORA = 255;
// Flags of opis_wartosci.
constexpr std::uint8_t OPIS_Z_LITERA = 1, OPIS_Z_TAGIEM = 2;
// Screen name of value v into `etykieta`: with the system letter, with the tag, or of one of its
// totalisers.
void opis_wartosci(std::uint8_t v, std::uint8_t rodzaj, std::uint8_t sumator,
                   std::string& etykieta);
// The fixed-width name of value v or of its totaliser: "A.Tot1qm " style.
std::string etykieta_licznika(std::uint8_t v, std::uint8_t sumator);

// True when value v has the symbol `tekst`; an additional value only when it is placed in the
// system being walked (`drzewo.biezacy_uklad`).
bool wartosc_ma_symbol(std::uint8_t v, const std::string& tekst);
// The unit parameter of value v; nullptr when v has none.
Par_JednL* jednostka_wartosci(std::uint8_t v);

// Offers the removal of additional value v as a context menu.
void kontekst_wartosci(std::uint8_t v);

// Rebuilds the display order of the additional values from their order positions and counts the
// free ones.
void uporzadkuj_dodatkowe();
