// The user and password dialogs over a real new K740 set, reached from the users and rights
// screen: the scripted services type into the dialogs' edits and press their buttons as a user
// would, and the model's checks answer through the device messages.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "Ujezykwersje.h"
#include "glowne_testowe.h"
#include "model/sett.h"
#include "platform/konfiguracja.h"
#include "platform/uslugi_skryptowe.h"
#include "ramka/okno_sekcji.h"
#include "results/u_sekcja_56.h"
#include "teksty/teksty_programu.h"
#include "test_glownego_okna.h"
#include "uChild.h"
#include "uMain.h"

namespace {
using rodzaj = uslugi_skryptowe::rodzaj;

const QString DODAJ_UZYTKOWNIKA = QStringLiteral("gg_38000008g");
const QString HASLO_ADMINISTRATORA = QStringLiteral("gg_38000006g");
const QString LINK_1 = QStringLiteral("bb_38010007b");

// The control of kind `k` for row `wiersz` of dialog `sekcja`.
QString nazwa(char k, int sekcja, int wiersz) {
  const QString adres = QString::number(std::uint32_t(sekcja) << 24 | std::uint32_t(wiersz), 16);
  const QString rodzaj(QLatin1Char{k});
  return rodzaj + rodzaj + QLatin1Char('_') + adres.toUpper() + rodzaj;
}

QLineEdit* edit(QDialog& d, int sekcja, int wiersz) {
  return d.findChild<QLineEdit*>(nazwa('e', sekcja, wiersz));
}

// Types the text over what the edit holds and ends the entry with Enter.
void wpisz(QLineEdit* e, const QString& tekst) {
  QVERIFY(e);
  e->selectAll();
  if (tekst.isEmpty())
    QTest::keyClick(e, Qt::Key_Delete);
  else
    QTest::keyClicks(e, tekst);
  QTest::keyClick(e, Qt::Key_Return);
}

// The name (when the dialog has one), the password and the password again, then the button.
void wypelnij_i_zatwierdz(QDialog& d, int sekcja, const QStringList& wpisy) {
  const int pierwszy = 3 + 3 - int(wpisy.size());
  for (int i = 0; i < wpisy.size(); ++i) wpisz(edit(d, sekcja, pierwszy + i), wpisy[i]);
  auto* b = d.findChild<QPushButton*>(nazwa('g', sekcja, 7));
  QVERIFY(b);
  QTest::mouseClick(b, Qt::LeftButton);
}

}  // namespace

class Sekcja6x : public test_glownego_okna {
  Q_OBJECT

  // A new K740 set past its wizard, showing its users and rights screen.
  bool ekran_nowego_k740() { return ::ekran_nowego_k740<Tfr_sekcja_56>(*glowne, 11) != nullptr; }
  Tfr_sekcja_56* ekran() const {
    TfrChild* w = glowne->aktywne();
    return w ? w->findChild<Tfr_sekcja_56*>() : nullptr;
  }
  sett* model() const { return glowne->aktywne()->ustawienia.get(); }
  void nacisnij(const QString& przycisk) {
    QTest::mouseClick(ekran()->findChild<QPushButton*>(przycisk), Qt::LeftButton);
  }
  QLabel* link_1() const { return ekran()->findChild<QLabel*>(LINK_1); }
  QStringList komunikaty() const {
    QStringList t;
    for (const auto& p : skrypt->zadane)
      if (p.co == rodzaj::informacja) t << p.tekst;
    return t;
  }
  // Anna with the password 2468, added through the add dialog.
  void dodaj_anne() {
    skrypt->dialogi.push_back([](QDialog& d) {
      wypelnij_i_zatwierdz(d, 0x3C, {QStringLiteral("anna"), "2468", "2468"});
      return d.result();
    });
    nacisnij(DODAJ_UZYTKOWNIKA);
  }
  // Opens the edit dialog of the first user through the menu of the name.
  void edytuj_pierwszego(std::function<int(QDialog&)> skrypt_okna) {
    skrypt->wybory.push_back(1);
    skrypt->dialogi.push_back(std::move(skrypt_okna));
    QTest::mouseClick(link_1(), Qt::RightButton);
  }

 private slots:
  void init() {
    test_glownego_okna::init();
    QVERIFY(ekran_nowego_k740());
    skrypt->zadane.clear();
  }

