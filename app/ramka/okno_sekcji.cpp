/*
 * Runs a device-menu section as a modal dialog. zaloz connects the named controls and binds them,
 * and odswiez rebinds them kind by kind. Each control event comes back through wpusc and rozdziel
 * to elm_zdarzenie_okna. That function rebinds, refreshes, closes or opens a nested section
 * dialog, as the model's answer code says. The zamkniete_ flag, set in done, stops wpusc and
 * po_bledzie once the dialog has closed.
 */
#include "ramka/okno_sekcji.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <utility>
#include <vector>

#include "Ujezykwersje.h"
#include "binding/Obsluga_kontrolek.h"
#include "binding/memo_formuly.h"
#include "platform/grupa_radiowa.h"
#include "platform/okno_stale.h"
#include "platform/siatka.h"

okno_sekcji::okno_sekcji(TfrChild* wlasciciel_, sett* ustawienia_)
    : QDialog(wlasciciel_), obsluga_sekcji(this, ustawienia_), wlasciciel(wlasciciel_) {}

okno_sekcji::~okno_sekcji() {
  // A dialog deleted while shown takes its focused edit with it, and the focus leaving that edit
  // would report the end of editing to a dialog that is half gone.
  for (QWidget* e : findChildren<QWidget*>()) disconnect(e, nullptr, this, nullptr);
}

void okno_sekcji::zaloz(wiazanie kiedy) {
  wiazanie_ = kiedy;
  ustal_okno(this);
  przetlumacz(this);
  for (QWidget* k : findChildren<QWidget*>()) podlacz(k);
  if (kiedy == wiazanie::od_razu) odswiez();
}

void okno_sekcji::podlacz_inna(QWidget* k, char rodzaj) {
  if (auto* m = qobject_cast<memo_formuly*>(k); m && rodzaj == K_EDIT)
    connect(m, &memo_formuly::zatwierdzenie, this, &okno_sekcji::ee_mm_Exit);
}

void okno_sekcji::showEvent(QShowEvent* zdarzenie) {
  QDialog::showEvent(zdarzenie);
  // Only a show made by the program rebinds; a spontaneous one from the window system does not.
  if (wiazanie_ == wiazanie::przy_pokazaniu && !zdarzenie->spontaneous()) odswiez();
}

void okno_sekcji::odswiez() {
  // Names are parsed once; a control whose kind is not in the list below is not bound here.
  std::vector<std::pair<char, QWidget*>> kontrolki;
  for (QWidget* k : findChildren<QWidget*>())
    if (const auto n = rozbierz_nazwe(k->objectName())) kontrolki.emplace_back(n->rodzaj, k);
  // Kind by kind, the picture first and the grids last, whatever order the layout has them in.
  for (const char rodzaj :
       {K_OBRAZ, K_EDIT, K_PRZYCISK, K_WYBOR, K_CHECK, K_LINK, K_OPIS, K_POJEMNIK})
    for (const auto& [r, k] : kontrolki)
      if (r == rodzaj) wiaz(k);
}

void okno_sekcji::wiaz_edit_sekcji(QLineEdit* edit) {
  if (!edit) return;
  wiaz_edit(edit);
  // A hidden edit keeps its palette and labels. isEnabledTo counts disabled ancestors up to the
  // dialog, so an edit inside a disabled group takes the button colour too.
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

void okno_sekcji::wiaz_gc_sekcji(QGroupBox* grupa) {
  wiaz_gc(grupa, true);
}

void okno_sekcji::wiaz_pojemnik(QWidget* pojemnik) {
  if (auto* s = qobject_cast<siatka*>(pojemnik)) wypelnij_siatke_okna(s);
}

void okno_sekcji::wypelnij_siatke_okna(siatka*) {}

void okno_sekcji::done(int wynik) {
  // The flag is set before the base closes the dialog, so focus changes during the close already
  // find it closed.
  zamkniete_ = true;
  QDialog::done(wynik);
}

void okno_sekcji::wpusc(const std::function<void()>& obsluz) {
  if (!zamkniete_) obsluz();
}

void okno_sekcji::po_bledzie() {
  if (!zamkniete_) odswiez();
}

void okno_sekcji::rozdziel(int kod, const kontrolki_zdarzenia& k) {
  elm_zdarzenie_okna(kod, k);
}

void okno_sekcji::ee_mm_Exit(memo_formuly* nadawca) {
  obsluz(nadawca,
         [&](sett& u, std::uint32_t adres) {
           // Unlike a screen, which writes the formula with 0 and 0, the dialog passes the memo's
           // length and start along with it.
           return u.wpisz(adres, nadawca->tekst_modelu(), nadawca->dlugosc(), nadawca->poczatek());
         },
         {.dodatkowa = nadawca});
}

void okno_sekcji::elm_zdarzenie_okna(int kod, const kontrolki_zdarzenia& k) {
  switch (kod) {
    case cd_odswiez:
    case cd_odswiez_pelne:
      if (k.obraz) wiaz_obraz(k.obraz);
      if (k.przycisk) wiaz_przycisk(k.przycisk);
      if (k.radio) wiaz_radio_sekcji(k.radio);
      if (k.combo) wiaz_combo(k.combo);
      if (k.edit) wiaz_edit_sekcji(k.edit);
      if (k.gc) wiaz_gc_sekcji(k.gc);
      if (auto* m = qobject_cast<memo_formuly*>(k.dodatkowa)) wiaz_memo_sekcji(m);
      if (auto* g = qobject_cast<siatka*>(k.siatka)) wypelnij_siatke_okna(g);
      return;
    case cd_odswiez_ramke:
    case cd_przebuduj:
      odswiez();
      return;
    case cd_zamknij:
    case cd_zamknij_odswiez:
    case cd_zamknij_przebuduj:
      // The window may already be gone, hence the null test; the caller of pokaz_popup reads
      // kod_popup after this dialog returns.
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
      // The window pointer is tested again after the nested dialog returns, since it may have gone
      // meanwhile. The code that dialog left in kod_popup is then carried out here like a model
      // answer, so a closing code closes this dialog in turn.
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

void okno_sekcji::menu_kontekstowe(const kontrolki_zdarzenia& k) {
  if (!ustawienia) return;
  const std::optional<int> wybor = wybor_z_menu_kontekstowego(this, ustawienia->menu_kontekstowe());
  if (!wybor) return;
  // The chosen entry, offset from KOM_KONTEKST, becomes a command code from the model, which is
  // carried out like any answer.
  elm_zdarzenie_okna(ustawienia->komenda(std::uint8_t(KOM_KONTEKST + *wybor)), k);
}

void okno_sekcji::import_pliku(const kontrolki_zdarzenia& k) {
  if (!ustawienia) return;
  // The dialog stays open when nothing is imported.
  const std::optional<QByteArray> tresc = plik_do_importu(this);
  if (!tresc) return;
  // The file's bytes go to the model whole, and its answer is handled like any other.
  elm_zdarzenie_okna(ustawienia->importuj(bajty(tresc->begin(), tresc->end())), k);
}
