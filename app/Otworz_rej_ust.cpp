/*
 * Lets the user pick one record of a settings register. The constructor parses the file bytes with
 * czytaj_rejestr, lists each record's description in the combo box in record order and shows the
 * device name. Each change of selection stores the record index in wybor and writes the record's
 * offset, length and description to the caller's places. When no record is listed the controls are
 * disabled, and blad tells the caller why.
 */
#include "Otworz_rej_ust.h"

#include <QScreen>

#include "Ujezykwersje.h"
#include "platform/okno_stale.h"
#include "platform/wyglad.h"
#include "ui_Otworz_rej_ust.h"

TFopen_rej::TFopen_rej(QWidget* wlasciciel, const QByteArray& plik, qint64* offset_wyniku_,
                       qint64* dlugosc_wyniku_, QString* opis_wyniku_, std::size_t najkrotsza_tresc)
    : QDialog(wlasciciel),
      ui(new Ui::TFopen_rej),
      rejestr(czytaj_rejestr(reinterpret_cast<const std::uint8_t*>(plik.constData()),
                             static_cast<std::size_t>(plik.size()), najkrotsza_tresc)),
      offset_wyniku(offset_wyniku_),
      dlugosc_wyniku(dlugosc_wyniku_),
      opis_wyniku(opis_wyniku_) {
  ui->setupUi(this);
  ustal_okno(this);
  connect(ui->Botworz, &QPushButton::clicked, this, &QDialog::accept);
  connect(ui->Banuluj, &QPushButton::clicked, this, &QDialog::reject);

  for (const auto& r : rejestr.rekordy) ui->ComboBox1->addItem(QString::fromStdString(r.opis));
  ui->Ldev_name->setText(QString::fromStdString(rejestr.urzadzenie));
  // Connected only now: filling the list selects its first item on the way.
  connect(ui->ComboBox1, &QComboBox::currentIndexChanged, this, &TFopen_rej::ComboBox1Change);
  if (pusty()) {
    ui->ComboBox1->setEnabled(false);
    ui->Botworz->setEnabled(false);
  } else {
    // Filling the list already made item 0 current before the slot was connected, so
    // setCurrentIndex(0) emits nothing and the results are written by the direct call.
    ui->ComboBox1->setCurrentIndex(0);
    ComboBox1Change(0);
  }

  komunikaty = teksty_programu(nr_jezyka);
  setWindowTitle(komunikaty[UI_REJESTR_TYTUL]);
  ui->Lopis1->setText(komunikaty[UI_REJESTR_WYBIERZ]);
  ui->Botworz->setText(komunikaty[UI_REJESTR_OTWORZ]);
  ui->Banuluj->setText(komunikaty[UI_REJESTR_ANULUJ]);
}

TFopen_rej::~TFopen_rej() = default;

QString TFopen_rej::urzadzenie() const {
  return ui->Ldev_name->text();
}

namespace {

// The conversion error of an impossible record date or time, in the UI language: "%1" is the
// text as read from the record.
const char* const zla_data[] = {
    "\"%1\" nie jest poprawn\xc4\x85 dat\xc4\x85",
    "\"%1\" is not a valid date",
    "\"%1\" n'est pas une date valide",
    "\"%1\" ist kein g\xc3\xbcltiges Datum",
    "\"%1\" no es una fecha v\xc3\xa1lida",
    "\"%1\" n\xc3\xa3o \xc3\xa9 uma data v\xc3\xa1lida",
};
const char* const zly_czas[] = {
    "\"%1\" nie jest poprawn\xc4\x85 godzin\xc4\x85",
    "\"%1\" is not a valid time",
    "\"%1\" n'est pas une heure valide",
    "\"%1\" ist keine g\xc3\xbcltige Uhrzeit",
    "\"%1\" no es una hora v\xc3\xa1lida",
    "\"%1\" n\xc3\xa3o \xc3\xa9 uma hora v\xc3\xa1lida",
};
// One text per language, as in zla_data, with no %1 to fill.
const char* const bez_zestawu[] = {
    "Plik nie zawiera \xc5\xbc"
    "adnego zestawu ustawie\xc5\x84.",
    "The file holds no settings set.",
    "Le fichier ne contient aucun jeu de param\xc3\xa8tres.",
    "Die Datei enth\xc3\xa4lt keinen Einstellungssatz.",
    "El archivo no contiene ning\xc3\xban conjunto de ajustes.",
    "O ficheiro n\xc3\xa3o cont\xc3\xa9m nenhum conjunto de defini\xc3\xa7\xc3\xb5"
    "es.",
};

}  // namespace

// The checks run in this order, so a register with both a bad date and a bad time reports the
// date; an empty string means there was no error and records were found.
QString TFopen_rej::blad() const {
  if (!rejestr.zla_data.empty())
    return w_jezyku(zla_data).arg(QString::fromStdString(rejestr.zla_data));
  if (!rejestr.zly_czas.empty())
    return w_jezyku(zly_czas).arg(QString::fromStdString(rejestr.zly_czas));
  if (pusty()) return w_jezyku(bez_zestawu);
  return {};
}

void TFopen_rej::ComboBox1Change(int indeks) {
  // -1 comes when the combo has no current item; such indexes leave wybor and the results
  // unchanged.
  if (indeks < 0 || static_cast<std::size_t>(indeks) >= rejestr.rekordy.size()) return;
  wybor = indeks;
  const auto& r = rejestr.rekordy[static_cast<std::size_t>(indeks)];
  if (offset_wyniku != nullptr) *offset_wyniku = static_cast<qint64>(r.offset);
  if (dlugosc_wyniku != nullptr) *dlugosc_wyniku = static_cast<qint64>(r.dlugosc);
  // The description is the combo item's text, the record's opis as listed.
  if (opis_wyniku != nullptr) *opis_wyniku = ui->ComboBox1->itemText(indeks);
}

void TFopen_rej::showEvent(QShowEvent* zdarzenie) {
  // Centred on the screen, as the About dialog is.
  wysrodkuj_na_ekranie(this);
  QDialog::showEvent(zdarzenie);
}
