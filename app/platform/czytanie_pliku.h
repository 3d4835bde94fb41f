// Reading a file chosen by the user: whole, or not at all after the platform's error.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class QWidget;

// The whole content, or nothing after the error was shown over `okno`.
std::optional<QByteArray> czytaj_caly_plik(QWidget* okno, const QString& sciezka);
