// The File menu: new, open, open a register record, save and save as.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>

#include "Otworz_rej_ust.h"
#include "Paliwo_R740_new.h"
#include "Paliwo_R740_plik.h"
#include "Ujezykwersje.h"
#include "platform/blad_pliku.h"
#include "platform/czytanie_pliku.h"
#include "platform/zapis_pliku.h"
#include "rejestr/najwieksze_pliki.h"
#include "uChild.h"
#include "uMain.h"

// Outside any namespace: the resource's initializer is declared in the global one.
static void zaladuj_typowe() {
  // Registers the typowe resource so that ":/typowe/" paths can be opened; OtworzTypoweClick calls
  // this just before reading one.
  Q_INIT_RESOURCE(typowe);
}

namespace {

QString bez_akceleratora(QString t) {
  // Drops each ampersand not followed by another: "&Nowy" becomes "Nowy", and in "A&&B" only the
  // second & goes, leaving "A&B".
  t.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  return t;
}

bajty na_bajty(const QByteArray& b) {
  return bajty(b.begin(), b.end());
}

// The report goes beside its settings file with the extension ".txt"; a settings file already
// named so would be overwritten by its own report, so that one's report keeps the whole name.
QString sciezka_raportu(const QString& sciezka) {
  const QFileInfo f(sciezka);
  // For example, "a.set" gives "a.txt", while "raport.TXT" matches its own name case-insensitively
  // and so gives "raport.TXT.txt".
  QString nazwa = f.completeBaseName() + QStringLiteral(".txt");
  if (nazwa.compare(f.fileName(), Qt::CaseInsensitive) == 0)
    nazwa = f.fileName() + QStringLiteral(".txt");
  return f.dir().filePath(nazwa);
}

}  // namespace

void TfrMain::komunikat(id_tekstu_programu id) {
  // Goes through the services, so tests record the text from komunikaty instead of showing it.
  uslugi().informacja(this, tytul_aplikacji(), komunikaty[id]);
}

TfrChild* TfrMain::nowe_okno(std::unique_ptr<sett> ustawienia, int paliwo,
                             const QString& urzadzenie, const QString& tytul) {
  auto* dziecko = new TfrChild(this, paliwo, urzadzenie, std::move(ustawienia));
  dziecko->setWindowTitle(tytul);
  QMdiSubWindow* okno = obszar_->addSubWindow(dziecko);
  // Closing the subwindow deletes it together with the child. pokaz_ramki runs only after the
  // subwindow is shown maximised and made active.
  okno->setAttribute(Qt::WA_DeleteOnClose);
  okno->showMaximized();
  obszar_->setActiveSubWindow(okno);
  dziecko->pokaz_ramki();
  return dziecko;
}

void TfrMain::NoweUstaw_Click(QAction* pozycja) {
  // The action named MPK_10 creates type 7; every other action creates type 6.
  const int typ = pozycja->objectName() == QLatin1String("MPK_10") ? 7 : 6;
  nowe_okno(nowe_ustawienia(typ), 0, QStringLiteral("K740"), bez_akceleratora(pozycja->text()));
}

void TfrMain::OtworzTypoweClick(QAction* pozycja) {
  // MPK_12 picks the "imp" built-in sets and type 9 for fuel 0; otherwise "met" and type 8.
  const bool imperialne = pozycja->objectName() == QLatin1String("MPK_12");
  TFRMpaliwoR740new dialog(this);
  if (uslugi().wykonaj_dialog(dialog) != QDialog::Accepted) return;
  const QString tytul = bez_akceleratora(pozycja->text());
  if (dialog.paliwo == 0) {
    nowe_okno(nowe_ustawienia(imperialne ? 9 : 8), 0, QStringLiteral("R740"), tytul);
    return;
  }
  zaladuj_typowe();
  // For example, imperial with fuel 3 reads ":/typowe/r740_imp_3.set".
  QFile typowy(QStringLiteral(":/typowe/r740_%1_%2.set")
                   .arg(imperialne ? QLatin1String("imp") : QLatin1String("met"))
                   .arg(dialog.paliwo));
  // Every fuel the dialog offers has its set built in; a fuel code without one opens nothing.
  if (!typowy.open(QIODevice::ReadOnly)) return;
  auto ustawienia = wczytaj_ustawienia(na_bajty(typowy.readAll()));
  if (!ustawienia) return;
  // Read before the settings move into the child window; the message then follows the opened
  // window.
  const bool starsza = ustawienia->starsza_wersja();
  nowe_okno(std::move(ustawienia), dialog.paliwo, QStringLiteral("R740"),
            tytul + QStringLiteral(" - ") + bez_akceleratora(dialog.nazwa_paliwa));
  if (starsza) komunikat(UI_STARSZA_WERSJA);
}

TfrChild* TfrMain::otworz_wczytane(std::unique_ptr<sett> ustawienia, const QString& tytul) {
  int paliwo = 0;
  QString urzadzenie = QStringLiteral("K740");
  const int typ = ustawienia->typ_urzadzenia();
  // Types 8 and 9 open as R740 after asking for a fuel; if that dialog is rejected, nullptr is
  // returned and the loaded settings are destroyed here. Other types open as K740 with fuel 0.
  if (typ == 8 || typ == 9) {
    urzadzenie = QStringLiteral("R740");
    TFRMpaliwoR740plik dialog(this);
    if (uslugi().wykonaj_dialog(dialog) != QDialog::Accepted) return nullptr;
    paliwo = dialog.paliwo;
  }
  const bool starsza = ustawienia->starsza_wersja();
  TfrChild* okno = nowe_okno(std::move(ustawienia), paliwo, urzadzenie, tytul);
  if (starsza) komunikat(UI_STARSZA_WERSJA);
  return okno;
}

