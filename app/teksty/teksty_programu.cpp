/*
 * Reads every language's built-in text file once, on first use, into a table of rows indexed by
 * text id. It hands out rows as teksty_jezyka views that point into that table. wczytaj parses one
 * file, rozwin expands its escapes, and w_zakresie sends an out-of-range language to
 * JEZYK_DOMYSLNY. The table is a function-local static that lives until exit, so a row pointer
 * kept by a window stays valid.
 */
#include "teksty/teksty_programu.h"

#include <QFile>
#include <array>

// Outside any namespace: the resource's initializer is declared in the global one.
static void zaladuj_zasoby() {
  Q_INIT_RESOURCE(teksty_programu);
}

namespace {

using wiersz = std::array<QString, LICZBA_TEKSTOW_PROGRAMU>;

constexpr std::array<const char*, LICZBA_JEZYKOW_PROGRAMU> KODY = {"pl", "en", "fr",
                                                                   "de", "es", "pt"};

// Expands backslash escapes: n, r and t become control characters, and any other escaped character
// stands for itself without its backslash, so \q gives q. A backslash at the very end is kept as
// it is.
QString rozwin(QStringView zapis) {
  QString tekst;
  tekst.reserve(zapis.size());
  for (qsizetype i = 0; i < zapis.size(); ++i) {
    const QChar c = zapis[i];
    if (c != u'\\' || i + 1 == zapis.size()) {
      tekst += c;
      continue;
    }
    switch (zapis[++i].unicode()) {
      case u'n':
        tekst += u'\n';
        break;
      case u'r':
        tekst += u'\r';
        break;
      case u't':
        tekst += u'\t';
        break;
      default:  // \" and \\ stand for themselves
        tekst += zapis[i];
    }
  }
  return tekst;
}

// Lines "id: "text""; comments (#), blank lines and ids out of range are passed over.
wiersz wczytaj(const char* kod) {
  wiersz teksty;
  QFile plik(QStringLiteral(":/teksty/ui_%1.txt").arg(QLatin1String(kod)));
  // A missing or unreadable file leaves every text of the row empty.
  if (!plik.open(QIODevice::ReadOnly)) return teksty;
  const auto linie = QString::fromUtf8(plik.readAll()).split(u'\n');
  for (const auto& surowa : linie) {
    const auto linia = QStringView(surowa).trimmed();
    if (linia.isEmpty() || linia.startsWith(u'#')) continue;
    const auto dwukropek = linia.indexOf(u':');
    const auto poczatek = linia.indexOf(u'"');
    // The first and last quotes bound the text, so quotes escaped inside it survive until rozwin.
    const auto koniec = linia.lastIndexOf(u'"');
    if (dwukropek < 0 || poczatek < dwukropek || koniec <= poczatek) continue;
    bool liczba = false;
    const int id = linia.first(dwukropek).trimmed().toInt(&liczba);
    if (!liczba || id < 0 || id >= LICZBA_TEKSTOW_PROGRAMU) continue;
    teksty[id] = rozwin(linia.sliced(poczatek + 1, koniec - poczatek - 1));
  }
  return teksty;
}

const std::array<wiersz, LICZBA_JEZYKOW_PROGRAMU>& tabela() {
  static const auto wiersze = [] {
    zaladuj_zasoby();
    std::array<wiersz, LICZBA_JEZYKOW_PROGRAMU> w;
    for (int j = 0; j < LICZBA_JEZYKOW_PROGRAMU; ++j) w[j] = wczytaj(KODY[j]);
    return w;
  }();
  return wiersze;
}

std::size_t w_zakresie(int jezyk) {
  // For example -1 or 6 gives 1, the English row.
  return std::size_t(jezyk < 0 || jezyk >= LICZBA_JEZYKOW_PROGRAMU ? JEZYK_DOMYSLNY : jezyk);
}

}  // namespace

const QString& teksty_jezyka::operator[](id_tekstu_programu id) const {
  static const QString pusty;
  Q_ASSERT(id >= 0 && id < LICZBA_TEKSTOW_PROGRAMU);
  if (pierwszy_ == nullptr) return pusty;
  // qBound keeps the index inside the row even where Q_ASSERT is compiled out.
  return pierwszy_[qBound(0, int(id), LICZBA_TEKSTOW_PROGRAMU - 1)];
}

teksty_jezyka teksty_programu(int jezyk) {
  return teksty_jezyka(tabela()[w_zakresie(jezyk)].data());
}

QString kod_jezyka_programu(int jezyk) {
  return QLatin1String(KODY[w_zakresie(jezyk)]);
}
