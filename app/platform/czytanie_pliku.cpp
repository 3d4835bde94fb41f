#include "platform/czytanie_pliku.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <limits>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#endif

#include "platform/blad_pliku.h"
#include "platform/jezyk_ui.h"

namespace {

// Why a file is not read; nothing when it can be.
using powod = std::optional<QString>;

// In the UI language.
const char* const nie_plik[] = {
    "To nie jest plik.",    "This is not a file.", "Ce n'est pas un fichier.",
    "Das ist keine Datei.", "No es un archivo.",   "N\xc3\xa3o \xc3\xa9 um ficheiro.",
};
const char* const za_duzy[] = {
    "Plik jest za du\xc5\xbcy (ponad %1 bajt\xc3\xb3w).",
    "The file is too large (more than %1 bytes).",
    "Le fichier est trop volumineux (plus de %1 octets).",
    "Die Datei ist zu gro\xc3\x9f (mehr als %1 Byte).",
    "El archivo es demasiado grande (m\xc3\xa1s de %1 bytes).",
    "O ficheiro \xc3\xa9 demasiado grande (mais de %1 bytes).",
};

powod za_duzy_powod(qint64 najwiekszy) {
  return w_jezyku(za_duzy).arg(najwiekszy);
}

powod sprawdz(bool zwykly, qint64 rozmiar, qint64 najwiekszy) {
  if (!zwykly) return w_jezyku(nie_plik);
  if (rozmiar > najwiekszy) return za_duzy_powod(najwiekszy);
  return std::nullopt;
}

// Opens the file for reading once it is known to be a regular file of an allowed size, and
// gives its size.
powod otworz(QFile& plik, const QString& sciezka, qint64 najwiekszy, qint64& rozmiar) {
#ifdef Q_OS_UNIX
  // Looked at before it is opened: opening a FIFO waits for a writer, opening a device may do
  // what the device does on opening. Opened without waiting all the same, and looked at again, in
  // case another took its place in between; for a regular file the flag changes nothing.
  const QByteArray nazwa = QFile::encodeName(sciezka);
  struct stat s {};
  if (::stat(nazwa.constData(), &s) != 0) return qt_error_string(errno);
  if (auto p = sprawdz(S_ISREG(s.st_mode), s.st_size, najwiekszy)) return p;
  const int uchwyt = ::open(nazwa.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (uchwyt < 0) return qt_error_string(errno);
  if (!plik.open(uchwyt, QIODevice::ReadOnly | QIODevice::Unbuffered,
                 QFileDevice::AutoCloseHandle)) {
    ::close(uchwyt);
    return plik.errorString();
  }
  if (::fstat(uchwyt, &s) != 0) return qt_error_string(errno);
  rozmiar = s.st_size;
  return sprawdz(S_ISREG(s.st_mode), rozmiar, najwiekszy);
#else
  const QFileInfo o_pliku(sciezka);
  if (o_pliku.exists() && !o_pliku.isFile()) return sprawdz(false, 0, najwiekszy);
  plik.setFileName(sciezka);
  if (!plik.open(QIODevice::ReadOnly)) return plik.errorString();
  rozmiar = plik.size();
  return sprawdz(true, rozmiar, najwiekszy);
#endif
}

// Block by block, and no more than one block past the limit: a file whose size said it was
// small may have grown since, or be one of the system's files whose size says nothing. Whole
// blocks, as some of those take no other reads.
powod czytaj(QFile& plik, qint64 rozmiar, qint64 najwiekszy, QByteArray& tresc) {
  constexpr qsizetype BLOK = 64 * 1024;
  tresc.reserve(qsizetype(std::min(rozmiar, najwiekszy)) + BLOK);
  while (tresc.size() <= najwiekszy) {
    const qsizetype poz = tresc.size();
    tresc.resize(poz + BLOK);
    const qint64 n = plik.read(tresc.data() + poz, BLOK);
    tresc.resize(poz + qsizetype(std::max<qint64>(n, 0)));
    if (n < 0) return plik.errorString();
    if (n == 0) return std::nullopt;
  }
  return za_duzy_powod(najwiekszy);
}

}  // namespace

std::optional<QByteArray> czytaj_caly_plik(QWidget* okno, const QString& sciezka,
                                           qint64 najwiekszy) {
  // No larger than an array can be, whatever the caller allows.
  const qint64 granica = std::min<qint64>(najwiekszy, std::numeric_limits<qsizetype>::max() / 2);
  QFile plik;
  qint64 rozmiar = 0;
  QByteArray tresc;
  powod blad = otworz(plik, sciezka, granica, rozmiar);
  if (!blad) blad = czytaj(plik, rozmiar, granica, tresc);
  if (!blad) return tresc;
  // Nothing half read goes on.
  blad_pliku(okno, sciezka, *blad);
  return std::nullopt;
}
