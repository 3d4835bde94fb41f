// The measuring-system screens over real sets: the overview of the main systems in a new set's
// wizard, the applications with their value grids, their plant variant in an R740 set tied to a
// fuel, and a system's settings screen for each kind of medium, the system configured through the
// model's wizard as a user answers it. Each is created, bound and refreshed, and an edit on it
// reaches the model and comes back.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <cstring>

#include "binding/Obsluga_kontrolek.h"
#include "glowne_testowe.h"
#include "measuring/u_sekcja_20.h"
#include "measuring/u_sekcja_22.h"
#include "measuring/u_sekcja_22bh.h"
#include "measuring/u_sekcja_24.h"
#include "measuring/u_sekcja_25.h"
#include "measuring/u_sekcja_26.h"
#include "measuring/u_sekcja_27.h"
#include "model/sett.h"
#include "obraz_paliwa.h"
#include "platform/siatka.h"
#include "platform/uslugi_skryptowe.h"
#include "test_glownego_okna.h"
#include "uChild.h"
#include "uMain.h"
#include "uklady_testowe.h"

namespace {

constexpr int R740_METRYCZNY = 8, K740_METRYCZNY = 6;
constexpr int PALIWO_GAZ = 2;

// A control name with the instance byte "II" filled in.
QString instancja(const char* wzor, int i) {
  return QString::fromLatin1(wzor).replace(QStringLiteral("II"), QStringLiteral("0%1").arg(i));
}

}  // namespace

class Sekcja2x : public test_glownego_okna {
  Q_OBJECT
  std::unique_ptr<TfrChild> okno;  // an R740 set of its own

  TfrChild* aktywne() const { return glowne->aktywne(); }
  template <class T>
  T* ekran() const {
    return ekran_aktywnego<T>(*glowne);
  }
  // A settings window over a new set of `typ`, past its wizard, showing the applications.
  TfrChild* okno_aplikacji(int typ, const QString& urzadzenie, int paliwo) {
    okno = std::make_unique<TfrChild>(glowne.get(), paliwo, urzadzenie, nowe_ustawienia(typ));
    okno->ustawienia->komenda(KONIEC_KREATORA);
    okno->ustawienia->komenda(PIERWSZA_GRUPA - 1 + GRUPA_APLIKACJI);
    okno->resize(1300, 700);
    okno->show();
    okno->pokaz_ramki();
    return okno.get();
  }
  template <class T>
  static T* w_oknie(TfrChild* w) {
    for (QWidget* r : w->ramki)
      if (auto* e = qobject_cast<T*>(r)) return e;
    return nullptr;
  }
  // The set in `sciezka`, of device type `typ`, opened as a user opens it (an R740 set with the
  // gas fuel), showing screen group `grupa`.
  void otworz(const QString& sciezka, int typ, int grupa) {
    skrypt->pliki.push_back(wybrany_plik{sciezka, 1});
    if (typ >= R740_METRYCZNY)
      skrypt->dialogi.push_back([](QDialog& d) {
        auto* b = d.findChild<QRadioButton*>(QStringLiteral("RBTpaliwo_gaz"));
        if (!b) return int(QDialog::Rejected);
        b->click();
        return int(QDialog::Accepted);
      });
    glowne->findChild<QAction*>(QStringLiteral("MPK_01"))->trigger();
    glowne->menu_klik(PIERWSZA_GRUPA - 1 + grupa);
  }
  // The edit of that name on a screen the active window shows.
  QLineEdit* pole_nazwy(const QString& edit) const {
    for (QWidget* r : aktywne()->ramki)
      if (auto* e = r->findChild<QLineEdit*>(edit); e && !r->isHidden()) return e;
    return nullptr;
  }
  // The label is centred over the frame, as the heading setter and the model's heading do it.
  static void wysrodkowana(const QWidget* etykieta, const QWidget* rama) {
    QVERIFY(etykieta && rama);
    QCOMPARE(etykieta->x(), rama->x() + (rama->width() - etykieta->width()) / 2);
  }

 private slots:
  void cleanup() {
    if (okno) {
      okno->ustawienia->zapisz();
      okno.reset();
    }
    test_glownego_okna::cleanup();
  }

