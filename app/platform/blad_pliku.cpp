#include "platform/blad_pliku.h"

#include <QDir>

#include "platform/uslugi_ui.h"
#include "uMain.h"

void blad_pliku(QWidget* okno, const QString& sciezka, const QString& powod) {
  uslugi().blad(okno, TfrMain::tytul_aplikacji(),
                QStringLiteral("%1\n%2").arg(QDir::toNativeSeparators(sciezka), powod));
}
