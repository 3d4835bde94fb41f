// A whole session as a user has it, for each device type: a new set from the File menu, one
// measuring system through the wizard dialog, every screen group through the Go-to menu with one
// edit on each of its screens, Save as with the report, and the file opened again. The walk takes
// the groups from the Go-to menu, the screens from the model's section lists and the controls from
// the screens' own names, so screens registered later are walked without a change here.
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <functional>

#include "binding/nazwa_kontrolki.h"
#include "ekrany.h"
#include "glowne_testowe.h"
#include "miejsce_opcji.h"
#include "platform/grupa_radiowa.h"
#include "platform/komunikaty_urzadzenia.h"
#include "ramka/ramka_sekcji.h"

namespace {

constexpr int PIERWSZA_GRUPA = 4, OSTATNIA_GRUPA = 14;  // go-to commands
// The systems' overview with the installation lines of systems A, B and C.
constexpr int SEKCJA_UKLADOW = 20;
const QString INSTALACJA_A = QStringLiteral("gg_14000105g");
const QString INSTALACJA_B = QStringLiteral("gg_14000205g");
const QString INSTALACJA_C = QStringLiteral("gg_14000305g");
const QString PYTANIE = QStringLiteral("dd_39000003d");
const QString DALEJ = QStringLiteral("gg_39000006g");
// The values' button that opens the add-value dialog, and the dialog's kinds of value.
const QString DODAJ_WARTOSC = QStringLiteral("gg_20000005g");
const QString RODZAJ_WARTOSCI = QStringLiteral("dd_3A000005d");
// Wizard answers: water through a differential-pressure device, its pressure nominal; a gas
// through a differential-pressure device with its factor in a corrected volume unit, its pressure
// and temperature measured; superheated steam through a differential-pressure device.
const std::vector<int> WODA_ZWEZKA = {1, 0, 2, 1}, GAZ_ZWEZKA = {8, 3, 0, 0},
                       PARA_ZWEZKA = {4, 0, 2};
constexpr std::uint8_t ZAZNACZONY = 8;  // flag of a checked element
// The serial port's protocol choice and the group of the text messages it opens.
constexpr int SEKCJA_PORTOW = 54, GRUPA_SMS = 12;
const QString PROTOKOL_GSM = QStringLiteral("dd_36000010d03");

// What the event loop does between two moves of the user: deferred deletions, the inputs screen's
// timer, layouts.
void petla() {
  QTest::qWait(60);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What the event loop does after a move that starts no timer: deferred deletions, layouts.
void przetworz() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int sekcja_ramki(const QWidget* r) {
  return r->objectName().mid(10, 2).toInt();
}

// The screen of `sekcja` the window shows now (a rebuild replaces the screens).
ramka_sekcji* ramka(const TfrChild* w, int sekcja) {
  for (QWidget* r : w->ramki)
    if (!r->isHidden() && sekcja_ramki(r) == sekcja) return qobject_cast<ramka_sekcji*>(r);
  return nullptr;
}

// A bound control as a user meets it: shown, enabled, and carrying an address.
template <class T>
QList<T*> czynne(const QWidget* ekran) {
  QList<T*> w;
  for (T* k : ekran->findChildren<T*>()) {
    const auto n = rozbierz_nazwe(k->objectName());
    if (n && n->rola == n->rodzaj && n->nr_opcji == 0 && k->isVisibleTo(ekran) && k->isEnabled())
      w << k;
  }
  return w;
}

// The members of the screen's choice groups (radio buttons or check boxes, one per option) that a
// user can click.
QList<QAbstractButton*> czynni_czlonkowie(const QWidget* ekran) {
  QList<QAbstractButton*> w;
  for (QAbstractButton* k : ekran->findChildren<QAbstractButton*>()) {
    const auto n = rozbierz_nazwe(k->objectName());
    if (n && n->rodzaj == K_WYBOR && n->nr_opcji > 0 && k->isVisibleTo(ekran) && k->isEnabled())
      w << k;
  }
  return w;
}

std::uint8_t flagi(sett& u, std::uint32_t adres) {
  std::uint8_t f = 0;
  u.opis_elementu(adres, f);
  return f;
}

int indeks_modelu(sett& u, std::uint32_t adres) {
  flagi(u, adres);
  std::uint8_t i = 255;
  u.lista_wyboru(i);
  return i;
}

// One edit on the screen, of the first kind it has: a combo box moved to its next entry, a check
// box clicked, a member of a choice group clicked, or an edit's value typed again. Returns a
// description of what was done, empty when the screen has nothing to edit; the model must hold what
// the user chose unless it told the user why not.
QString edytuj(TfrChild* w, ramka_sekcji* e, uslugi_skryptowe& skrypt) {
  sett& u = *w->ustawienia;
  const std::size_t pytania = skrypt.zadane.size();
  const auto powiedzial = [&] { return skrypt.zadane.size() > pytania; };

  for (QComboBox* c : czynne<QComboBox>(e)) {
    if (c->count() < 2) continue;
    const std::uint32_t adres = *adres_z_nazwy(c->objectName());
    const QString nazwa = c->objectName();
    const int cel = (c->currentIndex() + 1) % c->count();
    c->setFocus();
    if (cel == 0)
      QTest::keyClick(c, Qt::Key_Home);
    else
      QTest::keyClick(c, Qt::Key_Down);
    petla();
    const int model = indeks_modelu(u, adres);
    if (!powiedzial() && model != cel)
      return QStringLiteral("FAILED: %1 chose %2, the model holds %3")
          .arg(nazwa)
          .arg(cel)
          .arg(model);
    return QStringLiteral("combo %1 -> %2").arg(nazwa).arg(model);
  }
  for (QCheckBox* c : czynne<QCheckBox>(e)) {
    const std::uint32_t adres = *adres_z_nazwy(c->objectName());
    const QString nazwa = c->objectName();
    const bool przed = flagi(u, adres) & ZAZNACZONY;
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
    petla();
    const bool po = flagi(u, adres) & ZAZNACZONY;
    if (!powiedzial() && po == przed)
      return QStringLiteral("FAILED: %1 clicked, the model kept %2").arg(nazwa).arg(po);
    return QStringLiteral("check %1 -> %2").arg(nazwa).arg(po);
  }
  for (QAbstractButton* c : czynni_czlonkowie(e)) {
    // A radio button already on changes nothing: the next member does.
    if (!c->isCheckable() || (c->isChecked() && !qobject_cast<QCheckBox*>(c))) continue;
    const QString nazwa = c->objectName();
    const std::string przed = u.raport();
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
    petla();
    if (!powiedzial() && u.raport() == przed)
      return QStringLiteral("FAILED: %1 clicked, the report stayed the same").arg(nazwa);
    return QStringLiteral("member %1").arg(nazwa);
  }
  // An edit with a value first: typing an empty one again tells little.
  QList<QLineEdit*> edity = czynne<QLineEdit>(e);
  std::stable_partition(edity.begin(), edity.end(),
                        [](const QLineEdit* c) { return !c->text().isEmpty(); });
  for (QLineEdit* c : edity) {
    if (c->isReadOnly()) continue;
    const std::uint32_t adres = *adres_z_nazwy(c->objectName());
    const QString nazwa = c->objectName();
    // A value is typed again and must stay as it was; an empty text (a name) gets one.
    const QString tekst = c->text().isEmpty() ? QStringLiteral("A1") : c->text();
    flagi(u, adres);
    const std::string przed = c->text().isEmpty() ? tekst.toStdString() : u.wartosc();
    c->setFocus();
    c->selectAll();
    QTest::keyClicks(c, tekst);
    QTest::keyClick(c, Qt::Key_Return);
    petla();
    flagi(u, adres);
    const std::string po = u.wartosc();
    if (!powiedzial() && po != przed)
      return QStringLiteral("FAILED: %1 typed \"%2\", the model holds \"%3\" where \"%4\" was due")
          .arg(nazwa, tekst, QString::fromStdString(po), QString::fromStdString(przed));
    return QStringLiteral("edit %1 \"%2\"").arg(nazwa, tekst);
  }
  return {};
}

}  // namespace

class Przebieg : public QObject {
  Q_OBJECT
  QTemporaryDir folder;
  uslugi_skryptowe* skrypt = nullptr;
  std::unique_ptr<TfrMain> glowne;

