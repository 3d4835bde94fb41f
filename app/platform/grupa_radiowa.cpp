#include "platform/grupa_radiowa.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/doslownie.h"

grupa_radiowa::grupa_radiowa(QWidget* rodzic)
    : QGroupBox(rodzic), uklad_(new QVBoxLayout(this)), grupa_(new QButtonGroup(this)) {
  grupa_->setExclusive(true);
  // A click on the chosen button changes nothing and says nothing.
  connect(grupa_, &QButtonGroup::idToggled, this, [this](int, bool wlaczony) {
    if (wlaczony) emit klik();
  });
}

void grupa_radiowa::ustaw_pozycje(const QStringList& pozycje) {
  for (QAbstractButton* b : grupa_->buttons()) {
    grupa_->removeButton(b);
    uklad_->removeWidget(b);
    b->hide();
    b->deleteLater();
  }
  pozycje_ = pozycje;
  for (int i = 0; i < pozycje.size(); ++i) {
    // Option texts are shown as they are: an "&" is no accelerator.
    auto* b = new QRadioButton(doslownie(pozycje.at(i)), this);
    grupa_->addButton(b, i);
    uklad_->addWidget(b);
  }
}

int grupa_radiowa::indeks() const {
  return grupa_->checkedId();
}

void grupa_radiowa::ustaw_indeks(int indeks) {
  if (indeks < 0 || indeks >= pozycje_.size()) indeks = -1;
  if (indeks == this->indeks()) return;
  if (indeks != -1) {
    grupa_->button(indeks)->setChecked(true);
    return;
  }
  // An exclusive group never lets its last chosen button go by itself.
  grupa_->setExclusive(false);
  for (QAbstractButton* b : grupa_->buttons()) b->setChecked(false);
  grupa_->setExclusive(true);
  emit klik();
}

QAbstractButton* grupa_radiowa::przycisk(int i) const {
  return grupa_->button(i);
}
