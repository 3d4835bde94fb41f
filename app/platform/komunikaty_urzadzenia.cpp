/*
 * Turns the model's device messages into the UI services' boxes, shown without a caption over the
 * window active at that moment.
 */
#include "platform/komunikaty_urzadzenia.h"

#include <QApplication>

#include "platform/uslugi_ui.h"

namespace {
constexpr int PYTANIE_TAK_NIE = 3;
}

obsluga_komunikatu obsluga_komunikatow_urzadzenia() {
  return [](const std::string& tekst, int rodzaj) {
    // The device's messages carry no caption of their own.
    const QString bez_tytulu;
    const auto t = QString::fromStdString(tekst);
    // Asked for each message rather than once, so the box follows whichever window is active then;
    // it may be null.
    QWidget* nad = QApplication::activeWindow();
    if (rodzaj == PYTANIE_TAK_NIE) return uslugi().pytanie_tak_nie(nad, bez_tytulu, t);
    uslugi().informacja(nad, bez_tytulu, t);
    return true;
  };
}

void zainstaluj_komunikaty_urzadzenia() {
  ustaw_obsluge_komunikatow(obsluga_komunikatow_urzadzenia());
}
