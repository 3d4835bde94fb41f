// The program configuration file "740.cfg" (INI). It stays beside the program when that folder
// is writable (a portable install); otherwise it lives in the user's configuration folder.
#pragma once

#include <QString>
#include <optional>

// The file to use, given the program's folder and the user's configuration folder.
QString wybierz_plik_konfiguracji(const QString& folder_programu,
                                  const QString& folder_uzytkownika);
// The file this process uses: chosen once from the real folders unless set before.
QString plik_konfiguracji();
void ustaw_plik_konfiguracji(const QString& sciezka);

// A whole number under [sekcja] klucz; nothing when the file, the key or a number is missing.
std::optional<int> czytaj_liczbe_konfiguracji(const QString& sekcja, const QString& klucz);
// Writes it to the file at once, keeping the rest; false when the file cannot be written.
bool zapisz_liczbe_konfiguracji(const QString& sekcja, const QString& klucz, int wartosc);
