/*
 * Shows the program's name, version, description and device firmware version, and lets the user
 * pick the program's language with a group of buttons whose ids are the language numbers. The
 * constructor reads the stored language, checks its button and applies it through zmien_jezyk,
 * which is also the slot of every click. zmien_jezyk sets the program-wide nr_jezyka that other
 * forms' texts follow, stores it and rebuilds the dialog's texts. ukryj_jezyki may be called after
 * construction to drop the button row.
 */
#include "Oprog.h"

#include <QButtonGroup>
#include <QDir>
#include <QScreen>
#include <QTextBlockFormat>
#include <QTextCursor>

#include "Ujezykwersje.h"
#include "model/sett.h"
#include "platform/jezyk_platformy.h"
#include "platform/konfiguracja.h"
#include "platform/okno_stale.h"
#include "platform/uslugi_ui.h"
#include "platform/wyglad.h"
#include "teksty/teksty_programu.h"
#include "uMain.h"
#include "ui_Oprog.h"

// Outside any namespace: the resource's initializer is declared in the global one.
static void zaladuj_obrazki() {
  Q_INIT_RESOURCE(Oprog);
}

namespace {

const QString SEKCJA = QStringLiteral("Program");
const QString KLUCZ = QStringLiteral("jezyk");

int zapisany_jezyk() {
  const auto jezyk = czytaj_liczbe_konfiguracji(SEKCJA, KLUCZ);
  // A missing, negative or too large stored value falls back to JEZYK_DOMYSLNY, so the
  // constructor's button(nr_jezyka) gets a button that was added.
  if (!jezyk || *jezyk < 0 || *jezyk >= LICZBA_JEZYKOW_PROGRAMU) return JEZYK_DOMYSLNY;
  return *jezyk;
}

}  // namespace

TFoprog::TFoprog(QWidget* wlasciciel) : QDialog(wlasciciel), ui(new Ui::TFoprog) {
  zaladuj_obrazki();
  ui->setupUi(this);
  setWindowTitle(TfrMain::nr_produktu);
  ustal_okno(this);
  ui->P1->setBackgroundRole(QPalette::Base);
  ui->Memo4->viewport()->setAutoFillBackground(false);

  // The buttons' tags are the language numbers.
  jezyki = new QButtonGroup(this);
  QAbstractButton* const przyciski[LICZBA_JEZYKOW_PROGRAMU] = {
      ui->TBjzk_PL, ui->TBjzk_EN, ui->TBjzk_FR, ui->TBjzk_DE, ui->TBjzk_ES, ui->TBjzk_PT};
  for (int tag = 0; tag < LICZBA_JEZYKOW_PROGRAMU; ++tag) jezyki->addButton(przyciski[tag], tag);
  connect(jezyki, &QButtonGroup::idClicked, this, &TFoprog::zmien_jezyk);

  nr_jezyka = zapisany_jezyk();
  jezyki->button(nr_jezyka)->setChecked(true);
  // setChecked does not emit idClicked, so the stored language is applied here by a direct call.
  zmien_jezyk(nr_jezyka);
}

TFoprog::~TFoprog() = default;

void TFoprog::zmien_jezyk(int tag) {
  nr_jezyka = tag;
  ustaw_jezyk_tekstow(nr_jezyka);
  ustaw_jezyk_platformy(kod_jezyka_programu(nr_jezyka));
  // A file that cannot be written costs only the memory of the choice: the program goes on in the
  // language chosen.
  if (!zapisz_liczbe_konfiguracji(SEKCJA, KLUCZ, nr_jezyka))
    uslugi().blad(
        this, windowTitle(),
        QStringLiteral("Unable to write to %1").arg(QDir::toNativeSeparators(plik_konfiguracji())));

  komunikaty = teksty_programu(nr_jezyka);
  QString opis = windowTitle() + u' ' + TfrMain::wersja + QStringLiteral("\r\n\r\n") +
                 komunikaty[UI_O_PROGRAMIE];
  // The description is built with CR LF breaks; each pair becomes a single \n before the text goes
  // in.
  ui->Memo4->setPlainText(opis.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  QTextCursor kursor(ui->Memo4->document());
  // Selecting the whole document makes the merge centre every paragraph, not only the first.
  kursor.select(QTextCursor::Document);
  QTextBlockFormat srodek;
  srodek.setAlignment(Qt::AlignHCenter);
  kursor.mergeBlockFormat(srodek);

  ui->LBOdev_ver->setText(komunikaty[UI_WERSJA_URZADZEN]);
  ui->LBVdev_ver->setText(TfrMain::wersja_firmware);
}

void TFoprog::ukryj_jezyki() {
  const int wysokosc = ui->TBjezyki->height();
  ui->TBjezyki->hide();
  ui->P1->move(ui->P1->x(), ui->P1->y() - wysokosc);
  ui->Button1->move(ui->Button1->x(), ui->Button1->y() - wysokosc);
  setFixedSize(width(), height() - wysokosc);
}

void TFoprog::showEvent(QShowEvent* zdarzenie) {
  // Centred on the screen, not over the main window, which is not shown yet at start-up.
  wysrodkuj_na_ekranie(this);
  QDialog::showEvent(zdarzenie);
}
