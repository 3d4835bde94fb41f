/*
 * Gives each test a fresh main window over the temporary folder, with scripted services answering
 * for the user, and closes it afterwards; the device set-up runs once per class.
 */
#include "test_glownego_okna.h"

#include "ekrany.h"
#include "glowne_testowe.h"
#include "platform/komunikaty_urzadzenia.h"

QString test_glownego_okna::plik(const QString& nazwa) const {
  return folder.filePath(nazwa);
}

void test_glownego_okna::otworz_glowne(int jezyk) {
  glowne = ::otworz_glowne(folder.path(), skrypt, jezyk);
}

void test_glownego_okna::initTestCase() {
  zainstaluj_komunikaty_urzadzenia();
  zarejestruj_ekrany();
}

void test_glownego_okna::init() {
  otworz_glowne();
}

void test_glownego_okna::cleanup() {
  zamknij_glowne(glowne);
}
