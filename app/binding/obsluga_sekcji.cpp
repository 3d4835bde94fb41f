/*
 * Takes each event of a named section control along one path. podlacz connects the control's
 * signal to the handler of its kind, and the handler calls obsluz. obsluz runs inside przyjmij,
 * which uses the section's gate wpusc and wykonaj_chronione with po_bledzie as recovery. It reads
 * the address from the sender's name, makes one sett call and hands the result code, with the
 * controls concerned, to rozdziel. Separately, wiaz picks a binder by kind letter and class, and
 * virtual hooks let a section replace several binders.
 */
#include "binding/obsluga_sekcji.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <string>

#include "binding/Obsluga_kontrolek.h"
#include "binding/memo_formuly.h"
#include "model/sett.h"
#include "platform/grupa_radiowa.h"
#include "platform/obsluga_myszy.h"
#include "platform/polecenie_chronione.h"
#include "platform/tytul.h"
#include "platform/uslugi_ui.h"

obsluga_sekcji::obsluga_sekcji(QWidget* widok, sett* ustawienia_)
    : ustawienia(ustawienia_), widok_(widok) {}

obsluga_sekcji::~obsluga_sekcji() = default;

// By default a control of another kind gets no connection.
void obsluga_sekcji::podlacz_inna(QWidget*, char) {}

// True means stop: a null sender or a name without a hex address is reported over the section's
// widget, and adres is left as it was.
bool obsluga_sekcji::bez_adresu(const QWidget* nadawca, std::uint32_t& adres) const {
  const auto a = nadawca ? adres_z_nazwy(nadawca->objectName()) : std::nullopt;
  if (a) {
    adres = *a;
    return false;
  }
  uslugi().blad(
      widok_, tytul_aplikacji(),
      QStringLiteral("\"%1\" nie jest adresem").arg(nadawca ? nadawca->objectName() : QString()));
  return true;
}

void obsluga_sekcji::przyjmij(const std::function<void()>& obsluz) {
  // A throw from the handler is caught inside the gate, and po_bledzie then shows the model again.
  wpusc([&] { wykonaj_chronione(widok_, obsluz, [this] { po_bledzie(); }); });
}

void obsluga_sekcji::obsluz(
    const QWidget* nadawca,
    const std::function<std::uint8_t(sett& u, std::uint32_t adres)>& wywolanie,
    const kontrolki_zdarzenia& k) {
  przyjmij([&] {
    std::uint32_t adres = 0;
    // Without a settings set or an address the event ends here: no model call and no dispatch.
    if (!ustawienia || bez_adresu(nadawca, adres)) return;
    // The one sett call's result code decides in rozdziel what happens to the controls in k.
    rozdziel(wywolanie(*ustawienia, adres), k);
  });
}

void obsluga_sekcji::ee_Exit(QLineEdit* nadawca) {
  obsluz(nadawca,
         [&](sett& u, std::uint32_t adres) {
           // The edit shows powers as "^2" and "^3"; they become the device's symbol codes before
           // the text goes to the model.
           std::string tekst = nadawca->text().toStdString();
           zamien_potegi(tekst);
           return u.wpisz(adres, tekst, 0, 0);
         },
         {.edit = nadawca});
}

void obsluga_sekcji::gg_Click(QAbstractButton* nadawca) {
  obsluz(nadawca, [](sett& u, std::uint32_t adres) { return u.nacisnij(adres); },
         {.przycisk = nadawca});
}

void obsluga_sekcji::cc_Click(QCheckBox* nadawca) {
  obsluz(nadawca, [](sett& u, std::uint32_t adres) { return u.nacisnij(adres); },
         {.check = nadawca});
}

void obsluga_sekcji::dd_Change(QComboBox* nadawca) {
  // No selection (-1) reaches the model as 255, its "none".
  obsluz(nadawca,
         [&](sett& u, std::uint32_t adres) {
           return u.wybierz(adres, std::uint8_t(nadawca->currentIndex()));
         },
         {.combo = nadawca});
}

void obsluga_sekcji::dd_Click(grupa_radiowa* nadawca) {
  obsluz(nadawca,
         [&](sett& u, std::uint32_t adres) {
           return u.wybierz(adres, std::uint8_t(nadawca->indeks()));
         },
         {.radio = nadawca});
}

namespace {
std::uint8_t wybierz_czlonka(sett& u, std::uint32_t adres, const QAbstractButton* czlonek) {
  // Members count from 1 and options from 0: member 01 chooses option 0. A name without a member
  // number gives 0, and the cast turns -1 into 255.
  return u.wybierz(adres, std::uint8_t(nr_opcji_z_nazwy(czlonek->objectName()) - 1));
}
}  // namespace

void obsluga_sekcji::dd_gb_Click(QAbstractButton* czlonek) {
  // The group box holding the member is handed on, not the member; a parent that is no QGroupBox
  // gives null.
  obsluz(czlonek, [&](sett& u, std::uint32_t adres) { return wybierz_czlonka(u, adres, czlonek); },
         {.gb = qobject_cast<QGroupBox*>(czlonek->parentWidget())});
}

void obsluga_sekcji::dd_gc_Click(QAbstractButton* czlonek) {
  // The box shows the model's choice once the group is bound again, whatever the click made it.
  obsluz(czlonek, [&](sett& u, std::uint32_t adres) { return wybierz_czlonka(u, adres, czlonek); },
         {.gc = qobject_cast<QGroupBox*>(czlonek->parentWidget())});
}

void obsluga_sekcji::ff_MouseDown(QWidget* nadawca, QMouseEvent* zdarzenie) {
  // A call without a mouse event does nothing.
  if (!zdarzenie) return;
  obsluz(nadawca, [&](sett& u, std::uint32_t adres) { return klik_obrazu(u, adres, *zdarzenie); },
         {.obraz = qobject_cast<QLabel*>(nadawca)});
}

