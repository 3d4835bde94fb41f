#include "measuring/u_sekcja_57.h"

#include <algorithm>
#include <cstdint>

#include "model/kody_sett.h"
#include "platform/dopasowanie_okna.h"
#include "platform/grupa_radiowa.h"
#include "ui_u_sekcja_57.h"

namespace {
constexpr std::uint32_t TYTUL = 0x39000000;
constexpr int WIERSZ_ODPOWIEDZI = 28;
constexpr int W_JEDNEJ_KOLUMNIE = 9;
}  // namespace

Tfr_sekcja_57::Tfr_sekcja_57(TfrChild* w, sett* u)
    : okno_sekcji(w, u), ui(std::make_unique<Ui::Tfr_sekcja_57>()) {
  ui->setupUi(this);
  zaloz();
}

Tfr_sekcja_57::~Tfr_sekcja_57() = default;

void Tfr_sekcja_57::odswiez() {
  if (ustawienia) {
    std::uint8_t flagi = 0;
    setWindowTitle(QString::fromStdString(ustawienia->opis_elementu(TYTUL, flagi)));
  }
  okno_sekcji::odswiez();
}

void Tfr_sekcja_57::wiaz_radio_sekcji(grupa_radiowa* grupa) {
  okno_sekcji::wiaz_radio_sekcji(grupa);
  const int ile = int(grupa->pozycje().size());
  const bool jedna = ile <= W_JEDNEJ_KOLUMNIE;
  grupa->ustaw_kolumny(jedna ? 1 : 2);
  const int wysokosc = WIERSZ_ODPOWIEDZI * (jedna ? ile : W_JEDNEJ_KOLUMNIE);
  // A row per answer leaves the question's caption no room of its own: a step of few answers
  // would squeeze them over one another.
  grupa->resize(grupa->width(), ile ? std::max(wysokosc, grupa->minimumSizeHint().height()) : 0);
}

void Tfr_sekcja_57::rozdziel(int kod, const kontrolki_zdarzenia& k) {
  okno_sekcji::rozdziel(kod, k);
  // Back and next (buttons) bring another step, shown from its top; an answer redraws the same
  // step, and the user stays where the answer was.
  if (k.przycisk && kod == cd_odswiez_ramke && !zamkniete()) pokaz_od_poczatku(*this);
}

void zarejestruj_sekcje_57() {
  zarejestruj_okno_sekcji(57, fabryka_okna_sekcji<Tfr_sekcja_57>());
}
