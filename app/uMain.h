// The main window: an MDI frame holding one child window per open settings set, with the File,
// Go to, Window and Help menus and the two navigation tool bars.
#pragma once

#include <QMainWindow>
#include <QString>
#include <array>

#include "model/sett.h"
#include "platform/tytul.h"
#include "platform/uslugi_ui.h"
#include "teksty/teksty_programu.h"

class QAction;
class QActionGroup;
class QMdiArea;
class QMenu;
class QToolBar;
class TfrChild;

class TfrMain : public QMainWindow {
  Q_OBJECT
 public:
  explicit TfrMain(QWidget* parent = nullptr);
  // The settings windows go first, while the menus they switch off still exist.
  ~TfrMain() override;

  QMdiArea* obszar() const { return obszar_; }
  // The active settings window, or none.
  TfrChild* aktywne() const;

  // Version texts of this build; the product number and the version also caption every message
  // of the program (platform/tytul.h).
  static inline const QString& wersja = WERSJA;
  static inline const QString podwersja = QStringLiteral("v2.01.00");
  static inline const QString& nr_produktu = NR_PRODUKTU;
  static inline const QString wersja_firmware = QStringLiteral("2.01");

  // The texts of the language chosen at start-up.
  teksty_jezyka komunikaty;
  QString pytanie_niezapisane;

  // The language dialog at start-up ended other than with OK: the program ends without showing
  // this window.
  bool przerwany() const { return przerwany_; }

  // Save, Save as, the go-to menu and the window list need a settings window.
  void wlacz_menu(bool wlacz);
  // Sends a navigation command to the active window's set, committing focused edits first.
  void menu_klik(int kod);
  // Checks go-to item n with its tool-bar button and, unless both already were, goes there.
  void MPD_TB_Click(int n);
  void ustaw_paski(const bajty& stany, std::uint8_t tryb);

  // File commands. The save commands return whether the set reached its file.
  void NoweUstaw_Click(QAction* pozycja);
  void OtworzTypoweClick(QAction* pozycja);
  void OtworzPlikClick();
  void OtworzRejestrUstClick();
  bool MPK_02Click();
  bool MPK_03Click();
  bool zapisz_okno(TfrChild* okno);
  // Before a changed window goes: Yes/No/Cancel with `pytanie`. True when it may go (No, or Yes
  // and the set reached its file).
  bool pozwol_zamknac(TfrChild* okno, const QString& pytanie);
  bool zapisz_jako(TfrChild* okno);
  // Writes the set and its report to `sciezka`; the window's own name and path stay as they are.
  bool zapisz_do(TfrChild* okno, const QString& sciezka);
  void MPC_00Click();

  // File dialog settings for the current language.
  opcje_pliku opcje_otwierania() const { return dialog_ustawien_; }
  opcje_pliku opcje_zapisu() const { return dialog_zapisu_; }
  opcje_pliku opcje_rejestru() const { return dialog_rejestru_; }

  // Kept by the settings windows themselves.
  void okno_otwarte();
  void okno_zamkniete();

 protected:
  void closeEvent(QCloseEvent* zdarzenie) override;
  bool event(QEvent* zdarzenie) override;

 private:
  // The keyboard focus goes back to the current settings window when it is in no shown widget
  // of it (its field went with a screen that a rebuild deleted or hid).
  void fokus_do_biezacego();
  void ogranicz_do_ekranu();
  void zbuduj_menu();
  void zbuduj_paski();
  void przygotuj_dialogi();
  // The last step of construction: the language choice (the About dialog run modally), then that
  // language's texts on everything built before it, and the caption.
  void start();
  TfrChild* nowe_okno(std::unique_ptr<sett> ustawienia, int paliwo, const QString& urzadzenie,
                      const QString& tytul);
  // A loaded set: the fuel question for an R740 set, then its window. Nothing when cancelled.
  TfrChild* otworz_wczytane(std::unique_ptr<sett> ustawienia, const QString& tytul);
  void komunikat(id_tekstu_programu id);
  void pokaz_liste_okien();

  QMdiArea* obszar_;
  QAction* zapisz_ = nullptr;
  QAction* zapisz_jako_ = nullptr;
  QAction* wyslij_ = nullptr;
  // Go-to items and group buttons by command code (4-14).
  std::array<QAction*, 15> pozycje_mpd_{};
  std::array<QAction*, 15> przyciski_grup_{};
  QMenu* mpd_ = nullptr;
  QMenu* moo_ = nullptr;
  QToolBar* pasek_kreatora_ = nullptr;
  QToolBar* pasek_edytora_ = nullptr;
  opcje_pliku dialog_ustawien_, dialog_zapisu_, dialog_rejestru_;
  int liczba_okien_ = 0;
  bool przerwany_ = false;
};

// The entry point's work, after the application object exists: sets up the look and the device
// messages, creates the main window and, unless the language dialog was cancelled, shows it and
// runs the event loop. Returns the exit code.
int uruchom_program();
