// The UI services as the running program shows them: Qt message boxes, file dialogs and menus.
#pragma once

#include <QFileDialog>

#include "platform/uslugi_ui.h"

// A file dialog set up as the services show it: the mode, the filters, the folder and name.
void przygotuj_okno_pliku(QFileDialog& okno, const opcje_pliku& opcje,
                          QFileDialog::AcceptMode tryb);

class uslugi_qt : public uslugi_ui {
 public:
  void informacja(QWidget* rodzic, const QString& tytul, const QString& tekst) override;
  void blad(QWidget* rodzic, const QString& tytul, const QString& tekst) override;
  bool pytanie_tak_nie(QWidget* rodzic, const QString& tytul, const QString& tekst) override;
  odpowiedz pytanie_tak_nie_anuluj(QWidget* rodzic, const QString& tytul,
                                   const QString& tekst) override;
  std::optional<wybrany_plik> plik_otworz(QWidget* rodzic, const opcje_pliku& opcje) override;
  std::optional<wybrany_plik> plik_zapisz(QWidget* rodzic, const opcje_pliku& opcje) override;
  std::optional<int> menu_wyboru(QWidget* rodzic, const QStringList& pozycje) override;
  int wykonaj_dialog(QDialog& dialog) override;
};
