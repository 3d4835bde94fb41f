// The named ids of the program's texts: each id's comment is the English text of its number, and
// no source makes an id out of anything but a named one.
#include <QDirIterator>
#include <QRegularExpression>
#include <QtTest>
#include <map>

#include "teksty/teksty_programu.h"

namespace {

const QString ZRODLA = QStringLiteral(ZRODLA_PROGRAMU);
const QString NAGLOWEK = QStringLiteral("app/teksty/id_tekstow_programu.h");

QStringList linie_pliku(const QString& sciezka) {
  QFile plik(sciezka);
  if (!plik.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(plik.readAll()).split(u'\n');
}

// The English file's texts by number, as written there: in quotes, escapes kept.
std::map<int, QString> teksty_angielskie() {
  static const QRegularExpression wpis(QStringLiteral(R"(^(\d+):\s*(".*")$)"));
  std::map<int, QString> t;
  for (const auto& l : linie_pliku(ZRODLA + QStringLiteral("/app/teksty/ui_en.txt")))
    if (const auto m = wpis.match(l.trimmed()); m.hasMatch())
      t[m.captured(1).toInt()] = m.captured(2);
  return t;
}

struct id_z_naglowka {
  QString nazwa;
  int numer = -1;
  QString komentarz;
};

// An id's comment stands after it on its line or, when too long for that, on the lines right above
// it, wrapped at blanks.
std::vector<id_z_naglowka> ids_naglowka() {
  static const QRegularExpression komentarz(QStringLiteral(R"(^\s*// ?(.*)$)"));
  static const QRegularExpression wpis(
      QStringLiteral(R"(^\s*(UI_\w+)\s*=\s*(\d+)\s*,\s*(?://\s*(.*))?$)"));
  std::vector<id_z_naglowka> ids;
  QStringList nad;
  for (const auto& l : linie_pliku(ZRODLA + u'/' + NAGLOWEK)) {
    if (const auto m = komentarz.match(l); m.hasMatch()) {
      nad << m.captured(1);
      continue;
    }
    if (const auto m = wpis.match(l); m.hasMatch()) {
      const QString obok = m.captured(3).trimmed();
      ids.push_back({m.captured(1), m.captured(2).toInt(), obok.isEmpty() ? nad.join(u' ') : obok});
    }
    nad.clear();
  }
  return ids;
}

// A text in quotes at the start of a comment; what follows the closing quote tells the reader more.
QString cytat(const QString& komentarz) {
  const auto koniec = komentarz.lastIndexOf(u'"');
  return komentarz.startsWith(u'"') && koniec > 0 ? komentarz.first(koniec + 1) : QString();
}

// The code of a source without its line comments, which may show an id any way they like.
QString kod(const QString& sciezka) {
  QStringList wynik;
  for (auto l : linie_pliku(sciezka)) {
    if (const auto k = l.indexOf(QLatin1String("//")); k >= 0) l.truncate(k);
    wynik << l;
  }
  return wynik.join(u'\n');
}

// Every conversion to an id (functional, braced, static_cast or C-style) that does not start from
// a named id: a number, or a variable that may hold any number, where a name belongs. A C-style
// cast is told from a parameter or a macro's argument by what stands around it: no name before
// its parenthesis, an operand after it on the same line.
QStringList ids_z_liczb(const QString& zrodlo) {
  static const QRegularExpression konwersja(QStringLiteral(
      R"((?:\bid_tekstu_programu\s*[({]|\bstatic_cast\s*<\s*id_tekstu_programu\s*>\s*\()\s*)"
      R"((?!UI_)\S)"));
  static const QRegularExpression rzutowanie(QStringLiteral(
      R"((?<!\w)\(\s*id_tekstu_programu\s*\)[ \t(]*(?!UI_|const\b|noexcept\b|override\b|final\b)[\w-])"));
  QStringList znalezione;
  for (const auto* wzor : {&konwersja, &rzutowanie})
    for (auto it = wzor->globalMatch(zrodlo); it.hasNext();) {
      const auto poczatek = it.next().capturedStart();
      const auto wiersz = zrodlo.left(poczatek).count(u'\n');
      znalezione << QStringLiteral("%1: %2")
                        .arg(wiersz + 1)
                        .arg(zrodlo.section(u'\n', int(wiersz), int(wiersz)).trimmed());
    }
  return znalezione;
}

}  // namespace

class IdTekstowProgramu : public QObject {
  Q_OBJECT
 private slots:
  void komentarzeToTekstyAngielskie() {
    const auto en = teksty_angielskie();
    QCOMPARE(int(en.size()), LICZBA_TEKSTOW_PROGRAMU);
    std::map<int, QString> nazwy;
    for (const auto& id : ids_naglowka()) {
      QVERIFY2(nazwy.emplace(id.numer, id.nazwa).second,
               qPrintable(id.nazwa + QStringLiteral(" repeats the number of ") + nazwy[id.numer]));
      const auto tekst = en.find(id.numer);
      QVERIFY2(tekst != en.end(), qPrintable(id.nazwa + QStringLiteral(": no such text")));
      QCOMPARE(cytat(id.komentarz), tekst->second);
    }
    // Every text has its name.
    QCOMPARE(int(nazwy.size()), LICZBA_TEKSTOW_PROGRAMU);
  }

