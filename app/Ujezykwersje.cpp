#include "Ujezykwersje.h"

#include <QAbstractItemView>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QStringList>
#include <QWidget>
#include <deque>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "teksty/teksty_programu.h"

const QString* komunikaty_od(int od) {
  Q_ASSERT(od >= 0 && od < LICZBA_TEKSTOW_PROGRAMU);
  return teksty_programu(nr_jezyka) + qBound(0, od, LICZBA_TEKSTOW_PROGRAMU - 1);
}

namespace {

enum class rodzaj {
  tekst,            // caption of a control; a label takes the size of its text
  podpowiedz,       // hint: tool tip and status-bar text
  tytul,            // the form's caption
  nad_ramka,        // label centred over a frame
  miedzy_ramkami,   // label centred between the left edges of two frames
  komorka,          // a cell of a grid
  tekst_przesuwa,   // caption whose growth in width moves the controls right of it
  razem_nad_ramka,  // labels read as one heading, centred together over a frame
};

struct krok {
  rodzaj co = rodzaj::tekst;
  QString kontrolka;  // empty for the form itself
  int id = 0;
  QString rama;
  QString rama2;
  int kolumna = 0;
  int wiersz = 0;
  QStringList przesuwane;
};

krok nowy(rodzaj co, QString kontrolka, int id) {
  krok k;
  k.co = co;
  k.kontrolka = std::move(kontrolka);
  k.id = id;
  return k;
}
krok tekst(QString kontrolka, int id) {
  return nowy(rodzaj::tekst, std::move(kontrolka), id);
}
krok podpowiedz(QString kontrolka, int id) {
  return nowy(rodzaj::podpowiedz, std::move(kontrolka), id);
}
krok tytul(int id) {
  return nowy(rodzaj::tytul, {}, id);
}
krok nad(QString etykieta, int id, QString rama) {
  auto k = nowy(rodzaj::nad_ramka, std::move(etykieta), id);
  k.rama = std::move(rama);
  return k;
}
krok miedzy(QString etykieta, int id, QString od, QString do_) {
  auto k = nowy(rodzaj::miedzy_ramkami, std::move(etykieta), id);
  k.rama = std::move(od);
  k.rama2 = std::move(do_);
  return k;
}
krok komorka(QString siatka, int kolumna, int wiersz, int id) {
  auto k = nowy(rodzaj::komorka, std::move(siatka), id);
  k.kolumna = kolumna;
  k.wiersz = wiersz;
  return k;
}
krok tekst_przesuwa(QString kontrolka, int id, QStringList przesuwane) {
  auto k = nowy(rodzaj::tekst_przesuwa, std::move(kontrolka), id);
  k.przesuwane = std::move(przesuwane);
  return k;
}

// A heading put together from labels (a word, a sign, a lowered index) whose texts are already
// on them, centred as one over a frame.
krok razem_nad(QStringList etykiety, QString rama) {
  krok k;
  k.co = rodzaj::razem_nad_ramka;
  k.kontrolka = etykiety.value(0);
  k.przesuwane = std::move(etykiety);
  k.rama = std::move(rama);
  return k;
}

struct forma_tekstow {
  const char* klasa;
  std::vector<krok> kroki;
};

// przetlumacz_frMain: menus and tool bars of the main window.
std::vector<krok> kroki_frMain() {
  std::vector<krok> k = {
      tekst("MPK", 14),        tekst("MPK_00", 15),     tekst("MPK_01", 16),
      tekst("MPK_012", 17),    tekst("MPK_02", 18),     tekst("MPK_03", 19),
      tekst("MRS", 20),        tekst("MRS_00", 21),     tekst("MRS_01", 22),
      tekst("MRS_02", 23),     tekst("MPD", 24),        tekst("MOO", 36),
      tekst("MPC", 37),        tekst("MPC_00", 38),     tekst("TB0_0", 39),
      tekst("TB0_1", 40),      tekst("TB0_2", 41),      podpowiedz("TB0_0", 42),
      podpowiedz("TB0_1", 43), podpowiedz("TB0_2", 44), podpowiedz("TB1_0", 45),
      podpowiedz("TB1_1", 46), podpowiedz("TB1_2", 47), podpowiedz("TB1_3", 48),
      tekst("MPK_10", 60),     tekst("MPK_11", 61),     tekst("MPK_12", 62),
      tekst("MPK_13", 63),
  };
  // The go-to menu items and the group buttons share their texts: items 25-35, button hints 49-59.
  for (int n = 4; n <= 14; ++n) {
    k.push_back(tekst(QStringLiteral("MPD_%1").arg(n), 21 + n));
    k.push_back(podpowiedz(QStringLiteral("TB1_%1").arg(n), 45 + n));
  }
  return k;
}

// przetlumacz_fr_sekcja_42: the input headers sit over their inputs' first control, the block
// captions between the outer frame and the first divider of their block.
std::vector<krok> kroki_sekcja_42() {
  std::vector<krok> k;
  for (int we = 1; we <= 12; ++we) {
    const auto nn = QStringLiteral("%1").arg(we, 2, 16, QLatin1Char('0')).toUpper();
    const auto pod = we <= 9 ? QStringLiteral("dd_2A00") + nn + QStringLiteral("03d")
                             : QStringLiteral("SHds%1").arg(we);
    k.push_back(nad(QStringLiteral("lb_2A00") + nn + QStringLiteral("00"), 106 + we, pod));
  }
  k.push_back(miedzy("Lpr_rna", 119, "SHpr00", "SHpr01"));
  k.push_back(miedzy("Lrtd_rna", 119, "SHrtd00", "SHrtd01"));
  k.push_back(tekst("Lpr_zd", 120));
  k.push_back(tekst("Lrtd_zd", 120));
  return k;
}

const std::vector<forma_tekstow>& formy() {
  static const std::vector<forma_tekstow> tabela = {
      {"TfrMain", kroki_frMain()},
      {"TFRMpaliwoR740new",
       {tytul(64), tekst("RBTpaliwo_gaz_qs", 65), tekst("RBTpaliwo_gaz", 66),
        tekst("RBTpaliwo_olej", 67), tekst("RBTpaliwo_wegiel", 68), tekst("RBTpaliwo_inne", 69),
        tekst("BTNok", 70), tekst("BTNanuluj", 71)}},
      {"TFRMpaliwoR740plik",
       {tytul(72), tekst("RBTpaliwo_gaz", 73), tekst("RBTpaliwo_olej", 74),
        tekst("RBTpaliwo_wegiel", 75), tekst("RBTpaliwo_inne", 76), tekst("BTNok", 77),
        tekst("BTNanuluj", 78)}},
      {"Tfr_sekcja_20", {nad("Label1", 79, "Shape1")}},
      {"Tfr_sekcja_22", {nad("Label1", 80, "Shape1"), nad("Label2", 81, "Shape3")}},
      {"Tfr_sekcja_22bh", {nad("Label1", 80, "Shape1"), nad("Label2", 81, "Shape3")}},
      {"Tfr_sekcja_24",
       {nad("Label1", 82, "Shape5"), tekst("Label2", 83), nad("Label3", 84, "Shape7")}},
      {"Tfr_sekcja_25", {nad("Label1", 85, "Shape7")}},
      {"Tfr_sekcja_26", {nad("Label1", 86, "Shape7")}},
      {"Tfr_sekcja_32", {nad("Label1", 87, "Shape1"), nad("Label2", 88, "Shape2")}},
      {"Tfr_sekcja_33", {nad("Label1", 89, "Shape1")}},
      {"Tfr_sekcja_34", {nad("Label1", 90, "Shape1")}},
      {"Tfr_sekcja_35", {nad("Label1", 91, "Shape1")}},
      {"Tfr_sekcja_36", {nad("Label1", 92, "Shape1")}},
      {"Tfr_sekcja_37", {nad("Label1", 93, "Shape1")}},
      {"Tfr_sekcja_38", {nad("Label1", 94, "Shape1")}},
      {"Tfr_sekcja_39",
       {nad("Label1", 95, "dd_27000103d"), nad("Label2", 96, "dd_27000203d"),
        nad("Label3", 97, "dd_27000303d"), nad("Label4", 98, "dd_27000403d"), tekst("Label5", 99)}},
      {"Tfr_sekcja_40",
       {tekst_przesuwa("Label11", 100,
                       {"Label12", "Label13", "Label22", "Label23", "Label32", "Label33", "Label42",
                        "Label43"}),
        tekst("Label21", 101), tekst("Label31", 102), tekst("Label41", 103), tekst("Label1", 104),
        // Each column's heading stands over its frame as the thresholds' headings do above.
        razem_nad({"Label11", "Label12", "Label13"}, "Shape1"),
        razem_nad({"Label21", "Label22", "Label23"}, "Shape2"),
        razem_nad({"Label31", "Label32", "Label33"}, "Shape3"),
        razem_nad({"Label41", "Label42", "Label43"}, "Shape4")}},
      {"Tfr_sekcja_41", {nad("Label1", 105, "Shape1"), tekst("LABwej", 106)}},
      {"Tfr_sekcja_42", kroki_sekcja_42()},
      // Runs before the sub-frame renames its controls, so the design names are the ones.
      {"Tfr_sekcja_42_stan",
       {nad("Label1", 121, "ee_ss00ww18e"), nad("Label2", 122, "ee_ss00ww19e")}},
      {"Tfr_sekcja_49", {nad("Label2", 123, "Shape2")}},
      {"Tfr_sekcja_50",
       {nad("Label1", 124, "Shape1"), nad("Label2", 125, "Shape2"), nad("Label3", 126, "Shape3"),
        nad("Label4", 127, "Shape4")}},
      {"Tfr_sekcja_52", {nad("Label1", 128, "Shape1"), nad("Label2", 129, "Shape2")}},
      {"Tfr_sekcja_53", {nad("Label1", 130, "Shape3"), nad("Label3", 131, "Shape8")}},
      {"Tfr_sekcja_54",
       {nad("Label1", 132, "Shape1"), nad("Label6", 133, "Shape6"), nad("Label2", 134, "Shape2"),
        nad("Label5", 135, "Shape5"), nad("Label3", 136, "Shape3"), nad("Label4", 137, "Shape4")}},
      {"Tfr_sekcja_55",
       {nad("Label1", 138, "Shape1"), nad("Label2", 139, "Shape2"),
        komorka("hh_37000003h", 0, 0, 140), komorka("hh_37000003h", 1, 0, 141),
        komorka("hh_37000003h", 2, 0, 142), komorka("hh_37000005h", 0, 0, 143),
        komorka("hh_37000005h", 1, 0, 144), tekst("al_37000007a", 145)}},
      {"Tfr_sekcja_56", {nad("Label1", 146, "Shape1"), nad("Label2", 147, "Shape2")}},
      {"Tfr_sekcja_58", {tytul(148)}},
      {"Tfr_sekcja_59", {tytul(149)}},
      {"Tfr_sekcja_60", {tytul(150)}},
      {"Tfr_sekcja_61", {tytul(151)}},
      {"Tfr_sekcja_62", {tytul(152)}},
      {"Tfr_sekcja_63", {tytul(153)}},
  };
  return tabela;
}

const forma_tekstow* znajdz_forme(const char* klasa) {
  // Asked for every object of every form that is translated, so the table is looked up by hash.
  static const std::unordered_map<std::string_view, const forma_tekstow*> po_klasie = [] {
    std::unordered_map<std::string_view, const forma_tekstow*> m;
    for (const auto& f : formy()) m.try_emplace(f.klasa, &f);
    return m;
  }();
  const auto it = po_klasie.find(klasa);
  return it != po_klasie.end() ? it->second : nullptr;
}

// The controls of a form by name, gathered once for all its steps: the steps change texts and
// places, never names or the tree. Breadth first, so that the form's own control wins over a
// namesake deeper down; a nested form keeps its controls to itself.
class kontrolki_formy {
 public:
  explicit kontrolki_formy(QWidget* forma) : forma_(forma) {}

