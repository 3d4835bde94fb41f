// What the tests of the measuring-system screens share: element addresses, the systems' wizard
// answered through the model as a user answers it, typing into an edit, and the check that a
// screen shows everything it holds.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <cstdint>
#include <vector>

#include "glowne_testowe.h"
#include "miejsce_opcji.h"
#include "model/sett.h"
#include "ramka/kafelki.h"
#include "uChild.h"
#include "uMain.h"

constexpr int KONIEC_KREATORA = 2, PIERWSZA_GRUPA = 4;  // tool-bar commands
constexpr int GRUPA_APLIKACJI = 1, GRUPA_UKLADU = 2;

constexpr std::uint32_t adres(int ss, int kk, int ii, int pp) {
  return std::uint32_t(ss) << 24 | std::uint32_t(kk) << 16 | std::uint32_t(ii) << 8 |
         std::uint32_t(pp);
}

// The wizard of main system `uklad` (0 A, 1 B, 2 C) with the answers at list positions `wybory`,
// each followed by NEXT; false when the model did not open it.
inline bool kreator(sett& u, int uklad, const std::vector<std::uint8_t>& wybory) {
  constexpr std::uint8_t OKNO_KREATORA = 57;
  constexpr std::uint32_t PYTANIE = adres(OKNO_KREATORA, 0, 0, 3),
                          DALEJ = adres(OKNO_KREATORA, 0, 0, 6);
  if (u.klik(adres(20, 0, uklad + 1, 5), false) != OKNO_KREATORA) return false;
  for (std::uint8_t w : wybory) {
    u.wybierz(PYTANIE, w);
    u.klik(DALEJ, false);
  }
  return true;
}

// A new K740 set past its wizard, with main system A configured by `wybory` (none: left as it
// is), showing screen group `grupa`.
inline void nowy_k740(TfrMain& glowne, const std::vector<std::uint8_t>& wybory, int grupa) {
  glowne.findChild<QAction*>(QStringLiteral("MPK_11"))->trigger();
  glowne.menu_klik(KONIEC_KREATORA);
  if (!wybory.empty()) {
    QVERIFY(kreator(*glowne.aktywne()->ustawienia, 0, wybory));
    // As the wizard's dialog leaves it when it closes.
    glowne.aktywne()->pokaz_ramki();
  }
  glowne.menu_klik(PIERWSZA_GRUPA - 1 + grupa);
}

// Every language of the program in either unit system: the columns "jezyk" and "imperialne".
inline void jezyki_i_jednostki() {
  QTest::addColumn<int>("jezyk");
  QTest::addColumn<bool>("imperialne");
  for (int j = 0; j < LICZBA_JEZYKOW_PROGRAMU; ++j)
    for (bool imperialne : {false, true})
      QTest::addRow("language %d %s", j, imperialne ? "imperial" : "metric") << j << imperialne;
}

// The main window opened again in the language of the test's row, with a new K740 set of the
// row's unit system in its wizard.
inline void nowy_k740_wiersza(std::unique_ptr<TfrMain>& glowne, const QString& folder,
                              uslugi_skryptowe*& skrypt) {
  QFETCH(int, jezyk);
  QFETCH(bool, imperialne);
  zamknij_glowne(glowne);
  glowne = otworz_glowne(folder, skrypt, jezyk);
  glowne->findChild<QAction*>(imperialne ? QStringLiteral("MPK_10") : QStringLiteral("MPK_11"))
      ->trigger();
}

// The screen of class T that window `w` shows; one given up by its own event may still be there,
// hidden.
template <class T>
T* widoczna_ramka(const TfrChild* w) {
  for (QWidget* r : w->ramki)
    if (auto* p = qobject_cast<T*>(r); p && !p->isHidden()) return p;
  return nullptr;
}

// The sections of the screens window `w` shows, in the order they were made.
inline std::vector<int> pokazane_sekcje(const TfrChild* w) {
  std::vector<int> s;
  for (const QWidget* r : w->ramki)
    if (!r->isHidden()) s.push_back(r->objectName().mid(10, 2).toInt());
  return s;
}

// How many entries the model lists at `lista`.
inline int liczba_pozycji(sett& u, std::uint32_t lista) {
  std::uint8_t flagi = 0;
  u.opis_elementu(lista, flagi);
  const bajty l = u.lista_elementow();
  return l.empty() ? 0 : l[0];
}

