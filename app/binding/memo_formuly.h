// The multi-line edit of a formula. The device writes superscript two and three as single symbol
// codes that no keyboard types: the memo shows them as "^2" and "^3", and gives them back as the
// codes when its text is committed. The model keeps the caret and selection of a formula as
// positions in its own text, where each code is one character; the memo maps those positions to
// and from what it shows, so that a selection survives the way to the model and back.
//
// A formula is one line: Enter adds no line break but commits. Leaving the memo commits too, once
// the text or the selection is no longer what the model last gave it; a memo left untouched sends
// nothing, so that merely passing through an empty formula does not offer it to the model.
#pragma once

#include <QPlainTextEdit>
#include <string>

class memo_formuly : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit memo_formuly(QWidget* rodzic = nullptr);

  // The model's text with its selection (positions in the model's characters). A selection of
  // length 0 only places the caret; a selection of some length also takes the focus, so that it
  // shows. Raises no commit.
  void ustaw(const QString& tekst, int poczatek = 0, int dlugosc = 0);

  // What a commit sends: the text with the symbol codes back in place of "^2" and "^3" (UTF-8,
  // as the model takes it), and the selection in the model's characters.
  std::string tekst_modelu() const;
  int poczatek() const;
  int dlugosc() const;
  // The text or the selection differs from what ustaw put in last.
  bool zmieniony() const;

 signals:
  // Enter, or the focus leaving a changed memo.
  void zatwierdzenie(memo_formuly* nadawca);

 protected:
  void keyPressEvent(QKeyEvent* zdarzenie) override;
  void focusOutEvent(QFocusEvent* zdarzenie) override;

 private:
  QString ustawiony_;
  int poczatek_ = 0, dlugosc_ = 0;
};
