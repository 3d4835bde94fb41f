// A screen or dialog whose handler runs out of memory halfway: the message says so, the windows
// stay with their unsaved sets, a dialog stays open, and the screen shows what the model holds.
// The failure is made by a real K740 set whose events a test can make throw.
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>
#include <new>
#include <utility>

#include "platform/grupa_radiowa.h"
#include "platform/siatka.h"
#include "ramka/okno_sekcji.h"
#include "results/u_sekcja_32.h"
#include "results/u_sekcja_54.h"
#include "results/u_sekcja_55.h"
#include "sett_z_awaria.h"
#include "test_glownego_okna.h"
#include "uklady_testowe.h"

namespace {
using rodzaj = uslugi_skryptowe::rodzaj;

constexpr int GRUPA_WYJSC = 8, GRUPA_MEDIOW = 10;
constexpr std::uint32_t IP = adres(54, 0, 0, 0x20), RODZAJ_WARTOSCI = adres(58, 0, 0, 5);
const QString BRAK_PAMIECI = QStringLiteral("Not enough memory.");
const QByteArray MEDIUM("#medium Oil K\n20 850.5  100 800\n#\n20 40 100 200\n");

template <class T>
T* kontrolka(QWidget* e, const char* nazwa) {
  return e ? e->findChild<T*>(QLatin1String(nazwa)) : nullptr;
}

// Scripted services under which something else happens while the first error message is up,
// as a timer or a queued event would in the message box's own loop.
class uslugi_w_trakcie_bledu : public uslugi_skryptowe {
 public:
  std::function<void()> w_trakcie;

  void blad(QWidget* rodzic, const QString& tytul, const QString& tekst) override {
    uslugi_skryptowe::blad(rodzic, tytul, tekst);
    if (auto f = std::exchange(w_trakcie, {})) f();
  }
};

}  // namespace

class BledyObslugi : public test_glownego_okna {
  Q_OBJECT
  TfrChild* inne = nullptr;  // a changed set beside the one that fails
  TfrChild* okno = nullptr;
  sett_z_awaria* model = nullptr;

  void idz_do(int grupa) { glowne->menu_klik(PIERWSZA_GRUPA - 1 + grupa); }
  // The set's import runs out of memory.
  void import_bez_pamieci() {
    model->przed = [](char co, std::uint32_t) -> std::optional<std::uint8_t> {
      if (co == 'i') throw std::bad_alloc();
      return std::nullopt;
    };
  }
  // System A set up and its page shown, with the button that adds a value.
  void strona_ukladu_a() {
    QVERIFY(kreator(*model, 0, {4, 0, 0}));
    okno->pokaz_ramki();
    idz_do(GRUPA_UKLADU);
  }
  void dodaj_wartosc() {
    QTest::mouseClick(kontrolka<QPushButton>(widoczna_ramka<Tfr_sekcja_32>(okno), "gg_20000005g"),
                      Qt::LeftButton);
  }
  QString plik_medium() {
    const QString sciezka = plik(QStringLiteral("medium.txt"));
    pisz(sciezka, MEDIUM);
    return sciezka;
  }
  // Both windows still there with their unsaved changes, and the one message said.
  void okna_zostaly() {
    QCOMPARE(glowne->obszar()->subWindowList().size(), 2);
    QVERIFY(inne->zmieniony());
    QVERIFY(okno->zmieniony());
    QCOMPARE(skrypt->teksty(rodzaj::blad), QStringList{BRAK_PAMIECI});
  }

 private slots:
  void init() {
    test_glownego_okna::init();
    nowy_k740(*glowne, {}, GRUPA_APLIKACJI);
    inne = glowne->aktywne();
    zmien(inne, "99");
    model = new sett_z_awaria(nowe_ustawienia(6));
    okno = okno_w_obszarze(*glowne, std::unique_ptr<sett>(model));
    glowne->menu_klik(KONIEC_KREATORA);
    zmien(okno, "98");
    skrypt->zadane.clear();
  }

  void importFromScreenRunsOutOfMemory() {
    idz_do(GRUPA_MEDIOW);
    auto* media = kontrolka<siatka>(widoczna_ramka<Tfr_sekcja_55>(okno), "hh_37000003h");
    QVERIFY(media);
    QCOMPARE(media->rowCount(), 2);  // the header and one empty row
    import_bez_pamieci();
    skrypt->pliki.push_back(wybrany_plik{plik_medium(), 1});
    QTest::mouseClick(kontrolka<QPushButton>(widoczna_ramka<Tfr_sekcja_55>(okno), "gg_37000004g"),
                      Qt::LeftButton);
    okna_zostaly();
    Tfr_sekcja_55* e = widoczna_ramka<Tfr_sekcja_55>(okno);
    QVERIFY(e);
    QCOMPARE(kontrolka<siatka>(e, "hh_37000003h")->rowCount(), 2);

    // With memory again the same import goes through.
    model->przed = {};
    skrypt->pliki.push_back(wybrany_plik{plik_medium(), 1});
    skrypt->tak_nie.push_back(true);  // the model asks before it stores the entry
    QTest::mouseClick(kontrolka<QPushButton>(e, "gg_37000004g"), Qt::LeftButton);
    QCOMPARE(kontrolka<siatka>(widoczna_ramka<Tfr_sekcja_55>(okno), "hh_37000003h")->rowCount(), 3);
  }

