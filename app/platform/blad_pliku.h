// The platform's error about one file: the file first, then why.
#pragma once

#include <QString>

class QWidget;

void blad_pliku(QWidget* okno, const QString& sciezka, const QString& powod);
