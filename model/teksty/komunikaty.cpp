#include "teksty/komunikaty.h"

#include <string>

#include "sett.h"
#include "teksty/znaki.h"

namespace {

// Without a user interface nobody can answer: a notice counts as read, a question as declined,
// so no change that asks for consent happens unattended.
bool bez_interfejsu(const std::string&, int rodzaj) {
  return rodzaj == KOMUNIKAT_OK;
}

obsluga_komunikatu& obsluga() {
  static obsluga_komunikatu o = bez_interfejsu;
  return o;
}

}  // namespace

void ustaw_obsluge_komunikatow(obsluga_komunikatu o) {
  obsluga() = o ? std::move(o) : obsluga_komunikatu(bez_interfejsu);
}

bool komunikat_urzadzenia(std::string_view tekst, int rodzaj) {
  // The device shows the kind as an icon; the program's box has its own.
  if (!tekst.empty() && tekst.front() == '\x08') tekst.remove_prefix(tekst.size() < 2 ? 1 : 2);
  // A copy of the handler: it may install another one while its box is open.
  const obsluga_komunikatu o = obsluga();
  return o(tekst_windows(tekst, TK_KOMUNIKAT), rodzaj);
}
