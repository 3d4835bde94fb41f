/*
 * Keeps the language number and picks each text's version by it.
 */
#include "platform/jezyk_ui.h"

#include "teksty/teksty_programu.h"

int nr_jezyka = JEZYK_DOMYSLNY;

QString w_jezyku(const char* const (&teksty)[6]) {
  return QString::fromUtf8(teksty[qBound(0, nr_jezyka, 5)]);
}
