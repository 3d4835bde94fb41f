#include "binding/Obsluga_kontrolek.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>

#include "binding/indeks_etykiet.h"
#include "binding/memo_formuly.h"
#include "platform/doslownie.h"
#include "platform/grupa_radiowa.h"
#include "platform/obsluga_myszy.h"
#include "platform/ostre_powiekszenie.h"
#include "platform/tytul.h"
#include "platform/uslugi_ui.h"
#include "uChild.h"

namespace {

constexpr int SZEROKOSC_LCD = 160, WYSOKOSC_LCD = 80;

// Only on the inputs screen do rows of controls share one row of caption labels: the labels of
// inputs 1 and 7 serve the inputs 1-6 and 7-9.
const QLatin1String RAMKA_WEJSC("fr_sekcja_42");
constexpr qsizetype POZYCJA_WEJSCIA = 7;  // two decimal digits of the input number, from 0

QString z_modelu(const std::string& tekst) {
  return QString::fromStdString(tekst);
}

void zglos(const QWidget* kontrolka, const char* binder, const QString& powod) {
  uslugi().blad(const_cast<QWidget*>(kontrolka), tytul_aplikacji(),
                QStringLiteral("obsluga_kontrolek\n%1()\n%2").arg(QLatin1String(binder), powod));
}

// What the common steps found out about the control's element.
struct element {
  TfrChild* okno;
  sett* ustawienia;
  QString tekst;
  QString podpowiedz;
  std::uint8_t flagi;

