// Register records built in memory, as the devices write them.
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <array>

// Year within the century, month, day, hour, minute.
using data_rekordu = std::array<quint8, 5>;

// One record: length, header length, five date bytes, the rest of the header, the payload.
inline QByteArray rekord(const QByteArray& tresc, data_rekordu data,
                         const QByteArray& reszta_naglowka = {}) {
  const int h = 7 + int(reszta_naglowka.size());
  const int l = 2 + h + int(tresc.size());
  QByteArray r;
  r.append(char(l & 0xff)).append(char(l >> 8));
  r.append(char(h & 0xff)).append(char(h >> 8));
  for (quint8 b : data) r.append(char(b));
  return r + reszta_naglowka + tresc;
}
