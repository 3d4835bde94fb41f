#include "platform/dopasowanie_okna.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace {

// The frame the window system puts around a window is known only once a window is on screen:
// the dialog's own from an earlier showing, else its owner's, else that of any window shown.
QMargins ramka(const QWidget& okno) {
  std::vector<const QWindow*> wzory = {okno.windowHandle()};
  if (const QWidget* wlasciciel = okno.parentWidget())
    wzory.push_back(wlasciciel->window()->windowHandle());
  for (const QWindow* w : QGuiApplication::topLevelWindows())
    if (w->isVisible()) wzory.push_back(w);
  for (const QWindow* w : wzory)
    if (w && !w->frameMargins().isNull()) return w->frameMargins();
  return {};
}

// A dialog not shown yet opens on its owner's screen.
const QScreen* ekran_dialogu(const QWidget& okno) {
  const QWidget* wlasciciel = okno.parentWidget();
  return (wlasciciel && !okno.windowHandle() ? wlasciciel->window() : &okno)->screen();
}

// What the dialog of `tresc` takes within `miejsce` with the scroll bars it then needs: a bar
// one way takes room from the other, which may then run short too.
QSize z_paskami(QSize tresc, QSize miejsce, QSize paski) {
  bool w_poprzek = tresc.width() > miejsce.width(), w_dol = tresc.height() > miejsce.height();
  for (int i = 0; i < 2; ++i) {
    w_poprzek = w_poprzek || (w_dol && tresc.width() + paski.width() > miejsce.width());
    w_dol = w_dol || (w_poprzek && tresc.height() + paski.height() > miejsce.height());
  }
  return QSize(tresc.width() + (w_dol ? paski.width() : 0),
               tresc.height() + (w_poprzek ? paski.height() : 0))
      .boundedTo(miejsce);
}

// The designed content goes onto a widget of its size in a scroll area filling the dialog, which
// takes no more than `miejsce`. The controls keep their positions and their parents below the
// dialog, so that they are found by name as before and group members stay in their groups.
void przewijaj(QDialog& okno, QSize miejsce) {
  auto* obszar = new QScrollArea(&okno);
  obszar->setObjectName(QStringLiteral("przewijanie_okna"));
  obszar->setFrameShape(QFrame::NoFrame);
  // Tab goes through the controls as before, and the area scrolls to the one it reaches.
  obszar->setFocusPolicy(Qt::NoFocus);
  auto* tresc = new QWidget;
  tresc->setObjectName(QStringLiteral("tresc_okna"));
  tresc->resize(okno.size());
  obszar->setWidget(tresc);
  // Moved in their order, they keep their stacking; within one window, their tab order too.
  const QObjectList dzieci = okno.children();
  for (QObject* dziecko : dzieci) {
    auto* k = qobject_cast<QWidget*>(dziecko);
    if (!k || k == obszar || k->isWindow()) continue;
    const bool widoczna = k->isVisibleTo(&okno);
    k->setParent(tresc);
    k->setVisible(widoczna);
  }
  auto* uklad = new QVBoxLayout(&okno);
  uklad->setContentsMargins(QMargins());
  uklad->addWidget(obszar);
  okno.setFixedSize(z_paskami(tresc->size(), miejsce,
                              QSize(obszar->verticalScrollBar()->sizeHint().width(),
                                    obszar->horizontalScrollBar()->sizeHint().height())));
}

}  // namespace

void dopasuj_do_ekranu(QDialog& okno) {
  const QScreen* e = ekran_dialogu(okno);
  if (!e) return;
  // As it would show: a dialog nobody sized takes its own size then.
  okno.ensurePolished();
  if (!okno.testAttribute(Qt::WA_Resized)) okno.adjustSize();
  const QMargins m = ramka(okno);
  const QRect pole = e->availableGeometry();
  const QSize miejsce = pole.size().shrunkBy(m);
  if (okno.size().boundedTo(miejsce) == okno.size()) return;

  if (okno.layout())
    okno.resize(okno.size().boundedTo(miejsce));
  else
    przewijaj(okno, miejsce);
  // Centred over its owner, as a dialog opens.
  const QWidget* wlasciciel = okno.parentWidget() ? okno.parentWidget()->window() : nullptr;
  const QPoint srodek =
      wlasciciel && wlasciciel->isVisible() ? wlasciciel->frameGeometry().center() : pole.center();
  QRect z_ramka(QPoint(), okno.size().grownBy(m));
  z_ramka.moveCenter(srodek);
  umiesc_na_ekranie(okno, *e, z_ramka.topLeft());
}

void pokaz_od_poczatku(QDialog& okno) {
  auto* obszar =
      okno.findChild<QScrollArea*>(QStringLiteral("przewijanie_okna"), Qt::FindDirectChildrenOnly);
  if (!obszar) return;
  obszar->horizontalScrollBar()->setValue(0);
  obszar->verticalScrollBar()->setValue(0);
}

void umiesc_na_ekranie(QWidget& okno, const QScreen& ekran, QPoint lewy_gorny) {
  const QRect pole = ekran.availableGeometry();
  const QSize z_ramka = okno.size().grownBy(ramka(okno));
  // A frame larger than the screen keeps its top-left corner, where the caption and the
  // beginning of the content are.
  lewy_gorny.setX(
      std::max(pole.left(), std::min(lewy_gorny.x(), pole.right() + 1 - z_ramka.width())));
  lewy_gorny.setY(
      std::max(pole.top(), std::min(lewy_gorny.y(), pole.bottom() + 1 - z_ramka.height())));
  okno.move(lewy_gorny);
}
