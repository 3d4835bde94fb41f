// Reading a file chosen by the user: whole, or not at all after the platform's error.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class QWidget;

// The whole content, or nothing after one error naming the file was shown over `okno`. Only a
// regular file is read: a FIFO would wait for a writer for ever, a device such as /dev/zero never
// ends. A file of more than `najwiekszy` bytes is refused too: unread when it says so, and after
// `najwiekszy` + 1 bytes when it grows while it is read.
std::optional<QByteArray> czytaj_caly_plik(QWidget* okno, const QString& sciezka,
                                           qint64 najwiekszy);
