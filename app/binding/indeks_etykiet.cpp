/*
 * Keeps one shared index of a screen's named labels. The first lookup inside a scope builds it.
 * Scopes nest through a counter, and the index is dropped when the outermost one ends. A lookup on
 * another screen, or after invalidation, rebuilds it.
 */
#include "binding/indeks_etykiet.h"

#include <QHash>
#include <QLabel>
#include <QPointer>

namespace {

struct wpis {
  QPointer<QLabel> etykieta;
  // Set when a second label of the same name turns up, so that the name is then answered with
  // nothing.
  bool kilka = false;
};

struct indeks {
  int zakresy = 0;
  const QWidget* ramka = nullptr;
  bool aktualny = false;
  QHash<QString, wpis> po_nazwie;
};

indeks& biezacy() {
  static indeks i;
  return i;
}

void zbuduj(indeks& i, const QWidget* ramka) {
  i.po_nazwie.clear();
  for (QLabel* l : ramka->findChildren<QLabel*>()) {
    const QString nazwa = l->objectName();
    if (nazwa.isEmpty()) continue;
    if (const auto it = i.po_nazwie.find(nazwa); it != i.po_nazwie.end())
      it->kilka = true;
    else
      i.po_nazwie.insert(nazwa, wpis{l, false});
  }
  i.ramka = ramka;
  i.aktualny = true;
}

}  // namespace

zakres_indeksu_etykiet::zakres_indeksu_etykiet() {
  ++biezacy().zakresy;
}

zakres_indeksu_etykiet::~zakres_indeksu_etykiet() {
  indeks& i = biezacy();
  // Only the outermost scope clears the index; inner ones just count down.
  if (--i.zakresy > 0) return;
  i.po_nazwie.clear();
  i.ramka = nullptr;
  i.aktualny = false;
}

void uniewaznij_indeks_etykiet() {
  biezacy().aktualny = false;
}

std::optional<QLabel*> jedyna_etykieta(const QWidget* ramka, const QString& nazwa) {
  indeks& i = biezacy();
  if (i.zakresy == 0 || !ramka) return std::nullopt;
  if (!i.aktualny || i.ramka != ramka) zbuduj(i, ramka);
  const auto it = i.po_nazwie.constFind(nazwa);
  // A name missing from a fresh index means the screen has no such label: nullptr, not nothing.
  if (it == i.po_nazwie.cend()) return nullptr;
  if (it->kilka || !it->etykieta || it->etykieta->objectName() != nazwa) return std::nullopt;
  return it->etykieta.data();
}
