#include "measuring/u_sekcja_42.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <initializer_list>

#include "Ujezykwersje.h"
#include "binding/Obsluga_kontrolek.h"
#include "ramka/podpisy.h"
#include "ui_u_sekcja_42.h"
#include "ui_u_sekcja_42_czest.h"
#include "ui_u_sekcja_42_impuls.h"
#include "ui_u_sekcja_42_stan.h"

namespace {

const QString SEKCJA_HEX = QStringLiteral("2A");
constexpr int OPOZNIENIE_MS = 50;
// Where a sub-screen sits in the frame of its input: clear of the frame and of its heading.
constexpr QPoint W_RAMCE(5, 12);

// The name of element `pp` of input `we` by the control-name grammar: "ee_2A0001" "05" "e".
QString nazwa(char rodzaj, int we, const char* pp) {
  const QString r(QLatin1Char{rodzaj});
  return r + r + QStringLiteral("_2A00") + bajt_hex(we) + QLatin1String(pp) + r;
}

// A control the screen names but its layout lacks is left out, and said so: the refresh goes on
// with the rest.
template <class T>
T* kontrolka(const QHash<QString, QPointer<QWidget>>& po_nazwie, const QString& n) {
  T* k = qobject_cast<T*>(po_nazwie.value(n).data());
  if (!k) qWarning().noquote() << "fr_sekcja_42 has no control" << n;
  return k;
}

// The shared captions of the current inputs and of the thermometer inputs: a block's captions are
// active while one of its inputs has an active mode.
constexpr const char* PODPISY_PRADOWYCH[] = {
    "dl_2A000103d", "dl_2A000104d", "dl_2A000110d", "dl_2A000106d", "el_2A000105e",
    "el_2A000111e", "el_2A000112e", "cl_2A00010Bc", "dl_2A000113d", "dl_2A000114d",
    "dl_2A000120d", "dl_2A000121d", "cl_2A000124c", "Lpr_zd"};
constexpr const char* PODPISY_REZYSTANCYJNYCH[] = {"dl_2A000703d", "dl_2A000716d", "el_2A000717e",
                                                   "dl_2A000713d", "dl_2A000714d", "dl_2A000720d",
                                                   "dl_2A000721d", "cl_2A000724c", "Lrtd_zd"};

// The kind letters the model gives a digital input.
enum class rodzaj_wejscia { czestotliwosc, impulsy, stan, inny };
rodzaj_wejscia rodzaj_z_litery(const QString& litera) {
  if (litera == QLatin1String("C")) return rodzaj_wejscia::czestotliwosc;
  if (litera == QLatin1String("D")) return rodzaj_wejscia::impulsy;
  if (litera == QLatin1String("E")) return rodzaj_wejscia::stan;
  return rodzaj_wejscia::inny;
}

}  // namespace

// ---- the sub-screens of the digital inputs ----

podramka_42::podramka_42(Tfr_sekcja_42* ekran, const QString& sekcja, const QString& wejscie)
    : ramka_sekcji(ekran->wlasciciel, ekran->ustawienia, ekran),
      sekcja_hex(sekcja),
      wejscie_hex(wejscie),
      ekran_(ekran) {}

void podramka_42::zaloz_podramke() {
  // The headings are found by their design names, so they come first.
  przetlumacz(this);
  setObjectName(ekran_->objectName() + QStringLiteral("we") + wejscie_hex);
  for (QWidget* k : findChildren<QWidget*>()) {
    QString n = k->objectName();
    if (const qsizetype i = n.indexOf(QLatin1String("ss")); i >= 0) n.replace(i, 2, sekcja_hex);
    if (const qsizetype i = n.indexOf(QLatin1String("ww")); i >= 0) n.replace(i, 2, wejscie_hex);
    k->setObjectName(n);
    podlacz(k);
  }
  odswiez();
}

void podramka_42::dokoncz(int kod) {
  ekran_->odloz_zdarzenie(kod);
}

Tfr_sekcja_42_czest::Tfr_sekcja_42_czest(Tfr_sekcja_42* e, const QString& s, const QString& w)
    : podramka_42(e, s, w), ui(std::make_unique<Ui::Tfr_sekcja_42_czest>()) {
  ui->setupUi(this);
  zaloz_podramke();
}

Tfr_sekcja_42_czest::~Tfr_sekcja_42_czest() = default;

void Tfr_sekcja_42_czest::odswiez() {
  ramka_sekcji::odswiez();
  ui->Label1->setEnabled(ui->ee_ss00ww08e->isEnabled());
  ui->Label2->setEnabled(ui->ee_ss00ww0Ae->isEnabled());
}

