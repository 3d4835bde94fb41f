/*
 * Scripted UI services for tests. Each call first appends a pytanie record to zadane, then answers
 * from the front of the matching queue, or with the declining default when that queue is empty.
 * zainstaluj puts a fresh instance in force through zamien_uslugi and returns it, so a test fills
 * the queues on that reference before the code under test asks. Open and save both go through plik
 * and draw from the one pliki queue. Dialogs are answered by a callback that may inspect the
 * dialog, and its result is also set on the dialog. Afterwards, ile and teksty read back what was
 * asked.
 */
#include "platform/uslugi_skryptowe.h"

#include <QDialog>
#include <algorithm>

namespace {
template <typename T>
T zdejmij(std::deque<T>& kolejka, T gdy_pusta) {
  if (!kolejka.empty()) {
    gdy_pusta = std::move(kolejka.front());
    kolejka.pop_front();
  }
  return gdy_pusta;
}
}  // namespace

uslugi_skryptowe& uslugi_skryptowe::zainstaluj() {
  auto nowe = std::make_unique<uslugi_skryptowe>();
  // The reference is taken before ownership moves away. It stays valid while these services remain
  // in force, and the services returned by zamien_uslugi are destroyed here.
  auto& wynik = *nowe;
  zamien_uslugi(std::move(nowe));
  return wynik;
}

void uslugi_skryptowe::dialog_konczy(int wynik) {
  // Shorthand for a callback that ignores the dialog, e.g. dialog_konczy(QDialog::Accepted) makes
  // the next wykonaj_dialog accept.
  dialogi.push_back([wynik](QDialog&) { return wynik; });
}

int uslugi_skryptowe::ile(rodzaj co) const {
  return static_cast<int>(
      std::count_if(zadane.begin(), zadane.end(), [co](const pytanie& p) { return p.co == co; }));
}

QStringList uslugi_skryptowe::teksty(rodzaj co) const {
  QStringList t;
  for (const pytanie& p : zadane)
    if (p.co == co) t << p.tekst;
  return t;
}

void uslugi_skryptowe::informacja(QWidget*, const QString& tytul, const QString& tekst) {
  zadane.push_back({rodzaj::informacja, tytul, tekst, {}, {}, {}});
}

void uslugi_skryptowe::blad(QWidget*, const QString& tytul, const QString& tekst) {
  zadane.push_back({rodzaj::blad, tytul, tekst, {}, {}, {}});
}

bool uslugi_skryptowe::pytanie_tak_nie(QWidget*, const QString& tytul, const QString& tekst) {
  zadane.push_back({rodzaj::pytanie_tak_nie, tytul, tekst, {}, {}, {}});
  return zdejmij(tak_nie, false);
}

odpowiedz uslugi_skryptowe::pytanie_tak_nie_anuluj(QWidget*, const QString& tytul,
                                                   const QString& tekst) {
  zadane.push_back({rodzaj::pytanie_tak_nie_anuluj, tytul, tekst, {}, {}, {}});
  return zdejmij(tak_nie_anuluj, odpowiedz::anuluj);
}

std::optional<wybrany_plik> uslugi_skryptowe::plik(rodzaj co, const opcje_pliku& opcje) {
  // Only the rodzaj tells open from save in the record, since both take their answer from the same
  // pliki queue.
  zadane.push_back({co, {}, {}, {}, opcje, {}});
  return zdejmij(pliki, std::optional<wybrany_plik>());
}

std::optional<wybrany_plik> uslugi_skryptowe::plik_otworz(QWidget*, const opcje_pliku& opcje) {
  return plik(rodzaj::plik_otworz, opcje);
}

std::optional<wybrany_plik> uslugi_skryptowe::plik_zapisz(QWidget*, const opcje_pliku& opcje) {
  return plik(rodzaj::plik_zapisz, opcje);
}

std::optional<int> uslugi_skryptowe::menu_wyboru(QWidget*, const QStringList& pozycje) {
  zadane.push_back({rodzaj::menu_wyboru, {}, {}, pozycje, {}, {}});
  return zdejmij(wybory, std::optional<int>());
}

int uslugi_skryptowe::wykonaj_dialog(QDialog& dialog) {
  // The title and the runtime class name are recorded so a test can check which dialog was run.
  zadane.push_back(
      {rodzaj::dialog, dialog.windowTitle(), {}, {}, {}, dialog.metaObject()->className()});
  auto odpowiedz_dialogu = zdejmij(dialogi, std::function<int(QDialog&)>());
  // Both an empty queue and an empty std::function count as Rejected. setResult makes
  // dialog.result() match the returned value, as a real modal run would.
  const int wynik = odpowiedz_dialogu ? odpowiedz_dialogu(dialog) : int(QDialog::Rejected);
  dialog.setResult(wynik);
  return wynik;
}
