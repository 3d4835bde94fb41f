/*
 * Gives a dialog a frame with a caption and close button only; ustal_okno also freezes the dialog
 * at its current size.
 */
#include "platform/okno_stale.h"

#include <QDialog>

void ustaw_ramke_stala(QDialog* okno) {
  okno->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

void ustal_okno(QDialog* okno) {
  ustaw_ramke_stala(okno);
  okno->setFixedSize(okno->size());
}
