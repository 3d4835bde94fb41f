// The media and characteristics screen. Over a real new K740 set: the empty lists and the free
// memory, an entry added from its definition file through the add button and removed through its
// menu, the texts in two languages. Over a scripted set, what a real one cannot easily show: long
// lists, hidden and inactive entries, a hidden list, and which presses reach the model.
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include "Ujezykwersje.h"
#include "binding/Obsluga_kontrolek.h"
#include "glowne_testowe.h"
#include "model/sett.h"
#include "platform/konfiguracja.h"
#include "platform/siatka.h"
#include "platform/uslugi_skryptowe.h"
#include "results/u_sekcja_55.h"
#include "sett_skryptowy.h"
#include "teksty/teksty_programu.h"
#include "test_glownego_okna.h"
#include "uChild.h"
#include "uMain.h"

namespace {
using rodzaj = uslugi_skryptowe::rodzaj;

constexpr std::uint32_t MEDIA = 0x37000003, CHARAKTERYSTYKI = 0x37000005;
constexpr int CALA_PAMIEC = 65472;

// Column `pole` (from 1) of the entry in row `wiersz` of a list.
std::uint32_t pole(std::uint32_t lista, int wiersz, int pole) {
  return (lista & 0xFF0000FFu) | std::uint32_t(wiersz) << 16 | std::uint32_t(pole) << 8;
}

// A list of `n` entries named "E1", "E2", ..., every one shown and active.
void wpisz_liste(sett_skryptowy& u, std::uint32_t adres, int n) {
  u.elementy[adres] = {.lista_elementow = {std::uint8_t(n)}};
  for (int r = 1; r <= n; ++r) {
    u.elementy[pole(adres, r, 1)] = {"E" + std::to_string(r)};
    u.elementy[pole(adres, r, 2)] = {"S" + std::to_string(r)};
    u.elementy[pole(adres, r, 3)] = {std::to_string(64 * r)};
  }
}

}  // namespace

class Sekcja55 : public test_glownego_okna {
  Q_OBJECT
  std::unique_ptr<TfrChild> okno;  // over a scripted set
  sett_skryptowy* model = nullptr;

  // A new K740 set past its wizard, showing screen group 10.
  Tfr_sekcja_55* ekran_nowego_k740() { return ::ekran_nowego_k740<Tfr_sekcja_55>(*glowne, 10); }
  Tfr_sekcja_55* ekran_skryptowy() {
    return ::ekran_skryptowy<Tfr_sekcja_55>(*glowne, okno, model, 55, QSize(900, 700));
  }
  static siatka* lista(QWidget* e, const char* nazwa) {
    return e->findChild<siatka*>(QLatin1String(nazwa));
  }
  static QLineEdit* wolna(QWidget* e) {
    return e->findChild<QLineEdit*>(QStringLiteral("aa_37000007a"));
  }
  static void nacisnij(siatka* g, int kolumna, int wiersz, Qt::MouseButton b) {
    const QRect k = g->visualRect(g->model()->index(wiersz, kolumna));
    QTest::mouseClick(g->viewport(), b, {}, k.center());
  }

 private slots:
  void init() {
    test_glownego_okna::init();
    model = new sett_skryptowy;
    model->sekcje = {55};
  }
  void cleanup() {
    if (!okno) delete model;  // not handed over
    okno.reset();
    model = nullptr;
    test_glownego_okna::cleanup();
  }

  void newSetShowsEmptyListsAndTheWholeMemory() {
    Tfr_sekcja_55* e = ekran_nowego_k740();
    QVERIFY(e);
    QCOMPARE(e->objectName(), QStringLiteral("fr_sekcja_55"));
    QCOMPARE(e->geometry(), QRect(0, 0, 888, 629));
    for (const char* n : {"hh_37000003h", "hh_37000005h"}) {
      siatka* g = lista(e, n);
      QVERIFY(g->isVisible());
      QCOMPARE(g->rowCount(), 2);  // the header and one empty row
      QCOMPARE(g->tekst(0, 1), QString());
      QVERIFY(g->horizontalHeader()->isVisible());
    }
    // The model gives the free bytes as the element's value, not as its text.
    QCOMPARE(wolna(e)->text(), QString::number(CALA_PAMIEC));
    for (const char* n : {"gg_37000004g", "gg_37000006g"})
      QVERIFY(!e->findChild<QPushButton*>(QLatin1String(n))->text().isEmpty());
  }