  QObject* znajdz(const QString& nazwa) {
    if (!zebrane_) zbierz();
    const auto it = po_nazwie_.constFind(nazwa);
    return it != po_nazwie_.cend() ? *it : nullptr;
  }

 private:
  void zbierz() {
    zebrane_ = true;
    std::deque<QObject*> kolejka(forma_->children().begin(), forma_->children().end());
    while (!kolejka.empty()) {
      QObject* o = kolejka.front();
      kolejka.pop_front();
      if (o->isWidgetType() && znajdz_forme(o->metaObject()->className()) != nullptr) continue;
      const QString nazwa = o->objectName();
      if (!po_nazwie_.contains(nazwa)) po_nazwie_.insert(nazwa, o);
      const auto& dzieci = o->children();
      kolejka.insert(kolejka.end(), dzieci.begin(), dzieci.end());
    }
  }

  QWidget* forma_;
  bool zebrane_ = false;
  QHash<QString, QObject*> po_nazwie_;
};

void ustaw_tekst(QObject* o, const QString& t) {
  if (auto* menu = qobject_cast<QMenu*>(o))
    menu->setTitle(t);
  else if (auto* grupa = qobject_cast<QGroupBox*>(o))
    grupa->setTitle(t);
  else if (o->metaObject()->indexOfProperty("text") >= 0)
    o->setProperty("text", t);
  if (auto* etykieta = qobject_cast<QLabel*>(o)) etykieta->adjustSize();
}

// The left edge of `rama` in the coordinates of the widget that holds `etykieta`.
int lewa_krawedz(QWidget* forma, QWidget* etykieta, QWidget* rama) {
  const QPoint w_formie = rama->mapTo(forma, QPoint(0, 0));
  return etykieta->parentWidget()->mapFrom(forma, w_formie).x();
}

void wysrodkuj(QWidget* etykieta, int lewa, int szerokosc) {
  etykieta->move(lewa + (szerokosc - etykieta->width()) / 2, etykieta->y());
}

// The labels side by side from the first one's place, the heading as a whole centred over
// `rama`, every part on the first one's bottom line, so that a smaller index sits low. The first
// label's text brings the heading's leading spaces; the last label gets as much room after its
// text, so that the frame's line stops as far from either end.
void wysrodkuj_razem(QWidget* forma, const QList<QLabel*>& czesci, QWidget* rama) {
  const QString& pierwszy = czesci.front()->text();
  qsizetype spacje = 0;
  while (spacje < pierwszy.size() && pierwszy.at(spacje) == u' ') ++spacje;
  QLabel* ostatnia = czesci.back();
  ostatnia->setContentsMargins(
      0, 0, czesci.front()->fontMetrics().horizontalAdvance(QString(spacje, u' ')), 0);
  int szerokosc = 0;
  for (QLabel* c : czesci) {
    c->adjustSize();
    szerokosc += c->width();
  }
  int x = lewa_krawedz(forma, czesci.front(), rama) + (rama->width() - szerokosc) / 2;
  const int dol = czesci.front()->geometry().bottom();
  for (QLabel* c : czesci) {
    c->move(x, dol + 1 - c->height());
    x += c->width();
  }
}

void wykonaj(QWidget* forma, kontrolki_formy& kontrolki, const krok& k, const QString* teksty) {
  const QString& t = teksty[k.id];
  if (k.co == rodzaj::tytul) {
    forma->setWindowTitle(t);
    return;
  }
  QObject* o = kontrolki.znajdz(k.kontrolka);
  if (o == nullptr) return;
  auto* w = qobject_cast<QWidget*>(o);
  switch (k.co) {
    case rodzaj::tekst:
      ustaw_tekst(o, t);
      break;
    case rodzaj::podpowiedz:
      o->setProperty("toolTip", t);
      o->setProperty("statusTip", t);
      break;
    case rodzaj::nad_ramka: {
      auto* rama = qobject_cast<QWidget*>(kontrolki.znajdz(k.rama));
      ustaw_tekst(o, t);
      if (w != nullptr && rama != nullptr)
        wysrodkuj(w, lewa_krawedz(forma, w, rama), rama->width());
      break;
    }
    case rodzaj::miedzy_ramkami: {
      auto* od = qobject_cast<QWidget*>(kontrolki.znajdz(k.rama));
      auto* do_ = qobject_cast<QWidget*>(kontrolki.znajdz(k.rama2));
      ustaw_tekst(o, t);
      if (w != nullptr && od != nullptr && do_ != nullptr) {
        const int lewa = lewa_krawedz(forma, w, od);
        wysrodkuj(w, lewa, lewa_krawedz(forma, w, do_) - lewa);
      }
      break;
    }
    case rodzaj::komorka:
      if (auto* siatka = qobject_cast<QAbstractItemView*>(o); siatka && siatka->model()) {
        const auto indeks = siatka->model()->index(k.wiersz, k.kolumna);
        if (indeks.isValid()) siatka->model()->setData(indeks, t);
      }
      break;
    case rodzaj::tekst_przesuwa: {
      const int przed = w != nullptr ? w->width() : 0;
      ustaw_tekst(o, t);
      const int przyrost = w != nullptr ? w->width() - przed : 0;
      for (const auto& nazwa : k.przesuwane)
        if (auto* p = qobject_cast<QWidget*>(kontrolki.znajdz(nazwa)))
          p->move(p->x() + przyrost, p->y());
      break;
    }
    case rodzaj::razem_nad_ramka: {
      QList<QLabel*> czesci;
      for (const auto& nazwa : k.przesuwane)
        if (auto* l = qobject_cast<QLabel*>(kontrolki.znajdz(nazwa))) czesci << l;
      auto* rama = qobject_cast<QWidget*>(kontrolki.znajdz(k.rama));
      if (czesci.size() == k.przesuwane.size() && rama != nullptr)
        wysrodkuj_razem(forma, czesci, rama);
      break;
    }
    case rodzaj::tytul:
      break;
  }
}

}  // namespace

void przetlumacz(QWidget* forma) {
  if (forma != nullptr) przetlumacz(forma, forma->metaObject()->className());
}

void przetlumacz(QWidget* forma, const char* klasa) {
  const auto* f = forma != nullptr ? znajdz_forme(klasa) : nullptr;
  if (f == nullptr) return;
  const QString* teksty = teksty_programu(nr_jezyka);
  kontrolki_formy kontrolki(forma);
  for (const auto& k : f->kroki) wykonaj(forma, kontrolki, k, teksty);
}
