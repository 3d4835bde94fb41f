// The pictures the program draws itself, none of which the device describes: the fuel pictures of
// R740 sets, the plant schematic, and the undo and redo arrows shown where the desktop theme has
// none. Each is compared with its stored picture in tests/data/obrazy, so that a change is a
// decision a reviewer can look at. On a difference the drawn picture is written beside the
// stored one as <name>.actual.png; with the environment variable OBRAZY_ZAPISZ=1 the pictures
// are stored instead.
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QtTest>
#include <cstdlib>

#include "ikony_paska.h"
#include "obraz_paliwa.h"

namespace {

// The caption band along a fuel picture's bottom edge is written in the machine's fonts; the
// drawing above it is compared.
constexpr int PASEK_PODPISU = 24;
// Antialiasing may round a shade differently on another processor; what a drawing loses or
// gains differs by far more.
constexpr int TOLERANCJA = 8;

QString plik_wzoru(const QString& nazwa) {
  return QDir(QStringLiteral(TEST_DATA_DIR "/obrazy")).filePath(nazwa + QStringLiteral(".png"));
}

bool zapisywac() {
  const char* z = std::getenv("OBRAZY_ZAPISZ");
  return z && *z && QByteArray(z) != "0";
}

// The drawing is the same in every language: English.
QImage scena_paliwa(int paliwo) {
  return obraz_paliwa(paliwo, 1).toImage().copy(0, 0, SZEROKOSC_OBRAZU_PALIWA,
                                                WYSOKOSC_OBRAZU_PALIWA - PASEK_PODPISU);
}

QImage ikona(const QIcon& i, int bok) {
  return i.pixmap(QSize(bok, bok), 1.0).toImage();
}

bool rozne(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) > TOLERANCJA || std::abs(qGreen(a) - qGreen(b)) > TOLERANCJA ||
         std::abs(qBlue(a) - qBlue(b)) > TOLERANCJA || std::abs(qAlpha(a) - qAlpha(b)) > TOLERANCJA;
}

}  // namespace

class ObrazyWzorcowe : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    // No theme to look in: the program's own pictures stand in, as on a desktop without one.
    QIcon::setThemeSearchPaths({});
    QIcon::setFallbackSearchPaths({});
    QIcon::setThemeName(QStringLiteral("bez-motywu"));
    QVERIFY(QIcon::fromTheme(QStringLiteral("edit-undo")).isNull());
  }

  void obrazJakZapisany_data() {
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QImage>("obraz");
    QTest::newRow("gas") << "paliwo_gaz" << scena_paliwa(2);
    QTest::newRow("fuel oil") << "paliwo_olej" << scena_paliwa(3);
    QTest::newRow("coal") << "paliwo_wegiel" << scena_paliwa(4);
    QTest::newRow("plant schematic") << "schemat_kotlowni" << schemat_kotlowni().toImage();
    QTest::newRow("undo") << "cofnij_32" << ikona(ikona_cofania(false), 32);
    QTest::newRow("redo") << "ponow_32" << ikona(ikona_cofania(true), 32);
    QTest::newRow("undo, doubled screen") << "cofnij_64" << ikona(ikona_cofania(false), 64);
    QTest::newRow("redo, doubled screen") << "ponow_64" << ikona(ikona_cofania(true), 64);
  }
  void obrazJakZapisany() {
    QFETCH(QString, nazwa);
    QFETCH(QImage, obraz);
    const QString wzor = plik_wzoru(nazwa);
    const QString obok = QDir(QFileInfo(wzor).path()).filePath(nazwa + ".actual.png");
    const QImage narysowany = obraz.convertToFormat(QImage::Format_ARGB32);
    if (zapisywac()) {
      QVERIFY(narysowany.save(wzor));
      QFile::remove(obok);
      return;
    }
    const QImage zapisany = QImage(wzor).convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!zapisany.isNull(), qPrintable("no stored picture " + wzor));
    int roznych = 0;
    QPoint pierwszy;
    if (zapisany.size() == narysowany.size())
      for (int y = 0; y < zapisany.height(); ++y)
        for (int x = 0; x < zapisany.width(); ++x)
          if (rozne(zapisany.pixel(x, y), narysowany.pixel(x, y)) && roznych++ == 0)
            pierwszy = QPoint(x, y);
    if (zapisany.size() == narysowany.size() && roznych == 0) {
      QFile::remove(obok);
      return;
    }
    narysowany.save(obok);
    QFAIL(qPrintable(
        QStringLiteral("%1 differs from %2: %3 pixels, the first at (%4, %5); the picture drawn "
                       "is in %6. If the change is meant, copy it over the stored one or run "
                       "with OBRAZY_ZAPISZ=1.")
            .arg(nazwa, wzor)
            .arg(zapisany.size() == narysowany.size() ? QString::number(roznych)
                                                      : QStringLiteral("another size, all"))
            .arg(pierwszy.x())
            .arg(pierwszy.y())
            .arg(obok)));
  }
};

QTEST_MAIN(ObrazyWzorcowe)
#include "obrazy_wzorcowe_test.moc"
