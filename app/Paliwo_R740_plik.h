// The fuel of an R740 set read from a file: the file does not tell, and the fuel decides the
// plant screen and its picture.
#pragma once

#include <QDialog>
#include <QString>
#include <memory>

class QAbstractButton;
class QButtonGroup;

namespace Ui {
class TFRMpaliwoR740plik;
}

class TFRMpaliwoR740plik : public QDialog {
  Q_OBJECT
 public:
  explicit TFRMpaliwoR740plik(QWidget* wlasciciel = nullptr);
  ~TFRMpaliwoR740plik() override;

  int paliwo = 0;        // 1 gas, 3 fuel oil, 4 coal, 0 other or unknown
  QString nazwa_paliwa;  // the chosen button's caption

 public slots:
  // Runs for the button that has just been checked, by the user or by the constructor.
  void RBTpaliwo_wyborClick(QAbstractButton* przycisk);

 protected:
  void showEvent(QShowEvent* zdarzenie) override;

 private:
  std::unique_ptr<Ui::TFRMpaliwoR740plik> ui;
  QButtonGroup* paliwa;  // the buttons' ids are their fuel codes
};
