#include "platform/zapis_pliku.h"

#include <QDir>
#include <QSaveFile>
#include <algorithm>
#include <optional>

#ifdef Q_OS_UNIX
#include <unistd.h>
#include <cerrno>
#endif

#include "platform/tytul.h"
#include "platform/uslugi_ui.h"

namespace {

awaria_zapisu& awaria() {
  static awaria_zapisu a;
  return a;
}

zmiana_zapisu& zmiana() {
  static zmiana_zapisu z;
  return z;
}

// The temporary file's data must be on the device before it replaces the old file. The
// platform's commit syncs too but does not say when that fails, and a device that allocates
// late reports a full disk only there.
std::optional<QString> na_urzadzenie(QSaveFile& plik) {
#ifdef Q_OS_UNIX
  if (::fsync(plik.handle()) != 0) return qt_error_string(errno);
#else
  Q_UNUSED(plik);
#endif
  return std::nullopt;
}

// Nothing when the whole content reached the file, else why not. Returning before the commit
// leaves the temporary file to the destructor, which removes it.
std::optional<QString> zapisz(const QString& sciezka, const QByteArray& tresc) {
  const auto zawodzi = [&sciezka](krok_zapisu krok) { return awaria() && awaria()(krok, sciezka); };
  QSaveFile plik(sciezka);
  const auto powod = [&plik] { return plik.errorString(); };
  // Unbuffered, so that a write the system refuses fails right there: a buffered one would fail
  // only in the flush of the platform's commit, which replaces the old file all the same.
  if (zawodzi(krok_zapisu::otwarcie) || !plik.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    return powod();
  for (qint64 poz = 0; poz < tresc.size(); poz += BLOK_ZAPISU) {
    const qint64 n = std::min(BLOK_ZAPISU, tresc.size() - poz);
    if (zawodzi(krok_zapisu::zapis) || plik.write(tresc.constData() + poz, n) != n) return powod();
  }
  if (zawodzi(krok_zapisu::oproznienie) || !plik.flush()) return powod();
  if (auto blad = na_urzadzenie(plik)) return blad;
  if (zmiana()) zmiana()(plik);
  if (const qint64 rozmiar = plik.size(); zawodzi(krok_zapisu::rozmiar) || rozmiar != tresc.size())
    return QStringLiteral("The written file has %1 bytes instead of %2.")
        .arg(rozmiar)
        .arg(tresc.size());
  if (zawodzi(krok_zapisu::zatwierdzenie) || !plik.commit()) return powod();
  return std::nullopt;
}

}  // namespace

bool zapisz_caly_plik(QWidget* okno, const QString& sciezka, const QByteArray& tresc) {
  const auto blad = zapisz(sciezka, tresc);
  if (!blad) return true;
  uslugi().blad(okno, tytul_aplikacji(),
                QStringLiteral("%1\n%2").arg(QDir::toNativeSeparators(sciezka), *blad));
  return false;
}

void ustaw_awarie_zapisu(awaria_zapisu a) {
  awaria() = std::move(a);
}

void ustaw_zmiane_zapisu(zmiana_zapisu z) {
  zmiana() = std::move(z);
}