// The element's value as an edit shows it.
inline QString wartosc(sett& u, std::uint32_t a) {
  std::uint8_t flagi = 0;
  u.opis_elementu(a, flagi);
  return QString::fromStdString(u.wartosc());
}
inline QString tekst(sett& u, std::uint32_t a) {
  std::uint8_t flagi = 0;
  return QString::fromStdString(u.opis_elementu(a, flagi));
}

// The first line of the set's report that begins with `poczatek` and follows the line `po` (any
// line when `po` is empty), without its indentation; empty when there is none.
inline QString linia_raportu(sett& u, const QString& poczatek, const QString& po = {}) {
  bool za = po.isEmpty();
  for (QString l : QString::fromStdString(u.raport()).split(QStringLiteral("\r\n"))) {
    l = l.trimmed();
    if (za && l.startsWith(poczatek)) return l;
    za = za || l == po;
  }
  return {};
}

// A click on tile k (from 1) of a tile row; a row the click removed is gone afterwards.
inline void kliknij_kafelek(wiersz_kafelkow* w, int k) {
  QVERIFY(w);
  QTest::mouseClick(w->viewport(), Qt::LeftButton, {},
                    w->visualItemRect(w->item(0, k - 1)).center());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline void wpisz(QLineEdit* e, const QString& t) {
  e->setFocus();
  e->selectAll();
  QTest::keyClicks(e, t);
  QTest::keyClick(e, Qt::Key_Return);
}

// What a user sees of a screen: no two controls cover each other, none runs across the border of
// a frame or a dividing line (only a heading sits on the top edge of its frame), and no text is
// cut off, neither the option a list box shows nor any other of its options once chosen. The pieces
// a label draws beside itself for its symbols go with the label. The panels `nad`, laid over the
// screen in its window, count as controls of the screen.
inline void bez_nakladania(const QWidget* ekran, const QList<const QWidget*>& nad = {}) {
  QVERIFY(ekran);
  constexpr int BRZEG = 5;
  QList<const QWidget*> widoczne, ramy;
  for (const QWidget* k : ekran->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!k->isVisibleTo(ekran) || k->objectName() == QLatin1String("Image1")) continue;
    const bool rama = k->objectName().startsWith(QLatin1String("Shape")) ||
                      k->objectName().startsWith(QLatin1String("SH"));
    (rama ? ramy : widoczne) << k;
  }
  for (const QWidget* p : nad) {
    QVERIFY(p && p->parentWidget() == ekran->parentWidget());
    widoczne << p;
  }
  const auto miejsce = [&](const QWidget* k) {
    return k->parentWidget() == ekran ? k->geometry() : k->geometry().translated(-ekran->pos());
  };
  for (qsizetype i = 0; i < widoczne.size(); ++i) {
    const QWidget* a = widoczne[i];
    const QString opis = ekran->objectName() + u' ' + a->objectName();
    for (qsizetype j = i + 1; j < widoczne.size(); ++j) {
      const QWidget* b = widoczne[j];
      if (a->objectName().startsWith(b->objectName()) ||
          b->objectName().startsWith(a->objectName()))
        continue;
      QVERIFY2(!miejsce(a).intersects(miejsce(b)),
               qPrintable(opis + QStringLiteral(" covers ") + b->objectName()));
    }
    const bool naglowek = a->objectName().startsWith(QLatin1String("Label")) ||
                          a->objectName().startsWith(QLatin1String("lb_"));
    for (const QWidget* r : ramy) {
      const QRect g = r->geometry(), wnetrze = g.adjusted(BRZEG, BRZEG, -BRZEG, -BRZEG);
      const QRect c = miejsce(a);
      const bool wewnatrz = wnetrze.isValid() && wnetrze.contains(c);
      const bool na_gornym = naglowek && c.top() <= g.top() + BRZEG && c.bottom() >= g.top() &&
                             c.left() >= g.left() && c.right() <= g.right();
      QVERIFY2(!c.intersects(g) || wewnatrz || na_gornym,
               qPrintable(opis + QStringLiteral(" runs across ") + r->objectName()));
    }
    int potrzeba = 0, jest = a->width();
    if (const auto* l = qobject_cast<const QLabel*>(a); l && l->pixmap().isNull()) {
      potrzeba = l->fontMetrics().horizontalAdvance(l->text());
      jest = l->contentsRect().width();
    } else if (qobject_cast<const QAbstractButton*>(a)) {
      potrzeba = a->sizeHint().width();
    }
    QVERIFY2(potrzeba <= jest, qPrintable(opis + QStringLiteral(" cut off")));
  }
  const QStringList sciete = sciete_opcje(ekran);
  QVERIFY2(sciete.isEmpty(), qPrintable(sciete.join(u'\n')));
}