  void entryComesFromItsFileAndGoesThroughItsMenu_data() {
    QTest::addColumn<QString>("przycisk");
    QTest::addColumn<QString>("siatka");
    QTest::addColumn<QByteArray>("plik");
    QTest::addColumn<QStringList>("wiersz");  // the name, then the plain columns
    QTest::newRow("medium") << "gg_37000004g"
                            << "hh_37000003h"
                            << QByteArray("#medium Oil K\n20 850.5  100 800\n#\n20 40 100 200\n")
                            << QStringList{"Oil", "K", "64"};
    QTest::newRow("characteristic")
        << "gg_37000006g"
        << "hh_37000005h" << QByteArray("#char Flow\n0 0\n50 40,5\n100 100\n")
        << QStringList{"Flow", "64"};
  }
  void entryComesFromItsFileAndGoesThroughItsMenu() {
    QFETCH(QString, przycisk);
    QFETCH(QString, siatka);
    QFETCH(QByteArray, plik);
    QFETCH(QStringList, wiersz);
    Tfr_sekcja_55* e = ekran_nowego_k740();
    QVERIFY(e);
    pisz(this->plik("wpis.txt"), plik);
    skrypt->zadane.clear();
    skrypt->pliki.push_back(wybrany_plik{this->plik("wpis.txt"), 1});
    skrypt->tak_nie.push_back(true);  // the model asks before it stores the entry
    QTest::mouseClick(e->findChild<QPushButton*>(przycisk), Qt::LeftButton);
    QCOMPARE(skrypt->ile(rodzaj::plik_otworz), 1);
    QCOMPARE(skrypt->ile(rodzaj::pytanie_tak_nie), 1);

    ::siatka* g = lista(e, siatka.toLatin1().constData());
    QCOMPARE(g->rowCount(), 3);
    QCOMPARE(g->tekst(0, 1), html_komorki(wiersz[0], QStringLiteral("clBlue"), false));
    for (int k = 1; k < wiersz.size(); ++k) QCOMPARE(g->tekst(k, 1), wiersz[k]);
    QCOMPARE(g->kolor(0, 1), kolor_wolnej_komorki());
    QCOMPARE(wolna(e)->text(), QString::number(CALA_PAMIEC - 64));
    QVERIFY(glowne->aktywne()->zmieniony());

    // A right press on the name offers the entry's menu; its one item removes the entry.
    skrypt->wybory.push_back(0);
    nacisnij(g, 0, 1, Qt::RightButton);
    QCOMPARE(skrypt->ile(rodzaj::menu_wyboru), 1);
    QCOMPARE(skrypt->zadane.back().pozycje.size(), 1);
    QCOMPARE(g->rowCount(), 2);
    QCOMPARE(g->tekst(0, 1), QString());
    QCOMPARE(g->tekst(1, 1), QString());
    QCOMPARE(wolna(e)->text(), QString::number(CALA_PAMIEC));
  }

