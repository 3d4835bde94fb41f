#include "ramka/okno_sekcji.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QTextEdit>
#include <string>

#include "Ujezykwersje.h"
#include "binding/Obsluga_kontrolek.h"
#include "binding/memo_formuly.h"
#include "platform/grupa_radiowa.h"
#include "platform/obsluga_myszy.h"
#include "platform/okno_stale.h"
#include "platform/siatka.h"
#include "platform/tytul.h"
#include "platform/uslugi_ui.h"

okno_sekcji::okno_sekcji(TfrChild* wlasciciel_, sett* ustawienia_)
    : QDialog(wlasciciel_), wlasciciel(wlasciciel_), ustawienia(ustawienia_) {}

okno_sekcji::~okno_sekcji() {
  // A dialog deleted while shown takes its focused edit with it, and the focus leaving that edit
  // would report the end of editing to a dialog that is half gone.
  for (QWidget* e : findChildren<QWidget*>()) disconnect(e, nullptr, this, nullptr);
}

void okno_sekcji::zaloz(wiazanie kiedy) {
  wiazanie_ = kiedy;
  ustal_okno(this);
  przetlumacz(this);
  for (QWidget* k : findChildren<QWidget*>()) {
    const auto n = rozbierz_nazwe(k->objectName());
    if (!n || n->rola != n->rodzaj) continue;
    if (n->nr_opcji > 0) {
      if (auto* c = qobject_cast<QCheckBox*>(k))
        connect(c, &QAbstractButton::clicked, this, [this, c] { dd_gc_Click(c); });
    } else if (n->rodzaj == K_EDIT) {
      // Enter and leaving the edit both end the editing.
      if (auto* e = qobject_cast<QLineEdit*>(k))
        connect(e, &QLineEdit::editingFinished, this, [this, e] { ee_Exit(e); });
      else if (auto* m = qobject_cast<memo_formuly*>(k))
        connect(m, &memo_formuly::zatwierdzenie, this, &okno_sekcji::ee_mm_Exit);
    } else if (n->rodzaj == K_PRZYCISK) {
      if (auto* b = qobject_cast<QAbstractButton*>(k))
        connect(b, &QAbstractButton::clicked, this, [this, b] { gg_Click(b); });
    } else if (n->rodzaj == K_WYBOR) {
      if (auto* g = qobject_cast<grupa_radiowa*>(k))
        connect(g, &grupa_radiowa::klik, this, [this, g] { dd_Click(g); });
      else if (auto* c = qobject_cast<QComboBox*>(k))
        connect(c, &QComboBox::currentIndexChanged, this, [this, c] { dd_Change(c); });
    } else if (n->rodzaj == K_OBRAZ && qobject_cast<QLabel*>(k)) {
      ustaw_obsluge_myszy(k, {[this](QWidget* w, QMouseEvent* z) { ff_MouseDown(w, z); }, {}, {}});
    }
  }
  if (kiedy == wiazanie::od_razu) odswiez();
}

void okno_sekcji::showEvent(QShowEvent* zdarzenie) {
  QDialog::showEvent(zdarzenie);
  if (wiazanie_ == wiazanie::przy_pokazaniu && !zdarzenie->spontaneous()) odswiez();
}

