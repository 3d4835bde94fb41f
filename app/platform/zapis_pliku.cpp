#include "platform/zapis_pliku.h"

#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <optional>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#endif

#include "platform/blad_pliku.h"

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

// The folder holds the file's new entry; until the folder is on the device too, a power cut may
// bring the old file back. By then the new file is what every reader gets, so a folder that
// cannot be synced is not reported: some file systems refuse to sync a folder at all, and a
// message on every save would tell the user of a failure where there is none to act on.
void folder_na_urzadzenie(const QString& sciezka) {
#ifdef Q_OS_UNIX
  // A link saved through is replaced at its target, in the target's folder.
  QString folder = QFileInfo(sciezka).canonicalPath();
  if (folder.isEmpty()) folder = QFileInfo(sciezka).absolutePath();
  const int uchwyt =
      ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (uchwyt < 0) return;
  ::fsync(uchwyt);
  ::close(uchwyt);
#else
  Q_UNUSED(sciezka);
#endif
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
  if (!zawodzi(krok_zapisu::synchronizacja_folderu)) folder_na_urzadzenie(sciezka);
  return std::nullopt;
}

}  // namespace

bool zapisz_caly_plik(QWidget* okno, const QString& sciezka, const QByteArray& tresc) {
  const auto blad = zapisz(sciezka, tresc);
  if (!blad) return true;
  blad_pliku(okno, sciezka, *blad);
  return false;
}

void ustaw_awarie_zapisu(awaria_zapisu a) {
  awaria() = std::move(a);
}

void ustaw_zmiane_zapisu(zmiana_zapisu z) {
  zmiana() = std::move(z);
}
