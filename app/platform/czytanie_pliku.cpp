#include "platform/czytanie_pliku.h"

#include <QFile>

#include "platform/tytul.h"
#include "platform/uslugi_ui.h"

std::optional<QByteArray> czytaj_caly_plik(QWidget* okno, const QString& sciezka) {
  QFile plik(sciezka);
  QByteArray tresc;
  if (plik.open(QIODevice::ReadOnly)) tresc = plik.readAll();
  if (!plik.isOpen() || plik.error() != QFileDevice::NoError) {
    // Nothing half read goes on.
    uslugi().blad(okno, tytul_aplikacji(), plik.errorString());
    return std::nullopt;
  }
  return tresc;
}
