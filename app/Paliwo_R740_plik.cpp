#include "Paliwo_R740_plik.h"

#include "ui_Paliwo_R740_plik.h"

TFRMpaliwoR740plik::TFRMpaliwoR740plik(QWidget* wlasciciel)
    : dialog_paliwa(wlasciciel), ui(new Ui::TFRMpaliwoR740plik) {
  ui->setupUi(this);
  // The codes are the ones the settings window takes; it draws gas for 1 and 2 alike.
  przygotuj({{ui->RBTpaliwo_gaz, 1},
             {ui->RBTpaliwo_olej, 3},
             {ui->RBTpaliwo_wegiel, 4},
             {ui->RBTpaliwo_inne, 0}},
            ui->RBTpaliwo_inne, ui->BTNok, ui->BTNanuluj);
}

TFRMpaliwoR740plik::~TFRMpaliwoR740plik() = default;
