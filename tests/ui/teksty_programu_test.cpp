// The UI text table: every text in every language, with the shape the windows rely on.
#include <QtTest>

#include "teksty/teksty_programu.h"

Q_DECLARE_METATYPE(id_tekstu_programu)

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

const auto WSZYSTKIE = [] {
  std::array<id_tekstu_programu, LICZBA_TEKSTOW_PROGRAMU> w{};
  for (int n = 0; n < LICZBA_TEKSTOW_PROGRAMU; ++n)
    w[std::size_t(n)] = id_tekstu_programu(UI_O_PROGRAMIE + n);
  return w;
}();

}  // namespace

class TekstyProgramu : public QObject {
  Q_OBJECT
 private slots:
  void kazdyTekstJestWKazdymJezyku() {
    const auto en = teksty_programu(1);
    for (int j = 0; j < LICZBA_JEZYKOW_PROGRAMU; ++j)
      for (const auto id : WSZYSTKIE)
        if (!en[id].isEmpty())
          QVERIFY2(!teksty_programu(j)[id].isEmpty(),
                   qPrintable(QStringLiteral("%1 %2").arg(JEZYKI[j]).arg(id)));
  }

  // The windows lay texts out by their line breaks, leading and trailing blanks (a heading's
  // blanks keep the frame line clear beside it) and accelerator marks: a translation keeps those
  // of the English text. The number of lines follows the English or the Polish text, which the
  // two given languages already differ in.
  void tlumaczeniaZachowujaKsztalt() {
    const auto en = teksty_programu(1);
    const auto pl = teksty_programu(0);
    for (int j = 0; j < LICZBA_JEZYKOW_PROGRAMU; ++j) {
      for (const auto id : WSZYSTKIE) {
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
        if (id >= UI_MENU_PLIK && id <= UI_PALIWO_PLIKU_ANULUJ)
          QVERIFY2(t.count(u'&') == en[id].count(u'&'), qPrintable(gdzie));
      }
    }
  }

  void zapisDanychRozwijaSie_data() {
    QTest::addColumn<int>("jezyk");
    QTest::addColumn<id_tekstu_programu>("id");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("CR LF") << 1 << UI_O_PROGRAMIE
                           << QStringLiteral(
                                  "Configuration program for\r\nK740 & R740\r\nflow computers\r\n"
                                  "for steam, liquids and gases.");
    QTest::newRow("LF") << 1 << UI_NIEZAPISANE_ZAPISAC
                        << QStringLiteral("Settings file wasn't saved.\nSave it to file?");
    QTest::newRow("blanks kept") << 1 << UI_S20_APLIKACJE_GLOWNE
                                 << QStringLiteral(" MAIN APPLICATIONS ");
    QTest::newRow("UTF-8") << 0 << UI_ZAKONCZ << QStringLiteral("ZAKOŃCZ");
    QTest::newRow("last id") << 5 << UI_S63_HASLO_WWW
                             << QStringLiteral("ALTERAR PALAVRA-PASSE WEB");
  }
  void zapisDanychRozwijaSie() {
    QFETCH(int, jezyk);
    QFETCH(id_tekstu_programu, id);
    QFETCH(QString, tekst);
    QCOMPARE(teksty_programu(jezyk)[id], tekst);
  }

  void jezykSpozaTabeliToAngielski() {
    QVERIFY(teksty_programu(-1) == teksty_programu(1));
    QVERIFY(teksty_programu(LICZBA_JEZYKOW_PROGRAMU) == teksty_programu(1));
    QVERIFY(teksty_programu(0) != teksty_programu(1));
  }
};

QTEST_GUILESS_MAIN(TekstyProgramu)
#include "teksty_programu_test.moc"