  void dialogsAreLaidOutAndCaptioned_data() {
    QTest::addColumn<QString>("przycisk");
    QTest::addColumn<QString>("klasa");
    QTest::addColumn<QString>("tytul");
    QTest::addColumn<int>("wysokosc");
    QTest::addColumn<QStringList>("edity");
    QTest::newRow("60") << DODAJ_UZYTKOWNIKA << "Tfr_sekcja_60"
                        << "NEW USER" << 175
                        << QStringList{"ee_3C000003e", "ee_3C000004e", "ee_3C000005e"};
    QTest::newRow("62") << HASLO_ADMINISTRATORA << "Tfr_sekcja_62"
                        << "ADMIN PASSWORD" << 141 << QStringList{"ee_3E000004e", "ee_3E000005e"};
  }
  void dialogsAreLaidOutAndCaptioned() {
    QFETCH(QString, przycisk);
    QFETCH(QString, klasa);
    QFETCH(QString, tytul);
    QFETCH(int, wysokosc);
    QFETCH(QStringList, edity);
    skrypt->dialogi.push_back([&](QDialog& d) {
      [&] {
        QCOMPARE(d.size(), QSize(387, wysokosc));
        QCOMPARE(d.minimumSize(), d.maximumSize());
        QCOMPARE(d.findChildren<QLineEdit*>().size(), edity.size());
        for (int i = 0; i < edity.size(); ++i) {
          auto* e = d.findChild<QLineEdit*>(edity[i]);
          QVERIFY(e && !e->isHidden() && e->isEnabled());
          QCOMPARE(e->geometry(), QRect(153, 17 + 32 * i, 217, 21));
          QCOMPARE(e->echoMode(), e->objectName().endsWith(QLatin1String("03e"))
                                      ? QLineEdit::Normal
                                      : QLineEdit::Password);
          auto* l = d.findChild<QLabel*>(QStringLiteral("el_") + edity[i].mid(3));
          QVERIFY(l && !l->isHidden() && !l->text().isEmpty());
        }
        auto* b = d.findChild<QPushButton*>();
        QVERIFY(b->isDefault());
        QCOMPARE(b->size(), QSize(147, 25));
        QCOMPARE(b->x() + b->width() / 2, 387 / 2);
      }();
      return int(QDialog::Rejected);
    });
    nacisnij(przycisk);
    QCOMPARE(skrypt->ile(rodzaj::dialog), 1);
    QCOMPARE(skrypt->zadane[0].klasa, klasa);
    QCOMPARE(skrypt->zadane[0].tytul, tytul);
  }

  void userAddedThroughDialog60IsListed() {
    dodaj_anne();
    QCOMPARE(skrypt->ile(rodzaj::dialog), 1);
    QVERIFY(komunikaty().isEmpty());
    QVERIFY(link_1());
    QCOMPARE(link_1()->text(), QStringLiteral("Anna"));
    QCOMPARE(glowne->aktywne()->kod_popup, 0);
    QVERIFY(!ekran()->findChild<QLabel*>(QStringLiteral("bb_38020007b")));
  }

  // Each refusal is the model's message; the dialog stays open with what was typed, and entries
  // put right are then accepted in the same dialog.
  void refusedEntriesAreReportedAndDialogStaysOpen_data() {
    QTest::addColumn<QStringList>("wpisy");
    QTest::newRow("no name") << QStringList{"", "2468", "2468"};
    QTest::newRow("no password") << QStringList{"anna", "", ""};
    QTest::newRow("repeat differs") << QStringList{"anna", "2468", "2486"};
    QTest::newRow("too short") << QStringList{"anna", "24", "24"};
    QTest::newRow("not only digits 1-9") << QStringList{"anna", "2408", "2408"};
    QTest::newRow("too simple") << QStringList{"anna", "2222", "2222"};
    QTest::newRow("name too long") << QStringList{"annabellaa", "2468", "2468"};
  }
  void refusedEntriesAreReportedAndDialogStaysOpen() {
    QFETCH(QStringList, wpisy);
    QStringList po_odmowie;
    bool otwarte_po_odmowie = false;
    skrypt->dialogi.push_back([&](QDialog& d) {
      wypelnij_i_zatwierdz(d, 0x3C, wpisy);
      po_odmowie = komunikaty();
      otwarte_po_odmowie = !static_cast<okno_sekcji&>(d).zamkniete() && d.result() == 0;
      wypelnij_i_zatwierdz(d, 0x3C, {QStringLiteral("anna"), "2468", "2468"});
      return d.result();
    });
    nacisnij(DODAJ_UZYTKOWNIKA);
    QCOMPARE(po_odmowie.size(), 1);
    QVERIFY(!po_odmowie[0].isEmpty());
    QVERIFY(otwarte_po_odmowie);
    QCOMPARE(komunikaty().size(), 1);
    QVERIFY(link_1());
    QCOMPARE(link_1()->text(), QStringLiteral("Anna"));
  }