void TfrMain::OtworzPlikClick() {
  const auto wybor = uslugi().plik_otworz(this, dialog_ustawien_);
  if (!wybor) return;
  // Kept in the member options so the next open dialog preselects the filter the user left.
  dialog_ustawien_.indeks_filtra = wybor->indeks_filtra;
  const auto tresc = czytaj_caly_plik(this, wybor->sciezka, NAJWIEKSZY_PLIK_USTAWIEN);
  if (!tresc) return;
  // An empty file gets its own message instead of being parsed.
  if (tresc->isEmpty()) return komunikat(UI_PUSTY_PLIK_USTAWIEN);
  auto ustawienia = wczytaj_ustawienia(na_bajty(*tresc));
  if (!ustawienia) return;
  const QFileInfo plik(wybor->sciezka);
  if (TfrChild* okno = otworz_wczytane(std::move(ustawienia), plik.fileName())) {
    // Only a window that actually opened gets the absolute path, which zapisz_okno later saves
    // back to.
    okno->nazwa_pliku = plik.fileName();
    okno->sciezka = plik.absoluteFilePath();
  }
}

void TfrMain::OtworzRejestrUstClick() {
  const auto wybor = uslugi().plik_otworz(this, dialog_rejestru_);
  if (!wybor) return;
  dialog_rejestru_.indeks_filtra = wybor->indeks_filtra;
  const auto tresc = czytaj_caly_plik(this, wybor->sciezka, NAJWIEKSZY_REJESTR);
  if (!tresc) return;
  if (tresc->isEmpty()) return komunikat(UI_PUSTY_PLIK_REJESTRU);
  qint64 offset = 0, dlugosc = 0;
  QString opis;
  // A record shorter than the shortest set is no choice: the model would refuse it.
  TFopen_rej dialog(this, *tresc, &offset, &dlugosc, &opis, NAJKROTSZY_ZESTAW);
  // The dialog can find the file unusable while being built; that is reported as a file error and
  // the dialog is never run.
  if (const QString blad = dialog.blad(); !blad.isEmpty())
    return blad_pliku(this, wybor->sciezka, blad);
  if (uslugi().wykonaj_dialog(dialog) != QDialog::Accepted) return;
  // The chosen record must lie inside the file: offset 100 with dlugosc 50 needs at least 150
  // bytes.
  if (offset < 0 || dlugosc < 0 || offset + dlugosc > tresc->size()) return;
  auto ustawienia = wczytaj_ustawienia(na_bajty(tresc->mid(offset, dlugosc)));
  if (!ustawienia) return;
  const QFileInfo plik(wybor->sciezka);
  const QString tytul =
      dialog.urzadzenie() + QStringLiteral(" - ") + plik.fileName() + QStringLiteral(" - ") + opis;
  if (TfrChild* okno = otworz_wczytane(std::move(ustawienia), tytul)) {
    okno->nazwa_pliku = plik.fileName();
    // No path is set and z_rejestru is raised, so saving this window always goes through save as.
    okno->z_rejestru = true;
  }
}

bool TfrMain::MPK_02Click() {
  // False when no child window is active.
  TfrChild* okno = aktywne();
  return okno && zapisz_okno(okno);
}

bool TfrMain::MPK_03Click() {
  TfrChild* okno = aktywne();
  return okno && zapisz_jako(okno);
}

bool TfrMain::zapisz_okno(TfrChild* okno) {
  const QString rozszerzenie = QFileInfo(okno->sciezka).suffix();
  // Save falls back to save as when there is no path, the set came from a register, or the suffix
  // is exactly "DAT" or "dat"; "Dat" is saved in place.
  if (okno->sciezka.isEmpty() || okno->z_rejestru || rozszerzenie == QLatin1String("DAT") ||
      rozszerzenie == QLatin1String("dat"))
    return zapisz_jako(okno);
  return zapisz_do(okno, okno->sciezka);
}

bool TfrMain::zapisz_jako(TfrChild* okno) {
  const auto wybor = uslugi().plik_zapisz(this, dialog_zapisu_);
  // Path, name, flag and title change only after the write succeeded, so a cancelled or failed
  // save leaves the window pointing where it did.
  if (!wybor || !zapisz_do(okno, wybor->sciezka)) return false;
  const QFileInfo plik(wybor->sciezka);
  okno->sciezka = plik.absoluteFilePath();
  okno->nazwa_pliku = plik.fileName();
  okno->z_rejestru = false;
  okno->setWindowTitle(okno->nazwa_pliku);
  return true;
}

bool TfrMain::zapisz_do(TfrChild* okno, const QString& sciezka) {
  const bajty b = okno->ustawienia->zapisz();
  // The model's bytes are copied into a QByteArray for the file writer.
  const QByteArray tresc(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
  if (!zapisz_caly_plik(this, sciezka, tresc)) {
    // The model counts the set as saved once it has given its bytes; the window knows better.
    okno->niezapisany = true;
    return false;
  }
  okno->niezapisany = false;
  // The settings file is already safe; a report that cannot be written is only reported.
  zapisz_caly_plik(this, sciezka_raportu(sciezka),
                   QByteArray::fromStdString(okno->ustawienia->raport()));
  return true;
}
