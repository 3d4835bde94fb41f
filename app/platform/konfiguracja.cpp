/*
 * Picks the configuration file once per process and reads or writes single whole numbers in it as
 * INI keys. The path lives in a function-local static that plik_konfiguracji fills on first use
 * unless ustaw_plik_konfiguracji set it before; each read or write opens the file afresh through
 * QSettings.
 */
#include "platform/konfiguracja.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString NAZWA_PLIKU = QStringLiteral("740.cfg");

QString& wybrany() {
  static QString sciezka;
  return sciezka;
}

// An existing entry must be a writable regular file; without one, the folder itself must be a
// writable directory. So a read-only file in a writable folder sends the configuration to the
// user's folder.
bool mozna_pisac_obok(const QString& folder) {
  const QFileInfo plik(QDir(folder).filePath(NAZWA_PLIKU));
  if (plik.exists()) return plik.isFile() && plik.isWritable();
  const QFileInfo katalog(folder);
  return katalog.isDir() && katalog.isWritable();
}

QString klucz_ini(const QString& sekcja, const QString& klucz) {
  return sekcja + QLatin1Char('/') + klucz;
}

}  // namespace

QString wybierz_plik_konfiguracji(const QString& folder_programu,
                                  const QString& folder_uzytkownika) {
  const auto folder = mozna_pisac_obok(folder_programu) ? folder_programu : folder_uzytkownika;
  return QDir(folder).filePath(NAZWA_PLIKU);
}

QString plik_konfiguracji() {
  auto& sciezka = wybrany();
  if (sciezka.isEmpty())
    sciezka = wybierz_plik_konfiguracji(
        QCoreApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
  return sciezka;
}

void ustaw_plik_konfiguracji(const QString& sciezka) {
  wybrany() = sciezka;
}

std::optional<int> czytaj_liczbe_konfiguracji(const QString& sekcja, const QString& klucz) {
  const auto sciezka = plik_konfiguracji();
  if (!QFileInfo(sciezka).isFile()) return std::nullopt;
  const QSettings ini(sciezka, QSettings::IniFormat);
  bool liczba = false;
  // Read as text and trimmed, so " 42 " gives 42, while "4x" or an empty value gives nothing.
  const int wartosc = ini.value(klucz_ini(sekcja, klucz)).toString().trimmed().toInt(&liczba);
  if (!liczba) return std::nullopt;
  return wartosc;
}

bool zapisz_liczbe_konfiguracji(const QString& sekcja, const QString& klucz, int wartosc) {
  const auto sciezka = plik_konfiguracji();
  // The user's configuration folder may not exist yet on a first start.
  QDir().mkpath(QFileInfo(sciezka).absolutePath());
  QSettings ini(sciezka, QSettings::IniFormat);
  ini.setValue(klucz_ini(sekcja, klucz), wartosc);
  ini.sync();
  // A file that was no INI to begin with is still rewritten; only a failed write counts.
  return ini.status() != QSettings::AccessError;
}
