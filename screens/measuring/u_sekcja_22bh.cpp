#include "measuring/u_sekcja_22bh.h"

#include "binding/nazwa_kontrolki.h"
#include "obraz_paliwa.h"
#include "platform/siatka.h"
#include "ui_u_sekcja_22bh.h"

Tfr_sekcja_22bh::Tfr_sekcja_22bh(TfrChild* w, sett* u)
    : ramka_sekcji(w, u), ui(std::make_unique<Ui::Tfr_sekcja_22bh>()) {
  ui->setupUi(this);
  for (siatka* g : findChildren<siatka*>()) uzyj_siatki(g, wariant_siatki::uklady);
  ui->Image1->setPixmap(schemat_kotlowni());
  tlo_przycisku(ui->aa_16000001a);
  zaloz({.left = 0, .top = 0});
  // After the common handler: the plant shows the typed name even when the model's answer
  // leaves the screen as it was.
  connect(ui->ee_16000108e, &QLineEdit::editingFinished, this,
          [this] { podpisz(ui->LB_X, ui->ee_16000108e); });
  connect(ui->ee_16000208e, &QLineEdit::editingFinished, this,
          [this] { podpisz(ui->LB_Y, ui->ee_16000208e); });
}

Tfr_sekcja_22bh::~Tfr_sekcja_22bh() = default;

void Tfr_sekcja_22bh::odswiez() {
  ramka_sekcji::odswiez();
  podpisz(ui->LB_X, ui->ee_16000108e);
  podpisz(ui->LB_Y, ui->ee_16000208e);
  if (wlasciciel && wlasciciel->urzadzenie == QLatin1String("R740") && wlasciciel->paliwo != 0) {
    // Set again, the picture would be scaled to the label anew at the next paint.
    if (ui->Image2->pixmap().cacheKey() != wlasciciel->obraz_paliwa.cacheKey())
      ui->Image2->setPixmap(wlasciciel->obraz_paliwa);
    ui->Image2->show();
  }
  // A link the model hides keeps its caption, and so does its title.
  ui->LB_A->setText(ui->bb_16000103b->text());
  ui->LB_B->setText(ui->bb_16000203b->text());
  ui->LB_C->setText(ui->bb_16000303b->text());
}

void Tfr_sekcja_22bh::podpisz(QLabel* tytul, const QLineEdit* nazwa) {
  const QLabel* etykieta = findChild<QLabel*>(nazwa_towarzysza(nazwa->objectName(), R_ETYKIETA));
  tytul->setText((etykieta ? etykieta->text() : QString()) + u' ' + nazwa->text());
}

void zarejestruj_sekcje_22bh() {
  zarejestruj_ramke_kotlowni(fabryka_ramki_sekcji<Tfr_sekcja_22bh>());
}
