// A text of the device or a file name shown as it is where Qt reads "&" as the mark of a keyboard
// accelerator: menus, buttons, radio buttons and group titles.
#pragma once

#include <QString>

inline QString doslownie(QString tekst) {
  return tekst.replace(u'&', QStringLiteral("&&"));
}
