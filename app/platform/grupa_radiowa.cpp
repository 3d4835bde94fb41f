#include "platform/grupa_radiowa.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

#include "platform/doslownie.h"

namespace {

// The words of `tekst` on as few lines of at most `szerokosc` pixels as they go; a word longer
// than a line stands on its own. A text that fits is left as it is, spaces and all.
QString zlam_wiersze(const QString& tekst, const QFontMetrics& miara, int szerokosc) {
  if (miara.size(0, tekst).width() <= szerokosc) return tekst;
  QStringList wiersze;
  QString wiersz;
  for (const QString& slowo : tekst.split(u' ', Qt::SkipEmptyParts)) {
    const QString dluzszy = wiersz.isEmpty() ? slowo : wiersz + u' ' + slowo;
    if (!wiersz.isEmpty() && miara.size(0, dluzszy).width() > szerokosc) {
      wiersze << wiersz;
      wiersz = slowo;
    } else {
      wiersz = dluzszy;
    }
  }
  if (!wiersz.isEmpty()) wiersze << wiersz;
  return wiersze.join(u'\n');
}

// What a radio button takes beside its text: the circle, the gap, the style's margins. Asked of
// the style with a text in place, whatever the button holds now: a button just made has none yet,
// and the style leaves the gap out of a button without text, which would leave the text too much
// room.
int obok_tekstu(const QAbstractButton* b) {
  QStyleOptionButton o;
  o.initFrom(b);
  o.text = QStringLiteral("x");
  const QSize tekst = b->fontMetrics().size(Qt::TextShowMnemonic, o.text);
  return b->style()->sizeFromContents(QStyle::CT_RadioButton, &o, tekst, b).width() - tekst.width();
}

}  // namespace

grupa_radiowa::grupa_radiowa(QWidget* rodzic)
    : QGroupBox(rodzic), uklad_(new QGridLayout(this)), grupa_(new QButtonGroup(this)) {
  grupa_->setExclusive(true);
  // Rows share out what height the group has; none is lost between them, so that answers broken
  // onto two lines still fit.
  uklad_->setVerticalSpacing(0);
  QMargins m = uklad_->contentsMargins();
  m.setTop(2);
  m.setBottom(2);
  uklad_->setContentsMargins(m);
  // A click on the chosen button changes nothing and says nothing.
  connect(grupa_, &QButtonGroup::idToggled, this, [this](int, bool wlaczony) {
    if (wlaczony) emit klik();
  });
}

void grupa_radiowa::ustaw_pozycje(const QStringList& pozycje) {
  odznacz();
  // The buttons that the new list still has a place for stay: a refresh that comes while the mouse
  // is down on one of them, as when leaving an edit commits it, must leave the button that the
  // release will land on.
  const QList<QAbstractButton*> stare = grupa_->buttons();
  for (QAbstractButton* b : stare) {
    if (grupa_->id(b) < pozycje.size()) continue;
    // Hidden with the focus, it would hand the focus on along the window's chain, to a control
    // far from the group; the last button left is nearest to it.
    if (b->hasFocus() && !pozycje.isEmpty())
      grupa_->button(int(pozycje.size()) - 1)->setFocus(Qt::OtherFocusReason);
    grupa_->removeButton(b);
    uklad_->removeWidget(b);
    b->hide();
    b->deleteLater();
  }
  pozycje_ = pozycje;
  for (int i = 0; i < pozycje.size(); ++i) {
    if (grupa_->button(i)) continue;
    auto* b = new QRadioButton(this);
    grupa_->addButton(b, i);
    // Shown now, not once the event loop gets to it: the group's size counts the new buttons.
    b->show();
  }
  if (stare.size() == pozycje.size())
    zawin_teksty();
  else
    rozmiesc();
}

void grupa_radiowa::resizeEvent(QResizeEvent* zdarzenie) {
  QGroupBox::resizeEvent(zdarzenie);
  zawin_teksty();
}

void grupa_radiowa::zawin_teksty() {
  const QMargins m = uklad_->contentsMargins();
  const int odstep = std::max(0, uklad_->horizontalSpacing());
  const int kolumna =
      (contentsRect().width() - m.left() - m.right() - odstep * (kolumny_ - 1)) / kolumny_;
  for (int i = 0; i < pozycje_.size(); ++i)
    if (QAbstractButton* b = grupa_->button(i))
      // Option texts are shown as they are: an "&" is no accelerator.
      b->setText(
          doslownie(zlam_wiersze(pozycje_.at(i), b->fontMetrics(), kolumna - obok_tekstu(b))));
}

void grupa_radiowa::ustaw_kolumny(int kolumny) {
  kolumny = std::max(1, kolumny);
  if (kolumny == kolumny_) return;
  kolumny_ = kolumny;
  rozmiesc();
}

void grupa_radiowa::rozmiesc() {
  const QList<QAbstractButton*> przyciski = grupa_->buttons();
  for (QAbstractButton* b : przyciski) uklad_->removeWidget(b);
  const int wiersze = std::max<int>(1, (przyciski.size() + kolumny_ - 1) / kolumny_);
  // Columns share the width evenly, however long their texts.
  for (int k = 0; k < std::max(uklad_->columnCount(), kolumny_); ++k)
    uklad_->setColumnStretch(k, k < kolumny_ ? 1 : 0);
  for (int i = 0; i < przyciski.size(); ++i)
    if (QAbstractButton* b = grupa_->button(i)) uklad_->addWidget(b, i % wiersze, i / wiersze);
  zawin_teksty();
}

int grupa_radiowa::indeks() const {
  return grupa_->checkedId();
}

void grupa_radiowa::ustaw_indeks(int indeks) {
  if (indeks < 0 || indeks >= pozycje_.size()) indeks = -1;
  if (indeks == this->indeks()) return;
  if (indeks != -1) {
    grupa_->button(indeks)->setChecked(true);
    return;
  }
  odznacz();
  emit klik();
}

void grupa_radiowa::odznacz() {
  // An exclusive group never lets its last chosen button go by itself.
  grupa_->setExclusive(false);
  for (QAbstractButton* b : grupa_->buttons()) b->setChecked(false);
  grupa_->setExclusive(true);
}

QAbstractButton* grupa_radiowa::przycisk(int i) const {
  return grupa_->button(i);
}
