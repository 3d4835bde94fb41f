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

#include "binding/nazwa_kontrolki.h"
#include "glowne_testowe.h"
#include "przebieg_grup.h"

namespace {

constexpr std::uint8_t ZAZNACZONY = 8;  // flag of a checked element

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

class Przebieg : public przebieg_grup {
  Q_OBJECT

 private slots:
  // The walk runs on a laptop's screen.
  void init() {
    przebieg_grup::init();
    na_ekranie_laptopa(*glowne);
  }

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
};

QTEST_MAIN(Przebieg)
#include "przebieg_test.moc"
