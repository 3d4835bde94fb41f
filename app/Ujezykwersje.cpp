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
  id_tekstu_programu id{};
  QString rama;
  QString rama2;
  int kolumna = 0;
  int wiersz = 0;
  QStringList przesuwane;
};

krok nowy(rodzaj co, QString kontrolka, id_tekstu_programu id) {
  krok k;
  k.co = co;
  k.kontrolka = std::move(kontrolka);
  k.id = id;
  return k;
}
krok tekst(QString kontrolka, id_tekstu_programu id) {
  return nowy(rodzaj::tekst, std::move(kontrolka), id);
}
krok podpowiedz(QString kontrolka, id_tekstu_programu id) {
  return nowy(rodzaj::podpowiedz, std::move(kontrolka), id);
}
krok tytul(id_tekstu_programu id) {
  return nowy(rodzaj::tytul, {}, id);
}
krok nad(QString etykieta, id_tekstu_programu id, QString rama) {
  auto k = nowy(rodzaj::nad_ramka, std::move(etykieta), id);
  k.rama = std::move(rama);
  return k;
}
krok miedzy(QString etykieta, id_tekstu_programu id, QString od, QString do_) {
  auto k = nowy(rodzaj::miedzy_ramkami, std::move(etykieta), id);
  k.rama = std::move(od);
  k.rama2 = std::move(do_);
  return k;
}
krok komorka(QString siatka, int kolumna, int wiersz, id_tekstu_programu id) {
  auto k = nowy(rodzaj::komorka, std::move(siatka), id);
  k.kolumna = kolumna;
  k.wiersz = wiersz;
  return k;
}
krok tekst_przesuwa(QString kontrolka, id_tekstu_programu id, QStringList przesuwane) {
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
      tekst("MPK", UI_MENU_PLIK),
      tekst("MPK_00", UI_MENU_NOWE),
      tekst("MPK_01", UI_MENU_OTWORZ),
      tekst("MPK_012", UI_MENU_OTWORZ_REJESTR),
      tekst("MPK_02", UI_MENU_ZAPISZ),
      tekst("MPK_03", UI_MENU_ZAPISZ_JAKO),
      tekst("MRS", UI_MENU_SIEC),
      tekst("MRS_00", UI_MENU_POBIERZ),
      tekst("MRS_01", UI_MENU_WYSLIJ),
      tekst("MRS_02", UI_MENU_USTAWIENIA_SIECI),
      tekst("MPD", UI_MENU_PRZEJDZ),
      tekst("MOO", UI_MENU_OKNO),
      tekst("MPC", UI_MENU_POMOC),
      tekst("MPC_00", UI_MENU_O_PROGRAMIE),
      tekst("TB0_0", UI_WSTECZ),
      tekst("TB0_1", UI_DALEJ),
      tekst("TB0_2", UI_ZAKONCZ),
      podpowiedz("TB0_0", UI_PODPOWIEDZ_WSTECZ),
      podpowiedz("TB0_1", UI_PODPOWIEDZ_DALEJ),
      podpowiedz("TB0_2", UI_PODPOWIEDZ_ZAKONCZ),
      podpowiedz("TB1_0", UI_PODPOWIEDZ_COFNIJ),
      podpowiedz("TB1_1", UI_PODPOWIEDZ_PONOW),
      podpowiedz("TB1_2", UI_PODPOWIEDZ_POPRZEDNI),
      podpowiedz("TB1_3", UI_PODPOWIEDZ_NASTEPNY),
      tekst("MPK_10", UI_MENU_K740_IMPERIALNE),
      tekst("MPK_11", UI_MENU_K740_METRYCZNE),
      tekst("MPK_12", UI_MENU_R740_IMPERIALNE),
      tekst("MPK_13", UI_MENU_R740_METRYCZNE),
  };
  // The go-to menu items (command codes 4-14) and their group buttons: the items' texts and the
  // buttons' hints run in the codes' order.
  for (int n = 4; n <= 14; ++n) {
    k.push_back(tekst(QStringLiteral("MPD_%1").arg(n),
                      id_tekstu_programu(UI_MENU_APLIKACJE_I_WARTOSCI + (n - 4))));
    k.push_back(podpowiedz(QStringLiteral("TB1_%1").arg(n),
                           id_tekstu_programu(UI_PODPOWIEDZ_APLIKACJE_I_WARTOSCI + (n - 4))));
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
    k.push_back(nad(QStringLiteral("lb_2A00") + nn + QStringLiteral("00"),
                    id_tekstu_programu(UI_S42_WE1 + (we - 1)), pod));
  }
  k.push_back(miedzy("Lpr_rna", UI_S42_AWARIA, "SHpr00", "SHpr01"));
  k.push_back(miedzy("Lrtd_rna", UI_S42_AWARIA, "SHrtd00", "SHrtd01"));
  k.push_back(tekst("Lpr_zd", UI_S42_ZDARZENIA));
  k.push_back(tekst("Lrtd_zd", UI_S42_ZDARZENIA));
  return k;
}

