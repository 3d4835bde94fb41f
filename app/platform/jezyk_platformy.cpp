#include "platform/jezyk_platformy.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace {

// The toolkit asks for the names of the kinds of files (folder, drive, shortcut) under the
// context of its icon provider; the catalogues of several languages still hold them under the
// file dialog's, where the toolkit kept them before.
class tlumacz_platformy : public QTranslator {
 public:
  using QTranslator::QTranslator;

  QString translate(const char* kontekst, const char* tekst, const char* rozroznienie,
                    int n) const override {
    QString t = QTranslator::translate(kontekst, tekst, rozroznienie, n);
    if (t.isEmpty() && qstrcmp(kontekst, "QAbstractFileIconProvider") == 0)
      t = QTranslator::translate("QFileDialog", tekst, rozroznienie, n);
    return t;
  }
};

// The toolkit's file list takes the locale of the process for its dates and sizes.
class lista_plikow_w_jezyku : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& indeks, int rola) const override {
    constexpr int ROZMIAR = 1, DATA = 3;
    const auto* pliki = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (rola != Qt::DisplayRole || pliki == nullptr ||
        (indeks.column() != ROZMIAR && indeks.column() != DATA))
      return QIdentityProxyModel::data(indeks, rola);
    const QModelIndex zrodlo = mapToSource(indeks);
    if (indeks.column() == DATA)
      return QLocale().toString(pliki->lastModified(zrodlo), QLocale::ShortFormat);
    // A folder has no size to show.
    if (pliki->isDir(zrodlo)) return QIdentityProxyModel::data(indeks, rola);
    return QLocale().formattedDataSize(pliki->size(zrodlo));
  }
};

}  // namespace

bool ustaw_jezyk_platformy(const QString& kod_jezyka) {
  const QLocale region(kod_jezyka);
  QLocale::setDefault(region);
  // Owned by the application object, so that it goes with it.
  static QPointer<QTranslator> biezacy;
  delete biezacy;  // its destructor takes it out of the application's list
  auto* tlumacz = new tlumacz_platformy(QCoreApplication::instance());
  // Through the locale, so that a language the toolkit has only in a regional variant (Portuguese
  // as spoken in Brazil) still finds it.
  if (!tlumacz->load(region, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete tlumacz;
    return false;
  }
  QCoreApplication::installTranslator(tlumacz);
  biezacy = tlumacz;
  return true;
}

void listuj_w_jezyku_programu(QFileDialog& okno) {
  okno.setProxyModel(new lista_plikow_w_jezyku(&okno));
}
