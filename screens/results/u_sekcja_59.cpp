#include "results/u_sekcja_59.h"

#include <QMouseEvent>

#include "binding/Obsluga_kontrolek.h"
#include "binding/memo_formuly.h"
#include "platform/siatka.h"
#include "ramka/siatki_sekcji.h"
#include "ui_u_sekcja_59.h"

namespace {
// The keypad and the bottom row of the tiles (the operators) read larger than the values' tags.
constexpr int POWIEKSZENIE = 4;
constexpr int WIERSZ_OPERATOROW = 7;
}  // namespace

Tfr_sekcja_59::Tfr_sekcja_59(TfrChild* w, sett* u)
    : okno_sekcji(w, u), ui(std::make_unique<Ui::Tfr_sekcja_59>()) {
  ui->setupUi(this);
  // The descriptions read as part of the dialog, not as fields to type in.
  for (QPlainTextEdit* opis : {ui->aa_3B000004a, ui->aa_3B000007a}) {
    QPalette p = opis->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Button));
    opis->setPalette(p);
  }
  for (siatka* g : {ui->hh_3B000006h, ui->hh_3B000008h})
    connect(g, &siatka::nacisniecie, this,
            [this](siatka* s, QMouseEvent* z) { przyjmij([&] { hh_MouseDown(s, z); }); });
  zaloz(wiazanie::przy_pokazaniu);
}

Tfr_sekcja_59::~Tfr_sekcja_59() = default;

std::optional<std::uint32_t> Tfr_sekcja_59::adres_kafla(const siatka& g, int kolumna, int wiersz) {
  const auto adres = adres_z_nazwy(g.objectName());
  const int n = wiersz * g.columnCount() + kolumna + 1;
  if (!adres || kolumna < 0 || wiersz < 0 || kolumna >= g.columnCount() || wiersz >= g.rowCount() ||
      n > 0xFF)
    return std::nullopt;
  return (*adres & 0xFFFF00FFu) | std::uint32_t(n) << 8;
}

void Tfr_sekcja_59::odswiez() {
  for (siatka* g : {ui->hh_3B000006h, ui->hh_3B000008h}) {
    g->wyczysc(kolor_wolnej_komorki());
    g->unsetCursor();
  }
  okno_sekcji::odswiez();
}

int Tfr_sekcja_59::kod_zamkniecia(int kod) const {
  // Closing the editor asks what lies below for no more than a refresh of the same kind.
  return kod & 3;
}

void Tfr_sekcja_59::wiaz_memo_sekcji(memo_formuly* memo) {
  wiaz_memo(memo, true);
}

void Tfr_sekcja_59::wypelnij_siatke_okna(siatka* g) {
  if (!g || !ustawienia) return;
  const bool klawiatura = g == ui->hh_3B000008h;
  for (int w = 0; w < g->rowCount(); ++w)
    for (int k = 0; k < g->columnCount(); ++k) {
      const auto adres = adres_kafla(*g, k, w);
      if (!adres) continue;
      std::uint8_t flagi = 0;
      const QString tekst = QString::fromStdString(ustawienia->opis_elementu(*adres, flagi));
      // A shown tile without a text is still a tile.
      const kolory_komorki c = kolory_komorek(flagi, false, wariant_siatki::uklady);
      g->ustaw_kolor(k, w, c.tlo);
      if (!c.pokazana) {
        g->ustaw_tekst(k, w, QString());
        continue;
      }
      if (c.reka)
        g->setCursor(Qt::PointingHandCursor);
      else
        g->unsetCursor();
      if (!tekst.isEmpty())
        g->ustaw_tekst(k, w,
                       html_komorki(tekst, c.kolor_tekstu, true, false,
                                    klawiatura || w == WIERSZ_OPERATOROW ? POWIEKSZENIE : 0));
    }
}

void Tfr_sekcja_59::hh_MouseDown(siatka* nadawca, QMouseEvent* zdarzenie) {
  if (zamkniete() || !ustawienia || !nadawca || !zdarzenie) return;
  const auto m = nadawca->komorka_z_punktu(nadawca->mapToGlobal(zdarzenie->position().toPoint()));
  if (!m || nadawca->kolor(m->kolumna, m->wiersz) == kolor_wolnej_komorki()) return;
  const auto adres = adres_kafla(*nadawca, m->kolumna, m->wiersz);
  if (!adres) return;
  // The tiles take no focus, so the memo is not left: what was typed or selected in it goes to
  // the model first, for the tile to land at the caret.
  if (ui->ee_3B000003e->zmieniony()) {
    ee_mm_Exit(ui->ee_3B000003e);
    if (zamkniete()) return;
  }
  elm_zdarzenie_okna(ustawienia->klik(*adres, zdarzenie->button() != Qt::LeftButton),
                     {.siatka = nadawca});
}

void zarejestruj_sekcje_59() {
  zarejestruj_okno_sekcji(59, fabryka_okna_sekcji<Tfr_sekcja_59>());
}
