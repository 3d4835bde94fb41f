#include "Paliwo_R740_plik.h"

#include <QButtonGroup>
#include <QScreen>

#include "Ujezykwersje.h"
#include "ui_Paliwo_R740_plik.h"

TFRMpaliwoR740plik::TFRMpaliwoR740plik(QWidget* wlasciciel)
    : QDialog(wlasciciel), ui(new Ui::TFRMpaliwoR740plik) {
  ui->setupUi(this);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(size());

  // The ids are the fuel codes the settings window takes; it draws gas for 1 and 2 alike.
  paliwa = new QButtonGroup(this);
  paliwa->addButton(ui->RBTpaliwo_gaz, 1);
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

TFRMpaliwoR740plik::~TFRMpaliwoR740plik() = default;

void TFRMpaliwoR740plik::RBTpaliwo_wyborClick(QAbstractButton* przycisk) {
  const int kod = paliwa->id(przycisk);
  if (kod < 0) return;
  paliwo = kod;
  nazwa_paliwa = przycisk->text();
}

void TFRMpaliwoR740plik::showEvent(QShowEvent* zdarzenie) {
  if (const QScreen* ekran = screen()) move(ekran->availableGeometry().center() - rect().center());
  QDialog::showEvent(zdarzenie);
}
