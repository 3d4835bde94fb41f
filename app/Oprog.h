// The About and language dialog: the program's description and versions, and at start-up the
// choice of the language of the whole program, kept in the configuration file.
#pragma once

#include <QDialog>
#include <memory>

#include "teksty/teksty_programu.h"

class QButtonGroup;

namespace Ui {
class TFoprog;
}

class TFoprog : public QDialog {
  Q_OBJECT
 public:
  // Reads the stored language and applies it at once, as if its button had been pressed.
  explicit TFoprog(QWidget* wlasciciel = nullptr);
  ~TFoprog() override;

  // The variant opened from the Help menu: no language buttons, the rest moved up into their
  // place and the dialog shorter by their height.
  void ukryj_jezyki();

  // The current language's texts.
  teksty_jezyka komunikaty;

 public slots:
  // Applies the language of the button with this tag and stores it in the configuration file.
  void zmien_jezyk(int tag);

 protected:
  void showEvent(QShowEvent* zdarzenie) override;

 private:
  std::unique_ptr<Ui::TFoprog> ui;
  QButtonGroup* jezyki;
};
