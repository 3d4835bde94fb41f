// The four thresholds of a value, one a column, beside the value's screen: kind, level,
// hysteresis, what the threshold signals and controls, the events it logs, the archive rate, the
// colour and the text message. The captions at the left stand for all four columns.
#pragma once

#include <array>
#include <memory>

#include "ramka/ramka_sekcji.h"

class QCheckBox;

namespace Ui {
class Tfr_sekcja_39;
}

class Tfr_sekcja_39 : public ramka_sekcji {
  Q_OBJECT
 public:
  Tfr_sekcja_39(TfrChild* wlasciciel, sett* ustawienia);
  ~Tfr_sekcja_39() override;

  void odswiez() override;

 protected:
  void wiaz(QWidget* kontrolka) override;
  void po_zwiazaniu(const kontrolki_zdarzenia& k) override;

 private:
  // The archive-rate and SMS check boxes: their captions show once, on the labels at the left.
  std::array<QCheckBox*, 8> podpisane_z_lewej() const;
  void podpis_z_lewej(QCheckBox* c);

  std::unique_ptr<Ui::Tfr_sekcja_39> ui;
};
