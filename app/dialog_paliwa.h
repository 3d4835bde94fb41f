// What the two fuel questions of an R740 set share: radio buttons whose ids are fuel codes, the
// chosen code and the chosen button's caption, OK and Cancel, a fixed size, centred on screen.
#pragma once

#include <QDialog>
#include <QString>
#include <initializer_list>
#include <utility>

class QAbstractButton;
class QButtonGroup;

class dialog_paliwa : public QDialog {
  Q_OBJECT
 public:
  int paliwo = 0;        // the chosen button's fuel code
  QString nazwa_paliwa;  // the chosen button's caption, for the new window's caption

 public slots:
  // Runs for the button that has just been checked, by the user or by the constructor.
  void RBTpaliwo_wyborClick(QAbstractButton* przycisk);

 protected:
  explicit dialog_paliwa(QWidget* wlasciciel);
  // Called by the dialog once its layout is set up: the buttons with their codes, then the
  // texts of the dialog's class, then `domyslny` checked.
  void przygotuj(std::initializer_list<std::pair<QAbstractButton*, int>> przyciski,
                 QAbstractButton* domyslny, QAbstractButton* ok, QAbstractButton* anuluj);
  void showEvent(QShowEvent* zdarzenie) override;

 private:
  QButtonGroup* paliwa = nullptr;
};
