// The fuel of an R740 set read from a file: the file does not tell, and the fuel decides the
// plant screen and its picture.
#pragma once

#include <memory>

#include "dialog_paliwa.h"

namespace Ui {
class TFRMpaliwoR740plik;
}

// Fuel codes: 1 gas, 3 fuel oil, 4 coal, 0 other or unknown.
class TFRMpaliwoR740plik : public dialog_paliwa {
  Q_OBJECT
 public:
  explicit TFRMpaliwoR740plik(QWidget* wlasciciel = nullptr);
  ~TFRMpaliwoR740plik() override;

 private:
  std::unique_ptr<Ui::TFRMpaliwoR740plik> ui;
};
