// A device-menu section shown as a modal dialog (sections 57-63) instead of a screen inside the
// settings window. Like a section screen it holds no device knowledge: its controls are named
// after their elements (binding/nazwa_kontrolki.h), bound by the common binders and their events
// go to the model's dialog that is open on top while it is shown. What the model answers is
// carried out by elm_zdarzenie_okna; a code that closes the dialog is left for the caller of
// TfrChild::pokaz_popup in TfrChild::kod_popup.
//
// A section dialog is written as:
//
//   class Tfr_sekcja_60 : public okno_sekcji {
//     Q_OBJECT
//    public:
//     Tfr_sekcja_60(TfrChild* w, sett* u) : okno_sekcji(w, u) {
//       ui->setupUi(this);  // the .ui root is a QDialog named "fr_sekcja_60"
//       zaloz();            // border, caption, handlers, odswiez
//     }
//   };
//   zarejestruj_okno_sekcji(60, fabryka_okna_sekcji<Tfr_sekcja_60>());
//
// A dialog binds at construction; one that binds each time it is shown instead passes
// wiazanie::przy_pokazaniu to zaloz.
#pragma once

#include <QDialog>
#include <QPointer>
#include <cstdint>

#include "binding/obsluga_sekcji.h"
#include "uChild.h"

class QGroupBox;
class QLineEdit;
class siatka;

class okno_sekcji : public QDialog, public obsluga_sekcji {
  Q_OBJECT
 public:
  ~okno_sekcji() override;

  const QPointer<TfrChild> wlasciciel;  // not owned; also the owner of dialogs opened from here

  // Binds every named control by its kind letter (wiaz), kind by kind: pictures, edits and
  // formula memos, buttons, choices, check boxes, links, text blocks, then fills the grids.
  virtual void odswiez();

  // Carries out the model's answer to an event on `k`:
  //   cd_odswiez, cd_odswiez_pelne  re-bind the given picture, button, radio group, drop-down
  //           list, edit, group of check boxes, formula memo (the extra control), then refill the
  //           given grid;
  //   cd_odswiez_ramke, cd_przebuduj  refresh the whole dialog, which stays open;
  //   cd_zamknij, cd_zamknij_odswiez, cd_zamknij_przebuduj  leave the code (as kod_zamkniecia
  //           makes it) in the window's kod_popup and close;
  //   cd_menu  the model's context menu, then its answer to the choice;
  //   cd_plik  a file to import, then the model's answer to it;
  //   cd_popup_pierwszy up to ostatni_zagniezdzony  the dialog of that section over this one,
  //           then what it left in kod_popup;
  //   any other code closes the dialog and leaves kod_popup as it was.
  void elm_zdarzenie_okna(int kod, const kontrolki_zdarzenia& k);

  // The formula memo's handler, beside the common ones (binding/obsluga_sekcji.h): the formula
  // goes with the memo's selection.
  void ee_mm_Exit(memo_formuly* nadawca);

  // Once closed, by a code or by the close box, the dialog sends nothing more: the edit that
  // loses the focus as the dialog goes would otherwise write into a model dialog that has gone.
  void done(int wynik) override;
  // After a failure halfway through an event: the dialog, still open, bound again from the model.
  void po_bledzie() override;
  bool zamkniete() const { return zamkniete_; }

 protected:
  okno_sekcji(TfrChild* wlasciciel, sett* ustawienia);

  enum class wiazanie { od_razu, przy_pokazaniu };
  // The rest of construction, once the layout is set up: a fixed border, the caption of the
  // dialog's class, the handlers of the named controls, odswiez now or each time it is shown.
  void zaloz(wiazanie kiedy = wiazanie::od_razu);
  void showEvent(QShowEvent* zdarzenie) override;

  // The handlers' way through the dialog: until it has closed, and to elm_zdarzenie_okna.
  void wpusc(const std::function<void()>& obsluz) override;
  void rozdziel(int kod, const kontrolki_zdarzenia& k) override;
  // Formula memos.
  void podlacz_inna(QWidget* kontrolka, char rodzaj) override;

  // The code a closing answer leaves in the window's kod_popup.
  virtual int kod_zamkniecia(int kod) const { return kod; }
  // The last section whose dialog this one opens over itself; a higher code closes it.
  virtual int ostatni_zagniezdzony() const { return 62; }

  // The edit binder as dialogs have it: the window colour only while the model lets the edit
  // take input, and the companion labels greyed together with the edit.
  void wiaz_edit_sekcji(QLineEdit* edit) override;
  // A group of check boxes hides the members past the model's last option.
  void wiaz_gc_sekcji(QGroupBox* grupa) override;
  // A grid is filled by its dialog, which shows it whatever the model says of its own element.
  void wiaz_pojemnik(QWidget* pojemnik) override;
  // A dialog with grids of its own fills them; none by default.
  virtual void wypelnij_siatke_okna(siatka* g);

 private:
  void menu_kontekstowe(const kontrolki_zdarzenia& k);
  void import_pliku(const kontrolki_zdarzenia& k);

  bool zamkniete_ = false;
  wiazanie wiazanie_ = wiazanie::od_razu;
};

// What the window's registry creates for a section dialog: the dialog class T, bound.
template <typename T>
fabryka_okna fabryka_okna_sekcji() {
  return [](TfrChild* wlasciciel, sett* ustawienia) -> QDialog* {
    return new T(wlasciciel, ustawienia);
  };
}
