// The media and characteristics memory of a settings set: a chain of checksummed records that
// the user adds from text files, the option lists built from it, the lookups the measuring
// systems and inputs make in it, and the removal of a record.
//
// Record layout (little-endian, starting at a multiple of 64): checksum (2), length (2, a
// non-zero multiple of 64), id (1), name (13, zero-padded device text), offset of the second
// table's count (2; 0 for a characteristic), n (2), n pairs of floats, and for a medium m (2)
// and m pairs of floats; zeros up to the length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "silnik/okna.h"
#include "silnik/stan_silnika.h"

class sett_fp3;

constexpr std::size_t ROZMIAR_BLOKU_REKORDU = 64;
constexpr std::size_t NAGLOWEK_REKORDU = 22;  // up to the first table's pairs
constexpr std::size_t DLUGOSC_NAZWY_REKORDU = 13;
constexpr std::uint8_t PIERWSZE_ID_CHARAKTERYSTYKI = 128;
// The symbol letters a medium may be stored under.
constexpr const char* SYMBOLE_MEDIOW = "ABCEFHIJKLMNOQTUVXY";

using para_liczb = std::pair<float, float>;

// Checksum of the record of `dlugosc` bytes (a multiple of 64) at `rekord`: over blocks 1, 2, ...
// first, then over block 0 less the checksum itself.
std::uint16_t suma_rekordu(const std::uint8_t* rekord, std::size_t dlugosc);

// Rebuilds the option lists, ids, counts and the media length of `u` from its memory. A record
// with a bad length or checksum ends the chain.
void czytaj_media(sett_fp3& u);

// Below, the current settings set.

// Place of the record in the option list (its sorted position + 2); 0 when none has that id.
std::uint8_t znajdz_medium(std::uint8_t id);
std::uint8_t znajdz_charakterystyke(std::uint8_t id);
// Id of the characteristic shown as option `opcja` of a characteristic parameter; 0 when the
// option is not a stored characteristic.
std::uint8_t charakterystyka_opcji(std::uint8_t opcja);
// Offset of the record with that id; none when no record in the chain has it.
std::optional<std::size_t> adres_rekordu(std::uint8_t id);
// Bytes of the memory not taken by the chain.
std::size_t wolna_pamiec();

// An entry of the media or characteristics list the media screen shows.
struct wpis_bazy {
  std::string nazwa;  // device text
  std::uint8_t id = 0;
  std::uint32_t dlugosc = 0;  // bytes of its record
};
// How many media (or characteristics) are stored.
std::uint8_t liczba_w_bazie(bool charakterystyki);
// Entry n of the sorted media (or characteristics) list; false past its end.
bool wpis_w_bazie(bool charakterystyki, std::uint8_t n, wpis_bazy& wpis);

// Density (kelvin, kg/m3) and enthalpy (kelvin, kJ/kg) tables of a stored medium.
struct tabele_medium {
  std::vector<para_liczb> gestosc, entalpia;
};
// False when no medium has that id or its record does not hold its tables.
bool tabele_medium_id(std::uint8_t id, tabele_medium& tabele);
// The pairs of a stored characteristic; false as above.
bool pary_charakterystyki(std::uint8_t id, std::vector<para_liczb>& pary);
// For a stored medium: true when `temperatura` (deg C of the active unit table) lies in the
// medium's first table; otherwise it becomes the range's lowest temperature and the result is
// false. Any other id is true.
bool sprawdz_temperature(std::uint8_t id, float& temperatura);

// The text import of a "#medium", "#char" or "#chka" file for the pending import request;
// `co_dalej`.
std::uint8_t importuj_rekord(sett_fp3& u, const bajty& plik);

// What a characteristic parameter or the system wizard dialog that asked for a file does with
// the record imported for it. The import gives 3 to a parameter (it rebuilds its screen) and 2
// to the dialog.
class odbiorca_importu {
 public:
  virtual void przyjmij_import(std::uint8_t id) = 0;

 protected:
  ~odbiorca_importu() = default;
};

// Removal of a record offered by the media screen; its one item is the title.
class cont_man final : public context {
 public:
  explicit cont_man(std::uint8_t id);
  std::uint8_t wykonaj(std::uint8_t n) override;

  std::uint8_t id;
};

// Offers the removal of the media record `id` as a context menu.
void kontekst_rekordu(std::uint8_t id);