  QAction* akcja(const QString& nazwa) const { return glowne->findChild<QAction*>(nazwa); }
  // The fuel dialogs of an R740 set answered with their preselected choice.
  void paliwo_domyslne(int typ) {
    if (typ >= 8) skrypt->dialogi.push_back([](QDialog&) { return int(QDialog::Accepted); });
  }

  // With PRZEBIEG_ZRZUTY set to a folder, each group is photographed as a user would see it on a
  // 1366 x 768 screen (run with QT_SCALE_FACTOR=2 for the doubled look), and each wizard step.
  void zrzut(QWidget& okno, const QString& nazwa) {
    const QString folder_zrzutow = qEnvironmentVariable("PRZEBIEG_ZRZUTY");
    if (folder_zrzutow.isEmpty()) return;
    if (&okno == glowne.get()) okno.resize(1366, 768);
    petla();
    okno.grab().save(QDir(folder_zrzutow).filePath(nazwa + QStringLiteral(".png")));
  }
  // The installation line `instalacja` of window `w` clicked and its wizard dialog answered with
  // `odpowiedzi`, each followed by NEXT; each step is photographed as `zrzuty` with its number.
  void instaluj(TfrChild* w, const QString& instalacja, const std::vector<int>& odpowiedzi,
                const QString& zrzuty = {}) {
    const std::string przed_kreatorem = w->ustawienia->raport();
    bool kreator = false;
    skrypt->dialogi.push_back([&](QDialog& d) {
      d.show();
      QCoreApplication::processEvents();
      for (std::size_t krok = 0; krok < odpowiedzi.size(); ++krok) {
        QAbstractButton* b = d.findChild<grupa_radiowa*>(PYTANIE)->przycisk(odpowiedzi[krok]);
        if (!b) return int(QDialog::Rejected);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
        QCoreApplication::processEvents();
        if (!zrzuty.isEmpty()) zrzut(d, QStringLiteral("%1_krok%2").arg(zrzuty).arg(krok + 1));
        QTest::mouseClick(d.findChild<QPushButton*>(DALEJ), Qt::LeftButton);
        QCoreApplication::processEvents();
      }
      kreator = true;
      return d.result();
    });
    auto* przycisk = ramka(w, SEKCJA_UKLADOW)->findChild<QPushButton*>(instalacja);
    QVERIFY(przycisk);
    QTest::mouseClick(przycisk, Qt::LeftButton);
    przetworz();
    QVERIFY(kreator);
    QCOMPARE(w->kod_popup, 0);
    QVERIFY(w->ustawienia->raport() != przed_kreatorem);
  }

