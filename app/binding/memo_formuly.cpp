#include "binding/memo_formuly.h"

#include <QKeyEvent>
#include <QTextCursor>
#include <algorithm>

#include "binding/symbole.h"

namespace {

// "^2" or "^3" starts at i: one character of the model's text.
bool potega_od(const QString& t, qsizetype i) {
  return t[i] == u'^' && i + 1 < t.size() && (t[i + 1] == u'2' || t[i + 1] == u'3');
}

// A position in the shown text as a position in the model's text. A position inside "^2" counts
// as the one before it: the code is never split.
int w_modelu(const QString& t, int pozycja) {
  int p = 0;
  for (qsizetype i = 0; i < pozycja && i < t.size(); ++i, ++p)
    if (potega_od(t, i)) {
      if (i + 1 >= pozycja) break;
      ++i;
    }
  return p;
}

// A position in the model's text as a position in the shown text.
int na_ekranie(const QString& t, int pozycja) {
  int p = 0;
  qsizetype i = 0;
  for (; i < t.size() && p < pozycja; ++p) i += potega_od(t, i) ? 2 : 1;
  return int(i);
}

}  // namespace

memo_formuly::memo_formuly(QWidget* rodzic) : QPlainTextEdit(rodzic) {
  setTabChangesFocus(true);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void memo_formuly::ustaw(const QString& tekst, int poczatek, int dlugosc) {
  const QString pokazany = pokaz_potegi(tekst);
  const QSignalBlocker cisza(this);
  if (pokazany != toPlainText()) setPlainText(pokazany);
  // The model may keep a selection that no longer fits the text.
  const int od = std::clamp(na_ekranie(pokazany, std::max(poczatek, 0)), 0, int(pokazany.size()));
  const int do_ = std::clamp(na_ekranie(pokazany, std::max(poczatek, 0) + std::max(dlugosc, 0)), od,
                             int(pokazany.size()));
  QTextCursor k = textCursor();
  k.setPosition(od);
  k.setPosition(do_, QTextCursor::KeepAnchor);
  setTextCursor(k);
  if (do_ > od) setFocus(Qt::OtherFocusReason);
  ustawiony_ = pokazany;
  poczatek_ = w_modelu(pokazany, od);
  dlugosc_ = w_modelu(pokazany, do_) - poczatek_;
}

std::string memo_formuly::tekst_modelu() const {
  std::string t = toPlainText().toStdString();
  zamien_potegi(t);
  return t;
}

int memo_formuly::poczatek() const {
  return w_modelu(toPlainText(), textCursor().selectionStart());
}

int memo_formuly::dlugosc() const {
  const QString t = toPlainText();
  const QTextCursor k = textCursor();
  return w_modelu(t, k.selectionEnd()) - w_modelu(t, k.selectionStart());
}

bool memo_formuly::zmieniony() const {
  return toPlainText() != ustawiony_ || poczatek() != poczatek_ || dlugosc() != dlugosc_;
}

void memo_formuly::keyPressEvent(QKeyEvent* zdarzenie) {
  if (zdarzenie->key() == Qt::Key_Return || zdarzenie->key() == Qt::Key_Enter) {
    zdarzenie->accept();
    emit zatwierdzenie(this);
    return;
  }
  QPlainTextEdit::keyPressEvent(zdarzenie);
}

void memo_formuly::focusOutEvent(QFocusEvent* zdarzenie) {
  QPlainTextEdit::focusOutEvent(zdarzenie);
  // A popup over the memo (its own context menu) is no leaving.
  if (zdarzenie->reason() != Qt::PopupFocusReason && zmieniony()) emit zatwierdzenie(this);
}
