// A drawn outline: a frame showing only a grey border of the thickness the layout gives it. The
// screens have dozens of them, so they draw themselves instead of carrying a style sheet each.
#pragma once

#include <QFrame>

class obrys : public QFrame {
  Q_OBJECT
  Q_PROPERTY(int grubosc READ grubosc WRITE ustaw_grubosc)
 public:
  explicit obrys(QWidget* rodzic = nullptr);

  int grubosc() const { return grubosc_; }
  void ustaw_grubosc(int grubosc);

 protected:
  void paintEvent(QPaintEvent* zdarzenie) override;

 private:
  int grubosc_ = 1;
};
