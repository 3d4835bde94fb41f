#include "platform/czytanie_pliku.h"

#include <QFile>

#include "platform/uslugi_ui.h"
#include "uMain.h"

std::optional<QByteArray> czytaj_caly_plik(QWidget* okno, const QString& sciezka) {
  QFile plik(sciezka);
  QByteArray tresc;
  if (plik.open(QIODevice::ReadOnly)) tresc = plik.readAll();
  if (!plik.isOpen() || plik.error() != QFileDevice::NoError) {
    // Nothing half read goes on.
    uslugi().blad(okno, TfrMain::tytul_aplikacji(), plik.errorString());
    return std::nullopt;
  }
  return tresc;
}
