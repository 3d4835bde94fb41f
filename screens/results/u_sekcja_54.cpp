/*
 * Builds the communication screen and, on each refresh, hides the second output's caption and
 * frame and covers their place when its grid is hidden.
 */
#include "results/u_sekcja_54.h"

#include "binding/Obsluga_kontrolek.h"
#include "ramka/kafelki.h"
#include "ramka/podpisy.h"
#include "ui_u_sekcja_54.h"

Tfr_sekcja_54::Tfr_sekcja_54(TfrChild* w, sett* u)
    : ramka_sekcji(w, u), ui(std::make_unique<Ui::Tfr_sekcja_54>()) {
  ui->setupUi(this);
  ui->Shape7->setBackgroundRole(QPalette::Button);
  // The protocol's options name themselves: the group never shows the element's caption.
  bez_podpisu(ui->dd_36000010d);
  zaloz({.left = 0, .top = 0});
}

Tfr_sekcja_54::~Tfr_sekcja_54() = default;

void Tfr_sekcja_54::odswiez() {
  ramka_sekcji::odswiez();
  // Runs after the base refresh, so it reads the grid's visibility as that refresh left it.
  ukryj_drugie_wyjscie();
}

void Tfr_sekcja_54::ukryj_drugie_wyjscie() {
  // isHidden tests only the grid's own state, so the answer holds even while the screen itself is
  // not shown.
  const bool jest = !ui->hh_36000053h->isHidden();
  ui->Label6->setVisible(jest);
  ui->Shape6->setVisible(jest);
  const QRect rama = ui->Shape6->geometry();
  // The cover takes Shape6's horizontal span and keeps its own top and height; for example, Shape6
  // at x 300 and width 200 puts it at x 300, 200 wide.
  ui->PANukryj->setGeometry(rama.x(), ui->PANukryj->y(), rama.width(), ui->PANukryj->height());
  ui->PANukryj->setVisible(!jest);
}

void Tfr_sekcja_54::hh_MouseDown(siatka* nadawca, QMouseEvent* zdarzenie) {
  const obsluga o(this);
  kliknij_kafelek(this, nadawca, zdarzenie);
}

void zarejestruj_sekcje_54() {
  zarejestruj_ramke(54, fabryka_ramki_sekcji<Tfr_sekcja_54>());
}
