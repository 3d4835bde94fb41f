// Whether every option of a list box fits the box once chosen: the options change with the
// language and the model, so the check measures them all, not only the one shown.
#pragma once

#include <QComboBox>
#include <QFontMetrics>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>

// The widest of the box's options in the box's own font, empty when it has none.
inline QString najszersza_opcja(const QComboBox* c) {
  QString najszersza;
  int szerokosc = -1;
  for (int i = 0; i < c->count(); ++i)
    if (const int s = c->fontMetrics().horizontalAdvance(c->itemText(i)); s > szerokosc) {
      szerokosc = s;
      najszersza = c->itemText(i);
    }
  return najszersza;
}

// The width the box gives the text of the option it shows: its style's edit field, less the pixel
// the style's label keeps free on either side, or the two pixels a line edit keeps free on either
// side when the box is editable.
inline int miejsce_na_opcje(const QComboBox* c) {
  QStyleOptionComboBox o;
  o.initFrom(c);
  o.editable = c->isEditable();
  o.frame = c->hasFrame();
  const QRect pole =
      c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
  return pole.width() - (c->isEditable() ? 4 : 2);
}

// The option of the box that does not fit it once chosen, empty when they all fit.
inline QString opcja_za_szeroka(const QComboBox* c) {
  const QString najszersza = najszersza_opcja(c);
  return c->fontMetrics().horizontalAdvance(najszersza) > miejsce_na_opcje(c) ? najszersza
                                                                              : QString();
}

// Every list box shown on `ekran` or on the panels inside it with an option that does not fit,
// as "screen box: option".
inline QStringList sciete_opcje(const QWidget* ekran) {
  QStringList sciete;
  for (const QComboBox* c : ekran->findChildren<QComboBox*>())
    if (c->isVisibleTo(ekran))
      if (const QString o = opcja_za_szeroka(c); !o.isEmpty())
        sciete << ekran->objectName() + u' ' + c->objectName() + QStringLiteral(": \"") + o +
                      QStringLiteral("\" (%1 of %2 px)")
                          .arg(c->fontMetrics().horizontalAdvance(o))
                          .arg(miejsce_na_opcje(c));
  return sciete;
}
