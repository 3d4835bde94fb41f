#include "results/u_sekcja_38.h"

#include <QPushButton>

#include "binding/memo_formuly.h"
#include "platform/obsluga_myszy.h"
#include "ui_u_sekcja_38.h"

Tfr_sekcja_38::Tfr_sekcja_38(TfrChild* w, sett* u)
    : ramka_sekcji(w, u), ui(std::make_unique<Ui::Tfr_sekcja_38>()) {
  ui->setupUi(this);
  zaloz({.przy_ramce = QStringLiteral("fr_sekcja_33")});
  // What is typed into the formula here never reaches the model; the next refresh shows the
  // model's formula again. The memo's text lies on its viewport, which takes the clicks.
  memo_formuly* formula = ui->ee_2600000Ae;
  disconnect(formula, &memo_formuly::zatwierdzenie, this, nullptr);
  ustaw_obsluge_myszy(formula->viewport(),
                      {[this](QWidget*, QMouseEvent*) { ee_2600000AeClick(); }, {}, {}});
}

Tfr_sekcja_38::~Tfr_sekcja_38() = default;

void Tfr_sekcja_38::ee_2600000AeClick() {
  ui->gg_2600000Bg->setFocus();
  gg_Click(ui->gg_2600000Bg);
}

void zarejestruj_sekcje_38() {
  zarejestruj_ramke(38, fabryka_ramki_sekcji<Tfr_sekcja_38>());
}
