/*
 * Provides the program's user-facing services on Qt widgets: message boxes, file choosers, pop-up
 * menus and modal dialogs. Every message box goes through pokaz, which gives it the fixed frame
 * and a default button and runs it modally. Both file choices go through wybierz_plik, which
 * prepares the dialog with przygotuj_okno_pliku. Results come back as plain values, or as an empty
 * optional when the user cancels.
 */
#include "platform/uslugi_qt.h"

#include <QCursor>
#include <QDialog>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>

#include "platform/dopasowanie_okna.h"
#include "platform/doslownie.h"
#include "platform/jezyk_platformy.h"
#include "platform/kolumny_plikow.h"
#include "platform/okno_stale.h"

namespace {

int pokaz(QWidget* rodzic, QMessageBox::Icon ikona, const QString& tytul, const QString& tekst,
          QMessageBox::StandardButtons przyciski, QMessageBox::StandardButton domyslny) {
  QMessageBox okno(ikona, tytul, tekst, przyciski, rodzic);
  // The box fixes its own size once laid out.
  ustaw_ramke_stala(&okno);
  okno.setDefaultButton(domyslny);
  return okno.exec();
}

std::optional<wybrany_plik> wybierz_plik(QWidget* rodzic, const opcje_pliku& opcje,
                                         QFileDialog::AcceptMode tryb) {
  QFileDialog okno(rodzic);
  przygotuj_okno_pliku(okno, opcje, tryb);
  dopasuj_do_ekranu(okno);
  // Cancelling, or accepting with nothing chosen, gives no file.
  if (okno.exec() != QDialog::Accepted || okno.selectedFiles().isEmpty()) return std::nullopt;
  const auto indeks = static_cast<int>(opcje.filtry.indexOf(okno.selectedNameFilter()));
  // Filter indices count from 1: with filters "A" and "B", choosing B gives 2. A chosen filter
  // that the list does not hold falls back to the index the caller passed in.
  return wybrany_plik{okno.selectedFiles().first(), indeks < 0 ? opcje.indeks_filtra : indeks + 1};
}

}  // namespace

void przygotuj_okno_pliku(QFileDialog& okno, const opcje_pliku& opcje,
                          QFileDialog::AcceptMode tryb) {
  // Before the folder and the name: a new list model resets what the views show.
  listuj_w_jezyku_programu(okno);
  dopasuj_kolumny_plikow(okno);
  okno.setAcceptMode(tryb);
  // Opening accepts only a file that exists; saving accepts any name.
  okno.setFileMode(tryb == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                   : QFileDialog::AnyFile);
  if (tryb == QFileDialog::AcceptSave && !opcje.pytaj_o_nadpisanie)
    okno.setOption(QFileDialog::DontConfirmOverwrite);
  if (!opcje.filtry.isEmpty()) {
    okno.setNameFilters(opcje.filtry);
    // indeks_filtra counts from 1; a value outside the list leaves the dialog's own initial
    // filter.
    if (opcje.indeks_filtra >= 1 && opcje.indeks_filtra <= opcje.filtry.size())
      okno.selectNameFilter(opcje.filtry.at(opcje.indeks_filtra - 1));
  }
  okno.setDefaultSuffix(opcje.domyslne_rozszerzenie);
  // An empty folder or name leaves the dialog's own choice.
  if (!opcje.folder.isEmpty()) okno.setDirectory(opcje.folder);
  if (!opcje.nazwa.isEmpty()) okno.selectFile(opcje.nazwa);
}

// The program's plain notices carry no icon, as the device's own messages do.
void uslugi_qt::informacja(QWidget* rodzic, const QString& tytul, const QString& tekst) {
  pokaz(rodzic, QMessageBox::NoIcon, tytul, tekst, QMessageBox::Ok, QMessageBox::Ok);
}

void uslugi_qt::blad(QWidget* rodzic, const QString& tytul, const QString& tekst) {
  pokaz(rodzic, QMessageBox::Critical, tytul, tekst, QMessageBox::Ok, QMessageBox::Ok);
}

bool uslugi_qt::pytanie_tak_nie(QWidget* rodzic, const QString& tytul, const QString& tekst) {
  return pokaz(rodzic, QMessageBox::NoIcon, tytul, tekst, QMessageBox::Yes | QMessageBox::No,
               QMessageBox::Yes) == QMessageBox::Yes;
}

odpowiedz uslugi_qt::pytanie_tak_nie_anuluj(QWidget* rodzic, const QString& tytul,
                                            const QString& tekst) {
  // Any result other than Yes or No, including closing the box with Escape, counts as cancel.
  switch (pokaz(rodzic, QMessageBox::Warning, tytul, tekst,
                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
    case QMessageBox::Yes:
      return odpowiedz::tak;
    case QMessageBox::No:
      return odpowiedz::nie;
    default:
      return odpowiedz::anuluj;
  }
}

std::optional<wybrany_plik> uslugi_qt::plik_otworz(QWidget* rodzic, const opcje_pliku& opcje) {
  return wybierz_plik(rodzic, opcje, QFileDialog::AcceptOpen);
}

std::optional<wybrany_plik> uslugi_qt::plik_zapisz(QWidget* rodzic, const opcje_pliku& opcje) {
  return wybierz_plik(rodzic, opcje, QFileDialog::AcceptSave);
}

std::optional<int> uslugi_qt::menu_wyboru(QWidget* rodzic, const QStringList& pozycje) {
  QMenu menu(rodzic);
  for (int i = 0; i < pozycje.size(); ++i) {
    // The choices are device texts, not captions: an "&" in them is shown, not an accelerator.
    auto* pozycja = menu.addAction(doslownie(pozycje.at(i)));
    // Each choice is named by its position ("menu0", "menu1" and so on) and carries that position
    // as its data, which is what the method returns.
    pozycja->setObjectName(QStringLiteral("menu%1").arg(i));
    pozycja->setData(i);
  }
  const QAction* wybrana = menu.exec(QCursor::pos());
  // Dismissing the menu without a choice gives no value.
  if (wybrana == nullptr) return std::nullopt;
  return wybrana->data().toInt();
}

int uslugi_qt::wykonaj_dialog(QDialog& dialog) {
  // The dialog goes through dopasuj_do_ekranu and then runs modally; the result is whatever exec
  // returns.
  dopasuj_do_ekranu(dialog);
  return dialog.exec();
}
