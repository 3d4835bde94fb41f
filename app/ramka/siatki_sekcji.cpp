#include "ramka/siatki_sekcji.h"

#include <algorithm>
#include <utility>

#include "binding/Obsluga_kontrolek.h"
#include "platform/siatka.h"
#include "ramka/ramka_sekcji.h"

namespace {

constexpr int W_WIERSZU = 8;  // cells in a row of the two-row grids
constexpr int NAJWIECEJ_KOMOREK = 2 * W_WIERSZU;
constexpr int WARTOSCI_W_WIERSZU = 13;
// The last place of an application's two rows of values stays empty.
constexpr int NAJWIECEJ_WARTOSCI = 2 * WARTOSCI_W_WIERSZU - 1;

int w_wierszu(wariant_siatki wariant) {
  switch (wariant) {
    case wariant_siatki::wartosci_ukladu:
      return 1;
    case wariant_siatki::wartosci_aplikacji:
      return WARTOSCI_W_WIERSZU;
    default:
      return W_WIERSZU;
  }
}

// How many of the listed cells the grid shows.
int najwiecej(wariant_siatki wariant, int lista) {
  switch (wariant) {
    case wariant_siatki::uklady:
    case wariant_siatki::ustawienia_ukladu_srodek:
    case wariant_siatki::ustawienia_ukladu:
      return std::min(lista, NAJWIECEJ_KOMOREK);
    case wariant_siatki::wartosci_aplikacji:
      return std::min(lista, NAJWIECEJ_WARTOSCI);
    default:
      return lista;  // the places past the grid are passed over
  }
}

QString czcionka(const QString& twarz, int rozmiar, const QString& kolor) {
  return QStringLiteral("<B><FONT face=\"%1\" size=\"%2\" color=\"%3\">")
      .arg(twarz)
      .arg(rozmiar)
      .arg(kolor);
}

// Replaces every `kod`, with the character after it when `z_nastepnym`, by what `na` makes of
// that character. Searched from the start after each replacement: a character taken along may be
// such a code itself.
template <typename F>
void zamien(QString& t, char16_t kod, bool z_nastepnym, F na) {
  for (qsizetype i = t.indexOf(QChar(kod)); i >= 0; i = t.indexOf(QChar(kod))) {
    const bool jest_nastepny = z_nastepnym && i + 1 < t.size();
    const QString x = jest_nastepny ? QString(t[i + 1]) : QString();
    t.replace(i, 1 + (jest_nastepny ? 1 : 0), na(x));
  }
}

}  // namespace

miejsce_komorki miejsce_komorki_nr(int n, wariant_siatki wariant) {
  const int w = w_wierszu(wariant);
  return {(n - 1) % w, (n - 1) / w};
}

int nr_komorki(int kolumna, int wiersz, wariant_siatki wariant) {
  return wiersz * w_wierszu(wariant) + kolumna + 1;
}

bool czyszczona(wariant_siatki wariant) {
  return wariant != wariant_siatki::ustawienia_ukladu_srodek &&
         wariant != wariant_siatki::ustawienia_ukladu;
}

std::optional<std::uint32_t> id_komorki(const QString& nazwa_siatki, int n) {
  const auto adres = adres_z_nazwy(nazwa_siatki);
  if (!adres || n < 1 || n > 0xFF) return std::nullopt;
  return (*adres & 0xFF00FFFFu) | (std::uint32_t(n) << 16);
}

kolory_komorki kolory_komorek(std::uint8_t flagi, bool tekst_pusty, wariant_siatki wariant) {
  const bool wg_aktywnosci = czyszczona(wariant);
  const bool pusta_wolna =
      wariant == wariant_siatki::uklady || wariant == wariant_siatki::wartosci_ukladu;
  kolory_komorki k{};
  k.pokazana = flagi & FLAGA_WIDOCZNY;
  k.reka = wg_aktywnosci && (flagi & FLAGA_AKTYWNY);
  k.kolor_tekstu = !wg_aktywnosci || (flagi & FLAGA_AKTYWNY) ? QStringLiteral("clBlue")
                                                             : QStringLiteral("clBlack");
  if (!k.pokazana)
    k.tlo = kolor_wolnej_komorki();
  else if (flagi & FLAGA_WYROZNIONY)
    k.tlo = kolor_wyroznienia();
  else if (tekst_pusty && pusta_wolna)
    k.tlo = kolor_wolnej_komorki();  // vacant: its clicks are ignored
  else
    k.tlo = kolor_komorki();
  return k;
}