  void wizardOfNewSetOpensOnOverviewOfMainSystems() {
    glowne->findChild<QAction*>(QStringLiteral("MPK_11"))->trigger();
    auto* e = ekran<Tfr_sekcja_20>();
    QVERIFY(e);
    QCOMPARE(e->objectName(), QStringLiteral("fr_sekcja_20"));
    QCOMPARE(e->pos(), QPoint(0, 0));
    auto* naglowek = e->findChild<QLabel*>(QStringLiteral("Label1"));
    QCOMPARE(naglowek->text(), QStringLiteral(" MAIN APPLICATIONS "));
    wysrodkowana(naglowek, e->findChild<QWidget*>(QStringLiteral("Shape1")));
    sett& u = *aktywne()->ustawienia;
    for (int i = 1; i <= 3; ++i) {
      auto* obraz = e->findChild<QLabel*>(instancja("ff_1400II04f", i));
      QVERIFY(obraz && obraz->isVisible());
      QCOMPARE(obraz->size(), QSize(320, 160));
      QVERIFY(obraz->hasScaledContents());
      QCOMPARE(obraz->pixmap().size(), QSize(160, 80));
      auto* przycisk = e->findChild<QPushButton*>(instancja("gg_1400II05g", i));
      QCOMPARE(przycisk->text(), tekst(u, adres(0x14, 0, i, 5)));
      auto* nazwa = e->findChild<QLineEdit*>(instancja("ee_1400II03e", i));
      QCOMPARE(nazwa->text(), wartosc(u, adres(0x14, 0, i, 3)));
    }
    QVERIFY(
        !e->findChild<QPlainTextEdit*>(QStringLiteral("aa_14000001a"))->toPlainText().isEmpty());
  }

  // A name typed on either overview is the model's at once and shows on the refreshed screen.
  void nameTypedOnOverviewReachesModel_data() {
    QTest::addColumn<bool>("w_kreatorze");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("nazwa");
    QTest::newRow("system B in the wizard") << true << "ee_14000203e"
                                            << "KOCIOL 2";
    QTest::newRow("auxiliary Z") << false << "ee_16000308e"
                                 << "POMPA";
  }
  void nameTypedOnOverviewReachesModel() {
    QFETCH(bool, w_kreatorze);
    QFETCH(QString, edit);
    QFETCH(QString, nazwa);
    if (w_kreatorze)
      glowne->findChild<QAction*>(QStringLiteral("MPK_11"))->trigger();
    else
      nowy_k740(*glowne, {}, GRUPA_APLIKACJI);
    QVERIFY(pole_nazwy(edit));
    wpisz(pole_nazwy(edit), nazwa);
    QCOMPARE(wartosc(*aktywne()->ustawienia, *adres_z_nazwy(edit)), nazwa);
    QVERIFY(pole_nazwy(edit));
    QCOMPARE(pole_nazwy(edit)->text(), nazwa);
  }

  void applicationsShowConfiguredSystemsValues() {
    nowy_k740(*glowne, {4, 0, 0}, GRUPA_APLIKACJI);  // superheated steam, mass flowmeter
    auto* e = ekran<Tfr_sekcja_22>();
    QVERIFY(e);
    sett& u = *aktywne()->ustawienia;
    QCOMPARE(e->findChild<QLabel*>(QStringLiteral("Label2"))->text(),
             QStringLiteral(" AUXILIARY APPLICATIONS "));
    wysrodkowana(e->findChild<QLabel*>(QStringLiteral("Label2")),
                 e->findChild<QWidget*>(QStringLiteral("Shape3")));
    auto* wartosci = e->findChild<siatka*>(QStringLiteral("hh_16000105h"));
    QVERIFY(wartosci && wartosci->isVisible());
    QCOMPARE(wartosci->size(), QSize(8 * 40 + 4, 2 * 40 + 4));
    // Every value the model lists for A has its cell, in rows of eight.
    int pokazane = 0;
    for (int n = 1; n <= 16; ++n) {
      std::uint8_t flagi = 0;
      const QString t = QString::fromStdString(u.opis_elementu(adres(0x16, n, 1, 5), flagi));
      const int k = (n - 1) % 8, r = (n - 1) / 8;
      if (t.isEmpty() || !(flagi & FLAGA_WIDOCZNY)) continue;
      ++pokazane;
      QVERIFY2(!wartosci->tekst(k, r).isEmpty(), qPrintable(t));
      QVERIFY(wartosci->kolor(k, r) != kolor_wolnej_komorki());
    }
    QVERIFY(pokazane > 0);
    // B is not configured: nothing in its cells.
    auto* b = e->findChild<siatka*>(QStringLiteral("hh_16000205h"));
    for (int k = 0; k < 8; ++k) QVERIFY(b->isHidden() || b->tekst(k, 0).isEmpty());
  }

