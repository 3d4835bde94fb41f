// The screen of one device-menu section inside a settings window. Every section screen derives
// from this class and brings only its layout: the controls named by the control-name grammar
// (binding/nazwa_kontrolki.h) are bound to their elements here, and their events go to the model
// through the one family of handlers below.
//
// A section screen is written as:
//
//   class Tfr_sekcja_20 : public ramka_sekcji {
//     Q_OBJECT
//    public:
//     Tfr_sekcja_20(TfrChild* w, sett* u) : ramka_sekcji(w, u) {
//       ui.setupUi(this);                 // the .ui root is named "fr_sekcja_20"
//       zaloz({.left = 0, .top = 0});     // place, heading texts, handlers, odswiez
//     }
//    private:
//     Ui::Tfr_sekcja_20 ui;
//   };
//   zarejestruj_ramke(20, fabryka_ramki_sekcji<Tfr_sekcja_20>());
//
// The refresh binds every named control the layout has, so a control added to the layout is bound
// without a word more. A screen that binds a control its own way overrides wiaz (or wiaz_pojemnik
// for a grid or scroll box) and passes every other control on; one with steps of its own before
// or after the binding overrides odswiez around ramka_sekcji::odswiez.
#pragma once

#include <QFrame>
#include <QString>
#include <cstdint>
#include <map>
#include <vector>

#include "binding/obsluga_sekcji.h"
#include "ramka/siatki_sekcji.h"
#include "uChild.h"

class QLabel;
class QLineEdit;
class QMouseEvent;
class memo_formuly;
class siatka;

// Where a screen sits in its window.
struct polozenie_ramki {
  int left = 0;
  int top = 0;
  // When named, left and top are offsets from the screen of that name in the same window.
  QString przy_ramce = {};
  // The window is made as large as its screens, as far as the workspace allows.
  bool rozszerza_wlasciciela = false;
};

class ramka_sekcji : public QFrame, public obsluga_sekcji {
  Q_OBJECT
 public:
  ~ramka_sekcji() override;

  TfrChild* const wlasciciel;  // not owned

  // The section number, from characters 11-12 of the screen's name ("fr_sekcja_NN...").
  int sekcja() const;

  // Binds every named control of the screen by its kind letter (wiaz): the screen's own, not
  // those of a screen shown inside it nor what a grid or scroll box holds. Visible grids and tile
  // lists are filled.
  virtual void odswiez();
  // Carries out what the dispatch of an event left for the screen: cd_odswiez_ramke and
  // cd_zamknij_odswiez refresh it, cd_przebuduj and cd_zamknij_przebuduj rebuild the window's
  // screens around it; those four and cd_odswiez_pelne then restack the screens. Every code ends
  // in the tool bars showing the set's button states.
  void po_zdarzeniu(int kod);
  // After a failure halfway through an event: the window's screens made again from the model.
  void po_bledzie() override;

  // The handlers beside the common ones (binding/obsluga_sekcji.h), each acting on the control
  // that raised the event.

  // Nothing in this program calls it: an edit's editingFinished already runs ee_Exit on Enter.
  void ee_KeyPress(QLineEdit* nadawca, int znak);
  using obsluga_sekcji::ee_Exit;
  // A formula goes to the model as the memo gives it, its superscripts already the device's
  // codes; the memo is bound again when the model leaves the rest of the screen as it was.
  void ee_Exit(memo_formuly* nadawca);
  void bb_MouseMove(QWidget* nadawca);
  void bb_MouseLeave(QWidget* nadawca);
  void bb_MouseDown(QWidget* nadawca, QMouseEvent* zdarzenie);
  // The link `kawalek` belongs to (it or a symbol drawn beside it), all its pieces bold or plain.
  void wyroznij_link(QWidget* kawalek, bool pogrubiony);
  // A screen whose grids are not laid out like the common ones answers their presses itself.
  virtual void hh_MouseDown(siatka* nadawca, QMouseEvent* zdarzenie);

