// The window of one open settings set: it owns the set and the section screens of the current
// screen group, and keeps the main window's tool bars in step with the set.
#pragma once

#include <QPixmap>
#include <QScrollArea>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "model/sett.h"
#include "teksty/teksty_programu.h"

class QDialog;
class TfrMain;
class TfrChild;

// Creates the screen of one section inside `rodzic`; the screen places itself and binds its
// controls to `ustawienia`.
using fabryka_ramki =
    std::function<QWidget*(TfrChild* wlasciciel, QWidget* rodzic, sett* ustawienia)>;

// Registers the screen class of a section. The plant variant of section 22 is registered apart.
void zarejestruj_ramke(int sekcja, fabryka_ramki fabryka);
void zarejestruj_ramke_kotlowni(fabryka_ramki fabryka);

// Creates the dialog of one section (57-63) with the window as its parent; the dialog leaves its
// result code in TfrChild::kod_popup.
using fabryka_okna = std::function<QDialog*(TfrChild* wlasciciel, sett* ustawienia)>;
// Registers the dialog class of a section; an empty function takes it back.
void zarejestruj_okno_sekcji(int sekcja, fabryka_okna fabryka);
// The sections whose screens (or dialogs) are registered, in section order.
std::vector<int> zarejestrowane_ramki();
std::vector<int> zarejestrowane_okna();
// Creates the dialog of section `sekcja`; nullptr while none is registered.
QDialog* utworz_okno_sekcji(int sekcja, TfrChild* wlasciciel, sett* ustawienia);

class TfrChild : public QScrollArea {
  Q_OBJECT
 public:
  TfrChild(TfrMain* wlasciciel, int paliwo, const QString& urzadzenie,
           std::unique_ptr<sett> ustawienia);
  ~TfrChild() override;

  // The screens of the set's current group and the tool bars of its state; run once the window
  // is the active one, since the tool bars may send it a command.
  void pokaz_ramki();
  // Screens of the given sections, in list order; sections without a screen are skipped.
  void utworz_ramki(bajty sekcje);
  // Destroys the screens; `oprocz` (the screen whose own event asked for a rebuild) is kept and
  // left to its caller. A screen whose own handler is still running is hidden now and destroyed
  // once that handler has returned. Without a kept screen the scroll bars go back to the start.
  void usun_ramki(QWidget* oprocz = nullptr);
  // A screen of the group being made asks for its window to take the whole screen's extent; done
  // once the group's screens all stand, to a maximized window once it is restored.
  void dopasuj_do_ekranu() { dopasuj_ = true; }
  // A newly chosen group is shown from its top-left corner.
  void na_poczatek();
  // Applies the model's button states to the main window's tool bars and go-to menu.
  void ustaw_paski(bajty stany, std::uint8_t tryb);
  // The tool bars and go-to menu as the set's button states are now.
  void odswiez_paski();
  // The set differs from its file: changed in the model, or its last save failed.
  bool zmieniony() const;

  void FormActivate();

  // Shows the dialog of section `kod` (57-63) modally and deletes it once it has closed. A
  // cancelled dialog closes the model's own dialog too and leaves kod_popup 0; otherwise kod_popup
  // keeps what the dialog left there. A code without a dialog is reported.
  void pokaz_popup(int kod);

  teksty_jezyka komunikaty;  // of the language the window was built in
  std::unique_ptr<sett> ustawienia;
  QString nazwa_pliku;
  QString sciezka;  // empty when the set has no file of its own yet
  QString pytanie_zapisz;
  QString urzadzenie;  // "K740" or "R740"
  int paliwo = 0;
  QPixmap obraz_paliwa;  // null when the set has none
  std::vector<QWidget*> ramki;
  int kod_popup = 0;
  int wybor_menu = -1;
  // Opened from a register record: saved only through Save as, never over the register.
  bool z_rejestru = false;
  // The last save failed after the model had already marked the set as saved.
  bool niezapisany = false;

  TfrMain* glowne() const { return glowne_; }
  // The widget the screens live on.
  QWidget* kontener() const { return widget(); }

 protected:
  void closeEvent(QCloseEvent* zdarzenie) override;
  void changeEvent(QEvent* zdarzenie) override;
  // A hint the window's lower edge cuts shows whole lines (platform/cale_linie.h), whatever the
  // window's size.
  bool viewportEvent(QEvent* zdarzenie) override;

 private:
  // The widget the screens live on is made exactly as large as the screens together, so the
  // scroll bars reach every control and show only where the screens outgrow the window.
  void uloz_kontener();
  // The sub-window (not this area, which its layout keeps filling it) takes the screens' extent as
  // far as the workspace allows. A maximized or minimized one owes the fit till it is restored.
  void dopasuj_podokno();
  // A sub-window restored while it owes its screens a fit takes their extent: every window opens
  // maximized, and what Qt would give it back is the few pixels it had before. Otherwise it gets
  // back the size it last had, which the user may have chosen.
  void po_zmianie_stanu(Qt::WindowStates stary, Qt::WindowStates nowy);

  TfrMain* glowne_;
  bool dopasuj_ = false;
  bool dopasowanie_zalegle_ = true;
};
