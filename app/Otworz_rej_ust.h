// The chooser of one record of a settings register file: lists the records by date and time,
// shows the register's device model and hands the chosen record's payload to the caller.
#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <memory>

#include "rejestr/rejestr_ustawien.h"
#include "teksty/teksty_programu.h"

namespace Ui {
class TFopen_rej;
}

class TFopen_rej : public QDialog {
  Q_OBJECT
 public:
  // Writes the first record's results at once, so that OK without a change of selection opens
  // it. The result places belong to the caller; a null one is passed over. Records whose payload
  // is shorter than `najkrotsza_tresc` are not listed (czytaj_rejestr).
  TFopen_rej(QWidget* wlasciciel, const QByteArray& plik, qint64* offset_wyniku,
             qint64* dlugosc_wyniku, QString* opis_wyniku, std::size_t najkrotsza_tresc = 0);
  ~TFopen_rej() override;

  // No complete record: nothing to open, and OK stays disabled. The caller asks before showing.
  bool pusty() const { return rejestr.rekordy.empty(); }
  // Why the chooser is empty, empty when it is not: the conversion error of a record's impossible
  // date or time, or else that no record holds a settings set. The caller shows this instead of
  // the chooser.
  QString blad() const;
  // The device label's text, "K740" or "R740": the caller starts the new window's caption with it.
  QString urzadzenie() const;

  teksty_jezyka komunikaty;  // of the language the chooser was built in
  int wybor = 0;             // index of the chosen record

 public slots:
  void ComboBox1Change(int indeks);

 protected:
  void showEvent(QShowEvent* zdarzenie) override;

 private:
  std::unique_ptr<Ui::TFopen_rej> ui;
  rejestr_ustawien rejestr;
  qint64* offset_wyniku;
  qint64* dlugosc_wyniku;
  QString* opis_wyniku;
};