void okno_sekcji::odswiez() {
  const QList<QWidget*> kontrolki = findChildren<QWidget*>();
  for (const char rodzaj : {K_OBRAZ, K_EDIT, K_PRZYCISK, K_WYBOR, K_OPIS, K_POJEMNIK})
    for (QWidget* k : kontrolki) {
      const auto n = rozbierz_nazwe(k->objectName());
      if (!n || n->rola != n->rodzaj || n->rodzaj != rodzaj || n->nr_opcji > 0) continue;
      if (auto* l = qobject_cast<QLabel*>(k); l && rodzaj == K_OBRAZ)
        wiaz_obraz(l);
      else if (auto* e = qobject_cast<QLineEdit*>(k); e && rodzaj == K_EDIT)
        wiaz_edit_okna(e);
      else if (auto* m = qobject_cast<memo_formuly*>(k); m && rodzaj == K_EDIT)
        wiaz_memo_okna(m);
      else if (auto* b = qobject_cast<QAbstractButton*>(k); b && rodzaj == K_PRZYCISK)
        wiaz_przycisk(b);
      else if (auto* g = qobject_cast<grupa_radiowa*>(k); g && rodzaj == K_WYBOR)
        wiaz_radio_okna(g);
      else if (auto* c = qobject_cast<QComboBox*>(k); c && rodzaj == K_WYBOR)
        wiaz_combo(c);
      else if (auto* gc = qobject_cast<QGroupBox*>(k); gc && rodzaj == K_WYBOR)
        wiaz_gc(gc, true);
      else if (rodzaj == K_OPIS &&
               (qobject_cast<QPlainTextEdit*>(k) || qobject_cast<QTextEdit*>(k)))
        wiaz_opis(k, nullptr, nullptr);
      else if (auto* s = qobject_cast<siatka*>(k); s && rodzaj == K_POJEMNIK)
        wypelnij_siatke_okna(s);
    }
}

void okno_sekcji::wiaz_edit_okna(QLineEdit* edit) {
  if (!edit) return;
  wiaz_edit(edit);
  if (edit->isHidden()) return;
  const bool wpisywalna = edit->isEnabledTo(this);
  QPalette p = edit->palette();
  p.setColor(QPalette::Base,
             QApplication::palette(edit).color(wpisywalna ? QPalette::Base : QPalette::Button));
  edit->setPalette(p);
  for (const char rola : {R_ETYKIETA, R_JEDNOSTKA})
    if (auto* l = findChild<QLabel*>(nazwa_towarzysza(edit->objectName(), rola)))
      l->setEnabled(wpisywalna);
}

void okno_sekcji::wiaz_radio_okna(grupa_radiowa* grupa) {
  wiaz_radio(grupa);
}

void okno_sekcji::wiaz_memo_okna(memo_formuly* memo) {
  wiaz_memo(memo);
}

void okno_sekcji::wypelnij_siatke_okna(siatka*) {}

void okno_sekcji::done(int wynik) {
  zamkniete_ = true;
  QDialog::done(wynik);
}

bool okno_sekcji::bez_adresu(const QWidget* nadawca, std::uint32_t& adres) {
  const auto a = nadawca ? adres_z_nazwy(nadawca->objectName()) : std::nullopt;
  if (a) {
    adres = *a;
    return false;
  }
  uslugi().blad(
      this, tytul_aplikacji(),
      QStringLiteral("\"%1\" nie jest adresem").arg(nadawca ? nadawca->objectName() : QString()));
  return true;
}

void okno_sekcji::ee_Exit(QLineEdit* nadawca) {
  std::uint32_t adres = 0;
  if (zamkniete_ || !ustawienia || bez_adresu(nadawca, adres)) return;
  std::string tekst = nadawca->text().toStdString();
  zamien_potegi(tekst);
  elm_zdarzenie_okna(ustawienia->wpisz(adres, tekst, 0, 0), {.edit = nadawca});
}

void okno_sekcji::ee_mm_Exit(memo_formuly* nadawca) {
  std::uint32_t adres = 0;
  if (zamkniete_ || !ustawienia || bez_adresu(nadawca, adres)) return;
  elm_zdarzenie_okna(
      ustawienia->wpisz(adres, nadawca->tekst_modelu(), nadawca->dlugosc(), nadawca->poczatek()),
      {.memo = nadawca});
}

void okno_sekcji::gg_Click(QAbstractButton* nadawca) {
  std::uint32_t adres = 0;
  if (zamkniete_ || !ustawienia || bez_adresu(nadawca, adres)) return;
  elm_zdarzenie_okna(ustawienia->nacisnij(adres), {.przycisk = nadawca});
}

