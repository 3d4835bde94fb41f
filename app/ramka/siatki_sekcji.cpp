#include "ramka/siatki_sekcji.h"

#include "binding/Obsluga_kontrolek.h"
#include "platform/siatka.h"
#include "ramka/ramka_sekcji.h"

namespace {

constexpr int W_WIERSZU = 8;  // cells in a row of the two-row grids
constexpr int NAJWIECEJ_KOMOREK = 2 * W_WIERSZU;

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

miejsce_komorki miejsce_komorki_nr(int n) {
  return n <= W_WIERSZU ? miejsce_komorki{n - 1, 0} : miejsce_komorki{n - 1 - W_WIERSZU, 1};
}

int nr_komorki(int kolumna, int wiersz) {
  return wiersz * W_WIERSZU + kolumna + 1;
}

std::optional<std::uint32_t> id_komorki(const QString& nazwa_siatki, int n) {
  const auto adres = adres_z_nazwy(nazwa_siatki);
  if (!adres || n < 1 || n > 0xFF) return std::nullopt;
  return (*adres & 0xFF00FFFFu) | (std::uint32_t(n) << 16);
}

kolory_komorki kolory_komorek(std::uint8_t flagi, bool tekst_pusty, wariant_siatki wariant) {
  const bool uklady = wariant == wariant_siatki::uklady;
  kolory_komorki k{};
  k.pokazana = flagi & F_WIDOCZNY;
  k.reka = uklady && (flagi & F_AKTYWNY);
  k.kolor_tekstu =
      !uklady || (flagi & F_AKTYWNY) ? QStringLiteral("clBlue") : QStringLiteral("clBlack");
  if (!k.pokazana)
    k.tlo = kolor_wolnej_komorki();
  else if (flagi & F_WYROZNIONY)
    k.tlo = kolor_wyroznienia();
  else if (tekst_pusty && uklady)
    k.tlo = kolor_wolnej_komorki();  // vacant: its clicks are ignored
  else
    k.tlo = kolor_komorki();
  return k;
}

QString html_komorki(const QString& tekst, const QString& kolor, bool wysrodkuj) {
  QString t = tekst;
  zamien(t, 0x17, false, [&](const QString&) {
    return czcionka(QStringLiteral("Arial"), 8, kolor) + QStringLiteral("<SUP>2</SUP>");
  });
  zamien(t, 0x18, false, [&](const QString&) {
    return czcionka(QStringLiteral("Arial"), 8, kolor) + QStringLiteral("<SUP>3</SUP>");
  });
  zamien(t, 0x1E, true, [&](const QString& x) {
    return czcionka(QStringLiteral("Arial"), 10, kolor) + QStringLiteral("<SUB>") + x +
           QStringLiteral("</SUB></FONT></B>");
  });
  zamien(t, 0x1F, true, [&](const QString& x) {
    return czcionka(QStringLiteral("Arial"), 10, kolor) + QStringLiteral("<SUP>") + x +
           QStringLiteral("</SUP></FONT></B>");
  });
  static const std::pair<char16_t, char16_t> greckie[] = {
      {0x19, u'r'}, {0x1A, u'D'}, {0x1B, u'S'}, {0x1C, u'W'}, {0x1D, 0xD6}};
  for (const auto& [kod, znak] : greckie)
    zamien(t, kod, false, [&](const QString&) {
      return czcionka(QStringLiteral("Symbol"), 11, kolor) + QChar(znak) +
             QStringLiteral("</FONT></B>");
    });
  t = czcionka(QStringLiteral("Arial"), 10, kolor) + t + QStringLiteral("</FONT></B>");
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
  const int liczba = std::min<int>(lista[0], NAJWIECEJ_KOMOREK);
  const bool uklady = wariant == wariant_siatki::uklady;
  if (!uklady) {
    g->ustaw_kolumny(liczba);
    g->resize(liczba * g->domyslna_szerokosc() + 4, g->height());
  }
  for (int n = 1; n <= liczba; ++n) {
    const miejsce_komorki m = miejsce_komorki_nr(n);
    // A longer list than the grid holds: the cells past it are not shown.
    if (m.kolumna >= g->columnCount() || m.wiersz >= g->rowCount()) continue;
    std::uint8_t flagi = 0;
    const QString tekst =
        QString::fromStdString(u->opis_elementu(*id_komorki(g->objectName(), n), flagi));
    const kolory_komorki k = kolory_komorek(flagi, tekst.isEmpty(), wariant);
    g->ustaw_kolor(m.kolumna, m.wiersz, k.tlo);
    // An empty or hidden cell shows nothing, whatever it showed before.
    g->ustaw_tekst(
        m.kolumna, m.wiersz,
        k.pokazana && !tekst.isEmpty()
            ? html_komorki(tekst, k.kolor_tekstu, wariant != wariant_siatki::ustawienia_ukladu)
            : QString());
    if (uklady && k.pokazana) {
      if (k.reka)
        g->setCursor(Qt::PointingHandCursor);
      else
        g->unsetCursor();
    }
  }
}
