// The main window starts, shows and closes cleanly, and its navigation commands come after what
// the user typed.
#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QToolBar>
#include <QtTest>
#include <cstdlib>
#include <string>

#include "glowne_testowe.h"
#include "platform/konfiguracja.h"
#include "platform/uslugi_skryptowe.h"
#include "ramka/ramka_sekcji.h"
#include "sett_skryptowy.h"
#include "uMain.h"

namespace {

constexpr int SEKCJA = 54;
constexpr std::uint32_t WARTOSC = 0x36000030, WARTOSC_PODEKRANU = 0x36000031;

// A set that keeps, in one list and in their order, the texts typed into it and the commands it
// got.
class sett_kolejnosc : public sett_skryptowy {
 public:
  std::vector<std::string> slad;

  std::uint8_t wpisz(std::uint32_t adres, const std::string& tekst, int dlugosc,
                     int poczatek) override {
    slad.push_back("typed " + tekst);
    return sett_skryptowy::wpisz(adres, tekst, dlugosc, poczatek);
  }
  std::uint8_t komenda(std::uint8_t kod) override {
    slad.push_back("command " + std::to_string(kod));
    return sett_skryptowy::komenda(kod);
  }
};

// A screen with a value edit and, as the inputs screen has, a screen of its own inside it with
// another value edit.
class ramka_z_edycja : public ramka_sekcji {
  Q_OBJECT
 public:
  ramka_z_edycja(TfrChild* w, sett* u, std::uint32_t adres, const QString& nazwa)
      : ramka_sekcji(w, u) {
    setObjectName(nazwa);
    resize(300, 200);
    edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("ee_%1e").arg(adres, 8, 16, QLatin1Char('0')));
    zaloz({});
  }
  QLineEdit* edit;
};

}  // namespace

class OknoGlowne : public QObject {
  Q_OBJECT
  QTemporaryDir folder;

 private slots:
  void initTestCase() {
    zarejestruj_ramke(SEKCJA, [](TfrChild* w, QWidget*, sett* u) -> QWidget* {
      auto* ekran = new ramka_z_edycja(w, u, WARTOSC, QStringLiteral("fr_sekcja_54"));
      auto* pod = new ramka_z_edycja(w, u, WARTOSC_PODEKRANU, QStringLiteral("fr_sekcja_54_pod"));
      pod->setParent(ekran);
      pod->move(0, 40);
      pod->show();
      return ekran;
    });
  }

  // The language dialog the window opens first is answered OK by the scripted services.
  void init() {
    ustaw_plik_konfiguracji(folder.filePath(QStringLiteral("740.cfg")));
    uslugi_skryptowe::zainstaluj().dialog_konczy(QDialog::Accepted);
  }

  void startsShowsAndCloses() {
    TfrMain okno;
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    QVERIFY(okno.obszar() != nullptr);
    QCOMPARE(okno.obszar()->subWindowList().size(), 0);
    QVERIFY(okno.close());
  }

