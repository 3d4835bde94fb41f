// The UI services for tests: every answer comes from a queue the test fills beforehand, every
// question is recorded, and nothing is ever shown. An empty queue answers as a user who declines:
// No, Cancel, no file, no choice, the dialog rejected.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "platform/uslugi_ui.h"

class uslugi_skryptowe : public uslugi_ui {
 public:
  enum class rodzaj {
    informacja,
    blad,
    pytanie_tak_nie,
    pytanie_tak_nie_anuluj,
    plik_otworz,
    plik_zapisz,
    menu_wyboru,
    dialog
  };

  struct pytanie {
    rodzaj co;
    QString tytul;
    QString tekst;
    QStringList pozycje;  // of the choice menu
    opcje_pliku opcje;    // of a file dialog
    QString klasa;        // of a dialog run modally
  };

  // Puts fresh scripted services in force for the process and returns them.
  static uslugi_skryptowe& zainstaluj();

  std::vector<pytanie> zadane;

  std::deque<bool> tak_nie;
  std::deque<odpowiedz> tak_nie_anuluj;
  std::deque<std::optional<wybrany_plik>> pliki;  // for open and save alike, in order
  std::deque<std::optional<int>> wybory;
  // Each gets the dialog before it would be shown (to click in it, read it) and returns its result.
  std::deque<std::function<int(QDialog&)>> dialogi;

  void dialog_konczy(int wynik);
  int ile(rodzaj co) const;
  // The texts of what was asked of that kind, in order: the messages a user has been shown.
  QStringList teksty(rodzaj co) const;

  void informacja(QWidget* rodzic, const QString& tytul, const QString& tekst) override;
  void blad(QWidget* rodzic, const QString& tytul, const QString& tekst) override;
  bool pytanie_tak_nie(QWidget* rodzic, const QString& tytul, const QString& tekst) override;
  odpowiedz pytanie_tak_nie_anuluj(QWidget* rodzic, const QString& tytul,
                                   const QString& tekst) override;
  std::optional<wybrany_plik> plik_otworz(QWidget* rodzic, const opcje_pliku& opcje) override;
  std::optional<wybrany_plik> plik_zapisz(QWidget* rodzic, const opcje_pliku& opcje) override;
  std::optional<int> menu_wyboru(QWidget* rodzic, const QStringList& pozycje) override;
  int wykonaj_dialog(QDialog& dialog) override;

 private:
  std::optional<wybrany_plik> plik(rodzaj co, const opcje_pliku& opcje);
};
