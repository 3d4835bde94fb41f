/*
 * Builds the RS-485 port group, whose selected protocol decides which items are visible through
 * the POZYCJE_PROTOKOLU bit masks. Par_RSTryb and Par_Pred hold a reference to their group so the
 * protocol and baud-rate choices can check each other: leaving ASCII drops the rate that only
 * ASCII allows. The BACnet helpers install and default a device instance and a time-sync option in
 * any group at two consecutive items, and the Ethernet group uses them too. Like the Ethernet
 * group, the port registers in the set current at construction and clears only its own
 * registration.
 */
#include "wyjscia/port_rs.h"

#include "sett_fp3.h"
#include "teksty/id_tekstow.h"

namespace {
constexpr int TEKST_PORT = 28, TEKST_PROTOKOL = 568, TEKST_ADRES = 570, TEKST_PREDKOSC = 572,
              TEKST_PARZYSTOSC = 574, TEKST_CRC7 = 576, TEKST_MIN_OPOZNIENIE = 580,
              TEKST_MAX_OPOZNIENIE = 582;
constexpr std::uint8_t PARZYSTOSC_EVEN = 1;

const tekst_ref PODPOWIEDZI[] = {T(569), T(571), T(573), T(575), T(577), T(581),
                                 T(583), "",     "",     "",     "",     tekst_ref()};
static_assert(std::size(PODPOWIEDZI) == Par_RS::LICZBA_POZYCJI + 1);

const tekst_ref PROTOKOLY[] = {"ASCII", "Modbus RTU", "GSM", "BACnet", tekst_ref()};
const tekst_ref PREDKOSCI[] = {"115200", "230400", "'2400", "4800",     "9600",
                               "19200",  "38400",  "57600", tekst_ref()};
const tekst_ref PREDKOSCI_BACNET[] = {"38400", "57600", "76800",    "115200",
                                      "9600",  "19200", tekst_ref()};
const tekst_ref PARZYSTOSCI[] = {"NONE", "EVEN", "ODD", tekst_ref()};
const tekst_ref NIE_TAK[] = {T(TEKST_NIE_PORTU), T(TEKST_TAK_PORTU), tekst_ref()};
const tekst_ref TAK_NIE[] = {T(TEKST_TAK_PORTU), T(TEKST_NIE_PORTU), tekst_ref()};
const tekst_ref MIN_OPOZNIENIA[] = {"50 ms",  "70 ms",  "100 ms", "150 ms", "200 ms",   "300 ms",
                                    "400 ms", "'10 ms", "20 ms",  "30 ms",  tekst_ref()};
const tekst_ref MAX_OPOZNIENIA[] = {"1500 ms", "2000 ms", "'500 ms", "600 ms",   "700 ms",
                                    "800 ms",  "1000 ms", "1200 ms", tekst_ref()};

// The items each protocol shows (bit i: item i).
constexpr std::uint16_t POZYCJE_PROTOKOLU[] = {0x007F, 0x002F, 0x0001, 0x0781};
}  // namespace

void wstaw_ustawienia_bacnet(Par_Gr& g, std::uint8_t i) {
  // The caller must reserve items i and i + 1; the instance accepts 1 to 4194303 in up to seven
  // digits.
  g.wstaw(i, new Par_Liczba("Dev instance", 0, 7, 0, 1, 4194303));
  g.wstaw(std::uint8_t(i + 1), new Par_Opcja("TimeSynchronization", TAK_NIE));
}

void domyslna_instancja(Par_Gr& g, std::uint8_t i) {
  // Item i must be the Par_Liczba that wstaw_ustawienia_bacnet put there, since the cast is
  // unchecked.
  static_cast<Par_Liczba*>(g.dziecko(i))->wartosc = 1;
}

bool port_sms() {
  // False with no current set or no RS-485 group in it.
  return biezace_ustawienia && U().rs && U().rs->protokol() == Par_RS::GSM;
}

Par_RSTryb::Par_RSTryb(const char* nazwa, Par_RS& port)
    : Par_Opcja(nazwa, PROTOKOLY), port_(port) {}

void Par_RSTryb::po_zmianie(std::uint8_t) {
  auto* predkosc = static_cast<Par_Opcja*>(port_.dziecko(Par_RS::PREDKOSC));
  // The 230400 rate is valid with ASCII only, so any other protocol brings it down to 115200.
  if (wybrana != Par_RS::ASCII && predkosc->wybrana == Par_RS::PREDKOSC_230400)
    predkosc->wybrana = Par_RS::PREDKOSC_115200;
}

Par_Pred::Par_Pred(const char* nazwa, Par_RS& port) : Par_Opcja(nazwa, PREDKOSCI), port_(port) {}

std::uint8_t Par_Pred::tryb() {
  // Depends on the selected rate: 0 only while 230400 is chosen under a protocol other than ASCII,
  // 1 otherwise.
  return wybrana != Par_RS::PREDKOSC_230400 || port_.protokol() == Par_RS::ASCII ? 1 : 0;
}

Par_RS::Par_RS()
    : Par_Gr(tekst(TEKST_PORT), LICZBA_POZYCJI, PODPOWIEDZI), ustawienia_(biezace_ustawienia) {
  wstaw(PROTOKOL, new Par_RSTryb(tekst(TEKST_PROTOKOL), *this));
  wstaw(ADRES, new Par_Liczba(tekst(TEKST_ADRES), 0, 2, 0, 1, 99));
  wstaw(PREDKOSC, new Par_Pred(tekst(TEKST_PREDKOSC), *this));
  wstaw(PARZYSTOSC, new Par_Opcja(tekst(TEKST_PARZYSTOSC), PARZYSTOSCI));
  wstaw(CRC7, new Par_Opcja(tekst(TEKST_CRC7), NIE_TAK));
  wstaw(MIN_OPOZNIENIE, new Par_Opcja(tekst(TEKST_MIN_OPOZNIENIE), MIN_OPOZNIENIA));
  wstaw(MAX_OPOZNIENIE, new Par_Opcja(tekst(TEKST_MAX_OPOZNIENIE), MAX_OPOZNIENIA));
  // The BACnet address reuses the address label but takes 0 to 254, beside the Modbus address
  // range of 1 to 99.
  wstaw(ADRES_BACNET, new Par_Liczba(tekst(TEKST_ADRES), 0, 3, 0, 0, 254));
  wstaw(PREDKOSC_BACNET, new Par_Opcja(tekst(TEKST_PREDKOSC), PREDKOSCI_BACNET));
  wstaw_ustawienia_bacnet(*this, INSTANCJA);
  ustawienia_->rs = this;
}

Par_RS::~Par_RS() {
  if (ustawienia_->rs == this) ustawienia_->rs = nullptr;
}

void Par_RS::domyslna() {
  // Address 1, instance 1 and even parity, the second PARZYSTOSCI entry, are set after the group's
  // defaults and override them.
  Par_Gr::domyslna();
  static_cast<Par_Liczba*>(dziecko(ADRES))->wartosc = 1;
  domyslna_instancja(*this, INSTANCJA);
  static_cast<Par_Opcja*>(dziecko(PARZYSTOSC))->wybrana = PARZYSTOSC_EVEN;
}

bool Par_RS::widoczna(std::uint8_t i) {
  const std::uint8_t p = protokol();
  // A protocol index beyond the mask table hides every item, including the protocol choice itself.
  return i < LICZBA_POZYCJI && p < std::size(POZYCJE_PROTOKOLU) && (POZYCJE_PROTOKOLU[p] >> i & 1);
}
