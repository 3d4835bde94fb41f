// Section 22 of an R740 set tied to a fuel: the same applications and grids, arranged around a
// drawing of the boiler plant, with the fuel picture of the set and the names of the applications
// written where they sit in the plant.
#pragma once

#include <memory>

#include "ramka/ramka_sekcji.h"

class QLabel;
class QLineEdit;

namespace Ui {
class Tfr_sekcja_22bh;
}

class Tfr_sekcja_22bh : public ramka_sekcji {
  Q_OBJECT
 public:
  Tfr_sekcja_22bh(TfrChild* wlasciciel, sett* ustawienia);
  ~Tfr_sekcja_22bh() override;

  void odswiez() override;

 private:
  // The plant's title of an auxiliary application: its caption and the name in its edit.
  void podpisz(QLabel* tytul, const QLineEdit* nazwa);

  std::unique_ptr<Ui::Tfr_sekcja_22bh> ui;
};