  void plantVariantOnlyForR740TiedToFuel_data() {
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("urzadzenie");
    QTest::addColumn<int>("paliwo");
    QTest::addColumn<bool>("kotlownia");
    QTest::newRow("R740 with gas") << R740_METRYCZNY << "R740" << PALIWO_GAZ << true;
    QTest::newRow("R740 with coal") << R740_METRYCZNY << "R740" << 4 << true;
    QTest::newRow("R740 without fuel") << R740_METRYCZNY << "R740" << 0 << false;
    QTest::newRow("K740 with a fuel code") << K740_METRYCZNY << "K740" << PALIWO_GAZ << false;
  }
  void plantVariantOnlyForR740TiedToFuel() {
    QFETCH(int, typ);
    QFETCH(QString, urzadzenie);
    QFETCH(int, paliwo);
    QFETCH(bool, kotlownia);
    TfrChild* w = okno_aplikacji(typ, urzadzenie, paliwo);
    QCOMPARE(w->ramki.size(), std::size_t(1));
    QCOMPARE(w_oknie<Tfr_sekcja_22bh>(w) != nullptr, kotlownia);
    QCOMPARE(w_oknie<Tfr_sekcja_22>(w) != nullptr, !kotlownia);
    QCOMPARE(w->ramki[0]->objectName(),
             kotlownia ? QStringLiteral("fr_sekcja_22bh") : QStringLiteral("fr_sekcja_22"));
  }

  void plantShowsFuelPictureAndApplicationNames() {
    nr_jezyka = 1;
    TfrChild* w = okno_aplikacji(R740_METRYCZNY, QStringLiteral("R740"), PALIWO_GAZ);
    auto* e = w_oknie<Tfr_sekcja_22bh>(w);
    QVERIFY(e);
    auto* paliwo = e->findChild<QLabel*>(QStringLiteral("Image2"));
    QVERIFY(paliwo->isVisible());
    QCOMPARE(paliwo->pixmap().toImage(), obraz_paliwa(PALIWO_GAZ, nr_jezyka).toImage());
    QVERIFY(!e->findChild<QLabel*>(QStringLiteral("Image1"))->pixmap().isNull());
    for (const char* n : {"A", "B", "C"}) {
      const int i = n[0] - 'A' + 1;
      QCOMPARE(e->findChild<QLabel*>(QStringLiteral("LB_") + QLatin1String(n))->text(),
               e->findChild<QLabel*>(instancja("bb_1600II03b", i))->text());
    }
    const auto podpis = [&](int i) {
      return e->findChild<QLabel*>(instancja("el_1600II08e", i))->text() + u' ' +
             e->findChild<QLineEdit*>(instancja("ee_1600II08e", i))->text();
    };
    QCOMPARE(e->findChild<QLabel*>(QStringLiteral("LB_X"))->text(), podpis(1));
    QCOMPARE(e->findChild<QLabel*>(QStringLiteral("LB_Y"))->text(), podpis(2));
  }

  // An R740 file opens with the fuel chosen in the file's fuel dialog: its picture, and the plant
  // variant of the applications for any fuel but "Custom".
  void openedR740FileTakesTheChosenFuel_data() {
    QTest::addColumn<QString>("przycisk");
    QTest::addColumn<int>("paliwo");
    QTest::newRow("gas") << "RBTpaliwo_gaz" << 1;
    QTest::newRow("fuel oil") << "RBTpaliwo_olej" << 3;
    QTest::newRow("coal") << "RBTpaliwo_wegiel" << 4;
    QTest::newRow("custom") << "RBTpaliwo_inne" << 0;
  }
  void openedR740FileTakesTheChosenFuel() {
    QFETCH(QString, przycisk);
    QFETCH(int, paliwo);
    const QString sciezka = folder.filePath(QStringLiteral("kotlownia.set"));
    pisz(sciezka, bajty_zestawu(R740_METRYCZNY));
    skrypt->pliki.push_back(wybrany_plik{sciezka, 1});
    skrypt->dialogi.push_back([przycisk](QDialog& d) {
      auto* b = d.findChild<QRadioButton*>(przycisk);
      if (!b) return int(QDialog::Rejected);
      b->click();
      return int(QDialog::Accepted);
    });
    glowne->findChild<QAction*>(QStringLiteral("MPK_01"))->trigger();
    TfrChild* w = aktywne();
    QVERIFY(w);
    QCOMPARE(w->paliwo, paliwo);
    QCOMPARE(w->obraz_paliwa.toImage(), obraz_paliwa(paliwo, nr_jezyka).toImage());
    glowne->menu_klik(KONIEC_KREATORA);
    glowne->menu_klik(PIERWSZA_GRUPA - 1 + GRUPA_APLIKACJI);
    auto* kotlownia = ekran<Tfr_sekcja_22bh>();
    QCOMPARE(kotlownia != nullptr, paliwo != 0);
    QCOMPARE(ekran<Tfr_sekcja_22>() != nullptr, paliwo == 0);
    if (kotlownia)
      QCOMPARE(kotlownia->findChild<QLabel*>(QStringLiteral("Image2"))->pixmap().toImage(),
               obraz_paliwa(paliwo, nr_jezyka).toImage());
  }

