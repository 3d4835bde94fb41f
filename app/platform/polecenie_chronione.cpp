#include "platform/polecenie_chronione.h"

#include <QString>
#include <exception>
#include <new>

#include "platform/jezyk_ui.h"
#include "platform/tytul.h"
#include "platform/uslugi_ui.h"

namespace {

// In the UI language; the standard library's own text says nothing to a user.
const char* const brak_pamieci[] = {
    "Za ma\u0142o pami\u0119ci.",   "Not enough memory.",
    "M\xc3\xa9moire insuffisante.", "Nicht gen\xc3\xbcgend Arbeitsspeicher.",
    "Memoria insuficiente.",        "Mem\xc3\xb3ria insuficiente.",
};

// Set while the message of a failure is up.
bool komunikat_widoczny = false;

QString tekst_bledu(const std::exception_ptr& blad) {
  try {
    std::rethrow_exception(blad);
  } catch (const std::bad_alloc&) {
    return w_jezyku(brak_pamieci);
  } catch (const std::exception& wyjatek) {
    return QString::fromLocal8Bit(wyjatek.what());
  } catch (...) {
  }
  return {};
}

}  // namespace

bool wykonaj_chronione(QWidget* okno, const std::function<void()>& polecenie,
                       const std::function<void()>& po_bledzie) {
  std::exception_ptr blad;
  try {
    polecenie();
    return true;
  } catch (...) {
    blad = std::current_exception();
  }
  try {
    if (po_bledzie) po_bledzie();
  } catch (...) {
    // The first failure is the one to tell; the screen shows what it could take.
  }
  if (komunikat_widoczny) return false;
  komunikat_widoczny = true;
  try {
    uslugi().blad(okno, tytul_aplikacji(), tekst_bledu(blad));
  } catch (...) {
    // Not even the message could be shown; the program goes on without it.
  }
  komunikat_widoczny = false;
  return false;
}
