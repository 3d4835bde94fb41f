// Writing a file the user saves to: whole, or not at all after the platform's error. The content
// goes to a temporary file beside the old one, and only once every step of the write has been
// checked does it take the old file's place; a full disk or a failing device at any step leaves
// the old file byte for byte as it was.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QFileDevice;
class QWidget;

// True once the file holds `tresc` whole; otherwise false after the error was shown over `okno`.
bool zapisz_caly_plik(QWidget* okno, const QString& sciezka, const QByteArray& tresc);

// The steps of one write, in their order; each block of the content written is a step of its own.
// The last puts the folder's new entry on the device once the file has taken the old one's place.
enum class krok_zapisu {
  otwarcie,
  zapis,
  oproznienie,
  rozmiar,
  zatwierdzenie,
  synchronizacja_folderu
};
inline constexpr qint64 BLOK_ZAPISU = 4096;

// For tests: asked before every step with the path being written; true makes that step fail as
// if the system had refused it. An empty function, the default, fails nothing.
using awaria_zapisu = std::function<bool(krok_zapisu krok, const QString& sciezka)>;
void ustaw_awarie_zapisu(awaria_zapisu awaria);

// For tests: runs on the temporary file once its content is on the device, just before its size
// is checked, so that a test can make the file differ from the content. Empty by default.
using zmiana_zapisu = std::function<void(QFileDevice& plik_tymczasowy)>;
void ustaw_zmiane_zapisu(zmiana_zapisu zmiana);
