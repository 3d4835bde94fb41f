/*
 * Keeps the heading and the shape it is centred over from construction, so that every refresh can
 * set the heading again before the section's own controls.
 */
#include "measuring/ramka_ukladu.h"

#include <QLabel>

void ramka_ukladu::zaloz_uklad(QLabel* naglowek, const QWidget* ksztalt, siatka* wybor,
                               wariant_siatki wariant, QWidget* opis) {
  naglowek_ = naglowek;
  ksztalt_ = ksztalt;
  // The systems' selector is filled as the screen's variant says.
  uzyj_siatki(wybor, wariant);
  tlo_przycisku(opis);
  zaloz({.left = 0, .top = 0, .rozszerza_wlasciciela = true});
}

void ramka_ukladu::odswiez() {
  ustaw_naglowek(naglowek_, ksztalt_);
  ramka_sekcji::odswiez();
}
