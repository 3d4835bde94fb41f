// The unit tables of the metric and the imperial unit system. Their order is fixed: settings
// files store indices into them.
#include "jednostki/jednostki.h"

namespace {

// Dimensions.
constexpr wymiar BEZ{0, 0, 0, 0, 0};
// Exponents follow the wymiar order time, mass, length, temperature, current; power is kg·m²/s³,
// hence {-3, 1, 2, 0, 0}.
constexpr wymiar MOC{-3, 1, 2, 0, 0};
constexpr wymiar ENERGIA{-2, 1, 2, 0, 0};
// A rate has its quantity's exponents with the time exponent one lower; adding one to the time
// exponent turns a rate back into its quantity. For example, STRUMIEN_MASY {-1, 1, 0, 0, 0}
// becomes MASA {0, 1, 0, 0, 0}, as kg/s gives kg.
constexpr wymiar STRUMIEN_MASY{-1, 1, 0, 0, 0};
constexpr wymiar MASA{0, 1, 0, 0, 0};
constexpr wymiar STRUMIEN_OBJETOSCI{-1, 0, 3, 0, 0};
constexpr wymiar OBJETOSC{0, 0, 3, 0, 0};
// Pa = kg/(m·s²), hence {-2, 1, -1, 0, 0}. jednostka_rodzaju in par_jedn.cpp writes the same
// literal, and the preferred pressure unit is only found while the two agree.
constexpr wymiar CISNIENIE{-2, 1, -1, 0, 0};
constexpr wymiar TEMPERATURA{0, 0, 0, 1, 0};
constexpr wymiar ENERGIA_WLASCIWA{-2, 0, 2, 0, 0};
constexpr wymiar GESTOSC{0, 1, -3, 0, 0};
constexpr wymiar OBJETOSC_WLASCIWA{0, -1, 3, 0, 0};
// J/(m³·K) = kg·m⁻¹·s⁻²·K⁻¹.
constexpr wymiar CIEPLO_OBJETOSCIOWE{-2, 1, -1, -1, 0};
constexpr wymiar CZESTOTLIWOSC{-1, 0, 0, 0, 0};
// Ohm = kg·m²·s⁻³·A⁻².
constexpr wymiar OPOR{-3, 1, 2, 0, -2};
constexpr wymiar DLUGOSC{0, 0, 1, 0, 0};
constexpr wymiar ROZSZERZALNOSC{0, 0, 0, -1, 0};
constexpr wymiar PRAD{0, 0, 0, 0, 1};
constexpr wymiar KSS{2, 0, -2, 1, 0};
// The normal-volume dimensions repeat the volume exponents with current exponent 5. Nm³ therefore
// never compares equal to m³, and each forms its own run.
constexpr wymiar N_OBJETOSC_WLASCIWA{0, -1, 3, 0, 5};
constexpr wymiar N_STRUMIEN_OBJETOSCI{-1, 0, 3, 0, 5};
constexpr wymiar N_OBJETOSC{0, 0, 3, 0, 5};
// Each counted quantity has its own current exponent, 6 to 10. Pulses, percent, seconds, bytes and
// milliseconds thus never fall into one another's run, nor into a real quantity's run.
constexpr wymiar IMPULSY{0, 0, 0, 0, 6};
constexpr wymiar PROCENTY{0, 0, 0, 0, 7};
constexpr wymiar SEKUNDY{0, 0, 0, 0, 8};
constexpr wymiar BAJTY{0, 0, 0, 0, 9};
constexpr wymiar MILISEKUNDY{0, 0, 0, 0, 10};

// Short names keep the table rows on one line. Only pressure and temperature entries use ROZ and
// POZ; every other quantity is DOW.
constexpr std::uint8_t ROZ = RODZAJ_ROZNICA, POZ = RODZAJ_POZIOM, DOW = RODZAJ_DOWOLNY;
// Kind and class split the entries of one dimension into separate runs. For example, the
// level-pressure run mixes ZW absolute and NAD gauge entries of equal scales, while the ROZ and
// DOW pressure entries form runs of their own.
constexpr std::uint8_t ZW = KLASA_ZWYKLA, STR = KLASA_STRUMIEN, NAD = KLASA_NADCISNIENIE,
                       PRZ = KLASA_SKALA_PRZESUNIETA;

// Scales are the definitions in SI, worked out in double and stored as float.
constexpr double H = 3600, M = 60;  // "/h" and "/m" (per minute) of the rate units
// Joules per Btu and per calorie. Multiples such as kcal/h are built as 1e3 * KAL / H, so each
// scale is rounded to float only once.
constexpr double BTU = 1055.056, KAL = 4.184;
// Kilograms per pound. The short ton is 2000 lb = 907.18474 kg.
constexpr double FUNT = 0.45359237, TONA_KROTKA = 2000 * FUNT;
// Cubic metres: one cubic inch is 0.0254³ ≈ 1.6387e-5, a cubic foot is 1728 of them ≈ 0.028317,
// and a gallon is 231 of them ≈ 3.7854e-3.
constexpr double CAL3 = 0.0254 * 0.0254 * 0.0254, STOPA3 = 1728 * CAL3, GALON = 231 * CAL3;
// Two scales differ from their definitions in the seventh digit on the device: the dry barrel
// (7056 cubic inches) is taken to seven digits, and so is mcf per minute. Kept as the device
// has them, so that a value converts here as it does there.
constexpr double BARYLKA = 0.1156271, MCF_NA_MINUTE = 0.4719475;
// PSI is a pound-force per square inch: 0.45359237 · 9.80665 / 0.0254² ≈ 6894.76 Pa. TORR is 1/760
// of an atmosphere ≈ 133.32 Pa.
constexpr double PSI = FUNT * 9.80665 / (0.0254 * 0.0254), ATM = 101325, TORR = ATM / 760;
// Pascals per kgf/cm² and per inch of water.
constexpr double KG_CM2 = 98066.5, CAL_H2O = 249.09;
// Kelvin per degree Fahrenheit or Rankine. An entry carries only this scale; wpis_jednostki has no
// field for the zero of a shifted scale.
constexpr double STOPIEN_F = 5.0 / 9.0;

// Builds one entry. The double scale is narrowed to float here, at compile time. domyslna defaults
// to 0, so only rows passed TAK are preferred units.
constexpr wpis_jednostki w(const wymiar& wyk, std::uint8_t rodzaj, std::uint8_t klasa, double skala,
                           const char* tekst, std::uint8_t domyslna = 0) {
  // The initialiser order must match the field order of wpis_jednostki: exponents, kind, class,
  // scale, preferred flag, text.
  return {wyk, rodzaj, klasa, float(skala), domyslna, tekst};
}
// Marks the preferred unit of its dimension and kind.
constexpr std::uint8_t TAK = 1;

// Device bytes in octal, so that no letter after them is read as part of the escape: "\364"
// (0xF4) is the degree sign, "\263" (0xB3) superscript three; "`R" draws the ohm sign.
constexpr wpis_jednostki METRYCZNE[] = {
    w(BEZ, DOW, ZW, 1, ""),
    // 1
    w(MOC, DOW, STR, 1, "W"),
    w(MOC, DOW, STR, 1e3, "kW", TAK),
    w(MOC, DOW, STR, 1e6, "MW"),
    w(MOC, DOW, STR, 1e9, "GW"),
    w(MOC, DOW, STR, 1e3 / H, "kJ/h"),
    w(MOC, DOW, STR, 1e6 / H, "MJ/h"),
    w(MOC, DOW, STR, 1e9 / H, "GJ/h"),
    w(MOC, DOW, STR, 1 / M, "J/m"),
    w(MOC, DOW, STR, 1e3 / M, "kJ/m"),
    w(MOC, DOW, STR, 1e6 / M, "MJ/m"),
    w(MOC, DOW, STR, 1e9 / M, "GJ/m"),
    // 12
    w(ENERGIA, DOW, ZW, 1e3, "kJ"),
    w(ENERGIA, DOW, ZW, 1e6, "MJ"),
    w(ENERGIA, DOW, ZW, 1e9, "GJ"),
    w(ENERGIA, DOW, ZW, 3.6e6, "kWh"),
    w(ENERGIA, DOW, ZW, 3.6e9, "MWh"),
    // 17
    w(STRUMIEN_MASY, DOW, STR, 1e-3, "g/s"),
    w(STRUMIEN_MASY, DOW, STR, 1, "kg/s"),
    w(STRUMIEN_MASY, DOW, STR, 1 / H, "kg/h", TAK),
    w(STRUMIEN_MASY, DOW, STR, 1e3 / H, "t/h"),
    w(STRUMIEN_MASY, DOW, STR, 1e-3 / M, "g/m"),
    w(STRUMIEN_MASY, DOW, STR, 1 / M, "kg/m"),
    w(STRUMIEN_MASY, DOW, STR, 1e3 / M, "t/m"),
    // 24
    w(MASA, DOW, ZW, 1e-3, "g"),
    w(MASA, DOW, ZW, 1, "kg"),
    w(MASA, DOW, ZW, 1e3, "t"),
    // 27
    w(STRUMIEN_OBJETOSCI, DOW, STR, 1e-6, "cm\263/s"),
    w(STRUMIEN_OBJETOSCI, DOW, STR, 1e-3, "dm\263/s"),
    w(STRUMIEN_OBJETOSCI, DOW, STR, 1, "m\263/s"),
    w(STRUMIEN_OBJETOSCI, DOW, STR, 1e-3, "l/s"),
    w(STRUMIEN_OBJETOSCI, DOW, STR, 1e-6 / H, "cm\263/h"),
    w(STRUMIEN_OBJETOSCI, DOW, STR, 1e-3 / H, "dm\263/h"),
    w(STRUMIEN_OBJETOSCI, DOW, STR, 1 / H, "m\263/h", TAK),
    w(STRUMIEN_OBJETOSCI, DOW, STR, 1e-3 / H, "l/h"),
    w(STRUMIEN_OBJETOSCI, DOW, STR, 1e-6 / M, "cm\263/m"),
    w(STRUMIEN_OBJETOSCI, DOW, STR, 1e-3 / M, "dm\263/m"),
    w(STRUMIEN_OBJETOSCI, DOW, STR, 1 / M, "m\263/m"),
    w(STRUMIEN_OBJETOSCI, DOW, STR, 1e-3 / M, "l/m"),
    // 39
    w(OBJETOSC, DOW, ZW, 1e-6, "cm\263"),
    w(OBJETOSC, DOW, ZW, 1e-3, "dm\263"),
    w(OBJETOSC, DOW, ZW, 1, "m\263"),
    w(OBJETOSC, DOW, ZW, 1e-3, "l"),
    // 43
    w(CISNIENIE, POZ, ZW, 1e3, "kPa|a"),
    w(CISNIENIE, POZ, ZW, 1e6, "MPa|a", TAK),
    w(CISNIENIE, POZ, ZW, 1e5, "bar|a"),
    w(CISNIENIE, POZ, ZW, KG_CM2, "ksc|a"),
    w(CISNIENIE, POZ, NAD, 1e3, "kPa|g"),
    w(CISNIENIE, POZ, NAD, 1e6, "MPa|g"),
    w(CISNIENIE, POZ, NAD, 1e5, "bar|g"),
    w(CISNIENIE, POZ, NAD, KG_CM2, "ksc|g"),
    // 51
    w(CISNIENIE, ROZ, ZW, 1, "Pa"),
    w(CISNIENIE, ROZ, ZW, 1e3, "kPa", TAK),
    w(CISNIENIE, ROZ, ZW, 1e6, "MPa"),
    w(CISNIENIE, ROZ, ZW, 1e2, "mbar"),
    w(CISNIENIE, ROZ, ZW, 1e5, "bar"),
    w(CISNIENIE, ROZ, ZW, KG_CM2, "ksc"),
    w(CISNIENIE, ROZ, ZW, CAL_H2O, "inAq"),
    // 58
    w(CISNIENIE, DOW, ZW, 1, "Pa"),
    w(CISNIENIE, DOW, ZW, 1e3, "kPa"),
    w(CISNIENIE, DOW, ZW, 1e6, "MPa"),
    w(CISNIENIE, DOW, ZW, 1e2, "mbar"),
    w(CISNIENIE, DOW, ZW, 1e5, "bar"),
    w(CISNIENIE, DOW, ZW, KG_CM2, "ksc"),
    w(CISNIENIE, DOW, ZW, CAL_H2O, "inAq"),
    // 65
    w(TEMPERATURA, ROZ, ZW, 1, "K", TAK),
    w(TEMPERATURA, ROZ, ZW, 1, "\364C"),
    w(TEMPERATURA, POZ, PRZ, 1, "\364C", TAK),
    w(TEMPERATURA, POZ, ZW, 1, "K"),
    w(TEMPERATURA, DOW, ZW, 1, "K"),
    // 70
    w(ENERGIA_WLASCIWA, DOW, ZW, 1e3, "kJ/kg"),
    w(GESTOSC, DOW, ZW, 1, "kg/m\263", TAK),
    w(GESTOSC, DOW, ZW, 1e3, "g/cm\263"),
    w(OBJETOSC_WLASCIWA, DOW, ZW, 1, "m\263/kg"),
    w(CIEPLO_OBJETOSCIOWE, DOW, ZW, 1e6, "MJ/m\263K"),
    w(CZESTOTLIWOSC, DOW, STR, 1, "Hz"),
    w(CZESTOTLIWOSC, DOW, STR, 1e3, "kHz"),
    w(OPOR, DOW, ZW, 1, "`R"),
    w(DLUGOSC, DOW, ZW, 1e-3, "mm"),
    w(ROZSZERZALNOSC, DOW, ZW, 1e-6, "ppm/K"),
    w(PRAD, DOW, ZW, 1e-3, "mA"),
    w(KSS, DOW, ZW, 1, "Kss/mm"),
    w(N_OBJETOSC_WLASCIWA, DOW, ZW, 1, "Nm\263/kg"),
    // 83
    w(N_STRUMIEN_OBJETOSCI, DOW, STR, 1e-3, "Ndm\263/s"),
    w(N_STRUMIEN_OBJETOSCI, DOW, STR, 1, "Nm\263/s"),
    w(N_STRUMIEN_OBJETOSCI, DOW, STR, 1e-3, "Nl/s"),
    w(N_STRUMIEN_OBJETOSCI, DOW, STR, 1e-3 / H, "Ndm\263/h"),
    w(N_STRUMIEN_OBJETOSCI, DOW, STR, 1 / H, "Nm\263/h", TAK),
    w(N_STRUMIEN_OBJETOSCI, DOW, STR, 1e-3 / H, "Nl/h"),
    w(N_STRUMIEN_OBJETOSCI, DOW, STR, 1e-3 / M, "Ndm\263/m"),
    w(N_STRUMIEN_OBJETOSCI, DOW, STR, 1 / M, "Nm\263/m"),
    w(N_STRUMIEN_OBJETOSCI, DOW, STR, 1e-3 / M, "Nl/m"),
    // 92
    w(N_OBJETOSC, DOW, ZW, 1e-3, "Ndm\263"),
    w(N_OBJETOSC, DOW, ZW, 1, "Nm\263"),
    w(N_OBJETOSC, DOW, ZW, 1e-3, "Nl"),
    // 95
    w(IMPULSY, DOW, ZW, 1, "imp"),
    w(PROCENTY, DOW, ZW, 1, "%"),
    w(SEKUNDY, DOW, ZW, 1, "s"),
    w(BAJTY, DOW, ZW, 1, "B"),
    w(MILISEKUNDY, DOW, ZW, 1, "ms"),
};
// Every metric entry is offered, so the table length must equal WIDOCZNE_METRYCZNE. A row added
// without updating the constant stops the build. Settings store indices, so a row inserted
// mid-table would silently shift every stored unit after it.
static_assert(std::size(METRYCZNE) == WIDOCZNE_METRYCZNE);

// Entries 0 to 88 are offered to the user. Entries from 89 on are reached only by szukaj_jednostki
// with `metryczna` set. Runs of one quantity must stay adjacent, because the user chooses only
// within a run.
constexpr wpis_jednostki IMPERIALNE[] = {
    w(BEZ, DOW, ZW, 1, ""),
    // 1
    w(MOC, DOW, STR, BTU, "Btu/s", TAK),
    w(MOC, DOW, STR, 1e3 * BTU, "MBtu/s"),
    w(MOC, DOW, STR, KAL, "cal/s"),
    w(MOC, DOW, STR, 1e3 * KAL, "kcal/s"),
    w(MOC, DOW, STR, BTU / H, "Btu/h"),
    w(MOC, DOW, STR, 1e3 * BTU / H, "MBtu/h"),
    w(MOC, DOW, STR, 1e6 * BTU / H, "MMBt/h"),
    w(MOC, DOW, STR, 1e3 * KAL / H, "kcal/h"),
    w(MOC, DOW, STR, 1e6 * KAL / H, "Mcal/h"),
    w(MOC, DOW, STR, BTU / M, "Btu/m"),
    w(MOC, DOW, STR, 1e3 * BTU / M, "MBtu/m"),
    w(MOC, DOW, STR, 1e6 * BTU / M, "MMBt/m"),
    w(MOC, DOW, STR, KAL / M, "cal/m"),
    w(MOC, DOW, STR, 1e3 * KAL / M, "kcal/m"),
    w(MOC, DOW, STR, 1e6 * KAL / M, "Mcal/m"),
    // 16
    w(ENERGIA, DOW, ZW, BTU, "Btu"),
    w(ENERGIA, DOW, ZW, 1e3 * BTU, "MBtu"),
    w(ENERGIA, DOW, ZW, 1e6 * BTU, "MMBt"),
    w(ENERGIA, DOW, ZW, 1e3 * KAL, "kcal"),
    w(ENERGIA, DOW, ZW, 1e6 * KAL, "Mcal"),
    w(ENERGIA, DOW, ZW, 1e9 * KAL, "Gcal"),
    // 22
    w(STRUMIEN_MASY, DOW, STR, FUNT, "lb/s"),
    w(STRUMIEN_MASY, DOW, STR, FUNT / H, "lb/h", TAK),
    w(STRUMIEN_MASY, DOW, STR, TONA_KROTKA / H, "ton/h"),
    w(STRUMIEN_MASY, DOW, STR, FUNT / M, "lb/m"),
    w(STRUMIEN_MASY, DOW, STR, TONA_KROTKA / M, "ton/m"),
    // 27
    w(MASA, DOW, ZW, FUNT, "lb"),
    w(MASA, DOW, ZW, TONA_KROTKA, "ton"),
    // 29
    w(STRUMIEN_OBJETOSCI, DOW, STR, CAL3, "in\263/s"),
    w(STRUMIEN_OBJETOSCI, DOW, STR, STOPA3, "ft\263/s"),
    w(STRUMIEN_OBJETOSCI, DOW, STR, GALON, "gal/s", TAK),
    w(STRUMIEN_OBJETOSCI, DOW, STR, BARYLKA, "dbbl/s"),
    w(STRUMIEN_OBJETOSCI, DOW, STR, CAL3 / H, "in\263/h"),
    w(STRUMIEN_OBJETOSCI, DOW, STR, STOPA3 / H, "ft\263/h"),
    w(STRUMIEN_OBJETOSCI, DOW, STR, GALON / H, "gal/h"),
    w(STRUMIEN_OBJETOSCI, DOW, STR, BARYLKA / H, "dbbl/h"),
    w(STRUMIEN_OBJETOSCI, DOW, STR, CAL3 / M, "in\263/m"),
    w(STRUMIEN_OBJETOSCI, DOW, STR, STOPA3 / M, "ft\263/m"),
    w(STRUMIEN_OBJETOSCI, DOW, STR, GALON / M, "gal/m"),
    w(STRUMIEN_OBJETOSCI, DOW, STR, BARYLKA / M, "dbbl/m"),
    // 41
    w(OBJETOSC, DOW, ZW, CAL3, "in\263"),
    w(OBJETOSC, DOW, ZW, STOPA3, "ft\263"),
    w(OBJETOSC, DOW, ZW, GALON, "gal"),
    w(OBJETOSC, DOW, ZW, BARYLKA, "dbbl"),
    // 45
    w(CISNIENIE, POZ, ZW, PSI, "psi|a"),
    w(CISNIENIE, POZ, ZW, TORR, "Torr|a"),
    w(CISNIENIE, POZ, ZW, ATM, "atm|a", TAK),
    w(CISNIENIE, POZ, NAD, PSI, "psi|g"),
    w(CISNIENIE, POZ, NAD, TORR, "Torr|g"),
    w(CISNIENIE, POZ, NAD, ATM, "atm|g"),
    // 51
    w(CISNIENIE, ROZ, ZW, PSI, "psi", TAK),
    w(CISNIENIE, ROZ, ZW, TORR, "Torr"),
    w(CISNIENIE, ROZ, ZW, ATM, "atm"),
    w(CISNIENIE, ROZ, ZW, CAL_H2O, "inAq"),
    // 55
    w(CISNIENIE, DOW, ZW, PSI, "psi"),
    w(CISNIENIE, DOW, ZW, TORR, "Torr"),
    w(CISNIENIE, DOW, ZW, ATM, "atm"),
    w(CISNIENIE, DOW, ZW, CAL_H2O, "inAq"),
    // 59
    w(TEMPERATURA, ROZ, ZW, STOPIEN_F, "\364F"),
    w(TEMPERATURA, ROZ, ZW, STOPIEN_F, "\364R", TAK),
    w(TEMPERATURA, POZ, PRZ, STOPIEN_F, "\364F", TAK),
    w(TEMPERATURA, POZ, ZW, STOPIEN_F, "\364R"),
    w(TEMPERATURA, DOW, ZW, STOPIEN_F, "\364R"),
    // 64
    w(ENERGIA_WLASCIWA, DOW, ZW, 2326, "Btu/lb"),
    w(GESTOSC, DOW, ZW, FUNT / STOPA3, "lb/ft\263"),
    w(OBJETOSC_WLASCIWA, DOW, ZW, STOPA3 / FUNT, "ft\263/lb"),
    w(CIEPLO_OBJETOSCIOWE, DOW, ZW, BTU / STOPA3 / STOPIEN_F, "Btu/ft\263R"),
    w(CZESTOTLIWOSC, DOW, STR, 1, "Hz"),
    w(CZESTOTLIWOSC, DOW, STR, 1e3, "kHz"),
    w(OPOR, DOW, ZW, 1, "`R"),
    w(DLUGOSC, DOW, ZW, 0.0254, "in"),
    w(ROZSZERZALNOSC, DOW, ZW, 1e-6 / STOPIEN_F, "ppm/\364F"),
    w(PRAD, DOW, ZW, 1e-3, "mA"),
    w(KSS, DOW, ZW, 1, "Kss/mm"),
    w(N_OBJETOSC_WLASCIWA, DOW, ZW, 1, "Nm\263/kg"),
    // 76
    w(N_STRUMIEN_OBJETOSCI, DOW, STR, STOPA3, "scf/s"),
    w(N_STRUMIEN_OBJETOSCI, DOW, STR, 1e3 * STOPA3, "mcf/s"),
    w(N_STRUMIEN_OBJETOSCI, DOW, STR, STOPA3 / H, "scf/h"),
    w(N_STRUMIEN_OBJETOSCI, DOW, STR, 1e3 * STOPA3 / H, "mcf/h"),
    w(N_STRUMIEN_OBJETOSCI, DOW, STR, STOPA3 / M, "scf/m", TAK),
    w(N_STRUMIEN_OBJETOSCI, DOW, STR, MCF_NA_MINUTE, "mcf/m"),
    // 82
    w(N_OBJETOSC, DOW, ZW, STOPA3, "scf"),
    w(N_OBJETOSC, DOW, ZW, 1e3 * STOPA3, "mcf"),
    // 84
    w(IMPULSY, DOW, ZW, 1, "imp"),
    w(PROCENTY, DOW, ZW, 1, "%"),
    w(SEKUNDY, DOW, ZW, 1, "s"),
    w(BAJTY, DOW, ZW, 1, "B"),
    w(MILISEKUNDY, DOW, ZW, 1, "ms"),
    // 89: metric units that formulas and steam properties reach by name in an imperial set;
    // never offered.
    w(TEMPERATURA, POZ, PRZ, 1, "\364C"),
    w(CISNIENIE, DOW, ZW, 1, "Pa"),
    w(TEMPERATURA, DOW, ZW, 1, "K"),
    w(CISNIENIE, POZ, ZW, 1e3, "kPa|a"),
    w(ENERGIA_WLASCIWA, DOW, ZW, 1e3, "kJ/kg"),
    w(GESTOSC, DOW, ZW, 1, "kg/m\263"),
    w(STRUMIEN_MASY, DOW, STR, 1, "kg/s"),
    w(STRUMIEN_MASY, DOW, STR, 1 / H, "kg/h", TAK),
    w(N_OBJETOSC_WLASCIWA, DOW, ZW, 1, "Nm\263/kg"),
};
// 89 offered entries plus the 9 trailing metric ones. The offered count lives in
// WIDOCZNE_IMPERIALNE, so both numbers must change together.
static_assert(std::size(IMPERIALNE) == 98);

}  // namespace

// Both tables are static constexpr arrays, so the returned span stays valid for the whole run.
// Callers choose the system; in the rest of the code, the table follows the current settings set.
std::span<const wpis_jednostki> tabela_ukladu(bool imperialne) {
  if (imperialne) return IMPERIALNE;
  return METRYCZNE;
}
