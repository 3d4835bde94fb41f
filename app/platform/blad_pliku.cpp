/*
 * Reports a file error with the application title: the path in native separators, then the reason
 * on the next line.
 */
#include "platform/blad_pliku.h"

#include <QDir>

#include "platform/tytul.h"
#include "platform/uslugi_ui.h"

void blad_pliku(QWidget* okno, const QString& sciezka, const QString& powod) {
  uslugi().blad(okno, tytul_aplikacji(),
                QStringLiteral("%1\n%2").arg(QDir::toNativeSeparators(sciezka), powod));
}
