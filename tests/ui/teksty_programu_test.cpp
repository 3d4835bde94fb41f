// The UI text table: every text in every language, with the shape the windows rely on.
#include <QtTest>

#include "teksty/teksty_programu.h"

namespace {

const char* const JEZYKI[LICZBA_JEZYKOW_PROGRAMU] = {"pl", "en", "fr", "de", "es", "pt"};

// The line breaks of a text in order: "rn" for CR LF, "n" for a lone LF, "r" for a lone CR.
QStringList podzialy(const QString& t) {
  QStringList wynik;
  for (qsizetype i = 0; i < t.size(); ++i) {
    if (t[i] == u'\r' && i + 1 < t.size() && t[i + 1] == u'\n') {
      wynik << QStringLiteral("rn");
      ++i;
    } else if (t[i] == u'\n') {
      wynik << QStringLiteral("n");
    } else if (t[i] == u'\r') {
      wynik << QStringLiteral("r");
    }
  }
  return wynik;
}

QSet<QString> rodzaje(const QStringList& l) {
  return {l.begin(), l.end()};
}

}  // namespace

class TekstyProgramu : public QObject {
  Q_OBJECT
 private slots:
  void kazdyTekstJestWKazdymJezyku() {
    const QString* en = teksty_programu(1);
    for (int j = 0; j < LICZBA_JEZYKOW_PROGRAMU; ++j)
      for (int id = 0; id < LICZBA_TEKSTOW_PROGRAMU; ++id)
        if (!en[id].isEmpty())
          QVERIFY2(!teksty_programu(j)[id].isEmpty(),
                   qPrintable(QStringLiteral("%1 %2").arg(JEZYKI[j]).arg(id)));
  }

  // The windows lay texts out by their line breaks, leading and trailing blanks (a heading's
  // blanks keep the frame line clear beside it) and accelerator marks: a translation keeps those
  // of the English text. The number of lines follows the English or the Polish text, which the
  // two given languages already differ in.
  void tlumaczeniaZachowujaKsztalt() {
    const QString* en = teksty_programu(1);
    const QString* pl = teksty_programu(0);
    for (int j = 0; j < LICZBA_JEZYKOW_PROGRAMU; ++j) {
      for (int id = 0; id < LICZBA_TEKSTOW_PROGRAMU; ++id) {
        const QString& t = teksty_programu(j)[id];
        const auto gdzie = QStringLiteral("%1 %2: \"%3\"").arg(JEZYKI[j]).arg(id).arg(t);
        const auto p = podzialy(t);
        QVERIFY2(rodzaje(p) == rodzaje(podzialy(en[id])), qPrintable(gdzie));
        QVERIFY2(p.size() == podzialy(en[id]).size() || p.size() == podzialy(pl[id]).size(),
                 qPrintable(gdzie));
        QVERIFY2(t.endsWith(u'\n') == en[id].endsWith(u'\n'), qPrintable(gdzie));
        QVERIFY2(t.startsWith(u' ') == en[id].startsWith(u' '), qPrintable(gdzie));
        QVERIFY2(t.endsWith(u' ') == en[id].endsWith(u' '), qPrintable(gdzie));
        // Captions of menus, tool bars and buttons, where "&" marks an accelerator.
        if (id >= 14 && id <= 78) QVERIFY2(t.count(u'&') == en[id].count(u'&'), qPrintable(gdzie));
      }
    }
  }

  void zapisDanychRozwijaSie_data() {
    QTest::addColumn<int>("jezyk");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("CR LF") << 1 << 0
                           << QStringLiteral(
                                  "Configuration program for\r\nK740 & R740\r\nflow computers\r\n"
                                  "for steam, liquids and gases.");
    QTest::newRow("LF") << 1 << 3
                        << QStringLiteral("Settings file wasn't saved.\nSave it to file?");
    QTest::newRow("blanks kept") << 1 << 79 << QStringLiteral(" MAIN APPLICATIONS ");
    QTest::newRow("UTF-8") << 0 << 41 << QStringLiteral("ZAKOŃCZ");
    QTest::newRow("last id") << 5 << 153 << QStringLiteral("ALTERAR PALAVRA-PASSE WEB");
  }
  void zapisDanychRozwijaSie() {
    QFETCH(int, jezyk);
    QFETCH(int, id);
    QFETCH(QString, tekst);
    QCOMPARE(teksty_programu(jezyk)[id], tekst);
  }

  void jezykSpozaTabeliToAngielski() {
    QCOMPARE(teksty_programu(-1), teksty_programu(1));
    QCOMPARE(teksty_programu(LICZBA_JEZYKOW_PROGRAMU), teksty_programu(1));
  }
};

QTEST_GUILESS_MAIN(TekstyProgramu)
#include "teksty_programu_test.moc"
