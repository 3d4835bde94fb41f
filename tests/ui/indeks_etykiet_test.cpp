// The index of a screen's labels answers a companion's name only where a search of the screen
// would find that very label, and otherwise leaves the search to the caller.
#include <QLabel>
#include <QtTest>
#include <memory>
#include <optional>

#include "binding/indeks_etykiet.h"

namespace {

// Each row of the table expects one of three outcomes. ta means a label was answered and it is the
// one findChild finds. zadna means an answer was given and it is null. nie_wie means there is no
// answer at all (std::nullopt), so the caller must search the screen itself.
enum class odpowiedz { ta, zadna, nie_wie };

}  // namespace

// The enum has to be registered with Qt's meta-type system before QTest::addColumn and QFETCH can
// carry it as a column type.
Q_DECLARE_METATYPE(odpowiedz)

class IndeksEtykiet : public QObject {
  Q_OBJECT

 private slots:
  void answersOnlyWhatASearchWouldFind_data() {
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<bool>("w_zakresie");
    QTest::addColumn<bool>("podramka");  // a sub-screen made after the first look-up
    QTest::addColumn<odpowiedz>("oczekiwana");
    QTest::newRow("the only label of the name") << "cl_jedyna" << true << false << odpowiedz::ta;
    QTest::newRow("no label of the name") << "cl_brak" << true << false << odpowiedz::zadna;
    QTest::newRow("two labels of the name") << "cl_dwie" << true << false << odpowiedz::nie_wie;
    // The label was named cl_dawna when the first look-up indexed the screen and is renamed to
    // cl_inna afterwards, so the index's entry for the old name must not be answered.
    QTest::newRow("renamed since indexed") << "cl_dawna" << true << false << odpowiedz::nie_wie;
    // The index is invalidated before cl_nowa is added to the container, so the next look-up must
    // see the new label.
    QTest::newRow("made after a sub-screen came") << "cl_nowa" << true << true << odpowiedz::ta;
    // No zakres_indeksu_etykiet exists here, so even a name that occurs exactly once gets no
    // answer.
    QTest::newRow("outside the scope") << "cl_jedyna" << false << false << odpowiedz::nie_wie;
  }
  void answersOnlyWhatASearchWouldFind() {
    QFETCH(QString, nazwa);
    QFETCH(bool, w_zakresie);
    QFETCH(bool, podramka);
    QFETCH(odpowiedz, oczekiwana);

    QWidget ekran;
    auto* pojemnik = new QWidget(&ekran);
    auto etykieta = [](QWidget* rodzic, const QString& n) {
      auto* l = new QLabel(rodzic);
      l->setObjectName(n);
      return l;
    };
    // The tree holds cl_jedyna once, inside the container. cl_dwie appears twice, at two depths
    // (one directly on the screen, one in the container). cl_dawna gets renamed later.
    etykieta(pojemnik, QStringLiteral("cl_jedyna"));
    etykieta(&ekran, QStringLiteral("cl_dwie"));
    etykieta(pojemnik, QStringLiteral("cl_dwie"));
    QLabel* dawna = etykieta(pojemnik, QStringLiteral("cl_dawna"));

    // The scope object lives until the test returns, so both look-ups fall inside it when it is
    // emplaced.
    std::optional<zakres_indeksu_etykiet> zakres;
    if (w_zakresie) zakres.emplace();
    // The first look-up indexes the screen as it is now.
    (void)jedyna_etykieta(&ekran, QStringLiteral("cl_jedyna"));
    // The rename happens after the index was built, which is what makes the "renamed since
    // indexed" row stale.
    dawna->setObjectName(QStringLiteral("cl_inna"));
    if (podramka) {
      uniewaznij_indeks_etykiet();
      etykieta(pojemnik, QStringLiteral("cl_nowa"));
    }

    const std::optional<QLabel*> wynik = jedyna_etykieta(&ekran, nazwa);
    switch (oczekiwana) {
      case odpowiedz::ta:
        QVERIFY(wynik && *wynik);
        // The answer must agree with findChild, the search the index stands in for.
        QCOMPARE(*wynik, ekran.findChild<QLabel*>(nazwa));
        break;
      case odpowiedz::zadna:
        QVERIFY(wynik);
        QCOMPARE(*wynik, nullptr);
        break;
      case odpowiedz::nie_wie:
        QVERIFY(!wynik);
        break;
    }
  }
};

QTEST_MAIN(IndeksEtykiet)
#include "indeks_etykiet_test.moc"