  void textsFollowTheLanguage_data() {
    QTest::addColumn<int>("jezyk");
    QTest::newRow("English") << 1;
    QTest::newRow("Polish") << 0;
  }
  void textsFollowTheLanguage() {
    QFETCH(int, jezyk);
    glowne.reset();
    otworz_glowne(jezyk);
    Tfr_sekcja_55* e = ekran_nowego_k740();
    QVERIFY(e);
    const auto t = teksty_programu(jezyk);
    const struct {
      const char* etykieta;
      const char* rama;
      id_tekstu_programu id;
    } naglowki[] = {{"Label1", "Shape1", UI_S55_MEDIA},
                    {"Label2", "Shape2", UI_S55_CHARAKTERYSTYKI}};
    for (const auto& n : naglowki) {
      auto* l = e->findChild<QLabel*>(QLatin1String(n.etykieta));
      auto* r = e->findChild<QWidget*>(QLatin1String(n.rama));
      QCOMPARE(l->text(), t[n.id]);
      QVERIFY(qAbs(l->geometry().center().x() - r->geometry().center().x()) <= 1);
    }
    const auto podpisy = [](::siatka* g) {
      QStringList p;
      for (int k = 0; k < g->columnCount(); ++k)
        p << g->model()->headerData(k, Qt::Horizontal).toString();
      return p;
    };
    QCOMPARE(podpisy(lista(e, "hh_37000003h")),
             (QStringList{t[UI_S55_MEDIA_NAZWA], t[UI_S55_MEDIA_SYMBOL], t[UI_S55_MEDIA_ROZMIAR]}));
    QCOMPARE(podpisy(lista(e, "hh_37000005h")),
             (QStringList{t[UI_S55_CHARAKTERYSTYKI_NAZWA], t[UI_S55_CHARAKTERYSTYKI_ROZMIAR]}));
    QCOMPARE(e->findChild<QLabel*>(QStringLiteral("al_37000007a"))->text(), t[UI_S55_WOLNA_PAMIEC]);
  }

  void longListScrollsUnderItsHeader() {
    wpisz_liste(*model, CHARAKTERYSTYKI, 20);
    Tfr_sekcja_55* e = ekran_skryptowy();
    QVERIFY(e);
    siatka* g = lista(e, "hh_37000005h");
    QCOMPARE(g->rowCount(), 22);
    QCOMPARE(g->tekst(0, 20), html_komorki(QStringLiteral("E20"), QStringLiteral("clBlue"), false));
    QCOMPARE(g->tekst(1, 20), QStringLiteral("S20"));
    QCOMPARE(g->tekst(2, 20), QString());  // a characteristic has no third column
    QVERIFY(g->verticalScrollBar()->maximum() > 0);
    g->scrollToBottom();
    QVERIFY(g->rowAt(0) > 1);
    QVERIFY(g->horizontalHeader()->isVisible());
    QCOMPARE(g->horizontalHeader()->geometry().height(), 30);
    QCOMPARE(g->model()->headerData(0, Qt::Horizontal).toString(), g->tekst(0, 0));
    QVERIFY(!g->tekst(0, 0).isEmpty());
  }

  void entriesShowTheirFlags() {
    wpisz_liste(*model, MEDIA, 3);
    model->elementy[pole(MEDIA, 2, 1)].flagi = 0;               // hidden
    model->elementy[pole(MEDIA, 3, 1)].flagi = FLAGA_WIDOCZNY;  // inactive, the last shown
    Tfr_sekcja_55* e = ekran_skryptowy();
    QVERIFY(e);
    siatka* g = lista(e, "hh_37000003h");
    QCOMPARE(g->rowCount(), 5);
    QCOMPARE(g->tekst(0, 1), html_komorki(QStringLiteral("E1"), QStringLiteral("clBlue"), false));
    QCOMPARE(g->tekst(2, 1), QStringLiteral("64"));
    QCOMPARE(g->tekst(0, 2), QString());
    QCOMPARE(g->tekst(1, 2), QString());  // nothing else of a hidden entry is written
    QCOMPARE(g->kolor(0, 2), kolor_wolnej_komorki());
    QCOMPARE(g->tekst(0, 3), html_komorki(QStringLiteral("E3"), QStringLiteral("clBlack"), false));
    QVERIFY(!g->testAttribute(Qt::WA_SetCursor));  // the last shown entry is inactive
    model->elementy[pole(MEDIA, 3, 1)].flagi = FLAGA_WIDOCZNY | FLAGA_AKTYWNY;
    e->odswiez();
    QCOMPARE(g->cursor().shape(), Qt::PointingHandCursor);
  }

