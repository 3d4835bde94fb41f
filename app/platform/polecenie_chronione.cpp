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

}  // namespace

void wykonaj_chronione(QWidget* okno, const std::function<void()>& polecenie) {
  QString tekst;
  try {
    polecenie();
    return;
  } catch (const std::bad_alloc&) {
    tekst = w_jezyku(brak_pamieci);
  } catch (const std::exception& wyjatek) {
    tekst = QString::fromLocal8Bit(wyjatek.what());
  } catch (...) {
  }
  uslugi().blad(okno, tytul_aplikacji(), tekst);
}