Tfr_sekcja_42_impuls::Tfr_sekcja_42_impuls(Tfr_sekcja_42* e, const QString& s, const QString& w)
    : podramka_42(e, s, w), ui(std::make_unique<Ui::Tfr_sekcja_42_impuls>()) {
  ui->setupUi(this);
  zaloz_podramke();
}

Tfr_sekcja_42_impuls::~Tfr_sekcja_42_impuls() = default;

void Tfr_sekcja_42_impuls::odswiez() {
  ramka_sekcji::odswiez();
  ui->Label1->setEnabled(ui->ee_ss00ww0Ee->isEnabled());
}

Tfr_sekcja_42_stan::Tfr_sekcja_42_stan(Tfr_sekcja_42* e, const QString& s, const QString& w)
    : podramka_42(e, s, w), ui(std::make_unique<Ui::Tfr_sekcja_42_stan>()) {
  ui->setupUi(this);
  zaloz_podramke();
}

Tfr_sekcja_42_stan::~Tfr_sekcja_42_stan() = default;

// The column of the open contact shares the captions of the closed one beside it.
void Tfr_sekcja_42_stan::odswiez() {
  ramka_sekcji::odswiez();
  for (QCheckBox* c : {ui->cc_ss00ww42c, ui->cc_ss00ww43c, ui->cc_ss00ww44c}) bez_podpisu(c);
}

void Tfr_sekcja_42_stan::po_zwiazaniu(const kontrolki_zdarzenia& k) {
  if (!k.check) return;
  const QString n = k.check->objectName();
  if (n.endsWith(QLatin1String("42c")) || n.endsWith(QLatin1String("43c")) ||
      n.endsWith(QLatin1String("44c")))
    bez_podpisu(k.check);
}

// ---- the inputs screen ----

namespace {
rodzaj_wejscia rodzaj_podramki(const podramka_42* p) {
  if (qobject_cast<const Tfr_sekcja_42_czest*>(p)) return rodzaj_wejscia::czestotliwosc;
  if (qobject_cast<const Tfr_sekcja_42_impuls*>(p)) return rodzaj_wejscia::impulsy;
  if (qobject_cast<const Tfr_sekcja_42_stan*>(p)) return rodzaj_wejscia::stan;
  return rodzaj_wejscia::inny;
}
}  // namespace