  void onlyANameTakesAPress_data() {
    QTest::addColumn<QString>("siatka");
    QTest::addColumn<int>("kolumna");
    QTest::addColumn<int>("wiersz");
    QTest::addColumn<bool>("prawy");
    QTest::addColumn<qint64>("adres");  // -1: nothing reaches the model
    QTest::newRow("name, right button") << "hh_37000003h" << 0 << 1 << true << qint64(0x37010103);
    QTest::newRow("name, left button") << "hh_37000005h" << 0 << 2 << false << qint64(0x37020105);
    QTest::newRow("symbol") << "hh_37000003h" << 1 << 1 << false << qint64(-1);
    QTest::newRow("size") << "hh_37000003h" << 2 << 1 << true << qint64(-1);
    QTest::newRow("hidden entry") << "hh_37000003h" << 0 << 2 << false << qint64(-1);
    QTest::newRow("row after the last") << "hh_37000005h" << 0 << 3 << false << qint64(-1);
  }
  void onlyANameTakesAPress() {
    QFETCH(QString, siatka);
    QFETCH(int, kolumna);
    QFETCH(int, wiersz);
    QFETCH(bool, prawy);
    QFETCH(qint64, adres);
    wpisz_liste(*model, MEDIA, 2);
    model->elementy[pole(MEDIA, 2, 1)].flagi = 0;
    wpisz_liste(*model, CHARAKTERYSTYKI, 2);
    Tfr_sekcja_55* e = ekran_skryptowy();
    QVERIFY(e);
    ::siatka* g = lista(e, siatka.toLatin1().constData());
    nacisnij(g, kolumna, wiersz, prawy ? Qt::RightButton : Qt::LeftButton);
    QTest::mouseClick(g->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    if (adres < 0) {
      QVERIFY(model->kliki().empty());
    } else {
      QCOMPARE(model->kliki().size(), std::size_t(1));
      QCOMPARE(qint64(model->kliki()[0].first), adres);
      QCOMPARE(model->kliki()[0].second, prawy);
    }
  }

  // A refresh tells the grid only of the cells whose content changed, so that it repaints no more.
  void refreshChangesOnlyCellsThatDiffer() {
    wpisz_liste(*model, MEDIA, 3);
    Tfr_sekcja_55* e = ekran_skryptowy();
    QVERIFY(e);
    siatka* g = lista(e, "hh_37000003h");
    QSignalSpy zmiany(g->model(), &QAbstractItemModel::dataChanged);
    e->odswiez();
    QCOMPARE(zmiany.size(), 0);

    model->elementy[pole(MEDIA, 2, 3)].tekst = "4096";
    e->odswiez();
    QCOMPARE(zmiany.size(), 1);
    QCOMPARE(zmiany[0][0].toModelIndex(), g->model()->index(2, 2));
    QCOMPARE(g->tekst(2, 2), QStringLiteral("4096"));

    // An entry that goes leaves its row empty.
    wpisz_liste(*model, MEDIA, 2);
    model->elementy[pole(MEDIA, 2, 1)].flagi = 0;
    e->odswiez();
    QCOMPARE(g->rowCount(), 4);
    for (int k = 0; k < 3; ++k) {
      QCOMPARE(g->tekst(k, 2), QString());
      QCOMPARE(g->kolor(k, 2), kolor_wolnej_komorki());
    }
    QCOMPARE(g->tekst(1, 1), QStringLiteral("S1"));
  }

  void hiddenOrListlessGridKeepsItsClearedRows() {
    wpisz_liste(*model, MEDIA, 3);
    Tfr_sekcja_55* e = ekran_skryptowy();
    QVERIFY(e);
    siatka* g = lista(e, "hh_37000003h");
    QCOMPARE(g->rowCount(), 5);
    model->elementy[MEDIA].flagi = 0;
    e->odswiez();
    QVERIFY(g->isHidden());
    QCOMPARE(g->rowCount(), 5);
    for (int r = 1; r < g->rowCount(); ++r) QCOMPARE(g->tekst(0, r), QString());
    QVERIFY(!g->tekst(0, 0).isEmpty());  // the header stays

    // Shown again but without a list: the rows stay as they were.
    model->elementy[MEDIA] = {};
    e->odswiez();
    QVERIFY(!g->isHidden());
    QCOMPARE(g->rowCount(), 5);
    QCOMPARE(g->tekst(0, 1), QString());
  }
};

QTEST_MAIN(Sekcja55)
#include "sekcja_55_test.moc"
