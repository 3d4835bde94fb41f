/*
 * Builds the Ethernet settings group and its leaf parameters: addresses typed as dotted text, a
 * 24-bit password, port, timeout, DHCP and the BACnet items. Par_IP::edycja puts the address into
 * the shared edit text, and zatwierdz parses the typed text back through parsuj_adres_ip. Par_IP
 * and Par_Haslo move their raw bytes through the Kursor both for saving and loading. The group
 * registers in the set current at construction and clears only that registration on destruction.
 */
#include "wyjscia/ethernet.h"

#include "drzewo/linia_raportu.h"
#include "drzewo/param.h"
#include "parametry/opcja.h"
#include "sett_fp3.h"
#include "teksty/id_tekstow.h"
#include "teksty/komunikaty.h"
#include "uzytkownicy/uzytkownicy.h"
#include "wyjscia/port_rs.h"

namespace {
constexpr int TEKST_ETHERNET = 31, TEKST_MASKA = 586, TEKST_BRAMA = 588, TEKST_DHCP = 590,
              TEKST_ZLY_FORMAT = 730;

const tekst_ref PODPOWIEDZI[] = {T(584), T(585), T(587), T(589), T(591),
                                 T(594), "",     "",     "",     tekst_ref()};
static_assert(std::size(PODPOWIEDZI) == Par_Eth::LICZBA_POZYCJI + 1);
const tekst_ref WYL_WL[] = {T(592), T(593), tekst_ref()};

constexpr std::array<std::uint8_t, 4> ADRES_DOMYSLNY{1, 0, 0, 1}, MASKA_DOMYSLNA{255, 255, 255, 0};
constexpr float PORT_DOMYSLNY = 502, LIMIT_CZASU_DOMYSLNY = 60;
}  // namespace

bool parsuj_adres_ip(const std::string& tekst, std::array<std::uint8_t, 4>& adres) {
  std::array<std::uint8_t, 4> wynik{};
  std::size_t i = 0;
  for (std::size_t n = 0; n < wynik.size(); ++n) {
    if (n > 0 && (i >= tekst.size() || tekst[i++] != '.')) return false;
    unsigned liczba = 0;
    const std::size_t poczatek = i;
    while (i < tekst.size() && tekst[i] >= '0' && tekst[i] <= '9' && i - poczatek < 3)
      liczba = liczba * 10 + unsigned(tekst[i++] - '0');
    if (i == poczatek || liczba > 255) return false;
    wynik[n] = std::uint8_t(liczba);
  }
  if (i != tekst.size()) return false;
  adres = wynik;
  return true;
}

std::string Par_IP::tekst_adresu() const {
  std::string t;
  for (std::uint8_t b : adres) t += (t.empty() ? "" : ".") + std::to_string(b);
  return t;
}

int Par_IP::przenies(Kursor& k, std::uint8_t flagi) {
  przenies_rekord(k, flagi & PRZ_ZAPIS);
  return 0;
}

void Par_IP::przenies_rekord(Kursor& k, bool zapis) {
  k.przenies(adres.data(), adres.size(), zapis);
}

bool Par_IP::raport(std::string& linia) {
  linia_raportu(linia, nazwa_linii, tekst_adresu());
  return true;
}

void Par_IP::edycja() {
  U().wartosc_tekst = tekst_adresu();
}

// A missing entry and an unchanged address only refresh; only a real change asks for the full
// refresh.
std::uint8_t Par_IP::zatwierdz() {
  const char* wpisany = U().wpisany_tekst;
  if (!wpisany) return cd_odswiez;
  std::array<std::uint8_t, 4> nowy{};
  if (!parsuj_adres_ip(wpisany, nowy)) {
    komunikat_urzadzenia(tekst(TEKST_ZLY_FORMAT), 1);
    return cd_odswiez;
  }
  if (nowy == adres) return cd_odswiez;
  adres = nowy;
  return cd_odswiez_pelne;
}

int Par_Haslo::przenies(Kursor& k, std::uint8_t flagi) {
  przenies_rekord(k, flagi & PRZ_ZAPIS);
  return 0;
}

// The same three-byte buffer serves both directions: kod is packed into it first, and on loading
// it is decoded again after the transfer.
void Par_Haslo::przenies_rekord(Kursor& k, bool zapis) {
  std::uint8_t b[3];
  pisz24(b, kod);
  k.przenies(b, sizeof b, zapis);
  if (!zapis) kod = czytaj24(b);
}

Par_Eth::Par_Eth()
    : Par_Gr(tekst(TEKST_ETHERNET), LICZBA_POZYCJI, PODPOWIEDZI), ustawienia_(biezace_ustawienia) {
  wstaw(IP, new Par_IP("IP", ADRES_DOMYSLNY));
  wstaw(PORT, new Par_Liczba("Port", 0, 5, 0, 0, 65535));
  wstaw(MASKA, new Par_IP(tekst(TEKST_MASKA), MASKA_DOMYSLNA));
  wstaw(BRAMA, new Par_IP(tekst(TEKST_BRAMA), ADRES_DOMYSLNY));
  wstaw(DHCP, new Par_Opcja(tekst(TEKST_DHCP), WYL_WL));
  wstaw(LIMIT_CZASU, new Par_Liczba("Timeout", 0, 5, 0, 0, 65535));
  wstaw(HASLO, new Par_Haslo(tekst(TEKST_HASLO)));
  // Fills both INSTANCJA and SYNCHRONIZACJA, the item after it.
  wstaw_ustawienia_bacnet(*this, INSTANCJA);
  ustawienia_->eth = this;
}

Par_Eth::~Par_Eth() {
  // Another group may have replaced this one in the set meanwhile; only this group's own entry is
  // cleared.
  if (ustawienia_->eth == this) ustawienia_->eth = nullptr;
}

void Par_Eth::domyslna() {
  // The port, timeout and instance values set after the group's defaults take precedence over
  // them.
  Par_Gr::domyslna();
  static_cast<Par_Liczba*>(dziecko(PORT))->wartosc = PORT_DOMYSLNY;
  static_cast<Par_Liczba*>(dziecko(LIMIT_CZASU))->wartosc = LIMIT_CZASU_DOMYSLNY;
  domyslna_instancja(*this, INSTANCJA);
}

bool ustaw_haslo_portu(std::uint32_t kod) {
  // The current set is checked before U() is used.
  Par_Eth* eth = biezace_ustawienia ? U().eth : nullptr;
  if (!eth) return false;
  static_cast<Par_Haslo*>(eth->dziecko(Par_Eth::HASLO))->kod = kod;
  // The dialog is no menu walk, which would bring the image in step by itself.
  if (U().korzen) U().korzen->synchronizuj();
  return true;
}

void okno_hasla(std::uint8_t typ) {
  // The administrator dialog always opens; the port dialog only when the current set has an
  // Ethernet group; any other type opens nothing.
  if (typ == OKNO_HASLO_ADMINISTRATORA || (typ == OKNO_HASLO_PORTU && U().eth)) new popup6X(typ, 0);
}
