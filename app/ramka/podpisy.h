// Columns of like check boxes whose caption shows once, on a label the columns share: the check
// boxes themselves go without one.
#pragma once

#include <QCheckBox>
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

inline void przenies_podpis(const QCheckBox* c, std::initializer_list<QLabel*> etykiety) {
  if (!c) return;
  const QVariant podpis = c->property(PODPIS_KONTROLKI);
  const QString tekst = tekst_podpisu(podpis.isValid() ? podpis.toString() : c->text());
  for (QLabel* l : etykiety)
    if (l) l->setText(tekst);
}

// For good: the binder gives the check box no caption from now on.
inline void bez_podpisu(QCheckBox* c) {
  if (!c) return;
  c->setProperty(BEZ_PODPISU, true);
  c->setText(QString());
}