  // The name on the schematic follows what was typed, whatever the model answers.
  void plantTitleFollowsTypedName() {
    TfrChild* w = okno_aplikacji(R740_METRYCZNY, QStringLiteral("R740"), PALIWO_GAZ);
    auto* edit = w_oknie<Tfr_sekcja_22bh>(w)->findChild<QLineEdit*>(QStringLiteral("ee_16000208e"));
    wpisz(edit, QStringLiteral("PAROWNIK"));
    QCOMPARE(wartosc(*w->ustawienia, adres(0x16, 0, 2, 8)), QStringLiteral("PAROWNIK"));
    auto* e = w_oknie<Tfr_sekcja_22bh>(w);
    const QString y = e->findChild<QLabel*>(QStringLiteral("el_16000208e"))->text();
    QCOMPARE(e->findChild<QLabel*>(QStringLiteral("LB_Y"))->text(),
             y + QStringLiteral(" PAROWNIK"));
  }

  void systemSettingsScreenFollowsMedium_data() {
    QTest::addColumn<std::vector<std::uint8_t>>("wybory");
    QTest::addColumn<int>("sekcja");
    QTest::newRow("superheated steam") << std::vector<std::uint8_t>{4, 0, 0} << 24;
    QTest::newRow("closed loop water") << std::vector<std::uint8_t>{2, 0, 0, 2, 0} << 25;
    QTest::newRow("gas") << std::vector<std::uint8_t>{8, 0, 0, 0} << 26;
    QTest::newRow("not configured") << std::vector<std::uint8_t>{} << 27;
  }
  void systemSettingsScreenFollowsMedium() {
    QFETCH(std::vector<std::uint8_t>, wybory);
    QFETCH(int, sekcja);
    nowy_k740(*glowne, wybory, GRUPA_UKLADU);
    TfrChild* w = aktywne();
    QWidget* e = w->ramki.empty() ? nullptr : w->ramki[0];
    QVERIFY(e);
    QCOMPARE(e->objectName(), QStringLiteral("fr_sekcja_%1").arg(sekcja));
    QCOMPARE(e->metaObject()->className(), QByteArray("Tfr_sekcja_") + QByteArray::number(sekcja));
    const int ss = sekcja - 24 + 0x18;
    const QString s = QString::number(ss, 16).toUpper();
    sett& u = *w->ustawienia;

    // The heading names the current system, centred over the frame.
    auto* naglowek = e->findChild<QLabel*>(QStringLiteral("lb_") + s + QStringLiteral("000000"));
    QCOMPARE(naglowek->text(), u' ' + tekst(u, adres(ss, 0, 0, 0)) + u' ');
    QVERIFY(naglowek->text().size() > 2);
    wysrodkowana(naglowek, e->findChild<QWidget*>(QStringLiteral("Shape1")));
    // The window scrolls the whole screen.
    QVERIFY(w->kontener()->rect().contains(e->geometry()));

    // The selector has one cell per listed system, the current one highlighted.
    auto* wybor = e->findChild<siatka*>(QStringLiteral("hh_") + s + QStringLiteral("000002h"));
    QVERIFY(wybor);
    std::uint8_t flagi = 0;
    u.opis_elementu(adres(ss, 0, 0, 2), flagi);
    const bajty lista = u.lista_elementow();
    QVERIFY(wybor->isVisible());
    QVERIFY(!lista.empty());
    QCOMPARE(wybor->columnCount(), int(lista[0]));
    QCOMPARE(wybor->width(), lista[0] * 40 + 4);
    QCOMPARE(wybor->kolor(0, 0), kolor_wyroznienia());

    auto* nazwa = e->findChild<QLineEdit*>(QStringLiteral("ee_") + s + QStringLiteral("000003e"));
    QVERIFY(nazwa && nazwa->isVisible());
    wpisz(nazwa, QStringLiteral("LINIA 1"));
    QCOMPARE(wartosc(u, adres(ss, 0, 0, 3)), QStringLiteral("LINIA 1"));
    QWidget* po = w->ramki.empty() ? nullptr : w->ramki[0];
    QVERIFY(po);
    QCOMPARE(po->findChild<QLineEdit*>(nazwa->objectName())->text(), QStringLiteral("LINIA 1"));
  }
  // A click on another system's cell makes it current: its own screen, for its medium, follows.
  void selectorCellMakesItsSystemCurrent() {
    nowy_k740(*glowne, {4, 0, 0}, GRUPA_APLIKACJI);                // A: steam
    QVERIFY(kreator(*aktywne()->ustawienia, 1, {2, 0, 0, 2, 0}));  // B: water
    glowne->menu_klik(PIERWSZA_GRUPA - 1 + GRUPA_UKLADU);
    QPointer<Tfr_sekcja_24> e = ekran<Tfr_sekcja_24>();
    QVERIFY(e);
    auto* wybor = e->findChild<siatka*>(QStringLiteral("hh_18000002h"));
    QTest::mouseClick(wybor->viewport(), Qt::LeftButton, {},
                      wybor->visualRect(wybor->model()->index(0, 1)).center());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* b = ekran<Tfr_sekcja_25>();
    QVERIFY(b);
    QVERIFY(!e || e->isHidden());
    sett& u = *aktywne()->ustawienia;
    QCOMPARE(b->findChild<QLabel*>(QStringLiteral("lb_19000000"))->text(),
             u' ' + tekst(u, adres(0x19, 0, 0, 0)) + u' ');
    QCOMPARE(b->findChild<siatka*>(QStringLiteral("hh_19000002h"))->kolor(1, 0),
             kolor_wyroznienia());
  }
  // A name as long as the model takes, of 19 or 25 characters, shows whole on every name edit of
  // these screens, and a change of one letter typed there is saved with all the others: loaded
  // from a file (the overview shows only in a new set's wizard, where the name is the model's),
  // edited, saved and opened again.
  void aLongNameKeepsEveryCharacter_data() {
    QTest::addColumn<int>("typ");
    QTest::addColumn<std::vector<std::uint8_t>>("wybory");  // the wizard's answers for A
    QTest::addColumn<int>("grupa");                         // 0: the new set's wizard
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("nazwa");
    struct {
      const char* opis;
      int typ;
      std::vector<std::uint8_t> wybory;
      int grupa;
      const char* edit;
    } const edity[] = {
        {"overview, A", K740_METRYCZNY, {}, 0, "ee_14000103e"},
        {"overview, B", K740_METRYCZNY, {}, 0, "ee_14000203e"},
        {"overview, C", K740_METRYCZNY, {}, 0, "ee_14000303e"},
        {"applications, X", K740_METRYCZNY, {}, GRUPA_APLIKACJI, "ee_16000108e"},
        {"applications, Y", K740_METRYCZNY, {}, GRUPA_APLIKACJI, "ee_16000208e"},
        {"applications, Z", K740_METRYCZNY, {}, GRUPA_APLIKACJI, "ee_16000308e"},
        {"plant, X", R740_METRYCZNY, {}, GRUPA_APLIKACJI, "ee_16000108e"},
        {"plant, Y", R740_METRYCZNY, {}, GRUPA_APLIKACJI, "ee_16000208e"},
        {"plant, Z", R740_METRYCZNY, {}, GRUPA_APLIKACJI, "ee_16000308e"},
        {"steam", K740_METRYCZNY, {4, 0, 0}, GRUPA_UKLADU, "ee_18000003e"},
        {"water", K740_METRYCZNY, {2, 0, 0, 2, 0}, GRUPA_UKLADU, "ee_19000003e"},
        {"gas", K740_METRYCZNY, {8, 0, 0, 0}, GRUPA_UKLADU, "ee_1A000003e"},
        {"not configured", K740_METRYCZNY, {}, GRUPA_UKLADU, "ee_1B000003e"},
    };
    // The longer one is as wide as a system's name may be on the device's screen.
    for (const auto& e : edity)
      for (const char* nazwa : {"Boiler 1 Steam Main", "Ill. Hill I|II lil|ill il"})
        QTest::addRow("%s, %d characters", e.opis, int(std::strlen(nazwa)))
            << e.typ << e.wybory << e.grupa << QString::fromLatin1(e.edit)
            << QString::fromLatin1(nazwa);
  }
  void aLongNameKeepsEveryCharacter() {
    QFETCH(int, typ);
    QFETCH(std::vector<std::uint8_t>, wybory);
    QFETCH(int, grupa);
    QFETCH(QString, edit);
    QFETCH(QString, nazwa);
    const std::uint32_t a = *adres_z_nazwy(edit);
    const QString sciezka = plik(QStringLiteral("nazwy.set"));
    if (grupa == 0) {
      glowne->findChild<QAction*>(QStringLiteral("MPK_11"))->trigger();
      aktywne()->ustawienia->wpisz(a, nazwa.toStdString(), 0, 0);
      aktywne()->pokaz_ramki();
    } else {
      auto u = nowe_ustawienia(typ);
      u->komenda(KONIEC_KREATORA);
      if (!wybory.empty()) QVERIFY(kreator(*u, 0, wybory));
      u->komenda(PIERWSZA_GRUPA - 1 + grupa);
      u->wpisz(a, nazwa.toStdString(), 0, 0);
      const bajty b = u->zapisz();
      pisz(sciezka, QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size())));
      otworz(sciezka, typ, grupa);
    }
    QCOMPARE(wartosc(*aktywne()->ustawienia, a), nazwa);  // the model's, whole
    QLineEdit* pole = pole_nazwy(edit);
    QVERIFY(pole);
    QCOMPARE(pole->text(), nazwa);

    // One letter changed: the first one, to lower case.
    const QString zmieniona = nazwa.left(1).toLower() + nazwa.mid(1);
    pole->setFocus();
    QTest::keyClick(pole, Qt::Key_Home);
    QTest::keyClick(pole, Qt::Key_Delete);
    QTest::keyClicks(pole, zmieniona.left(1));
    QTest::keyClick(pole, Qt::Key_Return);
    QCOMPARE(wartosc(*aktywne()->ustawienia, a), zmieniona);
    skrypt->pliki.push_back(wybrany_plik{sciezka, 1});
    QVERIFY(glowne->MPK_03Click());

    otworz(sciezka, typ, grupa == 0 ? GRUPA_APLIKACJI : grupa);
    QCOMPARE(wartosc(*aktywne()->ustawienia, a), zmieniona);
    if (grupa != 0) {
      QVERIFY(pole_nazwy(edit));
      QCOMPARE(pole_nazwy(edit)->text(), zmieniona);
    }
  }

  // Every language's texts, in either unit system, fit their places on every screen here.
  void nothingOverlapsOrIsClipped_data() { jezyki_i_jednostki(); }
  void nothingOverlapsOrIsClipped() {
    QFETCH(bool, imperialne);
    nowy_k740_wiersza(glowne, folder.path(), skrypt);
    TfrChild* w = aktywne();
    bez_nakladania(w_oknie<Tfr_sekcja_20>(w));
    glowne->menu_klik(KONIEC_KREATORA);
    sett& u = *w->ustawienia;
    QVERIFY(kreator(u, 0, {4, 0, 0}));
    QVERIFY(kreator(u, 1, {2, 0, 0, 2, 0}));
    QVERIFY(kreator(u, 2, {8, 0, 0, 0}));
    w->pokaz_ramki();
    bez_nakladania(w_oknie<Tfr_sekcja_22>(w));
    glowne->menu_klik(PIERWSZA_GRUPA - 1 + GRUPA_UKLADU);
    bez_nakladania(w_oknie<Tfr_sekcja_24>(w));
    u.klik(adres(0x18, 2, 0, 2), false);
    w->pokaz_ramki();
    bez_nakladania(w_oknie<Tfr_sekcja_25>(w));
    u.klik(adres(0x19, 3, 0, 2), false);
    w->pokaz_ramki();
    bez_nakladania(w_oknie<Tfr_sekcja_26>(w));

    TfrChild* r =
        okno_aplikacji(imperialne ? R740_METRYCZNY + 1 : R740_METRYCZNY, QStringLiteral("R740"), 3);
    QVERIFY(kreator(*r->ustawienia, 0, {4, 0, 0}));
    r->pokaz_ramki();
    bez_nakladania(w_oknie<Tfr_sekcja_22bh>(r));
  }
};

QTEST_MAIN(Sekcja2x)
#include "sekcja_2x_test.moc"