  // Every screen group of window `w` through the Go-to menu, each photographed as `zrzuty` with
  // its number; `na_ekranie` gets every screen the group shows. The serial port is switched to GSM
  // on the way, so that the text messages get their group too.
  void przejdz_grupy(TfrChild* w, const QString& zrzuty, QStringList& przebieg,
                     const std::function<void(int grupa, ramka_sekcji*)>& na_ekranie) {
    const std::vector<int> zarejestrowane = zarejestrowane_ramki();
    const auto ma_ekran = [&](int s) {
      return std::find(zarejestrowane.begin(), zarejestrowane.end(), s) != zarejestrowane.end();
    };
    for (int grupa = PIERWSZA_GRUPA; grupa <= OSTATNIA_GRUPA; ++grupa) {
      QAction* pozycja = akcja(QStringLiteral("MPD_%1").arg(grupa));
      QVERIFY(pozycja);
      if (!pozycja->isEnabled()) {
        przebieg << QStringLiteral("group %1 disabled").arg(grupa);
        continue;
      }
      pozycja->trigger();
      przetworz();
      QVERIFY(pozycja->isChecked());
      zrzut(*glowne, QStringLiteral("%1_grupa%2").arg(zrzuty).arg(grupa));
      const bajty lista = w->ustawienia->lista_sekcji();
      std::vector<int> oczekiwane;
      for (std::uint8_t s : lista)
        if (ma_ekran(s)) oczekiwane.push_back(s);
      std::vector<int> pokazane;
      for (const QWidget* r : w->ramki)
        if (!r->isHidden()) pokazane.push_back(sekcja_ramki(r));
      QCOMPARE(pokazane, oczekiwane);

      for (int s : oczekiwane) {
        ramka_sekcji* e = ramka(w, s);
        if (!e) {
          // An earlier screen's edit may have rebuilt the group without this one.
          przebieg << QStringLiteral("group %1 section %2 gone").arg(grupa).arg(s);
          continue;
        }
        na_ekranie(grupa, e);
        if (QTest::currentTestFailed()) return;
      }
      // The text messages have a screen group only while the serial port speaks GSM.
      if (ramka_sekcji* porty = ramka(w, SEKCJA_PORTOW)) {
        auto* gsm = porty->findChild<QAbstractButton*>(PROTOKOL_GSM);
        QVERIFY(gsm && gsm->isEnabled());
        QTest::mouseClick(gsm, Qt::LeftButton, {}, QPoint(6, gsm->height() / 2));
        przetworz();
        QVERIFY(akcja(QStringLiteral("MPD_%1").arg(GRUPA_SMS))->isEnabled());
      }
    }
  }