  void regulaRozpoznajeIdZLiczby_data() {
    QTest::addColumn<QString>("kod");
    QTest::addColumn<bool>("z_liczby");
    QTest::newRow("named") << "t[UI_MENU_PLIK]" << false;
    QTest::newRow("from a name") << "id_tekstu_programu(UI_S42_WE1 + (we - 1))" << false;
    QTest::newRow("static_cast from a name")
        << "static_cast<id_tekstu_programu>(UI_MENU_PLIK + n)" << false;
    QTest::newRow("declarations")
        << "void f(id_tekstu_programu) const;\n"
           "id_tekstu_programu id{};\nstd::array<id_tekstu_programu, 3> a;"
        << false;
    QTest::newRow("unnamed parameters") << "const QString& operator[](id_tekstu_programu) const;\n"
                                           "void g(std::vector<int>(id_tekstu_programu)) override;"
                                        << false;
    QTest::newRow("macro argument")
        << "Q_DECLARE_METATYPE(id_tekstu_programu)\nnamespace {" << false;
    QTest::newRow("in a comment") << "x = 1;  // not id_tekstu_programu(3)" << false;
    QTest::newRow("functional") << "t[id_tekstu_programu(3)]" << true;
    QTest::newRow("functional, blanks") << "id_tekstu_programu ( 21 + n )" << true;
    QTest::newRow("braced") << "id_tekstu_programu{106}" << true;
    QTest::newRow("empty braces") << "t[id_tekstu_programu{}]" << true;
    QTest::newRow("from a variable") << "id_tekstu_programu(n)" << true;
    QTest::newRow("static_cast") << "static_cast<id_tekstu_programu>(79)" << true;
    QTest::newRow("C-style") << "t[(id_tekstu_programu)79]" << true;
    QTest::newRow("C-style, parenthesised") << "t[(id_tekstu_programu)(n + 1)]" << true;
  }
  void regulaRozpoznajeIdZLiczby() {
    QFETCH(QString, kod);
    QFETCH(bool, z_liczby);
    QTemporaryFile plik;
    QVERIFY(plik.open());
    plik.write(kod.toUtf8());
    plik.close();
    QCOMPARE(!ids_z_liczb(::kod(plik.fileName())).isEmpty(), z_liczby);
  }

  // A bare number does not compile as an index of a language's row, so this is the one way left
  // to reach a text by its number.
  void zadneIdZLiczbyPozaNaglowkiem() {
    QStringList przejrzane, bledy;
    for (const char* folder : {"app", "screens", "tests"}) {
      QDirIterator it(ZRODLA + u'/' + QLatin1String(folder), {"*.h", "*.cpp"}, QDir::Files,
                      QDirIterator::Subdirectories);
      while (it.hasNext()) {
        const QString sciezka = it.next();
        const QString wzgledna = QDir(ZRODLA).relativeFilePath(sciezka);
        if (wzgledna == NAGLOWEK ||
            wzgledna == QLatin1String("tests/ui/id_tekstow_programu_test.cpp"))
          continue;
        przejrzane << wzgledna;
        for (const auto& z : ids_z_liczb(kod(sciezka)))
          bledy << wzgledna + QStringLiteral(": ") + z;
      }
    }
    QVERIFY(przejrzane.contains(QStringLiteral("app/Ujezykwersje.cpp")));
    QVERIFY2(bledy.isEmpty(), qPrintable(bledy.join(u'\n')));
  }
};

QTEST_GUILESS_MAIN(IdTekstowProgramu)
#include "id_tekstow_programu_test.moc"
