// The wheel over a combo box in a scrolled screen: one the pointer only passes over keeps its item
// and leaves the focus where it was, the event going on to the scrolling area beneath; one the
// user is working in steps to the next item.
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QtTest>

#include "platform/kolko_myszy.h"

class KolkoMyszy : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { zainstaluj_kolko_przewijajace(); }

  void kolkoNadListaRozwijana_data() {
    QTest::addColumn<bool>("z_fokusem");
    QTest::addColumn<int>("pozycja");
    QTest::addColumn<bool>("przyjete");
    QTest::newRow("passed over") << false << 0 << false;
    QTest::newRow("worked in") << true << 1 << true;
  }
  void kolkoNadListaRozwijana() {
    QFETCH(bool, z_fokusem);
    QFETCH(int, pozycja);
    QFETCH(bool, przyjete);
    QScrollArea obszar;
    auto* tresc = new QWidget;
    tresc->setMinimumHeight(2000);
    auto* uklad = new QVBoxLayout(tresc);
    auto* pole = new QLineEdit;
    auto* lista = new QComboBox;
    lista->addItems({QStringLiteral("1500 ms"), QStringLiteral("2000 ms")});
    uklad->addWidget(pole);
    uklad->addWidget(lista);
    uklad->addStretch();
    obszar.setWidget(tresc);
    obszar.resize(300, 200);
    obszar.show();
    QVERIFY(QTest::qWaitForWindowActive(&obszar));
    (z_fokusem ? static_cast<QWidget*>(lista) : pole)->setFocus();
    QTRY_VERIFY((z_fokusem ? static_cast<QWidget*>(lista) : pole)->hasFocus());

    const QPointF srodek = QRectF(lista->rect()).center();
    QWheelEvent kolko(srodek, lista->mapToGlobal(srodek), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(lista, &kolko);

    QCOMPARE(lista->currentIndex(), pozycja);
    QCOMPARE(kolko.isAccepted(), przyjete);
    QCOMPARE(lista->hasFocus(), z_fokusem);
  }
};

QTEST_MAIN(KolkoMyszy)
#include "kolko_myszy_test.moc"
