// A captioned group of radio buttons filled from a list of texts, one chosen or none: the choice
// control whose whole option list comes from the model.
#pragma once

#include <QGroupBox>
#include <QStringList>

class QAbstractButton;
class QButtonGroup;
class QGridLayout;

class grupa_radiowa : public QGroupBox {
  Q_OBJECT
 public:
  explicit grupa_radiowa(QWidget* rodzic = nullptr);

  // The items' texts, none chosen. The buttons of the items that both lists have stay; the ones
  // past the new list go once control is back in the event loop, since one of them may be the
  // button whose click led here. A text wider than its column breaks between words onto more
  // lines.
  void ustaw_pozycje(const QStringList& pozycje);
  QStringList pozycje() const { return pozycje_; }
  // The chosen item, -1 for none.
  int indeks() const;
  // Out of range (-1 too) leaves none chosen.
  void ustaw_indeks(int indeks);
  // The button of item i, none out of range.
  QAbstractButton* przycisk(int i) const;
  // Items fill the columns one after another, top to bottom; at least one column.
  void ustaw_kolumny(int kolumny);
  int kolumny() const { return kolumny_; }

 signals:
  // The chosen item changed, by the user or by ustaw_indeks.
  void klik();

 protected:
  void resizeEvent(QResizeEvent* zdarzenie) override;

 private:
  void rozmiesc();
  void zawin_teksty();
  // None chosen, and nothing said of it.
  void odznacz();

  QGridLayout* uklad_;
  QButtonGroup* grupa_;
  QStringList pozycje_;
  int kolumny_ = 1;
};
