// What the settings screens of one measuring system share, one screen per kind of medium: the
// system the model has made current, with its name, device screen and kind, a selector of the
// systems, and a heading that names the system. The right half is left to the flow-element
// panels laid over it.
#pragma once

#include "ramka/ramka_sekcji.h"

class QLabel;

class ramka_ukladu : public ramka_sekcji {
  Q_OBJECT
 public:
  // The heading first: it names the system the rest of the screen shows.
  void odswiez() override;

 protected:
  using ramka_sekcji::ramka_sekcji;

  // The rest of construction, once the layout is set up. The heading is centred over `ksztalt`;
  // `wybor` is the systems' selector, filled as `wariant` says; `opis` the description block.
  void zaloz_uklad(QLabel* naglowek, const QWidget* ksztalt, siatka* wybor, wariant_siatki wariant,
                   QWidget* opis);

 private:
  QLabel* naglowek_ = nullptr;
  const QWidget* ksztalt_ = nullptr;
};
