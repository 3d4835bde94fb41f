/*
 * Carries out a model action code for the controls of one event. The raw control pointers are
 * copied once into weak pointers, and rozdziel dispatches the code. Re-binding codes bind again
 * whichever of those controls still exist. Codes that act through the window need the window and
 * its settings set to be alive, and fall back to cd_odswiez otherwise. A context menu, a file
 * import or a section dialog each get a next code from the model, which rozdziel dispatches again;
 * the chain ends when a code needs no further question.
 */
#include "binding/elm_zdarzenie.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include "binding/Obsluga_kontrolek.h"
#include "platform/czytanie_pliku.h"
#include "platform/grupa_radiowa.h"
#include "platform/tytul.h"
#include "platform/uslugi_ui.h"
#include "rejestr/najwieksze_pliki.h"
#include "uChild.h"

namespace {

// The controls of the event, kept as weak pointers: a menu, a file dialog or a section dialog
// runs between the event and the re-binding, and a control may be gone by then.
struct kontrolki {
  explicit kontrolki(const kontrolki_zdarzenia& k)
      : edit(k.edit),
        obraz(k.obraz),
        przycisk(k.przycisk),
        link(k.link),
        check(k.check),
        combo(k.combo),
        radio(k.radio),
        gb(k.gb),
        gc(k.gc),
        z_siatka(k.siatka),
        z_dodatkowa(k.dodatkowa) {}

  QPointer<QLineEdit> edit;
  QPointer<QLabel> obraz;
  QPointer<QAbstractButton> przycisk;
  QPointer<QLabel> link;
  QPointer<QCheckBox> check;
  QPointer<QComboBox> combo;
  QPointer<grupa_radiowa> radio;
  QPointer<QGroupBox> gb;
  QPointer<QGroupBox> gc;
  bool z_siatka;
  bool z_dodatkowa;
};

// Declared ahead because menu_kontekstowe and import_pliku hand the model's next code back to
// rozdziel, which calls them in turn.
int rozdziel(QPointer<TfrChild> okno, int kod, const kontrolki& k);

void wiaz_wybory(const kontrolki& k) {
  if (k.check) wiaz_check(k.check);
  if (k.combo) wiaz_combo(k.combo);
  if (k.radio) wiaz_radio(k.radio);
  if (k.gb) wiaz_gb(k.gb);
  if (k.gc) wiaz_gc(k.gc);
}

int menu_kontekstowe(QPointer<TfrChild> okno, const kontrolki& k) {
  const std::optional<int> wybor =
      wybor_z_menu_kontekstowego(okno, okno->ustawienia->menu_kontekstowe());
  if (!okno || !wybor) return cd_odswiez;
  const int nastepny = okno->ustawienia->komenda(std::uint8_t(KOM_KONTEKST + *wybor));
  return rozdziel(okno, nastepny, k);
}

int import_pliku(QPointer<TfrChild> okno, const kontrolki& k) {
  const std::optional<QByteArray> tresc = plik_do_importu(okno);
  if (!okno || !tresc) return cd_odswiez;
  const int nastepny = okno->ustawienia->importuj(bajty(tresc->begin(), tresc->end()));
  return rozdziel(okno, nastepny, k);
}

// The window is passed as a QPointer so that each recursion level sees it cleared if a menu, file
// dialog or section dialog destroyed it.
int rozdziel(QPointer<TfrChild> okno, int kod, const kontrolki& k) {
  // Every code but the re-binding ones acts through the window.
  const bool przez_okno =
      kod >= cd_zamknij && kod != cd_zamknij_bez_kodu && (kod <= cd_plik || czy_popup(kod));
  if (przez_okno && (!okno || !okno->ustawienia)) return cd_odswiez;
  switch (kod) {
    case cd_odswiez:
      if (k.edit) wiaz_edit(k.edit);
      wiaz_wybory(k);
      // An extra control given with the event turns the answer into cd_odswiez_pelne, so the
      // screen refills it.
      return k.z_dodatkowa ? cd_odswiez_pelne : cd_odswiez;
    case cd_odswiez_pelne:
      if (k.edit) wiaz_edit(k.edit);
      if (k.obraz) wiaz_obraz(k.obraz);
      if (k.przycisk) wiaz_przycisk(k.przycisk);
      if (k.link) wiaz_link(k.link);
      // With a grid, the choice controls are left unbound and the screen's full refresh takes
      // over.
      if (k.z_siatka) return cd_odswiez_pelne;
      wiaz_wybory(k);
      return k.z_dodatkowa ? cd_odswiez_pelne : cd_odswiez;
    case cd_odswiez_ramke:
    case cd_przebuduj:
      return kod;
    case cd_zamknij:
    case cd_zamknij_odswiez:
    case cd_zamknij_przebuduj:
      okno->kod_popup = 0;
      return kod;
    case cd_menu:
      return menu_kontekstowe(okno, k);
    case cd_plik:
      return import_pliku(okno, k);
    default:
      if (czy_popup(kod)) {
        okno->pokaz_popup(kod);
        // Showing the dialog may destroy the window, so the pointer is tested again before
        // kod_popup is read.
        if (!okno) return cd_odswiez;
        // The code the dialog left in kod_popup is dispatched next, with the same controls.
        return rozdziel(okno, okno->kod_popup, k);
      }
      uslugi().informacja(
          okno, tytul_aplikacji(),
          QStringLiteral("obsluga_kontrolek\nelm_zdarzenie()\nco_dalej = %1").arg(kod));
      return cd_odswiez;
  }
}

}  // namespace

int elm_zdarzenie(TfrChild* wlasciciel, int kod, const kontrolki_zdarzenia& k) {
  // The weak pointers are built once here, and every recursion level shares them.
  return rozdziel(wlasciciel, kod, kontrolki(k));
}

std::optional<int> wybor_z_menu_kontekstowego(QWidget* rodzic,
                                              const std::vector<std::string>& pozycje) {
  QStringList teksty;
  for (const std::string& p : pozycje) teksty << QString::fromStdString(p);
  const std::optional<int> wybor = uslugi().menu_wyboru(rodzic, teksty);
  // 128 + n must stay a context command: from 127 on it would reach the close command.
  if (!wybor || *wybor < 0 || *wybor >= teksty.size() || *wybor >= NAJWIECEJ_POZYCJI_KONTEKSTU)
    return std::nullopt;
  return wybor;
}

std::optional<QByteArray> plik_do_importu(QWidget* rodzic) {
  opcje_pliku opcje;
  opcje.filtry = QStringList{QStringLiteral("(*.txt)")};
  opcje.domyslne_rozszerzenie = QStringLiteral("txt");
  // A relative folder, so the dialog opens in the process's current directory.
  opcje.folder = QStringLiteral(".");
  const std::optional<wybrany_plik> wybrany = uslugi().plik_otworz(rodzic, opcje);
  if (!wybrany) return std::nullopt;
  return czytaj_caly_plik(rodzic, wybrany->sciezka, NAJWIEKSZY_PLIK_IMPORTU);
}