  // No real dialog imports; here the kind of an additional value, clicked, asks for a file.
  void importFromDialogRunsOutOfMemory() {
    strona_ukladu_a();
    import_bez_pamieci();
    const auto bez_pamieci = model->przed;
    model->przed = [bez_pamieci](char co, std::uint32_t a) -> std::optional<std::uint8_t> {
      if (co == 'w' && a == RODZAJ_WARTOSCI) return cd_plik;
      return bez_pamieci(co, a);
    };
    skrypt->pliki.push_back(wybrany_plik{plik_medium(), 1});
    bool otwarte = false;
    QStringList bledy;
    skrypt->dialogi.push_back([&](QDialog& d) {
      auto* g = kontrolka<grupa_radiowa>(&d, "dd_3A000005d");
      QAbstractButton* b = g ? g->przycisk(1) : nullptr;
      if (!b) return int(QDialog::Accepted);
      QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
      bledy = skrypt->teksty(rodzaj::blad);
      otwarte = !static_cast<okno_sekcji&>(d).zamkniete() && d.result() == 0;
      return int(QDialog::Rejected);  // the close box
    });
    dodaj_wartosc();
    QCOMPARE(skrypt->ile(rodzaj::dialog), 1);
    QCOMPARE(skrypt->ile(rodzaj::plik_otworz), 1);
    QCOMPARE(bledy, QStringList{BRAK_PAMIECI});
    QVERIFY(otwarte);
    okna_zostaly();
  }

  // A dialog that runs out of memory before it shows is closed in the model too, so the button
  // opens it again.
  void dialogThatCannotBeShownIsClosedInTheModel() {
    strona_ukladu_a();
    skrypt->dialogi.push_back([](QDialog&) -> int { throw std::bad_alloc(); });
    dodaj_wartosc();
    okna_zostaly();
    QString klasa;
    skrypt->dialogi.push_back([&klasa](QDialog& d) {
      klasa = QString::fromLatin1(d.metaObject()->className());
      return int(QDialog::Rejected);
    });
    dodaj_wartosc();
    QCOMPARE(klasa, QStringLiteral("Tfr_sekcja_58"));
  }

  // A change of screen group that fails while the new screens are being made: they are all made
  // again from the model.
  void navigationRunsOutOfMemoryHalfway() {
    bool raz = false;
    model->przy_opisie = [&raz](std::uint32_t a) {
      if (a == IP && !std::exchange(raz, true)) throw std::bad_alloc();
    };
    const QString grupa = QStringLiteral("TB1_%1").arg(PIERWSZA_GRUPA - 1 + GRUPA_WYJSC);
    glowne->findChild<QAction*>(grupa)->trigger();
    QVERIFY(raz);
    okna_zostaly();
    auto* e = widoczna_ramka<Tfr_sekcja_54>(okno);
    QVERIFY(e);
    QCOMPARE(kontrolka<QLineEdit>(e, "ee_36000020e")->text(), wartosc(*model, IP));
  }

  // A failure that comes while the message of another is up is not shown over it, and the screen
  // still shows the model.
  void failureWhileMessageIsUpIsNotShownOverIt() {
    idz_do(GRUPA_WYJSC);
    const QString przed = wartosc(*model, IP);
    model->przed = [](char co, std::uint32_t) -> std::optional<std::uint8_t> {
      if (co == 't') throw std::bad_alloc();
      return std::nullopt;
    };
    auto* uslugi = new uslugi_w_trakcie_bledu;
    zamien_uslugi(std::unique_ptr<uslugi_ui>(uslugi));
    skrypt = uslugi;
    QLineEdit* ip = kontrolka<QLineEdit>(widoczna_ramka<Tfr_sekcja_54>(okno), "ee_36000020e");
    int w_trakcie = 0;
    uslugi->w_trakcie = [&] {
      ++w_trakcie;
      ip->setText(QStringLiteral("10.9.9.9"));
      emit ip->editingFinished();
    };
    wpisz(ip, QStringLiteral("10.1.2.3"));
    QCOMPARE(w_trakcie, 1);
    okna_zostaly();
    QCOMPARE(kontrolka<QLineEdit>(widoczna_ramka<Tfr_sekcja_54>(okno), "ee_36000020e")->text(),
             przed);
  }

  // An edit's value that the model could not take for memory: the edit shows the model's again.
  void editCommitRunsOutOfMemory() {
    idz_do(GRUPA_WYJSC);
    const QString przed = wartosc(*model, IP);
    model->przed = [](char co, std::uint32_t a) -> std::optional<std::uint8_t> {
      if (co == 't' && a == IP) throw std::bad_alloc();
      return std::nullopt;
    };
    wpisz(kontrolka<QLineEdit>(widoczna_ramka<Tfr_sekcja_54>(okno), "ee_36000020e"),
          QStringLiteral("10.1.2.3"));
    okna_zostaly();
    QCOMPARE(wartosc(*model, IP), przed);
    QCOMPARE(kontrolka<QLineEdit>(widoczna_ramka<Tfr_sekcja_54>(okno), "ee_36000020e")->text(),
             przed);
  }
};

QTEST_MAIN(BledyObslugi)
#include "bledy_obslugi_test.moc"
