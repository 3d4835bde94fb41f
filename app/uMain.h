// The main window: an MDI frame holding one child window per open settings set.
#pragma once

#include <QMainWindow>
#include <QString>

class QMdiArea;

class TfrMain : public QMainWindow {
  Q_OBJECT
 public:
  explicit TfrMain(QWidget* parent = nullptr);

  QMdiArea* obszar() const { return obszar_; }

  // Version texts of this build.
  static inline const QString wersja = QStringLiteral("v2.01");
  static inline const QString podwersja = QStringLiteral("v2.01.00");
  static inline const QString nr_produktu = QStringLiteral("740");
  static inline const QString wersja_firmware = QStringLiteral("2.01");

  // The current language's texts from id 2 on.
  const QString* komunikaty = nullptr;

  // The language dialog at start-up ended other than with OK: the program ends without showing
  // this window.
  bool przerwany() const { return przerwany_; }

 private:
  // The last step of construction: the language choice (the About dialog run modally), then that
  // language's texts on everything built before it, the caption and the application title.
  void start();

  QMdiArea* obszar_;
  bool przerwany_ = false;
};

// The entry point's work, after the application object exists: sets up the look and the device
// messages, creates the main window and, unless the language dialog was cancelled, shows it and
// runs the event loop. Returns the exit code.
int uruchom_program();
