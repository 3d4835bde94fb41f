// One step of a measuring system's installation wizard: the question with its answers, the
// schematic of the installation the answers so far describe, back and next. The model keeps the
// answers; the dialog shows the step it stands at and rebuilds itself after every answer.
#pragma once

#include <memory>

#include "ramka/okno_sekcji.h"

namespace Ui {
class Tfr_sekcja_57;
}

class Tfr_sekcja_57 : public okno_sekcji {
  Q_OBJECT
 public:
  Tfr_sekcja_57(TfrChild* wlasciciel, sett* ustawienia);
  ~Tfr_sekcja_57() override;

  // The caption names the system; the rest as every section dialog.
  void odswiez() override;

 protected:
  // Up to nine answers stand in one column, a row each; more fill two columns of the height of
  // nine rows. The group grows when its answers need more than that.
  void wiaz_radio_sekcji(grupa_radiowa* grupa) override;
  // Back and next bring another step, read from its picture down: a dialog that scrolls on a
  // small screen leaves the last step where the user scrolled to reach the buttons.
  void rozdziel(int kod, const kontrolki_zdarzenia& k) override;

 private:
  std::unique_ptr<Ui::Tfr_sekcja_57> ui;
};
