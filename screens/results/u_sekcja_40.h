// The four totalisers of a value, one a column (1, 2, H and L), below its thresholds: mode, the
// limit of H and L, unit, resolution and the hourly archive. The captions at the left stand for
// all four columns.
#pragma once

#include <array>
#include <memory>

#include "ramka/ramka_sekcji.h"

class QCheckBox;

namespace Ui {
class Tfr_sekcja_40;
}

class Tfr_sekcja_40 : public ramka_sekcji {
  Q_OBJECT
 public:
  Tfr_sekcja_40(TfrChild* wlasciciel, sett* ustawienia);
  ~Tfr_sekcja_40() override;

  void odswiez() override;

 protected:
  void wiaz(QWidget* kontrolka) override;
  void po_zwiazaniu(const kontrolki_zdarzenia& k) override;

 private:
  // Their caption shows once, on the label at the left: totaliser 1's.
  std::array<QCheckBox*, 4> archiwalne() const;
  void podpis_z_lewej(QCheckBox* c);

  std::unique_ptr<Ui::Tfr_sekcja_40> ui;
};
