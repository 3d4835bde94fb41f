// The fuel choice for a new R740 set: the fuel picks one of the built-in typical sets, "other"
// keeps the model's defaults.
#pragma once

#include <memory>

#include "dialog_paliwa.h"

namespace Ui {
class TFRMpaliwoR740new;
}

// Fuel codes: 1 gas with quick start, 2 gas, 3 fuel oil, 4 coal, 0 other.
class TFRMpaliwoR740new : public dialog_paliwa {
  Q_OBJECT
 public:
  explicit TFRMpaliwoR740new(QWidget* wlasciciel = nullptr);
  ~TFRMpaliwoR740new() override;

 private:
  std::unique_ptr<Ui::TFRMpaliwoR740new> ui;
};
