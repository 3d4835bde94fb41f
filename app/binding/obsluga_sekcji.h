// The way every event on a named control of a section takes, whether the section is a screen in
// a settings window (ramka/ramka_sekcji.h) or a dialog over it (ramka/okno_sekcji.h): the
// control's name gives the element's address, the section lets the event through or not, one call
// of the settings set answers it, and the answer goes, with the controls it concerns, to the
// section's dispatcher (elm_zdarzenie for screens, elm_zdarzenie_okna for dialogs).
#pragma once

#include <cstdint>
#include <functional>

#include "binding/elm_zdarzenie.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QMouseEvent;
class QWidget;
class grupa_radiowa;
class memo_formuly;
class sett;

class obsluga_sekcji {
 public:
  sett* const ustawienia;  // not owned: the window's set

  // The handlers, each acting on the control that raised the event.
  void ee_Exit(QLineEdit* nadawca);
  void gg_Click(QAbstractButton* nadawca);
  void cc_Click(QCheckBox* nadawca);
  void dd_Change(QComboBox* nadawca);
  void dd_Click(grupa_radiowa* nadawca);
  // A member of a choice group: its number chooses the option of its group, its parent.
  void dd_gb_Click(QAbstractButton* czlonek);
  void dd_gc_Click(QAbstractButton* czlonek);
  void ff_MouseDown(QWidget* nadawca, QMouseEvent* zdarzenie);

  // Connects a named control to the handler of its kind. The controls of the kinds above are
  // connected here, any other is left to podlacz_inna.
  void podlacz(QWidget* kontrolka);

  // The way of every handler's work `obsluz` from the event loop: run while the section takes
  // events, with the section held for as long as it runs. What it throws is shown
  // (platform/polecenie_chronione.h) and the section shows the model again; the windows and the
  // message loop go on.
  void przyjmij(const std::function<void()>& obsluz);
  // Shows again what the model holds, once a handler has stopped halfway through an event.
  virtual void po_bledzie() = 0;

  // Binds a named control by its kind letter and class: a text block (memo, edit or label), link,
  // check box, choice (drop-down list, radio group, group of radio buttons or of check boxes),
  // edit or formula memo, picture, button, grid or scroll box. Caption and unit labels and the
  // members of a group are bound with their control, never by themselves; a control of any other
  // name is left as it is. A section that binds a control its own way overrides this and passes
  // every other control on.
  virtual void wiaz(QWidget* kontrolka);

 protected:
  // `widok`: the section's own widget, the parent of its messages and the receiver of the
  // connections.
  obsluga_sekcji(QWidget* widok, sett* ustawienia);
  virtual ~obsluga_sekcji();
  obsluga_sekcji(const obsluga_sekcji&) = delete;
  obsluga_sekcji& operator=(const obsluga_sekcji&) = delete;

  // Runs `obsluz` while the section takes events, and holds the section for as long as it runs.
  virtual void wpusc(const std::function<void()>& obsluz) = 0;
  // Carries out the model's answer `kod` to an event on the controls `k`.
  virtual void rozdziel(int kod, const kontrolki_zdarzenia& k) = 0;
  // A named control of a kind the handlers above do not serve.
  virtual void podlacz_inna(QWidget* kontrolka, char rodzaj);

  // The binders a section gives a flavour of its own; by default the common ones
  // (binding/Obsluga_kontrolek.h). So a dialog's edits take the window colour only while they
  // take input, the wizard lays its answers out by their count, and the formula editor keeps the
  // memo's selection.
  virtual void wiaz_edit_sekcji(QLineEdit* edit);
  virtual void wiaz_radio_sekcji(grupa_radiowa* grupa);
  virtual void wiaz_memo_sekcji(memo_formuly* memo);
  virtual void wiaz_gc_sekcji(QGroupBox* grupa);
  // A grid or scroll box (kind h): its hint and visibility by default; a section that fills it
  // does so here.
  virtual void wiaz_pojemnik(QWidget* pojemnik);

  // The address in the control's name; a name without one is reported and true is returned: the
  // event goes no further.
  bool bez_adresu(const QWidget* nadawca, std::uint32_t& adres) const;
  // The whole way of one event: `wywolanie` is the one call of the settings set, for the address
  // in `nadawca`'s name.
  void obsluz(const QWidget* nadawca,
              const std::function<std::uint8_t(sett& u, std::uint32_t adres)>& wywolanie,
              const kontrolki_zdarzenia& k);

 private:
  QWidget* const widok_;
};
