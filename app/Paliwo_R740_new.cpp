/*
 * Pairs each radio button with its fuel code and hands the pairs, the 'other' button and the OK
 * and Cancel buttons to dialog_paliwa's przygotuj.
 */
#include "Paliwo_R740_new.h"

#include "ui_Paliwo_R740_new.h"

TFRMpaliwoR740new::TFRMpaliwoR740new(QWidget* wlasciciel)
    : dialog_paliwa(wlasciciel), ui(new Ui::TFRMpaliwoR740new) {
  ui->setupUi(this);
  przygotuj({{ui->RBTpaliwo_gaz_qs, 1},
             {ui->RBTpaliwo_gaz, 2},
             {ui->RBTpaliwo_olej, 3},
             {ui->RBTpaliwo_wegiel, 4},
             {ui->RBTpaliwo_inne, 0}},
            ui->RBTpaliwo_inne, ui->BTNok, ui->BTNanuluj);
}

TFRMpaliwoR740new::~TFRMpaliwoR740new() = default;
