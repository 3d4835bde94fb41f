// The application's style that lets equal controls share one cached picture: a control looks
// exactly as the plain style draws it, and controls of equal colours are drawn with one palette.
// Screens built again and again then add no pictures to the cache.
#define Q_TEST_QPIXMAPCACHE  // the cache's size, which Qt declares for tests
#include <QComboBox>
#include <QHeaderView>
#include <QPixmapCache>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QtTest>
#include <memory>

#include "ekrany.h"
#include "glowne_testowe.h"
#include "platform/komunikaty_urzadzenia.h"
#include "platform/wspolne_palety.h"
#include "platform/wyglad.h"

namespace {

// The controls whose pictures the style keeps.
enum class rodzaj { lista, przycisk, suwak, licznik, naglowek };

QWidget* nowa(rodzaj r) {
  switch (r) {
    case rodzaj::lista: {
      auto* c = new QComboBox;
      c->addItem(QStringLiteral("m³/h"));
      c->resize(120, 20);
      return c;
    }
    case rodzaj::przycisk: {
      auto* b = new QPushButton(QStringLiteral("OK"));
      b->setDefault(true);  // drawn with a frame of its own
      b->resize(80, 24);
      return b;
    }
    case rodzaj::suwak: {
      auto* s = new QScrollBar(Qt::Horizontal);
      s->setRange(0, 10);
      s->resize(120, 16);
      return s;
    }
    case rodzaj::licznik: {
      auto* l = new QSpinBox;
      l->resize(80, 22);
      return l;
    }
    case rodzaj::naglowek: {
      auto* h = new QHeaderView(Qt::Horizontal);
      h->setModel(new QStandardItemModel(1, 2, h));
      h->resize(160, 24);
      return h;
    }
  }
  return nullptr;
}

// A control of kind `r` in the field colour `pole`; on the button face when none.
std::unique_ptr<QWidget> kontrolka(QStyle* styl, rodzaj r, const QColor& pole, bool czynna) {
  std::unique_ptr<QWidget> k(nowa(r));
  k->setStyle(styl);
  if (pole.isValid()) {
    QPalette p = k->palette();
    p.setColor(QPalette::Base, pole);
    p.setColor(QPalette::Button, pole);
    k->setPalette(p);
  }
  k->setEnabled(czynna);
  return k;
}

}  // namespace

class WspolnePalety : public QObject {
  Q_OBJECT

 private slots:
  // Every screen group shown again and again, as over a long day's work: the style's pictures
  // are all made on the first walk over the groups, and later walks find them instead of making
  // more. Pictures keyed by each new widget would pile up in the cache until its limit, and the
  // smallest of them, which the limit does not count, beyond it.
  void rebuiltScreensAddNoPictures() {
    ustaw_wyglad_aplikacji();
    zainstaluj_komunikaty_urzadzenia();
    zarejestruj_ekrany();
    const int limit = QPixmapCache::cacheLimit();
    QPixmapCache::setCacheLimit(1024 * 1024);  // so that every picture stays and counts
    const auto przywroc = qScopeGuard([limit] {
      QPixmapCache::setCacheLimit(limit);
      QPixmapCache::clear();
    });
    QTemporaryDir folder;
    uslugi_skryptowe* skrypt = nullptr;
    auto glowne = otworz_glowne(folder.path(), skrypt);
    na_ekranie_laptopa(*glowne);
    constexpr int KONIEC_KREATORA = 2, PIERWSZA_GRUPA = 4, OSTATNIA_GRUPA = 14;
    glowne->findChild<QAction*>(QStringLiteral("MPK_11"))->trigger();
    glowne->menu_klik(KONIEC_KREATORA);
    const auto obejdz_grupy = [&] {
      for (int g = PIERWSZA_GRUPA; g <= OSTATNIA_GRUPA; ++g) {
        glowne->menu_klik(g);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
      }
    };
    obejdz_grupy();
    const int po_pierwszym = QPixmapCache::totalUsed();
    QVERIFY(po_pierwszym > 0);
    for (int i = 0; i < 10; ++i) obejdz_grupy();
    QCOMPARE(QPixmapCache::totalUsed(), po_pierwszym);
    zamknij_glowne(glowne);
  }

  // Each control is drawn after one of the same kind and colours in the other state, whose
  // palette the style then lends it: it must still show its own state.
  void controlLooksAsThePlainStyleDrawsIt_data() {
    QTest::addColumn<int>("r");
    QTest::addColumn<QColor>("pole");
    QTest::addColumn<bool>("czynna");
    const std::pair<const char*, rodzaj> rodzaje[] = {{"list", rodzaj::lista},
                                                      {"button", rodzaj::przycisk},
                                                      {"scroll bar", rodzaj::suwak},
                                                      {"spin box", rodzaj::licznik},
                                                      {"heading", rodzaj::naglowek}};
    for (const auto& k : rodzaje) {
      const auto wiersz = [&](const char* przypadek) -> QTestData& {
        return QTest::addRow("%s, %s", k.first, przypadek) << int(k.second);
      };
      wiersz("white field") << QColor(Qt::white) << true;
      wiersz("button face field") << QColor(0xEF, 0xEF, 0xEF) << true;
      wiersz("disabled, white field") << QColor(Qt::white) << false;
      wiersz("style's own palette") << QColor() << true;
      wiersz("disabled, style's own palette") << QColor() << false;
    }
  }
  void controlLooksAsThePlainStyleDrawsIt() {
    QFETCH(int, r);
    QFETCH(QColor, pole);
    QFETCH(bool, czynna);
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    styl_wspolnych_palet styl(QStyleFactory::create(QStringLiteral("Fusion")));
    const auto pierwsza = kontrolka(&styl, rodzaj(r), pole, !czynna);
    pierwsza->grab();
    const auto wspolna = kontrolka(&styl, rodzaj(r), pole, czynna);
    const auto zwykla = kontrolka(fusion.get(), rodzaj(r), pole, czynna);
    QCOMPARE(wspolna->grab().toImage(), zwykla->grab().toImage());
  }

  void equalListsShareOnePalette() {
    styl_wspolnych_palet styl(QStyleFactory::create(QStringLiteral("Fusion")));
    const auto a = kontrolka(&styl, rodzaj::lista, Qt::white, true);
    const auto b = kontrolka(&styl, rodzaj::lista, Qt::white, true);
    const auto inna = kontrolka(&styl, rodzaj::lista, QColor(0xEF, 0xEF, 0xEF), true);
    QVERIFY(a->palette().cacheKey() != b->palette().cacheKey());
    const qint64 klucz = styl.wspolna(a->palette()).cacheKey();
    QCOMPARE(styl.wspolna(b->palette()).cacheKey(), klucz);
    QVERIFY(styl.wspolna(inna->palette()).cacheKey() != klucz);
  }
};

QTEST_MAIN(WspolnePalety)
#include "wspolne_palety_test.moc"
