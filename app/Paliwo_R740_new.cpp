#include "Paliwo_R740_new.h"

#include <QButtonGroup>
#include <QScreen>

#include "Ujezykwersje.h"
#include "ui_Paliwo_R740_new.h"

TFRMpaliwoR740new::TFRMpaliwoR740new(QWidget* wlasciciel)
    : QDialog(wlasciciel), ui(new Ui::TFRMpaliwoR740new) {
  ui->setupUi(this);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(size());

  paliwa = new QButtonGroup(this);
  paliwa->addButton(ui->RBTpaliwo_gaz_qs, 1);
  paliwa->addButton(ui->RBTpaliwo_gaz, 2);
  paliwa->addButton(ui->RBTpaliwo_olej, 3);
  paliwa->addButton(ui->RBTpaliwo_wegiel, 4);
  paliwa->addButton(ui->RBTpaliwo_inne, 0);
  connect(paliwa, &QButtonGroup::buttonToggled, this, [this](QAbstractButton* przycisk, bool wl) {
    if (wl) RBTpaliwo_wyborClick(przycisk);
  });
  connect(ui->BTNok, &QPushButton::clicked, this, &QDialog::accept);
  connect(ui->BTNanuluj, &QPushButton::clicked, this, &QDialog::reject);

  // The texts first: the preselection takes its fuel name from the translated caption.
  przetlumacz(this);
  ui->RBTpaliwo_inne->setChecked(true);
}

TFRMpaliwoR740new::~TFRMpaliwoR740new() = default;

void TFRMpaliwoR740new::RBTpaliwo_wyborClick(QAbstractButton* przycisk) {
  const int kod = paliwa->id(przycisk);
  if (kod < 0) return;
  paliwo = kod;
  nazwa_paliwa = przycisk->text();
}

void TFRMpaliwoR740new::showEvent(QShowEvent* zdarzenie) {
  if (const QScreen* ekran = screen()) move(ekran->availableGeometry().center() - rect().center());
  QDialog::showEvent(zdarzenie);
}