  // True while one of the screen's handlers runs.
  bool w_obsludze() const { return w_obsludze_ > 0; }
  // Taken out of its window while a handler of its own was running: it is hidden, its handlers
  // do nothing more, and it goes once the outermost of them has returned.
  bool odlozona() const { return odlozona_; }

 protected:
  ramka_sekcji(TfrChild* wlasciciel, sett* ustawienia);
  // A screen shown inside another screen of the window, `rodzic`.
  ramka_sekcji(TfrChild* wlasciciel, sett* ustawienia, QWidget* rodzic);

  // The rest of construction, once the layout is set up: placement, the heading texts of the
  // screen's class, the handlers of the named controls, odswiez.
  void zaloz(const polozenie_ramki& polozenie);

  // Grids that this screen fills by one of the common fillers once they are bound visible.
  void uzyj_siatki(siatka* g, wariant_siatki wariant);
  // A grid or scroll box: a tile list of a screen laid out for tiles (ramka/kafelki.h) builds its
  // rows; any other is bound visible or not, and a grid of uzyj_siatki filled.
  void wiaz_pojemnik(QWidget* pojemnik) override;
  // A heading over an outline: the model's text of the label's element between two blanks,
  // centred over `ksztalt` whatever its length.
  void ustaw_naglowek(QLabel* naglowek, const QWidget* ksztalt);

  // What a screen adds to the controls of an event once the dispatch has bound them again.
  virtual void po_zwiazaniu(const kontrolki_zdarzenia&) {}
  // Where the rest of an event's dispatch goes: to po_zdarzeniu unless the screen defers it.
  virtual void dokoncz(int kod) { po_zdarzeniu(kod); }

  // The handlers' way through the screen: while it is in its window, and to elm_zdarzenie.
  void wpusc(const std::function<void()>& obsluz) override;
  void rozdziel(int kod, const kontrolki_zdarzenia& k) override;
  // Links, formula memos and grids.
  void podlacz_inna(QWidget* kontrolka, char rodzaj) override;

  // Held by every handler for its whole run: a screen taken out of its window meanwhile is only
  // hidden, and goes once the outermost handler has returned.
  class obsluga;

 private:
  friend void usun_ramke(QWidget* ramka);

  // The named controls that odswiez binds, in the layout's order.
  QList<QWidget*> kontrolki_ramki() const;

  void przebuduj();
  bool czynna() const { return !odlozona_; }

  std::map<const siatka*, wariant_siatki> siatki_;
  int w_obsludze_ = 0;
  bool odlozona_ = false;
};

// A screen shown inside another counts as the other's too: neither goes while the handler runs.
class ramka_sekcji::obsluga {
 public:
  explicit obsluga(ramka_sekcji* r) {
    for (QWidget* w = r; w; w = w->parentWidget())
      if (auto* s = qobject_cast<ramka_sekcji*>(w)) {
        ++s->w_obsludze_;
        r_.push_back(s);
      }
  }
  ~obsluga() {
    for (ramka_sekcji* s : r_)
      if (--s->w_obsludze_ == 0 && s->odlozona_) s->deleteLater();
  }
  obsluga(const obsluga&) = delete;
  obsluga& operator=(const obsluga&) = delete;

 private:
  std::vector<ramka_sekcji*> r_;
};

// What the window's registry creates for a section: the screen class T placed and bound.
template <typename T>
fabryka_ramki fabryka_ramki_sekcji() {
  return [](TfrChild* wlasciciel, QWidget*, sett* ustawienia) -> QWidget* {
    return new T(wlasciciel, ustawienia);
  };
}

// Destroys a screen of a window. One whose own handler is still running (the window rebuilds its
// screens from inside it) is hidden now and destroyed once that handler has returned.
void usun_ramke(QWidget* ramka);
// Stacks the window's screens by name, the highest section on top.
void ustaw_kolejnosc_ramek(TfrChild* okno);
// The button face behind a control that takes no typing: a memo, a read-only field, a list. A
// list gets it behind its items only, so that the check boxes on them keep the look of their
// state: a disabled one greyed like every other disabled check box.
void tlo_przycisku(QWidget* kontrolka);
