#include "platform/jezyk_platformy.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

bool ustaw_jezyk_platformy(const QString& kod_jezyka) {
  // Owned by the application object, so that it goes with it.
  static QPointer<QTranslator> biezacy;
  delete biezacy;  // its destructor takes it out of the application's list
  auto* tlumacz = new QTranslator(QCoreApplication::instance());
  // Through the locale, so that a language the toolkit has only in a regional variant (Portuguese
  // as spoken in Brazil) still finds it.
  if (!tlumacz->load(QLocale(kod_jezyka), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete tlumacz;
    return false;
  }
  QCoreApplication::installTranslator(tlumacz);
  biezacy = tlumacz;
  return true;
}
