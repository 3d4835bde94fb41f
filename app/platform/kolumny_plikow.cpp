#include "platform/kolumny_plikow.h"

#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <algorithm>

namespace {

// Sizes the columns of one list, each to its heading (with room for the sort mark, which any
// column may come to carry) and to its widest entry.
class miara_kolumn : public QObject {
 public:
  explicit miara_kolumn(QTreeView* lista) : QObject(lista), lista_(lista) {}

  // Once the events in hand are handled: the entries and their details come in batches.
  void zmierz_pozniej() {
    if (czeka_) return;
    czeka_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          czeka_ = false;
          zmierz();
        },
        Qt::QueuedConnection);
  }

  void zmierz() {
    QHeaderView* naglowek = lista_->header();
    const QAbstractItemView* widok = lista_;
    for (int k = 0; k < naglowek->count(); ++k)
      if (!naglowek->isSectionHidden(k))
        naglowek->resizeSection(
            k, std::max(naglowek->sectionSizeHint(k), widok->sizeHintForColumn(k)));
  }

  // The heading is measured in the font it has once it shows.
  bool eventFilter(QObject*, QEvent* zdarzenie) override {
    switch (zdarzenie->type()) {
      case QEvent::Show:
      case QEvent::FontChange:
      case QEvent::StyleChange:
        zmierz();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  QTreeView* lista_;
  bool czeka_ = false;
};

}  // namespace

void dopasuj_kolumny_plikow(QFileDialog& okno) {
  // The toolkit's own dialog; a dialog of the desktop has no such list.
  auto* lista = okno.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!lista || !lista->model()) return;
  auto* miara = new miara_kolumn(lista);
  lista->header()->installEventFilter(miara);
  const QAbstractItemModel* pliki = lista->model();
  const auto zmierz = [miara] { miara->zmierz_pozniej(); };
  QObject::connect(pliki, &QAbstractItemModel::rowsInserted, miara, zmierz);
  QObject::connect(pliki, &QAbstractItemModel::dataChanged, miara, zmierz);
  QObject::connect(pliki, &QAbstractItemModel::layoutChanged, miara, zmierz);
  QObject::connect(pliki, &QAbstractItemModel::modelReset, miara, zmierz);
  // A folder already read shows its entries without any change of them.
  QObject::connect(&okno, &QFileDialog::directoryEntered, miara, zmierz);
}