void okno_sekcji::dd_Click(grupa_radiowa* nadawca) {
  std::uint32_t adres = 0;
  if (zamkniete_ || !ustawienia || bez_adresu(nadawca, adres)) return;
  // No answer chosen (-1) reaches the model as 255, its "none".
  elm_zdarzenie_okna(ustawienia->wybierz(adres, std::uint8_t(nadawca->indeks())),
                     {.radio = nadawca});
}

void okno_sekcji::dd_Change(QComboBox* nadawca) {
  std::uint32_t adres = 0;
  if (zamkniete_ || !ustawienia || bez_adresu(nadawca, adres)) return;
  elm_zdarzenie_okna(ustawienia->wybierz(adres, std::uint8_t(nadawca->currentIndex())),
                     {.combo = nadawca});
}

void okno_sekcji::dd_gc_Click(QAbstractButton* nadawca) {
  std::uint32_t adres = 0;
  if (zamkniete_ || !ustawienia || bez_adresu(nadawca, adres)) return;
  // The box shows the model's choice once the group is bound again, whatever the click made it.
  elm_zdarzenie_okna(
      ustawienia->wybierz(adres, std::uint8_t(nr_opcji_z_nazwy(nadawca->objectName()) - 1)),
      {.gc = qobject_cast<QGroupBox*>(nadawca->parentWidget())});
}

void okno_sekcji::ff_MouseDown(QWidget* nadawca, QMouseEvent* zdarzenie) {
  std::uint32_t adres = 0;
  if (zamkniete_ || !ustawienia || !zdarzenie || bez_adresu(nadawca, adres)) return;
  elm_zdarzenie_okna(klik_obrazu(*ustawienia, adres, *zdarzenie),
                     {.obraz = qobject_cast<QLabel*>(nadawca)});
}

void okno_sekcji::elm_zdarzenie_okna(int kod, const kontrolki_okna& k) {
  switch (kod) {
    case cd_odswiez:
    case cd_odswiez_pelne:
      if (k.obraz) wiaz_obraz(k.obraz);
      if (k.przycisk) wiaz_przycisk(k.przycisk);
      if (k.radio) wiaz_radio_okna(k.radio);
      if (k.combo) wiaz_combo(k.combo);
      if (k.edit) wiaz_edit_okna(k.edit);
      if (k.gc) wiaz_gc(k.gc, true);
      if (k.memo) wiaz_memo_okna(k.memo);
      if (k.komorki) wypelnij_siatke_okna(k.komorki);
      return;
    case cd_odswiez_ramke:
    case cd_przebuduj:
      odswiez();
      return;
    case cd_zamknij:
    case cd_zamknij_odswiez:
    case cd_zamknij_przebuduj:
      if (wlasciciel) wlasciciel->kod_popup = kod_zamkniecia(kod);
      accept();
      return;
    case cd_menu:
      menu_kontekstowe(k);
      return;
    case cd_plik:
      import_pliku(k);
      return;
    default:
      if (kod >= cd_popup_pierwszy && kod <= ostatni_zagniezdzony()) {
        if (!wlasciciel) return;
        wlasciciel->pokaz_popup(kod);
        if (wlasciciel) elm_zdarzenie_okna(wlasciciel->kod_popup, k);
        return;
      }
      // Whatever else the model answers ends the dialog without a word.
      accept();
      return;
  }
}

void okno_sekcji::menu_kontekstowe(const kontrolki_okna& k) {
  if (!ustawienia) return;
  const std::optional<int> wybor = wybor_z_menu_kontekstowego(this, ustawienia->menu_kontekstowe());
  if (!wybor) return;
  elm_zdarzenie_okna(ustawienia->komenda(std::uint8_t(KOM_KONTEKST + *wybor)), k);
}

void okno_sekcji::import_pliku(const kontrolki_okna& k) {
  if (!ustawienia) return;
  // The dialog stays open when nothing is imported.
  const std::optional<QByteArray> tresc = plik_do_importu(this);
  if (!tresc) return;
  elm_zdarzenie_okna(ustawienia->importuj(bajty(tresc->begin(), tresc->end())), k);
}
