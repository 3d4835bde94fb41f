/*
 * Base for fuel-choice dialogs. przygotuj puts the radio buttons in one group, with fuel codes as
 * their ids, wires OK and Cancel, and translates the texts. It then checks the default button, so
 * paliwo and nazwa_paliwa already hold a choice before the dialog is shown.
 */
#include "dialog_paliwa.h"

#include <QAbstractButton>
#include <QButtonGroup>

#include "Ujezykwersje.h"
#include "platform/okno_stale.h"
#include "platform/wyglad.h"

dialog_paliwa::dialog_paliwa(QWidget* wlasciciel) : QDialog(wlasciciel) {}

void dialog_paliwa::przygotuj(std::initializer_list<std::pair<QAbstractButton*, int>> przyciski,
                              QAbstractButton* domyslny, QAbstractButton* ok,
                              QAbstractButton* anuluj) {
  ustal_okno(this);
  paliwa = new QButtonGroup(this);
  for (const auto& [przycisk, kod] : przyciski) paliwa->addButton(przycisk, kod);
  connect(paliwa, &QButtonGroup::buttonToggled, this, [this](QAbstractButton* przycisk, bool wl) {
    // buttonToggled also fires for the button being unchecked; only the newly checked one records
    // the choice.
    if (wl) RBTpaliwo_wyborClick(przycisk);
  });
  connect(ok, &QAbstractButton::clicked, this, &QDialog::accept);
  connect(anuluj, &QAbstractButton::clicked, this, &QDialog::reject);
  // The texts first: the preselection takes its fuel name from the translated caption.
  przetlumacz(this);
  domyslny->setChecked(true);
}

void dialog_paliwa::RBTpaliwo_wyborClick(QAbstractButton* przycisk) {
  const int kod = paliwa->id(przycisk);
  // id is -1 for a button outside the group; the previous choice is kept.
  if (kod < 0) return;
  paliwo = kod;
  nazwa_paliwa = przycisk->text();
}

void dialog_paliwa::showEvent(QShowEvent* zdarzenie) {
  wysrodkuj_na_ekranie(this);
  QDialog::showEvent(zdarzenie);
}