  // Undo and redo never look like going back and forward: neither like those buttons nor like
  // the plain arrows those commands conventionally show.
  void undoAndRedoDoNotLookLikeBackAndForward() {
    TfrMain okno;
    auto obraz = [](const QIcon& ikona) {
      return ikona.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    auto przycisk = [&](const char* nazwa) {
      QAction* a = okno.findChild<QAction*>(QLatin1String(nazwa));
      return a ? obraz(a->icon()) : QImage();
    };
    const QImage cofnij = przycisk("TB1_0"), ponow = przycisk("TB1_1");
    QVERIFY(!cofnij.isNull() && !ponow.isNull());
    QVERIFY(cofnij != ponow);
    for (const QImage& strzalka : {przycisk("TB1_2"), przycisk("TB1_3"),
                                   obraz(okno.style()->standardIcon(QStyle::SP_ArrowBack)),
                                   obraz(okno.style()->standardIcon(QStyle::SP_ArrowForward))}) {
      QVERIFY(cofnij != strzalka);
      QVERIFY(ponow != strzalka);
    }
  }

  // On a doubled screen each tool-bar picture is drawn at twice the size, not enlarged into a
  // blur, and is the same picture as at the normal size.
  void toolBarPicturesAreDrawnForDoubledScreen() {
    TfrMain okno;
    auto* pasek = okno.findChild<QToolBar*>(QStringLiteral("TBR_zestaw_1"));
    QVERIFY(pasek);
    const QSize bok = pasek->iconSize();
    int obrazy = 0;
    for (const QAction* a : pasek->actions()) {
      if (a->icon().isNull()) continue;
      ++obrazy;
      const QPixmap duzy = a->icon().pixmap(bok, 2.0);
      QVERIFY2(duzy.size() == bok * 2, qPrintable(a->objectName()));
      QCOMPARE(duzy.devicePixelRatio(), 2.0);
      const QImage pomniejszony = duzy.toImage()
                                      .scaled(bok, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                      .convertToFormat(QImage::Format_ARGB32);
      const QImage maly =
          a->icon().pixmap(bok, 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
      QCOMPARE(maly.size(), bok);
      long roznica = 0;
      for (int y = 0; y < bok.height(); ++y)
        for (int x = 0; x < bok.width(); ++x) {
          const QRgb d = pomniejszony.pixel(x, y), m = maly.pixel(x, y);
          roznica += std::abs(qRed(d) - qRed(m)) + std::abs(qGreen(d) - qGreen(m)) +
                     std::abs(qBlue(d) - qBlue(m)) + std::abs(qAlpha(d) - qAlpha(m));
        }
      // Edges and letters fall on other pixels at either size; a different or shifted picture
      // differs by far more.
      QVERIFY2(roznica < 4L * 255 * bok.width() * bok.height() / 20,
               qPrintable(QStringLiteral("%1: %2").arg(a->objectName()).arg(roznica)));
    }
    QCOMPARE(obrazy, 15);
  }

  // What is typed into the focused edit reaches the set before any navigation command, from the
  // tool bar or the go-to menu, and from a screen inside a screen too. Only the focused edit
  // counts: another one's unconfirmed text is not sent.
  void typedTextGoesBeforeTheCommand_data() {
    QTest::addColumn<QString>("polecenie");
    QTest::addColumn<bool>("w_podekranie");
    QTest::addColumn<int>("kod");
    QTest::newRow("undo") << "TB1_0" << false << 0;
    QTest::newRow("redo") << "TB1_1" << false << 1;
    QTest::newRow("back") << "TB1_2" << false << 2;
    QTest::newRow("forward") << "TB1_3" << false << 3;
    QTest::newRow("group button") << "TB1_5" << false << 5;
    QTest::newRow("go-to item") << "MPD_14" << false << 14;
    QTest::newRow("inner screen, undo") << "TB1_0" << true << 0;
    QTest::newRow("inner screen, group button") << "TB1_9" << true << 9;
  }
  void typedTextGoesBeforeTheCommand() {
    QFETCH(QString, polecenie);
    QFETCH(bool, w_podekranie);
    QFETCH(int, kod);
    uslugi_skryptowe* skrypt = nullptr;
    auto glowne = otworz_glowne(folder.path(), skrypt);
    auto model = std::make_unique<sett_kolejnosc>();
    sett_kolejnosc* m = model.get();
    m->sekcje = {SEKCJA};
    for (std::uint32_t adres : {WARTOSC, WARTOSC_PODEKRANU})
      m->elementy[adres] = {.flagi = FLAGA_WIDOCZNY | FLAGA_AKTYWNY | FLAGA_EDYTOWALNY};
    TfrChild* okno = okno_w_obszarze(*glowne, std::move(model));
    glowne->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(glowne.get()));

    QCOMPARE(okno->ramki.size(), std::size_t(1));
    auto* ekran = qobject_cast<ramka_z_edycja*>(okno->ramki[0]);
    auto* pod = ekran->findChild<ramka_z_edycja*>();
    QVERIFY(ekran && pod);
    QLineEdit* pisany = w_podekranie ? pod->edit : ekran->edit;
    QLineEdit* inny = w_podekranie ? ekran->edit : pod->edit;
    inny->setText(QStringLiteral("7"));
    pisany->setFocus();
    QVERIFY(pisany->hasFocus());
    QTest::keyClicks(pisany, QStringLiteral("42"));
    QVERIFY(m->slad.empty());

    glowne->findChild<QAction*>(polecenie)->trigger();
    QCOMPARE(m->slad, (std::vector<std::string>{"typed 42", "command " + std::to_string(kod)}));
    zamknij_glowne(glowne);
  }
};

QTEST_MAIN(OknoGlowne)
#include "okno_glowne_test.moc"
