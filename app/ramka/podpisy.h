// Columns of like check boxes whose caption shows once, on a label the columns share: the check
// boxes themselves go without one.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QString>
#include <QVariant>
#include <initializer_list>

#include "binding/Obsluga_kontrolek.h"

// A button's caption or a group's title as a label shows it: plain text, where the button
// doubles every "&" to keep it from marking an accelerator.
inline QString tekst_podpisu(QString podpis) {
  return podpis.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// The caption the binder gave a check box or a group box (`pokazany` as the control shows it),
// also once bez_podpisu has taken it off.
inline QString podpis_kontrolki(const QWidget* k, const QString& pokazany) {
  const QVariant podpis = k->property(PODPIS_KONTROLKI);
  return podpis.isValid() ? podpis.toString() : pokazany;
}

inline void przenies_podpis(const QCheckBox* c, std::initializer_list<QLabel*> etykiety) {
  if (!c) return;
  const QString tekst = tekst_podpisu(podpis_kontrolki(c, c->text()));
  for (QLabel* l : etykiety)
    if (l) l->setText(tekst);
}

// For good: the binder gives the check box no caption from now on.
inline void bez_podpisu(QCheckBox* c) {
  if (!c) return;
  c->setProperty(BEZ_PODPISU, true);
  c->setText(QString());
}
inline void bez_podpisu(QGroupBox* g) {
  if (!g) return;
  g->setProperty(BEZ_PODPISU, true);
  g->setTitle(QString());
}

// Labels whose enabled state their screen sets, whatever the binders of the controls they stand
// for would make of it.
inline void dostepnosc_z_ekranu(std::initializer_list<QLabel*> etykiety) {
  for (QLabel* l : etykiety)
    if (l) l->setProperty(DOSTEPNOSC_Z_EKRANU, true);
}
