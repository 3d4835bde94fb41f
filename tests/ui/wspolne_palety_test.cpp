// The application's style that lets equal drop-down lists share one cached picture: a list looks
// exactly as the plain style draws it, and lists of equal colours are drawn with one palette.
#include <QComboBox>
#include <QStyleFactory>
#include <QtTest>
#include <memory>

#include "platform/wspolne_palety.h"

namespace {

// A closed list with one item, in the field colour `pole`; on the button face when none.
std::unique_ptr<QComboBox> lista(QStyle* styl, const QColor& pole, bool czynna) {
  auto c = std::make_unique<QComboBox>();
  c->setStyle(styl);
  c->addItem(QStringLiteral("m³/h"));
  c->resize(120, 20);
  if (pole.isValid()) {
    QPalette p = c->palette();
    p.setColor(QPalette::Base, pole);
    p.setColor(QPalette::Button, pole);
    c->setPalette(p);
  }
  c->setEnabled(czynna);
  return c;
}

}  // namespace

class WspolnePalety : public QObject {
  Q_OBJECT

 private slots:
  // Each list is drawn after one of the same colours in the other state, whose palette the style
  // then lends it: it must still show its own state.
  void listLooksAsThePlainStyleDrawsIt_data() {
    QTest::addColumn<QColor>("pole");
    QTest::addColumn<bool>("czynna");
    QTest::newRow("white field") << QColor(Qt::white) << true;
    QTest::newRow("button face field") << QColor(0xEF, 0xEF, 0xEF) << true;
    QTest::newRow("disabled, white field") << QColor(Qt::white) << false;
    QTest::newRow("style's own palette") << QColor() << true;
    QTest::newRow("disabled, style's own palette") << QColor() << false;
  }
  void listLooksAsThePlainStyleDrawsIt() {
    QFETCH(QColor, pole);
    QFETCH(bool, czynna);
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    styl_wspolnych_palet styl(QStyleFactory::create(QStringLiteral("Fusion")));
    const auto pierwsza = lista(&styl, pole, !czynna);
    pierwsza->grab();
    const auto wspolna = lista(&styl, pole, czynna);
    const auto zwykla = lista(fusion.get(), pole, czynna);
    QCOMPARE(wspolna->grab().toImage(), zwykla->grab().toImage());
  }

  void equalListsShareOnePalette() {
    styl_wspolnych_palet styl(QStyleFactory::create(QStringLiteral("Fusion")));
    const auto a = lista(&styl, Qt::white, true);
    const auto b = lista(&styl, Qt::white, true);
    const auto inna = lista(&styl, QColor(0xEF, 0xEF, 0xEF), true);
    QVERIFY(a->palette().cacheKey() != b->palette().cacheKey());
    const qint64 klucz = styl.wspolna(a->palette()).cacheKey();
    QCOMPARE(styl.wspolna(b->palette()).cacheKey(), klucz);
    QVERIFY(styl.wspolna(inna->palette()).cacheKey() != klucz);
  }
};

QTEST_MAIN(WspolnePalety)
#include "wspolne_palety_test.moc"
