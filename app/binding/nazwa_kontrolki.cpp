/*
 * Reads and builds the object names of bound controls by fixed offsets: kind letter, role,
 * underscore, eight hex address digits, the kind letter again, and an optional two-digit member
 * number. The builders rewrite the role character, append a member number or overwrite the
 * address's first byte, so a control's companions and members are found by name alone.
 */
#include "binding/nazwa_kontrolki.h"

namespace {

constexpr qsizetype DLUGOSC = 12;          // without a member number
constexpr qsizetype DLUGOSC_CZLONKA = 14;  // with one
// The address follows "xx_", so the underscore is checked at index 2.
constexpr qsizetype POCZATEK_ADRESU = 3;   // counted from 0
constexpr qsizetype CYFRY_ADRESU = 8;

bool litera_rodzaju(QChar c) {
  return c >= u'a' && c <= u'h';
}

bool cyfra(QChar c) {
  return c >= u'0' && c <= u'9';
}

int wartosc_hex(QChar c) {
  if (cyfra(c)) return c.unicode() - u'0';
  if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
  if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
  return -1;
}

}  // namespace

std::optional<std::uint32_t> adres_z_nazwy(QStringView nazwa) {
  // Only the prefix up to the address is checked, so names longer than a bound one still give
  // their address; e.g. "ee_14000103e" gives 0x14000103.
  if (nazwa.size() < POCZATEK_ADRESU + CYFRY_ADRESU || nazwa[POCZATEK_ADRESU - 1] != u'_')
    return std::nullopt;
  std::uint32_t adres = 0;
  for (qsizetype i = 0; i < CYFRY_ADRESU; ++i) {
    const int v = wartosc_hex(nazwa[POCZATEK_ADRESU + i]);
    if (v < 0) return std::nullopt;
    // Each digit shifts in one nibble, most significant first: eight digits fill exactly 32 bits.
    adres = adres << 4 | std::uint32_t(v);
  }
  return adres;
}

int nr_opcji_z_nazwy(QStringView nazwa) {
  if (nazwa.size() < 2) return 0;
  const QChar d = nazwa[nazwa.size() - 2], j = nazwa[nazwa.size() - 1];
  if (!cyfra(d) || !cyfra(j)) return 0;
  // E.g. "dd_22000007d01" ends in "01" and gives 1.
  return (d.unicode() - u'0') * 10 + (j.unicode() - u'0');
}

std::optional<nazwa_kontrolki> rozbierz_nazwe(QStringView nazwa) {
  if (nazwa.size() != DLUGOSC && nazwa.size() != DLUGOSC_CZLONKA) return std::nullopt;
  const QChar rodzaj = nazwa[0], rola = nazwa[1];
  // The repeated kind letter sits at index 11 in both lengths; the member number follows it.
  if (!litera_rodzaju(rodzaj) || nazwa[DLUGOSC - 1] != rodzaj) return std::nullopt;
  if (rola != rodzaj && rola != QLatin1Char(R_ETYKIETA) && rola != QLatin1Char(R_JEDNOSTKA))
    return std::nullopt;
  const auto adres = adres_z_nazwy(nazwa);
  if (!adres) return std::nullopt;
  nazwa_kontrolki n;
  n.rodzaj = char(rodzaj.unicode());
  n.rola = char(rola.unicode());
  n.adres = *adres;
  if (nazwa.size() == DLUGOSC_CZLONKA) {
    n.nr_opcji = nr_opcji_z_nazwy(nazwa);
    // "00" is rejected as well as non-digits, since members count from 1.
    if (n.nr_opcji == 0) return std::nullopt;
  }
  return n;
}

QString nazwa_towarzysza(QStringView nazwa, char rola) {
  QString wynik = nazwa.toString();
  // The role is the second character; a name shorter than two comes back unchanged.
  if (wynik.size() >= 2) wynik[1] = QLatin1Char(rola);
  return wynik;
}

QString nazwa_czlonka(QStringView grupa, int nr_opcji) {
  return grupa.toString() + QStringLiteral("%1").arg(nr_opcji, 2, 10, QLatin1Char('0'));
}

QString bajt_hex(int bajt) {
  // A refresh builds a name for each of some hundred controls: formatting through arg() cost more
  // than binding some of them.
  if (bajt >= 0 && bajt <= 0xFF) {
    static constexpr char16_t CYFRY[] = u"0123456789ABCDEF";
    const QChar znaki[] = {QChar(CYFRY[bajt >> 4]), QChar(CYFRY[bajt & 0xF])};
    return QString(znaki, 2);
  }
  // A value outside 0..255 takes the slower formatting and may give more than two digits.
  return QStringLiteral("%1").arg(bajt, 2, 16, QLatin1Char('0')).toUpper();
}

QString nazwa_w_sekcji(QStringView nazwa, std::uint8_t sekcja) {
  QString wynik = nazwa.toString();
  // The section byte is the first two address digits; e.g. section 0x22 turns "ee_14000103e" into
  // "ee_22000103e".
  if (adres_z_nazwy(nazwa)) wynik.replace(POCZATEK_ADRESU, 2, bajt_hex(sekcja));
  return wynik;
}
