// Everything the program asks of the user through a blocking window goes through these services,
// so that tests can answer in place of the user and no test ever waits on a real modal window.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QDialog;
class QWidget;

// Options of an open or save file dialog. Filters are Qt name filters ("Settings file (*.set)");
// the filter index counts from 1, as the file commands choose their preselected entry that way.
struct opcje_pliku {
  QStringList filtry;
  int indeks_filtra = 1;
  QString domyslne_rozszerzenie;   // without the dot; added when the user types a bare name
  QString folder;                  // initial folder
  QString nazwa;                   // initial file name
  bool pytaj_o_nadpisanie = true;  // save dialogs only
};

struct wybrany_plik {
  QString sciezka;
  int indeks_filtra = 1;  // the filter the user left selected, from 1
};

enum class odpowiedz { tak, nie, anuluj };

class uslugi_ui {
 public:
  virtual ~uslugi_ui();

  // The caption is passed on as given, an empty one too (the device's own messages have none).
  virtual void informacja(QWidget* rodzic, const QString& tytul, const QString& tekst) = 0;
  virtual void blad(QWidget* rodzic, const QString& tytul, const QString& tekst) = 0;
  // True for Yes.
  virtual bool pytanie_tak_nie(QWidget* rodzic, const QString& tytul, const QString& tekst) = 0;
  virtual odpowiedz pytanie_tak_nie_anuluj(QWidget* rodzic, const QString& tytul,
                                           const QString& tekst) = 0;
  // Nothing when the user cancels.
  virtual std::optional<wybrany_plik> plik_otworz(QWidget* rodzic, const opcje_pliku& opcje) = 0;
  virtual std::optional<wybrany_plik> plik_zapisz(QWidget* rodzic, const opcje_pliku& opcje) = 0;
  // Pops up at the mouse cursor; the index of the chosen text, or nothing when closed unchosen.
  virtual std::optional<int> menu_wyboru(QWidget* rodzic, const QStringList& pozycje) = 0;
  // Runs the dialog modally and returns its result code (QDialog::Accepted, Rejected or the
  // value given to done()).
  virtual int wykonaj_dialog(QDialog& dialog) = 0;
};

// The services in force for the whole process: the Qt ones unless replaced.
uslugi_ui& uslugi();
// Puts new services in force and hands back the previous ones (null: back to the Qt ones).
std::unique_ptr<uslugi_ui> zamien_uslugi(std::unique_ptr<uslugi_ui> nowe);