QString html_komorki(const QString& tekst, const QString& kolor, bool wysrodkuj, bool drobne,
                     int powiekszenie) {
  const int podstawa = (drobne ? 8 : 10) + powiekszenie;
  const QString otwarcie = czcionka(QStringLiteral("Arial"), podstawa, kolor);
  QString t = tekst;
  zamien(t, 0x17, false, [&](const QString&) {
    return czcionka(QStringLiteral("Arial"), 8, kolor) + QStringLiteral("<SUP>2</SUP>");
  });
  zamien(t, 0x18, false, [&](const QString&) {
    return czcionka(QStringLiteral("Arial"), 8, kolor) + QStringLiteral("<SUP>3</SUP>");
  });
  struct indeks {
    char16_t kod;
    QString znacznik;
  };
  for (const indeks& i : {indeks{0x1E, QStringLiteral("SUB")}, indeks{0x1F, QStringLiteral("SUP")}})
    zamien(t, i.kod, true, [&](const QString& x) {
      const QString s = u'<' + i.znacznik + u'>' + x + QStringLiteral("</") + i.znacznik + u'>';
      return drobne ? s : otwarcie + s + QStringLiteral("</FONT></B>");
    });
  // In the small print a Greek letter is not bold, and the text after it goes on in a run of
  // its own.
  const QString symbol = drobne ? QStringLiteral("<FONT face=\"Symbol\" size=\"%1\" color=\"%2\">")
                                      .arg(podstawa + 2)
                                      .arg(kolor)
                                : czcionka(QStringLiteral("Symbol"), podstawa + 1, kolor);
  const QString po_symbolu =
      drobne ? QStringLiteral("</FONT><FONT face=\"Arial\" size=\"%1\" color=\"%2\">")
                   .arg(podstawa)
                   .arg(kolor)
             : QStringLiteral("</FONT></B>");
  struct grecka {
    char16_t kod;
    char16_t znak;  // in the Symbol font
  };
  static const grecka greckie[] = {
      {0x19, u'r'}, {0x1A, u'D'}, {0x1B, u'S'}, {0x1C, u'W'}, {0x1D, 0xD6}};
  for (const grecka& g : greckie)
    zamien(t, g.kod, false, [&](const QString&) { return symbol + QChar(g.znak) + po_symbolu; });
  t = otwarcie + t + QStringLiteral("</FONT></B>");
  if (wysrodkuj) t = QStringLiteral("<P align=\"CENTER\">") + t + QStringLiteral("</P>");
  return t;
}

void wypelnij_siatke(ramka_sekcji* ramka, siatka* g, wariant_siatki wariant) {
  if (!ramka || !g || !ramka->ustawienia) return;
  sett* u = ramka->ustawienia;
  const auto adres = adres_z_nazwy(g->objectName());
  if (!adres) return;
  std::uint8_t flagi_siatki = 0;
  u->opis_elementu(*adres, flagi_siatki);
  const bajty lista = u->lista_elementow();
  if (lista.empty()) return;
  const int liczba = najwiecej(wariant, lista[0]);
  const bool wg_aktywnosci = czyszczona(wariant);
  if (!wg_aktywnosci) {
    g->ustaw_kolumny(liczba);
    g->resize(liczba * g->domyslna_szerokosc() + 4, g->height());
  }
  if (liczba < lista[0]) {
    // More values than places: the first place past the last shown stays empty.
    const miejsce_komorki m = miejsce_komorki_nr(liczba + 1, wariant);
    g->ustaw_tekst(m.kolumna, m.wiersz, QString());
    g->ustaw_kolor(m.kolumna, m.wiersz, kolor_wolnej_komorki());
  }
  for (int n = 1; n <= liczba; ++n) {
    const miejsce_komorki m = miejsce_komorki_nr(n, wariant);
    // A longer list than the grid holds: the cells past it are not shown.
    if (m.kolumna >= g->columnCount() || m.wiersz >= g->rowCount()) continue;
    std::uint8_t flagi = 0;
    const QString tekst =
        QString::fromStdString(u->opis_elementu(*id_komorki(g->objectName(), n), flagi));
    const kolory_komorki k = kolory_komorek(flagi, tekst.isEmpty(), wariant);
    g->ustaw_kolor(m.kolumna, m.wiersz, k.tlo);
    // An empty or hidden cell shows nothing, whatever it showed before.
    g->ustaw_tekst(m.kolumna, m.wiersz,
                   k.pokazana && !tekst.isEmpty()
                       ? html_komorki(tekst, k.kolor_tekstu,
                                      wariant != wariant_siatki::ustawienia_ukladu &&
                                          wariant != wariant_siatki::wartosci_ukladu,
                                      wariant == wariant_siatki::wartosci_ukladu)
                       : QString());
    if (wg_aktywnosci && k.pokazana) {
      if (k.reka)
        g->setCursor(Qt::PointingHandCursor);
      else
        g->unsetCursor();
    }
  }
}
