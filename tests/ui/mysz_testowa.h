// The mouse as the window system drives it, for faults that show only on that path.
#pragma once

#include <QLineEdit>
#include <QWidget>
#include <QWindow>
#include <QtTest>

// The left button pressed and released over point `p` of `k`, both given to its window as the
// window system gives them: the press goes to the control under the mouse, which takes the focus
// as a click gives it, and the release to the control that took the press, or to whatever lies
// under the mouse once that control is gone.
inline void klik_myszy(QWidget* k, QPoint p) {
  QVERIFY(k);
  QWidget* okno = k->window();
  QVERIFY(okno->windowHandle());
  const QPoint w_oknie = k->mapTo(okno, p);
  QTest::mousePress(okno->windowHandle(), Qt::LeftButton, {}, w_oknie);
  QTest::mouseRelease(okno->windowHandle(), Qt::LeftButton, {}, w_oknie);
}

// A click into an edit, then `tekst` typed over what it holds.
inline void wpisz_po_kliknieciu(QLineEdit* edit, const QString& tekst) {
  QVERIFY(edit);
  klik_myszy(edit, edit->rect().center());
  QVERIFY(edit->hasFocus());
  edit->selectAll();
  QTest::keyClicks(edit, tekst);
}
