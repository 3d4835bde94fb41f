#include "measuring/ramka_ukladu.h"

#include <QLabel>

#include "binding/nazwa_kontrolki.h"

void ramka_ukladu::zaloz_uklad(QLabel* naglowek, const QWidget* ksztalt, siatka* wybor,
                               wariant_siatki wariant, QWidget* opis) {
  naglowek_ = naglowek;
  ksztalt_ = ksztalt;
  uzyj_siatki(wybor, wariant);
  tlo_przycisku(opis);
  zaloz({.left = 0, .top = 0, .rozszerza_wlasciciela = true});
}

void ramka_ukladu::odswiez() {
  ustaw_naglowek();
  ramka_sekcji::odswiez();
}

void ramka_ukladu::ustaw_naglowek() {
  if (!naglowek_ || !ksztalt_ || !ustawienia) return;
  const auto adres = adres_z_nazwy(naglowek_->objectName());
  if (!adres) return;
  std::uint8_t flagi = 0;
  const QString tekst = QString::fromStdString(ustawienia->opis_elementu(*adres, flagi));
  naglowek_->setText(u' ' + tekst + u' ');
  naglowek_->adjustSize();
  naglowek_->move(ksztalt_->x() + (ksztalt_->width() - naglowek_->width()) / 2, naglowek_->y());
}