const std::vector<forma_tekstow>& formy() {
  static const std::vector<forma_tekstow> tabela = {
      {"TfrMain", kroki_frMain()},
      {"TFRMpaliwoR740new",
       {tytul(UI_PALIWO_NOWE_TYTUL), tekst("RBTpaliwo_gaz_qs", UI_PALIWO_NOWE_GAZ_SZYBKO),
        tekst("RBTpaliwo_gaz", UI_PALIWO_NOWE_GAZ), tekst("RBTpaliwo_olej", UI_PALIWO_NOWE_OLEJ),
        tekst("RBTpaliwo_wegiel", UI_PALIWO_NOWE_WEGIEL),
        tekst("RBTpaliwo_inne", UI_PALIWO_NOWE_INNE), tekst("BTNok", UI_PALIWO_NOWE_OK),
        tekst("BTNanuluj", UI_PALIWO_NOWE_ANULUJ)}},
      {"TFRMpaliwoR740plik",
       {tytul(UI_PALIWO_PLIKU_TYTUL), tekst("RBTpaliwo_gaz", UI_PALIWO_PLIKU_GAZ),
        tekst("RBTpaliwo_olej", UI_PALIWO_PLIKU_OLEJ),
        tekst("RBTpaliwo_wegiel", UI_PALIWO_PLIKU_WEGIEL),
        tekst("RBTpaliwo_inne", UI_PALIWO_PLIKU_INNE), tekst("BTNok", UI_PALIWO_PLIKU_OK),
        tekst("BTNanuluj", UI_PALIWO_PLIKU_ANULUJ)}},
      {"Tfr_sekcja_20", {nad("Label1", UI_S20_APLIKACJE_GLOWNE, "Shape1")}},
      {"Tfr_sekcja_22",
       {nad("Label1", UI_S22_APLIKACJE_GLOWNE, "Shape1"),
        nad("Label2", UI_S22_APLIKACJE_POMOCNICZE, "Shape3")}},
      {"Tfr_sekcja_22bh",
       {nad("Label1", UI_S22_APLIKACJE_GLOWNE, "Shape1"),
        nad("Label2", UI_S22_APLIKACJE_POMOCNICZE, "Shape3")}},
      {"Tfr_sekcja_24",
       {nad("Label1", UI_S24_NASYCENIE, "Shape5"), tekst("Label2", UI_S24_ZDARZENIA),
        nad("Label3", UI_S24_WARUNKI_ODNIESIENIA, "Shape7")}},
      {"Tfr_sekcja_25", {nad("Label1", UI_S25_WARUNKI_ODNIESIENIA, "Shape7")}},
      {"Tfr_sekcja_26", {nad("Label1", UI_S26_WARUNKI_ODNIESIENIA, "Shape7")}},
      {"Tfr_sekcja_32",
       {nad("Label1", UI_S32_WARTOSCI_GLOWNE, "Shape1"),
        nad("Label2", UI_S32_WARTOSCI_POMOCNICZE, "Shape2")}},
      {"Tfr_sekcja_33", {nad("Label1", UI_S33_EKRANY_INDYWIDUALNE, "Shape1")}},
      {"Tfr_sekcja_34", {nad("Label1", UI_S34_WARTOSC_MIERZONA, "Shape1")}},
      {"Tfr_sekcja_35", {nad("Label1", UI_S35_WARTOSC_OBLICZANA, "Shape1")}},
      {"Tfr_sekcja_36", {nad("Label1", UI_S36_NASYCENIE, "Shape1")}},
      {"Tfr_sekcja_37", {nad("Label1", UI_S37_WARTOSC_POMOCNICZA, "Shape1")}},
      {"Tfr_sekcja_38", {nad("Label1", UI_S38_WARTOSC_POMOCNICZA, "Shape1")}},
      {"Tfr_sekcja_39",
       {nad("Label1", UI_S39_PROG_1, "dd_27000103d"), nad("Label2", UI_S39_PROG_2, "dd_27000203d"),
        nad("Label3", UI_S39_PROG_3, "dd_27000303d"), nad("Label4", UI_S39_PROG_4, "dd_27000403d"),
        tekst("Label5", UI_S39_ZDARZENIA)}},
      {"Tfr_sekcja_40",
       {tekst_przesuwa("Label11", UI_S40_LICZNIK_1,
                       {"Label12", "Label13", "Label22", "Label23", "Label32", "Label33", "Label42",
                        "Label43"}),
        tekst("Label21", UI_S40_LICZNIK_2), tekst("Label31", UI_S40_LICZNIK_3),
        tekst("Label41", UI_S40_LICZNIK_4), tekst("Label1", UI_S40_LIMIT),
        // Each column's heading stands over its frame as the thresholds' headings do above.
        razem_nad({"Label11", "Label12", "Label13"}, "Shape1"),
        razem_nad({"Label21", "Label22", "Label23"}, "Shape2"),
        razem_nad({"Label31", "Label32", "Label33"}, "Shape3"),
        razem_nad({"Label41", "Label42", "Label43"}, "Shape4")}},
      {"Tfr_sekcja_41", {nad("Label1", UI_S41_PRZYPISANIE, "Shape1"), tekst("LABwej", UI_S41_WE)}},
      {"Tfr_sekcja_42", kroki_sekcja_42()},
      // Runs before the sub-frame renames its controls, so the design names are the ones.
      {"Tfr_sekcja_42_stan",
       {nad("Label1", UI_S42_ZAMKNIETE, "ee_ss00ww18e"),
        nad("Label2", UI_S42_OTWARTE, "ee_ss00ww19e")}},
      {"Tfr_sekcja_49", {nad("Label2", UI_S49_RAPORT, "Shape2")}},
      {"Tfr_sekcja_50",
       {nad("Label1", UI_S50_RL1, "Shape1"), nad("Label2", UI_S50_RL2, "Shape2"),
        nad("Label3", UI_S50_RL3, "Shape3"), nad("Label4", UI_S50_RL4, "Shape4")}},
      {"Tfr_sekcja_52",
       {nad("Label1", UI_S52_ARCHIWUM_GLOWNE, "Shape1"),
        nad("Label2", UI_S52_ARCHIWUM_GODZINOWE, "Shape2")}},
      {"Tfr_sekcja_53",
       {nad("Label1", UI_S53_EKRANY_DODATKOWE, "Shape3"),
        nad("Label3", UI_S53_WYSWIETLACZ, "Shape8")}},
      {"Tfr_sekcja_54",
       {nad("Label1", UI_S54_WYJSCIE_1, "Shape1"), nad("Label6", UI_S54_WYJSCIE_2, "Shape6"),
        nad("Label2", UI_S54_KOMUNIKACJA, "Shape2"), nad("Label5", UI_S54_ETHERNET, "Shape5"),
        nad("Label3", UI_S54_POCZATEK_MIESIACA, "Shape3"), nad("Label4", UI_S54_INNE, "Shape4")}},
      {"Tfr_sekcja_55",
       {nad("Label1", UI_S55_MEDIA, "Shape1"), nad("Label2", UI_S55_CHARAKTERYSTYKI, "Shape2"),
        komorka("hh_37000003h", 0, 0, UI_S55_MEDIA_NAZWA),
        komorka("hh_37000003h", 1, 0, UI_S55_MEDIA_SYMBOL),
        komorka("hh_37000003h", 2, 0, UI_S55_MEDIA_ROZMIAR),
        komorka("hh_37000005h", 0, 0, UI_S55_CHARAKTERYSTYKI_NAZWA),
        komorka("hh_37000005h", 1, 0, UI_S55_CHARAKTERYSTYKI_ROZMIAR),
        tekst("al_37000007a", UI_S55_WOLNA_PAMIEC)}},
      {"Tfr_sekcja_56",
       {nad("Label1", UI_S56_POLECENIA_CHRONIONE, "Shape1"),
        nad("Label2", UI_S56_UZYTKOWNICY, "Shape2")}},
      {"Tfr_sekcja_58", {tytul(UI_S58_NOWA_WARTOSC)}},
      {"Tfr_sekcja_59", {tytul(UI_S59_FORMULA)}},
      {"Tfr_sekcja_60", {tytul(UI_S60_NOWY_UZYTKOWNIK)}},
      {"Tfr_sekcja_61", {tytul(UI_S61_NAZWA_I_HASLO)}},
      {"Tfr_sekcja_62", {tytul(UI_S62_HASLO_ADMINISTRATORA)}},
      {"Tfr_sekcja_63", {tytul(UI_S63_HASLO_WWW)}},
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

void wykonaj(QWidget* forma, kontrolki_formy& kontrolki, const krok& k,
             const teksty_jezyka& teksty) {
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
  const auto teksty = teksty_programu(nr_jezyka);
  kontrolki_formy kontrolki(forma);
  for (const auto& k : f->kroki) wykonaj(forma, kontrolki, k, teksty);
}