  bool widoczny() const { return flagi & FLAGA_WIDOCZNY; }
  bool aktywny() const { return flagi & FLAGA_AKTYWNY; }
};

// The steps every binder takes first, in this order: the settings window and its set, the
// address, the hint (put on every control in `z_podpowiedzia`), the element's text and flags. The
// model answers the kind-specific questions afterwards for the element described last, so
// nothing else may be described before the binder has asked them.
std::optional<element> opisz(const QWidget* kontrolka, const char* binder,
                             std::initializer_list<QWidget*> z_podpowiedzia) {
  if (!kontrolka) return std::nullopt;
  TfrChild* okno = wlasciciel_kontrolki(kontrolka);
  if (!okno || !okno->ustawienia) {
    zglos(kontrolka, binder,
          QStringLiteral("kontrolka \"%1\" poza oknem ustawien").arg(kontrolka->objectName()));
    return std::nullopt;
  }
  const auto nazwa = rozbierz_nazwe(kontrolka->objectName());
  if (!nazwa) {
    zglos(kontrolka, binder,
          QStringLiteral("nazwa_kontrolki = \"%1\"").arg(kontrolka->objectName()));
    return std::nullopt;
  }
  sett* u = okno->ustawienia.get();
  element e{okno, u, {}, z_modelu(u->podpowiedz(nazwa->adres)), 0};
  for (QWidget* k : z_podpowiedzia)
    if (k && k->toolTip() != e.podpowiedz) k->setToolTip(e.podpowiedz);  // empty shows nothing
  e.tekst = z_modelu(u->opis_elementu(nazwa->adres, e.flagi));
  return e;
}

// The screen a control lies on: the ancestor placed straight on the window's container.
QWidget* ramka_kontrolki(const QWidget* kontrolka, const TfrChild* okno) {
  QWidget* ramka = kontrolka->parentWidget();
  while (ramka && ramka->parentWidget() && ramka->parentWidget() != okno->kontener())
    ramka = ramka->parentWidget();
  return ramka;
}

// Companions and group members are found among the children of the control's parent, and failing
// that anywhere on its screen, so that containers a screen puts around its controls don't matter.
template <typename T>
T* znajdz_obok(const QWidget* kontrolka, const TfrChild* okno, const QString& nazwa) {
  QWidget* rodzic = kontrolka->parentWidget();
  if (!rodzic || nazwa.isEmpty()) return nullptr;
  if (T* t = rodzic->findChild<T*>(nazwa)) return t;
  QWidget* ramka = ramka_kontrolki(kontrolka, okno);
  if (ramka && ramka != rodzic) return ramka->findChild<T*>(nazwa);
  return nullptr;
}

// The companions a control's binder found last, kept on the control: a refresh binds hundreds of
// controls, and searching the whole screen by name for each companion costs more than the binding.
// A control without a companion of some role is remembered too: the layouts make every label
// they have at once.
struct towarzysz_kontrolki {
  QString nazwa;
  QPointer<QLabel> etykieta;
  bool znaleziony = false;
};

class towarzysze : public QObject {
 public:
  explicit towarzysze(QWidget* kontrolka) : QObject(kontrolka) {}
  static towarzysze& kontrolki(const QWidget* kontrolka) {
    for (QObject* dziecko : kontrolka->children())
      if (auto* t = dynamic_cast<towarzysze*>(dziecko)) return *t;
    return *new towarzysze(const_cast<QWidget*>(kontrolka));
  }
  towarzysz_kontrolki etykieta, jednostka;
};

// The companion of that name found before, or found now.
QLabel* towarzysz(towarzysz_kontrolki& znany, const QWidget* kontrolka, const TfrChild* okno,
                  const QString& nazwa) {
  const bool aktualny =
      znany.nazwa == nazwa &&
      (znany.znaleziony ? znany.etykieta && znany.etykieta->objectName() == nazwa : true);
  if (!aktualny) {
    znany.nazwa = nazwa;
    const QWidget* rodzic = kontrolka->parentWidget();
    // The only label of the name on the screen is what the search below would find.
    const auto z_indeksu = rodzic && !nazwa.isEmpty()
                               ? jedyna_etykieta(ramka_kontrolki(kontrolka, okno), nazwa)
                               : std::nullopt;
    znany.etykieta = z_indeksu ? *z_indeksu : znajdz_obok<QLabel>(kontrolka, okno, nazwa);
    znany.znaleziony = znany.etykieta != nullptr;
  }
  return znany.etykieta;
}

QLabel* etykieta_kontrolki(const QWidget* kontrolka, const TfrChild* okno) {
  QString nazwa = nazwa_towarzysza(kontrolka->objectName(), R_ETYKIETA);
  const QWidget* rodzic = kontrolka->parentWidget();
  if (rodzic && rodzic->objectName() == RAMKA_WEJSC) {
    bool liczba = false;
    const int wejscie = nazwa.mid(POZYCJA_WEJSCIA, 2).toInt(&liczba, 10);
    if (liczba) nazwa[POZYCJA_WEJSCIA + 1] = QLatin1Char(wejscie <= 6 ? '1' : '7');
  }
  return towarzysz(towarzysze::kontrolki(kontrolka).etykieta, kontrolka, okno, nazwa);
}

QLabel* jednostka_kontrolki(const QWidget* kontrolka, const TfrChild* okno) {
  return towarzysz(towarzysze::kontrolki(kontrolka).jednostka, kontrolka, okno,
                   nazwa_towarzysza(kontrolka->objectName(), R_JEDNOSTKA));
}

void pokaz(QWidget* kontrolka, bool widoczna) {
  if (kontrolka) kontrolka->setVisible(widoczna);
}

// Switched by every control it stands for and then by its screen, a shared caption would be
// repainted on every refresh.
void wlacz_etykiete(QLabel* etykieta, bool wlaczona) {
  if (etykieta && !etykieta->property(DOSTEPNOSC_Z_EKRANU).toBool()) etykieta->setEnabled(wlaczona);
}

// The background of an input field: the window colour while it is active, the button face
// colour while not.
void ustaw_tlo(QWidget* pole, bool aktywne) {
  const QPalette ogolna = QApplication::palette(pole);
  const QColor kolor = ogolna.color(aktywne ? QPalette::Base : QPalette::Button);
  QPalette p = pole->palette();
  const bool lista = qobject_cast<QComboBox*>(pole) != nullptr;
  // Set the same again, the palette would still be resolved and spread over the children.
  bool ustawione = true;
  for (auto grupa : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    for (auto rola : {QPalette::Base, QPalette::Button})
      if (rola == QPalette::Base || lista)
        ustawione = ustawione && p.isBrushSet(grupa, rola) && p.color(grupa, rola) == kolor;
  if (ustawione) return;
  p.setColor(QPalette::Base, kolor);
  // A closed drop-down list is painted as a button.
  if (lista) p.setColor(QPalette::Button, kolor);
  pole->setPalette(p);
}

void ustaw_kolor_tekstu(QWidget* kontrolka, std::optional<QColor> kolor) {
  const QPalette ogolna = QApplication::palette(kontrolka);
  QPalette p = kontrolka->palette();
  for (auto grupa : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    p.setColor(grupa, QPalette::WindowText,
               kolor ? *kolor : ogolna.color(grupa, QPalette::WindowText));
  kontrolka->setPalette(p);
}

// Drawing starts afresh, so the text drawn last goes whatever it was; `zachowaj` as for
// pisz_symbole.
void rysuj(QLabel* etykieta, const QString& tekst, bool zachowaj = false) {
  if (etykieta) pisz_symbole(1, tekst, etykieta, zachowaj);
}

// Putting text into an input field clears its undo history and selection and repaints it: a
// field that already shows the text and has neither is left alone.
void pisz(QLineEdit* pole, const QString& tekst) {
  const QSignalBlocker cisza(pole);
  if (pole->text() != tekst || pole->isUndoAvailable() || pole->isRedoAvailable())
    pole->setText(tekst);
  if (pole->cursorPosition() != 0 || pole->hasSelectedText()) pole->setCursorPosition(0);
}

template <typename T>
void pisz_memo(T* memo, const QString& tekst) {
  const QSignalBlocker cisza(memo);
  if (memo->toPlainText() != tekst || memo->document()->isUndoAvailable() ||
      memo->document()->isRedoAvailable())
    memo->setPlainText(tekst);
}

// The same options again keep the list as it is, open or not.
void pisz_opcje(QComboBox* combo, const QStringList& opcje) {
  bool te_same = combo->count() == opcje.size();
  for (int i = 0; te_same && i < opcje.size(); ++i) te_same = combo->itemText(i) == opcje[i];
  if (te_same) return;
  combo->clear();
  combo->addItems(opcje);
}

// Exclusive radio buttons refuse to be unchecked one by one, as the binding must do when the
// model chooses no option: exclusivity is off while the members are set.
class bez_wylacznosci {
 public:
  explicit bez_wylacznosci(QAbstractButton* przycisk)
      : przycisk_(przycisk), grupa_(przycisk->group()) {
    auto_ = przycisk->autoExclusive();
    przycisk->setAutoExclusive(false);
    if (grupa_) {
      wylaczna_ = grupa_->exclusive();
      grupa_->setExclusive(false);
    }
  }
  ~bez_wylacznosci() {
    przycisk_->setAutoExclusive(auto_);
    if (grupa_) grupa_->setExclusive(wylaczna_);
  }
  bez_wylacznosci(const bez_wylacznosci&) = delete;
  bez_wylacznosci& operator=(const bez_wylacznosci&) = delete;

 private:
  QAbstractButton* przycisk_;
  QButtonGroup* grupa_;
  bool auto_ = false;
  bool wylaczna_ = false;
};

template <typename T>
void wiaz_grupe(QGroupBox* grupa, const char* binder, bool ukryj_reszte = false) {
  const auto e = opisz(grupa, binder, {grupa});
  if (!e) return;
  // A caption wider than its box would be drawn over the members: it leads the box's hint instead.
  const QString tytul = doslownie(e->tekst);
  const bool miesci = grupa->fontMetrics().horizontalAdvance(tytul) <= grupa->width();
  grupa->setProperty(PODPIS_KONTROLKI, miesci ? tytul : QString());
  if (!grupa->property(BEZ_PODPISU).toBool()) grupa->setTitle(miesci ? tytul : QString());
  if (!miesci) {
    const QString podpowiedz = e->podpowiedz.isEmpty() ? tytul : tytul + u'\n' + e->podpowiedz;
    if (grupa->toolTip() != podpowiedz) grupa->setToolTip(podpowiedz);
  }
  grupa->setVisible(e->widoczny());
  if (e->widoczny()) grupa->setEnabled(e->aktywny());
  std::uint8_t wybrany = 0;
  const std::vector<std::string> opcje = e->ustawienia->lista_wyboru(wybrany);
  for (std::size_t i = 0; i < opcje.size(); ++i) {
    const QString nazwa = nazwa_czlonka(grupa->objectName(), int(i) + 1);
    // A layout without a member for an option leaves the option out.
    T* czlonek = znajdz_obok<T>(grupa, e->okno, nazwa);
    if (!czlonek) continue;
    const QSignalBlocker cisza(czlonek);
    const QSignalBlocker cisza_grupy(czlonek->group());
    const bez_wylacznosci pojedynczo(czlonek);
    QString tekst = z_modelu(opcje[i]);
    const bool wylaczona = tekst.startsWith(u'~');
    if (wylaczona) tekst.remove(0, 1);
    czlonek->setVisible(e->widoczny());
    czlonek->setEnabled(e->aktywny() && !wylaczona);
    czlonek->setText(doslownie(tekst));
    czlonek->setToolTip(e->podpowiedz);
    czlonek->setChecked(i == wybrany);
  }
  if (!ukryj_reszte) return;
  for (int n = int(opcje.size()) + 1;; ++n) {
    T* czlonek = znajdz_obok<T>(grupa, e->okno, nazwa_czlonka(grupa->objectName(), n));
    if (!czlonek) break;
    czlonek->hide();
  }
}

}  // namespace

TfrChild* wlasciciel_kontrolki(const QWidget* kontrolka) {
  for (QWidget* w = kontrolka ? kontrolka->parentWidget() : nullptr; w; w = w->parentWidget())
    if (auto* okno = qobject_cast<TfrChild*>(w)) return okno;
  return nullptr;
}

void wiaz_opis(QWidget* memo, QLineEdit* edit, QLabel* etykieta) {
  QWidget* nazwana = etykieta ? static_cast<QWidget*>(etykieta) : edit ? edit : memo;
  const auto e = opisz(nazwana, "wiaz_opis", {memo, edit, etykieta});
  if (!e) return;
  // Qt breaks lines at "\n" alone.
  QString tekst = e->tekst;
  tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (auto* m = qobject_cast<QPlainTextEdit*>(memo))
    pisz_memo(m, tekst);
  else if (auto* m = qobject_cast<QTextEdit*>(memo))
    pisz_memo(m, tekst);
  if (edit) pisz(edit, tekst);
  rysuj(etykieta, tekst);
  for (QWidget* k : {memo, static_cast<QWidget*>(edit), static_cast<QWidget*>(etykieta)})
    pokaz(k, e->widoczny());
}

void wiaz_link(QLabel* link, bool w_odswiezaniu) {
  const auto e = opisz(link, "wiaz_link", {link});
  if (!e) return;
  link->setVisible(e->widoczny());
  if (!e->widoczny()) return;
  if (e->aktywny()) {
    if (!link->testAttribute(Qt::WA_SetCursor) || link->cursor().shape() != Qt::PointingHandCursor)
      link->setCursor(Qt::PointingHandCursor);
    ustaw_kolor_tekstu(link, QColor(Qt::blue));
  } else {
    if (link->testAttribute(Qt::WA_SetCursor)) link->unsetCursor();
    ustaw_kolor_tekstu(link, std::nullopt);
    // Switched off under the mouse, the link would never hear it leave and stay highlighted.
    QFont czcionka = link->font();
    if (czcionka.bold()) {
      czcionka.setBold(false);
      link->setFont(czcionka);
    }
  }
  // Switched off, not dropped: an inactive link neither highlights nor reacts to hovering, and
  // highlights again once it is active.
  wlacz_ruch_myszy(link, e->aktywny());
  rysuj(link, e->tekst, w_odswiezaniu);
}

void wiaz_check(QCheckBox* check) {
  const auto e = opisz(check, "wiaz_check", {check});
  if (!e) return;
  const QSignalBlocker cisza(check);
  // Given and taken away again on every refresh, the caption would repaint the check box each time.
  const QString podpis = doslownie(e->tekst);
  check->setProperty(PODPIS_KONTROLKI, podpis);
  if (!check->property(BEZ_PODPISU).toBool()) check->setText(podpis);
  check->setVisible(e->widoczny());
  if (!e->widoczny()) return;
  check->setEnabled(e->aktywny());
  check->setChecked(e->flagi & FLAGA_ZAZNACZONY);
}

void wiaz_combo(QComboBox* combo, bool z_etykieta) {
  const auto e = opisz(combo, "wiaz_combo", {combo});
  if (!e) return;
  QLabel* etykieta = z_etykieta ? etykieta_kontrolki(combo, e->okno) : nullptr;
  combo->setVisible(e->widoczny());
  pokaz(etykieta, e->widoczny());
  if (!e->widoczny()) return;
  combo->setEnabled(e->aktywny());
  ustaw_tlo(combo, e->aktywny());
  if (etykieta) {
    wlacz_etykiete(etykieta, e->aktywny());
    etykieta->setTextFormat(Qt::PlainText);
    etykieta->setText(e->tekst);
  }
  std::uint8_t wybrany = 0;
  const std::vector<std::string> opcje = e->ustawienia->lista_wyboru(wybrany);
  QStringList pozycje;
  for (const std::string& o : opcje) pozycje << pokaz_potegi(z_modelu(o));
  const QSignalBlocker cisza(combo);
  pisz_opcje(combo, pozycje);
  // 255, none, and anything past the list select nothing.
  combo->setCurrentIndex(wybrany < combo->count() ? wybrany : -1);
}

void wiaz_radio(grupa_radiowa* grupa) {
  const auto e = opisz(grupa, "wiaz_radio", {grupa});
  if (!e) return;
  grupa->setTitle(doslownie(e->tekst));
  grupa->setVisible(e->widoczny());
  if (!e->widoczny()) return;
  std::uint8_t wybrany = 0;
  const std::vector<std::string> opcje = e->ustawienia->lista_wyboru(wybrany);
  QStringList pozycje;
  for (const std::string& o : opcje) pozycje << z_modelu(o);
  const QSignalBlocker cisza(grupa);
  grupa->ustaw_pozycje(pozycje);
  grupa->ustaw_indeks(wybrany == 255 ? -1 : wybrany);
}

void wiaz_gb(QGroupBox* grupa) {
  wiaz_grupe<QRadioButton>(grupa, "wiaz_gb");
}

void wiaz_gc(QGroupBox* grupa, bool ukryj_reszte) {
  wiaz_grupe<QCheckBox>(grupa, "wiaz_gc", ukryj_reszte);
}

void wiaz_edit(QLineEdit* edit, bool z_etykieta) {
  const auto e = opisz(edit, "wiaz_edit", {edit});
  if (!e) return;
  QLabel* etykieta = z_etykieta ? etykieta_kontrolki(edit, e->okno) : nullptr;
  QLabel* jednostka = jednostka_kontrolki(edit, e->okno);
  edit->setVisible(e->widoczny());
  pokaz(etykieta, e->widoczny());
  pokaz(jednostka, e->widoczny());
  if (!e->widoczny()) return;
  ustaw_tlo(edit, e->aktywny());
  edit->setEnabled(e->aktywny() && (e->flagi & FLAGA_EDYTOWALNY));
  for (QLabel* l : {etykieta, jednostka}) wlacz_etykiete(l, e->aktywny());
  rysuj(etykieta, e->tekst);
  std::string tekst_jednostki;
  const QString wartosc = z_modelu(jednostka ? e->ustawienia->wartosc_jednostka(tekst_jednostki)
                                             : e->ustawienia->wartosc());
  pisz(edit, pokaz_potegi(wartosc));
  rysuj(jednostka, z_modelu(tekst_jednostki));
}

void wiaz_memo(memo_formuly* memo, bool z_zaznaczeniem) {
  const auto e = opisz(memo, "wiaz_memo", {memo});
  if (!e) return;
  QLabel* etykieta = etykieta_kontrolki(memo, e->okno);
  memo->setVisible(e->widoczny());
  pokaz(etykieta, e->widoczny());
  if (!e->widoczny()) return;
  const bool wpisywalny = e->aktywny() && (e->flagi & FLAGA_EDYTOWALNY);
  memo->setEnabled(wpisywalny);
  ustaw_tlo(memo, wpisywalny);
  wlacz_etykiete(etykieta, wpisywalny);
  rysuj(etykieta, e->tekst);
  if (z_zaznaczeniem) {
    int dlugosc = 0, poczatek = 0;
    const QString tekst = z_modelu(e->ustawienia->wartosc_zaznaczenie(dlugosc, poczatek));
    memo->ustaw(tekst, poczatek, dlugosc);
  } else {
    const QString tekst = z_modelu(e->ustawienia->wartosc());
    memo->ustaw(tekst, int(tekst.size()));
  }
}

// The device pixels a preview shows now, kept on the picture itself.
constexpr char PIKSELE_OBRAZU[] = "piksele_lcd";

void wiaz_obraz(QLabel* obraz) {
  const auto e = opisz(obraz, "wiaz_obraz", {obraz});
  if (!e) return;
  obraz->setVisible(e->widoczny());
  if (!e->widoczny()) return;
  const bajty lcd = e->ustawienia->obraz_lcd();
  // The same picture again would only cost a repaint of the whole enlarged preview.
  const QByteArray piksele(reinterpret_cast<const char*>(lcd.data()), qsizetype(lcd.size()));
  if (!obraz->pixmap().isNull() && obraz->property(PIKSELE_OBRAZU).toByteArray() == piksele) return;
  obraz->setProperty(PIKSELE_OBRAZU, piksele);
  QImage ekran(SZEROKOSC_LCD, WYSOKOSC_LCD, QImage::Format_RGB32);
  for (int y = 0; y < WYSOKOSC_LCD; ++y) {
    auto* wiersz = reinterpret_cast<QRgb*>(ekran.scanLine(y));
    for (int x = 0; x < SZEROKOSC_LCD; ++x) {
      const std::size_t i = std::size_t(x + SZEROKOSC_LCD * y);
      wiersz[x] = i < lcd.size() && lcd[i] != 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
    }
  }
  obraz->setScaledContents(true);
  powiekszaj_ostro(obraz);
  obraz->setPixmap(QPixmap::fromImage(ekran));
}

int klik_obrazu(sett& ustawienia, std::uint32_t adres, const QMouseEvent& zdarzenie) {
  // The picture shows each device pixel as two by two.
  const QPoint p = zdarzenie.position().toPoint();
  const int x = std::clamp(p.x() / 2, 0, SZEROKOSC_LCD - 1);
  const int y = std::clamp(p.y() / 2, 0, WYSOKOSC_LCD - 1);
  return ustawienia.klik_lcd(adres, zdarzenie.button() != Qt::LeftButton, std::uint8_t(x),
                             std::uint8_t(y));
}

void wiaz_przycisk(QAbstractButton* przycisk) {
  const auto e = opisz(przycisk, "wiaz_przycisk", {przycisk});
  if (!e) return;
  przycisk->setText(doslownie(e->tekst));
  przycisk->setVisible(e->widoczny());
  if (e->widoczny()) przycisk->setEnabled(e->aktywny());
}

void wiaz_widocznosc(QWidget* pojemnik) {
  const auto e = opisz(pojemnik, "wiaz_widocznosc", {pojemnik});
  if (e) pojemnik->setVisible(e->widoczny());
}
