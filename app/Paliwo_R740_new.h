// The fuel choice for a new R740 set: the fuel picks one of the built-in typical sets, "other"
// keeps the model's defaults.
#pragma once

#include <QDialog>
#include <QString>
#include <memory>

class QAbstractButton;
class QButtonGroup;

namespace Ui {
class TFRMpaliwoR740new;
}

class TFRMpaliwoR740new : public QDialog {
  Q_OBJECT
 public:
  explicit TFRMpaliwoR740new(QWidget* wlasciciel = nullptr);
  ~TFRMpaliwoR740new() override;

  int paliwo = 0;        // 1 gas with quick start, 2 gas, 3 fuel oil, 4 coal, 0 other
  QString nazwa_paliwa;  // the chosen button's caption, for the new window's caption

 public slots:
  // Runs for the button that has just been checked, by the user or by the constructor.
  void RBTpaliwo_wyborClick(QAbstractButton* przycisk);

 protected:
  void showEvent(QShowEvent* zdarzenie) override;

 private:
  std::unique_ptr<Ui::TFRMpaliwoR740new> ui;
  QButtonGroup* paliwa;  // the buttons' ids are their fuel codes
};