Tfr_sekcja_42::Tfr_sekcja_42(TfrChild* w, sett* u)
    : ramka_sekcji(w, u), Timer1(new QTimer(this)), ui(std::make_unique<Ui::Tfr_sekcja_42>()) {
  ui->setupUi(this);
  for (QWidget* k : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    po_nazwie_.insert(k->objectName(), k);
  for (const char* n : PODPISY_PRADOWYCH)
    dostepnosc_z_ekranu({kontrolka<QLabel>(po_nazwie_, QLatin1String(n))});
  for (const char* n : PODPISY_REZYSTANCYJNYCH)
    dostepnosc_z_ekranu({kontrolka<QLabel>(po_nazwie_, QLatin1String(n))});
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setSingleShot(true);
  connect(Timer1, &QTimer::timeout, this, [this] { przyjmij([this] { Timer1Timer(); }); });
  zaloz({.left = 282, .top = 0, .przy_ramce = QStringLiteral("fr_sekcja_41")});
}

Tfr_sekcja_42::~Tfr_sekcja_42() = default;

void Tfr_sekcja_42::odswiez() {
  // The shared captions take what the binders put there for the last input of their block; the
  // inputs before it leave them alone, or a caption that one of them hides would be hidden and
  // shown again, and repainted, on every refresh.
  const auto ostatnie_w_bloku = [](int we) { return we == 6 || we == 9; };
  const auto edit = [&](int we, const char* pp) {
    wiaz_edit(kontrolka<QLineEdit>(po_nazwie_, nazwa('e', we, pp)), ostatnie_w_bloku(we));
  };
  const auto combo = [&](int we, const char* pp) {
    QComboBox* c = kontrolka<QComboBox>(po_nazwie_, nazwa('d', we, pp));
    wiaz_combo(c, ostatnie_w_bloku(we));
    return c;
  };
  const auto check = [this](int we, const char* pp) {
    QCheckBox* c = kontrolka<QCheckBox>(po_nazwie_, nazwa('c', we, pp));
    wiaz_check(c);
    return c;
  };
  const auto etykieta = [this](const char* n) {
    return kontrolka<QLabel>(po_nazwie_, QLatin1String(n));
  };

  for (int we = 1; we <= 6; ++we) {
    for (const char* pp : {"05", "11", "12", "0C"}) edit(we, pp);
    for (const char* pp : {"04", "10", "06"}) combo(we, pp);
    QCheckBox* odciecie = check(we, "0B");
    przenies_podpis(odciecie, {etykieta("cl_2A00010Bc")});
    bez_podpisu(odciecie);
  }
  for (int we = 7; we <= 9; ++we) {
    edit(we, "17");
    combo(we, "16");
  }
  bool pradowe = false, rezystancyjne = false;
  for (int we = 1; we <= 9; ++we) {
    edit(we, "15");
    const QComboBox* tryb = combo(we, "03");
    (we <= 6 ? pradowe : rezystancyjne) |= tryb && tryb->isEnabled();
    for (const char* pp : {"13", "14", "20", "21"}) combo(we, pp);
    check(we, "22");
    check(we, "23");
    QCheckBox* sms = check(we, "24");
    przenies_podpis(sms, {etykieta("cl_2A000124c"), etykieta("cl_2A000724c")});
    bez_podpisu(sms);
  }
  for (const char* n : PODPISY_PRADOWYCH)
    if (QLabel* l = etykieta(n)) l->setEnabled(pradowe);
  for (const char* n : PODPISY_REZYSTANCYJNYCH)
    if (QLabel* l = etykieta(n)) l->setEnabled(rezystancyjne);
  buduj_podramki();
}

void Tfr_sekcja_42::buduj_podramki() {
  for (std::size_t i = 0; i < podramki.size(); ++i) {
    const int we = 10 + int(i);
    const QString hex = bajt_hex(we);
    QString litera;
    const QLabel* naglowek = kontrolka<QLabel>(po_nazwie_, QStringLiteral("lb_2A00") + hex + "00");
    if (const auto adres = naglowek ? adres_z_nazwy(naglowek->objectName()) : std::nullopt;
        adres && ustawienia) {
      std::uint8_t flagi = 0;
      litera = QString::fromStdString(ustawienia->opis_elementu(*adres, flagi));
    }
    // A sub-screen of the input's kind stays and binds its controls again.
    const rodzaj_wejscia rodzaj = rodzaj_z_litery(litera);
    if (podramki[i] && !podramki[i]->odlozona() && rodzaj_podramki(podramki[i]) == rodzaj) {
      podramki[i]->odswiez();
      continue;
    }
    if (podramki[i]) usun_ramke(podramki[i]);
    podramki[i] = nullptr;
    podramka_42* p = nullptr;
    switch (rodzaj) {
      case rodzaj_wejscia::czestotliwosc:
        p = new Tfr_sekcja_42_czest(this, SEKCJA_HEX, hex);
        break;
      case rodzaj_wejscia::impulsy:
        p = new Tfr_sekcja_42_impuls(this, SEKCJA_HEX, hex);
        break;
      case rodzaj_wejscia::stan:
        p = new Tfr_sekcja_42_stan(this, SEKCJA_HEX, hex);
        break;
      case rodzaj_wejscia::inny:
        // An input the model gives a mode of another kind shows nothing in its frame.
        continue;
    }
    if (const QWidget* rama = kontrolka<QWidget>(po_nazwie_, QStringLiteral("SHds1%1").arg(i)))
      p->move(rama->pos() + W_RAMCE);
    p->show();
    podramki[i] = p;
  }
}

void Tfr_sekcja_42::po_zwiazaniu(const kontrolki_zdarzenia& k) {
  QCheckBox* c = k.check;
  if (!c) return;
  const QString n = c->objectName();
  if (n == QLatin1String("cc_2A00010Bc"))
    przenies_podpis(c, {kontrolka<QLabel>(po_nazwie_, QStringLiteral("cl_2A00010Bc"))});
  else if (n == QLatin1String("cc_2A000124c"))
    przenies_podpis(c, {kontrolka<QLabel>(po_nazwie_, QStringLiteral("cl_2A000124c")),
                        kontrolka<QLabel>(po_nazwie_, QStringLiteral("cl_2A000724c"))});
  if (n.endsWith(QLatin1String("0Bc")) || n.endsWith(QLatin1String("24c"))) bez_podpisu(c);
}

void Tfr_sekcja_42::odloz_zdarzenie(int kod) {
  switch (kod) {
    case cd_odswiez_pelne:
    case cd_odswiez_ramke:
    case cd_przebuduj:
    case cd_zamknij_odswiez:
    case cd_zamknij_przebuduj:
      // A code that comes while one waits takes its place; the wait goes on.
      kod_timera_ = kod;
      if (!Timer1->isActive()) Timer1->start(OPOZNIENIE_MS);
      break;
    default:
      // Only the tool bars follow the change, which a step already waiting does as well.
      if (Timer1->isActive()) break;
      kod_timera_ = kod;
      Timer1->start(OPOZNIENIE_MS);
      break;
  }
}

void Tfr_sekcja_42::Timer1Timer() {
  Timer1->stop();
  po_zdarzeniu(kod_timera_);
}

void zarejestruj_sekcje_42() {
  zarejestruj_ramke(42, fabryka_ramki_sekcji<Tfr_sekcja_42>());
}