  void dialog61ChangesNameAndKeepsEmptyPassword() {
    dodaj_anne();
    QString nazwa_w_oknie, notatka;
    edytuj_pierwszego([&](QDialog& d) {
      nazwa_w_oknie = edit(d, 0x3D, 3)->text();
      auto* m = d.findChild<QPlainTextEdit*>(QStringLiteral("aa_3D000006a"));
      if (m && !m->isHidden()) notatka = m->toPlainText();
      wypelnij_i_zatwierdz(d, 0x3D, {QStringLiteral("ewa"), "", ""});
      return d.result();
    });
    QCOMPARE(skrypt->zadane.back().klasa, QStringLiteral("Tfr_sekcja_61"));
    QCOMPARE(skrypt->zadane.back().tytul, QStringLiteral("USER'S NAME AND PASSWORD"));
    QCOMPARE(nazwa_w_oknie, QStringLiteral("Anna"));
    QVERIFY(!notatka.isEmpty());
    QCOMPARE(link_1()->text(), QStringLiteral("Ewa"));
    // No new password, so no word of one changed.
    QVERIFY(komunikaty().isEmpty());
  }

  void dialog62SetsAdministratorPassword() {
    const bajty przedtem = model()->zapisz();
    QStringList po_odmowie;
    skrypt->dialogi.push_back([&](QDialog& d) {
      // The administrator's password is longer than a user's.
      wypelnij_i_zatwierdz(d, 0x3E, {"2468", "2468"});
      po_odmowie = komunikaty();
      wypelnij_i_zatwierdz(d, 0x3E, {"13579", "13579"});
      return d.result();
    });
    nacisnij(HASLO_ADMINISTRATORA);
    QCOMPARE(po_odmowie.size(), 1);
    QCOMPARE(komunikaty().size(), 2);  // the refusal, then the word that it has changed
    QVERIFY(komunikaty()[1] != komunikaty()[0]);
    QCOMPARE(glowne->aktywne()->kod_popup, 0);
    const bajty potem = model()->zapisz();
    QVERIFY(potem != przedtem);
    const bajty kod{0x0B, 0x35, 0x00};  // 13579 as the device stores it
    QVERIFY(std::search(potem.begin(), potem.end(), kod.begin(), kod.end()) != potem.end());
  }

  // The close box after typing everything: nothing stored, and the next dialog starts empty
  // because the model's dialog has gone too.
  void closeBoxLeavesEverythingUnchanged_data() {
    QTest::addColumn<int>("sekcja");
    QTest::newRow("new user") << 0x3C;
    QTest::newRow("edit user") << 0x3D;
    QTest::newRow("administrator password") << 0x3E;
  }
  void closeBoxLeavesEverythingUnchanged() {
    QFETCH(int, sekcja);
    if (sekcja == 0x3D) dodaj_anne();
    const bajty przedtem = model()->zapisz();
    const QStringList wpisy =
        sekcja == 0x3E ? QStringList{"13579", "13579"} : QStringList{"ewa", "2468", "2468"};
    const auto otworz = [&](std::function<int(QDialog&)> s) {
      if (sekcja == 0x3D)
        edytuj_pierwszego(std::move(s));
      else {
        skrypt->dialogi.push_back(std::move(s));
        nacisnij(sekcja == 0x3C ? DODAJ_UZYTKOWNIKA : HASLO_ADMINISTRATORA);
      }
    };
    otworz([&](QDialog& d) {
      const int pierwszy = 3 + 3 - int(wpisy.size());
      for (int i = 0; i < wpisy.size(); ++i) wpisz(edit(d, sekcja, pierwszy + i), wpisy[i]);
      return int(QDialog::Rejected);
    });
    QCOMPARE(glowne->aktywne()->kod_popup, 0);
    QVERIFY(komunikaty().isEmpty());
    QVERIFY(model()->zapisz() == przedtem);
    QCOMPARE(link_1() ? link_1()->text() : QString(), sekcja == 0x3D ? "Anna" : "");
    QStringList drugi_raz;
    otworz([&](QDialog& d) {
      for (QLineEdit* e : d.findChildren<QLineEdit*>())
        if (!e->objectName().endsWith(QLatin1String("03e"))) drugi_raz << e->text();
      return int(QDialog::Rejected);
    });
    QCOMPARE(drugi_raz, QStringList(wpisy.size() - (sekcja == 0x3E ? 0 : 1), QString()));
  }
};

QTEST_MAIN(Sekcja6x)
#include "sekcja_6x_test.moc"
