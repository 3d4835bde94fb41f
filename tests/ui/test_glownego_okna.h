// The fixture most UI tests stand on: a temporary folder for the program's files, and the main
// window opened over it before each test, with scripted services answering for the user, and
// closed after it.
#pragma once

#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "platform/uslugi_skryptowe.h"
#include "uMain.h"

// Qt Test calls the slots below by name on the test object, so a test class that needs more
// set-up or tear-down declares its own slot of the same name, which is called in place of the one
// here, and calls this one where its own steps belong. Test functions are the test class's private
// slots; these are protected, so none of them is taken for one.
class test_glownego_okna : public QObject {
  Q_OBJECT

 protected:
  QTemporaryDir folder;
  uslugi_skryptowe* skrypt = nullptr;
  std::unique_ptr<TfrMain> glowne;

  QString plik(const QString& nazwa) const;
  // The main window in language `jezyk`, replacing the one held.
  void otworz_glowne(int jezyk = 1);

 protected slots:
  // As the program does at its start: the device's messages and its screens registered.
  void initTestCase();
  // The main window in English, the script's record empty.
  void init();
  // The main window closed without a question, the language back at the default.
  void cleanup();
};