void obsluga_sekcji::podlacz(QWidget* k) {
  const auto n = rozbierz_nazwe(k->objectName());
  // Only the control itself is connected; caption and unit labels and names that do not parse get
  // nothing.
  if (!n || n->rola != n->rodzaj) return;
  // Members are connected by class alone, whatever their kind letter.
  if (n->nr_opcji > 0) {
    // The check box is tested first, because every QCheckBox is also a QAbstractButton.
    if (auto* c = qobject_cast<QCheckBox*>(k))
      QObject::connect(c, &QAbstractButton::clicked, widok_, [this, c] { dd_gc_Click(c); });
    else if (auto* b = qobject_cast<QAbstractButton*>(k))
      QObject::connect(b, &QAbstractButton::clicked, widok_, [this, b] { dd_gb_Click(b); });
    return;
  }
  // Class and kind letter must both match; a control whose class does not fit its letter falls
  // through to podlacz_inna.
  if (auto* c = qobject_cast<QCheckBox*>(k); c && n->rodzaj == K_CHECK)
    QObject::connect(c, &QCheckBox::clicked, widok_, [this, c] { cc_Click(c); });
  else if (auto* c = qobject_cast<QComboBox*>(k); c && n->rodzaj == K_WYBOR)
    QObject::connect(c, &QComboBox::currentIndexChanged, widok_, [this, c] { dd_Change(c); });
  else if (auto* g = qobject_cast<grupa_radiowa*>(k); g && n->rodzaj == K_WYBOR)
    QObject::connect(g, &grupa_radiowa::klik, widok_, [this, g] { dd_Click(g); });
  // Enter and leaving the edit both end the editing; the main window's navigation ends it the
  // same way before it sends a command.
  else if (auto* e = qobject_cast<QLineEdit*>(k); e && n->rodzaj == K_EDIT)
    QObject::connect(e, &QLineEdit::editingFinished, widok_, [this, e] { ee_Exit(e); });
  else if (qobject_cast<QLabel*>(k) && n->rodzaj == K_OBRAZ)
    ustaw_obsluge_myszy(k, {[this](QWidget* w, QMouseEvent* z) { ff_MouseDown(w, z); }, {}, {}});
  else if (auto* b = qobject_cast<QAbstractButton*>(k); b && n->rodzaj == K_PRZYCISK)
    QObject::connect(b, &QAbstractButton::clicked, widok_, [this, b] { gg_Click(b); });
  else
    podlacz_inna(k, n->rodzaj);
}

void obsluga_sekcji::wiaz(QWidget* k) {
  const auto n = k ? rozbierz_nazwe(k->objectName()) : std::nullopt;
  // Labels and group members are skipped here; they are bound together with their control.
  if (!n || n->rola != n->rodzaj || n->nr_opcji > 0) return;
  switch (n->rodzaj) {
    case K_OPIS:
      // A text block may be any of three widget families, and each goes to its own parameter of
      // wiaz_opis.
      if (qobject_cast<QPlainTextEdit*>(k) || qobject_cast<QTextEdit*>(k))
        wiaz_opis(k, nullptr, nullptr);
      else if (auto* e = qobject_cast<QLineEdit*>(k))
        wiaz_opis(nullptr, e, nullptr);
      else if (auto* l = qobject_cast<QLabel*>(k))
        wiaz_opis(nullptr, nullptr, l);
      return;
    case K_LINK:
      if (auto* l = qobject_cast<QLabel*>(k)) wiaz_link(l, true);
      return;
    case K_CHECK:
      if (auto* c = qobject_cast<QCheckBox*>(k)) wiaz_check(c);
      return;
    case K_WYBOR:
      if (auto* c = qobject_cast<QComboBox*>(k)) {
        wiaz_combo(c);
      } else if (auto* r = qobject_cast<grupa_radiowa*>(k)) {
        wiaz_radio_sekcji(r);
      } else if (auto* g = qobject_cast<QGroupBox*>(k)) {
        // The kind of the first member tells radio buttons from check boxes.
        if (widok_->findChild<QCheckBox*>(nazwa_czlonka(g->objectName(), 1)))
          wiaz_gc_sekcji(g);
        else
          wiaz_gb(g);
      }
      return;
    case K_EDIT:
      if (auto* e = qobject_cast<QLineEdit*>(k))
        wiaz_edit_sekcji(e);
      else if (auto* m = qobject_cast<memo_formuly*>(k))
        wiaz_memo_sekcji(m);
      return;
    case K_OBRAZ:
      if (auto* l = qobject_cast<QLabel*>(k)) wiaz_obraz(l);
      return;
    case K_PRZYCISK:
      if (auto* b = qobject_cast<QAbstractButton*>(k)) wiaz_przycisk(b);
      return;
    case K_POJEMNIK:
      // A container is bound whatever its class.
      wiaz_pojemnik(k);
      return;
    default:
      return;
  }
}

// The hooks fall back to the common binders; a section overrides one to bind that control its own
// way.
void obsluga_sekcji::wiaz_edit_sekcji(QLineEdit* edit) {
  wiaz_edit(edit);
}

void obsluga_sekcji::wiaz_radio_sekcji(grupa_radiowa* grupa) {
  wiaz_radio(grupa);
}

void obsluga_sekcji::wiaz_memo_sekcji(memo_formuly* memo) {
  wiaz_memo(memo);
}

void obsluga_sekcji::wiaz_gc_sekcji(QGroupBox* grupa) {
  wiaz_gc(grupa);
}

void obsluga_sekcji::wiaz_pojemnik(QWidget* pojemnik) {
  wiaz_widocznosc(pojemnik);
}