 private slots:
  void initTestCase() {
    zainstaluj_komunikaty_urzadzenia();
    zarejestruj_ekrany();
  }
  void init() { glowne = otworz_glowne(folder.path(), skrypt); }
  void cleanup() { zamknij_glowne(glowne); }

  void everyScreenOfEveryGroupEditsSavesAndReopens_data() {
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("polecenie");
    QTest::newRow("K740 metric") << 6 << "MPK_11";
    QTest::newRow("K740 imperial") << 7 << "MPK_10";
    QTest::newRow("R740 metric") << 8 << "MPK_13";
    QTest::newRow("R740 imperial") << 9 << "MPK_12";
  }
  void everyScreenOfEveryGroupEditsSavesAndReopens() {
    QFETCH(int, typ);
    QFETCH(QString, polecenie);
    QElapsedTimer zegar;
    zegar.start();

    paliwo_domyslne(typ);
    akcja(polecenie)->trigger();
    TfrChild* w = glowne->aktywne();
    QVERIFY(w);
    QCOMPARE(w->ustawienia->typ_urzadzenia(), typ);

    // System A through the wizard dialog: water through a differential-pressure device.
    instaluj(w, INSTALACJA_A, WODA_ZWEZKA);
    if (QTest::currentTestFailed()) return;
    akcja(QStringLiteral("TB0_2"))->trigger();  // COMPLETE: the editor
    QVERIFY(akcja(QStringLiteral("MPD_4"))->isEnabled());

    QStringList przebieg, bledy, bez_edycji;
    int ekrany = 0, edycje = 0;
    przejdz_grupy(w, QStringLiteral("typ%1").arg(typ), przebieg, [&](int grupa, ramka_sekcji* e) {
      ++ekrany;
      e->odswiez();
      const QString co = edytuj(w, e, *skrypt);
      przebieg << QStringLiteral("group %1 section %2: %3").arg(grupa).arg(sekcja_ramki(e)).arg(co);
      if (co.startsWith(QLatin1String("FAILED"))) bledy << przebieg.back();
      if (!co.isEmpty())
        ++edycje;
      else
        bez_edycji << QString::number(sekcja_ramki(e));
    });
    if (QTest::currentTestFailed()) return;
    QVERIFY2(!przebieg.contains(QStringLiteral("group %1 disabled").arg(GRUPA_SMS)),
             qPrintable(przebieg.join(u'\n')));
    QVERIFY2(bledy.isEmpty(), qPrintable(bledy.join(u'\n')));
    // The fuel and wizard dialogs were all the walk asked; a message would be a refused edit or an
    // action code the window did not know.
    for (const auto& z : skrypt->zadane)
      QVERIFY2(z.co == uslugi_skryptowe::rodzaj::dialog, qPrintable(z.tekst));
    QVERIFY2(ekrany > 10 && edycje > ekrany / 2, qPrintable(przebieg.join(u'\n')));

    // Save as, with its report beside it, then the file opened again.
    const QString plik = folder.filePath(QStringLiteral("typ%1.set").arg(typ));
    skrypt->pliki.push_back(wybrany_plik{plik, 1});
    akcja(QStringLiteral("MPK_03"))->trigger();
    QCOMPARE(w->sciezka, QFileInfo(plik).absoluteFilePath());
    QVERIFY(!w->zmieniony());
    const QByteArray zapisany = czytaj(plik);
    QVERIFY(zapisany.size() >= 11674);
    const QByteArray raport = czytaj(folder.filePath(QStringLiteral("typ%1.txt").arg(typ)));
    QVERIFY(raport.startsWith("Settings and administrative data\r\n"));

    paliwo_domyslne(typ);
    skrypt->pliki.push_back(wybrany_plik{plik, 1});
    akcja(QStringLiteral("MPK_01"))->trigger();
    TfrChild* ponownie = glowne->aktywne();
    QVERIFY(ponownie && ponownie != w);
    QCOMPARE(ponownie->ustawienia->typ_urzadzenia(), typ);
    const bajty b = ponownie->ustawienia->zapisz();
    const bajty jeszcze_raz = w->ustawienia->zapisz();
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(jeszcze_raz.data()),
                        qsizetype(jeszcze_raz.size())),
             zapisany);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size())), zapisany);

    qInfo("device type %d: %d screens, %d edits (none on sections %s), %lld ms", typ, ekrany,
          edycje, qPrintable(bez_edycji.join(QStringLiteral(", "))),
          static_cast<long long>(zegar.elapsed()));
  }

  // Every option of every list box fits its box once chosen, in every language, on every screen
  // of every group of either device in either unit system, with a liquid, a gas and steam
  // installed in systems A, B and C.
  void everyOptionFitsItsListBox_data() {
    QTest::addColumn<int>("jezyk");
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("polecenie");
    for (int j = 0; j < LICZBA_JEZYKOW_PROGRAMU; ++j)
      for (const auto& [typ, polecenie] : {std::pair{6, "MPK_11"}, std::pair{7, "MPK_10"},
                                           std::pair{8, "MPK_13"}, std::pair{9, "MPK_12"}})
        QTest::addRow("language %d type %d", j, typ) << j << typ << QString(polecenie);
  }
  void everyOptionFitsItsListBox() {
    QFETCH(int, jezyk);
    QFETCH(int, typ);
    QFETCH(QString, polecenie);
    zamknij_glowne(glowne);
    glowne = otworz_glowne(folder.path(), skrypt, jezyk);
    paliwo_domyslne(typ);
    akcja(polecenie)->trigger();
    TfrChild* w = glowne->aktywne();
    QVERIFY(w);
    const QString zrzuty = QStringLiteral("jezyk%1_typ%2").arg(jezyk).arg(typ);
    instaluj(w, INSTALACJA_A, WODA_ZWEZKA);
    instaluj(w, INSTALACJA_B, GAZ_ZWEZKA, zrzuty + QStringLiteral("_kreator_gazu"));
    instaluj(w, INSTALACJA_C, PARA_ZWEZKA);
    if (QTest::currentTestFailed()) return;
    akcja(QStringLiteral("TB0_2"))->trigger();  // COMPLETE: the editor

    QStringList przebieg, sciete;
    przejdz_grupy(w, zrzuty, przebieg, [&](int, ramka_sekcji* e) {
      sciete << sciete_opcje(e);
      // The add-value dialog lists options of its own for each kind of value; it is left
      // with its close box.
      auto* dodaj = e->findChild<QPushButton*>(DODAJ_WARTOSC);
      if (!dodaj || !dodaj->isEnabled()) return;
      skrypt->dialogi.push_back([&](QDialog& d) {
        d.show();
        przetworz();
        auto* rodzaje = d.findChild<grupa_radiowa*>(RODZAJ_WARTOSCI);
        for (int i = 0; rodzaje && i < rodzaje->pozycje().size(); ++i) {
          QAbstractButton* b = rodzaje->przycisk(i);
          QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
          przetworz();
          sciete << sciete_opcje(&d);
        }
        return int(QDialog::Rejected);
      });
      QTest::mouseClick(dodaj, Qt::LeftButton);
      przetworz();
    });
    if (QTest::currentTestFailed()) return;
    QVERIFY2(sciete.isEmpty(), qPrintable(sciete.join(u'\n')));
  }
};

QTEST_MAIN(Przebieg)
#include "przebieg_test.moc"
